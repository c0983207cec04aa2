#include "BufferEvents.h"

#include "Clipboard.h"
#include "InputSession.h"
#include "Tis620.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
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

BufferEvents::BufferEvents(QLineEdit *edit, InputSession &session, const Clipboard &clipboard, MenuShortcuts menu)
    : QObject(edit), edit_(edit), line_(edit), session_(session), clipboard_(clipboard), menu_(std::move(menu))
{
    edit_->installEventFilter(this);
    edit_->setAcceptDrops(false);   // a drop would bypass the table
    edit_->setDragEnabled(false);
    fitHeight();
}

bool BufferEvents::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != edit_ || forwarding_)
        return false;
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
    case QEvent::MouseButtonRelease: {
        bool pasted = false;
        edit([&] { pasted = clipboard_.middleClick(*static_cast<QMouseEvent *>(event)); });
        return pasted;
    }
    case QEvent::FontChange:
        fitHeight();
        return false;
    default:
        return false;
    }
}

template <typename Edit> void BufferEvents::edit(Edit &&change)
{
    const LineState before = stateOf(line_);
    change();
    history_.edited(before, stateOf(line_), session_.showsPreview());
}

Byte BufferEvents::type(Byte key)
{
    edit([&] { key = session_.type(line_, key); });
    return key;
}

void BufferEvents::cut()
{
    edit([this] { clipboard_.cut(); });
}

void BufferEvents::paste()
{
    edit([this] { clipboard_.paste(); });
}

void BufferEvents::undo()
{
    history_.undo(line_);
    session_.forgetLetter();
}

void BufferEvents::redo()
{
    history_.redo(line_);
    session_.forgetLetter();
}

bool BufferEvents::keyPress(QKeyEvent *event)
{
    // A menu shortcut never reaches the line, even when its item is disabled.
    if (menu_.find(*event))
        return true;

    // Undo and redo are commands in every mode, never characters.
    const QKeySequence pressed(event->keyCombination());
    if (event->matches(QKeySequence::Undo)) {
        undo();
        return true;
    }
    if (event->matches(QKeySequence::Redo) || pressed == QKeySequence(Qt::CTRL | Qt::Key_Y)
        || pressed == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)) {
        redo();
        return true;
    }

    // The line edit's own clipboard keys (Shift+Insert and the like) take the
    // same path as the menu's commands.
    if (event->matches(QKeySequence::Paste)) {
        paste();
        return true;
    }
    if (event->matches(QKeySequence::Copy)) {
        clipboard_.copy();
        return true;
    }
    if (event->matches(QKeySequence::Cut)) {
        cut();
        return true;
    }

    const std::optional<Byte> character = characterOf(*event);
    if (!character) {
        // Any text that is not a character of the line is dropped; editing
        // keys go to the line edit.
        if (!event->text().isEmpty() && event->key() != Qt::Key_Delete)
            return true;
        edit([&] { forward(event); });
        return true;
    }

    // The key and what the line edit does with a key handed back are one step.
    edit([&] {
        const Byte key = session_.type(line_, *character);
        if (key == *character)
            forward(event);   // the line edit handles the original key
        else if (key != 0)
            handOn(key);
    });
    return true;
}

// Text from an input method goes through the pipeline one character at a
// time, in place of the range it replaces; a preedit string is left to the
// line edit.
bool BufferEvents::inputMethod(QInputMethodEvent *event)
{
    const QString &commit = event->commitString();
    if (commit.isEmpty() && event->replacementLength() == 0)
        return false;
    if (event->replacementLength() > 0) {
        edit([&] {
            line_.setSelStart(edit_->cursorPosition() + event->replacementStart());
            line_.setSelLength(event->replacementLength());
            line_.deleteSelection();
        });
    }
    edit([&] {
        for (const char32_t cp : commit.toUcs4()) {
            if (const std::optional<Byte> character = tis620::fromUnicode(cp))
                if (const Byte key = session_.type(line_, *character))
                    handOn(key);
        }
    });
    QInputMethodEvent preedit(event->preeditString(), event->attributes());
    forward(&preedit);
    return true;
}

void BufferEvents::forward(QEvent *event)
{
    forwarding_ = true;
    QCoreApplication::sendEvent(edit_, event);
    forwarding_ = false;
}

// A key that the pipeline handed back goes to the line edit as if typed.
void BufferEvents::handOn(Byte key)
{
    const bool ascii = key >= Space && key < Delete;
    const int code = ascii ? int(QChar(key).toUpper().unicode()) : int(Qt::Key_unknown);
    QKeyEvent typed(QEvent::KeyPress, code, Qt::NoModifier, QString(QChar(tis620::toUnicode(key))));
    forward(&typed);
}

// The line edit's menu, in the toolkit's own words, with its clipboard
// items on the converting path.
void BufferEvents::contextMenu(QContextMenuEvent *event)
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
    const bool selected = edit_->hasSelectedText();
    add("edit-undo", "&Undo", QKeySequence::Undo, canUndo(), [this] { undo(); });
    add("edit-redo", "&Redo", QKeySequence::Redo, canRedo(), [this] { redo(); });
    menu.addSeparator();
    add("edit-cut", "Cu&t", QKeySequence::Cut, selected, [this] { cut(); });
    add("edit-copy", "&Copy", QKeySequence::Copy, selected, [this] { clipboard_.copy(); });
    add("edit-paste", "&Paste", QKeySequence::Paste, clipboard_.offersText(), [this] { paste(); });
    add("edit-delete", "Delete", QKeySequence::UnknownKey, selected, [this] { edit([this] { edit_->del(); }); });
    menu.addSeparator();
    add("select-all", "Select All", QKeySequence::SelectAll, !edit_->text().isEmpty(), [this] { edit_->selectAll(); });
    menu.exec(event->globalPos());
}

// The line is as high as its font's line plus eight pixels of frame.
void BufferEvents::fitHeight() { edit_->setFixedHeight(edit_->fontMetrics().height() + 8); }

}   // namespace korvo
