// The glyph cells on the buttons at the device-pixel ratio of QT_SCALE_FACTOR:
// scaled by whole pixels, never smoothed.
#include "GlyphCells.h"
#include "OnScreenKeyboards.h"
#include "Probe.h"

#include <QtTest>

class GlyphScaleTest : public QObject {
    Q_OBJECT
private slots:
    void cellsStayBlackAndWhite()
    {
        // The whole factor that fits a 12 x 16 cell into its 12 x 16 room at the ratio.
        const qreal ratio = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
        const int factor = qMax(1, int(ratio + 1e-9));

        QWidget parent;
        korvo::OnScreenKeyboards keyboards(&parent, [](korvo::Byte) {});
        keyboards.FormCreate();
        parent.resize(600, 200);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QCOMPARE(parent.devicePixelRatioF(), ratio);

        for (const char *name : {"ko_kai", "mai_ek", "sara_u", "tho_than", "lakkhangyao"}) {
            QWidget *button = child(&parent, name);
            const QImage shot = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage cell = keyboards.images().cell(button->property("ImageIndex").toInt()).toImage();
            int ink = 0;
            for (int y = 0; y < cell.height(); ++y)
                for (int x = 0; x < cell.width(); ++x)
                    ink += qAlpha(cell.pixel(x, y)) > 0;

            // Every dark pixel is pure black, and there are as many as the
            // cell's ink scaled by the factor in both directions.
            int black = 0, grey = 0;
            for (int y = 0; y < shot.height(); ++y) {
                for (int x = 0; x < shot.width(); ++x) {
                    const int level = qGray(shot.pixel(x, y));
                    black += shot.pixel(x, y) == qRgb(0, 0, 0);
                    grey += level > 0 && level < 96;
                }
            }
            QVERIFY2(grey == 0, qPrintable(QStringLiteral("%1: %2 smoothed pixels").arg(name).arg(grey)));
            QVERIFY2(black == ink * factor * factor,
                     qPrintable(QStringLiteral("%1: %2 black, %3 ink").arg(name).arg(black).arg(ink)));
        }
    }
};

QTEST_MAIN(GlyphScaleTest)
#include "GlyphScaleTest.moc"
