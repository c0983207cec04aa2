// The candidate bar of typing by sound: the letters typed, then the numbered
// candidates, flowing left to right over the rows of the letter panel's
// place.
#pragma once

#include "KeyboardGeometry.h"

#include <optional>
#include <span>
#include <vector>

namespace korvo {

// The bar is as high as the letter panel, so that the window keeps its size
// when the method changes: two rows.
inline constexpr int CandidateBarRows = 2;
inline constexpr int CandidateBarMargin = 2;   // around the rows
inline constexpr int CandidateBarGap = 2;      // between two items of a row

// The places of items of the given widths, in order, in rows of the given
// height within a bar of the given width. An item that would not fit is not
// placed, and neither is any after it, so that the numbers shown run on
// without a gap. An item wider than a row is narrowed to it.
std::vector<std::optional<CellRect>> candidateBarPlaces(std::span<const int> widths, int barWidth, int rowHeight);

// The same places given one item at a time, for a caller that measures an
// item only when it comes to it: once one does not fit, none after it is
// placed, and they need no measuring.
class CandidateBarFlow {
public:
    CandidateBarFlow(int barWidth, int rowHeight) : rowWidth_(barWidth - 2 * CandidateBarMargin), rowHeight_(rowHeight)
    {}

    // The place of the next item, of this width.
    std::optional<CellRect> place(int width);
    // An item did not fit.
    bool full() const { return full_; }

private:
    int rowWidth_;
    int rowHeight_;
    int row_ = 0;
    int x_ = 0;
    bool full_ = false;
};

}   // namespace korvo
