// Start-up: the toolkit, the main window, the about box above it, then the
// main window shown and the event loop until the program is asked to end.
#include "Uabout.h"
#include "Ukorvo.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Korvo"));
    application.setWindowIcon(QIcon(QStringLiteral(":/pictures/MAINICON.xpm")));

    // The toolkit's own texts (shortcut names, dialogs, context menu) are German.
    QTranslator toolkitTexts;
    if (toolkitTexts.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&toolkitTexts);

    Tfthaitext fthaitext;
    Tfabout fabout(&fthaitext);
    fthaitext.setAboutBox(&fabout);
    fthaitext.showCentred();
    return QApplication::exec();
}
