// What the two on-screen keyboards share: their width, which is the main
// window's, and the rectangle of a cell within a keyboard.
#pragma once

namespace korvo {

// The letter panel, the palette and so the main window are this wide.
inline constexpr int KeyboardWidth = 527;

// A cell's place within its keyboard, in pixels.
struct CellRect {
    int x, y, width, height;

    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }
    constexpr bool operator==(const CellRect &) const = default;
};

}   // namespace korvo
