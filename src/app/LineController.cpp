#include "LineController.h"

#include "Dictionary.h"
#include "Tis620.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPromise>
#include <QThreadPool>

namespace korvo {

LineController::LineController(QLineEdit *edit)
    : QObject(edit), edit_(edit), line_(edit), clipboard_(edit, session_),
      dictionaryPath_(bysound::SystemDictionaryPath)
{
    setObjectName(QStringLiteral("lineController"));
}

template <typename Change> void LineController::edit(Change &&change)
{
    const LineState before = stateOf(line_);
    const bool composing = session_.composing();
    change();
    history_.edited(before, stateOf(line_), session_.showsPreview());
    if (composing || session_.composing())
        emit compositionChanged();
}

// The key and what the line edit does with it are one step of the history.
void LineController::typeKey(QKeyEvent *event, Byte character)
{
    if (stepChoice(*event))
        return;
    edit([&] { apply(session_.press(line_, character), event); });
}

// A press is an explicit choice of a character: a letter pending is taken
// first, and the pressed character typed after it.
void LineController::pressOnScreen(Byte character)
{
    endPreview();
    edit([&] { session_.press(line_, character); });
}

void LineController::pressKey(Byte key) { typeCharacters({reinterpret_cast<const char *>(&key), 1}); }

void LineController::typeCharacters(std::string_view characters)
{
    edit([&] {
        for (const char character : characters)
            apply(session_.press(line_, Byte(character)), nullptr);
    });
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
    if (step == 0 || !session_.composing())
        return false;
    edit([&] { session_.stepChoice(line_, step); });
    return true;
}

void LineController::editKey(QKeyEvent *event)
{
    if (stepChoice(*event))
        return;
    if (!isModifier(event->key()))
        endPreview();
    edit([&] { forward(event); });
}

void LineController::showPreedit(QInputMethodEvent *event)
{
    edit([&] { forward(event); });
}

// What ends a preview but the next phonetic key is one step of its own: the
// candidate written in its place.
void LineController::endPreview()
{
    if (session_.showsPreview())
        edit([this] { session_.endPreview(line_); });
}

void LineController::removeRange(int from, int length)
{
    endPreview();
    edit([&] {
        line_.setSelStart(from);
        line_.setSelLength(length);
        line_.deleteSelection();
    });
}

void LineController::forward(QEvent *event)
{
    forwarding_ = true;
    QCoreApplication::sendEvent(edit_, event);
    forwarding_ = false;
}

bool LineController::canCopy() const { return edit_->hasSelectedText(); }

bool LineController::canCopyLine() const { return !edit_->text().isEmpty(); }

bool LineController::canPaste() { return clipboard_.offersText(); }

void LineController::copy()
{
    if (canCopy())
        clipboard_.copy();
}

void LineController::copyLine()
{
    if (!canCopyLine())
        return;
    clipboard_.copyLine();
    emit lineCopied();
}

// A word composed by sound that a cut or a delete takes away is gone with
// it. (A phonetic letter stays pending: its preview went, as typed text.)
void LineController::forgetCutWord()
{
    if (session_.composing())
        session_.forgetLetter();
}

void LineController::cut()
{
    if (canCopy())
        edit([this] {
            clipboard_.cut();
            forgetCutWord();
        });
}

void LineController::paste()
{
    endPreview();
    edit([this] { clipboard_.paste(); });
}

bool LineController::middleClick(const QMouseEvent &event)
{
    if (event.button() == Qt::MiddleButton)
        endPreview();
    bool pasted = false;
    edit([&] { pasted = clipboard_.middleClick(event); });
    return pasted;
}

void LineController::deleteSelection()
{
    if (canCopy())
        edit([this] {
            line_.deleteSelection();
            forgetCutWord();
        });
}

void LineController::selectAll() { edit_->selectAll(); }

// An undo or redo that could not change the line (it would not fit) leaves
// the letter pending, since its preview still shows.
bool LineController::undo() { return stepHistory(&UndoHistory::undo); }

bool LineController::redo() { return stepHistory(&UndoHistory::redo); }

bool LineController::stepHistory(bool (UndoHistory::*step)(EditLine &))
{
    const bool composing = session_.composing();
    if (!(history_.*step)(line_))
        return false;
    session_.forgetLetter();
    if (composing)
        emit compositionChanged();
    return true;
}

void LineController::toggleThaiInput()
{
    endPreview();
    session_.toggleThaiInput();
    emit modeChanged();
}

void LineController::chooseKeyMap()
{
    endPreview();
    session_.chooseKeyMap();
    emit modeChanged();
}

void LineController::choosePhonetic()
{
    endPreview();
    session_.choosePhonetic();
    emit modeChanged();
}

void LineController::chooseBySound()
{
    endPreview();
    session_.chooseBySound();
    if (dictionary_ == DictionaryState::NotRead)
        readDictionary();
    emit modeChanged();
}

void LineController::takeCandidate(std::size_t index)
{
    if (session_.composing())
        edit([&] { session_.takeCandidate(line_, index); });
}

// The dictionary is read on a thread of the pool, so that typing never waits
// for it; the watcher, a child of the controller, brings it back to this
// thread, and nothing comes back once the controller is gone.
void LineController::readDictionary()
{
    dictionary_ = DictionaryState::Reading;
    reading_ = new QFutureWatcher<std::shared_ptr<const bysound::Dictionary>>(this);
    connect(reading_, &QFutureWatcherBase::finished, this, &LineController::dictionaryRead);
    auto promise = std::make_shared<QPromise<std::shared_ptr<const bysound::Dictionary>>>();
    reading_->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, path = dictionaryPath_] {
        promise->start();
        promise->addResult(bysound::Dictionary::read(path));
        promise->finish();
    });
}

void LineController::dictionaryRead()
{
    std::shared_ptr<const bysound::Dictionary> words = reading_->result();
    reading_->deleteLater();
    reading_ = nullptr;
    dictionary_ = words ? DictionaryState::Read : DictionaryState::Missing;
    if (words)
        edit([&] { session_.setDictionary(line_, std::move(words)); });
    emit compositionChanged();
}

}   // namespace korvo
