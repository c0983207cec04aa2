#include "Pipeline.h"

#include <string>
#include <utility>

namespace korvo {
namespace {

Byte byteAt(const std::string &text, int i) { return Byte(text[std::size_t(i)]); }

bool isMark(Byte b) { return CombiningMarks.contains(b); }

Byte asciiUpper(Byte b) { return b >= 'a' && b <= 'z' ? Byte(b - 'a' + 'A') : b; }

// Sara a and sara am are written after the consonant's tone mark.
bool followsTone(Byte b) { return b == SaraA || b == SaraAm; }

// Moves the caret past at most two combining marks that follow it; at
// position 0 nothing moves.
void normaliseCaret(EditLine &line)
{
    if (line.selStart() < 1)
        return;
    for (int pass = 0; pass < 2; ++pass) {
        const int p = line.selStart();
        const std::string &text = line.text();
        if (p >= int(text.size()) || !isMark(byteAt(text, p)))
            return;
        line.setSelStart(p + 1);
    }
}

// Rebuilds a cluster (its base and the marks it carries) with the mark k:
// one vowel slot, then one tone slot. In the stored text sara a and sara am
// stand after the tone, so they are moved into the vowel slot first and back
// behind the tone afterwards.
std::string rebuildCluster(std::string s, Byte k)
{
    auto at = [&s](std::size_t i) { return Byte(s[i]); };
    if (s.size() == 3 && ToneMarks.contains(at(1)) && followsTone(at(2)))
        std::swap(s[1], s[2]);

    const char mark = char(k);
    switch (s.size()) {
    case 1:
        s += mark;
        break;
    case 2:
        if (ToneMarks.contains(k) == ToneMarks.contains(at(1)))
            s[1] = mark;   // same kind: replaced
        else if (ToneMarks.contains(k))
            s += mark;   // tone after the vowel
        else
            s.insert(s.begin() + 1, mark);   // vowel before the tone
        break;
    case 3:
        s[ToneMarks.contains(k) ? 2 : 1] = mark;   // replaced by place
        break;
    default:
        return s;   // full: the mark is lost
    }

    if (s.size() == 3 && followsTone(at(1)) && ToneMarks.contains(at(2)))
        std::swap(s[1], s[2]);
    return s;
}

// Merges a combining mark into the cluster before the caret. False when
// there is no base to carry it or the line cannot take the result; the line
// is then unchanged. With alsoSelection, the selection is replaced too.
bool composeMark(EditLine &line, Byte mark, bool alsoSelection)
{
    const int caret = line.selStart();
    const int selected = int(line.selText().size());
    const std::string &text = line.text();
    int b = caret;
    while (b > 0 && isMark(byteAt(text, b - 1)))
        --b;
    if (b == 0 || !ClusterBases.contains(byteAt(text, b - 1)))
        return false;

    const std::string cluster = text.substr(std::size_t(b - 1), std::size_t(caret - b + 1));
    line.setSelStart(b - 1);
    line.setSelLength(caret - b + 1 + (alsoSelection ? selected : 0));
    if (line.replaceSelection(rebuildCluster(cluster, mark)))
        return true;
    line.setSelStart(caret);
    line.setSelLength(selected);
    return false;
}

// Writes a Thai character: a combining mark into the cluster before the
// caret, any other over the selection. Phonetic input deletes the selection
// first: it goes in the same write, and is deleted even when the character
// cannot be written.
void writeThai(EditLine &line, Byte key, bool deletingSelection)
{
    const bool written
        = isMark(key) ? composeMark(line, key, deletingSelection) : line.replaceSelection(std::string(1, char(key)));
    if (written)
        line.setSelLength(0);
    else if (deletingSelection)
        line.deleteSelection();
}

}   // namespace

bool PhoneticState::wellFormed() const
{
    if ((candidateIndex == 0) != (pendingLetter == 0))
        return false;
    if (pendingLetter == 0)
        return true;
    return PhoneticLetters.contains(pendingLetter) && !ImmediateLetters.contains(pendingLetter)
           && candidateIndex <= PhoneticSlots && phoneticRow(pendingLetter)[candidateIndex - 1] != EmptySlot;
}

void writeCandidate(EditLine &line, Byte candidate) { writeThai(line, candidate, true); }

std::string previewOf(Byte candidate)
{
    return {char(Hyphen), char(Hyphen), char(candidate), char(Hyphen), char(Hyphen)};
}

Byte keyMapStep(Byte key) { return MappableKeys.contains(key) ? ThaiKeyMap[key - Space] : key; }

bool stepCandidateCycle(PhoneticState &phonetic, Byte &key)
{
    const Byte c = asciiUpper(key);
    if (phonetic.pendingLetter == 0 && PhoneticLetters.contains(c))
        phonetic.pendingLetter = c;

    if (phonetic.pendingLetter != 0 && c == phonetic.pendingLetter) {
        const PhoneticRow &row = phoneticRow(c);
        if (++phonetic.candidateIndex > PhoneticSlots)
            phonetic.candidateIndex = 1;
        key = row[phonetic.candidateIndex - 1];
        if (ImmediateLetters.contains(c)) {
            key = row[0];
            phonetic.reset();
            return false;
        }
        if (key == EmptySlot) {
            phonetic.candidateIndex = 1;
            key = row[0];
        }
        return true;
    }

    if (c == Escape || c == 'Q')
        key = 0;
    else if (phonetic.pendingLetter != 0)
        key = phoneticRow(phonetic.pendingLetter)[phonetic.candidateIndex - 1];
    else
        key = c;
    phonetic.reset();
    return false;
}

Byte phoneticStep(EditLine &line, PhoneticState &phonetic, Byte key)
{
    if (!stepCandidateCycle(phonetic, key)) {
        if (!ThaiChars.contains(key)) {
            line.deleteSelection();
            return key;
        }
        writeThai(line, key, true);
        return 0;
    }

    const std::string preview = previewOf(key);
    const int previewLength = int(preview.size());
    if (line.replaceSelection(preview)) {
        line.setSelStart(line.selStart() - previewLength);
        line.setSelLength(previewLength);
    } else {
        // A full line shows no preview; nothing is left pending unseen.
        line.deleteSelection();
        phonetic.reset();
    }
    return 0;
}

Byte keystrokePipeline(EditLine &line, InputMode mode, PhoneticState &phonetic, Byte key)
{
    normaliseCaret(line);

    if (mode.thaiInputOn)
        key = mode.phonetic ? phoneticStep(line, phonetic, key) : keyMapStep(key);

    if (!ThaiChars.contains(key))
        return key;
    writeThai(line, key, false);
    return 0;
}

}   // namespace korvo
