// The candidate bar alone, given compositions made by hand: every candidate
// drawn whole in a face no smaller than the palette's, over as many rows as
// the candidates need; the line on the keys while a word is composed; the
// tooltips; the highlight under the pointer; and what assistive technology
// reads, which is what is drawn.
#include "CandidateBar.h"
#include "Fonts.h"
#include "QtTis620.h"
#include "WordListReader.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

using namespace korvo;

namespace {

QString utf8(const char *text) { return QString::fromUtf8(text); }

bysound::Composition compositionOf(const char *romanised, const QStringList &words, std::size_t chosen = 0)
{
    bysound::Composition composition;
    composition.romanised = romanised;
    for (const QString &word : words)
        composition.candidates.push_back({fromQString(word), 0, true});
    composition.chosen = chosen;
    return composition;
}

const QStringList Short{utf8("กิน"),  utf8("กินกัน"), utf8("กิริยา"), utf8("กี่ใน"), utf8("กีฬา"),
                        utf8("กินรี"), utf8("ขี่ใน"),  utf8("กี้ใน"),  utf8("กีใน")};
// Nine long candidates, as 64 letters of phrases give.
QStringList longWords()
{
    QStringList words;
    for (int i = 0; i < 9; ++i)
        words << utf8("ขอบคุณครับสวัสดีไปในมาวันนี้อาหารอร่อยมาก") + QString(QChar(0x0E01 + i));
    return words;
}

}   // namespace

class CandidateBarTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window_;
    CandidateBar *bar_ = nullptr;
    std::vector<std::size_t> taken_;
    std::unique_ptr<WordListReader> wordList_;

    void show(const bysound::Composition &composition) { bar_->showComposition(composition, *wordList_); }

    QAccessibleInterface *face() const { return QAccessible::queryAccessibleInterface(bar_); }

private slots:
    void init()
    {
        window_ = std::make_unique<QWidget>();
        window_->resize(600, 400);
        bar_ = new CandidateBar(window_.get(), [this](std::size_t index) { taken_.push_back(index); });
        taken_.clear();
        wordList_ = std::make_unique<WordListReader>(nullptr, "/nonexistent/th_TH.dic");
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanup()
    {
        wordList_.reset();
        window_.reset();
        bar_ = nullptr;
    }

    // Whatever the candidates, each is drawn whole, apart from the others,
    // inside the bar, in a Thai face of at least 16 pixels with a row as high
    // as the face's line (marks above and below included); the bar grows
    // rows for long candidates, keeps its height while the word is composed,
    // and goes back to its own once it is taken.
    void everyCandidateIsDrawnWholeAndTheBarGrowsRowsForThem()
    {
        QVERIFY(bar_->thaiPixels() >= 16);
        const int idle = bar_->height();
        const QFontMetrics thai(fonts::candidateBar());
        for (const QStringList &words : {Short, longWords()}) {
            show(compositionOf("khopkhun khrap sawatdi pai nai ma wan ni ahan aroi mak", words));
            QCOMPARE(bar_->shownCount(), std::size_t(words.size()));
            for (std::size_t i = 0; i < bar_->shownCount(); ++i) {
                const QRect at = bar_->candidateRect(i);
                QVERIFY2(bar_->rect().contains(at), qPrintable(words[qsizetype(i)]));
                QVERIFY(at.height() >= thai.height());
                QVERIFY(at.width() > thai.horizontalAdvance(words[qsizetype(i)]));
                QVERIFY(!at.intersects(bar_->lettersRect()));
                for (std::size_t j = 0; j < i; ++j)
                    QVERIFY(!at.intersects(bar_->candidateRect(j)));
            }
        }
        const int grown = bar_->height();
        QVERIFY(grown > idle);
        show(compositionOf("kh", Short));
        QCOMPARE(bar_->height(), grown);
        show({});
        QCOMPARE(bar_->height(), idle);
        QCOMPARE(bar_->shownCount(), std::size_t(0));
    }

    // The bar says how to take and choose, in a line apart from the letters
    // and the candidates: while a word is composed, and before, in the rows
    // the candidates will take, so that the bar keeps its height.
    void theLineOnTheKeysStandsApartFromTheLettersAndCandidates()
    {
        show({});
        const int idle = bar_->height();
        for (const char *letters : {"", "kin", "khopkhun khrap sawatdi pai nai ma wan ni ahan aroi mak khrap cha"}) {
            show(letters[0] ? compositionOf(letters, Short) : bysound::Composition{});
            QVERIFY(bar_->hint().contains(QStringLiteral("Space Space")));
            QVERIFY(bar_->hint().contains(QStringLiteral("Space breaks a word")));
            QVERIFY(bar_->hint().contains(QStringLiteral("Esc")));
            QVERIFY(bar_->rect().contains(bar_->hintRect()));
            QVERIFY2(!bar_->hintRect().intersects(bar_->lettersRect()), letters);
            for (std::size_t i = 0; i < bar_->shownCount(); ++i)
                QVERIFY(!bar_->hintRect().intersects(bar_->candidateRect(i)));
        }
        QVERIFY(bar_->letters().startsWith(QStringLiteral("khopkhun")));
        QVERIFY(bar_->height() > idle);   // the line on the keys took a row of its own
        show({});
        QCOMPARE(bar_->height(), idle);
    }

    // A candidate's tooltip shows it larger and names the key that takes it.
    void aCandidatesTooltipShowsItLargerWithItsKey()
    {
        show(compositionOf("kin", Short));
        for (const std::size_t index : {std::size_t(0), std::size_t(2)}) {
            const QPoint at = bar_->candidateRect(index).center();
            QHelpEvent help(QEvent::ToolTip, at, bar_->mapToGlobal(at));
            QApplication::sendEvent(bar_, &help);
            QTRY_VERIFY(QToolTip::isVisible());
            const QString tip = QToolTip::text();
            QVERIFY2(tip.contains(Short[qsizetype(index)]), qPrintable(tip));
            QVERIFY2(tip.contains(QStringLiteral("font-size:%1px").arg(2 * bar_->thaiPixels())), qPrintable(tip));
            QVERIFY2(tip.contains(QStringLiteral("key %1").arg(index + 1)), qPrintable(tip));
            QCOMPARE(tip.contains(QStringLiteral("Enter")), index == 0);   // the one shown in the line
            QToolTip::hideText();
        }
    }

    // The pointer lights the candidate under it; leaving the bar, or a new
    // composition, puts the light out. A press takes the candidate.
    void theLightUnderThePointerGoesWithThePointerAndTheWord()
    {
        show(compositionOf("kin", Short));
        QTest::mouseMove(bar_, bar_->candidateRect(1).center());
        QTRY_COMPARE(bar_->hovered(), 1);
        QTest::mouseMove(bar_, bar_->lettersRect().center());
        QTRY_COMPARE(bar_->hovered(), -1);
        QTest::mouseMove(bar_, bar_->candidateRect(2).center());
        QTRY_COMPARE(bar_->hovered(), 2);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(bar_, &leave);
        QCOMPARE(bar_->hovered(), -1);
        QTest::mouseMove(bar_, bar_->candidateRect(3).center() + QPoint(1, 0));
        QTRY_COMPARE(bar_->hovered(), 3);
        show(compositionOf("kinn", Short));
        QCOMPARE(bar_->hovered(), -1);
        QTest::mousePress(bar_, Qt::LeftButton, {}, bar_->candidateRect(4).center());
        QCOMPARE(taken_, std::vector<std::size_t>{4});
        QTest::mousePress(bar_, Qt::LeftButton, {}, bar_->lettersRect().center());
        QCOMPARE(taken_.size(), std::size_t(1));
    }

    // Assistive technology reads what is drawn: the letters, a button for
    // each candidate shown, named by its digit and word and placed where it
    // is drawn, whose Press takes it, the other slots out of sight.
    void assistiveTechnologyReadsWhatIsDrawn()
    {
        for (const qsizetype count : {qsizetype(9), qsizetype(3)}) {
            show(compositionOf("kin", Short.first(count), 1));
            QAccessibleInterface *bar = face();
            QVERIFY(bar);
            QAccessibleInterface *letters = bar->child(0);
            QCOMPARE(letters->role(), QAccessible::StaticText);
            QVERIFY(letters->text(QAccessible::Name).startsWith(QStringLiteral("kin")));
            int shown = 0;
            for (int i = 0; i < bar->childCount(); ++i) {
                QAccessibleInterface *item = bar->child(i);
                if (item->role() != QAccessible::Button || item->state().invisible)
                    continue;
                const std::size_t index = std::size_t(shown++);
                QCOMPARE(item->text(QAccessible::Name), QStringLiteral("%1 ").arg(index + 1) + Short[qsizetype(index)]);
                QCOMPARE(item->rect(), QRect(bar_->mapToGlobal(bar_->candidateRect(index).topLeft()),
                                             bar_->candidateRect(index).size()));
                QCOMPARE(item->text(QAccessible::Description).isEmpty(), index != 1);
                QCOMPARE(bar->indexOfChild(item), i);
            }
            QCOMPARE(shown, int(count));
        }
        QAccessibleInterface *third = face()->child(3);
        QVERIFY(third->actionInterface());
        third->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(taken_, std::vector<std::size_t>{2});
    }
};

QTEST_MAIN(CandidateBarTest)
#include "CandidateBarTest.moc"
