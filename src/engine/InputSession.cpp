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

std::string InputSession::committedText(const EditLine &line, int from, int length) const
{
    const std::string &text = line.text();
    std::string out = text.substr(std::size_t(from), std::size_t(length));
    if (!showsPreview())
        return out;
    const Byte candidate = shownCandidate();
    const std::string preview = previewOf(candidate);
    const int size = int(preview.size());
    if (previewAt_ >= from && previewAt_ + size <= from + length
        && text.compare(std::size_t(previewAt_), preview.size(), preview) == 0)
        out.replace(std::size_t(previewAt_ - from), preview.size(), 1, char(candidate));
    return out;
}

void InputSession::endPreview(EditLine &line)
{
    if (!showsPreview())
        return;
    const Byte candidate = shownCandidate();
    phonetic_.reset();
    const std::string preview = previewOf(candidate);
    const std::string &text = line.text();
    if (previewAt_ < 0 || std::size_t(previewAt_) + preview.size() > text.size()
        || text.compare(std::size_t(previewAt_), preview.size(), preview) != 0)
        return;
    line.setSelStart(previewAt_);
    line.setSelLength(int(preview.size()));
    writeCandidate(line, candidate);
}

}   // namespace korvo
