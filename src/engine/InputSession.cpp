#include "InputSession.h"

namespace korvo {

void InputSession::toggleThaiInput()
{
    mode_.thaiInputOn = !mode_.thaiInputOn;
    phonetic_.reset();
}

void InputSession::chooseKeyMap() { mode_.phonetic = false; }

void InputSession::choosePhonetic()
{
    mode_.phonetic = true;
    phonetic_.reset();
}

bool InputSession::previewWholeIn(const std::string &text) const
{
    const std::string preview = previewOf(shownCandidate());
    return previewAt_ >= 0 && std::size_t(previewAt_) + preview.size() <= text.size()
           && text.compare(std::size_t(previewAt_), preview.size(), preview) == 0;
}

std::string InputSession::committedText(const EditLine &line, int from, int length) const
{
    const std::string &text = line.text();
    std::string out = text.substr(std::size_t(from), std::size_t(length));
    if (showsPreview() && previewAt_ >= from && previewAt_ + PreviewLength <= from + length && previewWholeIn(text))
        out.replace(std::size_t(previewAt_ - from), PreviewLength, 1, char(shownCandidate()));
    return out;
}

void InputSession::endPreview(EditLine &line)
{
    if (!showsPreview())
        return;
    const Byte candidate = shownCandidate();
    const bool whole = previewWholeIn(line.text());
    phonetic_.reset();
    if (!whole)
        return;
    line.setSelStart(previewAt_);
    line.setSelLength(PreviewLength);
    writeCandidate(line, candidate);
}

}   // namespace korvo
