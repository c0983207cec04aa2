#include "CandidateStrip.h"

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

}   // namespace

CandidateStrip candidateStrip(Byte letter)
{
    CandidateStrip strip;
    const PhoneticRow &row = phoneticRow(letter);
    for (int slot = 0; slot < PhoneticSlots; ++slot)
        strip.cells[slot] = row[slot] - EmptySlot;

    // A button ends the row when the next one is blank; the last never does.
    strip.shown = PhoneticSlots;
    for (int slot = 1; slot < PhoneticSlots; ++slot) {
        if (strip.cells[slot] == 0) {
            strip.shown = slot;
            break;
        }
    }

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
