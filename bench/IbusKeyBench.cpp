// Keys through the desktop's input method into a QLineEdit, timed from the
// key's press (sent by XTest from this process) to the line's answer:
//   ibus_key_bench text KEYS EXPECTED REPEATS
//     each key until the line's text and preedit together read the first
//     characters of EXPECTED (one character for each key), the key to the
//     committed text; KEYS end with a key that leaves nothing open, and the
//     line is emptied between repetitions;
//   ibus_key_bench preedit KEYS - REPEATS
//     each key until the line's first input method event after it (typing
//     by sound: the preedit of the word composed); Esc, untimed, drops the
//     word after each repetition.
// The first repetition is not timed. Prints "median_us=<n> keys=<count>".
// QT_IM_MODULE chooses the input method; the script starts IBus and
// chooses the engine.
#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QWindow>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int BoundMs = 3000;   // tells a key that got no answer from a slow one

// What the line shows: its text, and the preedit of the last input method
// event, with how many such events came.
class LineWatcher final : public QObject {
public:
    QString preedit;
    int events = 0;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::InputMethod) {
            preedit = static_cast<QInputMethodEvent *>(event)->preeditString();
            ++events;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Presses and releases the key of an ASCII character, or of a key symbol,
// with Shift where the symbol needs it.
void sendKey(Display *display, KeySym symbol)
{
    const KeyCode code = XKeysymToKeycode(display, symbol);
    const bool shifted = XkbKeycodeToKeysym(display, code, 0, 0) != symbol;
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    if (shifted)
        XTestFakeKeyEvent(display, shift, True, CurrentTime);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    if (shifted)
        XTestFakeKeyEvent(display, shift, False, CurrentTime);
    XFlush(display);
}

template <typename Done> bool waitFor(Done &&done)
{
    QElapsedTimer bound;
    bound.start();
    while (!done()) {
        if (bound.elapsed() > BoundMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

}   // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 5 || (std::strcmp(argv[1], "text") != 0 && std::strcmp(argv[1], "preedit") != 0)) {
        std::fprintf(stderr, "usage: ibus_key_bench text|preedit KEYS EXPECTED|- REPEATS\n");
        return 2;
    }
    const bool untilText = std::strcmp(argv[1], "text") == 0;
    const std::string keys = argv[2];
    const QString expected = QString::fromUtf8(argv[3]);
    const int repeats = std::max(2, std::atoi(argv[4]));
    if (untilText && expected.size() != qsizetype(keys.size())) {
        std::fprintf(stderr, "ibus_key_bench: EXPECTED needs one character for each key\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (display == nullptr || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "ibus_key_bench: no X display with XTest\n");
        return 1;
    }

    QLineEdit line;
    line.setWindowTitle(QStringLiteral("ibus-key-bench"));
    LineWatcher watcher;
    line.installEventFilter(&watcher);
    line.resize(600, 40);
    line.show();
    if (!waitFor([&] { return line.isVisible() && line.windowHandle() && line.windowHandle()->isExposed(); }))
        return 1;
    XSetInputFocus(display, Window(line.winId()), RevertToParent, CurrentTime);
    XFlush(display);
    line.activateWindow();
    line.setFocus();
    if (!waitFor([&] { return line.hasFocus() && QGuiApplication::focusWindow() != nullptr; })) {
        std::fprintf(stderr, "ibus_key_bench: the line never had the focus\n");
        return 1;
    }

    std::vector<qint64> times;
    QElapsedTimer clock;
    for (int round = 0; round < repeats; ++round) {
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const int eventsBefore = watcher.events;
            const QString shows = expected.left(qsizetype(k) + 1);
            clock.start();
            sendKey(display, KeySym(static_cast<unsigned char>(keys[k])));
            const bool answered = untilText ? waitFor([&] { return line.text() + watcher.preedit == shows; })
                                            : waitFor([&] { return watcher.events > eventsBefore; });
            const qint64 took = clock.nsecsElapsed();
            if (!answered) {
                std::fprintf(stderr, "ibus_key_bench: no answer to key %zu ('%c'): line '%s', preedit '%s'\n", k,
                             keys[k], qPrintable(line.text()), qPrintable(watcher.preedit));
                return 1;
            }
            if (round > 0)
                times.push_back(took);
            // What else the key brings (a preedit after a commit) arrives
            // before the next key.
            QElapsedTimer settle;
            settle.start();
            while (settle.elapsed() < 3)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        if (untilText) {
            line.clear();
        } else {
            sendKey(display, XK_Escape);
            if (!waitFor([&] { return watcher.preedit.isEmpty(); }))
                return 1;
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("median_us=%.1f keys=%zu\n", double(times[times.size() / 2]) / 1000.0, times.size());
    XCloseDisplay(display);
    return 0;
}
