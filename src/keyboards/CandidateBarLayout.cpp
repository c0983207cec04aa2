/*
 * Lays items out left to right, wrapping to a new row until the rows run out; candidateBarPlaces
 * runs one CandidateBarFlow over a list of widths.
 */
#include "CandidateBarLayout.h"

#include <algorithm>

namespace korvo {

std::optional<CellRect> CandidateBarFlow::place(int width)
{
    if (full_)
        return std::nullopt;
    width = std::clamp(width, 0, rowWidth_);
    // x_ already includes the gap: in a row of 100, a 60 leaves x_ at 62, so a 40 wraps.
    if (x_ > 0 && x_ + width > rowWidth_) {
        ++row_;
        x_ = 0;
    }
    if (row_ >= CandidateBarRows) {
        full_ = true;
        return std::nullopt;
    }
    const CellRect at{CandidateBarMargin + x_, CandidateBarMargin + row_ * rowHeight_, width, rowHeight_};
    x_ += width + CandidateBarGap;
    return at;
}

std::vector<std::optional<CellRect>> candidateBarPlaces(std::span<const int> widths, int barWidth, int rowHeight)
{
    std::vector<std::optional<CellRect>> places(widths.size());
    CandidateBarFlow flow(barWidth, rowHeight);
    for (std::size_t i = 0; i < widths.size() && !flow.full(); ++i)
        places[i] = flow.place(widths[i]);
    return places;
}

}   // namespace korvo
