#include "Tis620.h"

#include <array>

namespace korvo::tis620 {
namespace {

// 0x80-0xA0: the Windows-874 characters where that code page has one, else
// the C1 control at the byte's own value.
constexpr char16_t upperControlRange(Byte b)
{
    switch (b) {
    case 0x80:
        return u'\u20AC';   // euro sign
    case 0x85:
        return u'\u2026';   // horizontal ellipsis
    case 0x91:
        return u'\u2018';   // left single quotation mark
    case 0x92:
        return u'\u2019';   // right single quotation mark
    case 0x93:
        return u'\u201C';   // left double quotation mark
    case 0x94:
        return u'\u201D';   // right double quotation mark
    case 0x95:
        return u'\u2022';   // bullet
    case 0x96:
        return u'\u2013';   // en dash
    case 0x97:
        return u'\u2014';   // em dash
    case 0xA0:
        return u'\u00A0';   // no-break space
    default:
        return char16_t(b);
    }
}

constexpr char16_t mapByte(Byte b)
{
    if (b < 0x80)
        return char16_t(b);
    if (b <= 0xA0)
        return upperControlRange(b);
    return char16_t(0x0E00 + (b - 0xA0));   // Thai block, U+0E01..U+0E5F
}

constexpr std::array<char16_t, 256> ByteToUnicode = [] {
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = mapByte(Byte(b));
    return table;
}();

constexpr bool isSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDFFF; }

}   // namespace

char16_t toUnicode(Byte b) { return ByteToUnicode[b]; }

std::optional<Byte> fromUnicode(char32_t cp)
{
    if (cp >= 0x0E01 && cp <= 0x0E5F)
        return Byte(cp - 0x0E00 + 0xA0);
    if (cp < 0x80)
        return Byte(cp);
    for (int b = 0x80; b <= 0xA0; ++b)
        if (ByteToUnicode[b] == cp)
            return Byte(b);
    return std::nullopt;
}

std::u16string decode(std::string_view bytes)
{
    std::u16string text(bytes.size(), u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        text[i] = ByteToUnicode[Byte(bytes[i])];
    return text;
}

std::string encodeText(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (isSurrogate(u)) {
            const bool pair = u < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
            i += pair;
            bytes += '?';
            continue;
        }
        bytes += char(fromUnicode(u).value_or('?'));
    }
    return bytes;
}

}   // namespace korvo::tis620
