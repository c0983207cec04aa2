// Draws the picture of the letter strip's labels from a monospaced face
// hinted for the screen, without smoothing: one cell of LetterCellWidth x
// LetterCellHeight pixels per letter of the strip, in its order, black on
// white.
//
//   letter_strip OUT_DIR [FAMILY] [PIXEL_SIZE]
//
// The strip is committed in src/app/pictures; the build needs no font.
//
// writes OUT_DIR/letters.pbm. Each capital is centred across its cell and
// fills its rows from the top one to the bottom one, on which it stands; a
// letter whose ink does not fit them fails.
#include "CandidateStrip.h"

#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

namespace {

using korvo::LetterCellHeight;
using korvo::LetterCellWidth;

constexpr int Canvas = 64;
constexpr int CanvasBaseline = 40;

[[noreturn]] void fail(const char *what, char letter)
{
    std::fprintf(stderr, "letter_strip: %s (%c)\n", what, letter);
    std::exit(1);
}

// The letter drawn with its baseline on the canvas's row CanvasBaseline.
QImage render(const QFont &font, char letter)
{
    QImage canvas(Canvas, Canvas, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(Canvas / 4, CanvasBaseline), QString(QLatin1Char(letter)));
    return canvas;
}

QRect inkBox(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

// One cell: the ink centred across it, standing on its bottom row.
QImage cell(const QFont &font, char letter)
{
    const QImage glyph = render(font, letter);
    const QRect ink = inkBox(glyph);
    if (ink.isNull())
        fail("no ink", letter);
    const int top = ink.top() - CanvasBaseline + LetterCellHeight;
    if (ink.width() > LetterCellWidth || ink.bottom() != CanvasBaseline - 1 || top < 0)
        fail("does not fit a cell", letter);
    const int left = (LetterCellWidth - ink.width()) / 2;

    QImage out(LetterCellWidth, LetterCellHeight, QImage::Format_RGB32);
    out.fill(Qt::white);
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            if (qGray(glyph.pixel(ink.left() + x, ink.top() + y)) < 128)
                out.setPixel(left + x, top + y, qRgb(0, 0, 0));
    return out;
}

}   // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: letter_strip OUT_DIR [FAMILY] [PIXEL_SIZE]\n");
        return 2;
    }
    // DejaVu Sans Mono at 11 pixels, the strip's size, hinted in full: its
    // instructions put every stem on whole pixels, so that the letters stay
    // clear in one bit a pixel.
    QFont font(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(argc > 3 ? std::atoi(argv[3]) : 11);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    font.setHintingPreference(QFont::PreferFullHinting);
    std::fprintf(stderr, "letter_strip: drawing from %s\n", qPrintable(QFontInfo(font).family()));

    const int letters = int(korvo::StripLetters.size());
    QImage strip(letters * LetterCellWidth, LetterCellHeight, QImage::Format_RGB32);
    {
        QPainter painter(&strip);
        for (int n = 0; n < letters; ++n)
            painter.drawImage(n * LetterCellWidth, 0, cell(font, char(korvo::StripLetters[std::size_t(n)])));
    }
    // Binary PBM: one bit a pixel, 1 for black, read back without parsing text.
    const QImage bits = strip.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    return bits.save(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("letters.pbm")), "PBM") ? 0 : 1;
}
