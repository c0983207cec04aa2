// Draws the two glyph strips of the on-screen keyboards from a Thai outline
// font: 96 cells of 12 x 16 pixels, black on white, one per TIS-620 code
// 0xA0..0xFF, in two strips of 48 cells (576 x 16).
//
//   glyph_strips OUT_DIR [FAMILY] [PIXEL_SIZE] [STRETCH]
//
// The strips are committed in src/app/pictures; the build needs no font.
//
// writes OUT_DIR/glyphs-a0-cf.pbm (codes 0xA0..0xCF) and
// OUT_DIR/glyphs-d0-ff.pbm (codes 0xD0..0xFF). Every cell keeps one geometry
// so that the characters line up on the buttons: column 0 blank; bodies stand
// on row 11 and reach up to row 2, tall strokes start at row 0 (the font's
// ascenders are shortened just above the body, or their tip lengthened),
// tails end by row 15; marks written above a consonant are drawn alone in
// rows 0..4, those written below in rows 10..13.
#include "GlyphCells.h"

#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

using namespace korvo::glyphs;

constexpr int BaselineRow = BodyBottomRow + 1;

[[noreturn]] void fail(const char *what, int code)
{
    std::fprintf(stderr, "glyph_strips: %s (code 0x%02X)\n", what, code);
    std::exit(1);
}

// The glyph drawn large enough to hold it, with its baseline at row 64.
QImage render(const QFont &font, int code)
{
    QImage canvas(96, 96, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(40, 64), QString(QChar(0x0E00 + (code - 0xA0))));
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

// One cell: the ink centred in columns 1..11, at its height over the
// baseline, or moved to the rows of its kind of mark. Empty when the glyph
// does not fit at this size.
std::optional<QImage> fittedCell(const QFont &font, int code)
{
    QImage out(CellWidth, CellHeight, QImage::Format_RGB32);
    out.fill(Qt::white);
    if (BlankCells.contains(korvo::Byte(code)))
        return out;

    const QImage glyph = render(font, code);
    const QRect ink = inkBox(glyph);
    if (ink.isNull())
        fail("no ink", code);
    if (ink.width() > CellWidth - 1)
        return std::nullopt;

    int top = ink.top() - 64 + BaselineRow;
    if (UpperMarks.contains(korvo::Byte(code))) {
        top = UpperMarkBottomRow + 1 - ink.height();
        if (top < 0)
            return std::nullopt;
    } else if (LowerMarks.contains(korvo::Byte(code))) {
        top = LowerMarkTopRow;
        if (top + ink.height() > LowerMarkBottomRow + 1)
            return std::nullopt;
    }
    // A stroke rising above the cell keeps its tip: the rows just above the
    // body are the ones left out.
    const int dropped = top < 0 ? -top : 0;
    if (dropped > BodyTopRow || top + ink.height() > CellHeight)
        return std::nullopt;
    const int left = 1 + (CellWidth - 1 - ink.width()) / 2;

    for (int y = 0; y < ink.height(); ++y) {
        int row = top + y;
        if (row < 0)
            row += dropped;   // the tip, moved down
        else if (row < BodyTopRow && row >= BodyTopRow - dropped)
            continue;   // left out
        for (int x = 0; x < ink.width(); ++x)
            if (qGray(glyph.pixel(ink.left() + x, ink.top() + y)) < 128)
                out.setPixel(left + x, row, qRgb(0, 0, 0));
    }
    // Only tall strokes rise above the body: a tip the font draws a row too
    // high on another consonant (cho chang's) is left out.
    if (code >= korvo::KoKai && code <= korvo::HoNokhuk && !TallConsonants.contains(korvo::Byte(code)))
        for (int row = 0; row < BodyTopRow; ++row)
            for (int x = 0; x < CellWidth; ++x)
                out.setPixel(x, row, qRgb(255, 255, 255));
    if (TallConsonants.contains(korvo::Byte(code)))
        for (int row = top - 1; row >= 0; --row)
            for (int x = 0; x < CellWidth; ++x)
                out.setPixel(x, row, out.pixel(x, row + 1));
    return out;
}

// A glyph too big for the cell at the strip's size (sara am's ring) is drawn
// a little smaller; a mark, drawn alone, as large as its rows allow.
QImage cell(QFont font, int code)
{
    const bool mark = UpperMarks.contains(korvo::Byte(code)) || LowerMarks.contains(korvo::Byte(code));
    for (int size = font.pixelSize() * (mark ? 2 : 1); size >= 8; --size) {
        font.setPixelSize(size);
        if (std::optional<QImage> fitted = fittedCell(font, code))
            return *fitted;
    }
    fail("does not fit a cell", code);
}

// Binary PBM: one bit a pixel, 1 for black, read back without parsing text.
bool writePbm(const QString &path, const QImage &strip)
{
    QImage bits = strip.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    return bits.save(path, "PBM");
}

}   // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: glyph_strips OUT_DIR [FAMILY] [PIXEL_SIZE]\n");
        return 2;
    }
    // Tlwg Typo at 22 px, narrowed to 80 %, gives bodies of rows 2..11 that fit
    // eleven columns.
    QFont font(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("Tlwg Typo"));
    font.setPixelSize(argc > 3 ? std::atoi(argv[3]) : 22);
    font.setStretch(argc > 4 ? std::atoi(argv[4]) : 80);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    font.setHintingPreference(QFont::PreferFullHinting);
    std::fprintf(stderr, "glyph_strips: drawing from %s\n", qPrintable(QFontInfo(font).family()));

    QImage strips[2] = {QImage(CellsPerStrip * CellWidth, CellHeight, QImage::Format_RGB32),
                        QImage(CellsPerStrip * CellWidth, CellHeight, QImage::Format_RGB32)};
    for (int n = 0; n < Cells; ++n) {
        QPainter painter(&strips[n / CellsPerStrip]);
        painter.drawImage((n % CellsPerStrip) * CellWidth, 0, cell(font, characterOf(n)));
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!writePbm(dir.filePath(QStringLiteral("glyphs-a0-cf.pbm")), strips[0])
        || !writePbm(dir.filePath(QStringLiteral("glyphs-d0-ff.pbm")), strips[1]))
        return 1;
    return 0;
}
