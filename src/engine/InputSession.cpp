/*
 * Changes of mode drop whatever is pending without touching the line, while commitPending writes
 * it there first. A caller that wants the pending text kept therefore commits before it switches.
 */
#include "InputSession.h"

#include "ByteStrings.h"

namespace korvo {

void InputSession::toggleThaiInput()
{
    mode_.thaiInputOn = !mode_.thaiInputOn;
    phonetic_.reset();
    forgetComposition();
}

void InputSession::chooseKeyMap()
{
    mode_.thaiInputOn = true;
    mode_.method = InputMethod::KeyMap;
    forgetComposition();
}

void InputSession::choosePhonetic()
{
    mode_.thaiInputOn = true;
    mode_.method = InputMethod::Phonetic;
    phonetic_.reset();
    forgetComposition();
}

void InputSession::chooseBySound()
{
    mode_.thaiInputOn = true;
    mode_.method = InputMethod::BySound;
    // The composition is left alone, so choosing this method again keeps a word being composed.
    phonetic_.reset();
}

void InputSession::forgetPending()
{
    phonetic_.reset();
    forgetComposition();
}

bool InputSession::previewWholeIn(const std::string &text) const
{
    return standsAt(text, previewAt_, previewOf(shownCandidate()));
}

std::string InputSession::committedText(const EditLine &line, int from, int length) const
{
    const std::string &text = line.text();
    std::string out = text.substr(std::size_t(from), std::size_t(length));
    // Only a preview wholly inside the range is swapped for its single byte; one cut by either end
    // is copied as it stands.
    if (mode_.typesPhonetic() && phonetic_.pendingLetter != 0 && previewAt_ >= from
        && previewAt_ + PreviewLength <= from + length && previewWholeIn(text))
        out.replace(std::size_t(previewAt_ - from), PreviewLength, 1, char(shownCandidate()));
    return out;
}

void InputSession::commitPending(EditLine &line)
{
    if (!hasPending())
        return;
    if (composing()) {
        bySound_->takeShown(line);
        return;
    }
    // Both values are worked out from the phonetic state, so they are taken before the reset.
    const Byte candidate = shownCandidate();
    const bool whole = previewWholeIn(line.text());
    phonetic_.reset();
    if (!whole)
        return;
    // The caret may have moved since, so the preview is selected again for the candidate to
    // replace it.
    line.setSelStart(previewAt_);
    line.setSelLength(PreviewLength);
    writeCandidate(line, candidate);
}

bool InputSession::stepChoice(EditLine &line, int step) { return composing() && bySound_->stepChoice(line, step); }

bool InputSession::takeCandidate(EditLine &line, std::size_t index)
{
    return composing() && bySound_->take(line, index);
}

void InputSession::searchAgain(EditLine &line)
{
    if (composing())
        bySound_->searchAgain(line);
}

}   // namespace korvo
