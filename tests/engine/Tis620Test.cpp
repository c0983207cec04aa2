/*
 * Checks the conversion between TIS-620 bytes and Unicode both ways: all 256 bytes must survive
 * the round trip, and text that has no byte must become question marks.
 */
#include "Tis620.h"

#include <gtest/gtest.h>

#include <set>

namespace korvo::test {
namespace {

TEST(Tis620, EveryByteHasItsOwnCodePointAndComesBack)
{
    std::set<char16_t> seen;
    // An int, because a Byte would wrap at 255 and never end the loop.
    for (int b = 0; b < 256; ++b) {
        const char16_t u = tis620::toUnicode(Byte(b));
        // insert() reports false when an earlier byte already gave this code point.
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
    // Built from single units, since a string literal cannot name a lone surrogate.
    EXPECT_EQ(tis620::encodeText(std::u16string{u'x', char16_t(0xD800), u'y', char16_t(0xDC00)}), "x?y?");
    // A zero unit is a character here, not the end of the text.
    EXPECT_EQ(tis620::encodeText(std::u16string(1, u'\0')), std::string(1, '\0'));
}

}   // namespace
}   // namespace korvo::test
