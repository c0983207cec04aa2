#include "Pipeline.h"

#include <algorithm>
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

// Every byte value's preview: the byte between two pairs of hyphens. A
// preview is written as a view of its row rather than built for each key.
constexpr std::array<std::array<char, PreviewLength>, 256> Previews = [] {
    std::array<std::array<char, PreviewLength>, 256> previews{};
    for (std::size_t b = 0; b < previews.size(); ++b)
        previews[b] = {char(Hyphen), char(Hyphen), char(b), char(Hyphen), char(Hyphen)};
    return previews;
}();

std::string_view previewView(Byte candidate) { return {Previews[candidate].data(), PreviewLength}; }

// Where a key acts: the caret (the selection's start) and the line's text
// when it has been read for the key. Both are read once per key and handed
// on, since reading the text of a window's line converts the whole of it.
struct Place {
    int caret = 0;
    const std::string *text = nullptr;

    const std::string &textOf(const EditLine &line) const { return text != nullptr ? *text : line.text(); }
};

// Reads where the key acts, after moving the caret past at most two
// combining marks that follow it; at position 0 nothing moves.
Place normalisedPlace(EditLine &line)
{
    const int start = line.selStart();
    if (start < 1)
        return {start, nullptr};
    const std::string &text = line.text();
    const int size = int(text.size());
    int p = start;
    while (p < start + 2 && p < size && isMark(byteAt(text, p)))
        ++p;
    if (p != start)
        line.setSelStart(p);
    return {p, &text};
}

// Every byte value in order, so that one character is written as a view of
// it rather than from a copy on the stack.
constexpr std::array<char, 256> EveryByte = [] {
    std::array<char, 256> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i);
    return bytes;
}();

std::string_view single(Byte b) { return {&EveryByte[b], 1}; }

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

// Whether the sara aa at this position follows a consonant's cluster: the
// consonant and at most the marks a cluster carries.
bool followsConsonantCluster(const std::string &text, int saraAa)
{
    int b = saraAa;
    while (b > 0 && saraAa - b < Cluster::Capacity - 1 && isMark(byteAt(text, b - 1)))
        --b;
    return b > 0 && byteAt(text, b - 1) >= KoKai && byteAt(text, b - 1) <= HoNokhuk;
}

// Merges a combining mark into the cluster before the caret. False when
// there is no base to carry it or the line cannot take the result; the line
// is then unchanged. With alsoSelection, the selection is replaced too.
//
// Thai never writes a tone after sara aa: a tone typed right after the sara
// aa of a consonant's cluster (nothing else selected) goes into that
// cluster, before the sara aa, and the caret stays after the sara aa.
bool composeMark(EditLine &line, Place at, Byte mark, bool alsoSelection)
{
    const int caret = at.caret;
    const std::string &text = at.textOf(line);
    const int selected = int(line.selText().size());
    const bool beforeSaraAa = ToneMarks.contains(mark) && (alsoSelection || selected == 0) && caret > 1
                              && byteAt(text, caret - 1) == SaraAa && followsConsonantCluster(text, caret - 1);
    const int clusterEnd = beforeSaraAa ? caret - 1 : caret;
    int b = clusterEnd;
    while (b > 0 && isMark(byteAt(text, b - 1)))
        --b;
    if (b == 0 || !ClusterBases.contains(byteAt(text, b - 1)))
        return false;
    const int base = b - 1;
    const int length = clusterEnd - base;

    // A cluster already carrying more than two marks is full: the mark is
    // lost, and the cluster stays as it is.
    Cluster rebuilt;
    int kept = length;
    if (length <= Cluster::Capacity) {
        rebuilt.size = length;
        for (int i = 0; i < length; ++i)
            rebuilt.bytes[std::size_t(i)] = char(byteAt(text, base + i));
        rebuildCluster(rebuilt, mark);
        kept = 0;
        while (kept < length && kept < rebuilt.size && rebuilt.at(kept) == byteAt(text, base + kept))
            ++kept;
    }

    // Only the bytes after those the rebuilt cluster keeps are written, over
    // the rest of the cluster (and the selection with alsoSelection); the
    // selection is moved only where that is not the one there.
    std::array<char, Cluster::Capacity + 1> written{};
    std::size_t size = 0;
    for (int i = std::min(kept, rebuilt.size); i < rebuilt.size; ++i)
        written[size++] = rebuilt.bytes[std::size_t(i)];
    if (beforeSaraAa)
        written[size++] = char(SaraAa);
    const int from = base + kept;
    const int count = caret - from + (alsoSelection ? selected : 0);
    const bool moved = from != caret || count != selected;
    if (moved) {
        line.setSelStart(from);
        if (count > 0)
            line.setSelLength(count);
    }
    if (line.replaceSelection(std::string_view(written.data(), size)))
        return true;
    if (moved) {
        line.setSelStart(caret);
        line.setSelLength(selected);
    }
    return false;
}

// Writes a Thai character: a combining mark into the cluster before the
// caret, any other over the selection. Phonetic input deletes the selection
// first: it goes in the same write, and is deleted even when the character
// cannot be written. A written line has nothing selected.
void writeThai(EditLine &line, Place at, Byte key, bool deletingSelection)
{
    const bool written
        = isMark(key) ? composeMark(line, at, key, deletingSelection) : line.replaceSelection(single(key));
    if (!written && deletingSelection)
        line.deleteSelection();
}

// The phonetic step for a key acting at the given place.
Byte phoneticStepAt(EditLine &line, Place at, PhoneticState &phonetic, Byte key)
{
    if (!stepCandidateCycle(phonetic, key)) {
        if (!ThaiChars.contains(key)) {
            line.deleteSelection();
            return key;
        }
        writeThai(line, at, key, true);
        return 0;
    }

    // The preview goes in at the caret and is selected there.
    if (line.replaceSelection(previewView(key))) {
        line.setSelStart(at.caret);
        line.setSelLength(PreviewLength);
    } else {
        // A full line shows no preview; nothing is left pending unseen.
        line.deleteSelection();
        phonetic.reset();
    }
    return 0;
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

void writeCandidate(EditLine &line, Byte candidate) { writeThai(line, {line.selStart(), nullptr}, candidate, true); }

std::string previewOf(Byte candidate) { return std::string(previewView(candidate)); }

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
    return phoneticStepAt(line, {line.selStart(), nullptr}, phonetic, key);
}

Byte keystrokePipeline(EditLine &line, InputMode mode, PhoneticState &phonetic, Byte key)
{
    const Place at = normalisedPlace(line);

    // The phonetic step hands back only what is not Thai, or 0.
    if (mode.typesPhonetic())
        return phoneticStepAt(line, at, phonetic, key);
    if (mode.typesKeyMap())
        key = keyMapStep(key);

    if (!ThaiChars.contains(key))
        return key;
    writeThai(line, at, key, false);
    return 0;
}

}   // namespace korvo
