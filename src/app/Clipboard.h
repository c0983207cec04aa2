// Every way the line meets the clipboard: the menu's commands, the line
// edit's own keys and context menu, and the X selection's middle-click
// paste. The line goes out in two forms, Unicode text for every other
// program and the raw TIS-620 bytes beside it, so that Korvo gets back
// exactly what it gave.
#pragma once

#include <QClipboard>
#include <QString>

#include <optional>

class QLineEdit;
class QMouseEvent;

namespace korvo {

inline const QString Tis620Format = QStringLiteral("text/plain;charset=TIS-620");

class InputSession;

class Clipboard final {
public:
    // The clipboard of the line, whose preview the session shows.
    Clipboard(QLineEdit *line, const InputSession &session);

    // Whether the clipboard offers text in either form. It asks the clipboard
    // at most once for each change of its owner, so that a program that is
    // slow to answer holds Korvo up once at the most.
    bool offersText();

    // The selection, in both forms, a preview in it as its candidate. The
    // caller decides whether there is anything to copy (see
    // LineController::canCopy).
    void copy();
    // The whole line, in both forms, a preview in it as its candidate; the
    // selection stays as it is.
    void copyLine();
    void cut();
    // The clipboard's text over the selection, as the line edit's own paste.
    void paste();
    // A middle-button release inside the line pastes the X selection there,
    // as the line edit's own would. True when the event was the paste.
    bool middleClick(const QMouseEvent &event);

private:
    void pasteFrom(QClipboard::Mode mode);

    static bool offersText(QClipboard::Mode mode);

    QLineEdit *line_;
    const InputSession &session_;
    std::optional<bool> offers_;   // since the owner last changed
};

}   // namespace korvo
