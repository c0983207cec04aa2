#include "LineController.h"

#include "Tis620.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace korvo {

LineController::LineController(QLineEdit *edit) : QObject(edit), edit_(edit), line_(edit), clipboard_(edit, session_)
{
    setObjectName(QStringLiteral("lineController"));
}

template <typename Change> void LineController::edit(Change &&change)
{
    const LineState before = stateOf(line_);
    change();
    history_.edited(before, stateOf(line_), session_.showsPreview());
}

// The key and what the line edit does with it are one step of the history.
void LineController::typeKey(QKeyEvent *event, Byte character)
{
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

void LineController::editKey(QKeyEvent *event)
{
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

void LineController::cut()
{
    if (canCopy())
        edit([this] { clipboard_.cut(); });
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
        edit([this] { line_.deleteSelection(); });
}

void LineController::selectAll() { edit_->selectAll(); }

// An undo or redo that could not change the line (it would not fit) leaves
// the letter pending, since its preview still shows.
bool LineController::undo()
{
    if (!history_.undo(line_))
        return false;
    session_.forgetLetter();
    return true;
}

bool LineController::redo()
{
    if (!history_.redo(line_))
        return false;
    session_.forgetLetter();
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

}   // namespace korvo
