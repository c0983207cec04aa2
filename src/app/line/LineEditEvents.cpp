#include "LineEditEvents.h"

#include "Ending.h"
#include "LineController.h"
#include "Tis620.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

namespace korvo {

std::optional<Byte> characterOf(const QKeyEvent &event)
{
    const QString text = event.text();
    if (text.size() != 1 || event.key() == Qt::Key_Delete || (event.modifiers() & Qt::AltModifier))
        return std::nullopt;
    return tis620::fromUnicode(text.at(0).unicode());
}

LineEditEvents::LineEditEvents(QLineEdit *edit, LineController &controller, MenuShortcuts menu)
    : QObject(edit), edit_(edit), controller_(controller), menu_(std::move(menu))
{
    edit_->installEventFilter(this);
    edit_->setAcceptDrops(false);   // a drop would bypass the table
    edit_->setDragEnabled(false);
    fitHeight();
}

bool LineEditEvents::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != edit_ || controller_.isForwarding())
        return false;
    if (watcher_
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease
            || event->type() == QEvent::FocusOut))
        watcher_(*event);
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (QAction *item = menu_.find(*key)) {
            menu_.before(item);
            key->ignore();   // leaves the key to the shortcut map
            return true;
        }
        return false;
    }
    case QEvent::KeyPress:
        return keyPress(static_cast<QKeyEvent *>(event));
    case QEvent::InputMethod:
        return inputMethod(static_cast<QInputMethodEvent *>(event));
    case QEvent::ContextMenu:
        contextMenu(static_cast<QContextMenuEvent *>(event));
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A click that moves the caret takes the letter pending first, so
        // that the caret lands where the user clicked in the written text.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            controller_.commitPending();
        return false;
    case QEvent::MouseButtonRelease:
        return controller_.middleClick(*static_cast<QMouseEvent *>(event));
    case QEvent::FocusOut:
        // A menu or the menu bar taking the keys is no leaving: Copy from
        // the Edit menu still copies the candidate shown.
        if (const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason)
            controller_.commitPending();
        return false;
    case QEvent::FontChange:
        fitHeight();
        return false;
    default:
        return false;
    }
}

bool LineEditEvents::keyPress(QKeyEvent *event)
{
    if (controller_.isClosed() || ending::requested())
        return true;   // the program ends: the keys still queued are dropped

    // A menu shortcut never reaches the line, even when its item is disabled.
    if (menu_.find(*event))
        return true;

    // Undo and redo are commands in every mode, never characters.
    const QKeySequence pressed(event->keyCombination());
    if (event->matches(QKeySequence::Undo)) {
        controller_.undo();
        return true;
    }
    if (event->matches(QKeySequence::Redo) || pressed == QKeySequence(Qt::CTRL | Qt::Key_Y)
        || pressed == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)) {
        controller_.redo();
        return true;
    }

    // The line edit's own clipboard keys (Shift+Insert and the like) take the
    // same path as the menu's commands.
    if (event->matches(QKeySequence::Paste)) {
        controller_.paste();
        return true;
    }
    if (event->matches(QKeySequence::Copy)) {
        controller_.copy();
        return true;
    }
    if (event->matches(QKeySequence::Cut)) {
        controller_.cut();
        return true;
    }

    const std::optional<Byte> character = characterOf(*event);
    if (!character) {
        // Any text that is not a character of the line is dropped; editing
        // keys go to the line edit.
        if (!event->text().isEmpty() && event->key() != Qt::Key_Delete)
            return true;
        controller_.editKey(event);
        return true;
    }
    controller_.typeCharacterKey(event, *character);
    return true;
}

// Text from an input method goes to the controller, which writes it through
// the session; a preedit string alone is left to the line edit, once what
// is pending has been written: the line edit shows a preedit over the
// selection, which is where a preview stands.
bool LineEditEvents::inputMethod(QInputMethodEvent *event)
{
    if (event->commitString().isEmpty() && event->replacementLength() == 0) {
        if (!event->preeditString().isEmpty())
            controller_.commitPending();
        return false;
    }
    controller_.commitInputMethod(*event);
    return true;
}

// The line edit's menu, in the toolkit's own words, with its clipboard
// items on the converting path.
void LineEditEvents::contextMenu(QContextMenuEvent *event)
{
    QMenu menu(edit_);
    auto add = [&menu](const char *name, const char *text, QKeySequence::StandardKey key, bool enabled,
                       const std::function<void()> &handler) {
        QString caption = QCoreApplication::translate("QLineEdit", text);
        if (const QKeySequence shortcut(key); !shortcut.isEmpty())
            caption += QLatin1Char('\t') + shortcut.toString(QKeySequence::NativeText);
        QAction *item = menu.addAction(caption, handler);
        item->setObjectName(QLatin1String(name));
        item->setEnabled(enabled);
    };
    LineController &line = controller_;
    const bool selected = line.canCopy();
    add("edit-undo", "&Undo", QKeySequence::Undo, line.canUndo(), [&line] { line.undo(); });
    add("edit-redo", "&Redo", QKeySequence::Redo, line.canRedo(), [&line] { line.redo(); });
    menu.addSeparator();
    add("edit-cut", "Cu&t", QKeySequence::Cut, selected, [&line] { line.cut(); });
    add("edit-copy", "&Copy", QKeySequence::Copy, selected, [&line] { line.copy(); });
    add("edit-paste", "&Paste", QKeySequence::Paste, line.canPaste(), [&line] { line.paste(); });
    add("edit-delete", "Delete", QKeySequence::UnknownKey, selected, [&line] { line.deleteSelection(); });
    menu.addSeparator();
    add("select-all", "Select All", QKeySequence::SelectAll, !edit_->text().isEmpty(), [&line] { line.selectAll(); });
    menu.exec(event->globalPos());
}

// The line is as high as its font's line plus eight pixels of frame.
void LineEditEvents::fitHeight() { edit_->setFixedHeight(edit_->fontMetrics().height() + 8); }

}   // namespace korvo
