// The keyboard of the key map in the main window: F3 shows and hides it,
// a click types its key through the pipeline, the keys held on the real
// keyboard light up, and assistive technology reads and presses its keys.
#include "ByteText.h"
#include "KeyMapKeys.h"
#include "KeyboardCells.h"
#include "MainWindow.h"
#include "Probe.h"
#include "QtTis620.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QLineEdit>
#include <QToolTip>
#include <QtTest>

using namespace korvo;
using korvo::test::Mode;
using korvo::test::str;

namespace {

std::string bytesOf(const QLineEdit *edit) { return korvo::fromQString(edit->text()); }

}   // namespace

class KeyMapKeyboardTest : public QObject, WindowFixture {
    Q_OBJECT

    KeyboardCells *keyboard() const { return w->findChild<KeyboardCells *>(QStringLiteral("keyMapKeyboard")); }
    KeyCell key(char latin) const { return {keyboard(), keyMapKeyOf(Byte(latin))}; }
    bool lit(char latin) const { return keyboard()->cell(keyMapKeyOf(Byte(latin))).lit; }
    void showKeyboard() const
    {
        QTest::keyClick(line, Qt::Key_F3);
        QVERIFY(keyboard() && keyboard()->isVisible());
    }
    void enter(Mode mode) { korvo::test::enterMode(controller(), mode); }

private slots:
    void init() { showWindow(); }

    void cleanup() { closeWindow(); }

    // Hidden at start and not yet made; F3 shows it under the palette and
    // the window grows by its height, F3 again hides it; F4's states keep it
    // above the line.
    void f3ShowsAndHidesItAndTheWindowFollows()
    {
        QVERIFY(!keyboard());
        const QPoint corner = w->geometry().topLeft();
        const int lineHeight = line->height();
        QCOMPARE(line->y(), 144);

        QTest::keyClick(line, Qt::Key_F3);
        QVERIFY(keyboard()->isVisible());
        QCOMPARE(keyboard()->geometry(), QRect(0, 144, KeyboardWidth, KeyMapHeight));
        QCOMPARE(line->y(), 144 + KeyMapHeight);
        QCOMPARE(w->centralWidget()->size(), QSize(KeyboardWidth, lineHeight + 144 + KeyMapHeight));
        QTRY_COMPARE(w->geometry().topLeft(), corner);
        QTRY_COMPARE(w->centralWidget()->height(), lineHeight + 144 + KeyMapHeight);

        const int editTops[] = {52, 0, 92, 144};   // F4: the letters alone, neither, the palette alone, both
        for (const int top : editTops) {
            QTest::keyClick(line, Qt::Key_F4);
            QCOMPARE(keyboard()->y(), top);
            QCOMPARE(line->y(), top + KeyMapHeight);
            QCOMPARE(w->centralWidget()->height(), lineHeight + top + KeyMapHeight);
        }

        item(w.get(), "keyMapKeyboardItem")->trigger();   // the menu item does the same
        QVERIFY(!keyboard()->isVisibleTo(w.get()));
        QCOMPARE(line->y(), 144);
        QCOMPARE(w->centralWidget()->height(), lineHeight + 144);
        QCOMPARE(QApplication::focusWidget(), line);
    }

    // A click types the key as the real key would, in every mode: the left
    // button the key's own level, Shift+click and the right button its Shift
    // level; each click one step of the history.
    void aClickTypesTheKeyThroughThePipeline()
    {
        showKeyboard();
        struct Case {
            Mode mode;
            std::string typed;    // d, right-clicked d, Shift+clicked j
            std::string undone;   // the last click undone
        };
        const Case cases[] = {
            {Mode::Off, "dDJ", "dD"},
            {Mode::KeyMap, str(KoKai, ToPatak, MaiChattawa), str(KoKai, ToPatak)},
        };
        for (const Case &c : cases) {
            enter(c.mode);
            line->clear();
            key('d').click();
            key('d').click(Qt::RightButton);
            const QPointF at = key('j').centre();
            QMouseEvent shifted(QEvent::MouseButtonPress, at, keyboard()->mapToGlobal(at), Qt::LeftButton,
                                Qt::LeftButton, Qt::ShiftModifier);
            QCoreApplication::sendEvent(keyboard(), &shifted);
            QCOMPARE(bytesOf(line), c.typed);
            QCOMPARE(QApplication::focusWidget(), line);
            QVERIFY(controller().undo());
            QCOMPARE(bytesOf(line), c.undone);
        }

        // In phonetic input the key steps through its candidates, as typed.
        enter(Mode::Phonetic);
        line->clear();
        key('d').click();
        key('d').click();
        QCOMPARE(session().pendingLetter(), 'D');
        QCOMPARE(session().candidateIndex(), 2);
        key('a').click();   // takes do chada
        QCOMPARE(bytesOf(line).substr(0, 1), str(DoChada));
    }

    // The key of a press lights up until its release, also when Shift
    // changes in between; Shift brings the Shift level in front while held.
    void theLitKeyFollowsPressesAndReleases()
    {
        showKeyboard();
        QTest::keyPress(line, Qt::Key_D);
        QVERIFY(lit('d'));
        QVERIFY(!lit('f'));
        QTest::keyPress(line, Qt::Key_F);
        QVERIFY(lit('d') && lit('f'));
        QTest::keyRelease(line, Qt::Key_D);
        QVERIFY(!lit('d'));
        QVERIFY(lit('f'));
        QTest::keyRelease(line, Qt::Key_F);
        QVERIFY(!lit('f'));

        const QImage before = keyboard()->grab().toImage();
        QTest::keyPress(line, Qt::Key_Shift);
        QTest::keyPress(line, Qt::Key_Exclam, Qt::ShiftModifier);
        QVERIFY(lit('1'));
        const QImage shifted = keyboard()->grab().toImage();
        QVERIFY(shifted != before);
        QTest::keyRelease(line, Qt::Key_Shift);
        QTest::keyRelease(line, Qt::Key_1);   // the same key, Shift let go first
        QVERIFY(!lit('1'));
        QCOMPARE(keyboard()->grab().toImage(), before);

        // A key held as the focus leaves the line goes out.
        QTest::keyPress(line, Qt::Key_K);
        QVERIFY(lit('k'));
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(line, &out);
        QVERIFY(!lit('k'));
    }

    // Each key is a button named by its key and what it types, its
    // tooltip naming both levels; its Press action types the key once.
    void keysAreNamedAndPressableByAssistiveTechnology()
    {
        showKeyboard();
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(keyboard());
        QCOMPARE(face->childCount(), KeyMapKeyCount);
        struct Case {
            char key;
            const char *name;
        };
        const Case names[] = {
            {'d', "d: \u0E01 ko kai"},
            {'h', "h: \u0E49 mai tho"},
            {'1', "1: \u0E25 lo ling"},   // as ] types it
            {'2', "2: /"},                // a Latin character
            {'`', "`"},                   // types itself
            {'=', "=: \u0E0A cho chang"},
        };
        for (const Case &c : names) {
            QVERIFY(key(c.key).isButton());
            QCOMPARE(key(c.key).name(), QString::fromUtf8(c.name));
        }
        QCOMPARE(key('d').face()->text(QAccessible::Description),
                 QString::fromUtf8("d: \u0E01 ko kai, Shift D: \u0E0F to patak"));
        QHelpEvent help(QEvent::ToolTip, key('d').centre(), keyboard()->mapToGlobal(key('d').centre()));
        QCoreApplication::sendEvent(keyboard(), &help);
        QCOMPARE(QToolTip::text(), QString::fromUtf8("d: \u0E01 ko kai, Shift D: \u0E0F to patak"));

        enter(Mode::Phonetic);
        QCOMPARE(key('d').name(), QString::fromUtf8("d: \u0E14 do dek"));
        QCOMPARE(key('q').name(), QStringLiteral("q"));

        enter(Mode::KeyMap);
        line->clear();
        QAccessibleInterface *d = key('d').face();
        QCOMPARE(d->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        d->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(bytesOf(line), str(KoKai));
        QCOMPARE(d->parent(), face);
        QCOMPARE(face->indexOfChild(d), keyMapKeyOf('d'));
    }
};

QTEST_MAIN(KeyMapKeyboardTest)
#include "KeyMapKeyboardTest.moc"
