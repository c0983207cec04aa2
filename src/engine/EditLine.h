// The edit line as the keystroke pipeline sees it: a line of TIS-620 bytes
// with a selection. Positions count characters from 0 (before the first) to
// the line's length.
#pragma once

#include <string>
#include <string_view>

namespace korvo {

class EditLine {
public:
    virtual ~EditLine() = default;

    // The first selected position; the caret when nothing is selected.
    virtual int selStart() const = 0;
    // Nothing selected, the caret at the position.
    virtual void setSelStart(int position) = 0;
    // Selects that many characters from the selection start; the caret goes
    // to their end.
    virtual void setSelLength(int length) = 0;
    virtual std::string selText() const = 0;
    // Replaces the selection by the bytes (inserts them at the caret when
    // nothing is selected); the caret ends right after them with nothing
    // selected. All or nothing: when the line cannot take all of them,
    // nothing changes and the result is false.
    virtual bool replaceSelection(std::string_view bytes) = 0;
    // Removes the selection; with nothing selected, nothing happens.
    virtual void deleteSelection() = 0;
    // The whole line, read anew; the reference holds until the next change.
    virtual const std::string &text() const = 0;
    // The most characters the line holds; Unlimited for no limit.
    static constexpr int Unlimited = -1;
    virtual int maxLength() const = 0;
};

}   // namespace korvo
