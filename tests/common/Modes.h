// The input modes, and the one way the tests and the benchmarks put
// an input session, or the line's controller, in one: through the commands
// the menu gives the user.
#pragma once

#include "InputSession.h"

namespace korvo::test {

enum class Mode { Off, KeyMap, Phonetic, BySound };

// The mode's name in figures and test names.
inline const char *nameOf(Mode mode)
{
    switch (mode) {
    case Mode::Off:
        return "thai-off";
    case Mode::KeyMap:
        return "keymap";
    case Mode::Phonetic:
        return "phonetic";
    case Mode::BySound:
        return "bysound";
    }
    return "";
}

// Chooses the method, then turns Thai input on or off; for an InputSession
// or anything with the same commands and a session() to read.
template <typename Commands> void enterMode(Commands &target, Mode mode)
{
    if (mode == Mode::Phonetic)
        target.choosePhonetic();
    else if (mode == Mode::BySound)
        target.chooseBySound();
    else
        target.chooseKeyMap();
    const InputSession *session = nullptr;
    if constexpr (requires { target.session(); })
        session = &target.session();
    else
        session = &target;
    if (session->thaiInputOn() != (mode != Mode::Off))
        target.toggleThaiInput();
}

// A fresh session in the mode, nothing pending; typing by sound composes
// through `bySound`, if given.
inline InputSession sessionIn(Mode mode, Composer *bySound = nullptr)
{
    InputSession session(bySound);
    enterMode(session, mode);
    return session;
}

}   // namespace korvo::test
