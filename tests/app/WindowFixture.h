// The main window as the window tests start it: made, shown centred and
// active, with the focus in its edit line; and the line's controller, found
// by its object name as the tests find every part.
#pragma once

#include "LineController.h"
#include "MainWindow.h"
#include "Modes.h"
#include "Probe.h"

#include <QApplication>
#include <QtTest>

#include <memory>

class WindowFixture {
protected:
    std::unique_ptr<korvo::MainWindow> w;
    QLineEdit *line = nullptr;

    // Call from init() (Qt Test's checks return from the function they fail in).
    void showWindow()
    {
        w = std::make_unique<korvo::MainWindow>();
        // The user's own chosen words neither rank the tests' candidates nor
        // take what the tests choose: no history file.
        controller().wordList().setHistoryPath({});
        w->showCentred();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        line = editLine(w.get());
        QCOMPARE(QApplication::focusWidget(), line);
    }

    void closeWindow()
    {
        line = nullptr;
        w.reset();
    }

    // Ctrl with a letter, with the control character as its text, as X11 sends it.
    void ctrl(Qt::Key key) const
    {
        QTest::sendKeyEvent(QTest::Click, line, key, QString(QChar(key - Qt::Key_A + 1)), Qt::ControlModifier);
    }

    korvo::LineController &controller() const { return *child<korvo::LineController>(w.get(), "lineController"); }
    const korvo::InputSession &session() const { return controller().session(); }
};
