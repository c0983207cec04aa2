// The copied line outlives the program. When Korvo ends while it owns the
// clipboard and no clipboard manager runs to take the line over, the process
// stays on without a window, serving the clipboard, until another program
// takes it. A signal ends the program the orderly way and never lingers.
#pragma once

#include <QObject>

#include <vector>

class QSocketNotifier;

namespace korvo {

class ClipboardKeeper final : public QObject {
public:
    // Catches SIGTERM, SIGINT and SIGHUP, those of them not ignored at start:
    // each ends the event loop, and the program, through the toolkit, so that
    // its hand-over to a clipboard manager happens.
    ClipboardKeeper();
    ~ClipboardKeeper() override;

    // After the event loop has ended and the windows are gone: serves the
    // clipboard while Korvo owns it and no clipboard manager can take it, until
    // another program takes it or a signal comes.
    void serveUntilTaken();

private:
    static bool clipboardManagerRuns();

    QSocketNotifier *signalled_ = nullptr;
    std::vector<int> caught_;   // the signals handled here
    bool ending_ = false;       // a signal came
};

}   // namespace korvo
