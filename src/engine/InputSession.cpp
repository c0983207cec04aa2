#include "InputSession.h"

namespace korvo {

bool InputSession::showsPreview() const { return mode_.keyboardOn && mode_.phonetic && phonetic_.pendingLetter != 0; }

void InputSession::toggleThaiInput()
{
    mode_.keyboardOn = !mode_.keyboardOn;
    phonetic_.reset();
}

void InputSession::chooseKeyMap() { mode_.phonetic = false; }

void InputSession::choosePhonetic()
{
    mode_.phonetic = true;
    phonetic_.reset();
}

void InputSession::restart()
{
    mode_.keyboardOn = false;
    phonetic_.reset();
}

}   // namespace korvo
