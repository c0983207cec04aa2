// Keys for the benchmarks in each input mode, and the text they produce.
// The baselines are given the produced text, so that both sides of a ratio
// end with the same line.
#pragma once

#include "InputSession.h"
#include "KeyTables.h"
#include "MemoryEditLine.h"
#include "Modes.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace korvo::bench {

using test::Mode;
using test::nameOf;
using test::sessionIn;

// Dies with a message: a benchmark whose two sides would do different work
// measures nothing.
[[noreturn]] inline void broken(const char *what)
{
    std::fprintf(stderr, "benchmark set-up is wrong: %s\n", what);
    std::exit(2);
}

// The Latin keys that the Thai key map turns into the given Thai characters.
inline std::string keyMapKeysFor(const std::string &thai)
{
    std::string keys;
    for (const char c : thai) {
        char key = 0;
        for (int k = '!'; k <= '~' && key == 0; ++k)
            if (ThaiKeyMap[std::size_t(k - Space)] == Byte(c))
                key = char(k);
        if (key == 0)
            broken("a character of the stream has no key in the key map");
        keys += key;
    }
    return keys;
}

// The Latin keys that phonetic input turns into the given Thai characters:
// a letter pressed as often as its candidate's slot, then a space to commit
// it (the letters typed at once need neither).
inline std::string phoneticKeysFor(const std::string &thai)
{
    std::string keys;
    for (const char c : thai) {
        bool found = false;
        for (Byte letter = 'A'; letter <= 'Z' && !found; ++letter) {
            if (!PhoneticLetters.contains(letter))
                continue;
            const PhoneticRow &row = phoneticRow(letter);
            for (int slot = 0; slot < PhoneticSlots && !found; ++slot) {
                if (row[std::size_t(slot)] != Byte(c) || (ImmediateLetters.contains(letter) && slot > 0))
                    continue;
                found = true;
                const char lower = char(letter - 'A' + 'a');
                if (ImmediateLetters.contains(letter)) {
                    keys += lower;
                } else {
                    keys.append(std::size_t(slot) + 1, lower);
                    keys += ' ';
                }
            }
        }
        if (!found)
            broken("a character of the stream has no phonetic letter");
    }
    return keys;
}

// What the keys leave in an empty line when typed in the given mode. Every
// key must be consumed by the engine: a key handed back would be typed by
// the line edit itself, which the in-memory line cannot show.
inline std::string typedText(Mode mode, const std::string &keys)
{
    InputSession session = sessionIn(mode);
    MemoryEditLine line;
    for (const char key : keys)
        if (session.type(line, Byte(key)) != 0)
            broken("a key of the stream is not consumed by the engine");
    if (session.hasPending())
        broken("the stream ends with a preview pending");
    return line.text();
}

}   // namespace korvo::bench
