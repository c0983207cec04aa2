#include "LineController.h"

#include "Tis620.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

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

void LineController::pressOnScreen(Byte character)
{
    edit([&] { session_.press(line_, character); });
}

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

void LineController::editByLineEdit(QEvent *event)
{
    edit([&] { forward(event); });
}

void LineController::removeRange(int from, int length)
{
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

bool LineController::canPaste() { return clipboard_.offersText(); }

void LineController::copy()
{
    if (canCopy())
        clipboard_.copy();
}

void LineController::cut()
{
    if (canCopy())
        edit([this] { clipboard_.cut(); });
}

void LineController::paste()
{
    edit([this] { clipboard_.paste(); });
}

bool LineController::middleClick(const QMouseEvent &event)
{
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
    session_.toggleThaiInput();
    emit modeChanged();
}

void LineController::chooseKeyMap()
{
    session_.chooseKeyMap();
    emit modeChanged();
}

void LineController::choosePhonetic()
{
    session_.choosePhonetic();
    emit modeChanged();
}

}   // namespace korvo
