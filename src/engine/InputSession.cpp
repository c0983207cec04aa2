#include "InputSession.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace korvo {
namespace {

// Whether `bytes` stand in `text` from position `at` on.
bool standsAt(const std::string &text, int at, std::string_view bytes)
{
    return at >= 0 && std::size_t(at) + bytes.size() <= text.size()
           && text.compare(std::size_t(at), bytes.size(), bytes) == 0;
}

}   // namespace

void InputSession::toggleThaiInput()
{
    mode_.thaiInputOn = !mode_.thaiInputOn;
    phonetic_.reset();
    composition_ = {};
}

void InputSession::chooseKeyMap()
{
    method_ = InputMethod::KeyMap;
    mode_.phonetic = false;
    composition_ = {};
}

void InputSession::choosePhonetic()
{
    method_ = InputMethod::Phonetic;
    mode_.phonetic = true;
    phonetic_.reset();
    composition_ = {};
}

void InputSession::chooseBySound()
{
    method_ = InputMethod::BySound;
    mode_.phonetic = false;
    phonetic_.reset();
}

void InputSession::forgetLetter()
{
    phonetic_.reset();
    composition_ = {};
}

bool InputSession::previewWholeIn(const std::string &text) const
{
    return standsAt(text, previewAt_, previewOf(shownCandidate()));
}

std::string InputSession::committedText(const EditLine &line, int from, int length) const
{
    const std::string &text = line.text();
    std::string out = text.substr(std::size_t(from), std::size_t(length));
    // A word composed by sound shows as its candidate already.
    if (showsPreview() && mode_.phonetic && previewAt_ >= from && previewAt_ + PreviewLength <= from + length
        && previewWholeIn(text))
        out.replace(std::size_t(previewAt_ - from), PreviewLength, 1, char(shownCandidate()));
    return out;
}

void InputSession::endPreview(EditLine &line)
{
    if (!showsPreview())
        return;
    if (!mode_.phonetic) {
        takeCandidate(line, composition_.chosen);
        return;
    }
    const Byte candidate = shownCandidate();
    const bool whole = previewWholeIn(line.text());
    phonetic_.reset();
    if (!whole)
        return;
    line.setSelStart(previewAt_);
    line.setSelLength(PreviewLength);
    writeCandidate(line, candidate);
}

// Typing by sound.

namespace {

bool isLatinLetter(Byte key) { return (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z'); }

// What may stand between syllables or words of a composition.
bool isBreak(Byte key) { return key == '-' || key == '\'' || key == Space; }

Byte lowerCase(Byte key) { return key >= 'A' && key <= 'Z' ? Byte(key - 'A' + 'a') : key; }

}   // namespace

bool InputSession::compositionWholeIn(const std::string &text) const
{
    return standsAt(text, composition_.at, composition_.shown);
}

bool InputSession::showInComposition(EditLine &line, const std::string &thai)
{
    line.setSelStart(composition_.at);
    line.setSelLength(int(composition_.shown.size()));
    if (!line.replaceSelection(thai))
        return false;
    composition_.shown = thai;
    line.setSelStart(composition_.at);
    line.setSelLength(int(thai.size()));
    return true;
}

// The candidates that the line cannot take are left out, so that the bar
// never offers what a press could not write; the line is written once.
void InputSession::searchComposition(EditLine &line)
{
    SoundComposition &c = composition_;
    c.candidates = search_.candidates(c.romanised);
    // Letters that no Thai spelling reads ("x") stay as typed, so that
    // taking them writes what was typed rather than nothing.
    if (c.candidates.empty())
        c.candidates.push_back({c.romanised, 0, false});
    c.chosen = 0;
    if (line.maxLength() != EditLine::Unlimited) {
        const std::size_t others = line.text().size() - c.shown.size();
        const std::size_t room = std::size_t(line.maxLength()) > others ? std::size_t(line.maxLength()) - others : 0;
        std::erase_if(c.candidates,
                      [room](const bysound::Candidate &candidate) { return candidate.thai.size() > room; });
    }
    if (c.candidates.empty() || !showInComposition(line, c.candidates.front().thai)) {
        c.candidates.clear();
        showInComposition(line, {});
    }
}

void InputSession::dropComposition(EditLine &line)
{
    const int at = composition_.at;
    std::string replaced = std::move(composition_.replaced);
    showInComposition(line, replaced);
    composition_ = {};
    line.setSelStart(at);
    line.setSelLength(int(replaced.size()));
}

bool InputSession::takeCandidate(EditLine &line, std::size_t index)
{
    if (!composing())
        return false;
    SoundComposition &c = composition_;
    const bool whole = compositionWholeIn(line.text());
    if (whole && index < c.candidates.size() && index != c.chosen && showInComposition(line, c.candidates[index].thai))
        c.chosen = index;
    if (whole) {
        // The caret goes after the word, unless the user selected elsewhere.
        if (line.selStart() == c.at && line.selText().size() == c.shown.size())
            line.setSelStart(c.at + int(c.shown.size()));
        if (c.chosen < c.candidates.size())
            search_.took(c.candidates[c.chosen].thai);
    }
    composition_ = {};
    return true;
}

bool InputSession::stepChoice(EditLine &line, int step)
{
    SoundComposition &c = composition_;
    if (!composing() || c.candidates.empty())
        return composing();
    const std::size_t count = c.candidates.size();
    const std::size_t next = (c.chosen + (step > 0 ? 1 : count - 1)) % count;
    if (compositionWholeIn(line.text()) && showInComposition(line, c.candidates[next].thai))
        c.chosen = next;
    return true;
}

// A word composed while the word list was read is searched again; a
// candidate the user chose stays chosen where it is still offered.
void InputSession::setDictionary(EditLine &line, std::shared_ptr<const bysound::Dictionary> dictionary)
{
    search_.setDictionary(std::move(dictionary));
    if (!composing() || !compositionWholeIn(line.text()))
        return;
    SoundComposition &c = composition_;
    const std::string chosen = c.chosen > 0 && c.chosen < c.candidates.size() ? c.candidates[c.chosen].thai : "";
    searchComposition(line);
    const auto offered = std::find_if(c.candidates.begin(), c.candidates.end(),
                                      [&](const bysound::Candidate &candidate) { return candidate.thai == chosen; });
    if (!chosen.empty() && offered != c.candidates.end() && showInComposition(line, chosen))
        c.chosen = std::size_t(offered - c.candidates.begin());
}

// With no word composed a key does what it does with Thai input off; a
// Latin letter starts a word. While words are composed: letters, breaks
// ("-", "'") and a space between words spell them on, Backspace takes the
// last back and Esc drops them; Enter, or a second Space, takes the
// candidate shown, a digit the candidate of that number; Tab shows the next;
// any other key takes the candidate shown and is then typed as itself.
Byte InputSession::typeBySound(EditLine &line, Byte key)
{
    SoundComposition &c = composition_;
    if (c.active() && (line.selStart() != c.at || line.selText().size() != c.shown.size()))
        takeCandidate(line, c.chosen);   // the selection moved off it: it is taken as shown
    if (c.active() && !compositionWholeIn(line.text()))
        composition_ = {};   // the line changed under it: nothing of it is left to take
    if (!c.active()) {
        if (!isLatinLetter(key))
            return keystrokePipeline(line, InputMode{}, phonetic_, key);
        c.at = line.selStart();
        c.replaced = line.selText();
        c.shown = c.replaced;
        c.romanised = char(lowerCase(key));
        searchComposition(line);
        return 0;
    }
    // A space between words is a break within the composition, as Thai
    // writes none between words; a second one, or one when no more fits,
    // takes the words composed. Letters past the most are dropped.
    const bool full = c.romanised.size() >= bysound::MostLetters;
    if (key == Space && (full || isBreak(Byte(c.romanised.back())))) {
        takeCandidate(line, c.chosen);
        return 0;
    }
    if (isLatinLetter(key) || isBreak(key)) {
        if (!full) {
            c.romanised += char(lowerCase(key));
            searchComposition(line);
        }
        return 0;
    }
    switch (key) {
    case Backspace:
        c.romanised.pop_back();
        if (c.romanised.empty())
            dropComposition(line);
        else
            searchComposition(line);
        return 0;
    case Escape:
        dropComposition(line);
        return 0;
    case Enter:
        takeCandidate(line, c.chosen);
        return 0;
    case Tab:
        stepChoice(line, 1);
        return 0;
    default:
        break;
    }
    // A digit with no candidate of its number is a character like any other.
    if (key >= '1' && key <= '9' && std::size_t(key - '1') < c.candidates.size()) {
        takeCandidate(line, std::size_t(key - '1'));
        return 0;
    }
    takeCandidate(line, c.chosen);
    return keystrokePipeline(line, InputMode{}, phonetic_, key);
}

}   // namespace korvo
