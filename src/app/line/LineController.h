// The line's adapter to the toolkit: it turns the line edit's events and the
// window's commands into the commands of the line's editor (LineEditor, which
// owns the line, its input session and its undo history), applies what a key
// hands back to the line edit in one place, and carries the line's bytes to
// and from the clipboard.
#pragma once

#include "ByteNames.h"
#include "Clipboard.h"
#include "KeyOutcome.h"
#include "LineEditor.h"
#include "QtEditLine.h"
#include "SoundComposer.h"
#include "WordListReader.h"

#include <QObject>
#include <QTimer>

#include <cstddef>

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
    // What was taken since the last save is saved, unless remembering is off.
    ~LineController() override;
    LineController(const LineController &) = delete;
    LineController &operator=(const LineController &) = delete;

    const InputSession &session() const { return editor_.session(); }
    // The word composed by sound, for the candidate bar.
    const bysound::Composition &composition() const { return bySound_.composition(); }
    // The word list of typing by sound, read the first time the method is chosen.
    WordListReader &wordList() { return *wordList_; }
    const WordListReader &wordList() const { return *wordList_; }

    // A key press that is a character of the line: through the session, then
    // the press itself, another character or nothing reaches the line edit.
    void typeCharacterKey(QKeyEvent *event, Byte character);
    // A press on the palette, the letter strip or the candidate strip: its
    // character goes through the session, and what it hands back reaches
    // nothing.
    void pressCharacter(Byte character);
    // A press on the key map keyboard: its Latin key goes through the session
    // as the key typed would, so that it follows the mode; what it hands back
    // is typed as itself.
    void pressKeyMapKey(Byte key);
    // The text an input method commits, in place of the range it replaces,
    // as one step; then its preedit, which the line edit shows.
    void commitInputMethod(const QInputMethodEvent &event);
    // An editing key of the line edit's own (an arrow, Home, Delete...).
    void editKey(QKeyEvent *event);
    // Writes a phonetic preview's candidate, or a word composed as shown,
    // for a reason the line edit's events tell: a click in the line, the
    // focus gone, an input method's preedit.
    void commitPending() { editor_.commitPending(); }

    // Cut, Copy and Delete act on the selection; Paste on what the clipboard
    // offered at its last change.
    bool canCopy() const { return editor_.hasSelection(); }
    bool canCopyLine() const { return !editor_.line().text().empty(); }
    bool canPaste() { return clipboard_.offersText(); }
    void cut();
    void copy();
    // The whole line, whatever is selected; the selection stays.
    void copyLine();
    void paste();
    // A middle-button release: the X selection pasted into the line. True
    // when the event was that paste.
    bool middleClick(const QMouseEvent &event);
    void deleteSelection() { editor_.deleteSelection(); }
    void selectAll() { editor_.selectAll(); }

    bool canUndo() const { return editor_.canUndo(); }
    bool canRedo() const { return editor_.canRedo(); }
    bool undo() { return editor_.undo(); }
    bool redo() { return editor_.redo(); }

    void toggleThaiInput();
    void chooseKeyMap();
    void choosePhonetic();
    // Typing by sound; the first time, its word list is read in the
    // background, and until it is there only syllable spellings are offered.
    void chooseBySound();

    // Whether the words taken by sound are remembered in the user's file
    // (on at start). Off, nothing is written.
    bool remembersChoices() const { return remembering_; }
    void setRemembersChoices(bool remembering);
    // Forgets the words taken by sound, and empties the file.
    void forgetChoices();

    // A candidate of the word composed by sound taken (0 the first), as a
    // press on the candidate bar does.
    void takeCandidate(std::size_t index) { editor_.takeCandidate(index); }
    // No key takes more candidates than the candidate bar shows.
    void offerAtMost(std::size_t count) { editor_.offerAtMost(count); }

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
    // or where the reading of the word list stands did.
    void compositionChanged();

private:
    void apply(const KeyOutcome &outcome, QKeyEvent *original);
    void forward(QEvent *event);
    // Up, Down or Shift+Tab while a word is composed by sound: the choice
    // moves. False for any other key, or with no word composed.
    bool stepChoice(const QKeyEvent &event);
    void wordListRead();
    // The selection changed: a word composed by sound that it no longer
    // covers (the line edit deselects it when a menu takes the keys) is taken
    // as it shows, so that the bar never shows a word the next key would
    // take first.
    void selectionMoved();
    // Saves the words taken, some seconds after the last take (never on
    // every key), unless remembering is off.
    void saveChoicesSoon();
    void saveChoices();

    QLineEdit *edit_;
    QtEditLine line_;
    bysound::SoundComposer bySound_;
    LineEditor editor_;
    Clipboard clipboard_;
    WordListReader *wordList_;
    QTimer choicesSave_;
    bool remembering_ = true;
    bool forwarding_ = false;
    bool closed_ = false;
};

}   // namespace korvo
