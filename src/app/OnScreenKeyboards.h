// The on-screen keyboards: the letter strip with its candidate buttons, and
// the character palette. Their data and positions come from the keyboards
// library; this class only shows them and reports presses.
#pragma once

#include "ByteNames.h"
#include "GlyphImageList.h"

#include <QObject>

#include <array>
#include <functional>

class QFrame;
class QLabel;
class QToolButton;
class QWidget;

namespace korvo {

class OnScreenKeyboards final : public QObject {
public:
    // The glyph cell number of an item, a property of each button that types.
    static constexpr const char *CellProperty = "ImageIndex";

    // Builds both keyboards inside parent. A press on a button that types,
    // with any mouse button, calls type with the button's character.
    OnScreenKeyboards(QWidget *parent, std::function<void(Byte character)> type);

    // Fills the image list and shows the glyphs; no candidate is in sight
    // until the mouse first moves over a letter.
    void FormCreate();

    QFrame *letterPanel() const { return Panel1; }
    QWidget *palette() const { return ToolBar2; }
    const GlyphImageList &images() const { return ThaiImage; }

    // A mouse move over a letter label shows that letter's candidates.
    void statictextmousemove(QObject *Sender);

private:
    void createLetterStrip(QWidget *parent);
    void createPalette(QWidget *parent);
    void showGlyph(QWidget *item, int cell);

    std::function<void(Byte)> type_;
    QObject *mouse_;

    QFrame *Panel1;
    std::array<QLabel *, 24> StaticText;   // StaticTexta .. StaticTextz
    QWidget *ToolBar1;
    QWidget *tb2sep;
    std::array<QToolButton *, 8> ToolButton;   // ToolButton1 .. ToolButton8
    QWidget *ToolBar2;

    GlyphImageList ThaiImage;
};

}   // namespace korvo
