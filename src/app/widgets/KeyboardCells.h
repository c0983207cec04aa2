// An on-screen keyboard as one widget that paints its cells: glyph buttons
// in the style's tool-button look, letter labels (pictures of their letters)
// in sunken panels, and gaps that draw nothing. It does what a widget per
// cell would do (hover and pressed looks, tooltips, presses with any mouse
// button) without the cost of creating one, and gives assistive technology
// one child per cell.
#pragma once

#include "ByteNames.h"
#include "GlyphImageList.h"
#include "KeyboardGeometry.h"

#include <QAccessible>
#include <QFrame>

#include <functional>
#include <vector>

namespace korvo {

class KeyboardCells final : public QFrame {
    Q_OBJECT
public:
    struct Cell {
        enum class Look {
            Gap,           // draws nothing
            GlyphButton,   // a tool button showing the character's glyph cell
            Label,         // a sunken panel with the picture of the character, a letter
            KeyCap,        // a tool button that the keyboard's decorator draws on
        };
        CellRect rect{};
        Look look = Look::Gap;
        Byte character = EmptySlot;
        bool pressable = false;      // a press with any mouse button types the character
        bool shown = true;           // a cell out of sight draws nothing and takes no press
        const char *tip = nullptr;   // the tooltip, if any
        bool lit = false;            // a button drawn held down, as a key held on the real keyboard

        bool operator==(const Cell &) const = default;
    };

    // A keyboard inside parent; a press on a pressable cell calls type with
    // its character. role is what assistive technology calls the keyboard.
    KeyboardCells(QWidget *parent, const GlyphImageList &images, std::function<void(Byte character)> type,
                  QAccessible::Role role);

    void setCells(std::vector<Cell> cells);
    // The pictures that the labels show: a letter's is the cell of
    // letterCellOf(letter).
    void setLetterPictures(const GlyphImageList &letters) { letters_ = letters; }
    // Changes one cell, repaints it and tells assistive technology what
    // changed; the same cell again changes nothing.
    void setCell(int index, const Cell &cell);
    // Called with the cell that the pointer moves over, or while a mouse
    // button is held, with the cell that took the press.
    void setHoverHandler(std::function<void(int index)> hovered) { hovered_ = std::move(hovered); }

    // Draws what a key cap shows, on the button already drawn, with the
    // painter's origin at the cell's corner.
    void setDecorator(std::function<void(QPainter &painter, int index)> decorate) { decorate_ = std::move(decorate); }
    // The texts of a cell where they are not its character's: its name, and
    // its description, which is also its tooltip. A null string leaves the
    // cell's own.
    void setTexts(std::function<QString(int index, QAccessible::Text kind)> texts) { texts_ = std::move(texts); }
    // Called for a press on a pressable cell in place of type; shiftLevel
    // when the right mouse button or Shift held asks for a key's Shift level.
    void setPressHandler(std::function<void(int index, bool shiftLevel)> pressed)
    {
        pressHandler_ = std::move(pressed);
    }
    // The text that setTexts gives for a cell, or a null string.
    QString givenText(int index, QAccessible::Text kind) const;

    int cellCount() const { return int(cells_.size()); }
    const Cell &cell(int index) const { return cells_[std::size_t(index)]; }
    QRect cellRect(int index) const;
    // The cell in sight at a point of the widget, or -1.
    int cellAt(QPoint point) const;
    QAccessible::Role accessibleRole() const { return role_; }

    // Types the character of a cell in sight, as a press with the mouse
    // does; assistive technology's Press action comes here.
    void press(int index, bool shiftLevel = false);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void paintButton(QPainter &painter, int index) const;
    void paintLabel(QPainter &painter, int index) const;
    void setHovered(int index);
    void updateCell(int index);

    GlyphImageList images_;
    GlyphImageList letters_;
    std::function<void(Byte)> type_;
    std::function<void(int)> hovered_;
    std::function<void(QPainter &, int)> decorate_;
    std::function<QString(int, QAccessible::Text)> texts_;
    std::function<void(int, bool)> pressHandler_;
    QAccessible::Role role_;
    std::vector<Cell> cells_;
    int hover_ = -1;      // the cell under the pointer
    int pressed_ = -1;    // the button held by the left mouse button
    bool down_ = false;   // whether it shows pressed: the pointer is on it
    int grabbed_ = -1;    // the cell that took the press while a mouse button is held
};

}   // namespace korvo
