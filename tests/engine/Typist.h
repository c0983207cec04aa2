// Drives the pipeline the way the window does: each key goes through the
// pipeline, and a key handed back is handled as a plain edit line would.
#pragma once

#include "Pipeline.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace korvo::test {

enum class Mode { Off, KeyMap, Phonetic };

inline InputMode inputMode(Mode m) { return {m != Mode::Off, m == Mode::Phonetic}; }

// Shows bytes in hex so that a failing comparison is readable.
inline std::string hex(std::string_view bytes)
{
    std::string out;
    for (char c : bytes) {
        char buf[4];
        std::snprintf(buf, sizeof buf, "%02X ", unsigned(Byte(c)));
        out += buf;
    }
    return out;
}

struct Typist {
    MemoryEditLine line;
    Mode mode = Mode::Off;
    PhoneticState phonetic{};
    Byte handedBack = 0;

    // Types the keys and returns what the pipeline handed back for the last.
    Byte type(std::string_view keys)
    {
        for (char k : keys) {
            handedBack = keystrokePipeline(line, inputMode(mode), phonetic, Byte(k));
            editLineHandles(handedBack);
        }
        return handedBack;
    }

private:
    // A printable character replaces the selection; Backspace deletes the
    // selection or else the character before the caret; the rest is ignored.
    void editLineHandles(Byte key)
    {
        if (key == 0x08) {
            if (line.selLength() == 0 && line.selStart() > 0) {
                line.setSelStart(line.selStart() - 1);
                line.setSelLength(1);
            }
            line.deleteSelection();
        } else if (key >= 0x20 && key != 0x7F) {
            line.replaceSelection(std::string(1, char(key)));
        }
    }
};

} // namespace korvo::test
