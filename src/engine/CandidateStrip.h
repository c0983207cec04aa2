// The strip of Latin letters and the candidate buttons under it: which
// candidates a hovered letter shows and where they stand. Positions are in
// pixels within the letter panel.
#pragma once

#include "Utconst.h"

#include <array>

namespace korvo {

// The letters of the strip, left to right: A to Z without Q and V.
inline constexpr std::array<Byte, 24> StripLetters{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L',
                                                   'M', 'N', 'O', 'P', 'R', 'S', 'T', 'U', 'W', 'X', 'Y', 'Z'};

inline constexpr int LetterLabelWidth = 21;
inline constexpr int CandidateButtonWidth = 21;
inline constexpr int CandidateStripLeft = 1;   // the candidate strip's x in the panel

// The x position of the letter label at this index of the strip.
constexpr int letterLabelX(int index) { return 12 + LetterLabelWidth * index; }

// The x position of the label of a letter of the strip.
constexpr int labelXOf(Byte letter)
{
    int index = 0;
    while (index + 1 < int(StripLetters.size()) && StripLetters[std::size_t(index)] != letter)
        ++index;
    return letterLabelX(index);
}

struct CandidateStrip {
    int spacerWidth = 0;                    // the gap before the first button
    int shown = 0;                          // buttons in sight, from the first
    std::array<int, PhoneticSlots> cells{}; // glyph cell of each button; 0 is blank

    int firstButtonX() const { return CandidateStripLeft + spacerWidth; }
    int rowEnd() const { return firstButtonX() + CandidateButtonWidth * shown; }
};

// What hovering the label of an upper-case letter at labelX shows: the filled
// slots of the letter's row before the first empty one, starting under the
// label; the long rows of T, X and Z start further left so that they end
// inside the window.
CandidateStrip candidateStrip(Byte letter, int labelX);

} // namespace korvo
