// The keyboard that shows the key map: the 47 keys of the Latin keyboard,
// each drawn with its two Latin characters and what they type, the Shift
// level above. One widget that paints its keys (KeyboardCells); the keys'
// places and legends come from the keyboards library.
#pragma once

#include "ByteNames.h"
#include "KeyMapKeys.h"

#include <QFont>
#include <QHash>
#include <QObject>

#include <functional>

class QEvent;
class QPainter;
class QWidget;

namespace korvo {

class KeyboardCells;

class KeyMapKeyboard final : public QObject {
public:
    // Builds the keyboard inside parent, hidden. A click on a key calls type
    // with its Latin character, the Shift level for a right click or a
    // click with Shift held, so that the key types as the real key would.
    KeyMapKeyboard(QWidget *parent, std::function<void(Byte key)> type);

    QWidget *widget() const;

    // The legends follow the method chosen. Greyed, the Thai characters
    // stand back behind the Latin ones, as while typing by sound, where the
    // keys type their Latin letters and the map is only for reference.
    void showMethod(LegendMethod method, bool thaiGreyed = false);
    // The Thai characters are drawn in the line's face.
    void setThaiFont(const QFont &font);
    // A key press or release that the line saw: its key lights up while it
    // is held, and the Shift level comes in front while Shift is; the focus
    // leaving the line puts every key out.
    void keyEvent(const QEvent &event);

private:
    void decorate(QPainter &painter, int index) const;
    void light(int index, bool lit);
    void setShiftHeld(bool held);
    QString texts(int index, bool description) const;

    KeyboardCells *keys_;
    LegendMethod method_ = LegendMethod::KeyMap;
    bool thaiGreyed_ = false;
    QFont thaiFont_, shiftThaiFont_, phoneticThaiFont_, latinFont_;
    bool shiftHeld_ = false;
    QHash<quint64, int> held_;   // the key lit by each key held, by its scan code or key
};

// The text that names a Thai character where a key shows it: the character,
// a mark on a dotted circle, with its name; a Latin character as itself.
QString characterLabel(Byte character);
// The same, with the keys that type it in the key map: "ก ko kai – key d",
// "ล lo ling – keys 1 ]", "ฃ kho khuat – no key".
QString labelWithKeys(Byte character);

}   // namespace korvo
