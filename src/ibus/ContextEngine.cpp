#include "ContextEngine.h"

#include "ByteClasses.h"
#include "KeySymbols.h"
#include "Tis620.h"

#include <utility>

namespace korvo::ibus {

namespace {

constexpr bool isLatinLetter(Byte b) { return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z'); }
constexpr bool isPrintable(Byte b) { return b >= Space && b < 0x7F; }
constexpr bool isConsonant(Byte b) { return b >= KoKai && b <= HoNokhuk; }
// The Thai characters TIS-620 defines: KoKai to Phinthu, Baht to Khomut.
constexpr bool isThaiCharacter(Byte b) { return (b >= KoKai && b <= Phinthu) || (b >= 0xDF && b <= Khomut); }

// The X key symbols of the modifier keys themselves: pressing one writes
// nothing pending.
constexpr bool isModifierKey(std::uint32_t symbol)
{
    return (symbol >= keysym::ShiftL && symbol <= keysym::HyperR) || symbol == keysym::ModeSwitch
           || symbol == keysym::NumLock || (symbol >= keysym::IsoLevel3Shift && symbol <= 0xfe13);
}

}   // namespace

std::string clientText(const std::string &bytes)
{
    std::string kept;
    kept.reserve(bytes.size());
    for (const char c : bytes)
        if (isPrintable(Byte(c)) || isThaiCharacter(Byte(c)))
            kept += c;
    return tis620::toUtf8(kept);
}

std::size_t openClusterStart(const std::string &bytes)
{
    for (std::size_t at = bytes.size(); at > 0; --at) {
        const Byte b = Byte(bytes[at - 1]);
        if (isConsonant(b))
            return at - 1;
        if (b != SaraAa && !CombiningMarks.contains(b))
            break;   // a tone after sara aa goes before it, into the consonant's cluster
    }
    return bytes.size();
}

Byte characterOfKey(std::uint32_t symbol)
{
    if (symbol >= Space && symbol < 0x7F)
        return Byte(symbol);
    if (symbol >= keysym::Keypad0 && symbol <= keysym::Keypad9)
        return Byte('0' + (symbol - keysym::Keypad0));
    switch (symbol) {
    case keysym::BackSpace:
        return Backspace;
    case keysym::Tab:
        return Tab;
    case keysym::Return:
    case keysym::KeypadEnter:
        return Enter;
    case keysym::Escape:
        return Escape;
    default:
        return 0;
    }
}

ContextEngine::ContextEngine(Method method, ClientView &client)
    : method_(method), client_(client), editor_(line_, &composer_)
{
    if (method == Method::BySound)
        editor_.chooseBySound();
    else
        editor_.chooseKeyMap();
}

void ContextEngine::setWords(std::shared_ptr<const bysound::Dictionary> words,
                             std::shared_ptr<const bysound::LanguageModel> model,
                             std::shared_ptr<bysound::ChoiceHistory> history)
{
    if (words)
        composer_.setDictionary(std::move(words), std::move(model));
    composer_.setHistory(std::move(history));
    editor_.searchAgain();
    refresh();
}

bool ContextEngine::processKey(std::uint32_t symbol, std::uint32_t modifiers)
{
    // A release does nothing (its press did); nor does a modifier key alone.
    if ((modifiers & modifier::Release) != 0 || isModifierKey(symbol))
        return false;
    const bool taken
        = method_ == Method::BySound ? processBySound(symbol, modifiers) : processKeyMap(symbol, modifiers);
    refresh();
    return taken;
}

bool ContextEngine::processBySound(std::uint32_t symbol, std::uint32_t modifiers)
{
    const Byte character = characterOfKey(symbol);
    if ((modifiers & modifier::Commands) != 0 || (character == 0 && !composing())) {
        writePending();
        return false;
    }
    if (!composing()) {
        // With nothing composed, a letter begins a word and any other key is
        // the client's own (a space, a digit).
        if (!isLatinLetter(character))
            return false;
        editor_.typeKey(character, [](const KeyOutcome &) {});
        return true;
    }
    // The choice moves within the candidates shown (one page of nine).
    switch (symbol) {
    case keysym::Up:
    case keysym::LeftTab:
        editor_.stepChoice(-1);
        return true;
    case keysym::Down:
        editor_.stepChoice(1);
        return true;
    case keysym::PageUp:
    case keysym::PageDown: {
        const auto &word = composer_.composition();
        if (word.candidates.empty())
            return true;
        const std::size_t target = symbol == keysym::PageUp ? 0 : word.candidates.size() - 1;
        for (std::size_t steps = 0; composer_.composition().chosen != target && steps < word.candidates.size(); ++steps)
            editor_.stepChoice(1);
        return true;
    }
    default:
        break;
    }
    if (character == 0) {   // Left, Home, Delete, a function key: the client's own
        writePending();
        return false;
    }
    // Through the session, as the window types it. A key the composer did
    // not take has taken the word first and is then the client's own.
    std::optional<Byte> passedOn;
    editor_.typeKey(character, [&](const KeyOutcome &outcome) {
        if (outcome.action != KeyOutcome::Action::Consumed)
            passedOn = outcome.key;
    });
    if (composing())
        return true;
    if (passedOn && isPrintable(*passedOn)) {
        // Written with the word, so that no client can put it first.
        line_.replaceSelection(std::string(1, char(*passedOn)));
        passedOn.reset();
    }
    commitLine();
    return !passedOn;
}

bool ContextEngine::processKeyMap(std::uint32_t symbol, std::uint32_t modifiers)
{
    const Byte character = characterOfKey(symbol);
    if ((modifiers & modifier::Commands) != 0 || character == 0) {
        writePending();
        return false;
    }
    if (!isPrintable(character)) {
        // Backspace removes the last character of the open cluster; Enter,
        // Tab and Esc write it and are the client's own.
        if (character == Backspace && !line_.text().empty()) {
            std::string open = line_.text();
            open.pop_back();
            setLine(open);
            return true;
        }
        writePending();
        return false;
    }
    // The context the rules see: the open cluster, or else the client's
    // cluster before its cursor, where the client tells its text.
    bool fromClient = false;
    std::string context = line_.text();
    if (context.empty()) {
        if (const std::optional<std::string> before = client_.textBeforeCursor(MostContext)) {
            // Text of characters that TIS-620 lacks, or no text at all,
            // gives no context; only the open cluster at its end is taken.
            std::string bytes;
            if (tis620::appendFromUtf8(bytes, *before))
                context = bytes.substr(openClusterStart(bytes));
            fromClient = true;
        }
    }
    setLine(context);
    editor_.typeKey(character, [&](const KeyOutcome &outcome) {
        if (outcome.action != KeyOutcome::Action::Consumed)
            line_.replaceSelection(std::string(1, char(outcome.key)));   // as the window's line edit types it
    });
    const std::string after = line_.text();
    if (fromClient) {
        // The client holds the context: what changed in it is replaced.
        std::size_t same = 0;
        while (same < context.size() && same < after.size() && context[same] == after[same])
            ++same;
        if (same < context.size())
            client_.deleteBeforeCursor(int(context.size() - same));
        if (same < after.size())
            client_.commit(clientText(after.substr(same)));
        setLine({});
        return true;
    }
    // What no later key can change is written; the open cluster stays.
    const std::size_t open = openClusterStart(after);
    if (open > 0)
        client_.commit(clientText(after.substr(0, open)));
    setLine(after.substr(open));
    return true;
}

void ContextEngine::takeCandidate(std::size_t index)
{
    if (!composing())
        return;
    editor_.takeCandidate(index);
    commitLine();
    refresh();
}

void ContextEngine::writePending()
{
    editor_.commitPending();
    commitLine();
    refresh();
}

void ContextEngine::pendingWrittenByClient()
{
    editor_.commitPending();
    setLine({});
    refresh();
}

void ContextEngine::commitLine()
{
    if (line_.text().empty())
        return;
    const std::string text = clientText(line_.text());
    setLine({});
    if (!text.empty())
        client_.commit(text);
}

void ContextEngine::setLine(const std::string &bytes)
{
    line_.setSelStart(0);
    line_.setSelLength(int(line_.text().size()));
    if (bytes.empty())
        line_.deleteSelection();
    else
        line_.replaceSelection(bytes);
}

void ContextEngine::refresh()
{
    if (method_ == Method::KeyMap) {
        client_.showPreedit(clientText(line_.text()));
        return;
    }
    if (!composing()) {
        client_.showPreedit({});
        client_.showAuxiliary({});
        client_.showCandidates({}, 0);
        return;
    }
    const bysound::Composition &word = composer_.composition();
    // The candidate shown; the letters themselves while none fits.
    client_.showPreedit(word.shown.empty() ? word.romanised : clientText(word.shown));
    client_.showAuxiliary(word.romanised);
    std::vector<std::string> candidates;
    candidates.reserve(word.candidates.size());
    for (const bysound::Candidate &candidate : word.candidates)
        candidates.push_back(clientText(candidate.thai));
    client_.showCandidates(candidates, word.chosen);
}

}   // namespace korvo::ibus
