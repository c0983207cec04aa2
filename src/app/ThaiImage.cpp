/*
 * Turns a strip of glyph pictures into black-on-transparent pixmaps: pure white pixels become
 * clear, the others solid black, and the strip is cut into cells from left to right.
 */
#include "ThaiImage.h"

void GlyphImageList::addMasked(const QImage &strip)
{
    QImage masked = strip.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = qRgb(255, 255, 255);
    for (int y = 0; y < masked.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            line[x] = (line[x] & 0xFFFFFF) == (transparent & 0xFFFFFF) ? qRgba(0, 0, 0, 0) : qRgb(0, 0, 0);
    }
    // Columns left over after the last whole cell are dropped.
    for (int x = 0; x + CellWidth <= masked.width(); x += CellWidth)
        cells_.append(QPixmap::fromImage(masked.copy(x, 0, CellWidth, CellHeight)));
}
