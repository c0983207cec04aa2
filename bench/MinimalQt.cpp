// The baseline for start-up time and memory: a minimal Qt 6 Widgets program
// with a menu bar and a line edit.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), qApp, &QApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("&Edit"));
    window.setCentralWidget(new QLineEdit);
    window.show();
    return QApplication::exec();
}
