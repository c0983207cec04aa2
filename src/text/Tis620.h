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

// The bytes as UTF-8, through the table.
std::string toUtf8(std::string_view bytes);

// UTF-8 text as bytes, appended to `bytes`, when it is well formed (no
// overlong form, no surrogate, nothing past U+10FFFF, nothing cut short) and
// every code point of it has a byte; otherwise nothing is appended and the
// result is false. This is the strict reading for files and tests, where a
// character without a byte means the text is not what it should be.
bool appendFromUtf8(std::string &bytes, std::string_view utf8);

// The same, as a value: nothing when the text cannot be read so.
std::optional<std::string> fromUtf8(std::string_view utf8);

}   // namespace korvo::tis620
