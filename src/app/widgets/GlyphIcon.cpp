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

class GlyphIconEngine final : public QIconEngine {
public:
    explicit GlyphIconEngine(const QPixmap &cell) : cell_(cell) {}

    QIconEngine *clone() const override { return new GlyphIconEngine(cell_); }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override { return render(size, 1.0); }

    // The toolkit asks for the icon's size in device pixels, with the ratio.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        return render(size, scale);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->drawPixmap(rect.topLeft(), render((QSizeF(rect.size()) * scale).toSize(), scale));
        painter->restore();
    }

private:
    // A pixmap of room device pixels, the cell scaled by a whole factor in
    // its middle. A cell that fills its room unscaled is its own picture.
    QPixmap render(QSize room, qreal scale) const
    {
        if (room == cell_.size() && scale == 1.0)
            return cell_;
        QPixmap out(room);
        out.fill(Qt::transparent);
        if (!cell_.isNull()) {
            const int factor = glyphScale(cell_.size(), room, scale);
            const QSize drawn = cell_.size() * factor;
            QPainter painter(&out);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            painter.drawPixmap(
                QRect(QPoint((room.width() - drawn.width()) / 2, (room.height() - drawn.height()) / 2), drawn), cell_);
        }
        out.setDevicePixelRatio(scale);
        return out;
    }

    QPixmap cell_;
};

}   // namespace

QIcon glyphIcon(const QPixmap &cell) { return QIcon(new GlyphIconEngine(cell)); }

}   // namespace korvo
