// A glyph cell as a button's icon, drawn at any device-pixel ratio by whole
// pixels: each pixel of the 12 x 16 cell becomes a square of device pixels,
// never smoothed, as large as the icon's room allows.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace korvo {

QIcon glyphIcon(const QPixmap &cell);

// The whole factor by which a cell is drawn into room device pixels at this
// ratio: the ratio rounded, made smaller until the cell fits, at least 1.
int glyphScale(QSize cell, QSize room, qreal ratio);

}   // namespace korvo
