// The owner of the line. Everything that changes it goes through here: keys,
// presses on the on-screen keyboards, the clipboard's commands, undo and
// redo, select all, delete and the mode commands. It holds the input session
// (the mode and the method's state), the undo history and the clipboard
// unit, and it is the one place where what the keystroke pipeline hands back
// for a key is applied to the line edit.
#pragma once

#include "ByteNames.h"
#include "Clipboard.h"
#include "InputSession.h"
#include "KeyOutcome.h"
#include "QtEditLine.h"
#include "UndoHistory.h"

#include <QFutureWatcher>
#include <QObject>

#include <memory>
#include <string_view>

class QEvent;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;

namespace korvo {

class LineController final : public QObject {
    Q_OBJECT
public:
    // The controller of the line edit, a child of it.
    explicit LineController(QLineEdit *edit);

    const InputSession &session() const { return session_; }

    // A key press that is a character of the line: through the session, then
    // the press itself, another character or nothing reaches the line edit.
    void typeKey(QKeyEvent *event, Byte character);
    // A press on an on-screen keyboard: its character goes through the
    // session, and what the pipeline hands back reaches nothing.
    void pressOnScreen(Byte character);
    // A press on the key map keyboard: its Latin key goes through the session
    // as the key typed would, so that it follows the mode; what the pipeline
    // hands back is typed as itself.
    void pressKey(Byte key);
    // The text that an input method commits, as one step: each character
    // through the session, what is handed back typed as itself.
    void typeCharacters(std::string_view characters);
    // An editing key of the line edit's own (an arrow, Home, Delete...).
    void editKey(QKeyEvent *event);
    // An input method's preedit text, which the line edit shows.
    void showPreedit(QInputMethodEvent *event);
    // Removes a range, as an input method does before it commits its text.
    void removeRange(int from, int length);
    // Ends a phonetic preview, its candidate written as taken, for a reason
    // the line edit's events tell: a click in the line, the focus gone.
    void endPreview();

    // Cut, Copy and Delete act on the selection; Paste on what the clipboard
    // offered at its last change.
    bool canCopy() const;
    bool canCopyLine() const;
    bool canPaste();
    void cut();
    void copy();
    // The whole line, whatever is selected; the selection stays.
    void copyLine();
    void paste();
    // A middle-button release: the X selection pasted into the line. True
    // when the event was that paste.
    bool middleClick(const QMouseEvent &event);
    void deleteSelection();
    void selectAll();

    // Undo and redo: the line as it was at the state, with its selection;
    // afterwards nothing is pending. False when the line did not change.
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    bool undo();
    bool redo();

    void toggleThaiInput();
    void chooseKeyMap();
    void choosePhonetic();
    // Typing by sound; the first time, its dictionary is read in the
    // background, and until it is there only syllable spellings are offered.
    void chooseBySound();

    // Where typing by sound stands with its dictionary.
    enum class DictionaryState { NotRead, Reading, Read, Missing };
    DictionaryState dictionaryState() const { return dictionary_; }
    // The dictionary file read the first time typing by sound is chosen.
    void setDictionaryPath(std::string path) { dictionaryPath_ = std::move(path); }

    // A candidate of the word composed by sound taken (0 the first), as a
    // press on the candidate bar does.
    void takeCandidate(std::size_t index);

    // The program ends: the line takes no more keys, so that those still
    // queued go at once.
    void close() { closed_ = true; }
    bool isClosed() const { return closed_; }

    // While an event goes from here to the line edit, the line edit's event
    // routing lets it through untouched.
    bool isForwarding() const { return forwarding_; }

signals:
    // Thai input was turned on or off, or another method chosen.
    void modeChanged();
    // The whole line went to the clipboard.
    void lineCopied();
    // The word composed by sound, its candidates or the one chosen changed,
    // or the dictionary's state did.
    void compositionChanged();

private:
    // Runs a change of the line and records it in the undo history.
    template <typename Change> void edit(Change &&change);
    void apply(const KeyOutcome &outcome, QKeyEvent *original);
    void forward(QEvent *event);
    // Up, Down or Shift+Tab while a word is composed by sound: the choice
    // moves. False for any other key, or with no word composed.
    bool stepChoice(const QKeyEvent &event);
    // An undo or a redo; afterwards nothing is pending.
    bool stepHistory(bool (UndoHistory::*step)(EditLine &));
    void forgetCutWord();
    void readDictionary();
    void dictionaryRead();

    QLineEdit *edit_;
    QtEditLine line_;
    InputSession session_;
    UndoHistory history_;
    Clipboard clipboard_;
    bool forwarding_ = false;
    bool closed_ = false;
    DictionaryState dictionary_ = DictionaryState::NotRead;
    std::string dictionaryPath_;
    QFutureWatcher<std::shared_ptr<const bysound::Dictionary>> *reading_ = nullptr;
};

}   // namespace korvo
