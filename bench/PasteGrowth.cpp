// paste-2000x32767-rss-growth: the peak resident memory (VmHWM) of the main
// window after 2,000 pastes of a different full line (32,767 Thai
// characters each), against its peak after the first 20 of them. Each paste
// replaces the whole line, as Select All and Ctrl+V do. Whatever keeps a
// copy of every line pasted shows as growth; the undo history of the
// line's own keeps changes and is bounded, so the two peaks stay close.
#include "MainWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

long peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// A full line of Thai, different for each n.
QString line(int n, int length)
{
    QString text(length, QChar(u'\u0E01'));
    for (int i = 0; i < length; ++i)
        text[i] = QChar(char16_t(u'\u0E01' + (i * 7 + n) % 46));
    return text;
}

}   // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    korvo::MainWindow window;
    window.show();
    auto *edit = window.findChild<QLineEdit *>(QStringLiteral("editLine"));
    if (!edit || !QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "paste_growth: no edit line shown\n");
        return 1;
    }
    const int length = edit->maxLength();
    auto paste = [&](int n) {
        QGuiApplication::clipboard()->setText(line(n, length));
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    };
    int n = 0;
    for (; n < 20; ++n)
        paste(n);
    const long early = peakKiB();
    for (; n < 2000; ++n)
        paste(n);
    const long late = peakKiB();
    if (edit->text().size() != length || early <= 0) {
        std::fprintf(stderr, "paste_growth: the line was not pasted whole\n");
        return 1;
    }
    std::printf("paste-2000x32767-rss-growth: ratio=%.2f goal=1.2 korvo=%ldKiB baseline=%ldKiB\n",
                double(late) / double(early), late, early);
    return 0;
}
