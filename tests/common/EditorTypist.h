// Drives a line's editor the way the window does: every key is a command of
// the editor, and a key handed back is handled as a plain edit line would,
// within the same step of the undo history.
#pragma once

#include "LineEditor.h"
#include "Modes.h"
#include "Typist.h"

#include <string_view>
#include <utility>

namespace korvo::test {

// What a plain edit line does with a key's outcome.
inline void editLineHandles(MemoryEditLine &line, const KeyOutcome &outcome)
{
    editLineHandles(line, outcome.action == KeyOutcome::Action::Consumed ? Byte(0) : outcome.key);
}

struct EditorTypist {
    MemoryEditLine line;
    LineEditor editor;

    EditorTypist(MemoryEditLine start, Mode mode, Composer *bySound = nullptr, UndoHistory history = UndoHistory())
        : line(std::move(start)), editor(line, bySound, std::move(history))
    {
        enterMode(editor, mode);
    }

    const InputSession &session() const { return editor.session(); }

    // Types the keys, each one step.
    void type(std::string_view keys)
    {
        for (const char key : keys)
            editor.typeKey(Byte(key), [this](const KeyOutcome &outcome) { editLineHandles(line, outcome); });
    }
};

}   // namespace korvo::test
