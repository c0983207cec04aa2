// The main window offscreen: start-up state, menus and shortcuts, input
// modes and icons, keys into the pipeline, the clipboard, the font command.
#include "AboutBox.h"
#include "ByteText.h"
#include "Clipboard.h"
#include "FontDialog.h"
#include "MainWindow.h"
#include "Probe.h"
#include "QtTis620.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFontDialog>
#include <QFrame>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStyle>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

using korvo::Tis620Format;

using namespace korvo;
using korvo::test::preview;
using korvo::test::str;

namespace {

// The tables below hold Thai text as bytes, one per character; this turns them into the Unicode
// string that a key event or the line edit's text() carries, and bytesOf goes the other way for
// comparisons.
QString thai(std::string_view bytes) { return korvo::toQString(bytes); }
std::string bytesOf(const QLineEdit *edit) { return korvo::fromQString(edit->text()); }

// One key press with its text, as the keyboard would send it.
void press(QWidget *widget, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // One click, press and release, is sent for each QChar, so a character beyond U+FFFF would
    // arrive as two halves. A test that needs such a character sends the event itself.
    for (QChar c : text) {
        // Qt's codes for the ASCII keys equal the upper-case character, so "d" goes out as Key_D
        // with the text "d". A Thai character has no such code: it travels as Key_unknown, and its
        // text alone says what was typed.
        const int code = c.unicode() < 0x80 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(code), QString(c), modifiers);
    }
}

// Compares pixels, not icon objects, since a window's icon is not the same object as a pixmap
// loaded anew from the resource.
bool showsIcon(const QWidget &window, const QPixmap &icon)
{
    // Images of different formats do not compare equal even when they look the same, so both are
    // brought to RGB32 first.
    const QImage shown = window.windowIcon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_RGB32);
    return shown == icon.toImage().convertToFormat(QImage::Format_RGB32);
}

// Runs f on the next modal dialog as soon as it is open.
template <typename F> void whenModal(F f)
{
    // The timer fires in the next event loop to run, which is the dialog's own when it is opened
    // modally. So call whenModal before the action that opens the dialog: that action does not
    // return until f has closed it. f is copied into the timer's function and outlives this call;
    // what f itself captures by reference must live until the dialog is closed.
    QTimer::singleShot(0, [f] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        f(QApplication::activeModalWidget());
    });
}

}   // namespace

// Tests of the whole window, driven by key, mouse and clipboard events sent to the line and by
// triggering menu items. Each test, and each row of a test with data, gets a window of its own
// from init(), so modes and history start anew. The table functions return named actions; a data
// row carries only the index of its action, and the test builds the table again and looks it up.
// The order of a table is therefore part of its meaning.
class WindowTest : public QObject, WindowFixture {
    Q_OBJECT

    // Every path that copies, and the two that cut.
    std::vector<std::pair<const char *, std::function<void()>>> copyPaths()
    {
        // The names are more than labels: the data function below takes a path for a cut when its
        // name holds a capital X or "Delete". A new path must keep to that, or it is checked
        // against the wrong remaining text.
        return {
            {"Ctrl+C", [this] { ctrl(Qt::Key_C); }},
            {"Ctrl+Insert", [this] { QTest::keyClick(line, Qt::Key_Insert, Qt::ControlModifier); }},
            {"the Edit menu", [this] { item(w.get(), "copyItem")->trigger(); }},
            {"Ctrl+X", [this] { ctrl(Qt::Key_X); }},
            {"Shift+Delete", [this] { QTest::keyClick(line, Qt::Key_Delete, Qt::ShiftModifier); }},
        };
    }

    // One step of an editing session: what is done, and the line, its caret
    // and its selection after it.
    struct Step {
        // Runs against the line as the step before left it; the steps of a session share one
        // window.
        std::function<void()> act;
        // The whole text of the line in bytes, with the hyphens of a preview if one is showing.
        std::string text;
        // With nothing selected, selStart is the caret's position and selLength 0: after typing
        // "abc" they are 3 and 0, after Ctrl+A they are 0 and 3.
        int selStart, selLength;
        bool undoes = false;   // an undo or redo: afterwards nothing is pending
    };

    // Sessions of keys in each mode with undo and redo between them.
    std::vector<std::pair<const char *, std::vector<Step>>> undoSessions()
    {
        // The makers return actions that run long after this function has returned, so each takes
        // its bytes or its key by value.
        auto keys = [this](const std::string &bytes) { return [this, bytes] { press(line, thai(bytes)); }; };
        auto key = [this](Qt::Key k) { return [this, k] { QTest::keyClick(line, k); }; };
        auto undo = [this] { ctrl(Qt::Key_Z); };
        auto redo = [this] { ctrl(Qt::Key_Y); };
        // The second shortcut for redo. The text is the control character of Z, 26 or 0x1A, as in
        // ctrl(), which cannot be used here because it sends Ctrl without Shift.
        auto redoShiftZ = [this] {
            QTest::sendKeyEvent(QTest::Click, line, Qt::Key_Z, QString(QChar(0x1A)),
                                Qt::ControlModifier | Qt::ShiftModifier);
        };
        // Both Options items also turn Thai input on, so a session that starts with one of them
        // needs no F2.
        auto phonetic = [this] { item(w.get(), "phoneticItem")->trigger(); };
        auto keyMap = [this] { item(w.get(), "keyMapItem")->trigger(); };
        auto f2 = key(Qt::Key_F2);
        // Puts the bytes on the clipboard in the TIS-620 format alone, so that the paste cannot
        // take another form. The clipboard takes over the QMimeData, hence a new one for each run
        // of the action.
        auto paste = [this](const std::string &bytes) {
            return [this, bytes] {
                auto *data = new QMimeData;
                data->setData(Tis620Format, QByteArray::fromStdString(bytes));
                QGuiApplication::clipboard()->setMimeData(data);
                ctrl(Qt::Key_V);
            };
        };
        const std::string cluster = str(KoKai, SaraI, MaiEk, SaraU, MaiTho);   // a base and four marks

        // Each undo must give back the text as it stood before a whole edit, not merely remove the
        // last character. In the first session the third key turns ko kai, mai ek into ko kai,
        // sara i, mai ek; undo returns to the two characters with the caret at 2. An undo with
        // nothing left changes nothing. A preview is five characters, two hyphens on each side of
        // the letter, hence the selection lengths of 5; it is no step, and undo just removes it.
        // Changes of mode are no steps either.
        std::vector<std::pair<const char *, std::vector<Step>>> sessions = {
            {"marks in the wrong order, Thai input off",
             {{keys(str(KoKai, MaiEk, SaraI)), str(KoKai, SaraI, MaiEk), 3, 0},
              {undo, str(KoKai, MaiEk), 2, 0},
              {undo, str(KoKai), 1, 0},
              {undo, "", 0, 0},
              {undo, "", 0, 0},
              {redo, str(KoKai), 1, 0},
              {redoShiftZ, str(KoKai, MaiEk), 2, 0},
              {redo, str(KoKai, SaraI, MaiEk), 3, 0}}},
            {"sara am after the tone, key map",
             {{f2, "", 0, 0},
              {keys("deh"), str(KoKai, MaiTho, SaraAm), 3, 0},
              {undo, str(KoKai, SaraAm), 2, 0},
              {undo, str(KoKai), 1, 0}}},
            {"a preview is no state, its commit one step",
             {{phonetic, "", 0, 0},
              {keys("kk"), preview(KhoKhai), 0, 5},
              {undo, "", 0, 0},
              {keys("kk "), str(KhoKhai), 1, 0},
              {undo, "", 0, 0},
              {redo, str(KhoKhai), 1, 0}}},
            {"a commit by a foreign key", {{phonetic, "", 0, 0}, {keys("km"), str(KhoKhwai), 1, 0}, {undo, "", 0, 0}}},
            {"a paste of a cluster with four marks",
             {{paste(cluster), cluster, 5, 0}, {undo, "", 0, 0}, {redo, cluster, 5, 0}}},
            {"the length limit",
             {{[this] { line->setMaxLength(3); }, "", 0, 0},
              {keys("abcd"), "abc", 3, 0},
              {undo, "ab", 2, 0},
              {undo, "a", 1, 0}}},
            {"F2 and the Options items in the middle",
             {{keys("a"), "a", 1, 0},
              {f2, "a", 1, 0},
              {keys("d"), str("a", KoKai), 2, 0},
              {phonetic, str("a", KoKai), 2, 0},
              {keys("k"), str("a", KoKai, preview(KhoKhwai)), 2, 5},
              {keyMap, str("a", KoKai, KhoKhwai), 3, 0},
              {keys("3"), str("a", KoKai, KhoKhwai, "-"), 4, 0},
              {undo, str("a", KoKai, KhoKhwai), 3, 0},
              {undo, str("a", KoKai), 2, 0},
              {undo, "a", 1, 0}}},
            {"Backspace and Delete, with the selection restored",
             {{keys("abc"), "abc", 3, 0},
              {[this] { ctrl(Qt::Key_A); }, "abc", 0, 3},
              {key(Qt::Key_Backspace), "", 0, 0},
              {undo, "abc", 0, 3},
              {key(Qt::Key_Home), "abc", 0, 0},
              {key(Qt::Key_Delete), "bc", 0, 0},
              {undo, "abc", 0, 0}}},
            {"a new edit drops the redo steps",
             {{keys("ab"), "ab", 2, 0}, {undo, "a", 1, 0}, {keys("c"), "ac", 2, 0}, {redo, "ac", 2, 0}}},
        };
        // Each lambda has a type of its own, and std::function tells which type it holds, so the
        // steps made from undo, redo and redoShiftZ are found without marking them by hand. An
        // undo written as a new lambda in a table, or wrapped in another, would not be recognised.
        // The loops go by reference because they write into the steps.
        for (auto &[what, steps] : sessions)
            for (Step &step : steps)
                step.undoes = step.act.target_type() == typeid(undo) || step.act.target_type() == typeid(redo)
                              || step.act.target_type() == typeid(redoShiftZ);
        return sessions;
    }

    // How a preview stops being one, but for the next phonetic key.
    std::vector<std::pair<const char *, std::function<void()>>> previewEndings()
    {
        // The expected texts in aPreviewEndsAsItsCandidate_data() are matched to these entries by
        // position alone: a new ending, or a change of order, needs the same change there. The
        // paste is entry 7 and the palette press entry 8, counting from 0; they are the two that
        // add a character of their own.
        return {
            {"F2", [this] { QTest::keyClick(line, Qt::Key_F2); }},
            {"the key map", [this] { item(w.get(), "keyMapItem")->trigger(); }},
            {"phonetic input again", [this] { item(w.get(), "phoneticItem")->trigger(); }},
            {"Home", [this] { QTest::keyClick(line, Qt::Key_Home); }},
            {"Shift+Left", [this] { QTest::keyClick(line, Qt::Key_Left, Qt::ShiftModifier); }},
            {"a click in the line",
             [this] { QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(line->width() - 5, 10)); }},
            {"the focus gone", [this] { line->clearFocus(); }},
            {"a paste",
             [this] {
                 // The clipboard is filled only now, while the preview is pending; init() has
                 // emptied it.
                 QGuiApplication::clipboard()->setText(QStringLiteral("z"));
                 ctrl(Qt::Key_V);
             }},
            {"a press on the palette", [this] { paletteCell(w.get(), "sara_aa").click(); }},
            {"an input method's preedit",
             [this] {
                 // A text still being composed, with nothing committed. It ends the preview but is
                 // no part of the line's text, so the candidate alone is expected after it.
                 QInputMethodEvent preedit(QStringLiteral("\u00B4"), {});
                 QApplication::sendEvent(line, &preedit);
             }},
        };
    }

private slots:
    // Qt Test runs this once, before the first init(), so the German texts are in place before any
    // window is made. It needs Qt's own German catalogue in the translations directory; if that
    // cannot be loaded, no test runs.
    void initTestCase()
    {
        // Owned by the application object, since it must last through all the tests.
        auto *german = new QTranslator(qApp);
        QVERIFY(german->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QApplication::installTranslator(german);
    }

    void init()
    {
        // The clipboard outlives the windows and would carry one test's text into the next. Tests
        // that expect Paste to be disabled rely on its being empty here, before the window is
        // made.
        QGuiApplication::clipboard()->clear();
        showWindow();
    }

    // Qt Test calls this after a failed test too, so a window never lasts into the next test.
    void cleanup() { closeWindow(); }

    void startsWithThaiInputOffAndBothKeyboardsShown()
    {
        // The key map is already ticked as the method while Thai input itself is off: the method
        // and the on/off state are separate.
        QVERIFY(!session().thaiInputOn());
        QVERIFY(showsIcon(*w, QPixmap(QStringLiteral(":/pictures/abcicon.xpm"))));
        QVERIFY(item(w.get(), "keyMapItem")->isChecked());
        QVERIFY(!item(w.get(), "phoneticItem")->isChecked());
        QVERIFY(line->text().isEmpty());
        QCOMPARE(session().pendingLetter(), 0);
        QCOMPARE(session().candidateIndex(), 0);

        QCOMPARE(child<QFrame>(w.get(), "letterPanel")->height(), 52);
        QCOMPARE(child(w.get(), "palette")->height(), 92);
        // The keyboards stand one above the other over the line: the letter panel's 52 pixels and
        // the palette's 92 put the line at 144.
        QCOMPARE(line->y(), 52 + 92);
        QCOMPARE(line->width(), 527);
        // The line ends where the window's contents end, so the height is the line's own plus the
        // 144 above it.
        QCOMPARE(w->centralWidget()->size(), QSize(527, line->height() + line->y()));
        QCOMPARE(line->height(), line->fontMetrics().height() + 8);
        QCOMPARE(line->font().pixelSize(), 35);
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(w->minimumSize(), w->maximumSize());
    }

    void menuBarHasItsItemsInOrderWithGermanShortcutNames()
    {
        // Sixteen actions: seven with captions, at 0, 2, 4, 6, 8, 10 and 15, and nine blank ones
        // between them that serve as spacing.
        const QList<QAction *> items = w->menuBar()->actions();
        QCOMPARE(items.size(), 16);
        QStringList captions;
        for (QAction *item : items)
            if (!item->text().isEmpty())
                captions << item->text();
        QCOMPARE(captions,
                 QStringList({"E&xit", "&Edit", "&Virtual kbd", "Key &map", "&Keyboard F2", "&Options", "&About..."}));
        QCOMPARE(items.at(15), item(w.get(), "aboutItem"));
        // One blank follows each of the first five captions; the four in the next loop push the
        // last caption away from the sixth.
        for (int blank : {1, 3, 5, 7, 9})
            QVERIFY(items.at(blank)->text().isEmpty());
        for (int blank = 11; blank < 15; ++blank)
            QVERIFY(items.at(blank)->text().isEmpty());
        // Everything fits on the bar; About... stands towards its right end.
        const QRect aboutItem = w->menuBar()->actionGeometry(item(w.get(), "aboutItem"));
        // Checked under the German translation and the font in use: a wider caption could push the
        // last item off the bar.
        QVERIFY(aboutItem.right() < w->menuBar()->width());
        QVERIFY(aboutItem.left() > w->menuBar()->width() / 2);

        // NativeText goes through the translator installed in initTestCase(), which makes Ctrl
        // "Strg". The captions are the program's own and stay English.
        QCOMPARE(item(w.get(), "cutItem")->shortcut().toString(QKeySequence::NativeText), QStringLiteral("Strg+X"));
        QCOMPARE(item(w.get(), "keyMapItem")->text(), QStringLiteral("&Thai keyboard "));
        QCOMPARE(item(w.get(), "phoneticItem")->text(), QStringLiteral("Thai on &Standard Kbd."));
        QVERIFY(item(w.get(), "optionsSeparator")->isSeparator());
        QVERIFY(!item(w.get(), "thaiInputItem")->isCheckable());
    }

    // Each named part of the windows has a name of its own, so that finding a
    // part by its name finds that part and no other: the parts made later,
    // the key map keyboard, the candidate bar and the about box, included.
    void everyNamedPartHasANameOfItsOwn()
    {
        // Three commands bring the later parts into being, and the three findChild checks below
        // make sure they did; without them the search for duplicates could pass by not seeing
        // these parts.
        QTest::keyClick(line, Qt::Key_F3);
        item(w.get(), "bySoundItem")->trigger();   // which turns Thai input on
        // Set up before the About item is triggered, because the trigger returns only when the box
        // has been closed.
        whenModal([](QWidget *dialog) { child<QPushButton>(dialog, "okButton")->click(); });
        item(w.get(), "aboutItem")->trigger();
        QVERIFY(w->findChild<QWidget *>(QStringLiteral("keyMapKeyboard")));
        QVERIFY(w->findChild<QWidget *>(QStringLiteral("candidateBar")));
        QVERIFY(w->findChild<QDialog *>(QStringLiteral("aboutBox")));

        QSet<QString> seen;
        QStringList twice;
        for (const QObject *part : w->findChildren<QObject *>()) {
            // A style bears the name of the look it draws; qt_ names are the toolkit's own.
            const QString name = part->objectName();
            // Parts without a name cannot be found by one, so they do not count as duplicates of
            // each other.
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || qobject_cast<const QStyle *>(part))
                continue;
            // Names are gathered rather than failed on at once, so that the message lists every
            // duplicate.
            if (seen.contains(name))
                twice << name;
            seen.insert(name);
        }
        QVERIFY2(twice.isEmpty(), qPrintable(twice.join(QLatin1String(", "))));
    }

    void copyAndCutNeedASelectionAndTypeNothing()
    {
        press(line, thai(str(KoKai, KhoKhai)));
        // The caret stands between the two letters, so a copy or cut that took a neighbouring
        // character for want of a selection would show.
        line->setCursorPosition(1);
        ctrl(Qt::Key_C);
        ctrl(Qt::Key_X);
        // An empty clipboard may give no mime data at all or one without text; either will do.
        QVERIFY(!QGuiApplication::clipboard()->mimeData() || !QGuiApplication::clipboard()->mimeData()->hasText());
        // Ctrl+C and Ctrl+X carry the control characters 3 and 24 as their text, and these must
        // not be typed either.
        QCOMPARE(bytesOf(line), str(KoKai, KhoKhai));
        QVERIFY(!item(w.get(), "copyItem")->isEnabled());
        QVERIFY(!item(w.get(), "cutItem")->isEnabled());
    }

    void selectAllWorksWhileCopyIsDisabledAndCopyGivesBothForms()
    {
        press(line, thai(str(KoKai, SaraI, MaiEk)) + "a");
        // Emitted by hand, this stands for the user opening the Edit menu, without a menu that
        // would have to be closed again.
        emit child<QMenu>(w.get(), "editMenu")->aboutToShow();
        QVERIFY(!item(w.get(), "copyItem")->isEnabled());
        ctrl(Qt::Key_A);
        QCOMPARE(line->selectedText(), line->text());
        // The menu has not been opened again since Copy was seen disabled, so the shortcut must
        // work from the selection made just now.
        ctrl(Qt::Key_C);
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data && data->hasFormat(Tis620Format));
        // One copy offers the same characters twice: as Unicode text, and as the bytes in the
        // program's own format.
        QCOMPARE(data->text(), QString::fromUtf8("\u0E01\u0E34\u0E48a"));
        QCOMPARE(data->data(Tis620Format), QByteArray::fromStdString(str(KoKai, SaraI, MaiEk, "a")));
        ctrl(Qt::Key_X);
        QVERIFY(line->text().isEmpty());
        // Looked up anew: the cut has put new data on the clipboard, and the pointer from the copy
        // may no longer be valid.
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->data(Tis620Format),
                 QByteArray::fromStdString(str(KoKai, SaraI, MaiEk, "a")));
    }

    // Every way of copying gives other programs the candidate, never its
    // preview; the line, the selection and the pending letter stay.
    void copiesHoldTheCandidateInPlaceOfThePreview_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<bool>("cuts");
        int n = 0;
        // Row n is entry n of copyPaths(). Of the five names, "Ctrl+X" and "Shift+Delete" are
        // taken for cuts; "Ctrl+Insert" is not.
        for (const auto &[what, copy] : copyPaths())
            QTest::newRow(what) << n++ << (QByteArray(what).contains('X') || QByteArray(what).contains("Delete"));
    }

    void copiesHoldTheCandidateInPlaceOfThePreview()
    {
        QFETCH(int, path);
        QFETCH(bool, cuts);
        press(line, thai(str(KoKai)));
        item(w.get(), "phoneticItem")->trigger();   // which turns Thai input on
        // The first k proposes kho khwai, the second moves on to kho khai, and the letter stays
        // pending in its preview.
        QTest::keyClicks(line, "kk");
        ctrl(Qt::Key_A);
        const auto paths = copyPaths();
        paths[std::size_t(path)].second();
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        // The selection holds six characters, ko kai and the five of the preview, but the
        // clipboard gets two.
        QCOMPARE(data->text(), QString::fromUtf8("\u0E01\u0E02"));
        QCOMPARE(data->data(Tis620Format), QByteArray::fromStdString(str(KoKai, KhoKhai)));
        QCOMPARE(session().pendingLetter(), 'K');
        // A cut takes the selected preview out of the line, yet the letter stays pending, as the
        // check before this shows for all five paths.
        QCOMPARE(bytesOf(line), cuts ? std::string() : str(KoKai, preview(KhoKhai)));
    }

    // Pastes, cuts and deletions leave nothing in the line edit's own undo
    // history, which Korvo never uses and which would keep every line pasted.
    // Copy line hands on the whole line as Copy would, a preview as its
    // candidate, whatever is selected; the selection and the pending letter
    // stay, and the caption says so for two seconds.
    void copyLineCopiesTheWholeLineAndLeavesTheSelection()
    {
        // On an empty line there is nothing to copy, and the item is disabled.
        QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!item(w.get(), "copyLineItem")->isEnabled());
        press(line, thai(str(KoKai)));
        item(w.get(), "phoneticItem")->trigger();   // which turns Thai input on
        QTest::keyClick(line, Qt::Key_K);
        QTest::sendKeyEvent(QTest::Click, line, Qt::Key_C, QString(QChar(3)), Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(item(w.get(), "copyLineItem")->isEnabled());
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QCOMPARE(data->text(), QString::fromUtf8("\u0E01\u0E04"));
        QCOMPARE(data->data(Tis620Format), QByteArray::fromStdString(str(KoKai, KhoKhwai)));
        QCOMPARE(bytesOf(line), str(KoKai, preview(KhoKhwai)));
        // The selection is still the preview alone: it starts after ko kai and is five characters
        // long.
        QCOMPARE(line->selectionStart(), 1);
        QCOMPARE(line->selectionLength(), 5);
        QCOMPARE(session().pendingLetter(), 'K');
        QCOMPARE(w->windowTitle(), QString::fromUtf8("Korvo \u2013 copied"));
        // The caption goes back to the mode's own after two seconds; the limit of three leaves it
        // a second to spare.
        QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), QString::fromUtf8("Korvo \u2013 Thai on Standard Kbd. (phonetic)"),
                                  3000);
    }

    void theLineEditKeepsNoHistoryOfPastesAndCuts()
    {
        // Three pastes of 1000 characters each, then ten characters removed in each of three ways:
        // by Ctrl+X, by Shift+Delete and by the controller directly. That leaves 3000 - 30 = 2970.
        for (int i = 0; i < 3; ++i) {
            QGuiApplication::clipboard()->setText(QString(1000, QChar(u'a' + i)));
            ctrl(Qt::Key_V);
        }
        QCOMPARE(line->text().size(), 3000);
        line->setSelection(0, 10);
        ctrl(Qt::Key_X);
        line->setSelection(0, 10);
        QTest::keyClick(line, Qt::Key_Delete, Qt::ShiftModifier);
        line->setSelection(0, 10);
        controller().deleteSelection();
        QCOMPARE(line->text().size(), 2970);
        // This asks QLineEdit's own history, not the one that Ctrl+Z steps through in the other
        // tests.
        QVERIFY(!line->isUndoAvailable());
    }

    void pasteWithoutTextDoesNothing()
    {
        press(line, "ab");
        // The clipboard is still empty from init(), so Ctrl+V must neither change the line nor
        // type its control character.
        ctrl(Qt::Key_V);
        QCOMPARE(line->text(), QStringLiteral("ab"));
        QVERIFY(!item(w.get(), "pasteItem")->isEnabled());
    }

    void pastePrefersTheTis620FormAndNeverComposes()
    {
        auto *both = new QMimeData;
        both->setText(QStringLiteral("not this"));
        // The same three characters typed as keys would come out as ko kai, sara i, mai ek. A
        // paste keeps the order it was given.
        both->setData(Tis620Format, QByteArray::fromStdString(str(KoKai, MaiEk, SaraI)));   // marks in the typed order
        QGuiApplication::clipboard()->setMimeData(both);
        ctrl(Qt::Key_V);
        QCOMPARE(bytesOf(line), str(KoKai, MaiEk, SaraI));

        line->clear();
        // A character without a byte becomes one question mark. The last one is two QChars in the
        // string but still gives a single mark, so "x" is followed by two in all.
        QGuiApplication::clipboard()->setText(QString::fromUtf8("\u0E01\u0E48x\u4E2D\U0001F600"));
        ctrl(Qt::Key_V);
        QCOMPARE(bytesOf(line), str(KoKai, MaiEk, "x??"));
    }

    // Some programs offer their text only as UTF-8 text/plain: it pastes, as
    // into a plain line edit.
    void textOfferedOnlyAsUtf8Pastes()
    {
        auto *utf8 = new QMimeData;
        // Only the type with the charset in its name is offered, neither plain text/plain nor the
        // TIS-620 form, so the text has to be found under this name.
        utf8->setData(QStringLiteral("text/plain;charset=utf-8"), QString::fromUtf8("\u0E01a").toUtf8());
        QGuiApplication::clipboard()->setMimeData(utf8);
        ctrl(Qt::Key_V);
        QCOMPARE(bytesOf(line), str(KoKai, "a"));
        QVERIFY(item(w.get(), "pasteItem")->isEnabled());
    }

    void shiftInsertAndTheContextMenuPathsConvertToo()
    {
        QGuiApplication::clipboard()->setText(QString::fromUtf8("\u0E01\u4E2D"));
        QTest::keyClick(line, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(bytesOf(line), str(KoKai, "?"));
        // Text dragged onto the line is refused, so it cannot come in by a way that does not
        // convert it.
        QVERIFY(!line->acceptDrops());

        // Set before the menu is asked for: the check after sendEvent counts on the menu having
        // opened, pasted and closed by then.
        QTimer::singleShot(0, [] {
            QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
            auto *menu = static_cast<QMenu *>(QApplication::activePopupWidget());
            // Found by its object name, since its caption is in German here.
            QAction *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
            QVERIFY(paste && paste->isEnabled());
            paste->trigger();
            menu->close();
        });
        QContextMenuEvent menuRequest(QContextMenuEvent::Mouse, QPoint(5, 5), line->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(line, &menuRequest);
        // The second pair is the menu's paste, converted just as Shift+Insert did it.
        QCOMPARE(bytesOf(line), str(KoKai, "?", KoKai, "?"));
    }

    void inputMethodTextGoesThroughThePipeline()
    {
        QInputMethodEvent commit(QString(), {});
        // Committed text is treated as typed, not as pasted: the vowel goes before the tone, and
        // the character without a byte is dropped, where a paste would write a question mark.
        commit.setCommitString(QString::fromUtf8("\u0E01\u0E48\u0E34\u4E2Dx"));
        QApplication::sendEvent(line, &commit);
        QCOMPARE(bytesOf(line), str(KoKai, SaraI, MaiEk, "x"));
    }

    // An input method may replace text before the caret with what it commits
    // (a correction): the range goes, then the commit is typed, and the two
    // are one step of the history.
    void inputMethodReplacementRangeIsHonoured()
    {
        press(line, "abcd");
        line->setCursorPosition(3);
        QInputMethodEvent correction(QString(), {});
        // The range counts from the caret: at 3 in "abcd", a start of -2 and a length of 2 cover
        // "bc". The commit goes in its place and leaves the caret at 2.
        correction.setCommitString(QString::fromUtf8("\u0E01"), -2, 2);
        QApplication::sendEvent(line, &correction);
        QCOMPARE(bytesOf(line), str("a", KoKai, "d"));
        QCOMPARE(line->cursorPosition(), 2);
        QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier);
        // A single undo brings back both replaced letters. Had the removal and the typing been two
        // steps, it would stop at "ad".
        QCOMPARE(bytesOf(line), str("abcd"));
        QTest::keyClick(line, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(bytesOf(line), str("a", KoKai, "d"));
    }

    // The X selection is pasted, converted, by a middle-button release inside
    // the line only.
    void middleClickPastesTheSelectionInsideTheLineOnly()
    {
        // Only some platforms have a selection besides the clipboard; elsewhere the test is
        // skipped, not failed.
        if (!QGuiApplication::clipboard()->supportsSelection())
            QSKIP("this platform has no X selection");
        QGuiApplication::clipboard()->setText(QString::fromUtf8("\u0E01\u4E2D"), QClipboard::Selection);
        // Five pixels to the right of the line. The events are still sent to the line, as they
        // would be while the button is held.
        const QPoint outside(line->width() + 5, 5);
        QTest::mousePress(line, Qt::MiddleButton, {}, outside);
        QTest::mouseRelease(line, Qt::MiddleButton, {}, outside);
        QVERIFY(line->text().isEmpty());
        QTest::mouseClick(line, Qt::MiddleButton, {}, QPoint(5, 5));
        QCOMPARE(bytesOf(line), str(KoKai, "?"));
    }

    void menuShortcutsNeverReachTheLine()
    {
        // F2 and F4 do their work and leave no character behind; the F2 also puts the window in
        // Thai input for what follows.
        QTest::keyClick(line, Qt::Key_F2);
        QTest::keyClick(line, Qt::Key_F4);
        QVERIFY(line->text().isEmpty());

        // A disabled item's shortcut does nothing at all: it would otherwise
        // commit the pending candidate.
        item(w.get(), "phoneticItem")->trigger();
        QVERIFY(session().thaiInputOn());   // from the F2 above
        QTest::keyClick(line, Qt::Key_K);
        // The clipboard is empty, so Paste is disabled, and the key must not fall through to the
        // line instead.
        ctrl(Qt::Key_V);
        QVERIFY(!item(w.get(), "pasteItem")->isEnabled());
        QCOMPARE(bytesOf(line), str("--", KhoKhwai, "--"));
        QCOMPARE(session().pendingLetter(), 'K');

        // Exit: the keys still queued behind it are dropped.
        QSignalSpy exit(item(w.get(), "exitItem"), &QAction::triggered);
        // The control character of F triggers Exit. The spy shows that the item fired once.
        ctrl(Qt::Key_F);
        QCOMPARE(exit.count(), 1);
        QTest::keyClick(line, Qt::Key_K);
        // A space would normally take the pending candidate and remove the hyphens, so the
        // unchanged text below shows that the key was dropped.
        QTest::keyClick(line, Qt::Key_Space);
        QCOMPARE(bytesOf(line), str("--", KhoKhwai, "--"));
    }

    // Icon and caption are checked together after each change, because both must follow the mode
    // by whichever way it was reached.
    void f2AndTheOptionsItemsSetTheModeIconAndCaption()
    {
        const QString off = QString::fromUtf8("Korvo \u2013 Thai off");
        const QString keyMap = QString::fromUtf8("Korvo \u2013 Thai keyboard (key map)");
        const QString phonetic = QString::fromUtf8("Korvo \u2013 Thai on Standard Kbd. (phonetic)");
        QCOMPARE(w->windowTitle(), off);
        QTest::keyClick(line, Qt::Key_F2);
        QVERIFY(session().thaiInputOn());
        QVERIFY(showsIcon(*w, QPixmap(QStringLiteral(":/pictures/thaiicon.xpm"))));
        QCOMPARE(w->windowTitle(), keyMap);
        // F2 is a switch: a second press returns to plain input, with the icon and caption from
        // the start.
        QTest::keyClick(line, Qt::Key_F2);
        QVERIFY(!session().thaiInputOn());
        QVERIFY(showsIcon(*w, QPixmap(QStringLiteral(":/pictures/abcicon.xpm"))));
        QCOMPARE(w->windowTitle(), off);

        // Choosing a method turns Thai input on; F2 turns it off again.
        item(w.get(), "phoneticItem")->trigger();
        QVERIFY(item(w.get(), "phoneticItem")->isChecked());
        QVERIFY(!item(w.get(), "keyMapItem")->isChecked());
        QVERIFY(showsIcon(*w, QPixmap(QStringLiteral(":/pictures/abcthaiicon.xpm"))));
        QCOMPARE(w->windowTitle(), phonetic);
        QTest::keyClick(line, Qt::Key_F2);
        QVERIFY(showsIcon(*w, QPixmap(QStringLiteral(":/pictures/abcicon.xpm"))));
        QCOMPARE(w->windowTitle(), off);
        // Choosing the method again while Thai input is off turns it back on, without F2.
        item(w.get(), "phoneticItem")->trigger();
        QCOMPARE(w->windowTitle(), phonetic);

        // Choosing the item already checked keeps it checked: one exclusive choice.
        item(w.get(), "phoneticItem")->trigger();
        QVERIFY(item(w.get(), "phoneticItem")->isChecked());
        item(w.get(), "keyMapItem")->trigger();
        QVERIFY(item(w.get(), "keyMapItem")->isChecked());
        QVERIFY(!item(w.get(), "phoneticItem")->isChecked());
        QVERIFY(showsIcon(*w, QPixmap(QStringLiteral(":/pictures/thaiicon.xpm"))));
        QCOMPARE(w->windowTitle(), keyMap);
    }

    // A screen reader names the line and reads its text as Unicode.
    void editLineIsNamedForAssistiveTechnology()
    {
        // The value read out is compared in Unicode, while the line is otherwise checked in bytes;
        // a reader that got the bytes would speak the wrong characters.
        press(line, thai(str(KoKai, SaraI, MaiEk)));
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(line);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::EditableText);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Thai text"));
        QCOMPARE(face->text(QAccessible::Value), QString::fromUtf8("\u0E01\u0E34\u0E48"));
    }

    void keysGoThroughThePipelineInEachMode()
    {
        press(line, thai(str(KoKai, MaiEk, SaraI)));   // a Thai system layout, Thai input off
        // Composition works with Thai input off as well: a vowel typed after the tone is put
        // before it.
        QCOMPARE(bytesOf(line), str(KoKai, SaraI, MaiEk));
        press(line, "d");
        QCOMPARE(bytesOf(line), str(KoKai, SaraI, MaiEk, "d"));

        line->clear();
        QTest::keyClick(line, Qt::Key_F2);
        QTest::keyClicks(line, "dh3");   // ko kai, mai tho, then the edit line's own hyphen
        QCOMPARE(bytesOf(line), str(KoKai, MaiTho, "-"));
        // Backspace takes the last character only, and the ko kai and mai tho before it stay as
        // they were.
        QTest::keyClick(line, Qt::Key_Backspace);
        QCOMPARE(bytesOf(line), str(KoKai, MaiTho));

        line->clear();
        item(w.get(), "phoneticItem")->trigger();
        QTest::keyClicks(line, "kk");
        QCOMPARE(bytesOf(line), str("--", KhoKhai, "--"));
        // The whole preview is selected, hyphens included, so that the next edit can replace all
        // of it.
        QCOMPARE(line->selectedText(), line->text());
        QCOMPARE(session().pendingLetter(), 'K');
        // The space is used up in taking the candidate: the line holds kho khai alone, with no
        // space after it.
        QTest::keyClick(line, Qt::Key_Space);
        QCOMPARE(bytesOf(line), str(KhoKhai));
        QCOMPARE(session().pendingLetter(), 0);
    }

    // Whatever ends a preview but the next phonetic key writes its candidate
    // in its place, as the letter taken: never the hyphens, and one step of
    // the history. A paste or a press then adds what it adds.
    void aPreviewEndsAsItsCandidate_data()
    {
        QTest::addColumn<int>("ending");
        QTest::addColumn<QString>("after");
        const QString kho = thai(str(KhoKhwai));
        // One result for each entry of previewEndings(), in the same order. The first seven and
        // the last leave the candidate alone; the paste adds "z" and the palette press a sara aa.
        const QStringList afters = {kho, kho, kho, kho, kho, kho, kho, kho + "z", kho + thai(str(SaraAa)), kho};
        int n = 0;
        for (const auto &[what, end] : previewEndings()) {
            // value() gives an empty string past the end of the list, so an ending without a
            // result is expected to leave only the "x".
            QTest::newRow(what) << n << afters.value(n);
            ++n;
        }
    }

    void aPreviewEndsAsItsCandidate()
    {
        QFETCH(int, ending);
        QFETCH(QString, after);
        // A letter before the preview shows that only the preview is replaced, and gives undo
        // something to stop at.
        press(line, "x");
        item(w.get(), "phoneticItem")->trigger();   // which turns Thai input on
        QTest::keyClick(line, Qt::Key_K);
        QCOMPARE(bytesOf(line), str("x", preview(KhoKhwai)));
        const auto endings = previewEndings();
        endings[std::size_t(ending)].second();
        QCOMPARE(line->text(), "x" + after);
        QCOMPARE(session().pendingLetter(), 0);
        // The ending that clears the focus leaves the line without it, so it is given back before
        // the undo keys.
        line->setFocus();
        // The paste and the press are steps of their own after the candidate's.
        if (after.size() > 1) {
            // For the paste, the line goes from x, kho khwai, z to x, kho khwai with this undo,
            // and to "x" with the next. The other endings added nothing and need only the second.
            ctrl(Qt::Key_Z);
            QCOMPARE(line->text(), "x" + after.left(1));
        }
        ctrl(Qt::Key_Z);
        QCOMPARE(line->text(), QStringLiteral("x"));
    }
    void undoAndRedoStepThroughWholeEdits_data()
    {
        QTest::addColumn<int>("session");
        int n = 0;
        // Row n is entry n of undoSessions(), which the test builds again for itself.
        for (const auto &[what, steps] : undoSessions())
            QTest::newRow(what) << n++;
    }

    void undoAndRedoStepThroughWholeEdits()
    {
        QFETCH(int, session);
        const auto sessions = undoSessions();
        int n = 0;
        for (const Step &step : sessions[std::size_t(session)].second) {
            step.act();
            // Kept in a variable because the messages below point into it. The steps count from 1.
            const QByteArray where = "step " + QByteArray::number(++n);
            QVERIFY2(bytesOf(line) == step.text, where.constData());
            // selectionStart() is -1 when nothing is selected; the table gives the caret's
            // position in that case.
            const int selStart = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
            QVERIFY2(selStart == step.selStart, where.constData());
            QVERIFY2(line->selectionLength() == step.selLength, where.constData());
            // Written with this-> because the fetched column named session hides the fixture's
            // method here.
            if (step.undoes)
                QVERIFY2(this->session().pendingLetter() == 0, where.constData());
        }
    }

    // The line's context menu offers Undo and Redo exactly when there is
    // something to undo or redo.
    void contextMenuUndoAndRedoFollowTheHistory()
    {
        // Opens the line's context menu, checks whether the named action is enabled as expected,
        // triggers it if it should be, and closes the menu. The result is false if the action is
        // missing or in the other state.
        auto choose = [this](const char *name, bool enabled) {
            bool found = false;
            // Capturing found and the parameters by reference works only because the menu is
            // finished before choose returns.
            QTimer::singleShot(0, [&] {
                QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
                auto *menu = static_cast<QMenu *>(QApplication::activePopupWidget());
                QAction *action = menu->findChild<QAction *>(QLatin1String(name));
                found = action && action->isEnabled() == enabled;
                if (action && enabled)
                    action->trigger();
                menu->close();
            });
            QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), line->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(line, &request);
            return found;
        };
        // In a new window there is nothing to undo. Typing "ab" then makes two steps, so the
        // menu's Undo leaves "a" and its Redo brings back "ab".
        QVERIFY(choose("edit-undo", false));
        press(line, "ab");
        QVERIFY(choose("edit-redo", false));
        QVERIFY(choose("edit-undo", true));
        QCOMPARE(bytesOf(line), "a");
        QVERIFY(choose("edit-redo", true));
        QCOMPARE(bytesOf(line), "ab");
    }

    // A preview ended by a change of mode, then a key that the line edit
    // handles itself: no undo brings back the preview.
    void undoNeverBringsBackAPreview_data()
    {
        QTest::addColumn<QString>("leave");   // how phonetic input is left
        QTest::addColumn<QString>("key");     // handed back to the line edit
        QTest::addColumn<QString>("after");
        // The columns say how phonetic input is left, which key follows, and what then stands
        // after the "x". An empty first column leaves the letter pending; "\b" stands for the
        // Backspace key.
        QTest::newRow("F2, then a Latin letter") << "F2"
                                                 << "a" << thai(str(KhoKhwai, "a"));
        // F2 has already taken the candidate, so Backspace deletes it as an ordinary letter and
        // nothing is left after the "x".
        QTest::newRow("F2, then Backspace") << "F2"
                                            << "\b"
                                            << "";
        QTest::newRow("the key map, then a hyphen") << "keymap"
                                                    << "3" << thai(str(KhoKhwai, "-"));
        // While the letter is pending, Backspace only takes the candidate and deletes nothing. In
        // this the row differs from the one with F2 before it.
        QTest::newRow("still pending, Backspace commits") << ""
                                                          << "\b" << thai(str(KhoKhwai));
    }

    void undoNeverBringsBackAPreview()
    {
        QFETCH(QString, leave);
        QFETCH(QString, key);
        QFETCH(QString, after);
        press(line, "x");
        item(w.get(), "phoneticItem")->trigger();   // which turns Thai input on
        QTest::keyClick(line, Qt::Key_K);
        QCOMPARE(bytesOf(line), str("x--", KhoKhwai, "--"));
        if (leave == "F2")
            QTest::keyClick(line, Qt::Key_F2);
        else if (leave == "keymap")
            item(w.get(), "keyMapItem")->trigger();
        // press() would send "\b" as a control character with a code that is not Key_Backspace, so
        // the real key is sent instead.
        if (key == "\b")
            QTest::keyClick(line, Qt::Key_Backspace);
        else
            press(line, key);
        QCOMPARE(line->text(), "x" + after);
        // Three undos are enough to go through all the steps a row can have: the "x", the
        // candidate and the last key. The text is checked after each, since a preview could come
        // back midway.
        for (int undo = 0; undo < 3; ++undo) {
            ctrl(Qt::Key_Z);
            QVERIFY2(!line->text().contains("--"), qPrintable(line->text()));
        }
    }

    void characterWithoutAByteIsDropped()
    {
        // Dropped without a trace, where a paste would put question marks.
        press(line, QString::fromUtf8("\u4E2D\u00E9"));
        // Sent as one event with both halves in its text; press() would split it in two.
        QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, QString::fromUtf8("\U0001F600"), Qt::NoModifier);
        QVERIFY(line->text().isEmpty());
    }

    void replaceIsAllOrNothingAtTheLengthLimit()
    {
        line->setMaxLength(3);
        item(w.get(), "phoneticItem")->trigger();   // which turns Thai input on
        // One byte fits the limit, so bo baimai goes in and leaves room for two more characters.
        QTest::keyClicks(line, "b");
        QTest::keyClick(line, Qt::Key_K);   // the preview needs five characters
        // With the preview the line would hold six characters against a limit of three. Neither a
        // part of it nor a pending letter may remain: a letter pending without its preview would
        // be taken later out of nowhere.
        QCOMPARE(bytesOf(line), str(BoBaimai));
        QCOMPARE(line->selectionLength(), 0);
        QCOMPARE(session().pendingLetter(), 0);
    }

    void fontCancelChangesNothingAndOkMakesSilverText()
    {
        const QFont before = line->font();
        const QRect geometry = w->geometry();
        // The answer to the dialog is set up before the item is triggered, here and below, as the
        // trigger waits for the dialog.
        whenModal([](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
        item(w.get(), "fontItem")->trigger();
        QCOMPARE(line->font(), before);
        QCOMPARE(w->geometry(), geometry);

        whenModal([](QWidget *dialog) {
            auto *chooser = child<QFontDialog>(dialog, "fontChooser");
            QFont big = chooser->currentFont();
            // Only the size is changed; the silver checked below is the colour the dialog holds
            // when none is chosen.
            big.setPointSize(40);
            chooser->setCurrentFont(big);
            static_cast<QDialog *>(dialog)->accept();
        });
        item(w.get(), "fontItem")->trigger();
        QCOMPARE(line->palette().color(QPalette::Text), QColor(192, 192, 192));
        QCOMPARE(line->font().pointSize(), 40);
        QCOMPARE(line->height(), line->fontMetrics().height() + 8);
        // The window may take its new height only after some events, so this waits; the corner
        // must not move while it grows.
        QTRY_VERIFY(w->height() > geometry.height());
        QCOMPARE(w->geometry().topLeft(), geometry.topLeft());

        // The dialog opens with what it last confirmed.
        whenModal([](QWidget *dialog) {
            // Shows that the dialog took over the 40 points of the last OK. This time only the
            // colour is changed.
            QCOMPARE(child<QFontDialog>(dialog, "fontChooser")->currentFont().pointSize(), 40);
            auto *colours = child<QComboBox>(dialog, "colourBox");
            colours->setCurrentIndex(colours->findText(QStringLiteral("Navy")));
            static_cast<QDialog *>(dialog)->accept();
        });
        item(w.get(), "fontItem")->trigger();
        QCOMPARE(line->palette().color(QPalette::Text), QColor(0, 0, 128));
    }

    void fontDialogKeysActOnTheWholeDialog()
    {
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
            bool stuck = false;
            // Without it, a key that failed to close the dialog would leave the trigger below
            // waiting for good. Its time-out rejects the dialog and sets stuck, so the test fails
            // instead of hanging. It ends with each round of the loop, so it cannot fire into the
            // next.
            QTimer safety;   // closes a dialog that the key left open
            safety.setSingleShot(true);
            connect(&safety, &QTimer::timeout, this, [this, &stuck] {
                stuck = true;
                child<QDialog>(w.get(), "fontDialog")->reject();
            });
            whenModal([key, &safety](QWidget *dialog) {
                // The key goes to an edit field deep inside the embedded font chooser, where a
                // user would press it, not to the dialog itself.
                auto *family = child<QFontDialog>(dialog, "fontChooser")->findChild<QLineEdit *>();
                QVERIFY(family);
                // Started before the key is sent, since the two seconds are meant to cover its
                // effect.
                safety.start(2000);
                QTest::keyClick(family, key);
            });
            item(w.get(), "fontItem")->trigger();
            QVERIFY(!stuck);
            QDialog *fonts = child<QDialog>(w.get(), "fontDialog");
            // The chooser is a dialog too and could have closed itself inside the outer one.
            // isVisibleTo() tells whether it would show with the dialog open, even though that is
            // closed now.
            QVERIFY(child<QFontDialog>(fonts, "fontChooser")->isVisibleTo(fonts));
        }
    }

    void fontPresetIsAThaiFixedFaceAt16Pixels()
    {
        const QFont preset = child<korvo::FontDialog>(w.get(), "fontDialog")->chosenFont();
        // QFontInfo gives the size of the font really in use, while family() gives the name that
        // was asked for.
        QCOMPARE(QFontInfo(preset).pixelSize(), 16);
        QCOMPARE(preset.family(), QStringLiteral("Tlwg Typo"));
        QCOMPARE(child<korvo::FontDialog>(w.get(), "fontDialog")->colour(), QColor(192, 192, 192));
    }

    // The greeting: the about box comes once the main window has been
    // painted, above it and not modal; the About item shows it modally.
    void aboutBoxShowsOnTopAfterTheFirstPaintThenModally()
    {
        // The window from init() is already on screen, and the greeting has to be asked for before
        // the first paint, so a new one is made. The line pointer is null from here on, and this
        // test does not use it.
        closeWindow();
        w = std::make_unique<korvo::MainWindow>();
        w->greetAfterFirstPaint();
        // Asking for the greeting does not make the box yet; it comes only after the window is
        // shown, once events are processed.
        QVERIFY(!w->findChild<QDialog *>(QStringLiteral("aboutBox")));
        w->showCentred();
        QTRY_VERIFY(w->findChild<QDialog *>(QStringLiteral("aboutBox")));
        auto *box = child<QDialog>(w.get(), "aboutBox");
        QTRY_VERIFY(box->isVisible());
        QVERIFY(!box->isModal());
        QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(box->size(), QSize(272, 361));
        // The program's icon, read from its picture when the box is made.
        QCOMPARE(box->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
        QCOMPARE(child<QLabel>(box, "mirrorLabel")->text(),
                 QStringLiteral("https://mirror.korvo.example.net/  - (a mirrorsite)"));
        const QList<QLabel *> lines = child(box, "aboutPanel")->findChildren<QLabel *>();
        QCOMPARE(lines.size(), 10);   // the logo and nine lines
        for (QLabel *label : lines) {
            // Two pixels at the panel's right edge stay free of text.
            QVERIFY2(label->geometry().right() < child(box, "aboutPanel")->width() - 2, qPrintable(label->text()));
            // As large as its text, as the label itself measures it.
            QVERIFY2(label->size() == label->sizeHint(), qPrintable(label->text()));
        }

        // Escape does not dismiss the greeting; its OK button does.
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(box->isVisible());
        child<QPushButton>(box, "okButton")->click();
        QVERIFY(!box->isVisible());

        // The box is hidden, not deleted, so its pointer stays good, and the About item must show
        // the same box at the same place.
        const QPoint place = box->pos();
        bool wasModal = false;
        whenModal([&wasModal](QWidget *dialog) {
            // Noted while the box is open and checked after it has closed, so that a wrong answer
            // still leaves the OK click to end the dialog.
            wasModal = dialog->isModal();
            child<QPushButton>(dialog, "okButton")->click();
        });
        item(w.get(), "aboutItem")->trigger();
        QVERIFY(wasModal);
        QVERIFY(!box->isVisible());
        QCOMPARE(box->pos(), place);
    }
};

// Makes the application object, runs the slots above in their order and returns the number of
// failures as the exit code.
QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
