// An image list of pictures cut from strips of equal cells: the Thai glyphs
// (cell n shows the character 0xA0 + n) or the letter strip's labels.
#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>

namespace korvo {

class GlyphImageList {
public:
    // An empty list of cells of this size; the default is the glyph cell's.
    explicit GlyphImageList(QSize cellSize = defaultCellSize());

    // The image list of the program's two glyph strips, 96 cells.
    static GlyphImageList ofThaiGlyphs();
    // The pictures of the letter strip's labels: cell n shows its n-th letter.
    static GlyphImageList ofStripLetters();

    // Appends the cells of a strip of two colours, black on white, cut from
    // the left; its white pixels are transparent, so only the black ones are
    // drawn on a button face. A strip of more colours is made two first.
    void addMasked(const QImage &strip);

    int count() const { return int(cells_.size()); }
    // The picture of a cell; an empty one for a cell that is not there.
    QPixmap cell(int n) const { return n >= 0 && n < count() ? cells_.at(n) : QPixmap(); }

private:
    static QSize defaultCellSize();

    QSize cellSize_;
    QList<QPixmap> cells_;
};

}   // namespace korvo
