// Drives an input session the way the window does: each key goes through
// the session, and a key handed back is handled as a plain edit line would.
#pragma once

#include "ByteText.h"
#include "InputSession.h"
#include "MemoryEditLine.h"
#include "Modes.h"

#include <string>
#include <string_view>

namespace korvo::test {

// A printable character replaces the selection; Backspace deletes the
// selection or else the character before the caret; the rest is ignored.
inline void editLineHandles(MemoryEditLine &line, Byte key)
{
    if (key == Backspace) {
        if (line.selLength() == 0 && line.selStart() > 0) {
            line.setSelStart(line.selStart() - 1);
            line.setSelLength(1);
        }
        line.deleteSelection();
    } else if (key >= Space && key != Delete) {
        line.replaceSelection(std::string(1, char(key)));
    }
}

struct Typist {
    MemoryEditLine line;
    InputSession session;
    Byte handedBack = 0;

    Typist(MemoryEditLine start, Mode mode, Composer *bySound = nullptr)
        : line(std::move(start)), session(sessionIn(mode, bySound))
    {}

    // Types the keys and returns what the session handed back for the last.
    Byte type(std::string_view keys)
    {
        for (char k : keys) {
            handedBack = session.type(line, Byte(k));
            editLineHandles(line, handedBack);
        }
        return handedBack;
    }
};

}   // namespace korvo::test
