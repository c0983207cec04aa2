// The keystroke pipeline: every character that reaches the edit line passes
// here. It keeps nothing between calls; the input mode and the phonetic state
// are passed in (InputSession holds them for a line).
#pragma once

#include "EditLine.h"
#include "KeyTables.h"

#include <string>

namespace korvo {

// The ways Thai input can be typed.
enum class InputMethod {
    KeyMap,     // each key its Thai character on the Kedmanee layout
    Phonetic,   // a Latin letter steps through the Thai letters of its sound
    BySound,    // Latin letters spell a word as it sounds, and a Thai word is chosen
};

// Whether Thai input is on, and the method chosen. The pipeline reads keys
// by the key map or phonetically; a word typed by sound is composed before
// it reaches the pipeline, which reads such keys as with Thai input off.
struct InputMode {
    bool thaiInputOn = false;
    InputMethod method = InputMethod::KeyMap;

    bool typesKeyMap() const { return thaiInputOn && method == InputMethod::KeyMap; }
    bool typesPhonetic() const { return thaiInputOn && method == InputMethod::Phonetic; }
    bool typesBySound() const { return thaiInputOn && method == InputMethod::BySound; }
};

// The letter whose candidates are being cycled and the 1-based slot shown;
// both 0 when no letter is pending.
struct PhoneticState {
    Byte pendingLetter = 0;
    Byte candidateIndex = 0;

    void reset() { pendingLetter = candidateIndex = 0; }
    // Idle, or a letter that starts a cycle with one of its filled slots.
    bool wellFormed() const;
    friend bool operator==(const PhoneticState &, const PhoneticState &) = default;
};

// Runs one character through the pipeline and returns the key that the caller
// is to handle as if typed, or 0 when the pipeline consumed it.
Byte keystrokePipeline(EditLine &line, InputMode mode, PhoneticState &phonetic, Byte key);

// The key map step: a mappable key becomes its ThaiKeyMap entry.
Byte keyMapStep(Byte key);

// The phonetic step: deletes the selection, then shows a preview (and returns
// 0) or returns what the rest of the pipeline is to process. A Thai character
// is written here, in the same change of the line as the deletion, and 0
// returned: the line is written once per key.
Byte phoneticStep(EditLine &line, PhoneticState &phonetic, Byte key);

// Writes a phonetic candidate as taken in place of the selection (its
// preview): a mark into the cluster before it, any other character over it.
// Where it cannot be written the selection is deleted all the same.
void writeCandidate(EditLine &line, Byte candidate);

// How a candidate shows while its letter is pending: between two pairs of
// hyphens, selected.
inline constexpr int PreviewLength = 5;
std::string previewOf(Byte candidate);

// Steps the candidate cycle. True: key holds the candidate to preview.
// False: key holds what the rest of the pipeline is to process.
bool stepCandidateCycle(PhoneticState &phonetic, Byte &key);

}   // namespace korvo
