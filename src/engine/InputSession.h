// The input of one edit line: whether Thai input is on, which method is
// chosen, and the phonetic state. This is the one home of the rules that
// change them; every key of the line goes through it into the pipeline.
#pragma once

#include "KeyOutcome.h"
#include "Pipeline.h"

#include <string>

namespace korvo {

class InputSession {
public:
    // Thai input off, the key map chosen, nothing pending.
    InputSession() = default;

    bool thaiInputOn() const { return mode_.thaiInputOn; }
    bool phoneticChosen() const { return mode_.phonetic; }
    const PhoneticState &phonetic() const { return phonetic_; }
    Byte pendingLetter() const { return phonetic_.pendingLetter; }
    Byte candidateIndex() const { return phonetic_.candidateIndex; }
    // A letter is pending in phonetic input: its preview is selected in the line.
    bool showsPreview() const;

    // Thai input on or off; the method is kept and the phonetic state reset.
    void toggleThaiInput();
    // The Thai key map; Thai input on or off is kept, and so is the phonetic state.
    void chooseKeyMap();
    // Phonetic input; Thai input on or off is kept and the phonetic state reset.
    void choosePhonetic();
    // Abandons the letter pending, as after an undo; the mode is kept.
    void forgetLetter() { phonetic_.reset(); }
    // Ends the preview shown, for any reason but the next phonetic key (a
    // change of mode, a caret moved, a paste, a press on an on-screen
    // keyboard, the focus gone): its candidate is written in its place, as
    // if the letter had been taken, and nothing is pending. A preview that is
    // no longer whole in the line is only forgotten. The line never keeps a
    // preview's hyphens that the user did not type.
    void endPreview(EditLine &line);

    // Runs one character through the pipeline; see keystrokePipeline.
    Byte type(EditLine &line, Byte key);
    // The same, with what the pipeline handed back said as what to do with it.
    KeyOutcome press(EditLine &line, Byte key) { return outcomeOf(key, type(line, key)); }

    // The bytes of the line from `from`, `length` of them, as they stand
    // committed: the preview shown, where it lies within them untouched, is
    // its candidate. What goes to other programs is never a preview.
    std::string committedText(const EditLine &line, int from, int length) const;

private:
    // The preview shown stands whole where it was written.
    bool previewWholeIn(const std::string &text) const;
    // The candidate that the preview shows.
    Byte shownCandidate() const { return phoneticRow(phonetic_.pendingLetter)[phonetic_.candidateIndex - 1]; }

    InputMode mode_;
    PhoneticState phonetic_;
    int previewAt_ = 0;   // where the preview shown starts in the line
};

// Every key of the line comes here: defined in the header, so that the
// session costs no call of its own.
inline bool InputSession::showsPreview() const
{
    return mode_.thaiInputOn && mode_.phonetic && phonetic_.pendingLetter != 0;
}

inline Byte InputSession::type(EditLine &line, Byte key)
{
    key = keystrokePipeline(line, mode_, phonetic_, key);
    if (showsPreview())
        previewAt_ = line.selStart();   // the preview is selected
    return key;
}

}   // namespace korvo
