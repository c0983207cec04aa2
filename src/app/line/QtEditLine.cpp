/*
 * Reads and replaces a QLineEdit's text as bytes, with one index serving for a byte and its UTF-16
 * unit alike. Both edits build the new line as bytes and as a QString, write the QString, then
 * keep the bytes as the cache. Other text changes drop the cache, and the next text() converts
 * again.
 */
#include "QtEditLine.h"

#include "QtTis620.h"

#include <QLineEdit>

#include <algorithm>

namespace korvo {

QtEditLine::QtEditLine(QLineEdit *edit) : edit_(edit)
{
    changed_ = QObject::connect(edit_, &QLineEdit::textChanged, [this] { known_ = false; });
}

// The connection has no context object, so it would otherwise outlive the `this` it captures.
QtEditLine::~QtEditLine() { QObject::disconnect(changed_); }

int QtEditLine::selStart() const
{
    return edit_->hasSelectedText() ? int(edit_->selectionStart()) : int(edit_->cursorPosition());
}

int QtEditLine::selLength() const { return edit_->hasSelectedText() ? int(edit_->selectionLength()) : 0; }

void QtEditLine::setSelStart(int position) { edit_->setCursorPosition(position); }

void QtEditLine::setSelLength(int length)
{
    const int start = selStart();
    // With 5 characters and the start at 3, a length of 9 becomes 2.
    length = std::clamp(length, 0, int(edit_->text().size()) - start);
    if (length == 0)
        edit_->setCursorPosition(start);
    else
        edit_->setSelection(start, length);
}

std::string QtEditLine::selText() const { return fromQString(edit_->selectedText()); }

void QtEditLine::write(const QString &text, int caret)
{
    edit_->setText(text);
    edit_->setCursorPosition(caret);
}

bool QtEditLine::replaceSelection(std::string_view bytes)
{
    const int start = selStart();
    const int length = selLength();
    QString text = edit_->text();
    // The selection's room counts as free: with a limit of 10, 9 characters, 2 selected and 4
    // bytes make 11, refused before anything changes.
    if (text.size() - length + qsizetype(bytes.size()) > edit_->maxLength())
        return false;
    std::string line = this->text();
    line.replace(std::size_t(start), std::size_t(length), bytes);
    write(text.replace(start, length, toQString(bytes)), start + int(bytes.size()));
    // Kept only after write(), whose textChanged signal clears known_.
    text_ = std::move(line);
    known_ = true;
    return true;
}

void QtEditLine::deleteSelection()
{
    const int length = selLength();
    if (length == 0)
        return;
    const int start = selStart();
    std::string bytes = text();
    bytes.erase(std::size_t(start), std::size_t(length));
    write(edit_->text().remove(start, length), start);
    text_ = std::move(bytes);
    known_ = true;
}

int QtEditLine::maxLength() const { return edit_->maxLength(); }

const std::string &QtEditLine::text() const
{
    if (!known_) {
        text_ = fromQString(edit_->text());
        known_ = true;
    }
    return text_;
}

}   // namespace korvo
