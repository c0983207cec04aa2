#include "KeyMapKeyboard.h"

#include "ByteClasses.h"
#include "Fonts.h"
#include "GlyphImageList.h"
#include "KeyboardCells.h"
#include "Palette.h"
#include "QtTis620.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

#include <vector>

namespace korvo {
namespace {

using Cell = KeyboardCells::Cell;

// The marks that stand on a base of their own when shown alone; sara a and
// sara am are spacing characters.
constexpr ByteSet NonSpacingMarks{MaiHanAkat, {SaraI, Phinthu}, {Maitaikhu, Yamakkan}};

QString asText(Byte character) { return toQString(std::string_view(reinterpret_cast<const char *>(&character), 1)); }

bool isLetter(Byte latin) { return (latin >= 'a' && latin <= 'z') || (latin >= 'A' && latin <= 'Z'); }

// The text of a legend as drawn: marks on a dotted circle, candidates a
// little apart.
QString drawnText(const KeyLegend &legend)
{
    QString text;
    for (int i = 0; i < legend.count; ++i) {
        const Byte character = legend.characters[std::size_t(i)];
        if (i > 0)
            text += QChar(0x2009);   // a thin space between candidates
        if (NonSpacingMarks.contains(character))
            text += QChar(0x25CC);
        text += asText(character);
    }
    return text;
}

// A key pressed on the real keyboard as a printable character: Qt's key
// codes of printable ASCII are the characters' own, letters upper case.
Byte latinOf(const QKeyEvent &event)
{
    const int key = event.key();
    return key > ' ' && key <= '~' ? Byte(key) : Byte(0);
}

// Draws text in a rectangle with the font, made smaller until it fits.
void drawFitted(QPainter &painter, const QRectF &box, QFont font, const QString &text, int flags)
{
    while (font.pixelSize() > 7 && QFontMetricsF(font).horizontalAdvance(text) > box.width())
        font.setPixelSize(font.pixelSize() - 1);
    painter.setFont(font);
    painter.drawText(box, flags | Qt::TextDontClip, text);
}

}   // namespace

QString characterLabel(Byte character)
{
    const char *name = characterName(character);
    return name ? asText(character) + QLatin1Char(' ') + QLatin1String(name) : asText(character);
}

QString labelWithKeys(Byte character)
{
    const KeysTyping typing = keysTyping(character);
    QString label = characterLabel(character) + QStringLiteral(" \u2013 ");
    if (typing.count == 0)
        return label + QStringLiteral("no key");
    label += typing.count == 1 ? QStringLiteral("key") : QStringLiteral("keys");
    for (int i = 0; i < typing.count; ++i) {
        label += QLatin1Char(' ');
        label += QLatin1Char(char(typing.keys[std::size_t(i)]));
    }
    return label;
}

KeyMapKeyboard::KeyMapKeyboard(QWidget *parent, std::function<void(Byte)> type) : QObject(parent)
{
    keys_ = new KeyboardCells(
        parent, GlyphImageList(), [](Byte) {}, QAccessible::Client);
    keys_->setObjectName(QStringLiteral("keyMapKeyboard"));
    keys_->setAccessibleName(QStringLiteral("Key map"));
    keys_->setGeometry(0, 0, KeyboardWidth, KeyMapHeight);
    keys_->setCursor(Qt::ArrowCursor);
    keys_->hide();
    std::vector<Cell> cells;
    cells.reserve(KeyMapKeys.size());
    for (const KeyMapKey &key : KeyMapKeys)
        cells.push_back({.rect = key.rect, .look = Cell::Look::KeyCap, .character = key.base, .pressable = true});
    keys_->setCells(std::move(cells));
    keys_->setDecorator([this](QPainter &painter, int index) { decorate(painter, index); });
    keys_->setTexts([this](int index, QAccessible::Text kind) {
        if (kind == QAccessible::Name || kind == QAccessible::Description)
            return texts(index, kind == QAccessible::Description);
        return QString();
    });
    keys_->setPressHandler([type = std::move(type)](int index, bool shiftLevel) {
        type(KeyMapKeys[std::size_t(index)].level(shiftLevel));
    });
    latinFont_ = fonts::keyMapLegends();
    setThaiFont(fonts::editLine());
}

QWidget *KeyMapKeyboard::widget() const { return keys_; }

void KeyMapKeyboard::showMethod(LegendMethod method, bool thaiGreyed)
{
    if (thaiGreyed != thaiGreyed_) {
        thaiGreyed_ = thaiGreyed;
        keys_->update();
    }
    if (method == method_)
        return;
    method_ = method;
    keys_->update();
    if (QAccessible::isActive())
        for (int index = 0; index < keys_->cellCount(); ++index) {
            QAccessibleEvent event(keys_, QAccessible::NameChanged);
            event.setChild(index);
            QAccessible::updateAccessibility(&event);
        }
}

// The line's face, with fallback allowed: the dotted circle may come from
// another face.
void KeyMapKeyboard::setThaiFont(const QFont &font)
{
    thaiFont_ = font;
    thaiFont_.setStyleStrategy(QFont::PreferDefault);
    thaiFont_.setPixelSize(17);
    shiftThaiFont_ = thaiFont_;
    shiftThaiFont_.setPixelSize(16);
    phoneticThaiFont_ = thaiFont_;
    phoneticThaiFont_.setPixelSize(15);
    keys_->update();
}

void KeyMapKeyboard::keyEvent(const QEvent &seen)
{
    if (seen.type() == QEvent::FocusOut) {
        // The releases to come go elsewhere.
        for (const int index : std::as_const(held_))
            light(index, false);
        held_.clear();
        setShiftHeld(false);
        return;
    }
    const auto &event = static_cast<const QKeyEvent &>(seen);
    const bool down = event.type() == QEvent::KeyPress;
    if (event.key() == Qt::Key_Shift) {
        setShiftHeld(down);
        return;
    }
    setShiftHeld(event.modifiers() & Qt::ShiftModifier);
    if (event.isAutoRepeat())
        return;
    // A release is matched to its press by the key's scan code, where the
    // platform gives one: the key code may change with Shift in between.
    const quint64 id = event.nativeScanCode() ? quint64(event.nativeScanCode()) : quint64(event.key()) << 32;
    if (down) {
        const Byte latin = latinOf(event);
        const int index = latin ? keyMapKeyOf(latin) : -1;
        if (index < 0)
            return;
        held_.insert(id, index);
        light(index, true);
        return;
    }
    int index = -1;
    if (const auto at = held_.constFind(id); at != held_.cend()) {
        index = *at;
        held_.erase(at);
    } else if (const Byte latin = latinOf(event)) {
        // Without a scan code, the other level of a key held.
        index = keyMapKeyOf(latin);
        held_.removeIf([index](const auto &held) { return held.value() == index; });
    }
    if (index >= 0 && std::find(held_.cbegin(), held_.cend(), index) == held_.cend())
        light(index, false);
}

void KeyMapKeyboard::light(int index, bool lit)
{
    Cell cell = keys_->cell(index);
    cell.lit = lit;
    keys_->setCell(index, cell);
}

void KeyMapKeyboard::setShiftHeld(bool held)
{
    if (held == shiftHeld_)
        return;
    shiftHeld_ = held;
    keys_->update();
}

// The key's name, with what it types: "d: ก ko kai"; its description, which
// is also its tooltip, gives both levels.
QString KeyMapKeyboard::texts(int index, bool description) const
{
    const KeyMapKey &key = KeyMapKeys[std::size_t(index)];
    auto level = [this](Byte latin) {
        const KeyLegend legend = keyLegend(latin, method_);
        QString text = asText(latin);
        if (legend.count > 0)
            text += QStringLiteral(": ") + characterLabel(legend.characters[0]);
        return text;
    };
    if (!description)
        return level(key.base);
    return level(key.base) + QStringLiteral(", Shift ") + level(key.shifted);
}

// The Latin characters at the left, Shift's above; what they type at the
// right, Shift's above, or a phonetic letter's candidates along the bottom
// with the number of those not shown above them. The level in front is
// drawn in the text colour, the other a little lighter; both are as large
// as the line's marks need to stay clear of each other.
void KeyMapKeyboard::decorate(QPainter &painter, int index) const
{
    const KeyMapKey &key = KeyMapKeys[std::size_t(index)];
    const QPalette &colours = keys_->palette();
    const QColor front = colours.color(QPalette::WindowText);
    QColor back = front;
    back.setAlphaF(0.7);
    const QColor &baseColour = shiftHeld_ ? back : front;
    const QColor &shiftColour = shiftHeld_ ? front : back;
    const qreal width = key.rect.width, height = key.rect.height;
    const QRectF upperLeft(4, 3, 12, 14), lowerLeft(4, height - 18, 12, 14);
    const qreal half = height / 2;
    const QRectF upperRight(13, 1, width - 16, half), lowerRight(13, half - 1, width - 16, half);
    painter.setRenderHint(QPainter::TextAntialiasing);

    painter.setFont(latinFont_);
    if (isLetter(key.base)) {
        painter.setPen(front);
        painter.drawText(upperLeft, Qt::AlignLeft | Qt::AlignTop, QString(QLatin1Char(char(key.shifted))));
    } else {
        painter.setPen(shiftColour);
        painter.drawText(upperLeft, Qt::AlignLeft | Qt::AlignTop, QString(QLatin1Char(char(key.shifted))));
        painter.setPen(baseColour);
        painter.drawText(lowerLeft, Qt::AlignLeft | Qt::AlignBottom, QString(QLatin1Char(char(key.base))));
    }

    const KeyLegend base = keyLegend(key.base, method_);
    const KeyLegend shifted = keyLegend(key.shifted, method_);
    if (method_ == LegendMethod::Phonetic) {
        // Both levels of a letter show the same candidates.
        painter.setPen(front);
        if (base.more > 0) {
            painter.setFont(latinFont_);
            painter.drawText(QRectF(14, 3, width - 18, 14), Qt::AlignRight | Qt::AlignTop,
                             QStringLiteral("+%1").arg(base.more));
        }
        drawFitted(painter, QRectF(3, half - 1, width - 6, half), phoneticThaiFont_, drawnText(base),
                   Qt::AlignRight | Qt::AlignBottom);
        return;
    }
    painter.setPen(thaiGreyed_ ? back : shiftColour);
    drawFitted(painter, upperRight, shiftThaiFont_, drawnText(shifted), Qt::AlignRight | Qt::AlignTop);
    painter.setPen(thaiGreyed_ ? back : baseColour);
    drawFitted(painter, lowerRight, thaiFont_, drawnText(base), Qt::AlignRight | Qt::AlignBottom);
}

}   // namespace korvo
