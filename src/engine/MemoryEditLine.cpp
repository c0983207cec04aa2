/*
 * Keeps a line's bytes with a selection whose start and length stay within the text, so the writes
 * can index by them without checking.
 */
#include "MemoryEditLine.h"

#include <algorithm>
#include <string>
#include <utility>

namespace korvo {

MemoryEditLine::MemoryEditLine(std::string text, int caret, int selLength, int maxLength)
    : text_(std::move(text)), maxLength_(maxLength)
{
    setSelStart(caret < 0 ? int(text_.size()) : caret);
    // Comes after the start, because setting the start clears the length.
    setSelLength(selLength);
}

int MemoryEditLine::clamp(int position) const { return std::clamp(position, 0, int(text_.size())); }

void MemoryEditLine::setSelStart(int position)
{
    start_ = clamp(position);
    length_ = 0;
}

// The end is clamped, not the length: in 5 bytes with the start at 3, a length of 9 becomes 2, and
// a negative one 0.
void MemoryEditLine::setSelLength(int length) { length_ = clamp(start_ + std::max(length, 0)) - start_; }

bool MemoryEditLine::replaceSelection(std::string_view bytes)
{
    const auto start = std::size_t(start_);
    const auto length = std::size_t(length_);
    // Tested before anything changes, so a refusal leaves text and selection as they were. With a
    // limit of 5, a full line with 2 bytes selected takes 2 but not 3.
    if (maxLength_ != Unlimited && text_.size() - length + bytes.size() > std::size_t(maxLength_))
        return false;
    // The frequent writes take short ways: a character typed at the end
    // appended, a mark replaced by another in place.
    if (length == 0 && start == text_.size() && bytes.size() == 1)
        text_.push_back(bytes.front());
    else if (length == 0 && start == text_.size())
        text_.append(bytes);
    else if (bytes.size() == length)
        std::char_traits<char>::move(text_.data() + start, bytes.data(), length);   // the bytes may lie in the text
    else
        text_.replace(start, length, bytes);
    start_ += int(bytes.size());
    length_ = 0;
    return true;
}

void MemoryEditLine::deleteSelection()
{
    // With nothing selected this erases zero bytes; the caret stays at the start either way.
    text_.erase(std::size_t(start_), std::size_t(length_));
    length_ = 0;
}

}   // namespace korvo
