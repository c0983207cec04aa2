/*
 * Presents a QLineEdit as an edit line addressed in bytes, converting text on each read and write.
 * Positions pass unchanged between the two sides, so one byte has to stand for one QString unit.
 * Both editing methods compute a whole new text and hand it to write, which also places the caret.
 */
#include "QtEditLine.h"

#include "QtTis620.h"

#include <QLineEdit>

#include <algorithm>

namespace korvo {

int QtEditLine::selStart() const
{
    return edit_->hasSelectedText() ? int(edit_->selectionStart()) : int(edit_->cursorPosition());
}

int QtEditLine::selLength() const { return edit_->hasSelectedText() ? int(edit_->selectionLength()) : 0; }

void QtEditLine::setSelStart(int p) { edit_->setCursorPosition(p); }

void QtEditLine::setSelLength(int n)
{
    const int start = selStart();
    // The selection stops at the end of the text: with 10 characters and start 7, a request for 5
    // becomes 3.
    n = std::clamp(n, 0, int(edit_->text().size()) - start);
    if (n == 0)
        edit_->setCursorPosition(start);
    else
        edit_->setSelection(start, n);
}

std::string QtEditLine::selText() const { return fromQString(edit_->selectedText()); }

void QtEditLine::write(const QString &text, int caret)
{
    // setText leaves the cursor at the end, so the caret is set after it.
    edit_->setText(text);
    edit_->setCursorPosition(caret);
}

bool QtEditLine::replaceSelection(std::string_view s)
{
    const int start = selStart();
    const int length = selLength();
    QString text = edit_->text();
    // Checked before writing, because setText would cut the text at maxLength: with a maximum of
    // 10, 9 characters, 2 selected and 4 coming in make 11, so the line stays untouched.
    if (text.size() - length + qsizetype(s.size()) > edit_->maxLength())
        return false;
    write(text.replace(start, length, toQString(s)), start + int(s.size()));
    return true;
}

void QtEditLine::deleteSelection()
{
    const int length = selLength();
    if (length == 0)
        return;
    const int start = selStart();
    write(edit_->text().remove(start, length), start);
}

const std::string &QtEditLine::text() const
{
    // The reference returned shows the line as of the latest call: the next call overwrites it.
    text_ = fromQString(edit_->text());
    return text_;
}

}   // namespace korvo
