// The window's QLineEdit as the engine's edit line, read and written through
// the byte table on every call.
#pragma once

#include "EditLine.h"

class QLineEdit;
class QString;

namespace korvo {

// Its writes replace the whole text. The line's undo history is Korvo's own
// (UndoHistory); the line edit's is never used.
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

    int selLength() const;

private:
    void write(const QString &text, int caret);

    QLineEdit *edit_;
    mutable std::string text_;   // the last read of the line, in bytes
};

}   // namespace korvo
