// A long seeded random session of keys, caret moves, selections and mode
// changes, with the invariants checked after every key.
#include "Typist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace korvo::test {
namespace {

bool invariantsHold(const PhoneticState &s)
{
    if ((s.candidateIndex == 0) != (s.pendingLetter == 0))
        return false;
    if (s.pendingLetter == 0)
        return true;
    if (!PhoneticLetters.contains(s.pendingLetter) || ImmediateLetters.contains(s.pendingLetter))
        return false;
    return s.candidateIndex <= PhoneticSlots
           && phoneticRow(s.pendingLetter)[s.candidateIndex - 1] != EmptySlot;
}

// Mostly letters and Thai marks, so that cycles and clusters get built.
Byte randomKey(std::mt19937 &rng)
{
    static const std::string common = "aAbBgGkKmMqQtTzZiIlLxXvVwW -3" "\x1B\x08\xA1\xA2\xD0\xD2\xD3\xD4\xE8\xE9\xEC\xA0";
    if (rng() % 4 == 0)
        return Byte(rng() % 256);
    return Byte(common[rng() % common.size()]);
}

TEST(Property, RandomSessionKeepsThePhoneticInvariantsAndNeverInsertsTheEmptySlot)
{
    std::mt19937 rng(20261218);
    MemoryEditLine line;
    InputMode mode{};
    PhoneticState phonetic;

    for (int step = 0; step < 200000; ++step) {
        const unsigned action = rng() % 20;
        const int length = int(line.text().size());
        if (action == 0) {
            line.setSelStart(int(rng() % unsigned(length + 1)));
        } else if (action == 1) {
            line.setSelStart(int(rng() % unsigned(length + 1)));
            line.setSelLength(int(rng() % 6));
        } else if (action == 2) {
            mode.keyboardOn = !mode.keyboardOn;   // as the window's F2
            phonetic.reset();
        } else if (action == 3) {
            mode.phonetic = rng() % 2;            // as the Options items
            if (mode.phonetic)
                phonetic.reset();
        } else if (length > 400) {
            line = MemoryEditLine();
        } else {
            const std::string before = line.text();
            const Byte key = randomKey(rng);
            keystrokePipeline(line, mode, phonetic, key);
            const std::string after = line.text();
            ASSERT_TRUE(invariantsHold(phonetic)) << "step " << step;
            ASSERT_LE(std::count(after.begin(), after.end(), char(EmptySlot)),
                      std::count(before.begin(), before.end(), char(EmptySlot)))
                << "step " << step;
            ASSERT_LE(after.size(), before.size() + 5) << "step " << step;
        }
    }
}

} // namespace
} // namespace korvo::test
