#include "UndoHistory.h"
#include "EditorTypist.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace korvo::test {
namespace {

// A line's editor on the in-memory line, every edit recorded as the window
// records them.
struct Recorder : EditorTypist {
    explicit Recorder(Mode mode, int maxLength = MemoryEditLine::Unlimited, UndoHistory history = UndoHistory())
        : EditorTypist(MemoryEditLine({}, 0, 0, maxLength), mode, nullptr, std::move(history))
    {}

    const UndoHistory &history() const { return editor.history(); }

    void paste(const std::string &bytes) { editor.paste(bytes); }
    void undo() { editor.undo(); }
    void redo() { editor.redo(); }
    bool canRedo() const { return editor.canRedo(); }
};

TEST(UndoHistory, StepsRestoreTheLineAndItsSelection)
{
    Recorder r(Mode::Off);
    r.type(str("ab", KoKai, MaiEk, SaraI));
    EXPECT_EQ(hex(r.line.text()), hex(str("ab", KoKai, SaraI, MaiEk)));
    r.undo();   // the mark composed last: the cluster as it was before
    EXPECT_EQ(hex(r.line.text()), hex(str("ab", KoKai, MaiEk)));
    EXPECT_EQ(r.line.selStart(), 4);
    r.line.setSelStart(0);
    r.line.setSelLength(3);
    r.paste("xyz");   // a new edit drops what was undone
    EXPECT_FALSE(r.canRedo());
    r.undo();
    EXPECT_EQ(hex(r.line.text()), hex(str("ab", KoKai, MaiEk)));
    EXPECT_EQ(r.line.selStart(), 0);
    EXPECT_EQ(r.line.selLength(), 3);   // the selection the paste replaced
    r.redo();
    EXPECT_EQ(hex(r.line.text()), hex(str("xyz", MaiEk)));
    EXPECT_EQ(r.line.selStart(), 3);
    EXPECT_EQ(r.line.selLength(), 0);
}

TEST(UndoHistory, APreviewIsNeverAState)
{
    Recorder r(Mode::Phonetic);
    r.type("kk");   // a preview, stepped: nothing recorded
    EXPECT_EQ(r.history().steps(), 0u);
    EXPECT_TRUE(r.history().canUndo());
    r.undo();   // drops the preview; nothing is pending
    EXPECT_EQ(r.line.text(), "");
    EXPECT_EQ(r.session().pendingLetter(), 0);

    r.type("kk km");   // commit by space, then by another letter
    EXPECT_EQ(hex(r.line.text()), hex(str(KhoKhai, KhoKhwai)));
    EXPECT_EQ(r.history().steps(), 2u);
    r.type("m");   // a preview again
    r.undo();
    EXPECT_EQ(hex(r.line.text()), hex(str(KhoKhai, KhoKhwai)));
    r.undo();
    EXPECT_EQ(hex(r.line.text()), hex(str(KhoKhai)));
    r.redo();
    EXPECT_EQ(hex(r.line.text()), hex(str(KhoKhai, KhoKhwai)));
}

// A preview ended by anything but the next phonetic key is one step, from
// the line before the preview to the line with its candidate.
TEST(UndoHistory, APreviewEndedIsOneStepToItsCandidate)
{
    Recorder r(Mode::Phonetic);
    r.type("b");
    r.type("k");
    r.editor.commitPending();
    EXPECT_EQ(hex(r.line.text()), hex(str(BoBaimai, KhoKhwai)));
    r.undo();
    EXPECT_EQ(hex(r.line.text()), hex(str(BoBaimai)));
    r.redo();
    EXPECT_EQ(hex(r.line.text()), hex(str(BoBaimai, KhoKhwai)));
}

// An edit line that refuses every replacement while told to, as a full line
// refuses one that would not fit.
class RefusingLine final : public EditLine {
public:
    MemoryEditLine line;
    bool refusing = false;

    int selStart() const override { return line.selStart(); }
    void setSelStart(int position) override { line.setSelStart(position); }
    void setSelLength(int length) override { line.setSelLength(length); }
    std::string selText() const override { return line.selText(); }
    bool replaceSelection(std::string_view bytes) override { return !refusing && line.replaceSelection(bytes); }
    void deleteSelection() override { line.deleteSelection(); }
    const std::string &text() const override { return line.text(); }
    int maxLength() const override { return line.maxLength(); }
};

// An undo or redo that the line refuses forgets nothing: the preview and the
// steps are all there for the next one.
TEST(UndoHistory, ARefusedUndoOrRedoForgetsNothing)
{
    RefusingLine refusing;
    LineEditor editor(refusing);
    enterMode(editor, Mode::Phonetic);
    auto type = [&](std::string_view keys) {
        for (char k : keys)
            editor.typeKey(Byte(k), [&](const KeyOutcome &outcome) { editLineHandles(refusing.line, outcome); });
    };
    type("b k");   // bo baimai, a space, and a preview
    const std::string shown = refusing.text();

    refusing.refusing = true;
    EXPECT_FALSE(editor.undo());
    EXPECT_FALSE(editor.redo());
    EXPECT_EQ(hex(refusing.text()), hex(shown));   // neither the preview nor a step was undone
    EXPECT_TRUE(editor.canUndo());

    refusing.refusing = false;
    EXPECT_TRUE(editor.undo());   // the preview goes first, then the space
    EXPECT_EQ(hex(refusing.text()), hex(str(BoBaimai, Space)));
    EXPECT_TRUE(editor.undo());
    EXPECT_EQ(hex(refusing.text()), hex(str(BoBaimai)));
}

TEST(UndoHistory, IsBoundedAndKeepsChangesNotCopies)
{
    Recorder r(Mode::Off, 32767);
    r.paste(std::string(32000, 'a'));
    for (int i = 0; i < 750; ++i)
        r.type(str("b", Backspace));
    EXPECT_EQ(r.history().steps(), UndoHistory::DefaultSteps);
    int undone = 0;
    while (r.history().canUndo()) {
        r.undo();
        ++undone;
    }
    EXPECT_EQ(undone, 1000);
    EXPECT_EQ(r.line.text().size(), 32000u);   // the oldest steps are gone, the paste among them
}

// Pastes of whole full lines are bounded by the text the steps hold: the
// newest pastes can be undone, the oldest are gone, and a paste larger than
// the whole budget is still one step.
TEST(UndoHistory, IsBoundedInTheTextItHolds)
{
    Recorder r(Mode::Off, 32767);
    for (int i = 0; i < 200; ++i) {
        r.line.setSelStart(0);
        r.line.setSelLength(32767);
        r.paste(std::string(32767, char('a' + i % 26)));
    }
    // Each paste of a full line over a full line holds twice its length.
    const std::size_t fit = UndoHistory::DefaultTextBytes / (std::size_t{2} * 32767);
    EXPECT_EQ(r.history().steps(), fit);
    std::size_t undone = 0;
    while (r.history().canUndo()) {
        r.undo();
        ++undone;
    }
    EXPECT_EQ(undone, fit);
    EXPECT_EQ(r.line.text(), std::string(32767, char('a' + (200 - fit - 1) % 26)));

    Recorder small(Mode::Off, MemoryEditLine::Unlimited, UndoHistory(UndoHistory::DefaultSteps, 10));
    small.paste(std::string(100, 'x'));
    EXPECT_EQ(small.history().steps(), 1u);
    small.undo();
    EXPECT_EQ(small.line.text(), "");
}

// Random sessions with random undo and redo: the line is only ever a state
// it had after an edit, never a preview, and undoing everything empties it.
TEST(UndoHistory, RandomSessionsOnlyReturnToStatesTheLineHad)
{
    std::mt19937 rng(20261218);
    const std::string keys = str("aAkKmMtTzZiqbg -3", Escape, Backspace, KoKai, SaraA, SaraAm, SaraI, MaiEk, MaiTho);
    for (int session = 0; session < 1000; ++session) {
        Recorder r(Mode::Off, rng() % 2 ? 12 : MemoryEditLine::Unlimited);
        std::set<std::string> states{""};
        int edits = 0;
        for (int step = 0; step < 300; ++step) {
            const unsigned action = rng() % 12;
            if (action == 0) {
                r.undo();
            } else if (action == 1) {
                r.redo();
            } else if (action == 2) {
                r.editor.toggleThaiInput();
            } else if (action == 3) {
                if (rng() % 2)
                    r.editor.choosePhonetic();
                else
                    r.editor.chooseKeyMap();
            } else if (action == 4) {
                r.line.setSelStart(int(rng() % (r.line.text().size() + 1)));
                r.line.setSelLength(int(rng() % 4));
            } else if (action == 5) {
                r.paste(str(KoKai, SaraI, MaiEk, SaraU, MaiTho).substr(0, rng() % 6));
                ++edits;
            } else {
                r.type(std::string(1, keys[rng() % keys.size()]));
                ++edits;
            }
            if (action <= 1)
                ASSERT_TRUE(states.count(r.line.text()))
                    << "session " << session << " step " << step << " action " << action << ": " << hex(r.line.text());
            else if (!r.session().hasPending())
                states.insert(r.line.text());
        }
        ASSERT_LT(edits, int(UndoHistory::DefaultSteps));
        while (r.history().canUndo())
            r.undo();
        ASSERT_EQ(r.line.text(), "") << "session " << session;
    }
}

}   // namespace
}   // namespace korvo::test
