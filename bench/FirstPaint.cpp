// Starts a program on the X display and times its windows' first paints:
//   first_paint [--timeout SECONDS] [--end-at-first-paint] MAIN [OTHER...] -- PROGRAM [ARGUMENT...]
//
// MAIN and every OTHER are the beginnings of the names of the top-level
// windows the program shows at start, the main window first; each is the
// first window mapped with such a name. Printed, in one line: the
// milliseconds from the launch until the main window first showed painted
// pixels, the milliseconds until every named window had, and the program's
// peak resident memory (VmHWM, in KiB) a moment after that.
//
// With --end-at-first-paint the program is ended at the main window's first
// paint, by SIGUSR1: neither Qt nor Korvo catches it, and valgrind, when the
// program runs under it, then lets its tool write its counts before the
// process ends. Printed: the milliseconds to that paint and the program's
// process id (the %p of valgrind's file names).
//
// Being mapped is not being painted: a Qt window is created without a
// background, so the screen under it keeps its old pixels until the program
// puts its first frame there. The screen is therefore read once before the
// launch, and while a named window is mapped and not yet painted, lines
// through it (its middle row and column, else its quarter rows and columns)
// are read from the screen every millisecond until a pixel differs from what
// was there before: that is its first paint. Pixels that another mapped
// window overlaps, above or below, are left out: they may show that window's
// paint (Korvo's about box over its main window, or the main window's
// leftover pixels under a box mapped before it painted). Between reads it
// waits on the X connection, at most a millisecond while a window awaits its
// paint. Every wait is bounded; the program is ended before returning.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto Settle = 300ms;   // after the last first paint, before reading the peak memory

pid_t child = 0;
bool reaped = false;   // the program has ended and its process id may be another's now

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "first_paint: %s\n", what.c_str());
    if (child > 0 && !reaped) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    std::exit(1);
}

bool exited()
{
    int status = 0;
    reaped = reaped || waitpid(child, &status, WNOHANG) == child;
    return reaped;
}

// One window the program is expected to show.
struct Expected {
    std::string prefix;
    Window window = 0;     // 0 until one so named is mapped
    double paintMs = -1;   // from the launch; below 0 until it has painted
};

// The name's bytes are compared as they are: a title beyond Latin-1 (Korvo's
// has an en dash) comes as UTF-8 or compound text, both of which keep ASCII.
bool nameStartsWith(Display *display, Window window, const std::string &prefix)
{
    XTextProperty name{};
    if (!XGetWMName(display, window, &name) || !name.value)
        return false;
    const bool match = name.nitems >= prefix.size()
                       && std::strncmp(reinterpret_cast<const char *>(name.value), prefix.c_str(), prefix.size()) == 0;
    XFree(name.value);
    return match;
}

// Reads the events that have come: a window mapped, or named after it was
// mapped, takes the first expected name still free that it starts with.
void noticeWindows(Display *display, Window root, std::vector<Expected> &expected)
{
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        Window window = 0;
        if (event.type == MapNotify && event.xmap.event == root)
            window = event.xmap.window;
        else if (event.type == PropertyNotify && event.xproperty.atom == XA_WM_NAME)
            window = event.xproperty.window;
        if (!window || std::any_of(expected.begin(), expected.end(), [window](const Expected &e) {
                return e.window == window;
            }))
            continue;
        const auto free = std::find_if(expected.begin(), expected.end(), [&](const Expected &e) {
            return !e.window && nameStartsWith(display, window, e.prefix);
        });
        if (free != expected.end())
            free->window = window;
        else if (event.type == MapNotify)
            XSelectInput(display, window, PropertyChangeMask);   // its name may come later
    }
}

struct Rect {
    int x0, y0, x1, y1;
    bool contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

struct Shown {
    Window window;
    Rect area;
};

// The mapped top-level windows and their places on the screen. The windows
// are children of the root (no window manager runs), so their positions are
// on the screen.
std::vector<Shown> shownWindows(Display *display, Window root)
{
    std::vector<Shown> shown;
    Window rootReturn = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, root, &rootReturn, &parent, &children, &count))
        return shown;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable)
            shown.push_back(
                {children[i], {a.x, a.y, a.x + a.width + 2 * a.border_width, a.y + a.height + 2 * a.border_width}});
    }
    if (children)
        XFree(children);
    return shown;
}

enum class Line { Unchanged, Changed, Hidden };

// Whether a pixel of the rectangle of the screen, outside the other windows,
// differs from the picture of the screen taken before the launch; Hidden when
// no pixel of it lies outside them.
Line compare(Display *display, Window root, XImage *before, const Rect &area, const std::vector<Rect> &others)
{
    XImage *now = XGetImage(display, root, area.x0, area.y0, unsigned(area.x1 - area.x0), unsigned(area.y1 - area.y0),
                            AllPlanes, ZPixmap);
    if (!now)
        return Line::Hidden;
    Line line = Line::Hidden;
    for (int y = area.y0; y < area.y1 && line != Line::Changed; ++y)
        for (int x = area.x0; x < area.x1 && line != Line::Changed; ++x) {
            if (std::any_of(others.begin(), others.end(), [x, y](const Rect &r) { return r.contains(x, y); }))
                continue;
            line
                = XGetPixel(now, x - area.x0, y - area.y0) != XGetPixel(before, x, y) ? Line::Changed : Line::Unchanged;
        }
    XDestroyImage(now);
    return line;
}

// Whether the window shows painted pixels. Its middle row and column are
// read; when other windows hide both, its quarter rows and columns are.
bool painted(Display *display, Window root, XImage *before, const Rect &screen, Window window,
             const std::vector<Shown> &shown)
{
    const auto self = std::find_if(shown.begin(), shown.end(), [window](const Shown &s) { return s.window == window; });
    if (self == shown.end()) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(display, window, &a))
            fail("a window went away before it was painted");
        return false;   // unmapped again for now
    }
    const Rect area{std::max(self->area.x0, screen.x0), std::max(self->area.y0, screen.y0),
                    std::min(self->area.x1, screen.x1), std::min(self->area.y1, screen.y1)};
    if (area.x1 <= area.x0 || area.y1 <= area.y0)
        return false;
    std::vector<Rect> others;
    for (const Shown &s : shown)
        if (s.window != window)
            others.push_back(s.area);
    const auto row = [&](int part) {
        const int y = area.y0 + (area.y1 - area.y0) * part / 4;
        return Rect{area.x0, y, area.x1, y + 1};
    };
    const auto column = [&](int part) {
        const int x = area.x0 + (area.x1 - area.x0) * part / 4;
        return Rect{x, area.y0, x + 1, area.y1};
    };
    const Rect middle[] = {row(2), column(2)};
    const Rect quarters[] = {row(1), row(3), column(1), column(3)};
    bool seen = false;
    for (const Rect &line : middle) {
        const Line l = compare(display, root, before, line, others);
        if (l == Line::Changed)
            return true;
        seen = seen || l == Line::Unchanged;
    }
    if (!seen)
        for (const Rect &line : quarters)
            if (compare(display, root, before, line, others) == Line::Changed)
                return true;
    return false;
}

long peakKib()
{
    std::ifstream status("/proc/" + std::to_string(child) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

// Sends the signal and waits for the program to end, for at most the time
// given; then it is killed.
void end(int signal, Clock::duration wait)
{
    if (exited())
        return;
    kill(child, signal);
    for (const auto deadline = Clock::now() + wait; Clock::now() < deadline;) {
        if (exited())
            return;
        std::this_thread::sleep_for(10ms);
    }
    std::fprintf(stderr, "first_paint: the program did not end in time\n");
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

[[noreturn]] void usage()
{
    std::fprintf(stderr, "usage: first_paint [--timeout SECONDS] [--end-at-first-paint] MAIN [OTHER...] -- PROGRAM "
                         "[ARGUMENT...]\n");
    std::exit(2);
}

}   // namespace

int main(int argc, char *argv[])
{
    std::chrono::seconds timeout = 10s;   // from the launch to the last first paint; also for the end
    bool endAtFirstPaint = false;
    std::vector<Expected> expected;
    int arg = 1;
    for (; arg < argc && std::strcmp(argv[arg], "--") != 0; ++arg) {
        if (std::strcmp(argv[arg], "--timeout") == 0 && arg + 1 < argc)
            timeout = std::chrono::seconds(std::atoi(argv[++arg]));
        else if (std::strcmp(argv[arg], "--end-at-first-paint") == 0)
            endAtFirstPaint = true;
        else
            expected.push_back({argv[arg]});
    }
    if (expected.empty() || arg + 1 >= argc || timeout <= 0s)
        usage();
    char **program = argv + arg + 1;

    Display *display = XOpenDisplay(nullptr);
    if (!display)
        fail("cannot open the display");
    // A window of the program may go away while it is looked at; the calls
    // then fail and say so instead of ending this process.
    XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XWindowAttributes screenAttributes;
    XGetWindowAttributes(display, root, &screenAttributes);
    const Rect screen{0, 0, screenAttributes.width, screenAttributes.height};
    XImage *before = XGetImage(display, root, 0, 0, unsigned(screen.x1), unsigned(screen.y1), AllPlanes, ZPixmap);
    if (!before)
        fail("cannot read the screen");

    const auto launch = Clock::now();
    const auto deadline = launch + timeout;
    child = fork();
    if (child < 0)
        fail("cannot start the program");
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        close(ConnectionNumber(display));
        execvp(program[0], program);
        _exit(127);
    }

    const Expected &mainWindow = expected.front();
    for (;;) {
        noticeWindows(display, root, expected);
        // A window mapped and not yet painted is looked at.
        const bool waiting = std::any_of(expected.begin(), expected.end(),
                                         [](const Expected &e) { return e.window && e.paintMs < 0; });
        if (waiting) {
            const std::vector<Shown> shown = shownWindows(display, root);
            for (Expected &e : expected)
                if (e.window && e.paintMs < 0 && painted(display, root, before, screen, e.window, shown))
                    e.paintMs = std::chrono::duration<double, std::milli>(Clock::now() - launch).count();
        }
        if (mainWindow.paintMs >= 0 && endAtFirstPaint)
            break;
        if (std::all_of(expected.begin(), expected.end(), [](const Expected &e) { return e.paintMs >= 0; }))
            break;
        if (exited())
            fail("the program ended before its windows were painted");
        if (Clock::now() > deadline) {
            for (const Expected &e : expected)
                if (e.paintMs < 0)
                    fail("no window named \"" + e.prefix
                         + (e.window ? "...\" was painted in time" : "...\" was mapped in time"));
        }
        // Events the replies above brought are read at once; else it waits
        // on the connection, and wakes at least every 100 ms to notice a
        // program that died.
        if (XEventsQueued(display, QueuedAlready) == 0) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, waiting ? 1 : 100);
        }
    }

    if (endAtFirstPaint) {
        end(SIGUSR1, timeout);
        std::printf("%.1f %d\n", mainWindow.paintMs, int(child));
    } else {
        double allMs = 0;
        for (const Expected &e : expected)
            allMs = std::max(allMs, e.paintMs);
        std::this_thread::sleep_for(Settle);
        const long kib = peakKib();
        end(SIGTERM, 5s);
        if (kib < 0)
            fail("cannot read the program's peak memory");
        std::printf("%.1f %.1f %ld\n", mainWindow.paintMs, allMs, kib);
    }
    XDestroyImage(before);
    XCloseDisplay(display);
    return 0;
}
