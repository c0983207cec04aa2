#include "CandidateBarLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvo::test {
namespace {

// Items flow along the first row, go on to the second, and stop at the first
// that fits in neither: what is shown runs from the first item without a gap.
TEST(CandidateBarLayout, ItemsFlowOverTwoRowsAndStopAtTheFirstThatDoesNotFit)
{
    struct Case {
        const char *what;
        std::vector<int> widths;
        std::vector<std::optional<CellRect>> places;
    };
    constexpr int Margin = CandidateBarMargin, Gap = CandidateBarGap;
    const std::vector<Case> cases = {
        {"one row", {40, 50}, {CellRect{Margin, Margin, 40, 24}, CellRect{Margin + 40 + Gap, Margin, 50, 24}}},
        {"on to the second row",
         {60, 50, 30},
         {CellRect{Margin, Margin, 60, 24}, CellRect{Margin, Margin + 24, 50, 24},
          CellRect{Margin + 50 + Gap, Margin + 24, 30, 24}}},
        {"the third row is not shown, nor what follows",
         {90, 90, 90, 5},
         {CellRect{Margin, Margin, 90, 24}, CellRect{Margin, Margin + 24, 90, 24}, std::nullopt, std::nullopt}},
        {"an item wider than the bar is narrowed", {500}, {CellRect{Margin, Margin, 100 - 2 * Margin, 24}}},
        {"nothing", {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(candidateBarPlaces(c.widths, 100, 24), c.places);
    }
}

// Given one at a time, as the bar measures them, the items flow the same
// way, and the flow tells when one did not fit: not when the last fills the
// second row to its end, and from then on it places nothing, not even an
// item that the room left would take.
TEST(CandidateBarLayout, TheFlowTellsWhenAnItemDidNotFitAndPlacesNothingAfterIt)
{
    constexpr int Margin = CandidateBarMargin, Gap = CandidateBarGap;
    const int row = 100 - 2 * Margin;
    CandidateBarFlow flow(100, 24);
    EXPECT_EQ(flow.place(60), (CellRect{Margin, Margin, 60, 24}));
    EXPECT_EQ(flow.place(row - 60 - Gap), (CellRect{Margin + 60 + Gap, Margin, row - 60 - Gap, 24}));
    EXPECT_EQ(flow.place(60), (CellRect{Margin, Margin + 24, 60, 24}));
    EXPECT_EQ(flow.place(row - 60 - Gap), (CellRect{Margin + 60 + Gap, Margin + 24, row - 60 - Gap, 24}));
    EXPECT_FALSE(flow.full());

    CandidateBarFlow tooWide(100, 24);
    tooWide.place(60);
    tooWide.place(60);
    EXPECT_EQ(tooWide.place(row - 60 - Gap + 1), std::nullopt);
    EXPECT_TRUE(tooWide.full());
    EXPECT_EQ(tooWide.place(5), std::nullopt);
    EXPECT_TRUE(tooWide.full());
}

}   // namespace
}   // namespace korvo::test
