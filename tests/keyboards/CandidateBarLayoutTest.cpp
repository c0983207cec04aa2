#include "CandidateBarLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvo::test {
namespace {

constexpr int Margin = CandidateBarMargin, Gap = CandidateBarGap;
// A bar 100 wide: rows of 96; a candidate is its word's width and 30 more
// (its two paddings, a key cap of 17 and the gap after the cap).
constexpr CandidateBarMeasures Measures{100, 16, 24, 17, 18};
constexpr int Around = 2 * CandidateBarPadding + 17 + CandidateBarCapGap;
constexpr int RowWidth = 100 - 2 * Margin;
constexpr int FirstRow = Margin + 16;

// Candidates flow along the rows, and every one has a place: the bar grows a
// row for those that do not fit rather than leave one out.
TEST(CandidateBarLayout, EveryCandidateHasAPlaceAndTheBarGrowsRowsForThem)
{
    struct Case {
        const char *what;
        std::vector<int> words;
        std::vector<CellRect> places;
        int rows;
    };
    const std::vector<Case> cases = {
        {"nothing: the rows the bar always has", {}, {}, CandidateBarLeastRows},
        {"one row",
         {10, 20},
         {CellRect{Margin, FirstRow, 10 + Around, 24}, CellRect{Margin + 10 + Around + Gap, FirstRow, 20 + Around, 24}},
         CandidateBarLeastRows},
        {"on to a third row",
         {60, 60, 60},
         {CellRect{Margin, FirstRow, 60 + Around, 24}, CellRect{Margin, FirstRow + 24, 60 + Around, 24},
          CellRect{Margin, FirstRow + 48, 60 + Around, 24}},
         3},
        {"a word wider than the bar is narrowed to a row", {500}, {CellRect{Margin, FirstRow, RowWidth, 24}}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const CandidateBarPlaces places = candidateBarPlaces(Measures, 30, 0, c.words);
        EXPECT_EQ(places.candidates, c.places);
        EXPECT_EQ(places.rows, c.rows);
        EXPECT_EQ(places.height, FirstRow + c.rows * 24 + Margin);
        ASSERT_EQ(places.caps.size(), c.places.size());
        for (std::size_t i = 0; i < c.places.size(); ++i) {   // each cap stands inside its candidate, centred
            EXPECT_EQ(places.caps[i], (CellRect{c.places[i].x + CandidateBarPadding, c.places[i].y + 3, 17, 18}));
            EXPECT_EQ(candidateAt(places, c.places[i].x, c.places[i].y), i);
            EXPECT_EQ(candidateAt(places, c.places[i].right() - 1, c.places[i].bottom() - 1), i);
        }
    }
}

// The line on the keys stands at the right of the top row beside the
// letters; once the letters leave it too little room it takes a row of its
// own at the bottom, or with no candidates, their first row. A bar kept from shrinking keeps its height, the line on
// the keys at its bottom.
TEST(CandidateBarLayout, TheLineOnTheKeysMovesBelowWhenTheLettersNeedTheRow)
{
    const std::vector<int> words{10};
    const CandidateBarPlaces beside = candidateBarPlaces(Measures, 30, 50, words);
    EXPECT_EQ(beside.letters, (CellRect{Margin, Margin, 30, 16}));
    EXPECT_EQ(beside.hint, (CellRect{Margin + RowWidth - 50, Margin, 50, 16}));
    EXPECT_EQ(beside.height, FirstRow + 2 * 24 + Margin);

    const CandidateBarPlaces below = candidateBarPlaces(Measures, 60, 50, words);
    EXPECT_EQ(below.letters, (CellRect{Margin, Margin, 60, 16}));
    EXPECT_EQ(below.height, FirstRow + 2 * 24 + 16 + Margin);
    EXPECT_EQ(below.hint, (CellRect{Margin + RowWidth - 50, FirstRow + 2 * 24, 50, 16}));
    EXPECT_EQ(below.candidates, beside.candidates);

    const CandidateBarPlaces none = candidateBarPlaces(Measures, 60, 50, {});
    EXPECT_EQ(none.hint, (CellRect{Margin, FirstRow, 50, 24}));   // in the first row of candidates
    EXPECT_EQ(none.height, beside.height);

    const CandidateBarPlaces kept = candidateBarPlaces(Measures, 30, 50, words, CandidateBarLeastRows, 150);
    EXPECT_EQ(kept.height, 150);
    EXPECT_EQ(kept.hint, beside.hint);
    const CandidateBarPlaces keptBelow = candidateBarPlaces(Measures, 60, 50, words, CandidateBarLeastRows, 150);
    EXPECT_EQ(keptBelow.hint, (CellRect{Margin + RowWidth - 50, 150 - Margin - 16, 50, 16}));
    EXPECT_EQ(candidateAt(kept, 0, 0), std::nullopt);
}

}   // namespace
}   // namespace korvo::test
