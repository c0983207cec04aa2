// The line's bytes on the clipboard and back. The line goes out in two
// forms, Unicode text for every other program and the raw TIS-620 bytes
// beside it, so that Korvo gets back exactly what it gave; it comes back in
// the TIS-620 form where there is one, else as any text form a line edit
// takes, through the table. This unit only converts and carries bytes: what
// they do to the line is the line's editor's business.
#pragma once

#include <QClipboard>
#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class QObject;

namespace korvo {

inline const QString Tis620Format = QStringLiteral("text/plain;charset=TIS-620");

class Clipboard final {
public:
    // The clipboard as seen from `context`, which outlives this object and
    // whose life bounds the watch on the clipboard's changes of owner.
    explicit Clipboard(QObject *context);

    // Whether the clipboard offers text in either form. It asks the clipboard
    // at most once for each change of its owner, so that a program that is
    // slow to answer holds Korvo up once at the most.
    bool offersText();

    // The bytes on the clipboard, in both forms.
    static void put(std::string_view bytes);
    // The text of the clipboard or of the X selection as bytes, at most
    // `most` of them (what is left over is cut before it is converted);
    // nothing when it offers no text.
    std::optional<std::string> text(QClipboard::Mode mode, std::size_t most);
    // Whether the platform has an X selection for the middle-click paste.
    static bool hasSelectionMode();

private:
    static bool offersText(QClipboard::Mode mode);

    std::optional<bool> offers_;   // since the owner last changed
};

}   // namespace korvo
