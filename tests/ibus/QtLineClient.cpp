// A Qt 6 window with two QLineEdits, for the IBus engine's end-to-end tests:
//   qt_line_client TEXT_FILE
// Each change of the first line's text is written to TEXT_FILE (a temporary
// file renamed over it), the second's to TEXT_FILE.second and the first's
// preedit to TEXT_FILE.preedit; the first file exists once the first line
// has the focus.
// SIGUSR1 moves the focus to the second line; SIGTERM ends the client.
#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QVBoxLayout>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <unistd.h>
#include <utility>

namespace {

int signalPipe[2] = {-1, -1};

void noteSignal(int number)
{
    const char byte = char(number);
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
}

// Notes the preedit of each input method event the line gets.
class PreeditWriter final : public QObject {
public:
    explicit PreeditWriter(QString path) : path_(std::move(path)) {}

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString path_;
};

void writeText(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text.toUtf8());
        file.commit();
    }
}

bool PreeditWriter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::InputMethod)
        writeText(path_, static_cast<QInputMethodEvent *>(event)->preeditString());
    return QObject::eventFilter(watched, event);
}

}   // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: qt_line_client TEXT_FILE\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (pipe(signalPipe) != 0)
        return 1;
    std::signal(SIGUSR1, noteSignal);
    std::signal(SIGTERM, noteSignal);

    QWidget window;
    window.setWindowTitle(QStringLiteral("qt-client"));
    auto *layout = new QVBoxLayout(&window);
    auto *first = new QLineEdit(&window);
    auto *second = new QLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    QObject::connect(first, &QLineEdit::textChanged, &window, [&](const QString &text) { writeText(path, text); });
    QObject::connect(second, &QLineEdit::textChanged, &window,
                     [&](const QString &text) { writeText(path + QStringLiteral(".second"), text); });

    PreeditWriter preedit(path + QStringLiteral(".preedit"));
    first->installEventFilter(&preedit);

    QSocketNotifier signalReader(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&signalReader, &QSocketNotifier::activated, &window, [&] {
        char byte = 0;
        if (read(signalPipe[0], &byte, 1) != 1)
            return;
        if (byte == SIGUSR1)
            second->setFocus();
        else
            QApplication::quit();
    });
    QObject::connect(&app, &QApplication::focusChanged, &window, [&](QWidget *, QWidget *now) {
        if (now == first && !QFile::exists(path))
            writeText(path, first->text());
    });
    window.show();
    window.activateWindow();
    first->setFocus();
    return QApplication::exec();
}
