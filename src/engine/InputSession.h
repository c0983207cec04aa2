// The input of one edit line: whether Thai input is on, which method is
// chosen, and the method's state (the phonetic letter pending, or the word
// that a composer composes). This is the one home of the rules that change
// them; every key of the line goes through it into the pipeline, or to the
// composer of a method that composes words (typing by sound).
#pragma once

#include "Composer.h"
#include "KeyOutcome.h"
#include "Pipeline.h"

#include <cstddef>
#include <string>

namespace korvo {

class InputSession {
public:
    // Thai input off, the key map chosen, nothing pending. Typing by sound
    // composes through `bySound`, which outlives the session; without one,
    // its keys type as with Thai input off.
    explicit InputSession(Composer *bySound = nullptr) : bySound_(bySound) {}

    InputMode mode() const { return mode_; }
    bool thaiInputOn() const { return mode_.thaiInputOn; }
    InputMethod method() const { return mode_.method; }
    bool phoneticChosen() const { return mode_.method == InputMethod::Phonetic; }
    bool bySoundChosen() const { return mode_.method == InputMethod::BySound; }
    const PhoneticState &phonetic() const { return phonetic_; }
    Byte pendingLetter() const { return phonetic_.pendingLetter; }
    Byte candidateIndex() const { return phonetic_.candidateIndex; }
    // A letter is pending in phonetic input, or a word is being composed by
    // sound: what it shows (a preview, the word's candidate) stands selected
    // in the line, and is not yet part of it.
    bool hasPending() const;
    // A word is being composed by sound.
    bool composing() const { return mode_.typesBySound() && bySound_ && bySound_->composing(); }

    // Thai input on or off; the method is kept and nothing is left pending.
    void toggleThaiInput();
    // Choosing a method turns Thai input on: who chooses how to type Thai
    // means to type it. The Thai key map keeps the phonetic state.
    void chooseKeyMap();
    // Phonetic input; the phonetic state reset.
    void choosePhonetic();
    // Typing by sound; the phonetic state reset.
    void chooseBySound();
    // Abandons the letter pending or the word composed, as after an undo
    // that took what it showed away; the mode is kept.
    void forgetPending();
    // Writes what is pending, for any reason but the next key of its method
    // (a change of mode, a caret moved, a paste, a press on an on-screen
    // keyboard, the focus gone): its candidate is written in its place, as
    // if the letter or the word had been taken, and nothing is pending. A
    // preview that is no longer whole in the line is only forgotten. The line
    // never keeps a preview's hyphens that the user did not type.
    void commitPending(EditLine &line);

    // Shows the next (step 1) or the previous (step -1) candidate of the word
    // composed, round the list; false when no word is being composed.
    bool stepChoice(EditLine &line, int step);
    // Takes a candidate of the word composed (0 the first): it stays in the
    // line as written, and the composition ends. False when there is none.
    bool takeCandidate(EditLine &line, std::size_t index);
    // What the composer searches with changed (the word list arrived): the
    // word composed is searched again.
    void searchAgain(EditLine &line);
    // At most this many candidates of the word composed are offered: as many
    // as the window shows.
    void offerAtMost(std::size_t count)
    {
        if (composing())
            bySound_->offerAtMost(count);
    }

    // Runs one character through the pipeline, or to the composer; returns
    // the key that the caller is to handle as if typed, or 0 when it was
    // consumed. See keystrokePipeline.
    Byte type(EditLine &line, Byte key);
    // The same, with what was handed back said as what to do with it.
    KeyOutcome outcomeOfKey(EditLine &line, Byte key) { return outcomeOf(key, type(line, key)); }

    // The bytes of the line from `from`, `length` of them, as they stand
    // committed: the preview shown, where it lies within them untouched, is
    // its candidate. What goes to other programs is never a preview. (A word
    // composed by sound shows as its candidate already.)
    std::string committedText(const EditLine &line, int from, int length) const;

private:
    // The phonetic preview shown stands whole where it was written.
    bool previewWholeIn(const std::string &text) const;
    // The candidate that the phonetic preview shows.
    Byte shownCandidate() const { return phoneticRow(phonetic_.pendingLetter)[phonetic_.candidateIndex - 1]; }
    void forgetComposition()
    {
        if (bySound_)
            bySound_->forget();
    }

    InputMode mode_;
    PhoneticState phonetic_;
    int previewAt_ = 0;   // where the phonetic preview shown starts in the line
    Composer *bySound_;
};

// Every key of the line comes here: defined in the header, so that the
// session costs no call of its own.
inline bool InputSession::hasPending() const
{
    return mode_.typesPhonetic() ? phonetic_.pendingLetter != 0 : composing();
}

inline Byte InputSession::type(EditLine &line, Byte key)
{
    if (mode_.typesBySound()) {
        if (bySound_ && bySound_->type(line, key))
            return 0;
        return keystrokePipeline(line, InputMode{}, phonetic_, key);
    }
    key = keystrokePipeline(line, mode_, phonetic_, key);
    if (phonetic_.pendingLetter != 0)
        previewAt_ = line.selStart();   // the preview is selected
    return key;
}

}   // namespace korvo
