// The routing of the edit line's events: characters through the input
// session into the line, menu shortcuts to the menu, every clipboard path
// through the clipboard unit, and every edit into the line's undo history.
#pragma once

#include "ByteNames.h"
#include "QtEditLine.h"
#include "UndoHistory.h"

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

    // Runs one character through the session into the line, as a press on
    // an on-screen keyboard does; returns what the pipeline handed back.
    Byte type(Byte key);

    // The clipboard's commands, each one step of the history.
    void cut();
    void paste();

    // Undo and redo: the line as it was at the state, with its selection;
    // afterwards nothing is pending.
    void undo();
    void redo();
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }

private:
    // Runs an edit of the line and records it in the history.
    template <typename Edit> void edit(Edit &&change);
    bool keyPress(QKeyEvent *event);
    bool inputMethod(QInputMethodEvent *event);
    void forward(QEvent *event);
    void handOn(Byte key);
    void contextMenu(QContextMenuEvent *event);
    void fitHeight();

    QLineEdit *edit_;
    QtEditLine line_;
    InputSession &session_;
    const Clipboard &clipboard_;
    MenuShortcuts menu_;
    UndoHistory history_;
    bool forwarding_ = false;
};

}   // namespace korvo
