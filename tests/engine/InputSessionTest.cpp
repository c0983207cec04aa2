#include "Typist.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvo::test {
namespace {

// The commands of the Options menu and F2, from a letter pending in
// phonetic input.
TEST(InputSession, ModeCommandsKeepOrResetThePhoneticState)
{
    struct Case {
        const char *what;
        void (InputSession::*command)();
        bool thaiInputOn, phonetic, stillPending;
    };
    const std::vector<Case> cases = {
        {"F2 turns Thai input off and abandons the letter", &InputSession::toggleThaiInput, false, true, false},
        {"the key map keeps the letter", &InputSession::chooseKeyMap, true, false, true},
        {"phonetic input again abandons it", &InputSession::choosePhonetic, true, true, false},
        {"typing by sound abandons it", &InputSession::chooseBySound, true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Typist t{MemoryEditLine(), Mode::Phonetic};
        t.type("k");
        ASSERT_TRUE(t.session.hasPending());
        (t.session.*c.command)();
        EXPECT_EQ(t.session.thaiInputOn(), c.thaiInputOn);
        EXPECT_EQ(t.session.phoneticChosen(), c.phonetic);
        EXPECT_EQ(t.session.pendingLetter() != 0, c.stillPending);
        EXPECT_FALSE(t.session.hasPending());
        EXPECT_EQ(hex(t.line.text()), hex(preview(KhoKhwai)));   // the line is left as it is
    }
}

// Choosing a method turns Thai input on; F2 turns it off and on again.
TEST(InputSession, ChoosingAMethodTurnsThaiInputOn)
{
    for (void (InputSession::*choose)() :
         {&InputSession::chooseKeyMap, &InputSession::choosePhonetic, &InputSession::chooseBySound}) {
        InputSession session;
        ASSERT_FALSE(session.thaiInputOn());
        (session.*choose)();
        EXPECT_TRUE(session.thaiInputOn());
        session.toggleThaiInput();
        EXPECT_FALSE(session.thaiInputOn());
        (session.*choose)();
        EXPECT_TRUE(session.thaiInputOn());
    }
}

// Ending a preview writes its candidate in its place, as the letter taken:
// a consonant over the preview, a mark composed into the cluster before it,
// wherever the caret has gone meanwhile; a preview no longer whole in the
// line is only forgotten.
TEST(InputSession, EndingAPreviewWritesItsCandidate)
{
    struct Case {
        const char *what;
        std::string start;   // the line, the caret at its end
        const char *keys;
        int caretMovedTo;   // -1: the preview stays selected
        bool previewBroken;
        std::string after;
        int caret;
    };
    const std::vector<Case> cases = {
        {"a consonant", "x", "k", -1, false, str("x", KhoKhwai), 2},
        {"the second candidate", "", "kk", -1, false, str(KhoKhai), 1},
        {"a tone, composed before sara am", str(KoKai, SaraAm), "zz", -1, false, str(KoKai, MaiTho, SaraAm), 3},
        {"a tone with no base to carry it", "", "z", -1, false, "", 0},
        {"the caret moved to the start", "x", "k", 0, false, str("x", KhoKhwai), 2},
        {"the preview typed over", "x", "k", -1, true, str("x", "q"), 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Typist t{MemoryEditLine(c.start), Mode::Phonetic};
        t.type(c.keys);
        ASSERT_TRUE(t.session.hasPending());
        if (c.caretMovedTo >= 0)
            t.line.setSelStart(c.caretMovedTo);
        if (c.previewBroken)
            t.line.replaceSelection("q");
        t.session.commitPending(t.line);
        EXPECT_EQ(hex(t.line.text()), hex(c.after));
        EXPECT_EQ(t.line.selStart(), c.caret);
        EXPECT_EQ(t.line.selLength(), 0);
        EXPECT_EQ(t.session.pendingLetter(), 0);
    }
}

// What goes to other programs holds the candidate in place of its preview.
TEST(InputSession, CommittedTextHasTheCandidateInPlaceOfThePreview)
{
    struct Case {
        const char *what;
        bool leavePhonetic;   // F2 after the preview
        int from, length;
        std::string committed;
    };
    const std::vector<Case> cases = {
        {"the whole line", false, 0, 7, str(KoKai, KhoKhai, "a")},
        {"the preview alone", false, 1, 5, str(KhoKhai)},
        {"a part of the preview", false, 2, 3, str("-", KhoKhai, "-")},
        {"before the preview", false, 0, 1, str(KoKai)},
        {"a preview left by F2 is text", true, 0, 7, str(KoKai, preview(KhoKhai), "a")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Typist t{MemoryEditLine(str(KoKai, "a"), 1), Mode::Phonetic};
        t.type("kk");
        ASSERT_EQ(hex(t.line.text()), hex(str(KoKai, preview(KhoKhai), "a")));
        if (c.leavePhonetic)
            t.session.toggleThaiInput();
        EXPECT_EQ(hex(t.session.committedText(t.line, c.from, c.length)), hex(c.committed));
    }
}

// An edit line that counts the changes of its text.
class CountingLine final : public EditLine {
public:
    int selStart() const override { return line.selStart(); }
    void setSelStart(int position) override { line.setSelStart(position); }
    void setSelLength(int length) override { line.setSelLength(length); }
    std::string selText() const override { return line.selText(); }
    bool replaceSelection(std::string_view bytes) override
    {
        ++writes;
        return line.replaceSelection(bytes);
    }
    void deleteSelection() override
    {
        writes += line.selLength() > 0;
        line.deleteSelection();
    }
    const std::string &text() const override { return line.text(); }
    int maxLength() const override { return line.maxLength(); }

    MemoryEditLine line{str(KoKai, KhoKhai), 1, 1};
    int writes = 0;
};

TEST(InputSession, PhoneticInputWritesTheLineOncePerKey)
{
    for (const char *keys : {"k", "kk", "kk ", "kkm", "kk\x1B", "kki", "kkb", "mm "}) {
        SCOPED_TRACE(keys);
        CountingLine line;
        InputSession session = sessionIn(Mode::Phonetic);
        for (const char *k = keys; *k; ++k) {
            const int before = line.writes;
            session.type(line, Byte(*k));
            EXPECT_LE(line.writes - before, 1) << "key " << *k;
        }
    }
}

}   // namespace
}   // namespace korvo::test
