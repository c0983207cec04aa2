// A method that composes a word from several keys before any of it is
// written: the input session routes the keys of such a method here (typing
// by sound), and knows nothing else of it. What a composer shows in the line
// while it composes stands selected in place, like a phonetic preview, and
// is never a state of the undo history.
#pragma once

#include "ByteNames.h"
#include "EditLine.h"

#include <cstddef>

namespace korvo {

class Composer {
public:
    virtual ~Composer() = default;

    // A word is being composed: what it shows stands selected in the line.
    virtual bool composing() const = 0;

    // A key of the method. True when the composer took it; false when the
    // key is to be typed as with Thai input off (a word composed has then
    // been taken first, as shown).
    virtual bool type(EditLine &line, Byte key) = 0;
    // Shows the next (step 1) or the previous (step -1) choice of the word
    // composed; false when no word is being composed.
    virtual bool stepChoice(EditLine &line, int step) = 0;
    // Takes a choice of the word composed (0 the first): it stays in the
    // line as written, and the composition ends. False when none is composed.
    virtual bool take(EditLine &line, std::size_t index) = 0;
    // Takes the choice shown, as `take` does.
    virtual void takeShown(EditLine &line) = 0;
    // What the composer searches with changed: the word composed is searched
    // again, a choice the user moved to kept where it is still offered.
    virtual void searchAgain(EditLine &line) = 0;
    // Abandons the word composed without touching the line, as after an
    // undo or a cut that took it away.
    virtual void forget() = 0;
    // Offers at most this many choices of the word composed (at least one):
    // no key takes a choice the user is not shown.
    virtual void offerAtMost(std::size_t count) = 0;
};

}   // namespace korvo
