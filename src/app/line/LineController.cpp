#include "LineController.h"

#include "Tis620.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <string>

namespace korvo {

LineController::LineController(QLineEdit *edit)
    : QObject(edit), edit_(edit), line_(edit), editor_(line_, &bySound_), clipboard_(edit),
      wordList_(new WordListReader(this))
{
    setObjectName(QStringLiteral("lineController"));
    editor_.onCompositionChange([this] {
        if (session().composing())
            wordList_->clearHistoryNotice();   // told once, before the first word
        saveChoicesSoon();
        emit compositionChanged();
    });
    choicesSave_.setSingleShot(true);
    choicesSave_.setInterval(3000);
    connect(&choicesSave_, &QTimer::timeout, this, &LineController::saveChoices);
    connect(wordList_, &WordListReader::finished, this, &LineController::wordListRead);
    // Queued: the editor's own writes move the selection too, and leave the
    // word selected once they are done.
    connect(edit_, &QLineEdit::selectionChanged, this, &LineController::selectionMoved, Qt::QueuedConnection);
}

LineController::~LineController() { saveChoices(); }

void LineController::saveChoicesSoon()
{
    const auto &history = bySound_.history();
    if (remembering_ && history && history->unsaved() && !choicesSave_.isActive())
        choicesSave_.start();
}

void LineController::saveChoices()
{
    choicesSave_.stop();
    if (const auto &history = bySound_.history(); remembering_ && history && history->unsaved())
        history->save();
}

void LineController::setRemembersChoices(bool remembering)
{
    remembering_ = remembering;
    if (remembering)
        saveChoicesSoon();
    else
        choicesSave_.stop();
}

void LineController::forgetChoices()
{
    bySound_.forgetChoices();
    saveChoices();
    emit compositionChanged();
}

void LineController::selectionMoved()
{
    if (!session().composing())
        return;
    const bysound::Composition &word = bySound_.composition();
    if (line_.selStart() != word.at || line_.selLength() != int(word.shown.size()))
        editor_.commitPending();
}

// The key and what the line edit does with it are one step of the history.
void LineController::typeCharacterKey(QKeyEvent *event, Byte character)
{
    if (stepChoice(*event))
        return;
    editor_.typeKey(character, [&](const KeyOutcome &outcome) { apply(outcome, event); });
}

void LineController::pressCharacter(Byte character) { editor_.pressCharacter(character); }

void LineController::pressKeyMapKey(Byte key)
{
    editor_.typeText({reinterpret_cast<const char *>(&key), 1},
                     [this](const KeyOutcome &outcome) { apply(outcome, nullptr); });
}

// Text from an input method goes through the session one character at a
// time, in place of the range it replaces, as one step; its characters
// without a byte are dropped, as typed ones are. The line edit writes a
// preedit over the selection, which is where a phonetic preview or a word
// composed by sound stands: that ends first, as its candidate, as any other
// key would end it.
void LineController::commitInputMethod(const QInputMethodEvent &event)
{
    std::string characters;
    for (const char32_t cp : event.commitString().toUcs4())
        if (const std::optional<Byte> character = tis620::fromUnicode(cp))
            characters += char(*character);
    const int length = event.replacementLength();
    if (length > 0)
        editor_.commitPending();   // before the range is read: the preview's place changes
    const int from = edit_->cursorPosition() + event.replacementStart();
    editor_.typeText(
        characters, [this](const KeyOutcome &outcome) { apply(outcome, nullptr); }, from, length);
    if (!event.preeditString().isEmpty())
        editor_.commitPending();
    QInputMethodEvent preedit(event.preeditString(), event.attributes());
    editor_.edit([&] { forward(&preedit); });
}

// What the pipeline handed back reaches the line edit: the original press,
// so that Backspace and Enter keep the line edit's own behaviour, or a press
// of the character handed back in its place. Without an original press a
// character handed back as it was is typed as itself.
void LineController::apply(const KeyOutcome &outcome, QKeyEvent *original)
{
    if (outcome.action == KeyOutcome::Action::Consumed)
        return;
    if (outcome.action == KeyOutcome::Action::PassOn && original) {
        forward(original);
        return;
    }
    const Byte key = outcome.key;
    const bool ascii = key >= Space && key < Delete;
    const int code = ascii ? int(QChar(key).toUpper().unicode()) : int(Qt::Key_unknown);
    QKeyEvent typed(QEvent::KeyPress, code, Qt::NoModifier, QString(QChar(tis620::toUnicode(key))));
    forward(&typed);
}

namespace {

// A modifier pressed alone, which edits nothing and moves nothing.
bool isModifier(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

}   // namespace

bool LineController::stepChoice(const QKeyEvent &event)
{
    int step = 0;
    if (event.key() == Qt::Key_Down)
        step = 1;
    else if (event.key() == Qt::Key_Up || event.key() == Qt::Key_Backtab)
        step = -1;
    return step != 0 && editor_.stepChoice(step);
}

void LineController::editKey(QKeyEvent *event)
{
    if (stepChoice(*event))
        return;
    if (!isModifier(event->key()))
        editor_.commitPending();
    editor_.edit([&] { forward(event); });
}

void LineController::forward(QEvent *event)
{
    forwarding_ = true;
    QCoreApplication::sendEvent(edit_, event);
    forwarding_ = false;
}

void LineController::copy()
{
    if (canCopy())
        clipboard_.put(editor_.selectedText());
}

void LineController::copyLine()
{
    if (!canCopyLine())
        return;
    clipboard_.put(editor_.wholeText());
    emit lineCopied();
}

void LineController::cut()
{
    if (canCopy())
        clipboard_.put(editor_.cut());
}

// What cannot fit the line is cut before it is converted.
void LineController::paste()
{
    editor_.commitPending();
    if (edit_->isReadOnly())
        return;
    if (const std::optional<std::string> pasted = clipboard_.text(QClipboard::Clipboard, editor_.roomForPaste()))
        editor_.paste(*pasted);
}

// The line edit's own middle-click paste, on the converting path: the
// selection dropped, the X selection inserted at the caret.
bool LineController::middleClick(const QMouseEvent &event)
{
    if (event.button() != Qt::MiddleButton)
        return false;
    editor_.commitPending();
    if (!Clipboard::hasSelectionMode())
        return false;
    if (edit_->rect().contains(event.position().toPoint()) && !edit_->isReadOnly()) {
        const int caret = edit_->cursorPosition();
        if (const std::optional<std::string> pasted
            = clipboard_.text(QClipboard::Selection, editor_.roomForPaste(false)))
            editor_.pasteAt(caret, *pasted);
    }
    return true;
}

void LineController::toggleThaiInput()
{
    editor_.toggleThaiInput();
    emit modeChanged();
}

void LineController::chooseKeyMap()
{
    editor_.chooseKeyMap();
    emit modeChanged();
}

void LineController::choosePhonetic()
{
    editor_.choosePhonetic();
    emit modeChanged();
}

void LineController::chooseBySound()
{
    editor_.chooseBySound();
    wordList_->start();
    emit modeChanged();
}

void LineController::wordListRead()
{
    if (const auto &words = wordList_->words())
        bySound_.setDictionary(words, wordList_->model());
    bySound_.setHistory(wordList_->history());
    editor_.searchAgain();
    emit compositionChanged();
}

}   // namespace korvo
