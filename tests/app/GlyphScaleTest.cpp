// The on-screen keyboards' cells at the device-pixel ratio of QT_SCALE_FACTOR:
// glyphs and letters scaled by whole pixels, never smoothed, and every cell
// drawn as the widget it stands for would draw itself, in each state the
// mouse gives it.
#include "CandidateStrip.h"
#include "GlyphCells.h"
#include "GlyphIcon.h"
#include "OnScreenKeyboards.h"
#include "Probe.h"

#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The ratio the test runs at, and the whole factor that fits a 12 x 16 cell
// into its 12 x 16 room at it.
qreal ratio() { return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble(); }
int factor() { return qMax(1, int(ratio() + 1e-9)); }
// The whole factor that fits a letter's cell into a label's room of 19 x 20
// at the ratio, which has room for the ratio rounded.
int letterFactor() { return qMax(1, qRound(ratio())); }
// The room inside a letter label's frame.
const QSize LabelRoom(korvo::LetterLabelWidth - 2, korvo::LetterLabelHeight - 2);

// The pixels of a picture that are ink, in the box that holds them: black
// on white.
QImage inkPattern(const QImage &picture, const std::function<bool(QRgb)> &isInk)
{
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (isInk(picture.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    QImage pattern(box.size(), QImage::Format_RGB32);
    pattern.fill(Qt::white);
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            if (isInk(picture.pixel(box.left() + x, box.top() + y)))
                pattern.setPixel(x, y, qRgb(0, 0, 0));
    return pattern;
}
bool isBlack(QRgb pixel) { return pixel == qRgb(0, 0, 0); }
bool isOpaque(QRgb pixel) { return qAlpha(pixel) > 0; }

// A picture of room (in pixels of the widget) at the test's ratio, with the
// cell in its middle, each of its pixels a square of letterFactor() device
// pixels.
QPixmap pictureInRoom(const QPixmap &cell, QSize room)
{
    const QSize device = (QSizeF(room) * ratio()).toSize();
    const QImage scaled
        = cell.toImage().scaled(cell.size() * letterFactor(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage picture(device, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter(&picture).drawImage(QPoint((device.width() - scaled.width()) / 2, (device.height() - scaled.height()) / 2),
                                 scaled);
    QPixmap pixmap = QPixmap::fromImage(picture);
    pixmap.setDevicePixelRatio(ratio());
    return pixmap;
}

// What the window shows of a rectangle of a widget in it, drawn from the
// window's origin, as on the screen.
QImage lookOf(QWidget *widget, QRect rect)
{
    const QRect inWindow(widget->mapTo(widget->window(), rect.topLeft()), rect.size());
    return widget->window()->grab(inWindow).toImage().convertToFormat(QImage::Format_RGB32);
}
QImage lookOf(QWidget *widget) { return lookOf(widget, widget->rect()); }
QImage lookOf(const KeyCell &cell) { return lookOf(cell.keyboard, cell.rect()); }

// How something looks as the mouse comes from afar, moves over it, presses
// it with the left button, leaves it and comes back with the button held,
// and lets go. The mouse goes to the window, which finds the widget under it,
// as the window system's mouse would.
QList<QImage> looksThroughAPress(QWidget *window, QWidget *target, QPoint at, const std::function<QImage()> &look)
{
    QWindow *shown = window->windowHandle();
    const QPoint away(window->width() - 4, window->height() - 4);   // over no keyboard
    const QPoint on = target->mapTo(window, at);
    QList<QImage> looks;
    QTest::mouseMove(shown, away);
    looks << look();
    QTest::mouseMove(shown, on);
    looks << look();
    QTest::mousePress(shown, Qt::LeftButton, {}, on);
    looks << look();
    QTest::mouseMove(shown, away);
    looks << look();
    QTest::mouseMove(shown, on);
    looks << look();
    QTest::mouseRelease(shown, Qt::LeftButton, {}, on);
    looks << look();
    return looks;
}

const char *const States[] = {"away", "hovered", "pressed", "held off it", "held back on it", "released"};

}   // namespace

class GlyphScaleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window_;
    const korvo::GlyphImageList glyphs_ = korvo::GlyphImageList::ofThaiGlyphs();
    const korvo::GlyphImageList letters_ = korvo::GlyphImageList::ofStripLetters();
    QPixmap letterPicture(char letter) const { return letters_.cell(korvo::letterCellOf(korvo::Byte(letter))); }

private slots:
    void init()
    {
        window_ = std::make_unique<QWidget>();
        new korvo::OnScreenKeyboards(window_.get(), [](korvo::Byte) {});
        window_->resize(600, 220);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QCOMPARE(window_->devicePixelRatioF(), ratio());
    }

    void cleanup() { window_.reset(); }

    void cellsStayBlackAndWhite()
    {
        for (const char *name : {"ko_kai", "mai_ek", "sara_u", "tho_than", "lakkhangyao"}) {
            const KeyCell cell = paletteCell(window_.get(), name);
            const QImage shot = lookOf(cell);
            const korvo::Byte character = korvo::PaletteItems[std::size_t(cell.index)].character;
            const QImage glyph = glyphs_.cell(korvo::glyphs::cellOf(character)).toImage();
            int ink = 0;
            for (int y = 0; y < glyph.height(); ++y)
                for (int x = 0; x < glyph.width(); ++x)
                    ink += qAlpha(glyph.pixel(x, y)) > 0;

            // Every dark pixel is pure black, and there are as many as the
            // cell's ink scaled by the factor in both directions.
            int black = 0, grey = 0;
            for (int y = 0; y < shot.height(); ++y) {
                for (int x = 0; x < shot.width(); ++x) {
                    const int level = qGray(shot.pixel(x, y));
                    black += shot.pixel(x, y) == qRgb(0, 0, 0);
                    grey += level > 0 && level < 96;
                }
            }
            QVERIFY2(grey == 0, qPrintable(QStringLiteral("%1: %2 smoothed pixels").arg(name).arg(grey)));
            QVERIFY2(black == ink * factor() * factor(),
                     qPrintable(QStringLiteral("%1: %2 black, %3 ink").arg(name).arg(black).arg(ink)));
        }
    }

    // A letter label shows its own letter's picture and nothing else dark,
    // each pixel of it a square of device pixels, never smoothed.
    void lettersStayBlackAndWhite()
    {
        for (const char letter : {'A', 'G', 'M', 'W', 'Z'}) {
            const QImage shot = lookOf(letterCell(window_.get(), letter));
            int grey = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x) {
                    const int level = qGray(shot.pixel(x, y));
                    grey += level > 0 && level < 96;
                }
            QVERIFY2(grey == 0, qPrintable(QStringLiteral("%1: %2 smoothed pixels").arg(letter).arg(grey)));
            const QImage ink = inkPattern(letterPicture(letter).toImage(), isOpaque);
            QVERIFY2(inkPattern(shot, isBlack)
                         == ink.scaled(ink.size() * letterFactor(), Qt::IgnoreAspectRatio, Qt::FastTransformation),
                     qPrintable(QString(QLatin1Char(letter))));
        }
    }

    // A letter is drawn in the colour of the palette's text, as a label's
    // text would be: black only where that is black.
    void lettersTakeTheTextColour()
    {
        QWidget *panel = child(window_.get(), "letterPanel");
        QPalette colours = panel->palette();
        colours.setColor(QPalette::WindowText, QColor(0, 0, 255));
        panel->setPalette(colours);
        const QImage shot = lookOf(letterCell(window_.get(), 'G'));
        const QImage ink = inkPattern(letterPicture('G').toImage(), isOpaque);
        QVERIFY(inkPattern(shot, [](QRgb pixel) { return pixel == qRgb(0, 0, 255); })
                == ink.scaled(ink.size() * letterFactor(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
        QVERIFY(inkPattern(shot, isBlack).isNull());
    }

    // A palette button and a candidate look as a QToolButton of their size
    // with the glyph as its icon, and a letter as a QLabel with a sunken
    // panel frame showing the letter's picture in its middle: in every
    // state, pixel for pixel.
    void cellsLookAsTheWidgetsTheyStandFor()
    {
        const QPixmap koKai = glyphs_.cell(korvo::glyphs::cellOf(korvo::KoKai));
        auto toolButton = [&](QSize size, QPoint at) {
            auto *button = new QToolButton(window_.get());
            button->setIconSize(QSize(korvo::glyphs::CellWidth, korvo::glyphs::CellHeight));
            button->setIcon(korvo::glyphIcon(koKai));
            button->setFocusPolicy(Qt::NoFocus);
            button->setGeometry(QRect(at, size));
            button->show();
            return button;
        };
        QWidget *paletteButton = toolButton(QSize(24, 22), QPoint(0, 150));
        QWidget *candidateButton = toolButton(QSize(21, 24), QPoint(40, 150));
        auto *label = new QLabel(window_.get());
        label->setPixmap(pictureInRoom(letterPicture('A'), LabelRoom));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(80, 150, korvo::LetterLabelWidth, korvo::LetterLabelHeight);
        label->show();

        const KeyCell g = letterCell(window_.get(), 'G');
        QTest::mouseMove(window_->windowHandle(), g.keyboard->mapTo(window_.get(), g.centre()));
        const KeyCell candidateCell = candidate(window_.get(), 0);
        QVERIFY(candidateCell.shown());
        QCOMPARE(candidateCell.name(), QString::fromUtf8("\u0E01 ko kai"));

        struct Pair {
            const char *what;
            QWidget *reference;
            KeyCell cell;
            bool button;   // lit under the mouse and sunken while pressed
        };
        const Pair pairs[] = {
            {"palette button", paletteButton, paletteCell(window_.get(), "ko_kai"), true},
            {"candidate", candidateButton, candidateCell, true},
            {"letter", label, letterCell(window_.get(), 'A'), false},
        };
        for (const Pair &pair : pairs) {
            const QList<QImage> wanted = looksThroughAPress(
                window_.get(), pair.reference, pair.reference->rect().center(), [&] { return lookOf(pair.reference); });
            const QList<QImage> painted = looksThroughAPress(window_.get(), pair.cell.keyboard, pair.cell.centre(),
                                                             [&] { return lookOf(pair.cell); });
            // The mouse reached the reference: it lit up and went down.
            if (pair.button)
                QVERIFY2(wanted[1] != wanted[0] && wanted[2] != wanted[1], pair.what);
            for (int state = 0; state < wanted.size(); ++state)
                QVERIFY2(painted[state] == wanted[state],
                         qPrintable(QStringLiteral("%1, %2").arg(pair.what, States[state])));
        }
    }
};

QTEST_MAIN(GlyphScaleTest)
#include "GlyphScaleTest.moc"
