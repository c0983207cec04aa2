// Typing by sound in the main window offscreen: the method chosen from the
// menu, the candidate bar in the letter panel's place, the keys of a word
// composed, undo and the clipboard while composing, and the dictionary
// read in the background (or missing). The words come from Debian's
// hunspell-th; without it the cases that need its words show as skipped.
#include "CandidateBarLayout.h"
#include "Clipboard.h"
#include "QtTis620.h"
#include "WindowFixture.h"

#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <QToolButton>

#include <filesystem>

using namespace korvo;

namespace {

QString utf8(const char *text) { return QString::fromUtf8(text); }

}   // namespace

class BySoundTest : public QObject, WindowFixture {
    Q_OBJECT

    QWidget *bar() const { return child(w.get(), "candidateBar"); }
    QString romanised() const { return child<QLabel>(w.get(), "romanised")->text(); }
    QToolButton *candidateButton(int number) const
    {
        return child<QToolButton>(w.get(), QStringLiteral("candidate%1").arg(number).toLatin1().constData());
    }
    QString shownCandidate(int number) const
    {
        QToolButton *button = candidateButton(number);
        return button->isVisible() ? button->text().section(QLatin1Char(' '), 1) : QString();
    }

    // Typing by sound chosen from the menu, which turns Thai input on, and
    // the dictionary waited for.
    void chooseBySound(bool waitForWords = true)
    {
        item(w.get(), "bySoundItem")->trigger();
        QVERIFY(session().thaiInputOn());
        if (waitForWords) {
            QTRY_VERIFY_WITH_TIMEOUT(controller().wordList().state() != WordListReader::State::Reading, 10000);
            if (controller().wordList().state() != WordListReader::State::Read)
                QSKIP("Debian's Thai dictionary (hunspell-th) is not installed");
        }
    }

private slots:
    void init() { showWindow(); }
    void cleanup() { closeWindow(); }

    void theMethodTakesTheLetterPanelsPlaceAndTheWindowKeepsItsSize()
    {
        const QSize before = w->size();
        QWidget *panel = child(w.get(), "letterPanel");
        item(w.get(), "bySoundItem")->trigger();   // which turns Thai input on
        QVERIFY(item(w.get(), "bySoundItem")->isChecked());
        QCOMPARE(w->windowTitle(), utf8("Korvo \u2013 Thai by sound"));
        QVERIFY(!w->windowIcon().isNull());
        QVERIFY(bar()->isVisible());
        QVERIFY(!panel->isVisible());
        QCOMPARE(bar()->geometry(), panel->geometry());
        QCOMPARE(w->size(), before);
        QTest::keyClick(line, Qt::Key_F4);   // the strip alone
        QVERIFY(bar()->isVisible());
        QTest::keyClick(line, Qt::Key_F4);   // neither: F4 hides the strip, whichever it is
        QVERIFY(!bar()->isVisible());
        QTest::keyClick(line, Qt::Key_F2);
        QVERIFY(!bar()->isVisible() && !panel->isVisible());
        item(w.get(), "keyMapItem")->trigger();
        QVERIFY(item(w.get(), "keyMapItem")->isChecked());
    }

    // Words run on: a space between them is a break within the words
    // composed, and writes no space; a second Space takes them, as one step.
    void wordsRunOnAndTakingThemIsOneUndoStep()
    {
        chooseBySound();
        QTest::keyClicks(line, QStringLiteral("sawatdi"));
        QCOMPARE(romanised(), QStringLiteral("sawatdi"));
        QCOMPARE(shownCandidate(1), utf8("สวัสดี"));
        QCOMPARE(line->selectedText(), utf8("สวัสดี"));
        QVERIFY(!candidateButton(1)->autoRaise());   // raised, as the one shown
        QTest::keyClicks(line, QStringLiteral(" pi mai"));
        QCOMPARE(romanised(), QStringLiteral("sawatdi pi mai"));
        QCOMPARE(line->selectedText(), utf8("สวัสดีปีใหม่"));
        QTest::keyClicks(line, QStringLiteral("  kin"));
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(line->text(), utf8("สวัสดีปีใหม่กิน"));
        QVERIFY(!line->hasSelectedText());
        QCOMPARE(line->cursorPosition(), line->text().size());
        QVERIFY(!candidateButton(1)->isVisible());
        ctrl(Qt::Key_Z);
        QCOMPARE(line->text(), utf8("สวัสดีปีใหม่"));
        ctrl(Qt::Key_Z);
        QCOMPARE(line->text(), QString());
        ctrl(Qt::Key_Y);
        QCOMPARE(line->text(), utf8("สวัสดีปีใหม่"));
    }

    void keysWhileComposing_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("taken");   // 0 none, else the candidate's number
        QTest::addColumn<QString>("after");
        // What the window adds to the session's keys: the keys without a
        // character that move the choice or the caret, and a character
        // handed back to the line edit.
        QTest::newRow("Down, then Enter") << QList<int>{Qt::Key_Down, Qt::Key_Return} << 2 << QString();
        QTest::newRow("Down, Up, then Enter") << QList<int>{Qt::Key_Down, Qt::Key_Up, Qt::Key_Return} << 1 << QString();
        QTest::newRow("Shift+Tab goes round to the last")
            << QList<int>{Qt::Key_Backtab, Qt::Key_Return} << -1 << QString();
        QTest::newRow("a full stop takes the choice and is typed")
            << QList<int>{Qt::Key_Period} << 1 << QStringLiteral(".");
        QTest::newRow("Right takes the word and moves on") << QList<int>{Qt::Key_Right} << 1 << QString();
    }

    void keysWhileComposing()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, taken);
        QFETCH(QString, after);
        chooseBySound();
        QTest::keyClicks(line, QStringLiteral("kin"));
        const bysound::Composition offered = controller().composition();
        QVERIFY(offered.candidates.size() >= 2);
        for (const int key : keys) {
            const QString text = key == Qt::Key_Return                          ? QStringLiteral("\r")
                                 : key == Qt::Key_Space                         ? QStringLiteral(" ")
                                 : key == Qt::Key_Tab || key == Qt::Key_Backtab ? QStringLiteral("\t")
                                 : key == Qt::Key_Escape                        ? QStringLiteral("\x1B")
                                 : key == Qt::Key_2                             ? QStringLiteral("2")
                                 : key == Qt::Key_Period                        ? QStringLiteral(".")
                                                                                : QString();
            QTest::sendKeyEvent(QTest::Click, line, Qt::Key(key), text,
                                key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        }
        const int index = taken < 0 ? int(offered.candidates.size()) - 1 : taken - 1;
        const QString written = taken == 0 ? QString() : toQString(offered.candidates[std::size_t(index)].thai);
        QCOMPARE(line->text(), written + after);
        QVERIFY(!line->hasSelectedText());
        QVERIFY(!session().composing());
    }

    // An input method's preedit (a dead key) takes the word composed, as any
    // other key would, rather than being written over it.
    void anInputMethodsPreeditTakesTheWordComposed()
    {
        chooseBySound();
        QTest::keyClicks(line, QStringLiteral("sawatdi"));
        QInputMethodEvent preedit(QStringLiteral("\u00B4"), {});
        QApplication::sendEvent(line, &preedit);
        QCOMPARE(line->text(), utf8("สวัสดี"));
        QVERIFY(!session().composing());
        ctrl(Qt::Key_Z);
        QCOMPARE(line->text(), QString());
    }

    // Copy and Cut while composing give the candidate shown, in both forms.
    void theClipboardGetsTheCandidateShown()
    {
        chooseBySound();
        QTest::keyClicks(line, QStringLiteral("sawatdi"));
        ctrl(Qt::Key_C);
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QCOMPARE(data->text(), utf8("สวัสดี"));
        QCOMPARE(data->data(Tis620Format), QByteArray::fromStdString(fromQString(utf8("สวัสดี"))));
        ctrl(Qt::Key_X);
        QCOMPARE(line->text(), QString());
        QVERIFY(!session().composing());
        QCOMPARE(QGuiApplication::clipboard()->text(), utf8("สวัสดี"));
        ctrl(Qt::Key_Z);   // the cut undone: the line before the word
        QCOMPARE(line->text(), QString());
    }

    // A press on a candidate takes it once, from the mouse as from
    // assistive technology, and the line keeps the focus.
    void aPressedCandidateIsTakenOnce_data()
    {
        QTest::addColumn<bool>("accessible");
        QTest::newRow("mouse") << false;
        QTest::newRow("accessibility") << true;
    }

    void aPressedCandidateIsTakenOnce()
    {
        QFETCH(bool, accessible);
        chooseBySound();
        QTest::keyClicks(line, QStringLiteral("sawatdi"));
        QToolButton *second = candidateButton(2);
        QVERIFY(second->isVisible());
        const QString candidate = shownCandidate(2);
        QCOMPARE(second->text(), QStringLiteral("2 ") + candidate);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(second);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("2 ") + candidate);
        if (accessible) {
            QAccessibleActionInterface *actions = face->actionInterface();
            QVERIFY(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
            actions->doAction(QAccessibleActionInterface::pressAction());
        } else {
            QTest::mouseClick(second, Qt::LeftButton);
        }
        QCOMPARE(line->text(), candidate);
        QCOMPARE(QApplication::focusWidget(), line);
        QTest::keyClick(line, Qt::Key_Space);
        QCOMPARE(line->text(), candidate + QLatin1Char(' '));
    }

    // As the words grow, every candidate offered shows whole: each item is
    // as wide as its size hint asks (a row at most), in the largest face
    // at which all fit, down to 11 pixels; only then are the last left
    // out, and none shows after one left out.
    void theCandidatesShowWholeInTheLargestFaceThatHoldsThem()
    {
        chooseBySound();
        auto *letters = child<QLabel>(w.get(), "romanised");
        const int rowWidth = bar()->width() - 2 * CandidateBarMargin;
        const int rowHeight = (bar()->height() - 2 * CandidateBarMargin) / CandidateBarRows;
        QList<QWidget *> items{letters};
        for (int number = 1; number <= int(bysound::MostCandidates); ++number)
            items << candidateButton(number);
        // The items' widths as their size hints give them in the face at
        // this size.
        auto hintsAt = [&](int pixels, qsizetype count) {
            std::vector<int> widths;
            for (QWidget *item : items.first(count)) {
                QFont face = item->font();
                face.setPixelSize(pixels);
                const QFont kept = item->font();
                item->setFont(face);
                widths.push_back(item->sizeHint().width());
                item->setFont(kept);
            }
            return widths;
        };
        const QString phrases = QStringLiteral("khopkhun khrap sawatdi pai nai ma wan ni ahan aroi mak khrap chai");
        QSet<int> sizesSeen;
        bool smallestSeen = false;
        for (const QChar letter : phrases.first(qsizetype(bysound::MostLetters))) {
            QTest::keyClick(line, letter.toLatin1());
            const QString typed = controller().composition().romanised.c_str();
            const auto offered = qsizetype(controller().composition().candidates.size());
            const int pixels = letters->font().pixelSize();
            sizesSeen << pixels;
            QVERIFY2(pixels >= 11 && pixels <= 15, qPrintable(typed));
            qsizetype shown = 0;
            while (shown <= offered && items[shown]->isVisible())
                ++shown;
            QVERIFY2(shown > 0, qPrintable(typed));
            for (qsizetype i = shown; i < items.size(); ++i)
                QVERIFY2(!items[i]->isVisible(), qPrintable(typed));
            for (QWidget *item : items.first(shown)) {
                const QString what = typed + QStringLiteral(": ") + item->objectName() + QLatin1Char(' ')
                                     + item->property("text").toString();
                QVERIFY2(item->font().pixelSize() == pixels, qPrintable(what));
                QVERIFY2(
                    item->width() == std::min(item->sizeHint().width(), rowWidth),
                    qPrintable(
                        what + QStringLiteral(" %1 wide, %2 asked").arg(item->width()).arg(item->sizeHint().width())));
            }
            // Every candidate offered shows: those that did not fit at the
            // smallest face are offered no more.
            QVERIFY2(shown > offered, qPrintable(typed));
            if (pixels == 11)
                smallestSeen = true;
            else if (pixels < 15) {   // one pixel larger, they would not all fit
                const std::vector<int> larger = hintsAt(pixels + 1, offered + 1);
                QVERIFY2(!candidateBarPlaces(larger, bar()->width(), rowHeight).back(), qPrintable(typed));
            }
        }
        QVERIFY(sizesSeen.contains(15) && smallestSeen && sizesSeen.size() > 2);
    }

    // Without the dictionary the bar says so in one line, and names still
    // come out spelt syllable by syllable.
    void aMissingDictionaryLeavesSyllableSpellings()
    {
        controller().wordList().setPath("/nonexistent/th_TH.dic");
        chooseBySound(false);
        QTRY_COMPARE_WITH_TIMEOUT(controller().wordList().state(), WordListReader::State::Missing, 10000);
        QCOMPARE(romanised(),
                 QStringLiteral("The word list /nonexistent/th_TH.dic is not there: spelt by syllables only"));
        QTest::keyClicks(line, QStringLiteral("somchai"));
        QVERIFY(romanised().startsWith(QStringLiteral("somchai")));
        QVERIFY(!shownCandidate(1).isEmpty());
        QTest::keyClick(line, Qt::Key_Return);
        QVERIFY(!line->text().isEmpty());
        for (const QChar c : line->text())
            QVERIFY(c.unicode() >= 0x0E01 && c.unicode() <= 0x0E5B);
    }

    // No key takes a candidate the bar does not show: however long the
    // words composed, the candidates offered are the ones drawn, and a digit
    // past them is a character.
    void noKeyTakesACandidateThatIsNotShown()
    {
        chooseBySound();
        // Long enough that not all nine fit at the smallest face.
        const QString phrases = QStringLiteral("khopkhun khrap sawatdi pai nai ma wan ni ahan aroi mak khrap chai");
        for (const QChar letter : phrases.first(qsizetype(bysound::MostLetters))) {
            QTest::keyClick(line, letter.toLatin1());
            int shown = 0;
            for (int number = 1; number <= int(bysound::MostCandidates); ++number)
                shown += candidateButton(number)->isVisible() ? 1 : 0;
            QCOMPARE(qsizetype(controller().composition().candidates.size()), qsizetype(shown));
        }
    }

    // With the letter strip hidden (F4), a word composed shows the bar all
    // the same, and the bar goes again once the word is taken.
    void theBarShowsWhileAWordIsComposedWhateverF4Chose()
    {
        chooseBySound();
        QTest::keyClick(line, Qt::Key_F4);
        QTest::keyClick(line, Qt::Key_F4);   // neither the strip nor the palette
        QVERIFY(!bar()->isVisible());
        QTest::keyClicks(line, QStringLiteral("sawatdi"));
        QVERIFY(bar()->isVisible());
        QVERIFY(candidateButton(1)->isVisible());
        QTest::keyClick(line, Qt::Key_Return);
        QVERIFY(!bar()->isVisible());
        QCOMPARE(line->text(), utf8("สวัสดี"));
    }

    // The line edit drops the selection when a menu takes the keys: the word
    // composed, no longer selected, is taken as it shows, and the bar says
    // so at once, so that a digit then types itself.
    void aWordNoLongerSelectedIsTakenAndTheBarFollows()
    {
        chooseBySound();
        QTest::keyClicks(line, QStringLiteral("sawatdi"));
        QVERIFY(candidateButton(1)->isVisible());
        line->deselect();
        QTRY_VERIFY(!session().composing());
        QVERIFY(!candidateButton(1)->isVisible());
        QTest::keyClick(line, Qt::Key_3);
        QCOMPARE(line->text(), utf8("สวัสดี3"));
    }

    // The words taken are kept in the user's file, saved when the window
    // goes; with remembering off nothing is written, and Forget (once the
    // user agrees) empties the file.
    void chosenWordsAreKeptUnlessTurnedOffAndCanBeForgotten()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("korvo/chosen-words.tsv"));
        auto takeSecondOfKhao = [this, &path] {
            controller().wordList().setHistoryPath(path.toStdString());
            chooseBySound();
            QTest::keyClicks(line, QStringLiteral("khao"));
            std::string second = controller().composition().candidates.at(1).thai;
            QTest::keyClick(line, Qt::Key_2);
            return second;
        };
        const std::string taken = takeSecondOfKhao();
        closeWindow();
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains(toQString(taken).toUtf8()));
        saved.close();

        showWindow();
        item(w.get(), "rememberChoicesItem")->trigger();   // off
        QVERIFY(!controller().remembersChoices());
        QVERIFY(QFile::remove(path));
        takeSecondOfKhao();
        closeWindow();
        QVERIFY(!QFile::exists(path));

        showWindow();
        takeSecondOfKhao();
        QTimer::singleShot(0, this, [] {
            auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(question);
            question->button(QMessageBox::Yes)->click();
        });
        item(w.get(), "forgetChoicesItem")->trigger();
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(!saved.readAll().contains(toQString(taken).toUtf8()));
    }

    // Nothing waits for a reading of the word list: a reader gone while it
    // reads is gone at once, and what the reading gives is dropped.
    void aReaderGoneWhileItReadsWaitsForNothing()
    {
        QTemporaryFile list;
        QVERIFY(list.open());
        const QByteArray line = QStringLiteral("\u0E01\u0E32\n").toUtf8();
        for (int i = 0; i < 4 << 20; i += int(line.size()) * 1024)
            list.write(line.repeated(1024));
        list.flush();
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 20; ++i) {
            WordListReader reader(nullptr, list.fileName().toStdString());
            reader.start();
        }
        QVERIFY2(clock.elapsed() < 2000, "an end waited for the reading");
        QTest::qWait(300);   // whatever the readings post meanwhile reaches no reader
    }
};

QTEST_MAIN(BySoundTest)
#include "BySoundTest.moc"
