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

}   // namespace korvo
