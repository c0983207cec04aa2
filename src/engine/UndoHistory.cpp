/*
 * Reduces each edit to the one run of bytes that differs and replays it on an EditLine, forwards
 * or backwards. A step holds an offset and two strings, not the whole line, so it fits only the
 * text it was taken from and steps must be replayed in order. undo() and redo() move done_ across
 * steps_, which they leave as it is.
 */
#include "UndoHistory.h"

#include <algorithm>

namespace korvo {

LineState stateOf(const EditLine &line) { return {line.text(), line.selStart(), int(line.selText().size())}; }

UndoHistory::Change UndoHistory::changeBetween(const LineState &before, const LineState &after)
{
    const std::string &a = before.text;
    const std::string &b = after.text;
    std::size_t prefix = 0;
    while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix])
        ++prefix;
    // The suffix may not reach into the prefix: from "aa" to "aaa" the prefix is 2, which leaves
    // no suffix, and the step inserts "a" at 2.
    std::size_t suffix = 0;
    while (suffix < a.size() - prefix && suffix < b.size() - prefix
           && a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix])
        ++suffix;
    return {int(prefix),
            a.substr(prefix, a.size() - prefix - suffix),
            b.substr(prefix, b.size() - prefix - suffix),
            before.selStart,
            before.selLength,
            after.selStart,
            after.selLength};
}

std::size_t UndoHistory::sizeOf(const Change &step) { return step.removed.size() + step.inserted.size(); }

void UndoHistory::edited(const LineState &before, const LineState &after, bool hasPending)
{
    if (hasPending) {
        // Only the first pending edit sets the start; later ones must not replace it.
        if (!beforePreview_)
            beforePreview_ = before;
        return;
    }
    const LineState &from = beforePreview_ ? *beforePreview_ : before;
    if (from.text != after.text) {
        for (auto undone = steps_.begin() + std::ptrdiff_t(done_); undone != steps_.end(); ++undone)
            textBytes_ -= sizeOf(*undone);
        steps_.erase(steps_.begin() + std::ptrdiff_t(done_), steps_.end());
        steps_.push_back(changeBetween(from, after));
        textBytes_ += sizeOf(steps_.back());
        // The oldest steps go first; the newest always stays.
        while (steps_.size() > 1 && (steps_.size() > most_ || textBytes_ > mostTextBytes_)) {
            textBytes_ -= sizeOf(steps_.front());
            steps_.pop_front();
        }
        done_ = steps_.size();
    }
    // Reset last, as from may refer to this state. A preview that ends with the text unchanged
    // gets here without a step and keeps the undone ones.
    beforePreview_.reset();
}

bool UndoHistory::replace(EditLine &line, int at, std::size_t length, const std::string &with, int selStart,
                          int selLength)
{
    line.setSelStart(at);
    line.setSelLength(int(length));
    if (!line.replaceSelection(with))
        return false;
    // These positions count in the text after the replacement, so they are set last.
    line.setSelStart(selStart);
    line.setSelLength(selLength);
    return true;
}

// The preview is forgotten only once the line is back as it was before it.
bool UndoHistory::dropPreview(EditLine &line)
{
    const Change preview = changeBetween(*beforePreview_, stateOf(line));
    if (!replace(line, preview.at, preview.inserted.size(), preview.removed, preview.selStartBefore,
                 preview.selLengthBefore))
        return false;
    beforePreview_.reset();
    return true;
}

bool UndoHistory::undo(EditLine &line)
{
    if (beforePreview_)
        return dropPreview(line);
    if (done_ == 0)
        return false;
    const Change &step = steps_[done_ - 1];
    if (!replace(line, step.at, step.inserted.size(), step.removed, step.selStartBefore, step.selLengthBefore))
        return false;
    // Moved only once the line has taken the change, so a refused undo can be tried again.
    --done_;
    return true;
}

bool UndoHistory::redo(EditLine &line)
{
    // A redo runs from the line before the preview; when it cannot be had
    // back, nothing is redone.
    const bool dropped = beforePreview_.has_value();
    if (dropped && !dropPreview(line))
        return false;
    // A dropped preview counts as a change even when no step follows it.
    if (done_ == steps_.size())
        return dropped;
    const Change &step = steps_[done_];
    if (!replace(line, step.at, step.removed.size(), step.inserted, step.selStartAfter, step.selLengthAfter))
        return dropped;
    ++done_;
    return true;
}

}   // namespace korvo
