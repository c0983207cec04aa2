#include "CandidateBarLayout.h"

#include <algorithm>

namespace korvo {

std::vector<std::optional<CellRect>> candidateBarPlaces(std::span<const int> widths, int barWidth, int rowHeight)
{
    std::vector<std::optional<CellRect>> places(widths.size());
    const int rowWidth = barWidth - 2 * CandidateBarMargin;
    int row = 0;
    int x = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const int width = std::clamp(widths[i], 0, rowWidth);
        if (x > 0 && x + width > rowWidth) {
            ++row;
            x = 0;
        }
        if (row >= CandidateBarRows)
            break;
        places[i] = CellRect{CandidateBarMargin + x, CandidateBarMargin + row * rowHeight, width, rowHeight};
        x += width + CandidateBarGap;
    }
    return places;
}

}   // namespace korvo
