// The on-screen keyboards offscreen: the glyph pictures, the palette, the
// letter strip with its candidates, and the F4 cycle.
#include "ByteText.h"
#include "CandidateStrip.h"
#include "Clipboard.h"
#include "GlyphCells.h"
#include "MainWindow.h"
#include "OnScreenKeyboards.h"
#include "Probe.h"
#include "QtTis620.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QFrame>
#include <QLineEdit>
#include <QToolTip>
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

}   // namespace

class KeyboardsTest : public QObject, WindowFixture {
    Q_OBJECT

    KeyCell paletteItem(const char *name) const { return paletteCell(w.get(), name); }
    KeyCell letter(char c) const { return letterCell(w.get(), c); }
    void hover(char c) const { letter(c).hover(); }
    // The candidate slots in sight, from the first.
    QList<int> shownCandidates() const
    {
        QList<int> shown;
        for (int slot = 0; slot < korvo::PhoneticSlots; ++slot)
            if (candidate(w.get(), slot).shown())
                shown << slot;
        return shown;
    }
    // The tooltip that the pointer resting on a cell brings up, if any.
    static QString tipAt(const KeyCell &cell)
    {
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
            return QStringLiteral("(the tip before stayed)");
        QHelpEvent help(QEvent::ToolTip, cell.centre(), cell.keyboard->mapToGlobal(cell.centre()));
        QCoreApplication::sendEvent(cell.keyboard, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
    void phonetic() { korvo::test::enterMode(controller(), korvo::test::Mode::Phonetic); }

private slots:
    void init() { showWindow(); }

    void cleanup() { closeWindow(); }

    void imageListHoldsTheGlyphsAtTheirRows()
    {
        using namespace korvo::glyphs;
        const korvo::GlyphImageList images = korvo::GlyphImageList::ofThaiGlyphs();
        QCOMPARE(images.count(), Cells);
        for (int n = 0; n < Cells; ++n) {
            const korvo::Byte code = characterOf(n);
            const QString what = QString::number(code, 16);
            const QPixmap cell = images.cell(n);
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

    // The strip's labels are pictures of their letters: one cell each, in
    // the strip's order, every capital from the cell's top row down to its
    // bottom one, where it stands, and no two alike.
    void letterPicturesFillTheirCells()
    {
        const korvo::GlyphImageList letters = korvo::GlyphImageList::ofStripLetters();
        QCOMPARE(letters.count(), int(StripLetters.size()));
        QList<QImage> pictures;
        for (std::size_t n = 0; n < StripLetters.size(); ++n) {
            const char what[] = {char(StripLetters[n]), '\0'};
            const QPixmap cell = letters.cell(int(n));
            QCOMPARE(cell.size(), QSize(LetterCellWidth, LetterCellHeight));
            const Ink ink = inkOf(cell);
            QVERIFY2(ink.top == 0 && ink.bottom == LetterCellHeight - 1, what);
            QVERIFY2(!pictures.contains(cell.toImage()), what);
            pictures << cell.toImage();
        }
    }

    void paletteHasFourFixedRowsOfTwentyTwo()
    {
        QWidget *palette = child(w.get(), "palette");
        QCOMPARE(QAccessible::queryAccessibleInterface(palette)->childCount(), 88);
        QCOMPARE(palette->height(), 92);
        QCOMPARE(paletteItem("ko_kai").rect(), QRect(0, 2, 24, 22));
        QCOMPARE(paletteItem("tho_thung").rect(), QRect(21 * 24, 2, 24, 22));
        QCOMPARE(paletteItem("maitaikhu").rect(), QRect(21 * 24, 68, 24, 22));
        // The character, not the place, decides what a cell shows and types.
        QCOMPARE(paletteItem("lo_ling").rect().y(), 24);
        QCOMPARE(paletteItem("lo_ling").name(), QString::fromUtf8("\u0E25 lo ling"));
        QCOMPARE(paletteItem("ru").rect().y(), 46);
        QCOMPARE(paletteItem("ru").name(), QString::fromUtf8("\u0E24 ru"));
        QCOMPARE(paletteItem("lu").name(), QString::fromUtf8("\u0E26 lu"));
        for (const char *gap : {"nikhahit", "baht", "gap_after_baht", "gap_after_fongman", "gap_after_khomut"}) {
            QVERIFY2(!paletteItem(gap).isButton(), gap);
            QVERIFY2(paletteItem(gap).face()->text(QAccessible::Description).isEmpty(), gap);
        }
        QCOMPARE(palette->focusPolicy(), Qt::NoFocus);
        QCOMPARE(child(w.get(), "letterPanel")->focusPolicy(), Qt::NoFocus);
    }

    // The pointer resting on a palette button brings up its character's name
    // and the keys that type it in the key map, which go when the pointer
    // moves on to another cell; the description says the same. Candidates
    // have the same tips; gaps and letters have none.
    void tooltipsNameTheCharacterAndItsKey()
    {
        struct Case {
            const char *item;
            const char *tip;
        };
        const Case cases[] = {
            {"ko_kai", "\u0E01 ko kai \u2013 key d"},
            {"karan", "\u0E4C karan (thanthakhat) \u2013 key N"},
            {"sun", "\u0E50 0 sun \u2013 key Q"},
            {"lo_ling", "\u0E25 lo ling \u2013 keys 1 ]"},
            {"kho_khuat", "\u0E03 kho khuat \u2013 no key"},
            {"lu", "\u0E26 lu \u2013 no key"},
        };
        for (const Case &c : cases) {
            QCOMPARE(tipAt(paletteItem(c.item)), QString::fromUtf8(c.tip));
            QCOMPARE(paletteItem(c.item).face()->text(QAccessible::Description), QString::fromUtf8(c.tip));
        }
        paletteItem("ha").hover();
        QTRY_VERIFY(!QToolTip::isVisible());

        for (const char *gap : {"nikhahit", "baht", "gap_after_khomut"})
            QVERIFY2(tipAt(paletteItem(gap)).isEmpty(), gap);
        QVERIFY(tipAt(letter('G')).isEmpty());
        hover('g');
        QCOMPARE(tipAt(candidate(w.get(), 0)), QString::fromUtf8("\u0E01 ko kai \u2013 key d"));
        hover('k');
        QCOMPARE(candidate(w.get(), 1).face()->text(QAccessible::Description),
                 QString::fromUtf8("\u0E02 kho khai \u2013 key -"));
    }

    void pressesTypeInEveryModeWithAnyButton()
    {
        for (int mode = 0; mode < 3; ++mode) {
            if (mode == 1)
                item(w.get(), "thaiInputItem")->trigger();   // the key map
            if (mode == 2)
                phonetic();
            line->clear();
            paletteItem("ko_kai").click();
            paletteItem("mai_ek").click(Qt::RightButton);
            paletteItem("sara_i").click(Qt::MiddleButton);
            QCOMPARE(bytesOf(line), str(KoKai, SaraI, MaiEk));
            QCOMPARE(QApplication::focusWidget(), line);
        }
    }

    void doubleClickTypesTwiceAndGapsFollowTheirCells()
    {
        const KeyCell ko = paletteItem("ko_kai");
        ko.send(QEvent::MouseButtonPress, Qt::LeftButton);
        ko.send(QEvent::MouseButtonRelease, Qt::LeftButton);
        ko.send(QEvent::MouseButtonDblClick, Qt::LeftButton);
        ko.send(QEvent::MouseButtonRelease, Qt::LeftButton);
        QCOMPARE(bytesOf(line), str(KoKai, KoKai));

        paletteItem("nikhahit").click();   // nikhahit, composed with ko kai
        paletteItem("baht").click();
        paletteItem("gap_after_baht").click();
        paletteItem("gap_after_fongman").click();
        paletteItem("gap_after_khomut").click();
        QCOMPARE(bytesOf(line), str(KoKai, KoKai, Nikhahit));
    }

    // A press is an explicit choice: the letter pending is taken first, then
    // the pressed character typed (a mark composed onto it).
    void pressWhileALetterIsPendingTakesItThenTypes()
    {
        phonetic();
        QTest::keyClick(line, Qt::Key_K);
        paletteItem("mai_tho").click();
        QCOMPARE(bytesOf(line), str(KhoKhwai, MaiTho));
        QCOMPARE(session().pendingLetter(), 0);
        QTest::keyClick(line, Qt::Key_N);
        paletteItem("baht").click();   // 0xA0 takes the letter too, and inserts nothing
        QCOMPARE(bytesOf(line), str(KhoKhwai, MaiTho, NoNu));
        ctrl(Qt::Key_Z);   // the press and the letter it took are steps of their own
        QCOMPARE(bytesOf(line), str(KhoKhwai, MaiTho));
    }

    void hoverShowsTheLettersCandidatesUnderIt()
    {
        QWidget *panel = child(w.get(), "letterPanel");
        QCOMPARE(QAccessible::queryAccessibleInterface(panel)->childCount(), 24 + 8);
        for (std::size_t i = 0; i < StripLetters.size(); ++i) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(panel)->child(int(i));
            QCOMPARE(face->role(), QAccessible::StaticText);
            QCOMPARE(face->text(QAccessible::Name), QString(QLatin1Char(char(StripLetters[i]))));   // no Q, no V
        }
        QVERIFY(shownCandidates().isEmpty());

        hover('t');
        QCOMPARE(shownCandidates().size(), 8);
        QCOMPARE(candidate(w.get(), 0).rect(), QRect(349, 25, 21, 24));
        hover('x');
        QCOMPARE(shownCandidates().size(), 6);
        QCOMPARE(candidate(w.get(), 0).rect().x(), 391);
        hover('z');
        QCOMPARE(candidate(w.get(), 0).rect().x(), 391);

        hover('b');
        QCOMPARE(shownCandidates(), QList<int>{0});
        QCOMPARE(candidate(w.get(), 0).name(), QString::fromUtf8("\u0E1A bo baimai"));
        QCOMPARE(candidate(w.get(), 0).rect().x(), letter('b').rect().x() + 1);

        hover('a');
        QCOMPARE(shownCandidates().size(), 6);
        hover('g');
        QCOMPARE(shownCandidates(), QList<int>{0});
        QCOMPARE(candidate(w.get(), 0).name(), QString::fromUtf8("\u0E01 ko kai"));

        // Moving on to the candidates, or off the panel, leaves them in sight.
        candidate(w.get(), 0).hover();
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(panel, &leave);
        QCOMPARE(shownCandidates(), QList<int>{0});
    }

    // Over assistive technology each button is named by its character and
    // its Press action types it once, as a mouse press does; gaps are no
    // buttons, and a keyboard out of sight types nothing.
    void buttonsAreNamedAndPressableByAssistiveTechnology()
    {
        auto press = [](const KeyCell &cell) {
            QAccessibleInterface *face = cell.face();
            QVERIFY(face && face->actionInterface());
            QCOMPARE(face->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
            face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        };

        QCOMPARE(paletteItem("ko_kai").name(), QString::fromUtf8("\u0E01 ko kai"));
        QCOMPARE(paletteItem("karan").name(), QString::fromUtf8("\u0E4C karan (thanthakhat)"));
        for (const char *gap : {"nikhahit", "baht", "gap_after_baht"}) {
            QVERIFY2(paletteItem(gap).name().isEmpty(), gap);
            QVERIFY2(!paletteItem(gap).face()->actionInterface(), gap);
        }
        QVERIFY(!letter('K').face()->actionInterface());

        press(paletteItem("ko_kai"));
        press(paletteItem("mai_ek"));
        QCOMPARE(bytesOf(line), str(KoKai, MaiEk));

        hover('k');
        QCOMPARE(candidate(w.get(), 1).name(), QString::fromUtf8("\u0E02 kho khai"));
        hover('g');
        QCOMPARE(candidate(w.get(), 0).name(), QString::fromUtf8("\u0E01 ko kai"));
        press(candidate(w.get(), 0));
        QCOMPARE(bytesOf(line), str(KoKai, MaiEk, KoKai));
        press(candidate(w.get(), 1));   // hidden: not in sight, types nothing
        QCOMPARE(bytesOf(line), str(KoKai, MaiEk, KoKai));

        QTest::keyClick(line, Qt::Key_F4);   // the palette goes out of sight
        QVERIFY(paletteItem("ko_kai").face()->state().invisible);
        press(paletteItem("ko_kai"));
        QCOMPARE(bytesOf(line), str(KoKai, MaiEk, KoKai));

        // Each cell finds its way back to its keyboard and is found at its place.
        QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(child(w.get(), "letterPanel"));
        const KeyCell ko = candidate(w.get(), 0);
        QCOMPARE(ko.face()->parent(), panel);
        QCOMPARE(panel->indexOfChild(ko.face()), ko.index);
        const QPoint onScreen = ko.face()->rect().center();
        QCOMPARE(panel->childAt(onScreen.x(), onScreen.y()), ko.face());
    }

    void hoverLeavesThePhoneticStateAndCandidatesType()
    {
        phonetic();
        QTest::keyClick(line, Qt::Key_K);
        hover('s');
        QCOMPARE(session().pendingLetter(), 'K');
        QCOMPARE(session().candidateIndex(), 1);
        candidate(w.get(), 1).click();   // takes the pending kho khwai, then types so sala
        QCOMPARE(bytesOf(line), str(KhoKhwai, SoSala));
        candidate(w.get(), 1).click();
        QCOMPARE(bytesOf(line), str(KhoKhwai, SoSala, SoSala));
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
            QCOMPARE(child<QFrame>(w.get(), "letterPanel")->isVisibleTo(w.get()), s.panel);
            QCOMPARE(child(w.get(), "palette")->isVisibleTo(w.get()), s.palette);
            QCOMPARE(line->y(), s.editTop);
            QCOMPARE(line->y(), s.editTop);
            if (s.palette)
                QCOMPARE(child(w.get(), "palette")->y(), s.panel ? 52 : 0);
            QCOMPARE(w->centralWidget()->height(), lineHeight + s.editTop);
            QTRY_COMPARE(w->geometry().topLeft(), corner);
        }
    }
};

QTEST_MAIN(KeyboardsTest)
#include "KeyboardsTest.moc"
