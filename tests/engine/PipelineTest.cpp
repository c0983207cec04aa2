#include "ThaiNames.h"
#include "Typist.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvo::test {
namespace {

constexpr int End = -1;

struct Case {
    const char *what;
    Mode mode;
    std::string before;
    int caret;        // selection start before; End: the end of the line
    int selLength;
    std::string keys;
    std::string after;
    int caretAfter;   // selection start after
    int selAfter;
    Byte handedBack = 0;
    PhoneticState phoneticAfter{};
};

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
        EXPECT_EQ(int(t.phonetic.pendingLetter), int(c.phoneticAfter.pendingLetter));
        EXPECT_EQ(int(t.phonetic.candidateIndex), int(c.phoneticAfter.candidateIndex));
    }
}

TEST(Composition, MarksTakeTheirSlotWhateverTheOrderTyped)
{
    run({
        {"tone then vowel", Mode::Off, "", End, 0, KO_KAI MAI_EK SARA_I, KO_KAI SARA_I MAI_EK, 3, 0},
        {"vowel then tone", Mode::Off, "", End, 0, KO_KAI SARA_I MAI_EK, KO_KAI SARA_I MAI_EK, 3, 0},
        {"tone replaces tone", Mode::Off, "", End, 0, KO_KAI MAI_EK MAI_THO, KO_KAI MAI_THO, 2, 0},
        {"vowel replaces vowel", Mode::Off, "", End, 0, KO_KAI SARA_I SARA_II, KO_KAI SARA_II, 2, 0},
        {"three: tone replaced by place", Mode::Off, "", End, 0, KO_KAI SARA_I MAI_EK MAI_THO,
         KO_KAI SARA_I MAI_THO, 3, 0},
        {"three: vowel replaced by place", Mode::Off, "", End, 0,
         KO_KAI SARA_I MAI_EK MAI_THO SARA_U, KO_KAI SARA_U MAI_THO, 3, 0},
        {"thanthakhat is a tone", Mode::Off, "", End, 0, KO_KAI THANTHAKHAT MAI_EK, KO_KAI MAI_EK, 2, 0},
        {"maitaikhu is a vowel", Mode::Off, "", End, 0, KO_KAI SARA_I MAITAIKHU, KO_KAI MAITAIKHU, 2, 0},
        {"nikhahit is a vowel", Mode::Off, "", End, 0, KO_KAI MAI_EK NIKHAHIT, KO_KAI NIKHAHIT MAI_EK, 3, 0},
        {"sara aa is a base: tone after it", Mode::Off, "", End, 0, KO_KAI SARA_AA MAI_EK,
         KO_KAI SARA_AA MAI_EK, 3, 0},
        {"sara aa is no mark", Mode::Off, "", End, 0, KO_KAI MAI_EK SARA_AA, KO_KAI MAI_EK SARA_AA, 3, 0},
        {"four marks: a fifth is lost", Mode::Off, KO_KAI SARA_I MAI_EK SARA_U, End, 0, MAI_THO,
         KO_KAI SARA_I MAI_EK SARA_U, 4, 0},
        {"pasted two tones: vowel takes the first", Mode::Off, KO_KAI MAI_EK MAI_THO, End, 0, SARA_I,
         KO_KAI SARA_I MAI_THO, 3, 0},
        {"Thai keyboard layout with Thai input off", Mode::Off, "", End, 0, NO_NU SARA_I MAI_THO,
         NO_NU SARA_I MAI_THO, 3, 0},
    });
}

TEST(Composition, SaraAAndSaraAmStandAfterTheTone)
{
    run({
        {"sara am then mai tho", Mode::Off, "", End, 0, KO_KAI SARA_AM MAI_THO, KO_KAI MAI_THO SARA_AM, 3, 0},
        {"mai tho then sara am", Mode::Off, "", End, 0, KO_KAI MAI_THO SARA_AM, KO_KAI MAI_THO SARA_AM, 3, 0},
        {"sara a then mai ek", Mode::Off, "", End, 0, KO_KAI SARA_A MAI_EK, KO_KAI MAI_EK SARA_A, 3, 0},
        {"mai ek then sara a", Mode::Off, "", End, 0, KHO_KHWAI MAI_EK SARA_A, KHO_KHWAI MAI_EK SARA_A, 3, 0},
        {"a new tone keeps sara am last", Mode::Off, "", End, 0, KO_KAI MAI_THO SARA_AM MAI_EK,
         KO_KAI MAI_EK SARA_AM, 3, 0},
        {"a new vowel replaces sara am", Mode::Off, "", End, 0, KO_KAI MAI_THO SARA_AM MAI_EK SARA_I,
         KO_KAI SARA_I MAI_EK, 3, 0},
        {"sara am replaces sara i", Mode::Off, "", End, 0, KO_KAI SARA_I MAI_EK SARA_AM,
         KO_KAI MAI_EK SARA_AM, 3, 0},
        {"pasted in the other order, then a tone", Mode::Off, KO_KAI SARA_AM MAI_THO, End, 0, MAI_EK,
         KO_KAI MAI_EK SARA_AM, 3, 0},
        {"sara am replaced by mai han-akat", Mode::Off, "", End, 0, KO_KAI MAI_THO SARA_AM MAI_HAN_AKAT,
         KO_KAI MAI_HAN_AKAT MAI_THO, 3, 0},
    });
}

TEST(Composition, MarkWithoutUsableBaseIsDropped)
{
    run({
        {"empty line", Mode::Off, "", End, 0, MAI_EK, "", 0, 0},
        {"position 0", Mode::Off, KO_KAI, 0, 0, MAI_EK, KO_KAI, 0, 0},
        {"only marks before the caret", Mode::Off, SARA_I MAI_EK, End, 0, SARA_U, SARA_I MAI_EK, 2, 0},
        {"Latin letter", Mode::Off, "a", End, 0, MAI_EK, "a", 1, 0},
        {"Thai digit", Mode::Off, THAI_ONE, End, 0, MAI_EK, THAI_ONE, 1, 0},
        {"paiyannoi", Mode::Off, PAIYANNOI, End, 0, SARA_I, PAIYANNOI, 1, 0},
        {"leading vowel", Mode::Off, SARA_E, End, 0, MAI_EK, SARA_E, 1, 0},
        {"selected base at position 0 stays selected", Mode::Off, KO_KAI KHO_KHAI, 0, 1, MAI_EK,
         KO_KAI KHO_KHAI, 0, 1},
        {"space carries a mark", Mode::Off, " ", End, 0, MAI_EK, " " MAI_EK, 2, 0},
        {"hyphen carries a mark", Mode::Off, "-", End, 0, MAI_EK, "-" MAI_EK, 2, 0},
        {"ru carries a mark", Mode::Off, "\xC4", End, 0, MAI_EK, "\xC4" MAI_EK, 2, 0},
    });
}

TEST(Pipeline, CaretPassesAtMostTwoMarksExceptAtTheStart)
{
    run({
        {"mark typed inside a cluster", Mode::Off, KO_KAI SARA_I KHO_KHAI, 1, 0, MAI_EK,
         KO_KAI SARA_I MAI_EK KHO_KHAI, 3, 0},
        {"consonant typed inside a cluster", Mode::Off, KO_KAI SARA_I MAI_EK KHO_KHUAT, 1, 0, KHO_KHAI,
         KO_KAI SARA_I MAI_EK KHO_KHAI KHO_KHUAT, 4, 0},
        {"only two marks are passed", Mode::Off, KO_KAI SARA_I MAI_EK MAI_THO, 1, 0, KHO_KHAI,
         KO_KAI SARA_I MAI_EK KHO_KHAI MAI_THO, 4, 0},
        {"nothing moves at position 0", Mode::Off, SARA_I MAI_EK, 0, 0, KO_KAI, KO_KAI SARA_I MAI_EK, 1, 0},
        {"Backspace deletes the last mark of the cluster", Mode::Off, KO_KAI SARA_I MAI_EK KHO_KHAI, 1, 0,
         BACKSPACE, KO_KAI SARA_I KHO_KHAI, 2, 0, 0x08},
        {"a selection starting with a mark is dropped", Mode::Off, KO_KAI MAI_EK KHO_KHAI, 1, 2, MAI_THO,
         KO_KAI MAI_THO KHO_KHAI, 2, 0},
    });
}

TEST(Pipeline, SelectionsAndCharactersThatAreNotMarks)
{
    run({
        {"mark composes before the selection", Mode::Off, KO_KAI KHO_KHAI KHO_KHUAT, 1, 2, MAI_EK,
         KO_KAI MAI_EK KHO_KHAI KHO_KHUAT, 2, 0},
        {"consonant replaces the selection", Mode::Off, KO_KAI KHO_KHAI KHO_KHUAT, 1, 2, KO_KAI,
         KO_KAI KO_KAI, 2, 0},
        {"space replaces the selection, off", Mode::Off, KO_KAI KHO_KHAI, 0, 2, " ", " ", 1, 0},
        {"space replaces the selection, key map", Mode::KeyMap, KO_KAI KHO_KHAI, 0, 2, " ", " ", 1, 0},
        {"space replaces the selection, phonetic", Mode::Phonetic, KO_KAI KHO_KHAI, 0, 2, " ", " ", 1, 0},
        {"Latin letter is handed back", Mode::Off, KO_KAI, End, 0, "d", KO_KAI "d", 2, 0, 'd'},
        {"Enter is handed back", Mode::Off, KO_KAI, End, 0, ENTER, KO_KAI, 1, 0, 0x0D},
        {"Esc is handed back", Mode::KeyMap, KO_KAI, End, 0, ESC, KO_KAI, 1, 0, 0x1B},
        {"bytes above ASCII that are not Thai go to the edit line", Mode::Off, "", End, 0, "\x85\xFC",
         "\x85\xFC", 2, 0, 0xFC},
    });
}

TEST(Pipeline, ButtonCodeOfTheBlankCellInsertsNothing)
{
    MemoryEditLine line(KO_KAI SARA_I KHO_KHAI, 1);
    PhoneticState phonetic;
    EXPECT_EQ(keystrokePipeline(line, {}, phonetic, EmptySlot), EmptySlot);
    EXPECT_EQ(hex(line.text()), hex(KO_KAI SARA_I KHO_KHAI));
    EXPECT_EQ(line.selStart(), 2);   // only the caret moved
}

TEST(KeyMap, TranslatesPrintableAsciiButSpace)
{
    const std::vector<std::pair<Byte, Byte>> cases = {
        {'d', 0xA1}, {'D', 0xAF}, {'1', 0xC5}, {']', 0xC5}, {'!', '.'}, {'"', '.'},
        {'B', '%'}, {'Y', '+'}, {'M', '?'}, {'W', '"'}, {'X', ')'}, {'Z', '('},
        {'2', '/'}, {'3', '-'}, {'}', ','}, {'&', '&'}, {'?', '?'}, {'\\', '\\'},
        {'`', '`'}, {'|', '|'}, {'~', '~'}, {'h', 0xE9}, {'t', 0xD0}, {'k', 0xD2},
        {'A', 0xC4}, {'Q', 0xF0}, {'^', 0xD9}, {'@', 0xF1},
        {' ', ' '}, {0x7F, 0x7F}, {0x08, 0x08}, {0x0D, 0x0D}, {0x1B, 0x1B}, {0x01, 0x01},
        {0x1A, 0x1A}, {0x80, 0x80}, {0xA1, 0xA1}, {0xE8, 0xE8}, {0xFF, 0xFF}, {0, 0},
    };
    for (auto [key, result] : cases) {
        SCOPED_TRACE(int(key));
        EXPECT_EQ(int(keyMapStep(key)), int(result));
    }
}

TEST(KeyMap, NeverYieldsTheCharactersItLeavesOut)
{
    const std::string missing = KHO_KHUAT KHO_KHON "\xC6\xDA\xDF\xE5\xED\xEE\xEF\xFA\xFB";
    for (int key = 0x21; key <= 0x7E; ++key)
        EXPECT_EQ(missing.find(char(keyMapStep(Byte(key)))), std::string::npos) << key;
}

TEST(KeyMap, ThroughThePipeline)
{
    run({
        {"d h gives ko kai with mai tho", Mode::KeyMap, "", End, 0, "dh", KO_KAI MAI_THO, 2, 0},
        {"typed order k-j-t gives kho khwai, mai ek, sara a", Mode::KeyMap, "", End, 0, "8jt",
         KHO_KHWAI MAI_EK SARA_A, 3, 0},
        {"3 hands back a hyphen", Mode::KeyMap, "", End, 0, "3", "-", 1, 0, '-'},
        {"a mark then composes with that hyphen", Mode::KeyMap, "", End, 0, "3j", "-" MAI_EK, 2, 0},
        {"exclamation mark types a full stop", Mode::KeyMap, "", End, 0, "!", ".", 1, 0, '.'},
        {"Backspace is handed back", Mode::KeyMap, KO_KAI, End, 0, BACKSPACE, "", 0, 0, 0x08},
        {"Thai from the palette is not translated", Mode::KeyMap, "", End, 0, KO_KAI, KO_KAI, 1, 0},
        {"Thai input off: Latin types itself", Mode::Off, "", End, 0, "dh", "dh", 2, 0, 'h'},
    });
}

constexpr PhoneticState pending(char letter, int index) { return {Byte(letter), Byte(index)}; }

TEST(Phonetic, RepeatedLetterCyclesThroughItsCandidates)
{
    run({
        {"first press previews slot 1", Mode::Phonetic, "", End, 0, "k", PREVIEW(KHO_KHWAI), 0, 5, 0,
         pending('K', 1)},
        {"third press", Mode::Phonetic, "", End, 0, "kkk", PREVIEW(KHO_RAKHANG), 0, 5, 0, pending('K', 3)},
        {"fifth press", Mode::Phonetic, "", End, 0, "kkkkk", PREVIEW(KHO_KHON), 0, 5, 0, pending('K', 5)},
        {"sixth wraps to slot 1", Mode::Phonetic, "", End, 0, "kkkkkk", PREVIEW(KHO_KHWAI), 0, 5, 0,
         pending('K', 1)},
        {"full row: eighth press", Mode::Phonetic, "", End, 0, "tttttttt", PREVIEW(THO_NANGMONTHO), 0, 5, 0,
         pending('T', 8)},
        {"full row: ninth wraps", Mode::Phonetic, "", End, 0, "ttttttttt", PREVIEW(THO_THAHAN), 0, 5, 0,
         pending('T', 1)},
        {"three candidates, fourth press", Mode::Phonetic, "", End, 0, "llll", PREVIEW(LO_LING), 0, 5, 0,
         pending('L', 1)},
        {"both cases are the same letter", Mode::Phonetic, "", End, 0, "kK", PREVIEW(KHO_KHAI), 0, 5, 0,
         pending('K', 2)},
        {"preview goes in at the caret", Mode::Phonetic, KO_KAI KHO_KHAI, 1, 0, "n",
         KO_KAI PREVIEW(NO_NU) KHO_KHAI, 1, 5, 0, pending('N', 1)},
        {"a mark is previewed uncomposed", Mode::Phonetic, KO_KAI, End, 0, "i", KO_KAI PREVIEW(SARA_I), 1, 5, 0,
         pending('I', 1)},
    });
}

TEST(Phonetic, OtherKeysCommitAndAreDropped)
{
    run({
        {"space commits", Mode::Phonetic, "", End, 0, "kkk ", KHO_RAKHANG, 1, 0},
        {"a second space is typed", Mode::Phonetic, "", End, 0, "kkk  ", KHO_RAKHANG " ", 2, 0},
        {"another letter commits and is dropped", Mode::Phonetic, "", End, 0, "km", KHO_KHWAI, 1, 0},
        {"then that letter starts a cycle", Mode::Phonetic, "", End, 0, "kmm", KHO_KHWAI PREVIEW(MO_MA), 1, 5,
         0, pending('M', 1)},
        {"an immediate letter commits and is dropped", Mode::Phonetic, "", End, 0, "kb", KHO_KHWAI, 1, 0},
        {"then the immediate letter types", Mode::Phonetic, "", End, 0, "kbb", KHO_KHWAI BO_BAIMAI, 2, 0},
        {"Backspace commits and deletes nothing", Mode::Phonetic, "", End, 0, "k" BACKSPACE, KHO_KHWAI, 1, 0},
        {"a Thai character commits and is dropped", Mode::Phonetic, "", End, 0, "k" MAI_EK, KHO_KHWAI, 1, 0},
        {"code 0 commits too", Mode::Phonetic, "", End, 0, std::string("k\0", 2), KHO_KHWAI, 1, 0},
        {"a committed mark composes", Mode::Phonetic, KO_KAI, End, 0, "mm ", KO_KAI SARA_AM, 2, 0},
        {"a committed sara am goes after the tone", Mode::Phonetic, KO_KAI MAI_THO, End, 0, "mm ",
         KO_KAI MAI_THO SARA_AM, 3, 0},
        {"a committed mark without a base is lost", Mode::Phonetic, "", End, 0, "mm ", "", 0, 0},
    });
}

TEST(Phonetic, ImmediateLettersCancelAndPlainKeys)
{
    run({
        {"b", Mode::Phonetic, "", End, 0, "b", BO_BAIMAI, 1, 0},
        {"b b", Mode::Phonetic, "", End, 0, "bb", BO_BAIMAI BO_BAIMAI, 2, 0},
        {"g", Mode::Phonetic, "", End, 0, "g", KO_KAI, 1, 0},
        {"v and w", Mode::Phonetic, "", End, 0, "vW", WO_WAEN WO_WAEN, 2, 0},
        {"Esc cancels", Mode::Phonetic, "", End, 0, "k" ESC, "", 0, 0},
        {"q cancels", Mode::Phonetic, "", End, 0, "kq", "", 0, 0},
        {"Q idle deletes the selection only", Mode::Phonetic, KO_KAI KHO_KHAI, 0, 2, "Q", "", 0, 0},
        {"Esc idle deletes the selection only", Mode::Phonetic, KO_KAI KHO_KHAI, 1, 1, ESC, KO_KAI, 1, 0},
        {"digits are not translated", Mode::Phonetic, "", End, 0, "5", "5", 1, 0, '5'},
        {"punctuation is not translated", Mode::Phonetic, "", End, 0, "!", "!", 1, 0, '!'},
        {"code 0 idle is handed back as 0", Mode::Phonetic, KO_KAI, End, 0, std::string(1, '\0'), KO_KAI, 1, 0},
        {"Backspace idle: selection, then the character before it", Mode::Phonetic, KO_KAI KHO_KHAI KHO_KHUAT,
         1, 1, BACKSPACE, KHO_KHUAT, 0, 0, 0x08},
    });
}

TEST(Phonetic, CaretMovedWhilePendingLeavesTheOldPreview)
{
    Typist t{MemoryEditLine(), Mode::Phonetic};
    t.type("k");
    t.line.setSelStart(0);
    t.type("k");
    EXPECT_EQ(hex(t.line.text()), hex(PREVIEW(KHO_KHAI) PREVIEW(KHO_KHWAI)));
    EXPECT_EQ(t.line.selStart(), 0);
    EXPECT_EQ(t.line.selLength(), 5);
    EXPECT_EQ(t.phonetic, pending('K', 2));
}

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
        {"consonant", Mode::Off, KO_KAI KHO_KHAI, End, 0, 2, KHO_KHUAT, KO_KAI KHO_KHAI, 2, 0},
        {"mark that lengthens the cluster", Mode::Off, KO_KAI KHO_KHAI, 1, 1, 2, MAI_EK, KO_KAI KHO_KHAI, 1, 1},
        {"mark that replaces one", Mode::Off, KO_KAI MAI_EK, End, 0, 2, MAI_THO, KO_KAI MAI_THO, 2, 0},
        {"consonant over a selection fits", Mode::Off, KO_KAI KHO_KHAI, 0, 1, 2, KHO_KHUAT,
         KHO_KHUAT KHO_KHAI, 1, 0},
        {"preview", Mode::Phonetic, KO_KAI, End, 0, 4, "k", KO_KAI, 1, 0},
    };
    for (const Limited &c : cases) {
        SCOPED_TRACE(c.what);
        Typist t{MemoryEditLine(c.before, c.caret, c.selLength, c.maxLength), c.mode};
        EXPECT_EQ(t.type(c.keys), 0);
        EXPECT_EQ(hex(t.line.text()), hex(c.after));
        EXPECT_EQ(t.line.selStart(), c.caretAfter);
        EXPECT_EQ(t.line.selLength(), c.selAfter);
        EXPECT_EQ(t.phonetic, PhoneticState{});
    }
}

} // namespace
} // namespace korvo::test
