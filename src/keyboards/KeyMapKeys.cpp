#include "KeyMapKeys.h"

#include "KeyTables.h"

#include <algorithm>
#include <cassert>

namespace korvo {
namespace {

constexpr Byte upper(Byte latin) { return latin >= 'a' && latin <= 'z' ? Byte(latin - 'a' + 'A') : latin; }

// A character that is missing, doubled or outside MappableKeys stops the build.
constexpr bool eachPrintableKeyOnce()
{
    std::array<int, 256> seen{};
    for (const KeyMapKey &key : KeyMapKeys) {
        ++seen[key.base];
        ++seen[key.shifted];
    }
    for (int b = 0; b < 256; ++b)
        if (seen[std::size_t(b)] != (MappableKeys.contains(Byte(b)) ? 1 : 0))
            return false;
    return true;
}
static_assert(eachPrintableKeyOnce());

constexpr bool everyKeyInsideTheKeyboard()
{
    // The second row reaches furthest right: 7 + 19 + 13 * 38 = 520 of 527 pixels.
    for (const KeyMapKey &key : KeyMapKeys)
        if (key.rect.x < 0 || key.rect.right() > KeyboardWidth || key.rect.bottom() > KeyMapHeight)
            return false;
    return true;
}
static_assert(everyKeyInsideTheKeyboard());

}   // namespace

KeyLegend keyLegend(Byte latin, LegendMethod method)
{
    assert(MappableKeys.contains(latin));
    KeyLegend legend;
    if (method == LegendMethod::KeyMap) {
        const Byte typed = ThaiKeyMap[latin - Space];
        if (typed != latin)
            legend.characters[legend.count++] = typed;
        return legend;
    }
    const Byte letter = upper(latin);
    if (!PhoneticLetters.contains(letter))
        return legend;   // types itself, or nothing (Q)
    const PhoneticRow &row = phoneticRow(letter);
    const int candidates = candidateCount(row);
    const int shown = ImmediateLetters.contains(letter) ? 1 : std::min(candidates, int(legend.characters.size()));
    for (int slot = 0; slot < shown; ++slot)
        legend.characters[legend.count++] = row[std::size_t(slot)];
    legend.more = candidates - shown;
    return legend;
}

KeysTyping keysTyping(Byte character)
{
    KeysTyping found;
    for (const KeyMapKey &key : KeyMapKeys)
        for (const Byte latin : {key.base, key.shifted})
            if (ThaiKeyMap[latin - Space] == character) {
                // A third match would write past the two slots.
                assert(found.count < 2);
                found.keys[std::size_t(found.count++)] = latin;
            }
    return found;
}

int keyMapKeyOf(Byte latin)
{
    for (std::size_t i = 0; i < KeyMapKeys.size(); ++i)
        if (KeyMapKeys[i].base == latin || KeyMapKeys[i].shifted == latin)
            return int(i);
    return -1;
}

}   // namespace korvo
