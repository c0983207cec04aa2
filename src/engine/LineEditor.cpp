#include "LineEditor.h"

#include <limits>

namespace korvo {

// A press is an explicit choice of a character: a letter pending is taken
// first, and the pressed character typed after it.
void LineEditor::pressCharacter(Byte character)
{
    commitPending();
    edit([&] { session_.type(line_, character); });
}

bool LineEditor::stepChoice(int step)
{
    if (!session_.composing())
        return false;
    edit([&] { session_.stepChoice(line_, step); });
    return true;
}

void LineEditor::takeCandidate(std::size_t index)
{
    if (session_.composing())
        edit([&] { session_.takeCandidate(line_, index); });
}

void LineEditor::searchAgain()
{
    edit([this] { session_.searchAgain(line_); });
}

// What ends a preview but the next key of its method is one step of its own:
// the candidate written in its place.
void LineEditor::commitPending()
{
    if (session_.hasPending())
        edit([this] { session_.commitPending(line_); });
}

std::string LineEditor::selectedText() const
{
    return session_.committedText(line_, line_.selStart(), int(line_.selText().size()));
}

std::string LineEditor::wholeText() const { return session_.committedText(line_, 0, int(line_.text().size())); }

void LineEditor::forgetCutWord()
{
    if (session_.composing())
        session_.forgetPending();
}

std::string LineEditor::cut()
{
    if (!hasSelection())
        return {};
    std::string cut = selectedText();
    edit([this] {
        line_.deleteSelection();
        forgetCutWord();
    });
    return cut;
}

void LineEditor::deleteSelection()
{
    if (hasSelection())
        edit([this] {
            line_.deleteSelection();
            forgetCutWord();
        });
}

std::size_t LineEditor::roomForPaste(bool overSelection) const
{
    if (line_.maxLength() == EditLine::Unlimited)
        return std::numeric_limits<std::size_t>::max();
    const std::size_t kept = line_.text().size() - (overSelection ? line_.selText().size() : 0);
    return std::size_t(line_.maxLength()) > kept ? std::size_t(line_.maxLength()) - kept : 0;
}

bool LineEditor::paste(std::string_view bytes)
{
    bool taken = true;
    edit([&] {
        if (bytes.empty())
            line_.deleteSelection();
        else
            taken = line_.replaceSelection(bytes);
    });
    return taken;
}

void LineEditor::pasteAt(int position, std::string_view bytes)
{
    edit([&] {
        line_.setSelStart(position);
        line_.replaceSelection(bytes);
    });
}

void LineEditor::selectAll()
{
    line_.setSelStart(0);
    line_.setSelLength(int(line_.text().size()));
}

// An undo or redo that could not change the line (it would not fit) leaves
// the letter pending, since its preview still shows.
bool LineEditor::undo() { return stepHistory(&UndoHistory::undo); }

bool LineEditor::redo() { return stepHistory(&UndoHistory::redo); }

bool LineEditor::stepHistory(bool (UndoHistory::*step)(EditLine &))
{
    const bool composing = session_.composing();
    if (!(history_.*step)(line_))
        return false;
    session_.forgetPending();
    if (composing)
        compositionChanged();
    return true;
}

void LineEditor::toggleThaiInput()
{
    commitPending();
    session_.toggleThaiInput();
}

void LineEditor::chooseKeyMap()
{
    commitPending();
    session_.chooseKeyMap();
}

void LineEditor::choosePhonetic()
{
    commitPending();
    session_.choosePhonetic();
}

void LineEditor::chooseBySound()
{
    commitPending();
    session_.chooseBySound();
}

}   // namespace korvo
