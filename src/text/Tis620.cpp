/*
 * Converts between the line's bytes and Unicode through one table of 256 entries, built while
 * compiling from mapByte. Going out, decode and toUtf8 index the table directly and cannot fail.
 * Coming in, fromUnicode reverses it, and the callers differ in what they do with a failure:
 * encodeText writes a question mark, while appendFromUtf8 gives up and restores its output.
 */
#include "Tis620.h"

#include <array>
#include <utility>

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
    // The Thai block keeps the byte order, so one offset serves: 0xA1 gives U+0E01, 0xFB gives
    // U+0E5B.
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

// The two ranges that follow a plain offset are answered first; what remains is searched among the
// 33 bytes 0x80 to 0xA0. U+20AC gives 0x80, but U+0080 gives nothing, since its byte already
// stands for the euro sign.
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
    // The cast to Byte matters where char is signed: 0xA1 would otherwise become a negative index.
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
            // Only a high surrogate followed by a low one counts as a pair, and its second unit is
            // then skipped. A lone surrogate, or a high one at the end, takes up one unit.
            const bool pair = u < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
            i += pair;
            bytes += '?';
            continue;
        }
        bytes += char(fromUnicode(u).value_or('?'));
    }
    return bytes;
}

std::string toUtf8(std::string_view bytes)
{
    std::string out;
    // Three bytes are the most one table entry needs, as its code points fit in 16 bits.
    out.reserve(bytes.size() * 3);
    for (const char byte : bytes) {
        const char16_t u = ByteToUnicode[Byte(byte)];
        if (u < 0x80) {
            out += char(u);
        } else if (u < 0x800) {
            out += char(0xC0 | (u >> 6));
            out += char(0x80 | (u & 0x3F));
        } else {
            // U+0E01 comes out as E0 B8 81.
            out += char(0xE0 | (u >> 12));
            out += char(0x80 | ((u >> 6) & 0x3F));
            out += char(0x80 | (u & 0x3F));
        }
    }
    return out;
}

namespace {

// The code point of the UTF-8 sequence that starts at `at`, and its length;
// a length of 0 for a sequence that is malformed.
std::pair<char32_t, std::size_t> codePointAt(std::string_view utf8, std::size_t at)
{
    const auto lead = Byte(utf8[at]);
    if (lead < 0x80)
        return {lead, 1};
    // C0 and C1 could only start overlong forms, and F5 upwards would pass U+10FFFF, so these
    // leads get length 0, as do stray continuation bytes.
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || at + length > utf8.size())
        return {0, 0};
    // The shift leaves the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t cp = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = Byte(utf8[at + k]);
        if ((next & 0xC0) != 0x80)
            return {0, 0};
        cp = (cp << 6) | (next & 0x3F);
    }
    // Indexed by length, the least code point that needs that many bytes: E0 80 80 decodes to 0,
    // below 0x800, and is refused as overlong.
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < Smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return {0, 0};
    return {cp, length};
}

}   // namespace

bool appendFromUtf8(std::string &bytes, std::string_view utf8)
{
    // The old length is kept so that a failure midway can cut off what this call added and leave
    // the caller's earlier bytes.
    const std::size_t start = bytes.size();
    for (std::size_t at = 0; at < utf8.size();) {
        const auto [cp, length] = codePointAt(utf8, at);
        const std::optional<Byte> byte = length > 0 ? fromUnicode(cp) : std::nullopt;
        if (!byte) {
            bytes.resize(start);
            return false;
        }
        bytes += char(*byte);
        at += length;
    }
    return true;
}

std::optional<std::string> fromUtf8(std::string_view utf8)
{
    std::string bytes;
    // Each code point becomes one byte, so the result is never longer than the input.
    bytes.reserve(utf8.size());
    if (!appendFromUtf8(bytes, utf8))
        return std::nullopt;
    return bytes;
}

}   // namespace korvo::tis620
