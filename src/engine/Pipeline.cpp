#include "Pipeline.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace korvo {
namespace {

Byte byteAt(const std::string &text, int i) { return Byte(text[std::size_t(i)]); }

bool isMark(Byte b) { return CombiningMarks.contains(b); }

Byte asciiUpper(Byte b) { return b >= 'a' && b <= 'z' ? Byte(b - 'a' + 'A') : b; }

// Sara a and sara am are written after the consonant's tone mark.
bool followsTone(Byte b) { return b == SaraA || b == SaraAm; }

// The preview of a candidate: between two pairs of hyphens.
std::array<char, 5> previewBytes(Byte candidate)
{
    return {char(Hyphen), char(Hyphen), char(candidate), char(Hyphen), char(Hyphen)};
}

// Moves the caret past at most two combining marks that follow it; at
// position 0 nothing moves. The line is read once and the caret set once.
void normaliseCaret(EditLine &line)
{
    const int start = line.selStart();
    if (start < 1)
        return;
    const std::string &text = line.text();
    const int size = int(text.size());
    int p = start;
    while (p < start + 2 && p < size && isMark(byteAt(text, p)))
        ++p;
    if (p != start)
        line.setSelStart(p);
}

// The bytes of a cluster of at most three: its base, a vowel slot and a
// tone slot, in the order they are stored.
struct Cluster {
    static constexpr int Capacity = 3;
    std::array<char, Capacity> bytes{};
    int size = 0;

    Byte at(int i) const { return Byte(bytes[std::size_t(i)]); }
    void swap(int i, int j) { std::swap(bytes[std::size_t(i)], bytes[std::size_t(j)]); }
    std::string_view view() const { return {bytes.data(), std::size_t(size)}; }
};

// Rebuilds a cluster with the mark k: one vowel slot, then one tone slot. In
// the stored text sara a and sara am stand after the tone, so they are moved
// into the vowel slot first and back behind the tone afterwards.
void rebuildCluster(Cluster &s, Byte k)
{
    if (s.size == 3 && ToneMarks.contains(s.at(1)) && followsTone(s.at(2)))
        s.swap(1, 2);

    const char mark = char(k);
    const bool tone = ToneMarks.contains(k);
    switch (s.size) {
    case 1:
        s.bytes[1] = mark;
        s.size = 2;
        break;
    case 2:
        if (tone == ToneMarks.contains(s.at(1))) {
            s.bytes[1] = mark;   // same kind: replaced
        } else if (tone) {
            s.bytes[2] = mark;   // tone after the vowel
            s.size = 3;
        } else {
            s.bytes[2] = s.bytes[1];   // vowel before the tone
            s.bytes[1] = mark;
            s.size = 3;
        }
        break;
    default:
        s.bytes[tone ? 2 : 1] = mark;   // replaced by place
        break;
    }

    if (s.size == 3 && followsTone(s.at(1)) && ToneMarks.contains(s.at(2)))
        s.swap(1, 2);
}

// Merges a combining mark into the cluster before the caret. False when
// there is no base to carry it or the line cannot take the result; the line
// is then unchanged. With alsoSelection, the selection is replaced too.
bool composeMark(EditLine &line, Byte mark, bool alsoSelection)
{
    const int caret = line.selStart();
    const std::string &text = line.text();
    int b = caret;
    while (b > 0 && isMark(byteAt(text, b - 1)))
        --b;
    if (b == 0 || !ClusterBases.contains(byteAt(text, b - 1)))
        return false;

    // A cluster already carrying more than two marks is full: the mark is
    // lost, and the cluster written back as it is.
    const int length = caret - b + 1;
    Cluster rebuilt;
    std::string full;
    std::string_view replacement;
    if (length <= Cluster::Capacity) {
        rebuilt.size = length;
        for (int i = 0; i < length; ++i)
            rebuilt.bytes[std::size_t(i)] = text[std::size_t(b - 1 + i)];
        rebuildCluster(rebuilt, mark);
        replacement = rebuilt.view();
    } else {
        full = text.substr(std::size_t(b - 1), std::size_t(length));
        replacement = full;
    }

    const int selected = int(line.selText().size());
    line.setSelStart(b - 1);
    line.setSelLength(length + (alsoSelection ? selected : 0));
    if (line.replaceSelection(replacement))
        return true;
    line.setSelStart(caret);
    line.setSelLength(selected);
    return false;
}

// Writes a Thai character: a combining mark into the cluster before the
// caret, any other over the selection. Phonetic input deletes the selection
// first: it goes in the same write, and is deleted even when the character
// cannot be written. A written line has nothing selected.
void writeThai(EditLine &line, Byte key, bool deletingSelection)
{
    const char c = char(key);
    const bool written
        = isMark(key) ? composeMark(line, key, deletingSelection) : line.replaceSelection(std::string_view(&c, 1));
    if (!written && deletingSelection)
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

std::string previewOf(Byte candidate)
{
    const std::array<char, 5> preview = previewBytes(candidate);
    return {preview.begin(), preview.end()};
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

    const std::array<char, 5> preview = previewBytes(key);
    const int previewLength = int(preview.size());
    if (line.replaceSelection(std::string_view(preview.data(), preview.size()))) {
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
