// A glyph cell as a button's icon, or drawn straight into a rectangle, at
// any device-pixel ratio by whole pixels: each pixel of the cell becomes a
// square of device pixels, never smoothed, as large as the room allows.
#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;

namespace korvo {

QIcon glyphIcon(const QPixmap &cell);

// Draws the cell in the middle of room, a rectangle of the painter's device,
// as the icon would be drawn there.
void drawGlyph(QPainter &painter, const QRect &room, const QPixmap &cell);

}   // namespace korvo
