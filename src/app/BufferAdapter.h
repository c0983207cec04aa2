// The window's QLineEdit as the engine's edit line, and the routing of the
// line edit's events: keys into the pipeline, menu shortcuts to the menu,
// every clipboard path through the TIS-620 table.
#pragma once

#include "EditLine.h"
#include "Utconst.h"

#include <QObject>

#include <functional>
#include <optional>

class QAction;
class QContextMenuEvent;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;

namespace korvo {

// Reads and writes the line edit through the byte table on every call. Its
// edits replace the whole text, so they leave nothing for Qt's undo: an undo
// can never bring back half of a composed cluster or a stale preview.
class QtEditLine final : public EditLine {
public:
    explicit QtEditLine(QLineEdit *edit) : edit_(edit) {}

    int selStart() const override;
    void setSelStart(int p) override;
    void setSelLength(int n) override;
    std::string selText() const override;
    bool replaceSelection(std::string_view s) override;
    void deleteSelection() override;
    const std::string &text() const override;

private:
    int selLength() const;
    QLineEdit *edit_;
    mutable std::string text_;   // the last read of the line, in bytes
};

// The byte of a key press when it counts as a character: its text is one code
// point that the table maps, it is not Delete, and Alt is not held.
std::optional<Byte> characterOf(const QKeyEvent &event);

// What the window offers to the line edit's event routing.
struct BufferHandlers {
    std::function<void(Byte &key)> keyPress;             // the pipeline
    std::function<QAction *(const QKeyEvent &)> menuShortcut;   // the menu item with this shortcut
    std::function<void(QAction *)> beforeShortcut;       // runs before the item's shortcut
    std::function<void()> cut;
    std::function<void()> copy;
    std::function<void()> paste;
};

// An event filter on the line edit.
class BufferEvents final : public QObject {
public:
    BufferEvents(QLineEdit *edit, BufferHandlers handlers);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyPress(QKeyEvent *event);
    bool inputMethod(QInputMethodEvent *event);
    void handOn(Byte key);
    void contextMenu(QContextMenuEvent *event);
    void pasteSelection();
    void fitHeight();

    QLineEdit *edit_;
    BufferHandlers handlers_;
    bool forwarding_ = false;
};

} // namespace korvo
