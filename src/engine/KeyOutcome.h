// What becomes of a key after the keystroke pipeline: the pipeline hands
// back a byte, and this says in words what the caller is to do with it.
#pragma once

#include "ByteNames.h"

namespace korvo {

struct KeyOutcome {
    enum class Action {
        Consumed,   // the pipeline wrote what the key meant, or dropped it
        PassOn,     // the key is the edit line's own (Backspace, Enter, a Latin letter)
        Replace,    // the edit line is to handle `key` as if it had been typed instead
    };

    Action action = Action::Consumed;
    Byte key = 0;

    friend bool operator==(const KeyOutcome &, const KeyOutcome &) = default;
};

// The outcome of typing `typed` when the pipeline handed back `handedBack`.
constexpr KeyOutcome outcomeOf(Byte typed, Byte handedBack)
{
    if (handedBack == 0)
        return {KeyOutcome::Action::Consumed, 0};
    if (handedBack == typed)
        return {KeyOutcome::Action::PassOn, typed};
    return {KeyOutcome::Action::Replace, handedBack};
}

}   // namespace korvo
