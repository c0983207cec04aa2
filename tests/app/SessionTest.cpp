// A whole session of use, run under valgrind by leaks.sh: every part of the
// program is created, used and destroyed once.
#include "AboutBox.h"
#include "Clipboard.h"
#include "FontDialog.h"
#include "MainWindow.h"
#include "Probe.h"
#include "QtTis620.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

// Drives one main window through typing, clipboard keys, the on-screen keyboards and the modal
// dialogs, then deletes it, so that a leak checker sees objects made and released in real use. The
// steps build on each other's state in a single line of text: F2 and the phonetic item change how
// the following keys are read. Few results are checked, only that the window, a key's accessible
// actions and some text are there.
class SessionTest : public QObject {
    Q_OBJECT
private slots:
    void wholeSession()
    {
        auto *window = new korvo::MainWindow;
        window->greetAfterFirstPaint();
        window->showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QLineEdit *line = editLine(window);

        QTest::keyClicks(line, "abc");
        QTest::keyClick(line, Qt::Key_F2);
        QTest::keyClicks(line, "wdjoeh");
        item(window, "phoneticItem")->trigger();
        QTest::keyClicks(line, "kk mm bq");
        QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(line, Qt::Key_End);
        QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(line, Qt::Key_X, Qt::ControlModifier);

        for (int i = 0; i < 4; ++i)
            QTest::keyClick(line, Qt::Key_F4);
        letterCell(window, 'T').hover();
        const KeyCell tho = candidate(window, 2);
        QTest::mouseClick(tho.keyboard, Qt::LeftButton, {}, tho.centre());
        const KeyCell maiEk = paletteCell(window, "mai_ek");
        QTest::mouseClick(maiEk.keyboard, Qt::LeftButton, {}, maiEk.centre());
        QTest::mouseMove(maiEk.keyboard, paletteCell(window, "ko_kai").centre());
        QVERIFY(maiEk.face()->actionInterface());

        // The timer is queued before the trigger because the dialog runs its own event loop inside
        // trigger(): a call written after it would wait for a dialog that nobody closes. The same
        // order holds for the two dialogs below, which are accepted and clicked away instead.
        QTimer::singleShot(0, [] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            QApplication::activeModalWidget()->close();
        });
        item(window, "fontItem")->trigger();
        QTimer::singleShot(0, [] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            static_cast<QDialog *>(QApplication::activeModalWidget())->accept();
        });
        item(window, "fontItem")->trigger();
        QTimer::singleShot(0, [] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            child<QPushButton>(QApplication::activeModalWidget(), "okButton")->click();
        });
        item(window, "aboutItem")->trigger();

        QVERIFY(!line->text().isEmpty());
        delete window;
    }
};

QTEST_MAIN(SessionTest)
#include "SessionTest.moc"
