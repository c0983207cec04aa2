// Whatever another program puts on the clipboard, a paste leaves a line of
// the table's code points within the length limit, and returns.
#include "Clipboard.h"
#include "MainWindow.h"
#include "Probe.h"
#include "QtTis620.h"
#include "Tis620.h"
#include "WindowFixture.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMimeData>
#include <QtTest>

#include <memory>

// Puts awkward data on the clipboard, sends Ctrl+V to the line and checks what the line then
// holds. QtTest calls init and cleanup around each data row as well as each test, so the window is
// shown and closed for every row. hostileText takes its rows from hostileText_data, while the
// other two tests supply raw bytes under Tis620Format. A QVERIFY that fails in
// lineHoldsOnlyTheTable leaves only that helper, and the calling test goes on.
class HostileClipboardTest : public QObject, WindowFixture {
    Q_OBJECT

    void paste(QMimeData *data)
    {
        QGuiApplication::clipboard()->setMimeData(data);
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
        qDebug() << "paste took" << timer.elapsed() << "ms";
    }

    void lineHoldsOnlyTheTable()
    {
        const QString text = line->text();
        QVERIFY(text.size() <= line->maxLength());
        for (QChar c : text)
            QVERIFY2(korvo::tis620::fromUnicode(c.unicode()).has_value(), qPrintable(QString::number(c.unicode(), 16)));
    }

private slots:
    void init() { showWindow(); }

    void cleanup() { closeWindow(); }

    void hostileText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");   // empty: only the line's rules are checked
        QString mebibyte;
        // Each round adds six UTF-16 units, as the emoji is a surrogate pair, so the loop ends at
        // 524292 units, just over 1 MiB.
        while (mebibyte.size() < qsizetype{512} * 1024)
            mebibyte += QString::fromUtf8("\u0E01\u0E34\u0E48a\U0001F600");
        QTest::newRow("1 MiB") << mebibyte << QString();
        // A surrogate pair must become one question mark, not two.
        QTest::newRow("astral") << QString::fromUtf8("x\U0001F600\U00010348y") << QStringLiteral("x??y");
        QTest::newRow("NUL") << QString(QChar(0)) + QStringLiteral("a") << QString(QChar(0)) + QStringLiteral("a");
        QTest::newRow("bidi controls") << QString::fromUtf8("\u202Ea\u2066b\u200F") << QStringLiteral("?a?b?");
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QStringLiteral("z") << QStringLiteral("?z");
    }

    void hostileText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The clipboard takes ownership in setMimeData, so each paste needs a new object and
        // nothing here deletes it.
        auto *data = new QMimeData;
        data->setText(text);
        paste(data);
        lineHoldsOnlyTheTable();
        if (!expected.isEmpty())
            QCOMPARE(line->text(), expected);
        else
            QCOMPARE(line->text().size(), line->maxLength());
    }

    void tis620PayloadWithUndefinedBytes()
    {
        QByteArray every;
        // An int counter can reach 256 and end the loop; an unsigned byte would wrap to 0.
        for (int b = 0; b < 256; ++b)
            every += char(b);
        auto *data = new QMimeData;
        data->setData(korvo::Tis620Format, every);
        paste(data);
        lineHoldsOnlyTheTable();
        QCOMPARE(QByteArray::fromStdString(korvo::fromQString(line->text())), every);

        line->clear();
        auto *huge = new QMimeData;
        // 256 * 4096 bytes make 1 MiB.
        huge->setData(korvo::Tis620Format, every.repeated(4096));
        paste(huge);
        lineHoldsOnlyTheTable();
        QCOMPARE(line->text().size(), line->maxLength());
    }

    void typingStillWorksAfterAHugePaste()
    {
        auto *data = new QMimeData;
        data->setData(korvo::Tis620Format, QByteArray(40000, '\xA1'));
        paste(data);
        line->setCursorPosition(0);
        // The paste filled the line, and a full line takes no more input. Deleting at the start
        // keeps the last ko kai for the typed mark to follow.
        line->del();   // room for one more
        line->end(false);
        QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, QString(QChar(0x0E48)), Qt::NoModifier);
        QCOMPARE(line->text().right(2), QString::fromUtf8("\u0E01\u0E48"));
        lineHoldsOnlyTheTable();
    }
};

QTEST_MAIN(HostileClipboardTest)
#include "HostileClipboardTest.moc"
