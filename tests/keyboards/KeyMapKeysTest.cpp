#include "KeyMapKeys.h"
#include "KeyTables.h"

#include <gtest/gtest.h>

#include <set>

namespace korvo::test {
namespace {

// The 94 printable keys, each once, on the rows of a US keyboard.
TEST(KeyMapKeys, HoldTheNinetyFourPrintableKeysInTheirRows)
{
    std::set<Byte> levels;
    for (const KeyMapKey &key : KeyMapKeys) {
        EXPECT_TRUE(levels.insert(key.base).second) << key.base;
        EXPECT_TRUE(levels.insert(key.shifted).second) << key.shifted;
        EXPECT_EQ(keyMapKeyOf(key.base), keyMapKeyOf(key.shifted));
        EXPECT_EQ(&KeyMapKeys[std::size_t(keyMapKeyOf(key.base))], &key);
    }
    EXPECT_EQ(levels.size(), 94u);
    EXPECT_EQ(levels.count(' '), 0u);
    // Letters are lower case unshifted and upper case with Shift.
    EXPECT_EQ(KeyMapKeys[std::size_t(keyMapKeyOf('d'))].shifted, 'D');
    EXPECT_EQ(KeyMapKeys[std::size_t(keyMapKeyOf('1'))].shifted, '!');
    EXPECT_EQ(keyMapKeyOf(' '), -1);
}

// Inside the window's width and the keyboard's height, side by side without
// overlapping within a row, each row below the one before; the widest row
// lines up with the palette's edges within a few pixels.
TEST(KeyMapKeys, StandInsideTheKeyboardWithoutOverlapping)
{
    int left = KeyboardWidth, right = 0;
    for (std::size_t i = 0; i < KeyMapKeys.size(); ++i) {
        const CellRect &at = KeyMapKeys[i].rect;
        EXPECT_GE(at.x, 0) << i;
        EXPECT_LE(at.right(), KeyboardWidth) << i;
        EXPECT_GE(at.y, 0) << i;
        EXPECT_LE(at.bottom(), KeyMapHeight) << i;
        left = std::min(left, at.x);
        right = std::max(right, at.right());
        if (i > 0) {
            const CellRect &before = KeyMapKeys[i - 1].rect;
            if (before.y == at.y)
                EXPECT_EQ(before.right(), at.x) << i;
            else
                EXPECT_EQ(before.bottom(), at.y) << i;
        }
    }
    EXPECT_LE(left, 8);
    EXPECT_GE(right, KeyboardWidth - 8);
    EXPECT_EQ(KeyMapKeys.front().rect.y, KeyMapTop);
    EXPECT_EQ(KeyMapKeys.back().rect.bottom(), KeyMapHeight - KeyMapTop);
}

// In the key map each level shows what the table types, unless that is the
// key's own character; keysTyping finds the level again.
TEST(KeyMapKeys, ShowTheKeyMapTableOnBothLevels)
{
    for (const KeyMapKey &key : KeyMapKeys)
        for (const Byte latin : {key.base, key.shifted}) {
            const Byte typed = ThaiKeyMap[latin - 32];
            const KeyLegend legend = keyLegend(latin, LegendMethod::KeyMap);
            if (typed == latin) {
                EXPECT_EQ(legend.count, 0) << latin;
                continue;
            }
            ASSERT_EQ(legend.count, 1) << latin;
            EXPECT_EQ(legend.characters[0], typed) << latin;
            const KeysTyping keys = keysTyping(typed);
            ASSERT_GE(keys.count, 1) << latin;
            EXPECT_TRUE(keys.keys[0] == latin || (keys.count == 2 && keys.keys[1] == latin)) << latin;
        }
    const KeysTyping loLing = keysTyping(LoLing);
    ASSERT_EQ(loLing.count, 2);
    EXPECT_EQ(loLing.keys[0], '1');
    EXPECT_EQ(loLing.keys[1], ']');
    EXPECT_EQ(keysTyping(KhoKhuat).count, 0);
    EXPECT_EQ(keysTyping(BahtSign).count, 0);
    const KeysTyping koKai = keysTyping(KoKai);
    ASSERT_EQ(koKai.count, 1);
    EXPECT_EQ(koKai.keys[0], 'd');
}

// The ten keys where Korvo types something other than the Kedmanee layout
// show what Korvo types: the Kedmanee character appears on none of them.
TEST(KeyMapKeys, ShowWhatKorvoTypesWhereItDiffersFromKedmanee)
{
    struct Difference {
        Byte key;
        Byte kedmanee;
        KeyLegend shown;
    };
    const Difference differences[] = {
        {'!', '+', {{'.'}, 1}},
        {'&', BahtSign, {}},
        {'1', Lakkhangyao, {{LoLing}, 1}},
        {'?', Lu, {}},
        {'B', Phinthu, {{'%'}, 1}},
        {'Y', Nikhahit, {{'+'}, 1}},
        {'\\', KhoKhuat, {}},
        {'`', '_', {}},
        {'|', KhoKhon, {}},
        {'~', '%', {}},
    };
    for (const Difference &difference : differences) {
        const KeyLegend legend = keyLegend(difference.key, LegendMethod::KeyMap);
        EXPECT_EQ(legend, difference.shown) << difference.key;
        EXPECT_NE(legend.characters[0], difference.kedmanee) << difference.key;
    }
}

// In phonetic input a letter key shows its first three candidates on both
// levels and counts the others, an immediate letter its one character; Q and the other keys,
// which type themselves or nothing, show none.
TEST(KeyMapKeys, ShowTheFirstCandidatesInPhoneticInput)
{
    struct Case {
        Byte key;
        KeyLegend shown;
    };
    const Case cases[] = {
        {'d', {{DoDek, DoChada}, 2}},
        {'D', {{DoDek, DoChada}, 2}},
        {'t', {{ThoThahan, ToTao, ThoThung}, 3, 5}},
        {'k', {{KhoKhwai, KhoKhai, KhoRakhang}, 3, 2}},
        {'b', {{BoBaimai}, 1}},
        {'g', {{KoKai}, 1}},
        {'v', {{WoWaen}, 1}},
        {'W', {{WoWaen}, 1}},
        {'q', {}},
        {'Q', {}},
        {'1', {}},
        {';', {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(keyLegend(c.key, LegendMethod::Phonetic), c.shown) << c.key;
    // Every letter key's legend is the start of its row of candidates.
    for (Byte letter = 'A'; letter <= 'Z'; ++letter) {
        if (letter == 'Q')
            continue;
        const KeyLegend legend = keyLegend(letter, LegendMethod::Phonetic);
        ASSERT_GE(legend.count, 1) << letter;
        for (int i = 0; i < legend.count; ++i)
            EXPECT_EQ(legend.characters[std::size_t(i)], phoneticRow(letter)[std::size_t(i)]) << letter;
        EXPECT_EQ(keyLegend(Byte(letter - 'A' + 'a'), LegendMethod::Phonetic), legend) << letter;
    }
}

}   // namespace
}   // namespace korvo::test
