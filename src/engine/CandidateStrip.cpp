#include "CandidateStrip.h"

namespace korvo {

CandidateStrip candidateStrip(Byte letter, int labelX)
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
    case 'T': strip.spacerWidth = labelXOf('R'); break;
    case 'X': case 'Z': strip.spacerWidth = labelXOf('T'); break;
    default: strip.spacerWidth = labelX; break;
    }
    return strip;
}

} // namespace korvo
