#include "Tis620.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace korvo::test {
namespace {

std::string hexOf(std::string_view bytes)
{
    std::string out;
    for (const char c : bytes) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02X ", unsigned(static_cast<unsigned char>(c)));
        out += digits;
    }
    return out;
}

TEST(Tis620, EveryByteHasItsOwnCodePointAndComesBack)
{
    std::set<char16_t> seen;
    for (int b = 0; b < 256; ++b) {
        const char16_t u = tis620::toUnicode(Byte(b));
        EXPECT_TRUE(seen.insert(u).second) << b;
        EXPECT_EQ(tis620::fromUnicode(u), Byte(b)) << b;
    }
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    EXPECT_EQ(tis620::encodeText(tis620::decode(all)), all);
}

TEST(Tis620, KnownCodePoints)
{
    EXPECT_EQ(tis620::toUnicode(0x41), u'A');
    EXPECT_EQ(tis620::toUnicode(0x80), u'\u20AC');
    EXPECT_EQ(tis620::toUnicode(0x81), u'\u0081');
    EXPECT_EQ(tis620::toUnicode(0x96), u'\u2013');
    EXPECT_EQ(tis620::toUnicode(0xA0), u'\u00A0');
    EXPECT_EQ(tis620::toUnicode(0xA1), u'\u0E01');
    EXPECT_EQ(tis620::toUnicode(0xFB), u'\u0E5B');
    EXPECT_EQ(tis620::toUnicode(0xFF), u'\u0E5F');
}

TEST(Tis620, TextWithoutABytePerCharacterGetsQuestionMarks)
{
    EXPECT_EQ(tis620::fromUnicode(U'\u0080'), std::nullopt);   // 0x80 is the euro sign
    EXPECT_EQ(tis620::fromUnicode(U'\u0E00'), std::nullopt);
    EXPECT_EQ(tis620::fromUnicode(U'\u0E60'), std::nullopt);
    EXPECT_EQ(tis620::fromUnicode(U'\U0001F600'), std::nullopt);
    // A pair is one character; lone surrogates are one character each.
    EXPECT_EQ(tis620::encodeText(u"a\U0001F600\u4E2D\u0E01"), "a??\xA1");
    EXPECT_EQ(tis620::encodeText(std::u16string{u'x', char16_t(0xD800), u'y', char16_t(0xDC00)}), "x?y?");
    EXPECT_EQ(tis620::encodeText(std::u16string(1, u'\0')), std::string(1, '\0'));
}

// UTF-8 is read strictly: text that is not well formed, or that holds a
// character without a byte, gives nothing at all.
TEST(Tis620, Utf8IsReadStrictlyAndWrittenThroughTheTable)
{
    struct Case {
        std::string_view utf8;
        std::optional<std::string> bytes;
    };
    const Case cases[] = {
        {"", std::string()},
        {"a\u0E01\u0E5B", std::string("a\xA1\xFB")},
        {"\u20AC\u00A0\u0081", std::string("\x80\xA0\x81")},   // Windows-874 and C1 controls
        {"\u4E2D", std::nullopt},                              // no byte
        {"\U0001F600", std::nullopt},                          // no byte, four bytes long
        {"\xE0\xB8", std::nullopt},                            // cut short
        {"\xE0\xB8\x41", std::nullopt},                        // a continuation that is not one
        {"\xC0\x81", std::nullopt},                            // overlong
        {"\xE0\x80\x81", std::nullopt},                        // overlong
        {"\xED\xA0\x80", std::nullopt},                        // a surrogate
        {"\xF4\x90\x80\x80", std::nullopt},                    // past U+10FFFF
        {"\x80", std::nullopt},                                // a lone continuation
    };
    for (const Case &c : cases) {
        EXPECT_EQ(tis620::fromUtf8(c.utf8), c.bytes) << hexOf(c.utf8);
        std::string appended = "x";
        EXPECT_EQ(tis620::appendFromUtf8(appended, c.utf8), c.bytes.has_value());
        EXPECT_EQ(appended, "x" + c.bytes.value_or("")) << "nothing is appended from text that fails";
    }
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    EXPECT_EQ(tis620::fromUtf8(tis620::toUtf8(all)), all);
    EXPECT_EQ(tis620::toUtf8("\xA1\x80"), "\u0E01\u20AC");
}

}   // namespace
}   // namespace korvo::test
