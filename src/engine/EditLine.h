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
    // Nothing selected, caret at p.
    virtual void setSelStart(int p) = 0;
    // Selects n characters from the selection start; the caret goes to their end.
    virtual void setSelLength(int n) = 0;
    virtual std::string selText() const = 0;
    // Replaces the selection by s (inserts it at the caret when nothing is
    // selected); the caret ends right after s with nothing selected. All or
    // nothing: when the line cannot take the whole of s, nothing changes and
    // the result is false.
    virtual bool replaceSelection(std::string_view s) = 0;
    // Removes the selection; with nothing selected, nothing happens.
    virtual void deleteSelection() = 0;
    // The whole line, read anew; the reference holds until the next change.
    virtual const std::string &text() const = 0;
};

// An edit line held in memory, for tests and benchmarks.
class MemoryEditLine final : public EditLine {
public:
    static constexpr int Unlimited = -1;

    explicit MemoryEditLine(std::string text = {}, int caret = -1, int selLength = 0,
                            int maxLength = Unlimited);

    int selStart() const override { return start_; }
    void setSelStart(int p) override;
    void setSelLength(int n) override;
    std::string selText() const override { return text_.substr(start_, length_); }
    bool replaceSelection(std::string_view s) override;
    void deleteSelection() override;
    const std::string &text() const override { return text_; }

    int selLength() const { return length_; }
    // The caret stands at the end of the selection.
    int caret() const { return start_ + length_; }

private:
    int clamp(int p) const;

    std::string text_;
    int start_ = 0;
    int length_ = 0;
    int maxLength_ = Unlimited;
};

} // namespace korvo
