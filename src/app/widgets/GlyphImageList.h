// The image list of glyph pictures: cell n shows the character 0xA0 + n.
#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>

namespace korvo {

class GlyphImageList {
public:
    // The image list of the program's two glyph strips, 96 cells.
    static GlyphImageList ofThaiGlyphs();

    // Appends the cells of a strip of two colours, black on white, cut from
    // the left; its white pixels are transparent, so only the black ones are
    // drawn on a button face. A strip of more colours is made two first.
    void addMasked(const QImage &strip);

    int count() const { return int(cells_.size()); }
    // The picture of a cell; an empty one for a cell that is not there.
    QPixmap cell(int n) const { return n >= 0 && n < count() ? cells_.at(n) : QPixmap(); }

private:
    QList<QPixmap> cells_;
};

}   // namespace korvo
