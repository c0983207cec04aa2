// The on-screen keyboards: the letter strip with its candidate buttons, and
// the character palette, each one widget that paints its cells. Their data
// and positions come from the keyboards library; this class only shows them
// and reports presses.
#pragma once

#include "ByteNames.h"
#include "GlyphImageList.h"

#include <QObject>

#include <functional>

class QFrame;
class QWidget;

namespace korvo {

class KeyboardCells;

class OnScreenKeyboards final : public QObject {
public:
    // Builds both keyboards inside parent, with their glyphs. A press on a
    // cell that types, with any mouse button, calls type with its character.
    // No candidate is in sight until the mouse first moves over a letter.
    OnScreenKeyboards(QWidget *parent, std::function<void(Byte character)> type);

    // The letter panel: 24 letter labels, then 8 candidate buttons.
    QFrame *letterPanel() const;
    // The palette: its 88 items in the order of the palette's table.
    QWidget *palette() const;

private:
    void showCandidatesOf(Byte letter);

    GlyphImageList images_;
    KeyboardCells *letterPanel_;
    KeyboardCells *palette_;
};

}   // namespace korvo
