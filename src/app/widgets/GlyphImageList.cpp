#include "GlyphImageList.h"

#include "CandidateStrip.h"
#include "GlyphCells.h"

namespace korvo {

GlyphImageList::GlyphImageList(QSize cellSize) : cellSize_(cellSize) {}

QSize GlyphImageList::defaultCellSize() { return {glyphs::CellWidth, glyphs::CellHeight}; }

GlyphImageList GlyphImageList::ofThaiGlyphs()
{
    GlyphImageList images;
    images.addMasked(QImage(QStringLiteral(":/pictures/glyphs-a0-cf.pbm"), "PBM"));
    images.addMasked(QImage(QStringLiteral(":/pictures/glyphs-d0-ff.pbm"), "PBM"));
    return images;
}

GlyphImageList GlyphImageList::ofStripLetters()
{
    GlyphImageList images(QSize(LetterCellWidth, LetterCellHeight));
    images.addMasked(QImage(QStringLiteral(":/pictures/letters.pbm"), "PBM"));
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
    for (int x = 0; x + cellSize_.width() <= masked.width(); x += cellSize_.width())
        cells_.append(QPixmap::fromImage(masked.copy(QRect(QPoint(x, 0), cellSize_))));
}

}   // namespace korvo
