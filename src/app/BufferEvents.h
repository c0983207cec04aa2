// The routing of the edit line's events: characters through the input
// session into the line, menu shortcuts to the menu, and every clipboard path
// through the clipboard unit.
#pragma once

#include "ByteNames.h"
#include "QtEditLine.h"

#include <QObject>

#include <functional>
#include <optional>

class QAction;
class QContextMenuEvent;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;

namespace korvo {

class Clipboard;
class InputSession;

// The byte of a key press when it counts as a character: its text is one code
// point that the table maps, it is not Delete, and Alt is not held.
std::optional<Byte> characterOf(const QKeyEvent &event);

// What the menu offers to the routing of keys.
struct MenuShortcuts {
    std::function<QAction *(const QKeyEvent &)> find;   // the menu item with this shortcut
    std::function<void(QAction *)> before;              // runs before the item's shortcut
};

// An event filter on the line edit.
class BufferEvents final : public QObject {
public:
    BufferEvents(QLineEdit *edit, InputSession &session, const Clipboard &clipboard, MenuShortcuts menu);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Runs one character through the session into the line; returns the key
    // to be handled as if typed, or 0.
    Byte type(Byte key);

private:
    bool keyPress(QKeyEvent *event);
    bool inputMethod(QInputMethodEvent *event);
    void forward(QEvent *event);
    void handOn(Byte key);
    void contextMenu(QContextMenuEvent *event);
    void lineEdited();
    void fitHeight();

    QLineEdit *edit_;
    QtEditLine line_;
    InputSession &session_;
    const Clipboard &clipboard_;
    MenuShortcuts menu_;
    bool forwarding_ = false;
    // The line edit's undo history starts at a line that holds a phonetic preview.
    bool previewInHistory_ = false;
};

}   // namespace korvo
