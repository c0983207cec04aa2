// Compile-time checks of the key tables against each other and against the
// character classes.
#include "KeyTables.h"

namespace korvo {
namespace {

constexpr int keyMapResults(const ByteSet &set)
{
    int n = 0;
    for (int key = '!'; key <= '~'; ++key)
        n += set.contains(ThaiKeyMap[key - 32]);
    return n;
}

constexpr bool keyMapResultsAreThaiOrAscii()
{
    for (int key = '!'; key <= '~'; ++key) {
        const Byte r = ThaiKeyMap[key - 32];
        if (r >= 0x80 && !ThaiChars.contains(r))
            return false;
    }
    return true;
}

// Filled slots come first, every candidate is a Thai character, and the
// immediate letters are exactly those with a single candidate.
constexpr bool phoneticRowsAreWellFormed()
{
    for (int letter = 'A'; letter <= 'Z'; ++letter) {
        const PhoneticRow &row = phoneticRow(Byte(letter));
        const int n = candidateCount(row);
        for (int slot = 0; slot < PhoneticSlots; ++slot) {
            if (slot < n && !ThaiChars.contains(row[slot]))
                return false;
            if (slot >= n && row[slot] != EmptySlot)
                return false;
        }
        if (ImmediateLetters.contains(Byte(letter)) != (n == 1))
            return false;
        if (PhoneticLetters.contains(Byte(letter)) != (n > 0))
            return false;
    }
    return true;
}

static_assert(ThaiKeyMap[0] == Space && ThaiKeyMap[95] == Delete);
static_assert(keyMapResultsAreThaiOrAscii());
static_assert(keyMapResults(ThaiChars) == 77);
static_assert(keyMapResults(CombiningMarks) == 15);
static_assert(phoneticRowsAreWellFormed());
static_assert(candidateCount(phoneticRow('T')) == PhoneticSlots);

}   // namespace
}   // namespace korvo
