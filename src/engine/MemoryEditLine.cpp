#include "MemoryEditLine.h"

#include <algorithm>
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
    const auto newLength = text_.size() - std::size_t(length_) + s.size();
    if (maxLength_ != Unlimited && newLength > std::size_t(maxLength_))
        return false;
    text_.replace(std::size_t(start_), std::size_t(length_), s);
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
