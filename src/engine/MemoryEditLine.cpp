#include "MemoryEditLine.h"

#include <algorithm>
#include <string>
#include <utility>

namespace korvo {

MemoryEditLine::MemoryEditLine(std::string text, int caret, int selLength, int maxLength)
    : text_(std::move(text)), maxLength_(maxLength)
{
    setSelStart(caret < 0 ? int(text_.size()) : caret);
    setSelLength(selLength);
}

int MemoryEditLine::clamp(int p) const { return std::clamp(p, 0, int(text_.size())); }

void MemoryEditLine::setSelStart(int p)
{
    start_ = clamp(p);
    length_ = 0;
}

void MemoryEditLine::setSelLength(int n) { length_ = clamp(start_ + std::max(n, 0)) - start_; }

bool MemoryEditLine::replaceSelection(std::string_view s)
{
    const auto start = std::size_t(start_);
    const auto length = std::size_t(length_);
    if (maxLength_ != Unlimited && text_.size() - length + s.size() > std::size_t(maxLength_))
        return false;
    // The frequent writes take short ways: a character typed at the end
    // appended, a mark replaced by another in place.
    if (length == 0 && start == text_.size() && s.size() == 1)
        text_.push_back(s.front());
    else if (length == 0 && start == text_.size())
        text_.append(s);
    else if (s.size() == length)
        std::char_traits<char>::move(text_.data() + start, s.data(), length);   // s may lie in the text
    else
        text_.replace(start, length, s);
    start_ += int(s.size());
    length_ = 0;
    return true;
}

void MemoryEditLine::deleteSelection()
{
    text_.erase(std::size_t(start_), std::size_t(length_));
    length_ = 0;
}

}   // namespace korvo
