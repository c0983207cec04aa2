// Typing by sound through the input session: what the keys do to the word
// composed and to the line. The candidates themselves are the search's
// business; these cases read them from the composition.
#include "EditorTypist.h"
#include "SoundComposer.h"
#include "Typist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvo::test {
namespace {

// The composer comes first: the session it serves uses it from the start.
struct ComposerFirst {
    bysound::SoundComposer composer;
};

// A session typing by sound through a composer of its own.
struct SoundTypist : ComposerFirst, Typist {
    SoundTypist(MemoryEditLine start, Mode mode) : Typist(std::move(start), mode, &composer) {}
};

const bysound::Composition &composed(const SoundTypist &t) { return t.composer.composition(); }

std::string candidate(const SoundTypist &t, std::size_t index) { return composed(t).candidates.at(index).thai; }

// The candidate shown stands selected in place, between what was before
// and after the caret.
void expectShown(const SoundTypist &t, const std::string &before, const std::string &shown, const std::string &after)
{
    EXPECT_EQ(hex(t.line.text()), hex(before + shown + after));
    EXPECT_EQ(t.line.selStart(), int(before.size()));
    EXPECT_EQ(t.line.selLength(), int(shown.size()));
    EXPECT_TRUE(t.session.hasPending());
}

TEST(BySoundSession, ALetterStartsAWordWhoseFirstCandidateShowsSelectedInPlace)
{
    SoundTypist t{MemoryEditLine("ab", 1), Mode::BySound};
    EXPECT_EQ(t.type("SaW"), 0);
    EXPECT_EQ(composed(t).romanised, "saw");   // letters of any case, kept lower-case
    ASSERT_FALSE(composed(t).candidates.empty());
    expectShown(t, "a", candidate(t, 0), "b");
}

// A letter that no syllable reads stays as typed in every candidate, and
// the Thai of the letters after it follows: nothing typed is dropped.
TEST(BySoundSession, LettersThatNoSpellingReadsAreWrittenAsTyped)
{
    SoundTypist t{MemoryEditLine("ab", 1), Mode::BySound};
    t.type("xQa");
    ASSERT_FALSE(composed(t).candidates.empty());
    for (const bysound::Candidate &c : composed(t).candidates)
        EXPECT_TRUE(c.thai.size() > 1 && c.thai[0] == 'x' && Byte(c.thai[1]) >= KoKai) << hex(c.thai);
    const std::string shown = candidate(t, 0);
    expectShown(t, "a", shown, "b");
    t.type("\r");
    EXPECT_EQ(t.line.text(), "a" + shown + "b");
    EXPECT_EQ(t.line.selStart(), int(1 + shown.size()));
}

// The word list read while a word is composed: the candidates are searched
// again, the list's words first, and a candidate chosen stays chosen.
TEST(BySoundSession, AChoiceOutlastsTheWordListsArrival)
{
    SoundTypist t{MemoryEditLine(), Mode::BySound};
    t.type("krabi\t");
    ASSERT_GE(composed(t).candidates.size(), 2u);
    const std::string chosen = candidate(t, 1);
    const std::string krabi = str(KoKai, RoRua, SaraAa, BoBaimai, SaraIi);
    ASSERT_NE(chosen, krabi);
    t.composer.setDictionary(bysound::Dictionary::ofWords({krabi}));
    t.session.searchAgain(t.line);
    EXPECT_EQ(candidate(t, 0), krabi);
    ASSERT_NE(composed(t).chosen, 0u);
    EXPECT_EQ(candidate(t, composed(t).chosen), chosen);
    expectShown(t, "", chosen, "");
    t.type("\r");
    EXPECT_EQ(hex(t.line.text()), hex(chosen));
}

// What each key does while a word is composed, from "x" with "sawat" typed.
TEST(BySoundSession, KeysWhileComposing)
{
    // The candidate now written, counted from 0, or one of these.
    constexpr int None = -1;
    constexpr int TenthRoundTheList = -2;
    constexpr int NinthIfThereAreNine = -3;   // else the first, and 9 typed after it
    struct Case {
        const char *what;
        const char *keys;
        int taken;
        const char *typedAfter;   // what is typed after it as itself
        Byte handedBack;
    };
    const std::vector<Case> cases = {
        {"a second Space takes the first", "  ", 0, "", 0},
        {"a break, then Space takes the first", "- ", 0, "", 0},
        {"Enter takes the first", "\r", 0, "", 0},
        {"a digit takes its candidate", "2", 1, "", 0},
        {"Tab moves the choice, Enter takes it", "\t\r", 1, "", 0},
        {"Tab round the list and back", "\t\t\t\t\t\t\t\t\t\r", TenthRoundTheList, "", 0},
        {"another character takes the choice and is typed", ".", 0, ".", '.'},
        {"9 takes the ninth, or with fewer is a character", "9", NinthIfThereAreNine, "", 0},
        {"Esc drops the word", "\x1B", None, "", 0},
        {"Backspace to the first letter and once more drops it", "\b\b\b\b\b", None, "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SoundTypist t{MemoryEditLine("x"), Mode::BySound};
        t.type("sawat");
        const std::vector<bysound::Candidate> offered = composed(t).candidates;
        ASSERT_GE(offered.size(), 2U);
        const Byte handedBack = t.type(c.keys);
        const bool nineOffered = offered.size() == bysound::MostCandidates;
        const bool nineTyped = c.taken == NinthIfThereAreNine && !nineOffered;
        int taken = c.taken;
        if (taken == TenthRoundTheList)
            taken = int(9 % offered.size());
        else if (taken == NinthIfThereAreNine)
            taken = nineOffered ? 8 : 0;
        const std::string typedAfter = nineTyped ? "9" : c.typedAfter;
        const std::string written = taken == None ? "" : offered[std::size_t(taken)].thai;
        EXPECT_EQ(hex(t.line.text()), hex(str("x", written, typedAfter)));
        EXPECT_EQ(t.line.selStart(), int(t.line.text().size()));
        EXPECT_EQ(t.line.selLength(), 0);
        EXPECT_FALSE(t.session.hasPending());
        EXPECT_EQ(handedBack, nineTyped ? Byte('9') : c.handedBack);
    }
}

// Words run on: a space between them is a break within the composition, so
// that the search reads them together; the words are taken as one.
TEST(BySoundSession, ASpaceBetweenWordsIsABreakWithinTheComposition)
{
    SoundTypist t{MemoryEditLine("x"), Mode::BySound};
    t.type("sa wat");
    EXPECT_EQ(composed(t).romanised, "sa wat");
    expectShown(t, "x", candidate(t, 0), "");
    const std::string words = candidate(t, 0);
    t.type("\b\b\b\b");   // the space too
    EXPECT_EQ(composed(t).romanised, "sa");
    t.type(" wat  ");
    EXPECT_EQ(hex(t.line.text()), hex("x" + words));
    EXPECT_FALSE(t.session.hasPending());
}

TEST(BySoundSession, BackspaceTakesBackTheLastLetterAndTheCandidatesFollow)
{
    SoundTypist t{MemoryEditLine("x"), Mode::BySound};
    t.type("sawa");
    const std::vector<bysound::Candidate> ofSawa = composed(t).candidates;
    t.type("t\b");
    EXPECT_EQ(composed(t).romanised, "sawa");
    EXPECT_EQ(composed(t).candidates, ofSawa);
    expectShown(t, "x", candidate(t, 0), "");
}

// With no word composed every key but a Latin letter is what it is with
// Thai input off: Space and digits are themselves, Thai from the palette is
// written, Backspace and Enter are the line's own.
TEST(BySoundSession, WithNoWordComposedKeysAreAsWithThaiInputOff)
{
    const std::string keys = str(" 1.\b\r\x1B\t", KoKai, SaraI, MaiEk, "-'9", SaraAa, Space, "\b");
    Typist bySound{MemoryEditLine("ab", 1), Mode::BySound};
    Typist thaiOff{MemoryEditLine("ab", 1), Mode::Off};
    for (const char key : keys) {
        SCOPED_TRACE(hex(std::string(1, key)));
        EXPECT_EQ(bySound.type(std::string(1, key)), thaiOff.type(std::string(1, key)));
        EXPECT_EQ(hex(bySound.line.text()), hex(thaiOff.line.text()));
        EXPECT_EQ(bySound.line.selStart(), thaiOff.line.selStart());
    }
}

// A word started over a selection takes its place; dropped, the selection
// is back as it was.
TEST(BySoundSession, ADroppedWordGivesBackTheSelectionItReplaced)
{
    SoundTypist t{MemoryEditLine("abc", 1, 1), Mode::BySound};
    t.type("ka");
    expectShown(t, "a", candidate(t, 0), "c");
    t.type("\x1B");
    EXPECT_EQ(t.line.text(), "abc");
    EXPECT_EQ(t.line.selStart(), 1);
    EXPECT_EQ(t.line.selLength(), 1);
}

// Only candidates that the line can take are offered; with none, nothing
// shows, and taking writes nothing.
TEST(BySoundSession, TheLengthLimitLeavesOutCandidatesThatDoNotFit)
{
    for (int room = 0; room <= 4; ++room) {
        SCOPED_TRACE(room);
        SoundTypist t{MemoryEditLine("ab", -1, 0, 2 + room), Mode::BySound};
        t.type("sawatdi");
        for (const bysound::Candidate &offered : composed(t).candidates)
            EXPECT_LE(offered.thai.size(), std::size_t(room));
        if (composed(t).candidates.empty())
            expectShown(t, "ab", "", "");
        t.type(" ");
        EXPECT_LE(t.line.text().size(), std::size_t(2 + room));
        EXPECT_EQ(t.line.text().substr(0, 2), "ab");
    }
}

// Letters past the most are dropped, as a full line drops them; a Space
// then takes the word, as no break can be added.
TEST(BySoundSession, AWordHoldsAtMostTheLettersTheSearchReads)
{
    SoundTypist t{MemoryEditLine(), Mode::BySound};
    t.type(std::string(bysound::MostLetters + 10, 'a'));
    EXPECT_EQ(composed(t).romanised.size(), bysound::MostLetters);
    const std::string shown = t.line.text();
    t.type(" ");
    EXPECT_FALSE(t.session.composing());
    EXPECT_EQ(hex(t.line.text()), hex(shown));
}

// Whatever ends the word but its own keys (a change of mode, a caret moved,
// the focus gone) takes the candidate shown.
TEST(BySoundSession, EndingThePreviewTakesTheCandidateShown)
{
    SoundTypist t{MemoryEditLine("x"), Mode::BySound};
    t.type("sawat\t");
    const std::string chosen = candidate(t, 1);
    t.session.commitPending(t.line);
    EXPECT_EQ(hex(t.line.text()), hex("x" + chosen));
    EXPECT_EQ(t.line.selStart(), int(t.line.text().size()));
    EXPECT_FALSE(t.session.hasPending());
    // A word whose candidate was typed over is only forgotten.
    t.type("ka");
    t.line.replaceSelection("q");
    t.session.commitPending(t.line);
    EXPECT_EQ(hex(t.line.text()), hex("x" + chosen + "q"));
}

// The selection moved off the word (Select All) takes it as shown before the
// next key; what other programs get of it is the candidate shown.
TEST(BySoundSession, AKeyAfterTheSelectionMovedTakesTheWordFirst)
{
    SoundTypist t{MemoryEditLine("x"), Mode::BySound};
    t.type("sawat");
    const std::string shown = candidate(t, 0);
    EXPECT_EQ(hex(t.session.committedText(t.line, 0, int(t.line.text().size()))), hex("x" + shown));
    t.line.setSelStart(0);
    t.line.setSelLength(int(t.line.text().size()));
    t.type("k");
    expectShown(t, "", candidate(t, 0), "");   // the new word replaced the selection
    EXPECT_EQ(composed(t).romanised, "k");
}

// A word composed is never a state of the history: the step runs from the
// line before it to the line with the candidate taken, and an undo while
// composing takes the word away.
TEST(BySoundSession, TakingACandidateIsOneStepOfTheHistory)
{
    ComposerFirst bySound;
    EditorTypist t{MemoryEditLine("x"), Mode::BySound, &bySound.composer};
    t.type("sawat  ka");
    ASSERT_TRUE(t.session().hasPending());
    EXPECT_EQ(t.editor.history().steps(), 1U);
    ASSERT_TRUE(t.editor.undo());
    EXPECT_FALSE(t.session().hasPending());
    const std::string afterFirst = t.line.text();
    EXPECT_NE(afterFirst, "x");
    ASSERT_TRUE(t.editor.undo());
    EXPECT_EQ(t.line.text(), "x");
    ASSERT_TRUE(t.editor.redo());
    EXPECT_EQ(t.line.text(), afterFirst);
}

// Any keys in any order leave the line whole: the word shown is where the
// composition says, and never beyond the line's limit.
TEST(BySoundSession, AnyKeysKeepTheCompositionInStepWithTheLine)
{
    const std::string keys = "abkhnoprstu -'\b\x1B\t\r129.,AZ";
    unsigned seed = 12345;
    for (int run = 0; run < 200; ++run) {
        SoundTypist t{MemoryEditLine("ab", 1, 0, 24), Mode::BySound};
        for (int step = 0; step < 40; ++step) {
            seed = seed * 1103515245 + 12345;
            t.type(std::string(1, keys[(seed >> 16) % keys.size()]));
            ASSERT_LE(t.line.text().size(), 24U);
            if (t.session.composing()) {
                const bysound::Composition &c = composed(t);
                ASSERT_EQ(t.line.text().compare(std::size_t(c.at), c.shown.size(), c.shown), 0);
                ASSERT_EQ(t.line.selStart(), c.at);
                ASSERT_EQ(t.line.selLength(), int(c.shown.size()));
            }
        }
    }
}

}   // namespace
}   // namespace korvo::test
