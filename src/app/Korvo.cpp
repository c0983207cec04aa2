// Start-up: the toolkit, the main window shown with the about box above it
// once it is painted, and the event loop until the program is asked to end;
// then the copied line is served on while no one else can serve it.
#include "ClipboardKeeper.h"
#include "MainWindow.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display the toolkit cannot start and would abort; say so plainly
// and end at once instead.
void noDisplay(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return;
    }
    std::fprintf(stderr,
                 "korvo: cannot open a window: no usable display (X11 or Wayland).\n"
                 "korvo: the toolkit said: %s\n",
                 qPrintable(message.section(QLatin1Char('\n'), 0, 0)));
    std::_Exit(EXIT_FAILURE);
}

}   // namespace

int main(int argc, char *argv[])
{
    const QtMessageHandler toolkitHandler = qInstallMessageHandler(noDisplay);
    QApplication application(argc, argv);
    qInstallMessageHandler(toolkitHandler);
    application.setApplicationName(QStringLiteral("Korvo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Korvo"));   // Wayland matches it to the entry

    // The toolkit's own texts (shortcut names, dialogs, context menu) are German.
    QTranslator toolkitTexts;
    if (toolkitTexts.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&toolkitTexts);

    korvo::ClipboardKeeper keeper;
    korvo::MainWindow window;
    window.greetAfterFirstPaint();
    window.showCentred();
    const int status = QApplication::exec();

    // The windows go at once, before anything waits on the clipboard: a
    // clipboard manager that is slow to take the line never keeps them up.
    window.hideWindows();
    QGuiApplication::sync();
    keeper.serveUntilTaken();
    return status;
}
