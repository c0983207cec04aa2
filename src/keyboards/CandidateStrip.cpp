#include "CandidateStrip.h"

#include "GlyphCells.h"

#include <algorithm>
#include <cassert>

namespace korvo {
namespace {

// The x position of the label of a letter of the strip.
int labelXOf(Byte letter)
{
    const auto *at = std::find(StripLetters.begin(), StripLetters.end(), letter);
    assert(at != StripLetters.end());
    return letterLabelX(int(at - StripLetters.begin()));
}

constexpr bool everyLetterHasACandidate()
{
    return std::all_of(StripLetters.begin(), StripLetters.end(),
                       [](Byte letter) { return candidateCount(phoneticRow(letter)) > 0; });
}
static_assert(everyLetterHasACandidate());

}   // namespace

CandidateStrip candidateStrip(Byte letter)
{
    CandidateStrip strip;
    const PhoneticRow &row = phoneticRow(letter);
    for (int slot = 0; slot < PhoneticSlots; ++slot)
        strip.cells[slot] = glyphs::cellOf(row[slot]);
    strip.shown = candidateCount(row);   // at least one, as every letter of the strip has

    switch (letter) {
    case 'T':
        strip.spacerWidth = labelXOf('R');
        break;
    case 'X':
    case 'Z':
        strip.spacerWidth = labelXOf('T');
        break;
    default:
        strip.spacerWidth = labelXOf(letter);
        break;
    }
    return strip;
}

}   // namespace korvo
