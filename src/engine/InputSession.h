// The input of one edit line: whether Thai input is on, which method is
// chosen, and the method's state (the phonetic letter pending, or the word
// being composed by sound). This is the one home of the rules that change
// them; every key of the line goes through it into the pipeline.
#pragma once

#include "CandidateSearch.h"
#include "KeyOutcome.h"
#include "Pipeline.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace korvo {

// The ways Thai input can be typed.
enum class InputMethod {
    KeyMap,     // each key its Thai character on the Kedmanee layout
    Phonetic,   // a Latin letter steps through the Thai letters of its sound
    BySound,    // Latin letters spell a word as it sounds, and a Thai word is chosen
};

// A word being typed by sound: the Latin letters so far, the Thai candidates
// they give (only those the line can take) and the one shown in the line, in
// place and selected.
struct SoundComposition {
    std::string romanised;   // lower-case letters, breaks ("-", "'") and spaces between words
    std::vector<bysound::Candidate> candidates;
    std::size_t chosen = 0;   // the candidate shown, when there is one
    int at = 0;               // where the shown candidate starts in the line
    std::string shown;        // the bytes shown there (the chosen candidate, or nothing)
    std::string replaced;     // the selection that the composition took the place of

    bool active() const { return !romanised.empty(); }
};

class InputSession {
public:
    // Thai input off, the key map chosen, nothing pending.
    InputSession() = default;

    bool thaiInputOn() const { return mode_.thaiInputOn; }
    InputMethod method() const { return method_; }
    bool phoneticChosen() const { return method_ == InputMethod::Phonetic; }
    bool bySoundChosen() const { return method_ == InputMethod::BySound; }
    const PhoneticState &phonetic() const { return phonetic_; }
    Byte pendingLetter() const { return phonetic_.pendingLetter; }
    Byte candidateIndex() const { return phonetic_.candidateIndex; }
    // A letter is pending in phonetic input, or a word is being composed by
    // sound: its preview (the candidate shown) is selected in the line, and
    // is not yet part of it.
    bool showsPreview() const;
    // A word is being composed by sound.
    bool composing() const { return mode_.thaiInputOn && composition_.active(); }
    const SoundComposition &composition() const { return composition_; }

    // Thai input on or off; the method is kept and the phonetic state reset.
    void toggleThaiInput();
    // The Thai key map; Thai input on or off is kept, and so is the phonetic state.
    void chooseKeyMap();
    // Phonetic input; Thai input on or off is kept and the phonetic state reset.
    void choosePhonetic();
    // Typing by sound; Thai input on or off is kept and the phonetic state reset.
    void chooseBySound();
    // Abandons the letter pending or the word composed, as after an undo
    // that took its preview away; the mode is kept.
    void forgetLetter();
    // Ends the preview shown, for any reason but the next key of its method
    // (a change of mode, a caret moved, a paste, a press on an on-screen
    // keyboard, the focus gone): its candidate is written in its place, as
    // if the letter or the word had been taken, and nothing is pending. A
    // preview that is no longer whole in the line is only forgotten. The line
    // never keeps a preview's hyphens that the user did not type.
    void endPreview(EditLine &line);

    // The words that typing by sound offers, once they are read; the word
    // being composed is searched again with them.
    void setDictionary(EditLine &line, std::shared_ptr<const bysound::Dictionary> dictionary);
    bool hasDictionary() const { return search_.hasDictionary(); }
    // Shows the next (step 1) or the previous (step -1) candidate of the word
    // composed, round the list; false when no word is being composed.
    bool stepChoice(EditLine &line, int step);
    // Takes a candidate of the word composed (0 the first): it stays in the
    // line as written, and the composition ends. False when there is none.
    bool takeCandidate(EditLine &line, std::size_t index);

    // Runs one character through the pipeline; see keystrokePipeline.
    Byte type(EditLine &line, Byte key);
    // The same, with what the pipeline handed back said as what to do with it.
    KeyOutcome press(EditLine &line, Byte key) { return outcomeOf(key, type(line, key)); }

    // The bytes of the line from `from`, `length` of them, as they stand
    // committed: the preview shown, where it lies within them untouched, is
    // its candidate. What goes to other programs is never a preview.
    std::string committedText(const EditLine &line, int from, int length) const;

private:
    // A key typed by sound: composed into the word, or handled as with Thai
    // input off.
    Byte typeBySound(EditLine &line, Byte key);
    // Searches the word's candidates again and shows the first that the line
    // can take.
    void searchComposition(EditLine &line);
    // Shows a candidate (nothing for an empty one) in place of the one shown,
    // selected; false when the line cannot take it.
    bool showInComposition(EditLine &line, const std::string &thai);
    // The word's candidate shown stands whole where it was written.
    bool compositionWholeIn(const std::string &text) const;
    // Drops the word composed: the line as it was before it, the selection back.
    void dropComposition(EditLine &line);

    // The preview shown stands whole where it was written.
    bool previewWholeIn(const std::string &text) const;
    // The candidate that the preview shows.
    Byte shownCandidate() const { return phoneticRow(phonetic_.pendingLetter)[phonetic_.candidateIndex - 1]; }

    InputMode mode_;
    InputMethod method_ = InputMethod::KeyMap;
    PhoneticState phonetic_;
    int previewAt_ = 0;   // where the preview shown starts in the line
    SoundComposition composition_;
    bysound::CandidateSearch search_;
};

// Every key of the line comes here: defined in the header, so that the
// session costs no call of its own.
inline bool InputSession::showsPreview() const
{
    return mode_.thaiInputOn && (mode_.phonetic ? phonetic_.pendingLetter != 0 : composition_.active());
}

inline Byte InputSession::type(EditLine &line, Byte key)
{
    if (method_ == InputMethod::BySound && mode_.thaiInputOn)
        return typeBySound(line, key);
    key = keystrokePipeline(line, mode_, phonetic_, key);
    if (showsPreview())
        previewAt_ = line.selStart();   // the preview is selected
    return key;
}

}   // namespace korvo
