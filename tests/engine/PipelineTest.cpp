/*
 * Checks what typing a string of keys does to an edit line held in memory: its text, caret and
 * selection, the byte handed back and the phonetic letter left pending. Tables of cases go through
 * run(), which builds a new line and session for each case; tests that need the pipeline alone, a
 * caret move between keys or a length limit drive the engine themselves. A character handed back
 * still shows in the expected text, because the line takes it in before the comparison. Carets and
 * lengths count bytes, marks included, so KoKai with SaraI and MaiEk is three long.
 */
#include "Typist.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvo::test {
namespace {

constexpr int End = -1;

// The tables fill this by position, so a new field belongs at the end, with a default. The keys
// are a std::string because a case may type code 0.
struct Case {
    const char *what;
    Mode mode;
    std::string before;
    int caret;   // selection start before; End: the end of the line
    int selLength;
    std::string keys;
    std::string after;
    int caretAfter;   // selection start after
    int selAfter;
    // What the last key hands back, 0 when the engine dealt with it. For "dh" with Thai input off
    // that is 'h'; for "3j" under the key map it is 0, as the j became a mark. A case that leaves
    // it out states that nothing is handed back.
    Byte handedBack = 0;
    // Left out, it states that no letter is pending after the last key.
    PhoneticState phoneticAfter{};
};

// A new Typist per case keeps a pending letter or a selection from leaking into the next one. The
// checks are EXPECT, so one case can report several wrong fields and the later cases still run.
void run(const std::vector<Case> &cases)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Typist t{MemoryEditLine(c.before, c.caret, c.selLength), c.mode};
        const Byte handedBack = t.type(c.keys);
        EXPECT_EQ(hex(t.line.text()), hex(c.after));
        EXPECT_EQ(t.line.selStart(), c.caretAfter);
        EXPECT_EQ(t.line.selLength(), c.selAfter);
        EXPECT_EQ(int(handedBack), int(c.handedBack));
        EXPECT_EQ(int(t.session.pendingLetter()), int(c.phoneticAfter.pendingLetter));
        EXPECT_EQ(int(t.session.candidateIndex()), int(c.phoneticAfter.candidateIndex));
    }
}

// Where a mark goes depends on the marks already there. Beside one mark, it replaces its own kind,
// or the two are ordered vowel first. Beside two, it takes the place of its kind whatever stands
// there: KoKai, MaiEk, MaiTho plus SaraI gives KoKai, SaraI, MaiTho, so MaiEk is overwritten, not
// moved. Beside three, it is dropped. The numbers in the labels count the base too: "four marks"
// is a consonant with three.
TEST(Composition, MarksTakeTheirSlotWhateverTheOrderTyped)
{
    run({
        {"tone then vowel", Mode::Off, "", End, 0, str(KoKai, MaiEk, SaraI), str(KoKai, SaraI, MaiEk), 3, 0},
        {"vowel then tone", Mode::Off, "", End, 0, str(KoKai, SaraI, MaiEk), str(KoKai, SaraI, MaiEk), 3, 0},
        {"tone replaces tone", Mode::Off, "", End, 0, str(KoKai, MaiEk, MaiTho), str(KoKai, MaiTho), 2, 0},
        {"vowel replaces vowel", Mode::Off, "", End, 0, str(KoKai, SaraI, SaraIi), str(KoKai, SaraIi), 2, 0},
        {"three: tone replaced by place", Mode::Off, "", End, 0, str(KoKai, SaraI, MaiEk, MaiTho),
         str(KoKai, SaraI, MaiTho), 3, 0},
        {"three: vowel replaced by place", Mode::Off, "", End, 0, str(KoKai, SaraI, MaiEk, MaiTho, SaraU),
         str(KoKai, SaraU, MaiTho), 3, 0},
        {"thanthakhat is a tone", Mode::Off, "", End, 0, str(KoKai, Thanthakhat, MaiEk), str(KoKai, MaiEk), 2, 0},
        {"maitaikhu is a vowel", Mode::Off, "", End, 0, str(KoKai, SaraI, Maitaikhu), str(KoKai, Maitaikhu), 2, 0},
        {"nikhahit is a vowel", Mode::Off, "", End, 0, str(KoKai, MaiEk, Nikhahit), str(KoKai, Nikhahit, MaiEk), 3, 0},
        {"sara aa is no mark", Mode::Off, "", End, 0, str(KoKai, MaiEk, SaraAa), str(KoKai, MaiEk, SaraAa), 3, 0},
        {"four marks: a fifth is lost", Mode::Off, str(KoKai, SaraI, MaiEk, SaraU), End, 0, str(MaiTho),
         str(KoKai, SaraI, MaiEk, SaraU), 4, 0},
        {"pasted two tones: vowel takes the first", Mode::Off, str(KoKai, MaiEk, MaiTho), End, 0, str(SaraI),
         str(KoKai, SaraI, MaiTho), 3, 0},
        {"Thai keyboard layout with Thai input off", Mode::Off, "", End, 0, str(NoNu, SaraI, MaiTho),
         str(NoNu, SaraI, MaiTho), 3, 0},
    });
}

// These two act as vowels but take the last place, the reverse of the usual order, so a change of
// vowel can move the tone. KoKai, MaiTho, SaraAm takes MaiEk and becomes KoKai, MaiEk, SaraAm;
// SaraI then replaces SaraAm and goes first, giving KoKai, SaraI, MaiEk. Pasted text in the wrong
// order is put right when a tone is typed into it.
TEST(Composition, SaraAAndSaraAmStandAfterTheTone)
{
    run({
        {"sara am then mai tho", Mode::Off, "", End, 0, str(KoKai, SaraAm, MaiTho), str(KoKai, MaiTho, SaraAm), 3, 0},
        {"mai tho then sara am", Mode::Off, "", End, 0, str(KoKai, MaiTho, SaraAm), str(KoKai, MaiTho, SaraAm), 3, 0},
        {"sara a then mai ek", Mode::Off, "", End, 0, str(KoKai, SaraA, MaiEk), str(KoKai, MaiEk, SaraA), 3, 0},
        {"mai ek then sara a", Mode::Off, "", End, 0, str(KhoKhwai, MaiEk, SaraA), str(KhoKhwai, MaiEk, SaraA), 3, 0},
        {"a new tone keeps sara am last", Mode::Off, "", End, 0, str(KoKai, MaiTho, SaraAm, MaiEk),
         str(KoKai, MaiEk, SaraAm), 3, 0},
        {"a new vowel replaces sara am", Mode::Off, "", End, 0, str(KoKai, MaiTho, SaraAm, MaiEk, SaraI),
         str(KoKai, SaraI, MaiEk), 3, 0},
        {"sara am replaces sara i", Mode::Off, "", End, 0, str(KoKai, SaraI, MaiEk, SaraAm), str(KoKai, MaiEk, SaraAm),
         3, 0},
        {"pasted in the other order, then a tone", Mode::Off, str(KoKai, SaraAm, MaiTho), End, 0, str(MaiEk),
         str(KoKai, MaiEk, SaraAm), 3, 0},
        {"sara am replaced by mai han-akat", Mode::Off, "", End, 0, str(KoKai, MaiTho, SaraAm, MaiHanAkat),
         str(KoKai, MaiHanAkat, MaiTho), 3, 0},
    });
}

// Thai never writes a tone after sara aa: typed in sound order, after the
// sara aa of a consonant's cluster, it goes into that cluster, before the
// sara aa, and the caret stays after it. Everything else about sara aa
// stays as it was: it is a base of its own elsewhere.
TEST(Composition, AToneAfterSaraAaGoesBeforeIt)
{
    // With the caret at 2 in BoBaimai, SaraAa, NoNu, MaiTho goes in at 1 and the caret becomes 3,
    // still just after SaraAa. The rule needs a consonant's cluster before SaraAa, a tone as the
    // mark and no selection; each of the last four cases takes one of these away, and the mark
    // lands after SaraAa.
    run({
        {"ko kai, sara aa, mai ek", Mode::Off, "", End, 0, str(KoKai, SaraAa, MaiEk), str(KoKai, MaiEk, SaraAa), 3, 0},
        {"a second tone replaces the first", Mode::Off, str(KoKai, MaiEk, SaraAa), End, 0, str(MaiTho),
         str(KoKai, MaiTho, SaraAa), 3, 0},
        {"after a vowel mark of the cluster", Mode::Off, str(KoKai, MaiHanAkat, SaraAa), End, 0, str(MaiEk),
         str(KoKai, MaiHanAkat, MaiEk, SaraAa), 4, 0},
        {"within a word", Mode::Off, str(BoBaimai, SaraAa, NoNu), 2, 0, str(MaiTho),
         str(BoBaimai, MaiTho, SaraAa, NoNu), 3, 0},
        {"the key map: d k j", Mode::KeyMap, "", End, 0, "dkj", str(KoKai, MaiEk, SaraAa), 3, 0},
        {"phonetic input, each candidate taken by a space", Mode::Phonetic, "", End, 0, "k a z ",
         str(KhoKhwai, MaiEk, SaraAa), 3, 0},
        {"sara aa after a space carries the tone", Mode::Off, str(Space, SaraAa), End, 0, str(MaiEk),
         str(Space, SaraAa, MaiEk), 3, 0},
        {"sara aa at the start carries the tone", Mode::Off, str(SaraAa), End, 0, str(MaiEk), str(SaraAa, MaiEk), 2, 0},
        {"a vowel mark after sara aa stays after it", Mode::Off, str(KoKai, SaraAa), End, 0, str(SaraI),
         str(KoKai, SaraAa, SaraI), 3, 0},
        {"with a selection, as before", Mode::Off, str(KoKai, SaraAa, "xy"), 2, 2, str(MaiEk),
         str(KoKai, SaraAa, MaiEk, "xy"), 3, 0},
    });
}

// The base is looked for to the left of the selection start, past any marks, so a selected
// consonant at position 0 is no base and stays selected. A dropped mark leaves text, caret and
// selection alone and is not handed back, or the edit line would insert it after all. Space,
// hyphen and Ru do count as bases.
TEST(Composition, MarkWithoutUsableBaseIsDropped)
{
    run({
        {"empty line", Mode::Off, "", End, 0, str(MaiEk), "", 0, 0},
        {"position 0", Mode::Off, str(KoKai), 0, 0, str(MaiEk), str(KoKai), 0, 0},
        {"only marks before the caret", Mode::Off, str(SaraI, MaiEk), End, 0, str(SaraU), str(SaraI, MaiEk), 2, 0},
        {"Latin letter", Mode::Off, "a", End, 0, str(MaiEk), "a", 1, 0},
        {"Thai digit", Mode::Off, str(ThaiDigitOne), End, 0, str(MaiEk), str(ThaiDigitOne), 1, 0},
        {"paiyannoi", Mode::Off, str(Paiyannoi), End, 0, str(SaraI), str(Paiyannoi), 1, 0},
        {"leading vowel", Mode::Off, str(SaraE), End, 0, str(MaiEk), str(SaraE), 1, 0},
        {"selected base at position 0 stays selected", Mode::Off, str(KoKai, KhoKhai), 0, 1, str(MaiEk),
         str(KoKai, KhoKhai), 0, 1},
        {"space carries a mark", Mode::Off, " ", End, 0, str(MaiEk), str(" ", MaiEk), 2, 0},
        {"hyphen carries a mark", Mode::Off, "-", End, 0, str(MaiEk), str("-", MaiEk), 2, 0},
        {"ru carries a mark", Mode::Off, str(Ru), End, 0, str(MaiEk), str(Ru, MaiEk), 2, 0},
    });
}

// Before a key acts, a caret standing in front of marks moves right over them, two at most. In
// KoKai, SaraI, MaiEk, MaiTho it goes from 1 to 3, so KhoKhai lands before MaiTho and the caret
// ends at 4. Backspace moves too: from 1 to 3, where it deletes MaiEk, not KoKai. Moving the caret
// also ends a selection, so KhoKhai in the last case survives.
TEST(Pipeline, CaretPassesAtMostTwoMarksExceptAtTheStart)
{
    run({
        {"mark typed inside a cluster", Mode::Off, str(KoKai, SaraI, KhoKhai), 1, 0, str(MaiEk),
         str(KoKai, SaraI, MaiEk, KhoKhai), 3, 0},
        {"consonant typed inside a cluster", Mode::Off, str(KoKai, SaraI, MaiEk, KhoKhuat), 1, 0, str(KhoKhai),
         str(KoKai, SaraI, MaiEk, KhoKhai, KhoKhuat), 4, 0},
        {"only two marks are passed", Mode::Off, str(KoKai, SaraI, MaiEk, MaiTho), 1, 0, str(KhoKhai),
         str(KoKai, SaraI, MaiEk, KhoKhai, MaiTho), 4, 0},
        {"nothing moves at position 0", Mode::Off, str(SaraI, MaiEk), 0, 0, str(KoKai), str(KoKai, SaraI, MaiEk), 1, 0},
        {"Backspace deletes the last mark of the cluster", Mode::Off, str(KoKai, SaraI, MaiEk, KhoKhai), 1, 0,
         str(Backspace), str(KoKai, SaraI, KhoKhai), 2, 0, Backspace},
        {"a selection starting with a mark is dropped", Mode::Off, str(KoKai, MaiEk, KhoKhai), 1, 2, str(MaiTho),
         str(KoKai, MaiTho, KhoKhai), 2, 0},
    });
}

// A mark does not replace a selection: it composes with the text before it and only the highlight
// goes. Consonants and spaces do replace it, and the engine inserts these itself, so 0 is handed
// back. Latin letters, Enter, Esc and bytes that are not Thai are left to the edit line.
TEST(Pipeline, SelectionsAndCharactersThatAreNotMarks)
{
    run({
        {"mark composes before the selection", Mode::Off, str(KoKai, KhoKhai, KhoKhuat), 1, 2, str(MaiEk),
         str(KoKai, MaiEk, KhoKhai, KhoKhuat), 2, 0},
        {"consonant replaces the selection", Mode::Off, str(KoKai, KhoKhai, KhoKhuat), 1, 2, str(KoKai),
         str(KoKai, KoKai), 2, 0},
        {"space replaces the selection, off", Mode::Off, str(KoKai, KhoKhai), 0, 2, " ", " ", 1, 0},
        {"space replaces the selection, key map", Mode::KeyMap, str(KoKai, KhoKhai), 0, 2, " ", " ", 1, 0},
        {"space replaces the selection, phonetic", Mode::Phonetic, str(KoKai, KhoKhai), 0, 2, " ", " ", 1, 0},
        {"Latin letter is handed back", Mode::Off, str(KoKai), End, 0, "d", str(KoKai, "d"), 2, 0, 'd'},
        {"Enter is handed back", Mode::Off, str(KoKai), End, 0, str(Enter), str(KoKai), 1, 0, Enter},
        {"Esc is handed back", Mode::KeyMap, str(KoKai), End, 0, str(Escape), str(KoKai), 1, 0, Escape},
        {"bytes above ASCII that are not Thai go to the edit line", Mode::Off, "", End, 0, str(Byte(0x85), Byte(0xFC)),
         str(Byte(0x85), Byte(0xFC)), 2, 0, 0xFC},
    });
}

// Calls the pipeline directly, so the line shows what the pipeline alone did with the code it
// returns. The caret still goes from 1 to 2, past SaraI, because that step comes before the key is
// looked at.
TEST(Pipeline, ButtonCodeOfTheBlankCellInsertsNothing)
{
    MemoryEditLine line(str(KoKai, SaraI, KhoKhai), 1);
    PhoneticState phonetic;
    EXPECT_EQ(keystrokePipeline(line, {}, phonetic, EmptySlot), EmptySlot);
    EXPECT_EQ(hex(line.text()), hex(str(KoKai, SaraI, KhoKhai)));
    EXPECT_EQ(line.selStart(), 2);   // only the caret moved
}

// Only '!' to '~' are looked up; space, Delete, control codes and bytes from 0x80 up come back
// unchanged. Several keys share a result, as '1' and ']' both give LoLing, so the map cannot be
// reversed.
TEST(KeyMap, TranslatesPrintableAsciiButSpace)
{
    // Key and result side by side, several to a line.
    // clang-format off
    const std::vector<std::pair<Byte, Byte>> cases = {
        {'d', KoKai}, {'D', ToPatak}, {'1', LoLing}, {']', LoLing}, {'!', '.'}, {'"', '.'},
        {'B', '%'}, {'Y', '+'}, {'M', '?'}, {'W', '"'}, {'X', ')'}, {'Z', '('},
        {'2', '/'}, {'3', '-'}, {'}', ','}, {'&', '&'}, {'?', '?'}, {'\\', '\\'},
        {'`', '`'}, {'|', '|'}, {'~', '~'}, {'h', MaiTho}, {'t', SaraA}, {'k', SaraAa},
        {'A', Ru}, {'Q', ThaiDigitZero}, {'^', SaraUu}, {'@', ThaiDigitOne},
        {Space, Space}, {Delete, Delete}, {Backspace, Backspace}, {Enter, Enter}, {Escape, Escape},
        {0x01, 0x01}, {0x1A, 0x1A}, {0x80, 0x80}, {KoKai, KoKai}, {MaiEk, MaiEk}, {0xFF, 0xFF}, {0, 0},
    };
    // clang-format on
    for (auto [key, result] : cases) {
        // Traced as a number, since some of the keys are control codes.
        SCOPED_TRACE(int(key));
        EXPECT_EQ(int(keyMapStep(key)), int(result));
    }
}

// Goes through all 94 keys that the map translates. It limits translation only: a Thai byte passes
// the map unchanged, so these characters can still be entered as themselves.
TEST(KeyMap, NeverYieldsTheCharactersItLeavesOut)
{
    const std::string missing
        = str(KhoKhuat, KhoKhon, Lu, Phinthu, BahtSign, Lakkhangyao, Nikhahit, Yamakkan, Fongman, Angkhankhu, Khomut);
    for (int key = '!'; key <= '~'; ++key)
        EXPECT_EQ(missing.find(char(keyMapStep(Byte(key)))), std::string::npos) << key;
}

// Translation comes before composition and before handing back. So '3' hands back '-', not '3',
// and the j after it becomes MaiEk and finds that hyphen as its base.
TEST(KeyMap, ThroughThePipeline)
{
    run({
        {"d h gives ko kai with mai tho", Mode::KeyMap, "", End, 0, "dh", str(KoKai, MaiTho), 2, 0},
        {"typed order k-j-t gives kho khwai, mai ek, sara a", Mode::KeyMap, "", End, 0, "8jt",
         str(KhoKhwai, MaiEk, SaraA), 3, 0},
        {"3 hands back a hyphen", Mode::KeyMap, "", End, 0, "3", "-", 1, 0, '-'},
        {"a mark then composes with that hyphen", Mode::KeyMap, "", End, 0, "3j", str("-", MaiEk), 2, 0},
        {"exclamation mark types a full stop", Mode::KeyMap, "", End, 0, "!", ".", 1, 0, '.'},
        {"Backspace is handed back", Mode::KeyMap, str(KoKai), End, 0, str(Backspace), "", 0, 0, Backspace},
        {"Thai from the palette is not translated", Mode::KeyMap, "", End, 0, str(KoKai), str(KoKai), 1, 0},
        {"Thai input off: Latin types itself", Mode::Off, "", End, 0, "dh", "dh", 2, 0, 'h'},
    });
}

// The letter is given in upper case, whichever case was typed, and the index counts candidates
// from 1.
constexpr PhoneticState pending(char letter, int index) { return {Byte(letter), Byte(index)}; }

// A preview is five characters long and stays selected, so the next press replaces it instead of
// adding to it. The index wraps after the letter's last candidate: k has five, so the sixth press
// shows the first again. A mark is previewed beside its base without composing; that waits for the
// commit.
TEST(Phonetic, RepeatedLetterCyclesThroughItsCandidates)
{
    run({
        {"first press previews slot 1", Mode::Phonetic, "", End, 0, "k", preview(KhoKhwai), 0, 5, 0, pending('K', 1)},
        {"third press", Mode::Phonetic, "", End, 0, "kkk", preview(KhoRakhang), 0, 5, 0, pending('K', 3)},
        {"fifth press", Mode::Phonetic, "", End, 0, "kkkkk", preview(KhoKhon), 0, 5, 0, pending('K', 5)},
        {"sixth wraps to slot 1", Mode::Phonetic, "", End, 0, "kkkkkk", preview(KhoKhwai), 0, 5, 0, pending('K', 1)},
        {"full row: eighth press", Mode::Phonetic, "", End, 0, "tttttttt", preview(ThoNangmontho), 0, 5, 0,
         pending('T', 8)},
        {"full row: ninth wraps", Mode::Phonetic, "", End, 0, "ttttttttt", preview(ThoThahan), 0, 5, 0,
         pending('T', 1)},
        {"three candidates, fourth press", Mode::Phonetic, "", End, 0, "llll", preview(LoLing), 0, 5, 0,
         pending('L', 1)},
        {"both cases are the same letter", Mode::Phonetic, "", End, 0, "kK", preview(KhoKhai), 0, 5, 0,
         pending('K', 2)},
        {"preview goes in at the caret", Mode::Phonetic, str(KoKai, KhoKhai), 1, 0, "n",
         str(KoKai, preview(NoNu), KhoKhai), 1, 5, 0, pending('N', 1)},
        {"a mark is previewed uncomposed", Mode::Phonetic, str(KoKai), End, 0, "i", str(KoKai, preview(SaraI)), 1, 5, 0,
         pending('I', 1)},
    });
}

// The key that commits is used up: "km" leaves only KhoKhwai, and it takes a second m to start a
// cycle. The commit goes through composition, so SaraAm lands after a tone, or vanishes with its
// preview when there is no base. Code 0 needs the string length given, since a C string would end
// there.
TEST(Phonetic, OtherKeysCommitAndAreDropped)
{
    run({
        {"space commits", Mode::Phonetic, "", End, 0, "kkk ", str(KhoRakhang), 1, 0},
        {"a second space is typed", Mode::Phonetic, "", End, 0, "kkk  ", str(KhoRakhang, " "), 2, 0},
        {"another letter commits and is dropped", Mode::Phonetic, "", End, 0, "km", str(KhoKhwai), 1, 0},
        {"then that letter starts a cycle", Mode::Phonetic, "", End, 0, "kmm", str(KhoKhwai, preview(MoMa)), 1, 5, 0,
         pending('M', 1)},
        {"an immediate letter commits and is dropped", Mode::Phonetic, "", End, 0, "kb", str(KhoKhwai), 1, 0},
        {"then the immediate letter types", Mode::Phonetic, "", End, 0, "kbb", str(KhoKhwai, BoBaimai), 2, 0},
        {"Backspace commits and deletes nothing", Mode::Phonetic, "", End, 0, str("k", Backspace), str(KhoKhwai), 1, 0},
        {"a Thai character commits and is dropped", Mode::Phonetic, "", End, 0, str("k", MaiEk), str(KhoKhwai), 1, 0},
        {"code 0 commits too", Mode::Phonetic, "", End, 0, std::string("k\0", 2), str(KhoKhwai), 1, 0},
        {"a committed mark composes", Mode::Phonetic, str(KoKai), End, 0, "mm ", str(KoKai, SaraAm), 2, 0},
        {"a committed sara am goes after the tone", Mode::Phonetic, str(KoKai, MaiTho), End, 0, "mm ",
         str(KoKai, MaiTho, SaraAm), 3, 0},
        {"a committed mark without a base is lost", Mode::Phonetic, "", End, 0, "mm ", "", 0, 0},
    });
}

// Letters with a single candidate type at once and leave nothing pending. Esc and q remove the
// preview, or the selection when idle, and are not handed back. Backspace when idle acts twice: in
// KoKai, KhoKhai, KhoKhuat with KhoKhai selected, the engine deletes the selection, then the
// handed-back key deletes KoKai.
TEST(Phonetic, ImmediateLettersCancelAndPlainKeys)
{
    run({
        {"b", Mode::Phonetic, "", End, 0, "b", str(BoBaimai), 1, 0},
        {"b b", Mode::Phonetic, "", End, 0, "bb", str(BoBaimai, BoBaimai), 2, 0},
        {"g", Mode::Phonetic, "", End, 0, "g", str(KoKai), 1, 0},
        {"v and w", Mode::Phonetic, "", End, 0, "vW", str(WoWaen, WoWaen), 2, 0},
        {"Esc cancels", Mode::Phonetic, "", End, 0, str("k", Escape), "", 0, 0},
        {"q cancels", Mode::Phonetic, "", End, 0, "kq", "", 0, 0},
        {"Q idle deletes the selection only", Mode::Phonetic, str(KoKai, KhoKhai), 0, 2, "Q", "", 0, 0},
        {"Esc idle deletes the selection only", Mode::Phonetic, str(KoKai, KhoKhai), 1, 1, str(Escape), str(KoKai), 1,
         0},
        {"digits are not translated", Mode::Phonetic, "", End, 0, "5", "5", 1, 0, '5'},
        {"punctuation is not translated", Mode::Phonetic, "", End, 0, "!", "!", 1, 0, '!'},
        {"code 0 idle is handed back as 0", Mode::Phonetic, str(KoKai), End, 0, std::string(1, '\0'), str(KoKai), 1, 0},
        {"Backspace idle: selection, then the character before it", Mode::Phonetic, str(KoKai, KhoKhai, KhoKhuat), 1, 1,
         str(Backspace), str(KhoKhuat), 0, 0, Backspace},
    });
}

// The engine keeps the letter and its index but not where the preview stands; it relies on the
// selection to replace it.
TEST(Phonetic, CaretMovedWhilePendingLeavesTheOldPreview)
{
    Typist t{MemoryEditLine(), Mode::Phonetic};
    t.type("k");
    // The caret was at 0 already, but this ends the selection. The next preview therefore goes in
    // before the old one, ten characters in all, while the cycle carries on to candidate 2.
    t.line.setSelStart(0);
    t.type("k");
    EXPECT_EQ(hex(t.line.text()), hex(str(preview(KhoKhai), preview(KhoKhwai))));
    EXPECT_EQ(t.line.selStart(), 0);
    EXPECT_EQ(t.line.selLength(), 5);
    EXPECT_EQ(t.session.phonetic(), pending('K', 2));
}

// What counts is the length after the edit. At a limit of 2, MaiTho may replace MaiEk and a
// consonant may replace a selected one, but a mark that needs a third byte is refused. A preview
// needs five bytes, so after KoKai it cannot fit in 4.
TEST(LengthLimit, AFullLineTakesNothingAndKeepsItsSelection)
{
    struct Limited {
        const char *what;
        Mode mode;
        std::string before;
        int caret, selLength, maxLength;
        std::string keys;
        std::string after;
        int caretAfter, selAfter;
    };
    const std::vector<Limited> cases = {
        {"consonant", Mode::Off, str(KoKai, KhoKhai), End, 0, 2, str(KhoKhuat), str(KoKai, KhoKhai), 2, 0},
        {"mark that lengthens the cluster", Mode::Off, str(KoKai, KhoKhai), 1, 1, 2, str(MaiEk), str(KoKai, KhoKhai), 1,
         1},
        {"mark that replaces one", Mode::Off, str(KoKai, MaiEk), End, 0, 2, str(MaiTho), str(KoKai, MaiTho), 2, 0},
        {"consonant over a selection fits", Mode::Off, str(KoKai, KhoKhai), 0, 1, 2, str(KhoKhuat),
         str(KhoKhuat, KhoKhai), 1, 0},
        {"preview", Mode::Phonetic, str(KoKai), End, 0, 4, "k", str(KoKai), 1, 0},
    };
    for (const Limited &c : cases) {
        SCOPED_TRACE(c.what);
        Typist t{MemoryEditLine(c.before, c.caret, c.selLength, c.maxLength), c.mode};
        // A refused key is not handed back either, so the edit line does not try it again.
        EXPECT_EQ(t.type(c.keys), 0);
        EXPECT_EQ(hex(t.line.text()), hex(c.after));
        EXPECT_EQ(t.line.selStart(), c.caretAfter);
        EXPECT_EQ(t.line.selLength(), c.selAfter);
        // A letter left pending after a refused preview would make the next key commit or cycle
        // something that is not in the line.
        EXPECT_EQ(t.session.phonetic(), PhoneticState{});
    }
}

}   // namespace
}   // namespace korvo::test
