// One table of cases for every edit line: the in-memory one and the
// window's line edit must never drift apart.
#include "ByteText.h"
#include "MemoryEditLine.h"
#include "QtEditLine.h"
#include "QtTis620.h"

#include <QLineEdit>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using namespace korvo;
using korvo::test::hex;
using korvo::test::str;

namespace {

// A line to drive, made with the given text, caret, selection and limit.
struct Subject {
    // Leads the failure message, so that a broken case tells which line broke it.
    const char *name;
    // The caret and the selection are passed on raw, even past the end or negative: clamping them
    // is part of what the cases check, so a maker must not tidy them first.
    std::function<std::unique_ptr<EditLine>(const std::string &, int caret, int selLength, int maxLength)> make;
};

// The line edit lives as long as the adapter over it.
class OwnedQtEditLine final : public EditLine {
public:
    // The order matters. The limit goes in before the text, since a QLineEdit cuts its text to the
    // limit it has. The caret goes before the selection, since setting the caret drops any
    // selection. The text is set on the widget itself, behind the adapter's back, so the cases
    // also check that the adapter follows it.
    OwnedQtEditLine(const std::string &text, int caret, int selLength, int maxLength) : line_(&edit_)
    {
        edit_.setMaxLength(maxLength);
        edit_.setText(toQString(text));
        line_.setSelStart(caret);
        line_.setSelLength(selLength);
    }
    int selStart() const override { return line_.selStart(); }
    void setSelStart(int position) override { line_.setSelStart(position); }
    void setSelLength(int length) override { line_.setSelLength(length); }
    std::string selText() const override { return line_.selText(); }
    bool replaceSelection(std::string_view bytes) override { return line_.replaceSelection(bytes); }
    void deleteSelection() override { line_.deleteSelection(); }
    const std::string &text() const override { return line_.text(); }
    int maxLength() const override { return line_.maxLength(); }

private:
    // Declared before the adapter, which holds a pointer to it: members are built in this order
    // and destroyed in reverse.
    QLineEdit edit_;
    QtEditLine line_;
};

// These globals hold only functions that make lines. A widget built here would come before the
// application object, which Qt does not allow.
const std::vector<Subject> Subjects = {
    {"memory",
     [](const std::string &text, int caret, int selLength, int maxLength) -> std::unique_ptr<EditLine> {
         return std::make_unique<MemoryEditLine>(text, caret, selLength, maxLength);
     }},
    {"line edit",
     [](const std::string &text, int caret, int selLength, int maxLength) -> std::unique_ptr<EditLine> {
         return std::make_unique<OwnedQtEditLine>(text, caret, selLength, maxLength);
     }},
};

struct Case {
    const char *what;
    std::string text;
    int caret, selLength, maxLength;
    // Returns true when the call answered as expected, so a case that expects a refusal negates
    // the result.
    std::function<bool(EditLine &)> act;   // the result is compared too
    std::string after;
    int selStartAfter;
    std::string selTextAfter;
};

// Six characters of one byte each, at positions 0 to 5: "a" is at 3, "b" at 4, and 6 is the caret
// after the last.
const std::string Line = str(KoKai, SaraI, MaiEk, "ab", KhoKhai);

// The limit counts the text as it would be after the replacement. With 6 bytes and none selected,
// "xy" makes 8 and fits a limit of 8. With one selected, 6 - 1 + 2 = 7 is over a limit of 6, and
// the refusal must leave the selected "a" both in the text and selected.
const std::vector<Case> Cases = {
    {"caret at the start", Line, 0, 0, 100, [](EditLine &) { return true; }, Line, 0, ""},
    {"caret beyond the end is clamped", Line, 99, 0, 100, [](EditLine &) { return true; }, Line, 6, ""},
    {"selection from the start position", Line, 1, 2, 100, [](EditLine &) { return true; }, Line, 1, str(SaraI, MaiEk)},
    {"selection beyond the end is clamped", Line, 4, 10, 100, [](EditLine &) { return true; }, Line, 4,
     str("b", KhoKhai)},
    {"negative length selects nothing", Line, 2, -3, 100, [](EditLine &) { return true; }, Line, 2, ""},
    {"setSelStart drops the selection", Line, 1, 3, 100,
     [](EditLine &l) {
         l.setSelStart(2);
         return true;
     },
     Line, 2, ""},
    {"insert at the caret", Line, 3, 0, 100, [](EditLine &l) { return l.replaceSelection(str(SoSua)); },
     str(KoKai, SaraI, MaiEk, SoSua, "ab", KhoKhai), 4, ""},
    {"replace the selection, caret after", Line, 1, 2, 100,
     [](EditLine &l) { return l.replaceSelection(str(SaraA, SaraAa, SaraAm)); },
     str(KoKai, SaraA, SaraAa, SaraAm, "ab", KhoKhai), 4, ""},
    {"replace with nothing", Line, 0, 3, 100, [](EditLine &l) { return l.replaceSelection(""); }, str("ab", KhoKhai), 0,
     ""},
    {"exactly full fits", Line, 6, 0, 8, [](EditLine &l) { return l.replaceSelection("xy"); }, Line + "xy", 8, ""},
    {"too long changes nothing", Line, 3, 1, 6, [](EditLine &l) { return !l.replaceSelection("xy"); }, Line, 3, "a"},
    {"delete the selection", Line, 1, 2, 100,
     [](EditLine &l) {
         // The caret stays where the selection began, here at 1.
         l.deleteSelection();
         return true;
     },
     str(KoKai, "ab", KhoKhai), 1, ""},
    {"delete without a selection does nothing", Line, 2, 0, 100,
     [](EditLine &l) {
         l.deleteSelection();
         return true;
     },
     Line, 2, ""},
    {"every byte comes back", str(Byte(0x00), Byte(0x7F), Byte(0x80), Byte(0x9F), EmptySlot, Byte(0xDB), Byte(0xFF)), 0,
     0, 100, [](EditLine &) { return true; },
     str(Byte(0x00), Byte(0x7F), Byte(0x80), Byte(0x9F), EmptySlot, Byte(0xDB), Byte(0xFF)), 0, ""},
};

}   // namespace

class EditLineContractTest : public QObject {
    Q_OBJECT
private slots:
    // The first failure returns from this function, so the cases after it, and any later line, go
    // unchecked in that run.
    void everyLineKeepsTheContract()
    {
        for (const Subject &subject : Subjects) {
            for (const Case &c : Cases) {
                // Kept in a variable because the checks below take a bare pointer into it.
                const QByteArray what = QByteArray(subject.name) + ": " + c.what;
                // A new line for each case, so no edit carries over into the next.
                std::unique_ptr<EditLine> line = subject.make(c.text, c.caret, c.selLength, c.maxLength);
                // Must come before the checks below, which read the state it leaves.
                QVERIFY2(c.act(*line), what.constData());
                QVERIFY2(hex(line->text()) == hex(c.after), what.constData());
                QVERIFY2(line->selStart() == c.selStartAfter, what.constData());
                QVERIFY2(hex(line->selText()) == hex(c.selTextAfter), what.constData());
                QVERIFY2(line->maxLength() == c.maxLength, what.constData());
            }
        }
    }
};

QTEST_MAIN(EditLineContractTest)
#include "EditLineContractTest.moc"
