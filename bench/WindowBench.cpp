// window-vs-qlineedit: the cost per key of Qt Test key events into the real
// main window's edit line against the same events into a plain QLineEdit
// holding the same text, at two lengths of line. Runs offscreen.
#include "Clipboard.h"
#include "Ukorvo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Key {
    int code;
    QString text;
};

// A cluster typed in a mistyped order, then two Backspaces: the line grows
// by one character a round.
QList<Key> thaiRound()
{
    return {{Qt::Key_unknown, QString(QChar(0x0E01))}, {Qt::Key_unknown, QString(QChar(0x0E48))},
            {Qt::Key_unknown, QString(QChar(0x0E34))}, {Qt::Key_Backspace, QStringLiteral("\b")},
            {Qt::Key_Backspace, QStringLiteral("\b")}};
}

// The same with the Thai key map: d, j, b are ko kai, mai ek, sara i.
QList<Key> latinRound()
{
    return {{Qt::Key_D, QStringLiteral("d")}, {Qt::Key_J, QStringLiteral("j")}, {Qt::Key_B, QStringLiteral("b")},
            {Qt::Key_Backspace, QStringLiteral("\b")}, {Qt::Key_Backspace, QStringLiteral("\b")}};
}

QString lineOf(int length)
{
    QString text;
    const QString word = QString::fromUtf8("\u0E01\u0E32\u0E23\u0E1E\u0E34\u0E21\u0E1E\u0E4C ");
    while (text.size() < length)
        text += word;
    return text.left(length);
}

// Nanoseconds per key for one batch of rounds, from the given text.
double batch(QLineEdit *edit, const QString &start, const QList<Key> &round, int rounds)
{
    edit->setText(start);
    edit->end(false);
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    for (int r = 0; r < rounds; ++r)
        for (const Key &key : round)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key(key.code), key.text, Qt::NoModifier);
    return double(timer.nsecsElapsed()) / double(rounds * round.size());
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    Tfthaitext window;
    window.show();
    QMainWindow plainWindow;
    plainWindow.menuBar()->addMenu(QStringLiteral("&Edit"));
    auto *plain = new QLineEdit(&plainWindow);
    plain->setFont(window.buffer->font());
    plainWindow.setCentralWidget(plain);
    plainWindow.show();
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowExposed(&plainWindow))
        return 1;

    for (const int length : {100, 10000}) {
        const QString start = lineOf(length);
        const int rounds = length > 1000 ? 8 : 60;
        std::vector<double> ratios;
        for (int mode = 0; mode < 2; ++mode) {
            if (mode == 1)
                window.keyboardClick();   // Thai input on, the key map
            const QList<Key> round = mode == 0 ? thaiRound() : latinRound();
            std::vector<double> ours, theirs;
            for (int repeat = 0; repeat < 15; ++repeat) {   // alternating batches
                ours.push_back(batch(window.buffer, start, round, rounds));
                theirs.push_back(batch(plain, start, round, rounds));
            }
            ratios.push_back(median(ours) / median(theirs));
            std::fprintf(stderr, "  length %d, %s: %.0f ns per key against %.0f\n", length,
                         mode == 0 ? "Thai input off, Thai keys" : "key map, Latin keys", median(ours),
                         median(theirs));
        }
        if (window.KeyboardOn)
            window.keyboardClick();
        std::printf("window-vs-qlineedit@%d: ratio=%.2f goal=1.3\n", length,
                    *std::max_element(ratios.begin(), ratios.end()));
    }
    return 0;
}
