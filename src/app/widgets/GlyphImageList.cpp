#include "GlyphImageList.h"

#include "GlyphCells.h"

namespace korvo {

GlyphImageList GlyphImageList::ofThaiGlyphs()
{
    GlyphImageList images;
    images.addMasked(QImage(QStringLiteral(":/pictures/glyphs-a0-cf.pbm"), "PBM"));
    images.addMasked(QImage(QStringLiteral(":/pictures/glyphs-d0-ff.pbm"), "PBM"));
    return images;
}

void GlyphImageList::addMasked(const QImage &strip)
{
    // On a picture of two colours the mask is a change of its colour table:
    // white becomes transparent, the other colour black.
    QImage masked = strip.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    QList<QRgb> colours = masked.colorTable();
    for (QRgb &colour : colours)
        colour = (colour & 0xFFFFFF) == 0xFFFFFF ? qRgba(0, 0, 0, 0) : qRgb(0, 0, 0);
    masked.setColorTable(colours);
    // In the pixmaps' own format, so that making them converts nothing.
    masked = masked.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x + glyphs::CellWidth <= masked.width(); x += glyphs::CellWidth)
        cells_.append(QPixmap::fromImage(masked.copy(x, 0, glyphs::CellWidth, glyphs::CellHeight)));
}

}   // namespace korvo
