#include "KeyboardCells.h"

#include "AccessibleChildren.h"
#include "CandidateStrip.h"
#include "GlyphCells.h"
#include "GlyphIcon.h"
#include "Palette.h"
#include "QtTis620.h"

#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionToolButton>
#include <QToolTip>
#include <QWindow>

namespace korvo {
namespace {

using Look = KeyboardCells::Cell::Look;

// What assistive technology is told of a button that types: the character
// itself and its name, as "ko kai" for the first consonant.
QString accessibleNameOf(Byte character)
{
    const char *name = characterName(character);
    if (!name)
        return {};
    return toQString(std::string_view(reinterpret_cast<const char *>(&character), 1)) + QLatin1Char(' ')
           + QLatin1String(name);
}

// One cell as assistive technology sees it: a button, with its character's
// name and a Press action that types it once, as a mouse press does; a
// letter label, named by its letter; or a gap, with neither.
class CellFace final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CellFace(KeyboardCells *keyboard, int index) : keyboard_(keyboard), index_(index) {}

    KeyboardCells *keyboard() const { return keyboard_; }
    int index() const { return index_; }

    bool isValid() const override { return keyboard_ && index_ < keyboard_->cellCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return keyboard_ ? keyboard_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(keyboard_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QAccessible::Role role() const override
    {
        if (!isValid())
            return QAccessible::NoRole;
        switch (cell().look) {
        case Look::GlyphButton:
        case Look::KeyCap:
            return QAccessible::Button;
        case Look::Label:
            return QAccessible::StaticText;
        case Look::Gap:
            break;
        }
        return QAccessible::Client;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !isValid() || !cell().shown || !keyboard_->isVisible();
        return state;
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect at = keyboard_->cellRect(index_);
        return {keyboard_->mapToGlobal(at.topLeft()), at.size()};
    }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return {};
        if (QString given = keyboard_->givenText(index_, kind); !given.isNull())
            return given;
        const KeyboardCells::Cell &shown = cell();
        if (kind == QAccessible::Description)
            return shown.tip ? QString::fromLatin1(shown.tip) : QString();
        if (kind != QAccessible::Name)
            return {};
        switch (shown.look) {
        case Look::GlyphButton:
            return accessibleNameOf(shown.character);
        case Look::Label:
            return QString(QLatin1Char(char(shown.character)));
        case Look::KeyCap:
        case Look::Gap:
            break;
        }
        return {};
    }

    void setText(QAccessible::Text, const QString &) override {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface && role() == QAccessible::Button)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && isValid())
            keyboard_->press(index_);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    const KeyboardCells::Cell &cell() const { return keyboard_->cell(index_); }

    QPointer<KeyboardCells> keyboard_;
    int index_;
};

// The keyboard as assistive technology sees it: its cells are its children.
// They are made when first asked for and live as long as the keyboard's face.
class KeyboardFace final : public QAccessibleWidget {
public:
    explicit KeyboardFace(KeyboardCells *keyboard) : QAccessibleWidget(keyboard, keyboard->accessibleRole()) {}

    int childCount() const override { return keyboard()->cellCount(); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= keyboard()->cellCount())
            return nullptr;
        return cells_.at(index, [&] { return new CellFace(keyboard(), index); });
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *face = dynamic_cast<const CellFace *>(child);
        return face && face->keyboard() == keyboard() ? face->index() : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const int index = keyboard()->cellAt(keyboard()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : nullptr;
    }

private:
    KeyboardCells *keyboard() const { return static_cast<KeyboardCells *>(widget()); }

    mutable AccessibleChildren cells_;
};

QAccessibleInterface *keyboardFaceFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(KeyboardCells::staticMetaObject.className()))
        return new KeyboardFace(static_cast<KeyboardCells *>(object));
    return nullptr;
}

// A letter's picture in the colour of the palette's text, as a label's text
// would be drawn; in black, the usual colour, it is the picture itself.
QPixmap inColour(const QPixmap &picture, const QColor &colour)
{
    if (colour == Qt::black || picture.isNull())
        return picture;
    QPixmap tinted = picture;
    QPainter painter(&tinted);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(tinted.rect(), colour);
    return tinted;
}

void tellAssistiveTechnology(KeyboardCells *keyboard, int index, QAccessible::Event what)
{
    QAccessibleEvent event(keyboard, what);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

}   // namespace

KeyboardCells::KeyboardCells(QWidget *parent, const GlyphImageList &images, std::function<void(Byte)> type,
                             QAccessible::Role role)
    : QFrame(parent), images_(images), type_(std::move(type)), role_(role)
{
    static const bool factoryInstalled = (QAccessible::installFactory(keyboardFaceFactory), true);
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::NoFocus);   // the edit line keeps the focus
    setMouseTracking(true);
}

void KeyboardCells::setCells(std::vector<Cell> cells)
{
    cells_ = std::move(cells);
    hover_ = pressed_ = grabbed_ = -1;
    down_ = false;
    update();
}

void KeyboardCells::setCell(int index, const Cell &cell)
{
    const Cell was = cells_[std::size_t(index)];
    if (was == cell)
        return;
    updateCell(index);
    cells_[std::size_t(index)] = cell;
    updateCell(index);
    if (!cell.shown) {
        if (hover_ == index)
            hover_ = -1;
        if (pressed_ == index)
            pressed_ = -1;
    }
    if (!QAccessible::isActive())
        return;
    if (was.shown != cell.shown)
        tellAssistiveTechnology(this, index, cell.shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    if (was.character != cell.character)
        tellAssistiveTechnology(this, index, QAccessible::NameChanged);
    if (was.rect != cell.rect)
        tellAssistiveTechnology(this, index, QAccessible::LocationChanged);
}

QRect KeyboardCells::cellRect(int index) const
{
    const CellRect &at = cell(index).rect;
    return {at.x, at.y, at.width, at.height};
}

int KeyboardCells::cellAt(QPoint point) const
{
    for (int index = 0; index < cellCount(); ++index)
        if (cell(index).shown && cellRect(index).contains(point))
            return index;
    return -1;
}

QString KeyboardCells::givenText(int index, QAccessible::Text kind) const
{
    return texts_ ? texts_(index, kind) : QString();
}

void KeyboardCells::press(int index, bool shiftLevel)
{
    if (index < 0 || index >= cellCount() || !isVisible())
        return;
    const Cell &pressed = cell(index);
    if (!pressed.shown || !pressed.pressable)
        return;
    if (pressHandler_)
        pressHandler_(index, shiftLevel);
    else
        type_(pressed.character);
}

bool KeyboardCells::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QFrame::event(event);
    // The tip goes when the pointer leaves the cell, as it would leave a
    // button; without a tip of its own the cell leaves the event to the parent.
    const auto *help = static_cast<QHelpEvent *>(event);
    const int index = cellAt(help->pos());
    QString tip = index >= 0 ? givenText(index, QAccessible::Description) : QString();
    if (tip.isNull() && index >= 0 && cell(index).tip)
        tip = QString::fromLatin1(cell(index).tip);
    if (!tip.isEmpty())
        QToolTip::showText(help->globalPos(), tip, this, cellRect(index));
    else
        event->ignore();
    return true;
}

void KeyboardCells::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    drawFrame(&painter);
    for (int index = 0; index < cellCount(); ++index) {
        const Cell &shown = cell(index);
        if (!shown.shown || shown.look == Look::Gap || !event->rect().intersects(cellRect(index)))
            continue;
        // Each cell is drawn from its own origin and clipped to its rectangle,
        // as a widget of its own would be: at a fractional device-pixel ratio
        // the style rounds lines from the origin.
        painter.save();
        painter.translate(cellRect(index).topLeft());
        painter.setClipRect(QRect(QPoint(), cellRect(index).size()), Qt::IntersectClip);
        if (shown.look == Look::Label) {
            paintLabel(painter, index);
        } else {
            paintButton(painter, index);
            if (shown.look == Look::KeyCap && decorate_)
                decorate_(painter, index);
        }
        painter.restore();
    }
}

// The cell as the style draws a QToolButton of its size with the glyph as
// its icon: raised, lit under the pointer, sunken while the left mouse
// button holds it down with the pointer on it.
void KeyboardCells::paintButton(QPainter &painter, int index) const
{
    QStyleOptionToolButton option;
    option.initFrom(this);
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    option.styleObject = nullptr;   // a cell has no style state of its own
    option.rect = QRect(QPoint(), cellRect(index).size());
    option.pos = mapToParent(cellRect(index).topLeft());
    option.font = font();
    option.iconSize = QSize(glyphs::CellWidth, glyphs::CellHeight);
    if (cell(index).look == Look::GlyphButton)
        option.icon = glyphIcon(images_.cell(glyphs::cellOf(cell(index).character)));
    option.arrowType = Qt::NoArrow;
    option.toolButtonStyle = Qt::ToolButtonIconOnly;
    option.features = QStyleOptionToolButton::PopupDelay;   // a tool button's default popup mode
    option.subControls = QStyle::SC_ToolButton;
    option.activeSubControls = QStyle::SC_None;
    if (hover_ == index) {
        option.state |= QStyle::State_MouseOver;
        option.activeSubControls = QStyle::SC_ToolButton;
    }
    if ((pressed_ == index && down_) || cell(index).lit) {
        option.state |= QStyle::State_Sunken;
        option.activeSubControls |= QStyle::SC_ToolButton;
    } else {
        option.state |= QStyle::State_Raised;
    }
    style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
}

// The cell as a QLabel with a sunken panel frame of one pixel draws its
// centred picture: the letter's, scaled by whole pixels as the glyphs are,
// so that it is drawn with no face to load and no text to lay out.
void KeyboardCells::paintLabel(QPainter &painter, int index) const
{
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    if (hover_ == index)
        frame.state |= QStyle::State_MouseOver;
    frame.styleObject = nullptr;
    frame.rect = QRect(QPoint(), cellRect(index).size());
    frame.frameShape = QFrame::Panel;
    frame.lineWidth = 1;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);
    drawGlyph(painter, frame.rect.adjusted(1, 1, -1, -1),
              inColour(letters_.cell(letterCellOf(cell(index).character)), palette().color(QPalette::WindowText)));
}

// Every mouse button types, on the press; the left one also holds a button
// down, as it would a QToolButton. The first button pressed takes the
// mouse for the cell under it until all are released.
void KeyboardCells::mousePressEvent(QMouseEvent *event)
{
    const int index = cellAt(event->position().toPoint());
    if (event->buttons() == event->button())
        grabbed_ = index;
    if (event->button() == Qt::LeftButton && index >= 0 && cell(index).look != Look::Label
        && cell(index).look != Look::Gap) {
        pressed_ = index;
        down_ = true;
        updateCell(index);
    }
    press(index, event->button() == Qt::RightButton || (event->modifiers() & Qt::ShiftModifier));
}

// The second press of a double-click types too.
void KeyboardCells::mouseDoubleClickEvent(QMouseEvent *event) { mousePressEvent(event); }

void KeyboardCells::mouseMoveEvent(QMouseEvent *event)
{
    const int under = cellAt(event->position().toPoint());
    // While the mouse is held, the cell that took it stays lit wherever the
    // pointer goes, and a held button rises while the pointer is off it.
    const int index = event->buttons() == Qt::NoButton ? under : grabbed_;
    setHovered(index);
    if (pressed_ >= 0 && down_ != (under == pressed_)) {
        down_ = !down_;
        updateCell(pressed_);
    }
    if (index >= 0 && hovered_)
        hovered_(index);
}

void KeyboardCells::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && pressed_ >= 0) {
        updateCell(pressed_);
        pressed_ = -1;
    }
    if (event->buttons() == Qt::NoButton) {
        grabbed_ = -1;
        setHovered(cellAt(event->position().toPoint()));
    }
}

void KeyboardCells::leaveEvent(QEvent *event)
{
    setHovered(-1);
    QFrame::leaveEvent(event);
}

void KeyboardCells::setHovered(int index)
{
    if (index == hover_)
        return;
    updateCell(hover_);
    hover_ = index;
    updateCell(hover_);
}

void KeyboardCells::updateCell(int index)
{
    if (index >= 0 && index < cellCount())
        update(cellRect(index));
}

}   // namespace korvo
