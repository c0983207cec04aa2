#include "ClipboardKeeper.h"

#include "Ending.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace korvo {
namespace {

// The handler only writes a byte; the event loop reads it.
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    ending::request();
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

}   // namespace

ClipboardKeeper::ClipboardKeeper()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) {
        // Without the pipe a signal still ends Korvo, at once and without
        // handing the copied line over: say so rather than fail in silence.
        qWarning("korvo: cannot catch SIGTERM, SIGINT and SIGHUP (socketpair: %s); a signal will end Korvo "
                 "without handing the clipboard over",
                 std::strerror(errno));
        return;
    }
    signalled_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(signalled_, &QSocketNotifier::activated, this, [this] {
        char byte;
        [[maybe_unused]] const auto read = ::read(signalPipe[0], &byte, 1);
        ending_ = true;
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // A signal that was ignored when Korvo started (SIGHUP under nohup)
    // stays ignored, as it would for any other program.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        sigaction(signal, &action, nullptr);
        caught_.push_back(signal);
    }
}

ClipboardKeeper::~ClipboardKeeper()
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    for (const int signal : caught_)
        sigaction(signal, &action, nullptr);
    for (int &end : signalPipe) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

// On X11 a clipboard manager owns the CLIPBOARD_MANAGER selection; the
// toolkit hands the clipboard to it as the program ends.
bool ClipboardKeeper::clipboardManagerRuns()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return false;
    xcb_connection_t *connection = x11->connection();
    static constexpr char ManagerAtom[] = "CLIPBOARD_MANAGER";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, std::strlen(ManagerAtom), ManagerAtom),
                              nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr),
        &std::free);
    return owner && owner->owner != XCB_WINDOW_NONE;
}

void ClipboardKeeper::serveUntilTaken()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (ending_ || !clipboard->ownsClipboard() || clipboardManagerRuns())
        return;
    // The application's own loop again (a loop of its own would end at once
    // after the quit that ended the first); a signal ends it too.
    const QMetaObject::Connection taken
        = connect(clipboard, &QClipboard::changed, this, [clipboard](QClipboard::Mode mode) {
              if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard())
                  QCoreApplication::quit();
          });
    QCoreApplication::exec();
    disconnect(taken);
}

}   // namespace korvo
