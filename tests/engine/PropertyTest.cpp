// A long seeded random session of keys, caret moves, selections and mode
// changes, with the invariants checked after every key.
#include "Typist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace korvo::test {
namespace {

// Mostly letters and Thai marks, so that cycles and clusters get built.
Byte randomKey(std::mt19937 &rng)
{
    static const std::string common = str("aAbBgGkKmMqQtTzZiIlLxXvVwW -3", Escape, Backspace, KoKai, KhoKhai, SaraA,
                                          SaraAa, SaraAm, SaraI, MaiEk, MaiTho, Thanthakhat, EmptySlot);
    // One key in four is any byte at all, control codes and non-Thai bytes included.
    if (rng() % 4 == 0)
        return Byte(rng() % 256);
    return Byte(common[rng() % common.size()]);
}

// Line and session live through all the steps, so odd states pile up. About four steps in five
// type a key; the others move the caret, select or change the mode.
TEST(Property, RandomSessionKeepsThePhoneticInvariantsAndNeverInsertsTheEmptySlot)
{
    // The fixed seed repeats the same session, so a reported step can be reached again.
    std::mt19937 rng(20261218);
    MemoryEditLine line;
    InputSession session;

    for (int step = 0; step < 200000; ++step) {
        const unsigned action = rng() % 20;
        const int length = int(line.text().size());
        if (action == 0) {
            // The added 1 allows the end of the line and avoids a remainder by zero when it is
            // empty.
            line.setSelStart(int(rng() % unsigned(length + 1)));
        } else if (action == 1) {
            line.setSelStart(int(rng() % unsigned(length + 1)));
            line.setSelLength(int(rng() % 6));
        } else if (action == 2) {
            session.toggleThaiInput();
        } else if (action == 3) {
            if (rng() % 2)
                session.choosePhonetic();
            else
                session.chooseKeyMap();
        } else if (length > 400) {
            // Only the line is renewed; a letter may stay pending without its preview.
            line = MemoryEditLine();
        } else {
            const std::string before = line.text();
            const Byte key = randomKey(rng);
            session.type(line, key);
            const std::string after = line.text();
            ASSERT_TRUE(session.phonetic().wellFormed()) << "step " << step;
            ASSERT_LE(std::count(after.begin(), after.end(), char(EmptySlot)),
                      std::count(before.begin(), before.end(), char(EmptySlot)))
                << "step " << step;
            // Five is the length of a preview, the most that one key may add.
            ASSERT_LE(after.size(), before.size() + 5) << "step " << step;
        }
    }
}

}   // namespace
}   // namespace korvo::test
