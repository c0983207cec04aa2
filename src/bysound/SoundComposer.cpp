#include "SoundComposer.h"

#include "ByteStrings.h"

#include <algorithm>
#include <utility>

namespace korvo::bysound {
namespace {

bool isLatinLetter(Byte key) { return (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z'); }

// What may stand between syllables or words of a composition.
bool isBreak(Byte key) { return key == '-' || key == '\'' || key == Space; }

Byte lowerCase(Byte key) { return key >= 'A' && key <= 'Z' ? Byte(key - 'A' + 'a') : key; }

}   // namespace

bool SoundComposer::shownWholeIn(const std::string &text) const
{
    return standsAt(text, composition_.at, composition_.shown);
}

bool SoundComposer::show(EditLine &line, const std::string &thai)
{
    // The same candidate, shown selected where it was, is left as it is: the
    // line is not written, nor its selection set, and it need not be drawn again.
    if (thai == composition_.shown && line.selStart() == composition_.at && line.selText().size() == thai.size()
        && shownWholeIn(line.text()))
        return true;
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
void SoundComposer::search(EditLine &line)
{
    Composition &c = composition_;
    c.candidates = search_.candidates(c.romanised);
    c.chosen = 0;
    if (line.maxLength() != EditLine::Unlimited) {
        const std::size_t others = line.text().size() - c.shown.size();
        const std::size_t room = std::size_t(line.maxLength()) > others ? std::size_t(line.maxLength()) - others : 0;
        std::erase_if(c.candidates, [room](const Candidate &candidate) { return candidate.thai.size() > room; });
    }
    if (c.candidates.empty() || !show(line, c.candidates.front().thai)) {
        c.candidates.clear();
        show(line, {});
    }
}

void SoundComposer::drop(EditLine &line)
{
    const int at = composition_.at;
    std::string replaced = std::move(composition_.replaced);
    show(line, replaced);
    composition_ = {};
    line.setSelStart(at);
    line.setSelLength(int(replaced.size()));
}

bool SoundComposer::take(EditLine &line, std::size_t index)
{
    if (!composing())
        return false;
    Composition &c = composition_;
    const bool whole = shownWholeIn(line.text());
    if (whole && index < c.candidates.size() && index != c.chosen && show(line, c.candidates[index].thai))
        c.chosen = index;
    if (whole) {
        // The caret goes after the word, unless the user selected elsewhere.
        if (line.selStart() == c.at && line.selText().size() == c.shown.size())
            line.setSelStart(c.at + int(c.shown.size()));
        if (c.chosen < c.candidates.size()) {
            search_.took(c.candidates[c.chosen].thai);
            if (history_)
                history_->take(c.candidates[c.chosen].thai);
            if (taken_)
                taken_(c.candidates[c.chosen].thai);
        }
    }
    composition_ = {};
    return true;
}

void SoundComposer::setHistory(std::shared_ptr<ChoiceHistory> history)
{
    history_ = std::move(history);
    if (history_)
        history_->forEach([this](std::string_view word, const Choice &choice) { search_.took(word, choice.count); });
}

void SoundComposer::forgetChoices()
{
    search_.forgetTaken();
    if (history_)
        history_->forget();
}

void SoundComposer::offerAtMost(std::size_t count)
{
    Composition &c = composition_;
    count = std::max<std::size_t>(count, 1);
    if (c.candidates.size() > count && c.chosen < count)
        c.candidates.resize(count);
}

bool SoundComposer::stepChoice(EditLine &line, int step)
{
    Composition &c = composition_;
    if (!composing() || c.candidates.empty())
        return composing();
    const std::size_t count = c.candidates.size();
    const std::size_t next = (c.chosen + (step > 0 ? 1 : count - 1)) % count;
    if (shownWholeIn(line.text()) && show(line, c.candidates[next].thai))
        c.chosen = next;
    return true;
}

// A candidate the user chose stays chosen where it is still offered.
void SoundComposer::searchAgain(EditLine &line)
{
    if (!composing() || !shownWholeIn(line.text()))
        return;
    Composition &c = composition_;
    const std::string chosen = c.chosen > 0 && c.chosen < c.candidates.size() ? c.candidates[c.chosen].thai : "";
    search(line);
    const auto offered = std::find_if(c.candidates.begin(), c.candidates.end(),
                                      [&](const Candidate &candidate) { return candidate.thai == chosen; });
    if (!chosen.empty() && offered != c.candidates.end() && show(line, chosen))
        c.chosen = std::size_t(offered - c.candidates.begin());
}

// With no word composed a key does what it does with Thai input off; a
// Latin letter starts a word. While words are composed: letters, breaks
// ("-", "'") and a space between words spell them on, Backspace takes the
// last back and Esc drops them; Enter, or a second Space, takes the
// candidate shown, a digit the candidate of that number; Tab shows the next;
// any other key takes the candidate shown and is then typed as itself.
bool SoundComposer::type(EditLine &line, Byte key)
{
    Composition &c = composition_;
    if (c.active() && (line.selStart() != c.at || line.selText().size() != c.shown.size()))
        take(line, c.chosen);   // the selection moved off it: it is taken as shown
    if (c.active() && !shownWholeIn(line.text()))
        composition_ = {};   // the line changed under it: nothing of it is left to take
    if (!c.active()) {
        if (!isLatinLetter(key))
            return false;
        c.at = line.selStart();
        c.replaced = line.selText();
        c.shown = c.replaced;
        c.romanised = char(lowerCase(key));
        search(line);
        return true;
    }
    // A space between words is a break within the composition, as Thai
    // writes none between words; a second one, or one when no more fits,
    // takes the words composed. Letters past the most are dropped.
    const bool full = c.romanised.size() >= MostLetters;
    if (key == Space && (full || isBreak(Byte(c.romanised.back())))) {
        take(line, c.chosen);
        return true;
    }
    if (isLatinLetter(key) || isBreak(key)) {
        if (!full) {
            c.romanised += char(lowerCase(key));
            search(line);
        }
        return true;
    }
    switch (key) {
    case Backspace:
        c.romanised.pop_back();
        if (c.romanised.empty())
            drop(line);
        else
            search(line);
        return true;
    case Escape:
        drop(line);
        return true;
    case Enter:
        take(line, c.chosen);
        return true;
    case Tab:
        stepChoice(line, 1);
        return true;
    default:
        break;
    }
    // A digit with no candidate of its number is a character like any other.
    if (key >= '1' && key <= '9' && std::size_t(key - '1') < c.candidates.size()) {
        take(line, std::size_t(key - '1'));
        return true;
    }
    take(line, c.chosen);
    return false;
}

}   // namespace korvo::bysound
