/*
 * Cuts two strip pictures into one list of glyph cells, white made transparent and every other
 * colour black.
 */
#include "GlyphImageList.h"

#include "GlyphCells.h"

namespace korvo {

GlyphImageList GlyphImageList::ofThaiGlyphs()
{
    GlyphImageList images;
    // Cells are appended, so the order of these calls fixes their indices.
    images.addMasked(QImage(QStringLiteral(":/pictures/glyphs1.pbm"), "PBM"));
    images.addMasked(QImage(QStringLiteral(":/pictures/glyphs2.pbm"), "PBM"));
    return images;
}

void GlyphImageList::addMasked(const QImage &strip)
{
    // The loop writes one QRgb with alpha per pixel.
    QImage masked = strip.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < masked.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            line[x] = (line[x] & 0xFFFFFF) == 0xFFFFFF ? qRgba(0, 0, 0, 0) : qRgb(0, 0, 0);
    }
    // A rest narrower than a cell is dropped: 30 pixels at width 12 give two cells.
    for (int x = 0; x + glyphs::CellWidth <= masked.width(); x += glyphs::CellWidth)
        cells_.append(QPixmap::fromImage(masked.copy(x, 0, glyphs::CellWidth, glyphs::CellHeight)));
}

}   // namespace korvo
