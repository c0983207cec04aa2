// Typing by sound in the main window offscreen: the method chosen from the
// menu, the candidate bar in the letter panel's place, the keys of a word
// composed, undo and the clipboard while composing, and the dictionary
// read in the background (or missing). The words come from Debian's
// hunspell-th; without it the cases that need its words show as skipped.
#include "CandidateBar.h"
#include "Clipboard.h"
#include "Fonts.h"
#include "QtTis620.h"
#include "WindowFixture.h"

#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>

#include <filesystem>

using namespace korvo;

namespace {

QString utf8(const char *text) { return QString::fromUtf8(text); }

}   // namespace

// Counts a widget's paints and gathers what they drew.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(QWidget *widget) : widget_(widget) { widget_->installEventFilter(this); }
    ~PaintWatch() override { widget_->removeEventFilter(this); }

    int paints = 0;
    QRegion region;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            region += static_cast<QPaintEvent *>(event)->region();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *widget_;
};

class BySoundTest : public QObject, WindowFixture {
    Q_OBJECT

    CandidateBar *bar() const { return child<CandidateBar>(w.get(), "candidateBar"); }
    QString romanised() const { return bar()->letters(); }
    // The candidates drawn, as long as the bar shows.
    std::size_t shownCount() const { return bar()->isVisible() ? bar()->shownCount() : 0; }
    QString shownCandidate(int number) const
    {
        return std::size_t(number) <= shownCount() ? bar()->candidateText(std::size_t(number - 1)) : QString();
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

    // The bar stands in the letter panel's place, as wide, and as high as
    // its rows need: the window grows by that when the method is chosen and
    // keeps its height while a word is begun and taken.
    void theMethodTakesTheLetterPanelsPlace()
    {
        const QSize before = w->size();
        QWidget *panel = child(w.get(), "letterPanel");
        item(w.get(), "bySoundItem")->trigger();   // which turns Thai input on
        QVERIFY(item(w.get(), "bySoundItem")->isChecked());
        QCOMPARE(w->windowTitle(), utf8("Korvo \u2013 Thai by sound"));
        QVERIFY(!w->windowIcon().isNull());
        QVERIFY(bar()->isVisible());
        QVERIFY(!panel->isVisible());
        QCOMPARE(bar()->geometry().topLeft(), panel->geometry().topLeft());
        QCOMPARE(bar()->width(), panel->width());
        QVERIFY(bar()->height() >= panel->height());
        const QSize bySound(before.width(), before.height() + bar()->height() - panel->height());
        QTRY_COMPARE(w->size(), bySound);   // the window's layout follows when the events are seen
        QCOMPARE(child(w.get(), "palette")->y(), bar()->geometry().bottom() + 1);
        QTest::keyClicks(line, QStringLiteral("kin"));
        QCOMPARE(w->size(), bySound);
        QTest::keyClick(line, Qt::Key_Escape);
        QCOMPARE(w->size(), bySound);
        QTest::keyClick(line, Qt::Key_F4);   // the strip alone
        QVERIFY(bar()->isVisible());
        QTest::keyClick(line, Qt::Key_F4);   // neither: F4 hides the strip, whichever it is
        QVERIFY(!bar()->isVisible());
        QTest::keyClick(line, Qt::Key_F2);
        QVERIFY(!bar()->isVisible() && !panel->isVisible());
        item(w.get(), "keyMapItem")->trigger();
        QVERIFY(item(w.get(), "keyMapItem")->isChecked());
        QTest::keyClick(line, Qt::Key_F4);
        QTest::keyClick(line, Qt::Key_F4);   // both keyboards again
        QTRY_COMPARE(w->size(), before);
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
        QCOMPARE(bar()->chosen(), std::size_t(0));   // highlighted, as the one shown
        QTest::keyClicks(line, QStringLiteral(" pi mai"));
        QCOMPARE(romanised(), QStringLiteral("sawatdi pi mai"));
        QCOMPARE(line->selectedText(), utf8("สวัสดีปีใหม่"));
        QTest::keyClicks(line, QStringLiteral("  kin"));
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(line->text(), utf8("สวัสดีปีใหม่กิน"));
        QVERIFY(!line->hasSelectedText());
        QCOMPARE(line->cursorPosition(), line->text().size());
        QCOMPARE(shownCount(), std::size_t(0));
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
        QVERIFY(shownCount() >= 2);
        const QString candidate = shownCandidate(2);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(bar())->child(2);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("2 ") + candidate);
        if (accessible) {
            QAccessibleActionInterface *actions = face->actionInterface();
            QVERIFY(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
            actions->doAction(QAccessibleActionInterface::pressAction());
        } else {
            QTest::mouseClick(bar(), Qt::LeftButton, {}, bar()->candidateRect(1).center());
        }
        QCOMPARE(line->text(), candidate);
        QCOMPARE(QApplication::focusWidget(), line);
        QTest::keyClick(line, Qt::Key_Space);
        QCOMPARE(line->text(), candidate + QLatin1Char(' '));
    }

    // As the words grow to the most letters, every candidate offered is
    // drawn whole in the bar, in the Thai face of its own size, the bar
    // growing rows and the window with it; it never shrinks while the words
    // are composed, and the palette and the line move under it. The digit of
    // the last candidate takes it.
    void everyCandidateShowsWholeAsTheWordsGrow()
    {
        chooseBySound();
        const int pixels = bar()->thaiPixels();
        QVERIFY(pixels >= 16);
        const QFontMetrics thai(fonts::candidateBar());
        const QString phrases = QStringLiteral("khopkhun khrap sawatdi pai nai ma wan ni ahan aroi mak khrap chai");
        int height = bar()->height();
        const int idle = height;
        for (const QChar letter : phrases.first(qsizetype(bysound::MostLetters))) {
            QTest::keyClick(line, letter.toLatin1());
            const QString typed = controller().composition().romanised.c_str();
            const std::size_t offered = controller().composition().candidates.size();
            QVERIFY2(offered > 0, qPrintable(typed));
            QCOMPARE(shownCount(), offered);
            QCOMPARE(bar()->thaiPixels(), pixels);
            QVERIFY2(bar()->height() >= height, qPrintable(typed));
            height = bar()->height();
            QCOMPARE(child(w.get(), "palette")->y(), bar()->geometry().bottom() + 1);
            for (std::size_t i = 0; i < offered; ++i) {
                const QRect at = bar()->candidateRect(i);
                const QString word = toQString(controller().composition().candidates[i].thai);
                QCOMPARE(bar()->candidateText(i), word);
                QVERIFY2(bar()->rect().contains(at) && at.width() > thai.horizontalAdvance(word),
                         qPrintable(typed + QLatin1Char(' ') + word));
            }
        }
        QVERIFY2(height > idle, "64 letters of phrases fit the rows of a short word");
        const std::size_t last = shownCount();
        const std::string word = controller().composition().candidates.at(last - 1).thai;
        QTest::keyClick(line, char('0' + last));
        QCOMPARE(fromQString(line->text()), word);
        QCOMPARE(bar()->height(), idle);
    }

    // A key draws again only what it changed: a break between words, which
    // leaves the candidates as they were, draws the bar's letters but not
    // the word in the line, nor the candidates.
    void aKeyDrawsAgainOnlyWhatItChanged()
    {
        // No blinking caret to draw: the line edit reads the time when it
        // takes the focus.
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        w->activateWindow();
        line->clearFocus();
        line->setFocus();
        chooseBySound();
        QTest::keyClicks(line, QStringLiteral("sawatdi"));
        QApplication::processEvents();
        std::vector<QString> before;
        for (std::size_t i = 0; i < shownCount(); ++i)
            before.push_back(bar()->candidateText(i));
        PaintWatch linePaints(line);
        PaintWatch barPaints(bar());
        QTest::keyClick(line, Qt::Key_Space);
        QApplication::processEvents();
        QCOMPARE(romanised(), QStringLiteral("sawatdi "));
        QCOMPARE(line->selectedText(), utf8("สวัสดี"));
        // At most the caret's place, which the line edit draws again on a
        // key's release, as a plain line edit does; not the word.
        const QRect caret = line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(!linePaints.region.intersects(QRect(0, 0, caret.left(), line->height())),
                 qPrintable(QStringLiteral("%1 paints").arg(linePaints.paints)));
        QVERIFY(barPaints.paints > 0);
        QVERIFY(barPaints.region.intersects(bar()->lettersRect()));
        for (std::size_t i = 0; i < std::min(before.size(), shownCount()); ++i)
            if (bar()->candidateText(i) == before[i])
                QVERIFY2(!barPaints.region.intersects(bar()->candidateRect(i)), qPrintable(before[i]));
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
            // What assistive technology is told is shown, as the keys can take.
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(bar());
            int shown = 0;
            for (int i = 0; i < face->childCount(); ++i)
                shown += face->child(i)->role() == QAccessible::Button && !face->child(i)->state().invisible ? 1 : 0;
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
        QVERIFY(shownCount() > 0);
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
        QVERIFY(shownCount() > 0);
        line->deselect();
        QTRY_VERIFY(!session().composing());
        QCOMPARE(shownCount(), std::size_t(0));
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
