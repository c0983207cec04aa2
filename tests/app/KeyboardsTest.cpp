// The on-screen keyboards offscreen: the glyph pictures, the palette, the
// letter strip with its candidates, and the F4 cycle.
#include "Clipboard.h"
#include "Ukorvo.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <set>

namespace {

std::string bytesOf(const QLineEdit *edit) { return korvo::clipboard::fromQString(edit->text()); }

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

} // namespace

class KeyboardsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Tfthaitext> w;
    QLineEdit *line = nullptr;

    QWidget *item(const char *name) { return w->ToolBar2->findChild<QWidget *>(QLatin1String(name)); }
    QLabel *letter(char c) { return w->Panel1->findChild<QLabel *>(QStringLiteral("StaticText") + QLatin1Char(c)); }
    void hover(char c)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), letter(c)->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(letter(c), &move);
    }
    QList<QToolButton *> shownCandidates()
    {
        QList<QToolButton *> shown;
        for (QToolButton *button : w->ToolButton)
            if (button->isVisibleTo(w->ToolBar1))
                shown << button;
        return shown;
    }
    void phonetic()
    {
        w->StandardKbd->trigger();
        w->keyboardClick();
    }

private slots:
    void init()
    {
        w = std::make_unique<Tfthaitext>();
        w->showCentred();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        line = w->buffer;
    }

    void cleanup() { w.reset(); }

    void imageListHoldsTheGlyphsAtTheirRows()
    {
        QCOMPARE(w->ThaiImage.count(), 96);
        QVERIFY(w->Image1.isNull() && w->Image2.isNull());
        const std::set<int> blank = {0, 59, 60, 61, 62, 77, 78, 90, 92, 93, 94, 95};
        const std::set<int> upper = {0xD1, 0xD4, 0xD5, 0xD6, 0xD7, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC};
        const std::set<int> lower = {0xD8, 0xD9, 0xDA};
        const std::set<int> tall = {0xBB, 0xBD, 0xBF, 0xC8, 0xCA, 0xCC, 0xCE};
        const std::set<int> tails = {0xAD, 0xAE, 0xAF, 0xB0, 0xC4, 0xC6};
        for (int n = 0; n < 96; ++n) {
            const int code = 0xA0 + n;
            const QPixmap cell = w->ThaiImage.cell(n);
            QCOMPARE(cell.size(), QSize(12, 16));
            const Ink ink = inkOf(cell);
            QVERIFY2((ink.top < 0) == (blank.count(n) == 1), qPrintable(QString::number(code, 16)));
            QVERIFY(!ink.column0);
            if (upper.count(code))
                QVERIFY(ink.top >= 0 && ink.bottom <= 4);
            if (lower.count(code))
                QVERIFY(ink.top >= 10 && ink.bottom <= 13);
            if (code >= 0xA1 && code <= 0xCE) {
                QCOMPARE(ink.top, tall.count(code) ? 0 : ink.top);
                QVERIFY(ink.top <= 2);
                QCOMPARE(ink.bottom, tails.count(code) ? 15 : 11);
            }
        }
    }

    void paletteHasFourFixedRowsOfTwentyTwo()
    {
        const QList<QWidget *> items = w->ToolBar2->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        QCOMPARE(items.size(), 88);
        QCOMPARE(w->ToolBar2->height(), 92);
        QCOMPARE(item("ko_kai")->geometry(), QRect(0, 2, 24, 22));
        QCOMPARE(item("tho_thung")->geometry(), QRect(21 * 24, 2, 24, 22));
        QCOMPARE(item("maitaikhu")->geometry(), QRect(21 * 24, 68, 24, 22));
        // The cell number, not the place, decides the character.
        QCOMPARE(item("lo_ling")->y(), 24);
        QCOMPARE(item("lo_ling")->property("ImageIndex").toInt(), 37);
        QCOMPARE(item("ru")->y(), 46);
        QCOMPARE(item("ru")->property("ImageIndex").toInt(), 36);
        QCOMPARE(item("lu")->property("ImageIndex").toInt(), 38);
        QCOMPARE(item("karan")->toolTip(), QStringLiteral("karan (thanthakhat)"));
        QCOMPARE(item("sun")->toolTip(), QStringLiteral("0 sun"));
        for (const char *gap : {"tr1", "baht", "tr2", "tr3", "tr4"}) {
            QVERIFY(!qobject_cast<QToolButton *>(item(gap)));
            QVERIFY(item(gap)->toolTip().isEmpty());
        }
        for (QWidget *each : items)
            QCOMPARE(each->focusPolicy(), Qt::NoFocus);
    }

    void pressesTypeInEveryModeWithAnyButton()
    {
        for (int mode = 0; mode < 3; ++mode) {
            if (mode == 1)
                w->keyboardClick();   // the key map
            if (mode == 2)
                phonetic();
            line->clear();
            click(item("ko_kai"));
            click(item("mai_ek"), Qt::RightButton);
            click(item("sara_i"), Qt::MiddleButton);
            QCOMPARE(bytesOf(line), "\xA1\xD4\xE8");
            QCOMPARE(QApplication::focusWidget(), line);
        }
    }

    void doubleClickTypesTwiceAndGapsFollowTheirCells()
    {
        QWidget *ko = item("ko_kai");
        sendMouse(ko, QEvent::MouseButtonPress, Qt::LeftButton);
        sendMouse(ko, QEvent::MouseButtonRelease, Qt::LeftButton);
        sendMouse(ko, QEvent::MouseButtonDblClick, Qt::LeftButton);
        sendMouse(ko, QEvent::MouseButtonRelease, Qt::LeftButton);
        QCOMPARE(bytesOf(line), "\xA1\xA1");

        click(item("tr1"));   // nikhahit, composed with ko kai
        click(item("baht"));
        click(item("tr2"));
        click(item("tr3"));
        click(item("tr4"));
        QCOMPARE(bytesOf(line), "\xA1\xA1\xED");
    }

    void pressWhileALetterIsPendingCommitsItsCandidate()
    {
        phonetic();
        QTest::keyClick(line, Qt::Key_K);
        click(item("mai_tho"));
        QCOMPARE(bytesOf(line), "\xA4");
        QCOMPARE(w->PendingLetter, 0);
        QTest::keyClick(line, Qt::Key_N);
        click(item("baht"));   // 0xA0 commits too, and inserts nothing
        QCOMPARE(bytesOf(line), "\xA4\xB9");
    }

    void hoverShowsTheLettersCandidatesUnderIt()
    {
        QVERIFY(shownCandidates().isEmpty());

        hover('t');
        QCOMPARE(shownCandidates().size(), 8);
        QCOMPARE(w->ToolBar1->x() + w->ToolButton[0]->x(), 349);
        hover('x');
        QCOMPARE(shownCandidates().size(), 6);
        QCOMPARE(w->ToolBar1->x() + w->ToolButton[0]->x(), 391);
        hover('z');
        QCOMPARE(w->ToolBar1->x() + w->ToolButton[0]->x(), 391);

        hover('b');
        QCOMPARE(shownCandidates(), QList<QToolButton *>{w->ToolButton[0]});
        QCOMPARE(w->ToolButton[0]->property("ImageIndex").toInt(), 0xBA - 0xA0);
        QCOMPARE(w->ToolBar1->x() + w->ToolButton[0]->x(), letter('b')->x() + 1);

        hover('a');
        QCOMPARE(shownCandidates().size(), 6);
        hover('g');
        QCOMPARE(shownCandidates(), QList<QToolButton *>{w->ToolButton[0]});
        QCOMPARE(w->ToolButton[0]->property("ImageIndex").toInt(), 0xA1 - 0xA0);
        QVERIFY(!w->Panel1->findChild<QLabel *>(QStringLiteral("StaticTextq")));
        QVERIFY(!w->Panel1->findChild<QLabel *>(QStringLiteral("StaticTextv")));
    }

    void hoverLeavesThePhoneticStateAndCandidatesType()
    {
        phonetic();
        QTest::keyClick(line, Qt::Key_K);
        hover('s');
        QCOMPARE(w->PendingLetter, 'K');
        QCOMPARE(w->CandidateIndex, 1);
        click(w->ToolButton[1]);   // commits the pending kho khwai, not so sala
        QCOMPARE(bytesOf(line), "\xA4");
        click(w->ToolButton[1]);
        QCOMPARE(bytesOf(line), "\xA4\xC8");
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
            QCOMPARE(w->Panel1->isVisibleTo(w.get()), s.panel);
            QCOMPARE(w->ToolBar2->isVisibleTo(w.get()), s.palette);
            QCOMPARE(w->EditTop, s.editTop);
            QCOMPARE(line->y(), s.editTop);
            if (s.palette)
                QCOMPARE(w->ToolBar2->y(), s.panel ? 52 : 0);
            QCOMPARE(w->centralWidget()->height(), lineHeight + s.editTop);
            QTRY_COMPARE(w->geometry().topLeft(), corner);
        }
    }
};

QTEST_MAIN(KeyboardsTest)
#include "KeyboardsTest.moc"
