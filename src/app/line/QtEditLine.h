// The window's QLineEdit as the engine's edit line, read and written through
// the byte table on every call.
#pragma once

#include "EditLine.h"

#include <QMetaObject>

class QLineEdit;
class QString;

namespace korvo {

// Its writes replace the whole text. The line's undo history is Korvo's own
// (UndoHistory); the line edit's is never used. The bytes of the line are
// kept from one read to the next until the line edit's text changes, so
// that a key converts the line once rather than at each read.
class QtEditLine final : public EditLine {
public:
    explicit QtEditLine(QLineEdit *edit);
    ~QtEditLine() override;
    QtEditLine(const QtEditLine &) = delete;
    QtEditLine &operator=(const QtEditLine &) = delete;

    int selStart() const override;
    void setSelStart(int position) override;
    void setSelLength(int length) override;
    std::string selText() const override;
    bool replaceSelection(std::string_view bytes) override;
    void deleteSelection() override;
    int maxLength() const override;
    const std::string &text() const override;

    int selLength() const;

private:
    void write(const QString &text, int caret);

    QLineEdit *edit_;
    QMetaObject::Connection changed_;
    mutable std::string text_;   // the line in bytes, while known_
    mutable bool known_ = false;
};

}   // namespace korvo
