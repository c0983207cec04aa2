// Drives typing by sound with any sequence of keys, caret moves, selections,
// undos and redos, mode commands, choices moved and candidates taken, through
// the line's editor on the in-memory line, with the system's Thai dictionary
// where it is installed. There is no second implementation to compare with;
// after every operation the run checks what must always hold: the line within
// its limit, the word composed standing selected where the session says, its
// candidate shown the one chosen, every candidate spelt as the engine itself
// stores Thai, what a copy takes the line as it shows, and nothing of a
// composition left once an undo has run. A candidate taken by its number is
// the one written, and an undo then brings back the line as it was before
// the word was begun (a redo the word again).
//
// Input: the first byte sets the line's length limit (0 none, else 4 to
// 63); then operations, each a byte (its value modulo 8 picks the kind)
// followed by one argument, a missing one reading as 0.
#include "ByteStrings.h"
#include "Dictionary.h"
#include "EditorTypist.h"
#include "LineEditor.h"
#include "MemoryEditLine.h"
#include "SoundComposer.h"
#include "Typist.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace korvo;

[[noreturn]] void fail(const char *why, std::size_t at)
{
    std::fprintf(stderr, "typing by sound broke a rule at input byte %zu: %s\n", at, why);
    std::abort();
}

struct Run {
    bysound::SoundComposer composer;   // first: the editor's session uses it from the start
    MemoryEditLine line;
    LineEditor editor;

    Run(MemoryEditLine start, UndoHistory history) : line(std::move(start)), editor(line, &composer, std::move(history))
    {
        test::enterMode(editor, test::Mode::BySound);
    }

    void check(int limit, std::size_t at) const
    {
        const std::string &text = line.text();
        if (limit >= 0 && text.size() > std::size_t(limit))
            fail("the line is longer than its limit", at);
        const InputSession &session = editor.session();
        if (session.hasPending() != (session.composing() || (session.phoneticChosen() && session.pendingLetter())))
            fail("a preview shows without a word or a letter pending", at);
        if (session.committedText(line, 0, int(text.size())).size() > text.size())
            fail("a copy takes more than the line", at);
        if (!session.composing())
            return;
        const bysound::Composition &c = composer.composition();
        if (c.at < 0 || std::size_t(c.at) + c.shown.size() > text.size()
            || text.compare(std::size_t(c.at), c.shown.size(), c.shown) != 0)
            fail("the word shown is not where the session says", at);
        if (line.selStart() != c.at || line.selLength() != int(c.shown.size()))
            fail("the word shown is not selected", at);
        if (c.candidates.size() > bysound::MostCandidates || c.romanised.size() > bysound::MostLetters)
            fail("too many candidates or letters", at);
        if (!c.candidates.empty() && (c.chosen >= c.candidates.size() || c.candidates[c.chosen].thai != c.shown))
            fail("the word shown is not the candidate chosen", at);
        if (c.candidates.empty() && !c.shown.empty())
            fail("a word shows with no candidate", at);
        if (session.committedText(line, 0, int(text.size())) != text)
            fail("a copy of a word composed is not the line as it shows", at);
        for (const bysound::Candidate &candidate : c.candidates)
            if (!storedAsTheEngineStores(candidate.thai))
                fail("a candidate is not in the order the engine stores Thai", at);
    }

    // Typed one character at a time into an empty line with Thai input off,
    // the bytes come out as they are: the engine would store them so.
    static bool storedAsTheEngineStores(const std::string &bytes)
    {
        test::Typist typist{MemoryEditLine(), test::Mode::Off};
        typist.type(bytes);
        return typist.line.text() == bytes;
    }

    // Takes candidate `index` when a word is composed: the candidate of that
    // number is written where the word stood, one undo brings back the line
    // as it was before the word was begun, and a redo the line with the word.
    void takeAndCheck(std::size_t index, const std::string &beforeWord, std::size_t at)
    {
        const bool composing = editor.session().composing();
        const bysound::Composition c = composer.composition();
        editor.takeCandidate(index);
        if (!composing || index >= c.candidates.size())
            return;
        const std::string taken = line.text();
        if (editor.session().composing() || !standsAt(taken, c.at, c.candidates[index].thai))
            fail("the candidate taken is not the one written", at);
        // A take that leaves the line as it was before the word (the word
        // written over the same bytes) is no step: there is nothing to undo.
        if (taken == beforeWord)
            return;
        if (!editor.undo() || line.text() != beforeWord)
            fail("an undo after a take does not bring back the line before the word", at);
        if (!editor.redo() || line.text() != taken)
            fail("a redo after that undo does not bring the word back", at);
    }
};

// The keys worth typing: letters of both cases, the breaks, the keys with a
// part while composing, digits, and now and then a Thai character.
Byte keyOf(Byte argument)
{
    static constexpr char Keys[] = "abcdefghijklmnopqrstuvwxyzAKNST-' \r\t\x1B\b123456789.,";
    constexpr std::size_t Count = sizeof Keys - 1;
    if (argument < 0xC0)
        return Byte(Keys[argument % Count]);
    return Byte(0xA1 + (argument - 0xC0) % 0x5B);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const std::shared_ptr<const bysound::Dictionary> words
        = bysound::Dictionary::read(bysound::SystemDictionaryPath).words;
    if (size == 0)
        return 0;
    const int limit = data[0] == 0 ? MemoryEditLine::Unlimited : 4 + data[0] % 60;
    Run run(MemoryEditLine({}, -1, 0, limit), UndoHistory(50));
    run.composer.setDictionary(words);
    std::string beforeWord;   // the line before the word composed was begun
    for (std::size_t i = 1; i < size; i += 2) {
        const bool wasComposing = run.editor.session().composing();
        const std::string lineBefore = run.line.text();
        const Byte op = data[i];
        const Byte argument = i + 1 < size ? data[i + 1] : 0;
        const int length = int(run.line.text().size());
        switch (op % 8) {
        case 0:
        case 1:
        case 2:
        case 3:
            run.editor.typeKey(keyOf(argument),
                               [&](const KeyOutcome &outcome) { test::editLineHandles(run.line, outcome); });
            break;
        case 4:
            run.editor.commitPending();
            run.line.setSelStart(argument % (length + 1));
            break;
        case 5:
            run.editor.commitPending();
            run.line.setSelStart(argument % (length + 1));
            run.line.setSelLength((argument / 7) % (length + 1));
            break;
        case 6:
            if (argument % 2 == 0)
                run.editor.undo();
            else
                run.editor.redo();
            if (run.editor.session().hasPending())
                fail("a preview is left after an undo or a redo", i);
            break;
        case 7:
            switch (argument % 8) {
            case 0:
                run.editor.toggleThaiInput();
                break;
            case 1:
                run.editor.chooseBySound();
                break;
            case 2:
                run.editor.chooseKeyMap();
                break;
            case 3:
                run.editor.stepChoice(argument & 0x80 ? -1 : 1);
                break;
            case 4:
                run.takeAndCheck((argument / 8) % 10, beforeWord, i);
                break;
            case 5:
                run.composer.setDictionary(argument & 0x80 ? nullptr : words);
                run.editor.searchAgain();
                break;
            case 6:
                run.editor.commitPending();
                break;
            default:
                run.editor.choosePhonetic();
                break;
            }
            break;
        default:
            break;
        }
        if (!wasComposing && run.editor.session().composing())
            beforeWord = lineBefore;
        run.check(limit, i);
    }
    return 0;
}
