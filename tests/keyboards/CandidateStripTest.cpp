/*
 * Checks where the strip places each letter's label and candidate buttons, and which glyph cells
 * the buttons carry. Strips are asked for by letter but labels by index, so the first test's table
 * has to follow the order of StripLetters.
 */
#include "CandidateStrip.h"
#include "GlyphCells.h"

#include <gtest/gtest.h>

namespace korvo::test {
namespace {

TEST(CandidateStrip, EveryLetterShowsItsFilledSlotsUnderItsLabel)
{
    struct Row {
        char letter;
        int labelX, spacer, candidates, firstAt, rowEnd;
    };
    // Labels step by 21 and buttons start one past the spacer, so A's six end at 13 + 6 * 21 =
    // 139. The spacer equals labelX except for T, X and Z, whose rows are shifted left to end at
    // 517: from 391, T's eight would reach 559.
    const Row rows[] = {
        {'A', 12, 12, 6, 13, 139},    {'B', 33, 33, 1, 34, 55},     {'C', 54, 54, 4, 55, 139},
        {'D', 75, 75, 2, 76, 118},    {'E', 96, 96, 2, 97, 139},    {'F', 117, 117, 2, 118, 160},
        {'G', 138, 138, 1, 139, 160}, {'H', 159, 159, 2, 160, 202}, {'I', 180, 180, 4, 181, 265},
        {'J', 201, 201, 4, 202, 286}, {'K', 222, 222, 5, 223, 328}, {'L', 243, 243, 3, 244, 307},
        {'M', 264, 264, 2, 265, 307}, {'N', 285, 285, 3, 286, 349}, {'O', 306, 306, 2, 307, 349},
        {'P', 327, 327, 4, 328, 412}, {'R', 348, 348, 2, 349, 391}, {'S', 369, 369, 4, 370, 454},
        {'T', 390, 348, 8, 349, 517}, {'U', 411, 411, 2, 412, 454}, {'W', 432, 432, 1, 433, 454},
        {'X', 453, 390, 6, 391, 517}, {'Y', 474, 474, 2, 475, 517}, {'Z', 495, 390, 6, 391, 517},
    };
    // A mismatch has to stop the test here, as the loop indexes StripLetters by the table's
    // length.
    ASSERT_EQ(std::size(rows), StripLetters.size());
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row &r = rows[i];
        SCOPED_TRACE(r.letter);
        EXPECT_EQ(StripLetters[i], r.letter);
        EXPECT_EQ(letterLabelX(int(i)), r.labelX);
        const CandidateStrip strip = candidateStrip(Byte(r.letter));
        EXPECT_EQ(strip.spacerWidth, r.spacer);
        EXPECT_EQ(strip.shown, r.candidates);
        EXPECT_EQ(letterLabelRect(int(i)), (CellRect{r.labelX, 1, 21, 22}));
        EXPECT_EQ(strip.buttonRect(0), (CellRect{r.firstAt, 25, 21, 24}));
        EXPECT_EQ(strip.buttonRect(strip.shown - 1).right(), r.rowEnd);
        EXPECT_LE(strip.buttonRect(strip.shown - 1).right(), KeyboardWidth);
    }
}

TEST(CandidateStrip, ButtonsCarryTheCellsOfTheRowBlankBeyondIt)
{
    const CandidateStrip b = candidateStrip('B');
    EXPECT_EQ(b.cells[0], glyphs::cellOf(BoBaimai));
    for (int slot = 1; slot < PhoneticSlots; ++slot)
        EXPECT_EQ(b.cells[slot], 0);
    // T fills eight slots, so index 7 is its last button.
    const CandidateStrip t = candidateStrip('T');
    EXPECT_EQ(t.cells[7], glyphs::cellOf(ThoNangmontho));
}

}   // namespace
}   // namespace korvo::test
