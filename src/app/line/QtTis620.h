// The byte table's face in the toolkit: the line's bytes as the text that
// shows them, and text read back as bytes.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace korvo {

QString toQString(std::string_view bytes);

// Every character without a byte becomes "?".
std::string fromQString(const QString &text);

}   // namespace korvo
