// The strip of Latin letters and the candidate buttons under it: where the
// labels stand, which candidates a hovered letter shows and where. Positions
// are in pixels within the letter panel unless said otherwise.
#pragma once

#include "KeyTables.h"
#include "KeyboardGeometry.h"

#include <array>

namespace korvo {

inline constexpr int LetterPanelHeight = 52;

// The letters of the strip, left to right: A to Z without Q and V.
inline constexpr std::array<Byte, 24> StripLetters{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L',
                                                   'M', 'N', 'O', 'P', 'R', 'S', 'T', 'U', 'W', 'X', 'Y', 'Z'};

// The labels show their letters as pictures: a strip of one cell of
// LetterCellWidth x LetterCellHeight pixels per letter, in the strip's
// order, each capital centred across its cell, from its top row to the row
// it stands on.
inline constexpr int LetterCellWidth = 7;
inline constexpr int LetterCellHeight = 8;

// The cell of a letter of the strip in that picture, or -1.
constexpr int letterCellOf(Byte letter)
{
    for (std::size_t i = 0; i < StripLetters.size(); ++i)
        if (StripLetters[i] == letter)
            return int(i);
    return -1;
}

inline constexpr int LetterLabelTop = 1;
inline constexpr int LetterLabelWidth = 21;
inline constexpr int LetterLabelHeight = 22;

// The candidate strip under the labels, and its buttons within it.
inline constexpr int CandidateStripLeft = 1;
inline constexpr int CandidateStripTop = 23;
inline constexpr int CandidateButtonTop = 2;
inline constexpr int CandidateButtonWidth = 21;
inline constexpr int CandidateButtonHeight = 24;

// The x position of the letter label at this index of the strip.
constexpr int letterLabelX(int index) { return 12 + LetterLabelWidth * index; }

// Where the letter label at this index of the strip stands.
constexpr CellRect letterLabelRect(int index)
{
    return {letterLabelX(index), LetterLabelTop, LetterLabelWidth, LetterLabelHeight};
}

struct CandidateStrip {
    int spacerWidth = 0;                      // the gap before the first button
    int shown = 0;                            // buttons in sight, from the first
    std::array<int, PhoneticSlots> cells{};   // glyph cell of each button; 0 is blank

    // The x position of a button within the candidate strip.
    constexpr int buttonX(int slot) const { return spacerWidth + CandidateButtonWidth * slot; }

    // Where the button of a slot stands in the letter panel.
    constexpr CellRect buttonRect(int slot) const
    {
        return {CandidateStripLeft + buttonX(slot), CandidateStripTop + CandidateButtonTop, CandidateButtonWidth,
                CandidateButtonHeight};
    }
};

// What hovering the label of an upper-case letter of the strip shows: the
// filled slots of the letter's row before the first empty one, starting
// under the label; the long rows of T, X and Z start further left so that
// they end inside the window.
CandidateStrip candidateStrip(Byte letter);

}   // namespace korvo
