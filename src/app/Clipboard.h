// The line on the clipboard: Unicode text for every other program, and the
// raw TIS-620 bytes beside it so that Korvo gets back exactly what it gave.
#pragma once

#include <QClipboard>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

class QMimeData;

namespace korvo::clipboard {

inline const QString Tis620Format = QStringLiteral("text/plain;charset=TIS-620");

// Both forms of the bytes, ready for the clipboard.
QMimeData *mimeData(const std::string &bytes);

// Whether the clipboard offers text in either form.
bool offersText(QClipboard::Mode mode = QClipboard::Clipboard);

// The clipboard's text as bytes: the TIS-620 form when it is there, else the
// Unicode text through the table, "?" for what has no byte.
std::string bytes(QClipboard::Mode mode = QClipboard::Clipboard);

// Bytes shown as text and text read back as bytes, through the table.
QString toQString(std::string_view bytes);
std::string fromQString(const QString &text);

} // namespace korvo::clipboard
