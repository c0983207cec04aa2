// The routing of the line edit's events: characters and editing keys, input
// method text, the middle click and the context menu go to the line's
// controller as its commands; menu shortcuts go to the menu.
#pragma once

#include "ByteNames.h"

#include <QObject>

#include <functional>
#include <optional>

class QAction;
class QContextMenuEvent;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;

namespace korvo {

class LineController;

// The byte of a key press when it counts as a character: its text is one code
// point that the table maps, it is not Delete, and Alt is not held.
std::optional<Byte> characterOf(const QKeyEvent &event);

// What the menu offers to the routing of keys.
struct MenuShortcuts {
    std::function<QAction *(const QKeyEvent &)> find;   // the menu item with this shortcut
    std::function<void(QAction *)> before;              // runs before the item's shortcut
};

// An event filter on the line edit.
class LineEditEvents final : public QObject {
public:
    LineEditEvents(QLineEdit *edit, LineController &controller, MenuShortcuts menu);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Called with every key press and release of the line before it is
    // routed, whatever becomes of it, and with the focus leaving the line.
    void watchKeys(std::function<void(const QEvent &)> watcher) { watcher_ = std::move(watcher); }

private:
    bool keyPress(QKeyEvent *event);
    bool inputMethod(QInputMethodEvent *event);
    void contextMenu(QContextMenuEvent *event);
    void fitHeight();

    QLineEdit *edit_;
    LineController &controller_;
    MenuShortcuts menu_;
    std::function<void(const QEvent &)> watcher_;
};

}   // namespace korvo
