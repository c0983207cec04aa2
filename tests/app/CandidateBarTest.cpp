// The widths that the candidate bar computes for its items from the face's
// metrics, against the size hints of the bar's own widgets given the same
// text and face, over Thai candidates of every shape and the lines of the
// letters typed, at every pixel size the face takes. A style or a Qt that
// measured otherwise would cut a candidate's text off, or leave a gap.
#include "CandidateBar.h"
#include "Fonts.h"

#include <QLabel>
#include <QToolButton>
#include <QtTest>

using namespace korvo;

class CandidateBarTest : public QObject {
    Q_OBJECT

    CandidateBar bar_{nullptr, [](std::size_t) {}};
    CandidateBarWidths widths_{fonts::candidateBar()};

    static QString utf8(const char *text) { return QString::fromUtf8(text); }

    // The sizes at which the computed width is not the widget's size hint,
    // with both widths; empty when all agree.
    template <typename Widget, typename Computed>
    QStringList mismatches(Widget *widget, const QString &text, Computed computed)
    {
        QStringList found;
        for (int pixels = widths_.smallestPixels(); pixels <= widths_.largestPixels(); ++pixels) {
            widget->setFont(widths_.font(pixels));
            widget->setText(QString());   // the size hint measured afresh
            widget->setText(text);
            const int hint = widget->sizeHint().width();
            if (const int width = computed(pixels); width != hint)
                found << QStringLiteral("%1 px: computed %2, size hint %3").arg(pixels).arg(width).arg(hint);
        }
        return found;
    }

private slots:
    void theCandidatesWidthsAreTheButtonsSizeHints_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a word") << utf8("1 สวัสดี");
        QTest::newRow("a tone mark over an upper vowel") << utf8("2 ปี่");
        QTest::newRow("sara am after a tone mark") << utf8("3 น้ำ");
        QTest::newRow("a lower vowel under a tone mark") << utf8("4 กุ้ง");
        QTest::newRow("a leading vowel") << utf8("5 เกียรติ");
        QTest::newRow("a thanthakhat over an upper vowel") << utf8("5 ศักดิ์");
        QTest::newRow("ru and lakkhangyao") << utf8("6 ฤๅษี");
        QTest::newRow("paiyannoi and maiyamok") << utf8("7 ฯลฯ ดีๆ");
        QTest::newRow("Thai digits") << utf8("8 ๒๕๖๗");
        QTest::newRow("a phrase of 64 letters") << utf8("9 ขอบคุณคร้าบสวัสดีไป่นายมะวันนี้อาหารอร่อยมากคราบชา");
    }

    void theCandidatesWidthsAreTheButtonsSizeHints()
    {
        QFETCH(QString, text);
        auto *button = bar_.findChild<QToolButton *>(QStringLiteral("candidate1"));
        QVERIFY(button);
        for (const bool flat : {true, false}) {   // the candidate shown in the line is raised
            button->setAutoRaise(flat);
            const QStringList found
                = mismatches(button, text, [&](int pixels) { return widths_.button(*button, text, pixels); });
            QVERIFY2(found.isEmpty(), qPrintable((flat ? "flat: " : "raised: ") + found.join(QStringLiteral("; "))));
        }
    }

    void theLettersWidthIsTheLabelsSizeHint_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a word") << QStringLiteral("sawatdi");
        QTest::newRow("a letter that reaches past its advance") << QStringLiteral("khopkhun khr");
        QTest::newRow("others that may") << QStringLiteral("jai f");
        QTest::newRow("a space typed last") << QStringLiteral("khopkhun khrap ");
        QTest::newRow("breaks") << QStringLiteral("jai-di a'a");
        QTest::newRow("64 letters") << QStringLiteral(
            "khopkhun khrap sawatdi pai nai ma wan ni ahan aroi mak khrap cha");
        QTest::newRow("the dictionary being read")
            << utf8("kin  \u00B7  Reading the dictionary\u2026 spelt by syllables meanwhile");
        QTest::newRow("nothing typed") << utf8("Type Thai as it sounds, as in \u201Csawatdi\u201D");
    }

    void theLettersWidthIsTheLabelsSizeHint()
    {
        QFETCH(QString, text);
        auto *label = bar_.findChild<QLabel *>(QStringLiteral("romanised"));
        QVERIFY(label);
        const QStringList found
            = mismatches(label, text, [&](int pixels) { return widths_.label(*label, text, pixels); });
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(CandidateBarTest)
#include "CandidateBarTest.moc"
