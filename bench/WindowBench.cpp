// window-vs-qlineedit-<mode>@<length>: the time per key press in the real
// main window's edit line against a plain QLineEdit that is given the text
// Korvo produces, in each input mode, with the line at about the given
// length. A key is timed from its press to the end of the repaint that
// follows it, which is what the user waits for. Runs offscreen.
//
// Korvo gets the keys the user types (Thai keys with Thai input off, Latin
// keys with the key map or phonetic input); the plain line edit gets the
// Thai characters those keys leave in the line, in their final order, one
// key each. Both lines end every episode with the same text, checked once.
// Phonetic input needs three key presses ("kk ") for the character the plain
// line edit gets from one, and each press shows a change (a preview, the next
// candidate, the commit), so the figure compares the cost of one press on
// each side.
//
// phonetic-vs-keymap@10000: the time per key of phonetic input against the
// key map in the same window; each of their keys writes the line once.
//
// Each episode starts the line short of the length by the most that its keys
// make it grow (a phonetic preview included), so that it never exceeds the
// length; 32767 is the line edit's maximum. Batches of the two sides
// alternate, and the ratio is taken of the medians.
//
// bysound-key-vs-qlineedit@<letters>: a key typed by sound in the window, the
// one that makes the composition that many letters long, timed from its press
// to the end of the repaint of the candidate bar and the line, against a key
// of a plain QLineEdit. The composition is everyday phrases with a space
// between words, as people type them, so that at 40 and 64 letters the
// candidates are long. Thai input is on, typing by sound chosen and the
// system's dictionary read before anything is timed. Each timed key is
// followed by an untimed Backspace, which gives the composition its letter
// back, so that every timed key grows the same composition by the same
// letter; the plain line edit gets the Thai characters that Korvo's line then
// shows, one key each, from an empty line. Batches of the two sides
// alternate, and the ratio is taken of the medians.
//
// bysound-search-vs-window-key: the candidate search of typing by sound, with
// the system's Thai dictionary, asked for a composition of 20 letters just
// after it was asked for its first 19, as the window asks it for each letter
// typed, against the window's own time per key at 100 characters with the
// key map, measured here too. The search's call for the first 19 letters
// again, as after a Backspace, is shown beside it for information
// (bysound-search-backspace-vs-window-key). Each call is timed alone with the
// process's CPU clock, whose own cost is counted in: about a microsecond on a
// virtual machine, a small share of a key in the window.
#include "CandidateSearch.h"
#include "Dictionary.h"
#include "KeyStreams.h"
#include "LineController.h"
#include "MainWindow.h"
#include "QtTis620.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleHints>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using korvo::Byte;
using korvo::bench::Mode;

struct Key {
    Qt::Key code;
    QString text;
};

// A key press as the keyboard sends it for the character.
Key keyOf(Byte b)
{
    const QString text = korvo::toQString(std::string(1, char(b)));
    if (b >= 0x80)
        return {Qt::Key_unknown, text};
    return {Qt::Key(text.at(0).toUpper().unicode()), text};
}

QList<Key> keysOf(const std::string &bytes)
{
    QList<Key> keys;
    for (const char c : bytes)
        keys.append(keyOf(Byte(c)));
    return keys;
}

// One round of keys in each mode: a cluster typed in a mistyped order
// (ko kai, mai ek, sara i, stored as ko kai, sara i, mai ek), the same with
// the key map (d, j, b), and one phonetic candidate (kho khai) committed.
std::string roundOf(Mode mode)
{
    switch (mode) {
    case Mode::Off:
        return {char(korvo::KoKai), char(korvo::MaiEk), char(korvo::SaraI)};
    case Mode::KeyMap:
        return "djb";
    case Mode::Phonetic:
        return "kk ";
    case Mode::BySound:
        break;   // timed apart, as the candidate search's figure
    }
    return {};
}

// Rounds per episode: 30 key presses on Korvo's side.
constexpr int Rounds = 10;

// What the two sides of a mode type in one episode.
struct Episode {
    QList<Key> korvo;      // the keys the user types
    QList<Key> baseline;   // the characters they leave, one key each
    int peakGrowth = 0;    // the most the line grows while they are typed
};

Episode episodeOf(Mode mode)
{
    std::string keys;
    for (int r = 0; r < Rounds; ++r)
        keys += roundOf(mode);
    korvo::InputSession session = korvo::bench::sessionIn(mode);
    korvo::MemoryEditLine line;
    Episode episode;
    for (const char key : keys) {
        if (session.type(line, Byte(key)) != 0)
            korvo::bench::broken("a key of the round is not consumed by the engine");
        episode.peakGrowth = std::max(episode.peakGrowth, int(line.text().size()));
    }
    episode.korvo = keysOf(keys);
    episode.baseline = keysOf(korvo::bench::typedText(mode, keys));
    return episode;
}

QString lineOf(int length)
{
    QString text;
    const QString word = QString::fromUtf8("\u0E01\u0E32\u0E23\u0E1E\u0E34\u0E21\u0E1E\u0E4C ");
    while (text.size() < length)
        text += word;
    return text.left(length);
}

// The process's CPU time in nanoseconds. Offscreen, all the work of a key
// (the event, the line edit, the repaint) is done in this process, so on a
// machine shared with other programs it measures that work without the time
// the scheduler gives to them, which would fall on either side at random.
qint64 cpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The line to be typed into given the focus in the active window, as when
// the user types.
void focusOn(QLineEdit *edit)
{
    if (QApplication::activeWindow() != edit->window()) {
        edit->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(edit->window()))
            korvo::bench::broken("a window could not be made active");
    }
    edit->setFocus();
}

void checkFocus(QLineEdit *edit)
{
    if (QApplication::focusWidget() != edit)
        korvo::bench::broken("the line being typed into does not have the focus");
}

// A key pressed and released, and the repaint that follows it, as the event
// loop does between keys.
void press(QLineEdit *edit, const Key &key)
{
    QTest::sendKeyEvent(QTest::Click, edit, key.code, key.text, Qt::NoModifier);
    QApplication::processEvents();
}

// Nanoseconds for one episode from the given text. The reset of the line,
// the change of focus and their repaints are not timed.
qint64 runEpisode(QLineEdit *edit, const QString &start, const QList<Key> &keys)
{
    focusOn(edit);
    edit->setText(start);
    edit->end(false);
    QApplication::processEvents();
    checkFocus(edit);
    const qint64 began = cpuNanoseconds();
    for (const Key &key : keys)
        press(edit, key);
    return cpuNanoseconds() - began;
}

// Nanoseconds per key over a batch of episodes.
double batch(QLineEdit *edit, const QString &start, const QList<Key> &keys, int episodes)
{
    qint64 total = 0;
    for (int e = 0; e < episodes; ++e)
        total += runEpisode(edit, start, keys);
    return double(total) / double(episodes * keys.size());
}

// Episodes per batch so that a batch lasts about 40 ms: short batches would
// measure the timer and the scheduler.
int episodesFor(QLineEdit *edit, const QString &start, const QList<Key> &keys)
{
    const double once = double(runEpisode(edit, start, keys));
    return std::clamp(int(40e6 / std::max(once, 1.0)), 1, 200);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A time per key in nanoseconds, in the unit that suits it.
std::string shown(double ns)
{
    char text[32];
    if (ns >= 1e6)
        std::snprintf(text, sizeof text, "%.2fms", ns / 1e6);
    else
        std::snprintf(text, sizeof text, "%.1fµs", ns / 1e3);
    return text;
}

void figure(const std::string &name, double korvo, double baseline, const char *goal = "1.1")
{
    std::printf("%s: ratio=%.2f goal=%s korvo=%s baseline=%s\n", name.c_str(), korvo / baseline, goal,
                shown(korvo).c_str(), shown(baseline).c_str());
    std::fflush(stdout);
}

void enter(korvo::MainWindow &window, Mode mode)
{
    auto *line = window.findChild<korvo::LineController *>(QStringLiteral("lineController"));
    if (!line)
        korvo::bench::broken("the main window has no line controller");
    line->wordList().setHistoryPath({});   // the user's chosen words rank nothing here, and get nothing
    korvo::test::enterMode(*line, mode);
}

constexpr int Repetitions = 15;

// A composition of 20 letters typed by sound: a greeting and a thanks.
constexpr std::string_view Composition = "sawatdikhrapkhopkhun";
static_assert(Composition.size() == 20);

// What the search's answers come to, kept so that no call is left out.
volatile std::size_t candidatesSeen = 0;

// Nanoseconds of the search's calls over a batch of episodes, each typing the
// composition letter by letter: the call for the last letter, and the call
// after it without that letter.
struct SearchTimes {
    double letter = 0;
    double backspace = 0;
};

SearchTimes searchBatch(korvo::bysound::CandidateSearch &search, int episodes)
{
    const std::string_view allButLast = Composition.substr(0, Composition.size() - 1);
    qint64 letter = 0;
    qint64 backspace = 0;
    std::size_t seen = 0;
    for (int e = 0; e < episodes; ++e) {
        for (std::size_t n = 1; n < Composition.size(); ++n)
            seen += search.candidates(Composition.substr(0, n)).size();
        const qint64 began = cpuNanoseconds();
        seen += search.candidates(Composition).size();
        const qint64 typed = cpuNanoseconds();
        seen += search.candidates(allButLast).size();
        const qint64 erased = cpuNanoseconds();
        letter += typed - began;
        backspace += erased - typed;
    }
    candidatesSeen = candidatesSeen + seen;
    return {double(letter) / episodes, double(backspace) / episodes};
}

// Episodes per batch so that a batch lasts about 40 ms.
int searchEpisodesFor(korvo::bysound::CandidateSearch &search)
{
    const qint64 began = cpuNanoseconds();
    searchBatch(search, 1);
    const double once = double(cpuNanoseconds() - began);
    return std::clamp(int(40e6 / std::max(once, 1.0)), 1, 5000);
}

void searchAgainstWindow(korvo::MainWindow &window, QLineEdit *edit)
{
    const char *path = korvo::bysound::SystemDictionaryPath;
    const auto dictionary = korvo::bysound::Dictionary::read(path).words;
    if (!dictionary) {
        for (const char *name : {"bysound-search-vs-window-key", "bysound-search-backspace-vs-window-key"})
            std::printf("%s: skipped, no Thai dictionary at %s (hunspell-th)\n", name, path);
        std::fflush(stdout);
        return;
    }
    korvo::bysound::CandidateSearch search(dictionary);
    search.candidates("a");   // whatever the search builds before its first answer

    enter(window, Mode::KeyMap);
    const Episode keyMap = episodeOf(Mode::KeyMap);
    const QString start = lineOf(100 - keyMap.peakGrowth);
    runEpisode(edit, start, keyMap.korvo);
    const int windowEpisodes = episodesFor(edit, start, keyMap.korvo);
    const int searchEpisodes = searchEpisodesFor(search);
    std::vector<double> letters, backspaces, windowKeys;
    for (int repeat = 0; repeat < Repetitions; ++repeat) {   // alternating, each first in turn
        if (repeat % 2 == 0)
            windowKeys.push_back(batch(edit, start, keyMap.korvo, windowEpisodes));
        const SearchTimes times = searchBatch(search, searchEpisodes);
        letters.push_back(times.letter);
        backspaces.push_back(times.backspace);
        if (repeat % 2 != 0)
            windowKeys.push_back(batch(edit, start, keyMap.korvo, windowEpisodes));
    }
    const double windowKey = median(windowKeys);
    figure("bysound-search-vs-window-key", median(letters), windowKey, "0.5");
    figure("bysound-search-backspace-vs-window-key", median(backspaces), windowKey, "info");
}

// Everyday phrases typed by sound, a space between words; their first 64
// letters are the most that a composition takes.
constexpr std::string_view Phrases = "khopkhun khrap sawatdi pai nai ma wan ni ahan aroi mak khrap chai";
static_assert(Phrases.size() >= korvo::bysound::MostLetters);

const Key Backspace{Qt::Key_Backspace, QStringLiteral("\b")};
const Key Escape{Qt::Key_Escape, QStringLiteral("\x1B")};

// Counts the paints of the widgets it watches.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Nanoseconds of a key and its repaint; a function of its own, so that
// callgrind can be told to count only these (--toggle-collect='*timedPress*').
[[gnu::noinline]] qint64 timedPress(QLineEdit *edit, const Key &key)
{
    const qint64 began = cpuNanoseconds();
    press(edit, key);
    return cpuNanoseconds() - began;
}

// Korvo's line, empty, with all the letters but the last composed by sound;
// none of it timed.
void composeAllButLast(QLineEdit *edit, const korvo::LineController &controller, std::string_view letters)
{
    focusOn(edit);
    if (controller.session().composing())
        press(edit, Escape);
    edit->setText(QString());
    QApplication::processEvents();
    checkFocus(edit);
    for (const char letter : letters.substr(0, letters.size() - 1))
        press(edit, keyOf(Byte(letter)));
}

// Nanoseconds per key over a batch of episodes, each the last letter typed
// (timed) and taken back by a Backspace (not timed).
double bySoundBatch(QLineEdit *edit, const korvo::LineController &controller, std::string_view letters, int episodes)
{
    composeAllButLast(edit, controller, letters);
    const Key last = keyOf(Byte(letters.back()));
    qint64 total = 0;
    for (int e = 0; e < episodes; ++e) {
        total += timedPress(edit, last);
        press(edit, Backspace);
    }
    return double(total) / episodes;
}

// The dictionary of typing by sound, which the window reads in the
// background the first time the method is chosen, waited for. False when
// the system has none.
bool waitForDictionary(const korvo::LineController &controller)
{
    using State = korvo::WordListReader::State;
    const auto reading = [&] {
        const State state = controller.wordList().state();
        return state == State::NotRead || state == State::Reading;
    };
    for (int waited = 0; waited < 30000 && reading(); waited += 10)
        QTest::qWait(10);
    if (reading())
        korvo::bench::broken("the dictionary of typing by sound was not read in 30 seconds");
    return controller.wordList().state() == State::Read;
}

void bySoundAgainstPlainLine(korvo::MainWindow &window, QLineEdit *edit, QLineEdit *plain,
                             const std::function<bool(const std::string &)> &wanted)
{
    const std::vector<std::pair<std::size_t, const char *>> lengths
        = {{1, "1.25"}, {8, "1.25"}, {20, "1.25"}, {40, "1.5"}, {64, "1.5"}};
    auto nameAt = [](std::size_t letters) { return "bysound-key-vs-qlineedit@" + std::to_string(letters); };
    if (std::none_of(lengths.begin(), lengths.end(), [&](const auto &at) { return wanted(nameAt(at.first)); }))
        return;
    enter(window, Mode::BySound);
    auto *controller = window.findChild<korvo::LineController *>(QStringLiteral("lineController"));
    if (!waitForDictionary(*controller)) {
        for (const auto &[letters, goal] : lengths)
            std::printf("%s: skipped, no Thai dictionary at %s (hunspell-th)\n", nameAt(letters).c_str(),
                        korvo::bysound::SystemDictionaryPath);
        std::fflush(stdout);
        return;
    }
    QWidget *bar = window.findChild<QWidget *>(QStringLiteral("candidateBar"));
    if (!bar || !bar->isVisible())
        korvo::bench::broken("typing by sound shows no candidate bar");
    PaintCounter linePaints, barPaints;
    edit->installEventFilter(&linePaints);
    bar->installEventFilter(&barPaints);

    for (const auto &[length, goal] : lengths) {
        const std::string name = nameAt(length);
        if (!wanted(name))
            continue;
        const std::string_view letters = Phrases.substr(0, length);
        if (letters.back() == ' ')
            korvo::bench::broken("the key timed is a space, not a letter");

        // Once untimed: the key timed composes the letters, and repaints the
        // bar and the line; the Backspace after it takes its letter back.
        composeAllButLast(edit, *controller, letters);
        const int linesBefore = linePaints.paints, barsBefore = barPaints.paints;
        press(edit, keyOf(Byte(letters.back())));
        const korvo::bysound::Composition &composed = controller->composition();
        if (composed.romanised != letters || composed.candidates.empty())
            korvo::bench::broken("the keys typed by sound do not compose the letters");
        if (linePaints.paints == linesBefore || barPaints.paints == barsBefore)
            korvo::bench::broken("a key typed by sound does not repaint the line and the bar");
        const QString shown = edit->text();
        press(edit, Backspace);
        if (controller->composition().romanised != letters.substr(0, length - 1))
            korvo::bench::broken("Backspace does not take the last letter of the composition back");

        const QList<Key> baseline = keysOf(korvo::fromQString(shown));
        runEpisode(plain, QString(), baseline);
        if (plain->text() != shown)
            korvo::bench::broken("the plain line edit does not end with the text Korvo's line shows");

        const double once = bySoundBatch(edit, *controller, letters, 4);
        const int ourEpisodes = std::clamp(int(40e6 / std::max(once, 1.0)), 4, 200);
        const int theirEpisodes = episodesFor(plain, QString(), baseline);
        std::vector<double> ours, theirs;
        for (int repeat = 0; repeat < Repetitions; ++repeat) {   // alternating, each side first in turn
            if (repeat % 2 == 0)
                ours.push_back(bySoundBatch(edit, *controller, letters, ourEpisodes));
            theirs.push_back(batch(plain, QString(), baseline, theirEpisodes));
            if (repeat % 2 != 0)
                ours.push_back(bySoundBatch(edit, *controller, letters, ourEpisodes));
        }
        figure(name, median(ours), median(theirs), goal);
    }
    edit->removeEventFilter(&linePaints);
    bar->removeEventFilter(&barPaints);
    press(edit, Escape);
}

}   // namespace

// With an argument, only the figures whose names contain it are measured.
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const std::string only = argc > 1 ? argv[1] : "";
    auto wanted = [&only](const std::string &name) { return name.find(only) != std::string::npos; };
    QGuiApplication::styleHints()->setCursorFlashTime(0);   // no blinking caret repaints on either side

    korvo::MainWindow window;
    window.show();
    auto *edit = window.findChild<QLineEdit *>(QStringLiteral("editLine"));
    if (!edit)
        korvo::bench::broken("the main window has no edit line named editLine");

    QMainWindow plainWindow;
    plainWindow.menuBar()->addMenu(QStringLiteral("&File"));
    plainWindow.menuBar()->addMenu(QStringLiteral("&Edit"));
    auto *plain = new QLineEdit(&plainWindow);
    plain->setFont(edit->font());
    plain->setFixedSize(edit->size());
    plainWindow.setCentralWidget(plain);
    plainWindow.show();
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowExposed(&plainWindow))
        korvo::bench::broken("a window was never exposed");
    if (plain->maxLength() != edit->maxLength())
        korvo::bench::broken("the two lines have different maximum lengths");

    for (const int length : {100, 10000, 32767}) {
        for (const Mode mode : {Mode::Off, Mode::KeyMap, Mode::Phonetic}) {
            const std::string name
                = "window-vs-qlineedit-" + std::string(korvo::bench::nameOf(mode)) + "@" + std::to_string(length);
            if (!wanted(name))
                continue;
            enter(window, mode);
            const Episode episode = episodeOf(mode);
            const QString start = lineOf(length - episode.peakGrowth);

            runEpisode(edit, start, episode.korvo);
            runEpisode(plain, start, episode.baseline);
            if (edit->text() != plain->text())
                korvo::bench::broken("the two lines end an episode with different text");

            const int ourEpisodes = episodesFor(edit, start, episode.korvo);
            const int theirEpisodes = episodesFor(plain, start, episode.baseline);
            std::vector<double> ours, theirs;
            for (int repeat = 0; repeat < Repetitions; ++repeat) {   // alternating, each side first in turn
                if (repeat % 2 == 0)
                    ours.push_back(batch(edit, start, episode.korvo, ourEpisodes));
                theirs.push_back(batch(plain, start, episode.baseline, theirEpisodes));
                if (repeat % 2 != 0)
                    ours.push_back(batch(edit, start, episode.korvo, ourEpisodes));
            }
            figure(name, median(ours), median(theirs));
        }
    }

    // Phonetic input against the key map, in the same window, alternating.
    if (wanted("phonetic-vs-keymap@10000")) {
        const int length = 10000;
        const Episode keyMap = episodeOf(Mode::KeyMap);
        const Episode phonetic = episodeOf(Mode::Phonetic);
        const QString keyMapStart = lineOf(length - keyMap.peakGrowth);
        const QString phoneticStart = lineOf(length - phonetic.peakGrowth);
        enter(window, Mode::KeyMap);
        const int keyMapEpisodes = episodesFor(edit, keyMapStart, keyMap.korvo);
        enter(window, Mode::Phonetic);
        const int phoneticEpisodes = episodesFor(edit, phoneticStart, phonetic.korvo);
        std::vector<double> phoneticTimes, keyMapTimes;
        for (int repeat = 0; repeat < Repetitions; ++repeat) {   // alternating, each first in turn
            for (int side = 0; side < 2; ++side) {
                if ((side == 0) == (repeat % 2 == 0)) {
                    enter(window, Mode::Phonetic);
                    phoneticTimes.push_back(batch(edit, phoneticStart, phonetic.korvo, phoneticEpisodes));
                } else {
                    enter(window, Mode::KeyMap);
                    keyMapTimes.push_back(batch(edit, keyMapStart, keyMap.korvo, keyMapEpisodes));
                }
            }
        }
        figure("phonetic-vs-keymap@10000", median(phoneticTimes), median(keyMapTimes));
    }

    bySoundAgainstPlainLine(window, edit, plain, wanted);
    if (wanted("bysound-search-vs-window-key"))
        searchAgainstWindow(window, edit);
    return 0;
}
