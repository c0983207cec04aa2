/*
 * Checks the palette's item table in two passes: one walks every item for unique names and
 * characters, the other compares sampled indices with fixed pixel rectangles.
 */
#include "Palette.h"
#include "GlyphCells.h"
#include "KeyTables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace korvo::test {
namespace {

// Every Thai character that the palette offers, once, and what it leaves out.
TEST(Palette, OffersEachThaiCharacterOnceAtItsFixedPlace)
{
    std::set<Byte> typed;
    std::set<std::string> names;
    for (const PaletteItem &item : PaletteItems) {
        // Names are checked before the skip below, so items that type nothing need unique ones
        // too.
        EXPECT_TRUE(names.insert(item.name).second) << item.name;
        if (!item.pressable || item.character == EmptySlot)
            continue;
        EXPECT_TRUE(ThaiChars.contains(item.character)) << item.name;
        EXPECT_TRUE(typed.insert(item.character).second) << item.name;
        // A button with a hint shows a picture; the one gap that types has none.
        EXPECT_EQ(item.hint == nullptr, glyphs::BlankCells.contains(item.character)) << item.name;
    }
    // Catches a lost character, which the checks inside the loop cannot notice.
    EXPECT_EQ(typed.size(), 84u);
    for (const Byte missing : {Byte(0xDB), Byte(0xDE), BahtSign, Yamakkan, Angkhankhu})
        EXPECT_EQ(typed.count(missing), 0u) << int(missing);
}

TEST(Palette, ItemsStandInFourRowsOfTwentyTwo)
{
    struct Place {
        const char *name;
        std::size_t index;
        int x, y;
    };
    // Samples include both ends of the first row. Index 35 is 1 * 22 + 13, hence x = 13 * 24 and y
    // = 2 + 22 = 24.
    const Place places[] = {
        {"ko_kai", 0, 0, 2},          {"tho_thung", 21, 21 * 24, 2}, {"tho_thahan", 22, 0, 24},
        {"lo_ling", 35, 13 * 24, 24}, {"ru", 59, 15 * 24, 46},       {"maitaikhu", 87, 21 * 24, 68},
    };
    for (const Place &p : places) {
        SCOPED_TRACE(p.name);
        // The rectangle is looked up by index alone, so only this name check catches reordered
        // items.
        EXPECT_STREQ(PaletteItems[p.index].name, p.name);
        const CellRect at = paletteItemRect(p.index);
        EXPECT_EQ(at.x, p.x);
        EXPECT_EQ(at.y, p.y);
        EXPECT_EQ(at.width, 24);
        EXPECT_EQ(at.height, 22);
    }
    const CellRect last = paletteItemRect(PaletteItems.size() - 1);
    EXPECT_LE(last.y + last.height, PaletteHeight);
}

}   // namespace
}   // namespace korvo::test
