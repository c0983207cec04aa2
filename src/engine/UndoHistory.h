// The undo history of the line: one step per edit that changes it, kept as
// the change (where, what went, what came) with the selection before and
// after, and bounded in steps and in the text they hold. A phonetic preview is never a state: while one shows,
// nothing is recorded, and the step that ends it runs from the line before
// the preview to the line after it.
#pragma once

#include "EditLine.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

namespace korvo {

// The line with its selection, as a step starts or ends.
struct LineState {
    std::string text;
    int selStart = 0;
    int selLength = 0;

    friend bool operator==(const LineState &, const LineState &) = default;
};

LineState stateOf(const EditLine &line);

class UndoHistory {
public:
    // At most this many steps, holding at most this much text between them
    // (removed and inserted): a thousand typed keys, or some sixty pastes of
    // a whole full line. The newest step is kept whatever its size.
    static constexpr std::size_t DefaultSteps = 1000;
    static constexpr std::size_t DefaultTextBytes = std::size_t{4} << 20;

    explicit UndoHistory(std::size_t most = DefaultSteps, std::size_t mostTextBytes = DefaultTextBytes)
        : most_(most), mostTextBytes_(mostTextBytes)
    {}

    // After an edit: the line before and after it, and whether something is
    // now pending in it (a phonetic preview, a word composed by sound). A new
    // step drops the steps that were undone.
    void edited(const LineState &before, const LineState &after, bool hasPending);

    bool canUndo() const { return done_ > 0 || beforePreview_.has_value(); }
    bool canRedo() const { return done_ < steps_.size(); }

    // Brings the line back to the state before the last step, or before the
    // preview that shows; false when there is nothing to undo or the line
    // cannot take it (then nothing is forgotten).
    bool undo(EditLine &line);
    // Makes the last undone step again, from the line before the preview that
    // shows; false when the line did not change.
    bool redo(EditLine &line);

    std::size_t steps() const { return steps_.size(); }

private:
    struct Change {
        int at = 0;
        std::string removed, inserted;
        int selStartBefore = 0, selLengthBefore = 0;
        int selStartAfter = 0, selLengthAfter = 0;
    };

    static Change changeBetween(const LineState &before, const LineState &after);
    static std::size_t sizeOf(const Change &step);
    // Brings the line back to the state before the preview that shows, which
    // there must be; false, and the preview kept, when the line cannot take it.
    bool dropPreview(EditLine &line);
    static bool replace(EditLine &line, int at, std::size_t length, const std::string &with, int selStart,
                        int selLength);

    std::deque<Change> steps_;
    std::size_t done_ = 0;   // steps_[0, done_) are done, the rest undone
    std::size_t most_;
    std::size_t mostTextBytes_;
    std::size_t textBytes_ = 0;   // the text that steps_ hold
    std::optional<LineState> beforePreview_;
};

}   // namespace korvo
