// The fixed one-to-one mapping between the 256 byte values of the line and
// the Unicode code points that show them. Every code point of the table is a
// single UTF-16 unit, so positions in the bytes and in UTF-16 text agree.
#pragma once

#include "ByteNames.h"

#include <optional>
#include <string>
#include <string_view>

namespace korvo::tis620 {

char16_t toUnicode(Byte b);

// The byte of a code point, or nothing when the table has none.
std::optional<Byte> fromUnicode(char32_t cp);

std::u16string decode(std::string_view bytes);

// Text from outside: every code point without a byte becomes "?". A
// surrogate pair is one code point and so one "?".
std::string encodeText(std::u16string_view text);

}   // namespace korvo::tis620
