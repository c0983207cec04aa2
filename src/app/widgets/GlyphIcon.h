// A glyph cell as a button's icon, drawn at any device-pixel ratio by whole
// pixels: each pixel of the 12 x 16 cell becomes a square of device pixels,
// never smoothed, as large as the icon's room allows.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace korvo {

QIcon glyphIcon(const QPixmap &cell);

}   // namespace korvo
