// The Thai key map against a source of its own: the Thai Kedmanee layout as
// XKB describes it (the default "basic" symbols of the file th, from Debian's
// xkb-data), read when the test runs. Every key the map translates types what
// XKB puts on the same key of a US keyboard, but for the ten keys where Korvo
// differs on purpose, each named below with what XKB has and what Korvo types.
#include "ByteText.h"
#include "KeyTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvo::test {
namespace {

// The ten keys where Korvo does not type the Kedmanee character.
struct Difference {
    char key;
    Byte xkb;     // what the Kedmanee layout types
    Byte korvo;   // what the key map types instead
};
constexpr std::array<Difference, 10> Differences{{
    {'!', '+', '.'},              // shifted 1: a full stop, as the quotation mark types, for the plus sign
    {'&', BahtSign, '&'},         // shifted 7: the ampersand itself, for the baht sign
    {'1', Lakkhangyao, LoLing},   // lo ling, as the right square bracket types, for lakkhangyao
    {'?', Lu, '?'},               // shifted slash: the question mark itself, for lu
    {'B', Phinthu, '%'},          // a percent sign, for phinthu
    {'Y', Nikhahit, '+'},         // a plus sign, for nikhahit
    {'\\', KhoKhuat, '\\'},       // the backslash itself, for kho khuat
    {'`', '_', '`'},              // the grave accent itself, for a low line
    {'|', KhoKhon, '|'},          // shifted backslash: the vertical line itself, for kho khon
    {'~', '%', '~'},              // shifted grave: the tilde itself, for a percent sign
}};

// What the keys of a US keyboard type, plain and shifted, by XKB key name:
// a row's keys are its prefix and 01, 02, ... from the left.
struct UsRow {
    std::string_view name;   // the row's prefix, or the name of a key of its own
    std::string_view plain, shifted;
};
constexpr std::array<UsRow, 6> UsKeyboard{{
    {"AE", "1234567890-=", "!@#$%^&*()_+"},
    {"AD", "qwertyuiop[]", "QWERTYUIOP{}"},
    {"AC", "asdfghjkl;'", "ASDFGHJKL:\""},
    {"AB", "zxcvbnm,./", "ZXCVBNM<>?"},
    {"TLDE", "`", "~"},
    {"BKSL", "\\", "|"},
}};

// The characters of the key with the XKB name, plain and shifted.
std::optional<std::pair<char, char>> usKey(std::string_view name)
{
    for (const UsRow &row : UsKeyboard) {
        if (name == row.name)
            return std::pair{row.plain[0], row.shifted[0]};
        if (row.name.size() == 2 && name.size() == 4 && name.substr(0, 2) == row.name) {
            const int n = (name[2] - '0') * 10 + (name[3] - '0');
            if (n >= 1 && n <= int(row.plain.size()))
                return std::pair{row.plain[std::size_t(n - 1)], row.shifted[std::size_t(n - 1)]};
        }
    }
    return std::nullopt;
}

// The Thai keysyms. X gives each the value 0x0D00 plus its TIS-620 byte
// (keysymdef.h: XK_Thai_kokai is 0x0DA1, U+0E01, TIS-620 0xA1), and they
// come in three runs of consecutive bytes, so a name's place in its run
// gives its byte. Without the prefix "Thai_".
constexpr std::array<std::string_view, 58> ThaiFromA1{
    "kokai",         "khokhai",    "khokhuat", "khokhwai", "khokhon", "khorakhang", "ngongu",    "chochan",      // A1
    "choching",      "chochang",   "soso",     "chochoe",  "yoying",  "dochada",    "topatak",   "thothan",      // A9
    "thonangmontho", "thophuthao", "nonen",    "dodek",    "totao",   "thothung",   "thothahan", "thothong",     // B1
    "nonu",          "bobaimai",   "popla",    "phophung", "fofa",    "phophan",    "fofan",     "phosamphao",   // B9
    "moma",          "yoyak",      "rorua",    "ru",       "loling",  "lu",         "wowaen",    "sosala",       // C1
    "sorusi",        "sosua",      "hohip",    "lochula",  "oang",    "honokhuk",   "paiyannoi", "saraa",        // C9
    "maihanakat",    "saraaa",     "saraam",   "sarai",    "saraii",  "saraue",     "sarauee",   "sarau",        // D1
    "sarauu",        "phinthu",                                                                                  // D9
};
constexpr std::array<std::string_view, 15> ThaiFromDF{
    "baht",     "sarae",     "saraae", "sarao",  "saraaimaimuan", "saraaimaimalai", "lakkhangyao",   // DF
    "maiyamok", "maitaikhu", "maiek",  "maitho", "maitri",        "maichattawa",    "thanthakhat",   // E6
    "nikhahit",                                                                                      // ED
};
constexpr std::array<std::string_view, 10> ThaiFromF0{
    "leksun", "leknung", "leksong", "leksam", "leksi", "lekha", "lekhok", "lekchet", "lekpaet", "lekkao",   // F0
};

// The names of the ASCII keysyms but letters and digits, which are named by
// themselves; the value of each is its character's code.
constexpr std::array<std::pair<std::string_view, char>, 32> AsciiNames{{
    {"exclam", '!'},      {"quotedbl", '"'},    {"numbersign", '#'},  {"dollar", '$'},     {"percent", '%'},
    {"ampersand", '&'},   {"apostrophe", '\''}, {"parenleft", '('},   {"parenright", ')'}, {"asterisk", '*'},
    {"plus", '+'},        {"comma", ','},       {"minus", '-'},       {"period", '.'},     {"slash", '/'},
    {"colon", ':'},       {"semicolon", ';'},   {"less", '<'},        {"equal", '='},      {"greater", '>'},
    {"question", '?'},    {"at", '@'},          {"bracketleft", '['}, {"backslash", '\\'}, {"bracketright", ']'},
    {"asciicircum", '^'}, {"underscore", '_'},  {"grave", '`'},       {"braceleft", '{'},  {"bar", '|'},
    {"braceright", '}'},  {"asciitilde", '~'},
}};

// The TIS-620 byte of a keysym named in the layout.
template <std::size_t N>
std::optional<Byte> byteInRun(std::string_view name, Byte first, const std::array<std::string_view, N> &run)
{
    for (std::size_t n = 0; n < N; ++n)
        if (name == run[n])
            return Byte(first + n);
    return std::nullopt;
}

std::optional<Byte> byteOf(std::string_view keysym)
{
    constexpr std::string_view Thai = "Thai_";
    if (keysym.substr(0, Thai.size()) == Thai) {
        const std::string_view name = keysym.substr(Thai.size());
        if (auto b = byteInRun(name, KoKai, ThaiFromA1))
            return b;
        if (auto b = byteInRun(name, BahtSign, ThaiFromDF))
            return b;
        return byteInRun(name, ThaiDigitZero, ThaiFromF0);
    }
    if (keysym.size() == 1 && std::isalnum(static_cast<unsigned char>(keysym[0])))
        return Byte(keysym[0]);
    for (const auto &[name, c] : AsciiNames)
        if (keysym == name)
            return Byte(c);
    return std::nullopt;
}

std::string_view trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// A key of the layout: its name and the keysyms of its levels.
struct XkbKey {
    std::string name;
    std::vector<std::string> levels;
};

// The keys of the symbols "basic": each line `key <NAME> { [ one, two ] };`
// from `xkb_symbols "basic" {` to the `};` that closes it.
std::vector<XkbKey> basicKeys(std::istream &in)
{
    std::vector<XkbKey> keys;
    bool inBasic = false;
    for (std::string text; std::getline(in, text);) {
        std::string_view line = text;
        line = trimmed(line.substr(0, line.find("//")));
        if (!inBasic) {
            inBasic = line.find("xkb_symbols \"basic\"") != std::string_view::npos;
            continue;
        }
        if (line == "};")
            break;
        const auto open = line.find('[');
        const auto close = line.find(']');
        if (line.substr(0, 5) != "key <" || open == std::string_view::npos || close < open)
            continue;
        XkbKey key{std::string(line.substr(5, line.find('>') - 5)), {}};
        std::string_view levels = line.substr(open + 1, close - open - 1);
        for (std::size_t comma; (comma = levels.find(',')) != std::string_view::npos; levels.remove_prefix(comma + 1))
            key.levels.emplace_back(trimmed(levels.substr(0, comma)));
        key.levels.emplace_back(trimmed(levels));
        keys.push_back(std::move(key));
    }
    return keys;
}

TEST(KeyMap, TypesTheKedmaneeLayoutOfXkbButOnTheTenKeysThatDiffer)
{
    std::ifstream file(KORVO_XKB_THAI_SYMBOLS);
    if (!file)
        GTEST_SKIP() << "no XKB Thai symbols at " << KORVO_XKB_THAI_SYMBOLS << " (Debian package xkb-data)";

    // What the layout types for each character of a US keyboard.
    std::map<char, Byte> kedmanee;
    for (const XkbKey &key : basicKeys(file)) {
        SCOPED_TRACE(key.name);
        const auto us = usKey(key.name);
        ASSERT_TRUE(us.has_value()) << "a key that a US keyboard does not have";
        ASSERT_EQ(key.levels.size(), 2U);
        for (const auto &[c, keysym] : {std::pair{us->first, key.levels[0]}, std::pair{us->second, key.levels[1]}}) {
            const auto b = byteOf(keysym);
            ASSERT_TRUE(b.has_value()) << "unknown keysym " << keysym;
            EXPECT_TRUE(kedmanee.emplace(c, *b).second) << "two keys type " << c;
        }
    }
    // The layout covers exactly the keys that the map translates.
    ASSERT_EQ(kedmanee.size(), std::size_t(MappableKeys.size()));

    for (const auto &[c, xkb] : kedmanee) {
        SCOPED_TRACE(std::string("key ") + c);
        ASSERT_TRUE(MappableKeys.contains(Byte(c)));
        const Byte korvo = ThaiKeyMap[std::size_t(Byte(c) - Space)];
        const auto differs
            = std::find_if(Differences.begin(), Differences.end(), [c = c](const Difference &d) { return d.key == c; });
        if (differs == Differences.end()) {
            EXPECT_EQ(hex(str(korvo)), hex(str(xkb)));
        } else {
            EXPECT_EQ(hex(str(xkb)), hex(str(differs->xkb))) << "XKB's layout changed";
            EXPECT_EQ(hex(str(korvo)), hex(str(differs->korvo)));
        }
    }
}

}   // namespace
}   // namespace korvo::test
