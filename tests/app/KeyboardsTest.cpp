// The on-screen keyboards offscreen: the glyph pictures, the palette, the
// letter strip with its candidates, and the F4 cycle.
#include "ByteText.h"
#include "Clipboard.h"
#include "GlyphCells.h"
#include "MainWindow.h"
#include "OnScreenKeyboards.h"
#include "Probe.h"
#include "QtTis620.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <set>

using namespace korvo;
using korvo::test::str;

namespace {

std::string bytesOf(const QLineEdit *edit) { return korvo::fromQString(edit->text()); }

// The rows of a cell that hold ink, and whether column 0 does.
struct Ink {
    int top = -1, bottom = -1;
    bool column0 = false;
};

Ink inkOf(const QPixmap &cell)
{
    Ink ink;
    const QImage image = cell.toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) {
                if (ink.top < 0)
                    ink.top = y;
                ink.bottom = y;
                ink.column0 |= x == 0;
            }
    return ink;
}

void sendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent event(type, at, widget->mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void click(QWidget *widget, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(widget, QEvent::MouseButtonPress, button);
    sendMouse(widget, QEvent::MouseButtonRelease, button);
}

}   // namespace

class KeyboardsTest : public QObject, WindowFixture {
    Q_OBJECT

    QWidget *paletteItem(const char *name) { return child(child(w.get(), "ToolBar2"), name); }
    QLabel *letter(char c)
    {
        return child<QFrame>(w.get(), "Panel1")->findChild<QLabel *>(QStringLiteral("StaticText") + QLatin1Char(c));
    }
    void hover(char c)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), letter(c)->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(letter(c), &move);
    }
    QList<QToolButton *> shownCandidates()
    {
        QList<QToolButton *> shown;
        for (int slot = 0; slot < korvo::PhoneticSlots; ++slot)
            if (candidate(w.get(), slot)->isVisibleTo(child(w.get(), "ToolBar1")))
                shown << candidate(w.get(), slot);
        return shown;
    }
    void phonetic()
    {
        item(w.get(), "StandardKbd")->trigger();
        item(w.get(), "keyboard")->trigger();
    }

private slots:
    void init() { showWindow(); }

    void cleanup() { closeWindow(); }

    void imageListHoldsTheGlyphsAtTheirRows()
    {
        using namespace korvo::glyphs;
        QWidget parent;
        korvo::OnScreenKeyboards keyboards(&parent, [](korvo::Byte) {});
        keyboards.FormCreate();
        QCOMPARE(keyboards.images().count(), Cells);
        for (int n = 0; n < Cells; ++n) {
            const korvo::Byte code = characterOf(n);
            const QString what = QString::number(code, 16);
            const QPixmap cell = keyboards.images().cell(n);
            QCOMPARE(cell.size(), QSize(CellWidth, CellHeight));
            const Ink ink = inkOf(cell);
            QVERIFY2((ink.top < 0) == BlankCells.contains(code), qPrintable(what));
            QVERIFY2(!ink.column0, qPrintable(what));
            if (UpperMarks.contains(code))
                QVERIFY2(ink.top >= 0 && ink.bottom <= UpperMarkBottomRow, qPrintable(what));
            if (LowerMarks.contains(code))
                QVERIFY2(ink.top >= LowerMarkTopRow && ink.bottom <= LowerMarkBottomRow, qPrintable(what));
            if (code >= korvo::KoKai && code <= korvo::HoNokhuk) {
                QVERIFY2(ink.top == (TallConsonants.contains(code) ? 0 : BodyTopRow), qPrintable(what));
                QVERIFY2(ink.bottom == (TailedConsonants.contains(code) ? TailBottomRow : BodyBottomRow),
                         qPrintable(what));
            }
        }
    }

    void paletteHasFourFixedRowsOfTwentyTwo()
    {
        const QList<QWidget *> items = child(w.get(), "ToolBar2")->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        QCOMPARE(items.size(), 88);
        QCOMPARE(child(w.get(), "ToolBar2")->height(), 92);
        QCOMPARE(paletteItem("ko_kai")->geometry(), QRect(0, 2, 24, 22));
        QCOMPARE(paletteItem("tho_thung")->geometry(), QRect(21 * 24, 2, 24, 22));
        QCOMPARE(paletteItem("maitaikhu")->geometry(), QRect(21 * 24, 68, 24, 22));
        // The cell number, not the place, decides the character.
        QCOMPARE(paletteItem("lo_ling")->y(), 24);
        QCOMPARE(paletteItem("lo_ling")->property("ImageIndex").toInt(), 37);
        QCOMPARE(paletteItem("ru")->y(), 46);
        QCOMPARE(paletteItem("ru")->property("ImageIndex").toInt(), 36);
        QCOMPARE(paletteItem("lu")->property("ImageIndex").toInt(), 38);
        QCOMPARE(paletteItem("karan")->toolTip(), QStringLiteral("karan (thanthakhat)"));
        QCOMPARE(paletteItem("sun")->toolTip(), QStringLiteral("0 sun"));
        for (const char *gap : {"tr1", "baht", "tr2", "tr3", "tr4"}) {
            QVERIFY(!qobject_cast<QToolButton *>(paletteItem(gap)));
            QVERIFY(paletteItem(gap)->toolTip().isEmpty());
        }
        for (QWidget *each : items)
            QCOMPARE(each->focusPolicy(), Qt::NoFocus);
    }

    void pressesTypeInEveryModeWithAnyButton()
    {
        for (int mode = 0; mode < 3; ++mode) {
            if (mode == 1)
                item(w.get(), "keyboard")->trigger();   // the key map
            if (mode == 2)
                phonetic();
            line->clear();
            click(paletteItem("ko_kai"));
            click(paletteItem("mai_ek"), Qt::RightButton);
            click(paletteItem("sara_i"), Qt::MiddleButton);
            QCOMPARE(bytesOf(line), str(KoKai, SaraI, MaiEk));
            QCOMPARE(QApplication::focusWidget(), line);
        }
    }

    void doubleClickTypesTwiceAndGapsFollowTheirCells()
    {
        QWidget *ko = paletteItem("ko_kai");
        sendMouse(ko, QEvent::MouseButtonPress, Qt::LeftButton);
        sendMouse(ko, QEvent::MouseButtonRelease, Qt::LeftButton);
        sendMouse(ko, QEvent::MouseButtonDblClick, Qt::LeftButton);
        sendMouse(ko, QEvent::MouseButtonRelease, Qt::LeftButton);
        QCOMPARE(bytesOf(line), str(KoKai, KoKai));

        click(paletteItem("tr1"));   // nikhahit, composed with ko kai
        click(paletteItem("baht"));
        click(paletteItem("tr2"));
        click(paletteItem("tr3"));
        click(paletteItem("tr4"));
        QCOMPARE(bytesOf(line), str(KoKai, KoKai, Nikhahit));
    }

    void pressWhileALetterIsPendingCommitsItsCandidate()
    {
        phonetic();
        QTest::keyClick(line, Qt::Key_K);
        click(paletteItem("mai_tho"));
        QCOMPARE(bytesOf(line), str(KhoKhwai));
        QCOMPARE(session().pendingLetter(), 0);
        QTest::keyClick(line, Qt::Key_N);
        click(paletteItem("baht"));   // 0xA0 commits too, and inserts nothing
        QCOMPARE(bytesOf(line), str(KhoKhwai, NoNu));
    }

    void hoverShowsTheLettersCandidatesUnderIt()
    {
        QVERIFY(shownCandidates().isEmpty());

        hover('t');
        QCOMPARE(shownCandidates().size(), 8);
        QCOMPARE(child(w.get(), "ToolBar1")->x() + candidate(w.get(), 0)->x(), 349);
        hover('x');
        QCOMPARE(shownCandidates().size(), 6);
        QCOMPARE(child(w.get(), "ToolBar1")->x() + candidate(w.get(), 0)->x(), 391);
        hover('z');
        QCOMPARE(child(w.get(), "ToolBar1")->x() + candidate(w.get(), 0)->x(), 391);

        hover('b');
        QCOMPARE(shownCandidates(), QList<QToolButton *>{candidate(w.get(), 0)});
        QCOMPARE(candidate(w.get(), 0)->property("ImageIndex").toInt(), korvo::BoBaimai - korvo::EmptySlot);
        QCOMPARE(child(w.get(), "ToolBar1")->x() + candidate(w.get(), 0)->x(), letter('b')->x() + 1);

        hover('a');
        QCOMPARE(shownCandidates().size(), 6);
        hover('g');
        QCOMPARE(shownCandidates(), QList<QToolButton *>{candidate(w.get(), 0)});
        QCOMPARE(candidate(w.get(), 0)->property("ImageIndex").toInt(), korvo::KoKai - korvo::EmptySlot);
        QVERIFY(!child<QFrame>(w.get(), "Panel1")->findChild<QLabel *>(QStringLiteral("StaticTextq")));
        QVERIFY(!child<QFrame>(w.get(), "Panel1")->findChild<QLabel *>(QStringLiteral("StaticTextv")));
    }

    // Over assistive technology each button is named by its character and
    // its Press action types it once, as a mouse press does; gaps are no buttons.
    void buttonsAreNamedAndPressableByAssistiveTechnology()
    {
        auto press = [](QWidget *button) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
            QVERIFY(face && face->actionInterface());
            QCOMPARE(face->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
            face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        };
        auto nameOf = [](QWidget *widget) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
            return face->role() == QAccessible::Button ? face->text(QAccessible::Name) : QString();
        };

        QCOMPARE(nameOf(paletteItem("ko_kai")), QString::fromUtf8("\u0E01 ko kai"));
        QCOMPARE(nameOf(paletteItem("karan")), QString::fromUtf8("\u0E4C karan (thanthakhat)"));
        for (const char *gap : {"tr1", "baht", "tr2"})
            QVERIFY2(nameOf(paletteItem(gap)).isEmpty(), gap);

        press(paletteItem("ko_kai"));
        press(paletteItem("mai_ek"));
        QCOMPARE(bytesOf(line), str(KoKai, MaiEk));

        hover('k');
        QCOMPARE(nameOf(candidate(w.get(), 1)), QString::fromUtf8("\u0E02 kho khai"));
        hover('g');
        QCOMPARE(nameOf(candidate(w.get(), 0)), QString::fromUtf8("\u0E01 ko kai"));
        press(candidate(w.get(), 0));
        QCOMPARE(bytesOf(line), str(KoKai, MaiEk, KoKai));
        press(candidate(w.get(), 1));   // hidden: not in sight, types nothing
        QCOMPARE(bytesOf(line), str(KoKai, MaiEk, KoKai));
    }

    void hoverLeavesThePhoneticStateAndCandidatesType()
    {
        phonetic();
        QTest::keyClick(line, Qt::Key_K);
        hover('s');
        QCOMPARE(session().pendingLetter(), 'K');
        QCOMPARE(session().candidateIndex(), 1);
        click(candidate(w.get(), 1));   // commits the pending kho khwai, not so sala
        QCOMPARE(bytesOf(line), str(KhoKhwai));
        click(candidate(w.get(), 1));
        QCOMPARE(bytesOf(line), str(KhoKhwai, SoSala));
    }

    void f4StepsThroughFourStates()
    {
        const QPoint corner = w->geometry().topLeft();
        const int lineHeight = line->height();
        struct State {
            bool panel, palette;
            int editTop;
        };
        const State cycle[] = {{true, false, 52}, {false, false, 0}, {false, true, 92}, {true, true, 144}};
        for (const State &s : cycle) {
            QTest::keyClick(line, Qt::Key_F4);
            QCOMPARE(child<QFrame>(w.get(), "Panel1")->isVisibleTo(w.get()), s.panel);
            QCOMPARE(child(w.get(), "ToolBar2")->isVisibleTo(w.get()), s.palette);
            QCOMPARE(line->y(), s.editTop);
            QCOMPARE(line->y(), s.editTop);
            if (s.palette)
                QCOMPARE(child(w.get(), "ToolBar2")->y(), s.panel ? 52 : 0);
            QCOMPARE(w->centralWidget()->height(), lineHeight + s.editTop);
            QTRY_COMPARE(w->geometry().topLeft(), corner);
        }
    }
};

QTEST_MAIN(KeyboardsTest)
#include "KeyboardsTest.moc"
