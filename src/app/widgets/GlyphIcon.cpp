#include "GlyphIcon.h"

#include <QIconEngine>
#include <QPainter>

#include <cmath>

namespace korvo {
namespace {

// The whole factor by which a cell is drawn into room device pixels at this
// ratio: the ratio rounded, made smaller until the cell fits, at least 1.
int glyphScale(QSize cell, QSize room, qreal ratio)
{
    int factor = std::max(1, int(std::lround(ratio)));
    while (factor > 1 && (cell.width() * factor > room.width() || cell.height() * factor > room.height()))
        --factor;
    return factor;
}

// A pixmap of room device pixels, the cell scaled by a whole factor in its
// middle. A cell that fills its room unscaled is its own picture.
QPixmap glyphPicture(const QPixmap &cell, QSize room, qreal scale)
{
    if (room == cell.size() && scale == 1.0)
        return cell;
    QPixmap out(room);
    out.fill(Qt::transparent);
    if (!cell.isNull()) {
        const int factor = glyphScale(cell.size(), room, scale);
        const QSize drawn = cell.size() * factor;
        QPainter painter(&out);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawPixmap(
            QRect(QPoint((room.width() - drawn.width()) / 2, (room.height() - drawn.height()) / 2), drawn), cell);
    }
    out.setDevicePixelRatio(scale);
    return out;
}

class GlyphIconEngine final : public QIconEngine {
public:
    explicit GlyphIconEngine(const QPixmap &cell) : cell_(cell) {}

    QIconEngine *clone() const override { return new GlyphIconEngine(cell_); }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override { return glyphPicture(cell_, size, 1.0); }

    // The toolkit asks for the icon's size in device pixels, with the ratio.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        return glyphPicture(cell_, size, scale);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        drawGlyph(*painter, rect, cell_);
    }

private:
    QPixmap cell_;
};

}   // namespace

QIcon glyphIcon(const QPixmap &cell) { return QIcon(new GlyphIconEngine(cell)); }

void drawGlyph(QPainter &painter, const QRect &room, const QPixmap &cell)
{
    const qreal scale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize margin = room.size() - cell.size();
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (scale == 1.0 && margin.width() >= 0 && margin.height() >= 0)
        // The cell itself, with no picture of the room made for it.
        painter.drawPixmap(room.topLeft() + QPoint(margin.width() / 2, margin.height() / 2), cell);
    else
        painter.drawPixmap(room.topLeft(), glyphPicture(cell, (QSizeF(room.size()) * scale).toSize(), scale));
    painter.restore();
}

}   // namespace korvo
