#include "BufferAdapter.h"

#include "Clipboard.h"
#include "Tis620.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <memory>

namespace korvo {

using clipboard::fromQString;
using clipboard::toQString;

int QtEditLine::selStart() const
{
    return edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
}

int QtEditLine::selLength() const { return edit_->hasSelectedText() ? edit_->selectionLength() : 0; }

void QtEditLine::setSelStart(int p) { edit_->setCursorPosition(p); }

void QtEditLine::setSelLength(int n)
{
    const int start = selStart();
    n = std::clamp(n, 0, int(edit_->text().size()) - start);
    if (n == 0)
        edit_->setCursorPosition(start);
    else
        edit_->setSelection(start, n);
}

std::string QtEditLine::selText() const { return fromQString(edit_->selectedText()); }

bool QtEditLine::replaceSelection(std::string_view s)
{
    QString text = edit_->text();
    const int start = selStart();
    const int length = selLength();
    if (text.size() - length + qsizetype(s.size()) > edit_->maxLength())
        return false;
    text.replace(start, length, toQString(s));
    edit_->setText(text);
    edit_->setCursorPosition(start + int(s.size()));
    return true;
}

void QtEditLine::deleteSelection()
{
    const int length = selLength();
    if (length == 0)
        return;
    const int start = selStart();
    edit_->setText(edit_->text().remove(start, length));
    edit_->setCursorPosition(start);
}

const std::string &QtEditLine::text() const
{
    text_ = fromQString(edit_->text());
    return text_;
}

std::optional<Byte> characterOf(const QKeyEvent &event)
{
    const QString text = event.text();
    if (text.size() != 1 || event.key() == Qt::Key_Delete || (event.modifiers() & Qt::AltModifier))
        return std::nullopt;
    return tis620::fromUnicode(text.at(0).unicode());
}

BufferEvents::BufferEvents(QLineEdit *edit, BufferHandlers handlers)
    : QObject(edit), edit_(edit), handlers_(std::move(handlers))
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
        if (QAction *item = handlers_.menuShortcut(*key)) {
            handlers_.beforeShortcut(item);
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
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton) {
            pasteSelection();
            return true;
        }
        return false;
    case QEvent::FontChange:
        fitHeight();
        return false;
    default:
        return false;
    }
}

bool BufferEvents::keyPress(QKeyEvent *event)
{
    // A menu shortcut never reaches the line, even when its item is disabled.
    if (handlers_.menuShortcut(*event))
        return true;

    // The line edit's own clipboard keys (Shift+Insert and the like) take the
    // same path as the menu's commands.
    if (event->matches(QKeySequence::Paste)) {
        handlers_.paste();
        return true;
    }
    if (event->matches(QKeySequence::Copy)) {
        handlers_.copy();
        return true;
    }
    if (event->matches(QKeySequence::Cut)) {
        handlers_.cut();
        return true;
    }

    const std::optional<Byte> character = characterOf(*event);
    if (!character) {
        // Editing keys pass; any text that is not a character of the line is dropped.
        return !event->text().isEmpty() && event->key() != Qt::Key_Delete;
    }

    Byte key = *character;
    handlers_.keyPress(key);
    if (key == *character)
        return false;   // the line edit handles the original key
    if (key != 0)
        handOn(key);
    return true;
}

// Text from an input method goes through the pipeline one character at a
// time; a preedit string is left to the line edit.
bool BufferEvents::inputMethod(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    if (commit.isEmpty())
        return false;
    for (const char32_t cp : commit.toUcs4()) {
        const std::optional<Byte> character = tis620::fromUnicode(cp);
        if (!character)
            continue;
        Byte key = *character;
        handlers_.keyPress(key);
        if (key != 0)
            handOn(key);
    }
    QInputMethodEvent preedit(event->preeditString(), event->attributes());
    forwarding_ = true;
    QCoreApplication::sendEvent(edit_, &preedit);
    forwarding_ = false;
    return true;
}

// A key that the pipeline handed back goes to the line edit as if typed.
void BufferEvents::handOn(Byte key)
{
    const bool ascii = key >= 0x20 && key < 0x7F;
    const int code = ascii ? int(QChar(key).toUpper().unicode()) : int(Qt::Key_unknown);
    QKeyEvent typed(QEvent::KeyPress, code, Qt::NoModifier, QString(QChar(tis620::toUnicode(key))));
    forwarding_ = true;
    QCoreApplication::sendEvent(edit_, &typed);
    forwarding_ = false;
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
    add("edit-undo", "&Undo", QKeySequence::Undo, edit_->isUndoAvailable(), [this] { edit_->undo(); });
    add("edit-redo", "&Redo", QKeySequence::Redo, edit_->isRedoAvailable(), [this] { edit_->redo(); });
    menu.addSeparator();
    add("edit-cut", "Cu&t", QKeySequence::Cut, selected, handlers_.cut);
    add("edit-copy", "&Copy", QKeySequence::Copy, selected, handlers_.copy);
    add("edit-paste", "&Paste", QKeySequence::Paste, clipboard::offersText(), handlers_.paste);
    add("edit-delete", "Delete", QKeySequence::UnknownKey, selected, [this] { edit_->del(); });
    menu.addSeparator();
    add("select-all", "Select All", QKeySequence::SelectAll, !edit_->text().isEmpty(), [this] { edit_->selectAll(); });
    menu.exec(event->globalPos());
}

// The X selection's middle-click paste, converted like any other.
void BufferEvents::pasteSelection()
{
    if (edit_->isReadOnly() || !clipboard::offersText(QClipboard::Selection))
        return;
    edit_->deselect();
    edit_->insert(toQString(clipboard::bytes(QClipboard::Selection)));
}

// The line is as high as its font's line plus eight pixels of frame.
void BufferEvents::fitHeight() { edit_->setFixedHeight(edit_->fontMetrics().height() + 8); }

} // namespace korvo
