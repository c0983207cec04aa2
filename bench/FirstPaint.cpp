// Starts a program on the X display and prints, in one line, the
// milliseconds from its launch until its main window first shows painted
// pixels, and its peak resident memory (VmHWM, in KiB) a moment later:
//   first_paint TITLE_PREFIX PROGRAM [ARGUMENT...]
//
// The main window is the first top-level window mapped whose name starts
// with TITLE_PREFIX. Being mapped is not being painted: a Qt window is
// created without a background, so the screen under it keeps its old pixels
// until the program puts its first frame there. The screen is therefore read
// once before the launch, and after the window is mapped its middle row and
// middle column are read from the screen every millisecond until a pixel
// differs from what was there before: that is the first paint. Pixels under
// another window stacked above it (Korvo's about box) are left out. Between
// reads it sleeps; waiting for the window blocks on the X connection. Every
// wait is bounded; the program is ended before returning.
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

constexpr auto WindowTimeout = 10s;   // from the launch to the first paint
constexpr auto Settle = 300ms;        // after the first paint, before reading the peak memory
constexpr auto ExitTimeout = 5s;      // for the program to end when asked

pid_t child = 0;

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "first_paint: %s\n", what);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    std::exit(1);
}

bool exited()
{
    int status = 0;
    return waitpid(child, &status, WNOHANG) == child;
}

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

// Blocks until the named window is mapped, for at most the time left.
Window waitForWindow(Display *display, Window root, const std::string &prefix, Clock::time_point deadline)
{
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            Window window = 0;
            if (event.type == MapNotify && event.xmap.event == root)
                window = event.xmap.window;
            else if (event.type == PropertyNotify && event.xproperty.atom == XA_WM_NAME)
                window = event.xproperty.window;   // a window named after it was mapped
            if (!window)
                continue;
            if (nameStartsWith(display, window, prefix))
                return window;
            if (event.type == MapNotify)
                XSelectInput(display, window, PropertyChangeMask);
        }
        if (exited())
            fail("the program ended before its window was mapped");
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left <= 0ms)
            fail("no window was mapped in time");
        // Wakes at least every 100 ms to notice a program that died.
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, int(std::min<long>(left.count(), 100)));
    }
}

struct Rect {
    int x0, y0, x1, y1;
    bool contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// The screen rectangles of the mapped top-level windows stacked above the
// window: the program's other windows (Korvo's about box) may cover part of
// it, and their paint is not its paint.
std::vector<Rect> coveringWindows(Display *display, Window root, Window window)
{
    std::vector<Rect> above;
    Window rootReturn = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, root, &rootReturn, &parent, &children, &count))
        return above;
    bool passed = false;   // the children come from the bottom of the stack up
    for (unsigned i = 0; i < count; ++i) {
        if (children[i] == window) {
            passed = true;
            continue;
        }
        XWindowAttributes other;
        if (passed && XGetWindowAttributes(display, children[i], &other) && other.map_state == IsViewable)
            above.push_back({other.x, other.y, other.x + other.width + 2 * other.border_width,
                             other.y + other.height + 2 * other.border_width});
    }
    if (children)
        XFree(children);
    return above;
}

// True when a pixel of the rectangle of the screen, outside the covering
// windows, differs from the picture of the screen taken before the launch.
bool changed(Display *display, Window root, XImage *before, const Rect &area, const std::vector<Rect> &covering)
{
    XImage *now = XGetImage(display, root, area.x0, area.y0, unsigned(area.x1 - area.x0), unsigned(area.y1 - area.y0),
                            AllPlanes, ZPixmap);
    if (!now)
        return false;
    bool differs = false;
    for (int y = area.y0; y < area.y1 && !differs; ++y)
        for (int x = area.x0; x < area.x1 && !differs; ++x) {
            const bool covered
                = std::any_of(covering.begin(), covering.end(), [x, y](const Rect &r) { return r.contains(x, y); });
            differs = !covered && XGetPixel(now, x - area.x0, y - area.y0) != XGetPixel(before, x, y);
        }
    XDestroyImage(now);
    return differs;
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

void end()
{
    kill(child, SIGTERM);
    for (const auto deadline = Clock::now() + ExitTimeout; Clock::now() < deadline;) {
        if (exited())
            return;
        std::this_thread::sleep_for(10ms);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

}   // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: first_paint TITLE_PREFIX PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const std::string prefix = argv[1];
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        fail("cannot open the display");
    // A window of the program may go away while it is looked at; the calls
    // then fail and say so instead of ending this process.
    XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XWindowAttributes screen;
    XGetWindowAttributes(display, root, &screen);
    XImage *before
        = XGetImage(display, root, 0, 0, unsigned(screen.width), unsigned(screen.height), AllPlanes, ZPixmap);
    if (!before)
        fail("cannot read the screen");

    const auto launch = Clock::now();
    const auto deadline = launch + WindowTimeout;
    child = fork();
    if (child < 0)
        fail("cannot start the program");
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        close(ConnectionNumber(display));
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    const Window window = waitForWindow(display, root, prefix, deadline);
    for (;;) {
        XWindowAttributes shown;
        if (!XGetWindowAttributes(display, window, &shown))
            fail("the window went away before it was painted");
        // The window is a child of the root (no window manager runs), so its
        // position is on the screen; only what lies on the screen is read.
        const int x0 = std::max(shown.x, 0), y0 = std::max(shown.y, 0);
        const int x1 = std::min(shown.x + shown.width, screen.width);
        const int y1 = std::min(shown.y + shown.height, screen.height);
        if (x1 > x0 && y1 > y0) {
            const std::vector<Rect> covering = coveringWindows(display, root, window);
            const Rect row{x0, (y0 + y1) / 2, x1, (y0 + y1) / 2 + 1};
            const Rect column{(x0 + x1) / 2, y0, (x0 + x1) / 2 + 1, y1};
            if (changed(display, root, before, row, covering) || changed(display, root, before, column, covering))
                break;
        }
        if (exited())
            fail("the program ended before its window was painted");
        if (Clock::now() > deadline)
            fail("the window was not painted in time");
        std::this_thread::sleep_for(1ms);
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - launch).count();

    std::this_thread::sleep_for(Settle);
    const long kib = peakKib();
    end();
    XDestroyImage(before);
    XCloseDisplay(display);
    if (kib < 0)
        fail("cannot read the program's peak memory");
    std::printf("%.1f %ld\n", ms, kib);
    return 0;
}
