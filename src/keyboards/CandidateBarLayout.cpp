#include "CandidateBarLayout.h"

#include <algorithm>

namespace korvo {

CandidateBarPlaces candidateBarPlaces(const CandidateBarMeasures &measures, int lettersWidth, int hintWidth,
                                      std::span<const int> wordWidths, int leastRows, int leastHeight)
{
    CandidateBarPlaces places;
    const int rowWidth = std::max(0, measures.barWidth - 2 * CandidateBarMargin);
    const int top = CandidateBarMargin;
    places.letters = {CandidateBarMargin, top, std::clamp(lettersWidth, 0, rowWidth), measures.topRowHeight};
    const bool hintBeside = hintWidth > 0 && lettersWidth + CandidateBarHintGap + hintWidth <= rowWidth;

    const int first = top + measures.topRowHeight;
    int row = 0;
    int x = 0;
    for (const int wordWidth : wordWidths) {
        const int width = std::min(rowWidth, 2 * CandidateBarPadding + measures.capWidth + CandidateBarCapGap
                                                 + std::max(0, wordWidth));
        if (x > 0 && x + width > rowWidth) {
            ++row;
            x = 0;
        }
        const CellRect at{CandidateBarMargin + x, first + row * measures.rowHeight, width, measures.rowHeight};
        places.candidates.push_back(at);
        const int capHeight = std::min(measures.capHeight, at.height);
        places.caps.push_back(
            {at.x + CandidateBarPadding, at.y + (at.height - capHeight) / 2, measures.capWidth, capHeight});
        x += width + CandidateBarGap;
    }
    places.rows = std::max(leastRows, wordWidths.empty() ? 0 : row + 1);
    // With no candidates the line on the keys has their rows to itself.
    const bool hintInRows = hintWidth > 0 && !hintBeside && wordWidths.empty() && places.rows > 0;
    int height = first + places.rows * measures.rowHeight + CandidateBarMargin;
    if (hintWidth > 0 && !hintBeside && !hintInRows)
        height += measures.topRowHeight;
    places.height = std::max(height, leastHeight);
    if (hintInRows) {
        places.hint = {CandidateBarMargin, first, std::min(hintWidth, rowWidth), measures.rowHeight};
    } else if (hintWidth > 0) {
        const int width = std::min(hintWidth, rowWidth);
        places.hint = hintBeside ? CellRect{CandidateBarMargin + rowWidth - width, top, width, measures.topRowHeight}
                                 : CellRect{CandidateBarMargin + rowWidth - width,
                                            places.height - CandidateBarMargin - measures.topRowHeight, width,
                                            measures.topRowHeight};
    }
    return places;
}

std::optional<std::size_t> candidateAt(const CandidateBarPlaces &places, int x, int y)
{
    for (std::size_t i = 0; i < places.candidates.size(); ++i) {
        const CellRect &at = places.candidates[i];
        if (x >= at.x && x < at.right() && y >= at.y && y < at.bottom())
            return i;
    }
    return std::nullopt;
}

}   // namespace korvo
