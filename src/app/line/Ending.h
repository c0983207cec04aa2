// Whether the program is to end for a reason from outside: a signal came, or
// the X display is gone. Keys still queued are then dropped rather than handled,
// so that the end comes at once however many wait: near a full line each
// key costs the toolkit a layout of the whole line.
#pragma once

namespace korvo::ending {

// Safe to call from a signal handler.
void request();
bool requested();

}   // namespace korvo::ending
