// The keyboard that shows the key map: the 47 keys of a US keyboard's four
// rows of printable characters, each with its two Latin levels, where it
// stands, and what each level types in the method chosen. Positions are in
// pixels within the keyboard, which is as wide as the window.
#pragma once

#include "ByteNames.h"
#include "KeyboardGeometry.h"

#include <array>
#include <string_view>

namespace korvo {

struct KeyMapRow {
    std::string_view base;      // the keys' unshifted characters, left to right
    std::string_view shifted;   // the same keys with Shift
    int indent;                 // how far the row starts right of the first, in pixels
};

// The rows as a US keyboard staggers them.
inline constexpr std::array<KeyMapRow, 4> KeyMapRows{{
    {"`1234567890-=", "~!@#$%^&*()_+", 0},
    {"qwertyuiop[]\\", "QWERTYUIOP{}|", 19},
    {"asdfghjkl;'", "ASDFGHJKL:\"", 28},
    {"zxcvbnm,./", "ZXCVBNM<>?", 47},
}};

inline constexpr int KeyMapKeyCount = 47;
inline constexpr int KeyMapKeyWidth = 38;
inline constexpr int KeyMapKeyHeight = 50;
inline constexpr int KeyMapTop = 3;
// The widest row (the second) stands in the middle of the keyboard.
inline constexpr int KeyMapLeft = (KeyboardWidth - 19 - 13 * KeyMapKeyWidth) / 2;
inline constexpr int KeyMapHeight = 2 * KeyMapTop + int(KeyMapRows.size()) * KeyMapKeyHeight;

struct KeyMapKey {
    Byte base;      // the key's unshifted character
    Byte shifted;   // its character with Shift
    CellRect rect;

    constexpr Byte level(bool shift) const { return shift ? shifted : base; }
};

namespace detail {
constexpr std::array<KeyMapKey, KeyMapKeyCount> keyMapKeys()
{
    std::array<KeyMapKey, KeyMapKeyCount> keys{};
    std::size_t next = 0;
    for (std::size_t row = 0; row < KeyMapRows.size(); ++row) {
        const KeyMapRow &at = KeyMapRows[row];
        for (std::size_t i = 0; i < at.base.size(); ++i)
            keys[next++] = {Byte(at.base[i]),
                            Byte(at.shifted[i]),
                            {KeyMapLeft + at.indent + KeyMapKeyWidth * int(i), KeyMapTop + KeyMapKeyHeight * int(row),
                             KeyMapKeyWidth, KeyMapKeyHeight}};
    }
    return keys;
}
}   // namespace detail

// The keys, row by row from the left.
inline constexpr std::array<KeyMapKey, KeyMapKeyCount> KeyMapKeys = detail::keyMapKeys();

// The method whose legends the keys show.
enum class LegendMethod { KeyMap, Phonetic };

// What one level of a key shows beside its Latin character: the characters
// that the key types in the method, at most three of them, the first
// candidates of a phonetic letter, and how many more candidates the letter
// has than are shown; none where the key types itself or nothing.
struct KeyLegend {
    std::array<Byte, 3> characters{};
    int count = 0;
    int more = 0;

    constexpr bool operator==(const KeyLegend &) const = default;
};

// The legend of a printable Latin character (a level of a key).
KeyLegend keyLegend(Byte latin, LegendMethod method);

// The levels of the keys that type a character in the key map, in the
// keyboard's order; no more than two keys type the same character.
struct KeysTyping {
    std::array<Byte, 2> keys{};
    int count = 0;
};
KeysTyping keysTyping(Byte character);

// The index of the key with this character on either level, or -1.
int keyMapKeyOf(Byte latin);

}   // namespace korvo
