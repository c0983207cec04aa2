#include "Ending.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <csignal>

namespace korvo::ending {
namespace {

volatile std::sig_atomic_t endRequested = 0;

// The X11 connection has broken: the toolkit ends the program as soon as
// its queue of events is through.
bool displayLost()
{
    static xcb_connection_t *const connection = [] {
        const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        return x11 ? x11->connection() : nullptr;
    }();
    return connection && xcb_connection_has_error(connection);
}

}   // namespace

void request() { endRequested = 1; }

bool requested() { return endRequested != 0 || displayLost(); }

}   // namespace korvo::ending
