// The one owner of an edit line: it holds the line's input session and undo
// history, and every command that changes the line, the session or the
// history goes through it. A toolkit's line edit is one kind of EditLine; its
// adapter turns the toolkit's events into these commands and applies what a
// key hands back, and nothing else of it writes the line.
#pragma once

#include "EditLine.h"
#include "InputSession.h"
#include "KeyOutcome.h"
#include "UndoHistory.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace korvo {

class LineEditor {
public:
    // The editor of `line`; typing by sound composes through `bySound`
    // (none: its keys type as with Thai input off). Both outlive the editor.
    explicit LineEditor(EditLine &line, Composer *bySound = nullptr, UndoHistory history = UndoHistory())
        : line_(line), session_(bySound), history_(std::move(history))
    {}
    LineEditor(const LineEditor &) = delete;
    LineEditor &operator=(const LineEditor &) = delete;

    const InputSession &session() const { return session_; }
    const EditLine &line() const { return line_; }
    const UndoHistory &history() const { return history_; }

    // Called after every step that began or ended with a word composed by
    // sound: the word, its candidates or the one chosen may have changed.
    void onCompositionChange(std::function<void()> listener) { compositionChanged_ = std::move(listener); }

    // Runs a change of the line as one step of the undo history. Every
    // command below runs through it; so does what only the toolkit's line
    // edit can do (its own editing keys, an input method's preedit).
    template <typename Change> void edit(Change &&change);

    // A character key, as one step: through the session, then `apply` is
    // given what the key hands back (a KeyOutcome) within the same step.
    template <typename Apply> void typeKey(Byte key, Apply &&apply)
    {
        edit([&] { apply(session_.outcomeOfKey(line_, key)); });
    }
    // Characters typed as one step, each through the session, each outcome
    // given to `apply`: a key of the on-screen key map keyboard, or text an
    // input method commits. With a range (`length` > 0) the text replaces
    // it, as an input method's correction does: what is pending is written
    // first, as its own step.
    template <typename Apply> void typeText(std::string_view characters, Apply &&apply, int from = 0, int length = 0);
    // A press on an on-screen keyboard: an explicit choice of a character.
    // What is pending is written first; what the key hands back reaches
    // nothing.
    void pressCharacter(Byte character);

    // Typing by sound, while a word is composed: the choice moves (step 1 or
    // -1; false with nothing composed), a candidate is taken (0 the first),
    // and the word is searched again when the word list changed.
    bool stepChoice(int step);
    void takeCandidate(std::size_t index);
    void searchAgain();
    // Offers no more candidates than the window shows.
    void offerAtMost(std::size_t count) { session_.offerAtMost(count); }
    // Writes what is pending (a phonetic preview's candidate, a word
    // composed as shown), as a step of its own, for a reason the toolkit
    // tells: a click in the line, the focus gone, a key that moves the caret.
    void commitPending();

    // The clipboard's side of the line, in bytes. The selection and the whole
    // line as they stand committed (a preview as its candidate).
    bool hasSelection() const { return !line_.selText().empty(); }
    std::string selectedText() const;
    std::string wholeText() const;
    // Cuts the selection as one step and returns what it held, committed.
    std::string cut();
    void deleteSelection();
    // The most bytes a paste can bring: in place of the selection, or at the
    // caret with the selection kept.
    std::size_t roomForPaste(bool overSelection = true) const;
    // Pasted bytes in place of the selection (an empty paste deletes it, as
    // a line edit's own does), as one step, never through the input rules;
    // false when the line cannot take them. Call commitPending first and
    // take the room after it, as the room depends on what a preview leaves.
    bool paste(std::string_view bytes);
    // Pasted bytes at a position, nothing selected: the X selection's
    // middle-click paste.
    void pasteAt(int position, std::string_view bytes);
    void selectAll();

    // Undo and redo: the line as it was at the state, with its selection;
    // afterwards nothing is pending. False when the line did not change.
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    bool undo();
    bool redo();

    // The mode commands; each writes what is pending first.
    void toggleThaiInput();
    void chooseKeyMap();
    void choosePhonetic();
    void chooseBySound();

private:
    // A word composed by sound that a cut or a delete takes away is gone with
    // it. (A phonetic letter stays pending: its preview went, as typed text.)
    void forgetCutWord();
    bool stepHistory(bool (UndoHistory::*step)(EditLine &));
    void compositionChanged() const
    {
        if (compositionChanged_)
            compositionChanged_();
    }

    EditLine &line_;
    InputSession session_;
    UndoHistory history_;
    std::function<void()> compositionChanged_;
};

template <typename Change> void LineEditor::edit(Change &&change)
{
    const LineState before = stateOf(line_);
    const bool composing = session_.composing();
    change();
    history_.edited(before, stateOf(line_), session_.hasPending());
    if (composing || session_.composing())
        compositionChanged();
}

template <typename Apply> void LineEditor::typeText(std::string_view characters, Apply &&apply, int from, int length)
{
    if (length > 0)
        commitPending();
    edit([&] {
        if (length > 0) {
            line_.setSelStart(from);
            line_.setSelLength(length);
            line_.deleteSelection();
        }
        for (const char character : characters)
            apply(session_.outcomeOfKey(line_, Byte(character)));
    });
}

}   // namespace korvo
