// Drives the engine with any sequence of keys, button presses, caret moves,
// selections, mode commands, the focus lost, Select All, Copy, Cut, pastes,
// undos and redos on the in-memory line, every edit recorded in an undo
// history as the program records it, and after every operation compares it
// with Model: a second, deliberately plain implementation of the input rules
// with tables of its own, written apart from the engine and sharing none of
// its code. Whatever ends a phonetic preview but the next phonetic key goes
// first through LineEditor::commitPending, as an edit of its own, as the
// program does it. Any difference in the line, the caret, the selection, the
// mode, the phonetic state, the key handed back, the text a copy takes or the
// undo history is reported with both states and ends the run.
//
// Input: the first byte sets the line's length limit and the history's
// bound: 0, no limit and the program's 1000 steps; 1 to 127, no limit and
// 1 to 8 steps, so that short runs reach the bound; 128 and above, a limit of
// 8 + (byte - 128) and 1000 steps. Then operations, each a byte (its value
// modulo 10 picks the kind) followed by its arguments, a missing argument
// reading as 0.
#include "ByteText.h"
#include "InputSession.h"
#include "LineEditor.h"
#include "MemoryEditLine.h"
#include "Typist.h"
#include "UndoHistory.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using korvo::Byte;
using korvo::InputSession;
using korvo::LineEditor;
using korvo::LineState;
using korvo::MemoryEditLine;
using korvo::UndoHistory;
using korvo::test::editLineHandles;
using korvo::test::hex;
using namespace korvo;   // the byte names

// The model's own character classes and tables, as plain ranges and lists.

bool isThai(Byte b) { return b == Space || (b >= KoKai && b <= Khomut); }
bool isTone(Byte b) { return b >= MaiEk && b <= Thanthakhat; }
bool isVowelMark(Byte b)
{
    return b == SaraA || b == MaiHanAkat || (b >= SaraAm && b <= Phinthu) || b == Maitaikhu || b == Nikhahit
           || b == Yamakkan;
}
bool isMark(Byte b) { return isTone(b) || isVowelMark(b); }
bool isBase(Byte b) { return b == Space || b == Hyphen || (b >= KoKai && b <= HoNokhuk) || b == SaraAa; }
// Sara a and sara am: stored after the tone mark of their cluster.
bool afterTone(Byte b) { return b == SaraA || b == SaraAm; }

// What the Thai key map puts in place of '!' .. '~'.
constexpr Byte KeyMap[94] = {
    '.',
    '.',
    ThaiDigitTwo,
    ThaiDigitThree,
    ThaiDigitFour,
    '&',   // ! " # $ % &
    NgoNgu,
    ThaiDigitSix,
    ThaiDigitSeven,
    ThaiDigitFive,
    ThaiDigitNine,
    MoMa,   // ' ( ) * + ,
    KhoKhai,
    SaraAiMaimuan,
    FoFa,
    ChoChan,
    LoLing,
    '/',   // - . / 0 1 2
    Hyphen,
    PhoSamphao,
    ThoThung,
    SaraU,
    SaraUe,
    KhoKhwai,   // 3 4 5 6 7 8
    ToTao,
    SoSo,
    WoWaen,
    ThoPhuthao,
    ChoChang,
    LoChula,   // 9 : ; < = >
    '?',
    ThaiDigitOne,
    Ru,
    '%',
    ChoChing,
    ToPatak,   // ? @ A B C D
    DoChada,
    SaraO,
    ChoChoe,
    Maitaikhu,
    NoNen,
    MaiChattawa,   // E F G H I J
    SoRusi,
    SoSala,
    '?',
    Thanthakhat,
    Paiyannoi,
    YoYing,   // K L M N O P
    ThaiDigitZero,
    ThoNangmontho,
    KhoRakhang,
    ThoThong,
    MaiTri,
    HoNokhuk,   // Q R S T U V
    '"',
    ')',
    '+',
    '(',
    BoBaimai,
    '\\',   // W X Y Z [ backslash
    LoLing,
    SaraUu,
    ThaiDigitEight,
    '`',
    FoFan,
    SaraI,   // ] ^ _ ` a b
    SaraAe,
    KoKai,
    SaraAm,
    DoDek,
    SaraE,
    MaiTho,   // c d e f g h
    RoRua,
    MaiEk,
    SaraAa,
    SoSua,
    ThoThahan,
    SaraUee,   // i j k l m n
    NoNu,
    YoYak,
    Maiyamok,
    PhoPhan,
    HoHip,
    SaraA,   // o p q r s t
    SaraIi,
    OAng,
    SaraAiMaimalai,
    PoPla,
    MaiHanAkat,
    PhoPhung,   // u v w x y z
    ThoThan,
    '|',
    ',',
    '~',   // { | } ~
};

Byte mapKey(Byte k) { return k >= '!' && k <= '~' ? KeyMap[k - '!'] : k; }

// The phonetic candidates of A .. Z, first slot first; Q has none.
constexpr std::string_view Candidates[26] = {
    "\xD2\xD1\xD0\xD3\xE3\xE4",           // A
    "\xBA",                               // B
    "\xA8\xAA\xA9\xAC",                   // C
    "\xB4\xAE",                           // D
    "\xE0\xE1",                           // E
    "\xBF\xBD",                           // F
    "\xA1",                               // G
    "\xCB\xCE",                           // H
    "\xD4\xD5\xD6\xD7",                   // I
    "\xA8\xAA\xA9\xAC",                   // J
    "\xA4\xA2\xA6\xA3\xA5",               // K
    "\xC5\xCC\xC6",                       // L
    "\xC1\xD3",                           // M
    "\xB9\xA7\xB3",                       // N
    "\xCD\xE2",                           // O
    "\xBB\xBE\xBC\xC0",                   // P
    "",                                   // Q
    "\xC3\xC4",                           // R
    "\xCA\xC8\xAB\xC9",                   // S
    "\xB7\xB5\xB6\xB8\xB2\xAF\xB0\xB1",   // T
    "\xD8\xD9",                           // U
    "\xC7",                               // V
    "\xC7",                               // W
    "\xCF\xE6\xE5\xDA\xEF\xFB",           // X
    "\xC2\xAD",                           // Y
    "\xE8\xE9\xEA\xEB\xE7\xEC",           // Z
};

std::string_view candidatesOf(Byte letter) { return Candidates[letter - 'A']; }
std::string previewOf(Byte shown) { return {'-', '-', char(shown), '-', '-'}; }
Byte candidate(Byte letter, int slot) { return Byte(candidatesOf(letter)[std::size_t(slot - 1)]); }
bool isPhoneticLetter(Byte c) { return c >= 'A' && c <= 'Z' && c != 'Q'; }
bool isImmediateLetter(Byte c) { return c == 'B' || c == 'G' || c == 'V' || c == 'W'; }

// The cluster (a base and the marks before the caret) with the mark k put in
// its place. A cluster holds two slots, a vowel slot and a tone slot; one
// mark goes to the slot of its kind, two marks fill the slots by place
// whatever they are, and the new mark replaces what its kind's slot holds.
// A sara a or sara am stored behind a tone is read back into the vowel slot,
// and written behind the tone again.
std::string compose(const std::string &cluster, Byte k)
{
    if (cluster.size() >= 4)
        return cluster;   // full: the mark is lost
    Byte vowel = 0;
    Byte tone = 0;
    if (cluster.size() == 2)
        (isTone(Byte(cluster[1])) ? tone : vowel) = Byte(cluster[1]);
    if (cluster.size() == 3) {
        vowel = Byte(cluster[1]);
        tone = Byte(cluster[2]);
        if (isTone(vowel) && afterTone(tone))
            std::swap(vowel, tone);
    }
    (isTone(k) ? tone : vowel) = k;

    std::string out(1, cluster[0]);
    if (vowel != 0 && tone != 0 && afterTone(vowel) && isTone(tone))
        std::swap(vowel, tone);
    for (Byte b : {vowel, tone})
        if (b != 0)
            out += char(b);
    return out;
}

// The whole of what the engine promises for one edit line: text, selection,
// mode, phonetic state and undo history, with the key pipeline as one plain
// function.
struct Model {
    std::string text;
    int start = 0;
    int length = 0;
    int maxLength = MemoryEditLine::Unlimited;
    bool thaiOn = false;
    bool phonetic = false;
    Byte pending = 0;
    int index = 0;
    int previewAt = 0;   // where the last preview went in

    // The undo history as the states the line had, whole, on two plain
    // stacks: each step is the line before an edit and after it.
    struct State {
        std::string text;
        int start = 0;
        int length = 0;
    };
    struct Edit {
        State before, after;
    };
    std::size_t mostSteps = 1000;         // the program's bound in steps; a run may choose a smaller one
    std::deque<Edit> undoable;            // the oldest first
    std::vector<Edit> redoable;           // the next to redo last
    std::optional<State> beforePreview;   // the line before the preview the history holds

    State state() const { return {text, start, length}; }
    bool showsPreview() const { return thaiOn && phonetic && pending != 0; }
    bool canUndo() const { return !undoable.empty() || beforePreview.has_value(); }
    bool canRedo() const { return !redoable.empty(); }
    std::size_t steps() const { return undoable.size() + redoable.size(); }

    bool fits(std::size_t size) const { return maxLength < 0 || size <= std::size_t(maxLength); }
    int size() const { return int(text.size()); }

    void moveCaret(int p)
    {
        start = std::clamp(p, 0, size());
        length = 0;
    }
    void select(int p, int n)
    {
        moveCaret(p);
        length = std::min(n, size() - start);
    }
    bool replace(std::string_view s)
    {
        if (!fits(text.size() - std::size_t(length) + s.size()))
            return false;
        text.replace(std::size_t(start), std::size_t(length), s);
        start += int(s.size());
        length = 0;
        return true;
    }
    void deleteSelected()
    {
        text.erase(std::size_t(start), std::size_t(length));
        length = 0;
    }
    void reset()
    {
        pending = 0;
        index = 0;
    }
    // The line as it was at the state, where it fits.
    bool restore(const State &state)
    {
        if (!fits(state.text.size()))
            return false;
        text = state.text;
        start = state.start;
        length = state.length;
        return true;
    }

    // The preview rules, all of them but the phonetic keys' own (in type()):
    // what becomes of a preview when something else ends it, and how the
    // undo history treats a preview.

    // The candidate that the preview shows.
    Byte shownCandidate() const { return candidate(pending, index); }
    // The preview shown stands whole where it went in.
    bool previewWhole() const
    {
        const std::string preview = previewOf(shownCandidate());
        return std::size_t(previewAt) + preview.size() <= text.size()
               && text.compare(std::size_t(previewAt), preview.size(), preview) == 0;
    }

    // Called before the action that ends the preview shown for any reason
    // but the next phonetic key (F2, a change of method, the caret or the
    // selection moved, a paste, a press on an on-screen keyboard, the focus
    // lost), as an edit of its own: the preview's candidate is taken, as if
    // the next key had committed it. The five characters go, and the
    // candidate is written where they stood, a mark into the cluster before
    // them. A preview no longer whole at its place (cut, say) is only
    // forgotten. Nothing is pending after it.
    void previewInterrupted()
    {
        if (!showsPreview())
            return;
        const Byte taken = shownCandidate();
        const bool whole = previewWhole();
        reset();
        if (!whole)
            return;
        select(previewAt, int(previewOf(taken).size()));
        deleteSelected();
        writeThai(taken);
    }

    // The history's side of an edit, given the state before it. While a
    // preview shows nothing is recorded: a preview is never a state, and the
    // history keeps the line before it. The first edit after which none
    // shows (a key that takes or cancels the preview, or the commit before
    // what interrupts it) makes the step, from the line before the preview to
    // the line after that edit. One step per edit that changes the text; a
    // new step drops the undone ones.
    //
    // The history is bounded in steps and in the text its steps hold (what
    // each removed and inserted, DefaultTextBytes between them; the oldest
    // go first, the newest is kept whatever its size). The model keeps only
    // the first bound: a run types a few thousand bytes at most, and its steps
    // never come near the second.
    void recordEdit(State before)
    {
        if (showsPreview()) {
            if (!beforePreview)
                beforePreview = std::move(before);
            return;
        }
        State from = beforePreview ? std::move(*beforePreview) : std::move(before);
        beforePreview.reset();
        if (from.text == text)
            return;
        redoable.clear();
        undoable.push_back({std::move(from), state()});
        if (undoable.size() > mostSteps)
            undoable.pop_front();
    }

    // An undo or a redo while the history holds a preview first brings the
    // line back to the state before the preview; false where it cannot.
    bool dropPreview()
    {
        if (!restore(*beforePreview))
            return false;
        beforePreview.reset();
        return true;
    }

    // Undo: removes the preview the history holds, or else goes back to the
    // state before the last step. Redo: from the line before the preview,
    // the state after the last undone step. After either nothing is pending.
    bool undo()
    {
        bool done = false;
        if (beforePreview) {
            done = dropPreview();
        } else if (!undoable.empty() && restore(undoable.back().before)) {
            redoable.push_back(std::move(undoable.back()));
            undoable.pop_back();
            done = true;
        }
        if (done)
            reset();
        return done;
    }
    bool redo()
    {
        const bool dropped = beforePreview.has_value();
        if (dropped && !dropPreview())
            return false;
        bool done = dropped;
        if (!redoable.empty() && restore(redoable.back().after)) {
            undoable.push_back(std::move(redoable.back()));
            redoable.pop_back();
            done = true;
        }
        if (done)
            reset();
        return done;
    }

    // F2 and the two methods of the Options menu. F2 and choosing phonetic
    // input leave nothing pending; choosing the key map keeps what is.
    void command(int which)
    {
        // Choosing a method turns Thai input on.
        if (which == 0) {
            thaiOn = !thaiOn;
        } else {
            phonetic = which == 2;
            thaiOn = true;
        }
        if (which != 1)
            reset();
    }

    // The selected text as Copy and Cut take it: the preview shown, where it
    // lies whole within the selection, as its candidate.
    std::string copied() const
    {
        std::string out = text.substr(std::size_t(start), std::size_t(length));
        const int size = int(previewOf(0).size());
        if (showsPreview() && previewAt >= start && previewAt + size <= start + length && previewWhole())
            out.replace(std::size_t(previewAt - start), std::size_t(size), 1, char(shownCandidate()));
        return out;
    }

    // One character through the pipeline; returns the key handed back.
    Byte type(Byte key)
    {
        // The caret leaves the middle of a cluster: past two marks at most,
        // never from position 0. Moving it drops the selection.
        for (int n = 0; n < 2 && start > 0 && start < size() && isMark(Byte(text[std::size_t(start)])); ++n)
            moveCaret(start + 1);

        Byte k = key;
        if (thaiOn && !phonetic) {
            k = mapKey(key);
        } else if (thaiOn) {
            deleteSelected();
            const Byte c = key >= 'a' && key <= 'z' ? Byte(key - 32) : key;
            Byte shown = 0;
            if (pending != 0 && c == pending) {
                index = index % int(candidatesOf(c).size()) + 1;
                shown = candidate(c, index);
            } else if (pending == 0 && isPhoneticLetter(c) && !isImmediateLetter(c)) {
                pending = c;
                index = 1;
                shown = candidate(c, 1);
            } else if (pending == 0 && isImmediateLetter(c)) {
                k = candidate(c, 1);
            } else {
                k = c == Escape || c == 'Q' ? 0 : pending != 0 ? candidate(pending, index) : key;
                reset();
            }
            if (shown != 0) {
                // The preview goes in selected; where it cannot, nothing
                // stays pending.
                const std::string preview = previewOf(shown);
                if (fits(text.size() + preview.size())) {
                    text.insert(std::size_t(start), preview);
                    length = int(preview.size());
                    previewAt = start;
                } else {
                    reset();
                }
                return 0;
            }
        }

        // What is not Thai goes back to the edit line; a Thai character is
        // written here.
        if (!isThai(k))
            return k;
        writeThai(k);
        return 0;
    }

    // Thai never writes a tone after sara aa: with nothing selected and the
    // caret right after the sara aa of a consonant and at most two marks, the
    // tone joins that consonant's cluster before the sara aa, and the caret
    // stays after the sara aa. False where that is not the case.
    bool toneBeforeSaraAa(Byte k)
    {
        if (length != 0 || start < 2 || Byte(text[std::size_t(start - 1)]) != SaraAa)
            return false;
        int b = start - 1;
        while (b > 0 && start - 1 - b < 2 && isMark(Byte(text[std::size_t(b - 1)])))
            --b;
        const Byte base = b > 0 ? Byte(text[std::size_t(b - 1)]) : 0;
        if (base < KoKai || base > HoNokhuk)
            return false;
        const std::string cluster = text.substr(std::size_t(b - 1), std::size_t(start - b));
        const std::string rebuilt = compose(cluster, k);
        if (fits(text.size() - cluster.size() + rebuilt.size())) {
            text.replace(std::size_t(b - 1), cluster.size(), rebuilt);
            start = b - 1 + int(rebuilt.size()) + 1;
        }
        return true;
    }

    // A Thai character at the caret, where the line can take it: a mark joins
    // the cluster before the caret, or is dropped where no base stands before
    // the marks there; any other character replaces the selection.
    void writeThai(Byte k)
    {
        if (!isMark(k)) {
            replace(std::string(1, char(k)));
            return;
        }
        if (isTone(k) && toneBeforeSaraAa(k))
            return;
        int b = start;
        while (b > 0 && isMark(Byte(text[std::size_t(b - 1)])))
            --b;
        if (b == 0 || !isBase(Byte(text[std::size_t(b - 1)])))
            return;
        const std::string cluster = text.substr(std::size_t(b - 1), std::size_t(start - b + 1));
        const std::string rebuilt = compose(cluster, k);
        if (!fits(text.size() - cluster.size() + rebuilt.size()))
            return;
        text.replace(std::size_t(b - 1), cluster.size(), rebuilt);
        start = b - 1 + int(rebuilt.size());
        length = 0;
    }

    // The edit line's own handling of a key handed back from the keyboard:
    // Backspace deletes the selection or else the character before the
    // caret; a printable character replaces the selection; the rest is
    // ignored.
    void editLineHandles(Byte key)
    {
        if (key == Backspace) {
            if (length == 0 && start > 0)
                select(start - 1, 1);
            deleteSelected();
        } else if (key >= Space && key != Delete) {
            replace(std::string(1, char(key)));
        }
    }
};

// Where the run stands, for the report of a difference.
struct Step {
    int op = 0;           // counted from 0
    std::size_t at = 0;   // where in the input it starts
    const char *what = "";
    int key = -1;
};

[[noreturn]] void fail(const Step &step, const char *why, const MemoryEditLine &line, const InputSession &session,
                       const Model &model, int handedBack, int expectedBack)
{
    std::fprintf(stderr, "engine differs from the model at op %d, input byte %zu (%s", step.op, step.at, step.what);
    if (step.key >= 0)
        std::fprintf(stderr, " %02X", unsigned(step.key));
    std::fprintf(stderr, "): %s\n", why);
    std::fprintf(stderr, "  engine: [%s] sel %d+%d on %d phon %d pending %02X/%d back %02X\n", hex(line.text()).c_str(),
                 line.selStart(), line.selLength(), session.thaiInputOn(), session.phoneticChosen(),
                 unsigned(session.pendingLetter()), int(session.candidateIndex()), unsigned(handedBack));
    std::fprintf(stderr, "  model:  [%s] sel %d+%d on %d phon %d pending %02X/%d back %02X\n", hex(model.text).c_str(),
                 model.start, model.length, model.thaiOn, model.phonetic, unsigned(model.pending), model.index,
                 unsigned(expectedBack));
    std::abort();
}

void compare(const Step &step, const MemoryEditLine &line, const InputSession &session, const Model &model,
             int handedBack = 0, int expectedBack = 0)
{
    const char *why = nullptr;
    if (line.text() != model.text)
        why = "text";
    else if (line.selStart() != model.start || line.selLength() != model.length)
        why = "selection";
    else if (session.thaiInputOn() != model.thaiOn || session.phoneticChosen() != model.phonetic)
        why = "mode";
    else if (session.pendingLetter() != model.pending || session.candidateIndex() != model.index)
        why = "phonetic state";
    else if (session.hasPending() != (model.thaiOn && model.phonetic && model.pending != 0))
        why = "preview shown";
    else if (handedBack != expectedBack)
        why = "key handed back";
    if (why != nullptr)
        fail(step, why, line, session, model, handedBack, expectedBack);
}

// The history's own answers: whether there is something to undo or redo,
// and how many steps it keeps.
void compareHistory(const Step &step, const UndoHistory &history, const MemoryEditLine &line,
                    const InputSession &session, const Model &model)
{
    if (history.canUndo() == model.canUndo() && history.canRedo() == model.canRedo()
        && history.steps() == model.steps())
        return;
    char why[160];
    std::snprintf(why, sizeof why, "undo history: engine can undo %d, redo %d, %zu steps; model %d, %d, %zu steps",
                  history.canUndo(), history.canRedo(), history.steps(), model.canUndo(), model.canRedo(),
                  model.steps());
    fail(step, why, line, session, model, 0, 0);
}

// Keys that reach the interesting rules most often: letters that cycle,
// commit at once or cancel, key-map marks, Escape, Backspace, code 0, the blank
// cell, bases and marks of every kind (sara a and sara am among them).
constexpr char Interesting[] = "abgvwkKmMqQtTilxzZuedhjyn6^ -3!5"
                               "\x1B\x08\x00\xA0"
                               "\xA1\xA2\xC4\xD2\xCF\xE0\xF1"
                               "\xD0\xD1\xD3\xD4\xD5\xD8\xE7\xED\xEE\xE8\xE9\xEA\xEC";
constexpr std::size_t InterestingCount = sizeof Interesting - 1;

Byte interesting(Byte n) { return Byte(Interesting[n % InterestingCount]); }

// The kinds of operation, as the operation's byte modulo their count picks them.
enum class Kind { Key, CommonKey, RepeatedKey, Button, Caret, Selection, Command, Paste, Undo, Redo, Count };

// A command's argument modulo 4 picks F2, the key map or phonetic input, or
// else one of these commands of the line, by a second argument modulo 4.
enum class LineCommand { FocusLost, SelectAll, Copy, Cut, Count };

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int maxLength = data[0] < 128 ? MemoryEditLine::Unlimited : 8 + (data[0] - 128);
    const std::size_t mostSteps = data[0] == 0 || data[0] >= 128 ? UndoHistory::DefaultSteps : (data[0] - 1) % 8 + 1;
    MemoryEditLine line({}, 0, 0, maxLength);
    LineEditor editor(line, nullptr, UndoHistory(mostSteps));
    const InputSession &session = editor.session();
    const UndoHistory &history = editor.history();
    Model model;
    model.maxLength = maxLength;
    model.mostSteps = mostSteps;

    std::size_t i = 1;
    auto next = [&]() -> Byte { return i < size ? data[i++] : 0; };
    Step step;
    int ops = 0;

    // Every edit is recorded as the program records it: the line before and
    // after it, and whether a preview shows.
    struct Before {
        LineState line;
        Model::State model;
    };
    auto before = [&] { return Before{stateOf(line), model.state()}; };
    // The editor records its own steps; the model records its side of each.
    auto recordEdit = [&](Before &edit) {
        model.recordEdit(std::move(edit.model));
        compareHistory(step, history, line, session, model);
    };

    // What ends a preview but the next phonetic key takes it first, as an
    // edit of its own; with no preview shown it does nothing and records
    // nothing.
    auto endPreview = [&] {
        if (!session.hasPending())
            return;
        Before edit = before();
        editor.commitPending();
        model.previewInterrupted();
        compare(step, line, session, model);
        recordEdit(edit);
    };

    // One key through the session and through the model, one edit. From the
    // keyboard the edit line then handles what comes back; a button takes the
    // preview first and drops what comes back.
    auto press = [&](Byte key, bool fromKeyboard) {
        step.key = key;
        if (!fromKeyboard)
            endPreview();
        Before edit = before();
        editor.typeKey(key, [&](const korvo::KeyOutcome &outcome) {
            const Byte back = outcome.action == korvo::KeyOutcome::Action::Consumed ? 0 : outcome.key;
            const Byte expected = model.type(key);
            // Every Thai character is written by the pipeline itself, so none
            // is ever handed back; no step turns a key into the blank cell, so
            // EmptySlot only comes back as the key itself, passed on unchanged
            // (the blank palette cell, or a typed EmptySlot, with nothing
            // pending).
            if (isThai(back) || (back == EmptySlot && key != EmptySlot))
                fail(step, "a character handed back that the pipeline keeps", line, session, model, back, expected);
            compare(step, line, session, model, back, expected);
            if (fromKeyboard) {
                editLineHandles(line, back);
                model.editLineHandles(back);
                compare(step, line, session, model);
            }
        });
        recordEdit(edit);
    };

    // Copy and Cut take the selection with the preview as its candidate.
    auto copy = [&] {
        if (editor.selectedText() != model.copied())
            fail(step, "text copied", line, session, model, 0, 0);
    };

    while (i < size) {
        step = {ops++, i, "", -1};
        const Byte op = next();
        const Kind kind = Kind(op % int(Kind::Count));
        switch (kind) {
        case Kind::Key:
            step.what = "key";
            press(next(), true);
            break;
        case Kind::CommonKey:
            step.what = "common key";
            press(interesting(next()), true);
            break;
        case Kind::RepeatedKey: {
            // The same key several times: candidate cycles and their wrap.
            step.what = "repeated key";
            const Byte key = interesting(next());
            for (int n = next() % 10; n >= 0; --n)
                press(key, true);
            break;
        }
        case Kind::Button:
            step.what = "button";
            press(Byte(EmptySlot + next() % 92), false);
            break;
        case Kind::Caret: {
            step.what = "caret";
            const Byte at = next();
            endPreview();
            const int p = at % (int(line.text().size()) + 1);
            Before edit = before();
            editor.edit([&] { line.setSelStart(p); });
            model.moveCaret(p);
            compare(step, line, session, model);
            recordEdit(edit);
            break;
        }
        case Kind::Selection: {
            step.what = "selection";
            const Byte at = next();
            const int n = next() % 8;
            endPreview();
            const int p = at % (int(line.text().size()) + 1);
            Before edit = before();
            editor.edit([&] {
                line.setSelStart(p);
                line.setSelLength(n);
            });
            model.select(p, n);
            compare(step, line, session, model);
            recordEdit(edit);
            break;
        }
        case Kind::Command: {
            const int which = next() % 4;
            if (which < 3) {
                // A mode command is no edit; the preview it ends is, which
                // the editor's command writes itself, as the window's does.
                step.what = "mode command";
                step.key = which;
                Before edit = before();
                const bool pending = session.hasPending();
                if (which == 0)
                    editor.toggleThaiInput();
                else if (which == 1)
                    editor.chooseKeyMap();
                else
                    editor.choosePhonetic();
                if (pending) {
                    model.previewInterrupted();
                    recordEdit(edit);
                }
                model.command(which);
                compare(step, line, session, model);
                break;
            }
            // Select All, Copy and Cut leave the preview as it is: Select All
            // moves the selection away from it, Cut may take it out of the
            // line with its letter still pending. Cut, with something
            // selected, is an edit.
            const auto command = LineCommand(next() % int(LineCommand::Count));
            switch (command) {
            case LineCommand::FocusLost:
                step.what = "focus lost";
                endPreview();
                break;
            case LineCommand::SelectAll:
                step.what = "select all";
                editor.selectAll();
                model.select(0, model.size());
                break;
            case LineCommand::Copy:
                step.what = "copy";
                copy();
                break;
            case LineCommand::Cut:
                step.what = "cut";
                if (line.selLength() > 0) {
                    copy();
                    Before edit = before();
                    editor.cut();
                    model.deleteSelected();
                    compare(step, line, session, model);
                    recordEdit(edit);
                }
                break;
            case LineCommand::Count:
                break;
            }
            compare(step, line, session, model);
            break;
        }
        case Kind::Paste: {
            // A paste goes in as it is, never through the pipeline.
            step.what = "paste";
            std::string pasted;
            for (int n = next() % 8; n > 0; --n)
                pasted += char(next());
            endPreview();
            Before edit = before();
            const bool done = editor.paste(pasted);
            if (done != model.replace(pasted))
                fail(step, "paste taken by one and not the other", line, session, model, 0, 0);
            compare(step, line, session, model);
            recordEdit(edit);
            break;
        }
        case Kind::Undo:
        case Kind::Redo: {
            // As the program does it: the letter is forgotten only when the
            // line changed.
            const bool undo = kind == Kind::Undo;
            step.what = undo ? "undo" : "redo";
            const bool done = undo ? editor.undo() : editor.redo();
            if (done != (undo ? model.undo() : model.redo()))
                fail(step,
                     done ? "done by the engine, refused by the model" : "refused by the engine, done by the model",
                     line, session, model, 0, 0);
            compare(step, line, session, model);
            break;
        }
        case Kind::Count:
            break;
        }
        compareHistory(step, history, line, session, model);
    }
    return 0;
}
