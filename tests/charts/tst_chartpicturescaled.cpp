// At a pixel ratio that is not whole (125 % scaling) a chart control paints its chart as Qt
// paints it, every time: a picture's pixels would not fall on the device's, and would blur and
// shift the lines Qt paints sharp.
#include "VTLQChartSamples.h"
#include "VTLQColumnChart.h"
#include "VTLQTestSupport.h"

#include <QApplication>
#include <QtTest>

using namespace VTLQtLib;

class TestChartPictureScaled : public QObject {
    Q_OBJECT
private slots:
    void paintsAsQtEveryTime();
};

void TestChartPictureScaled::paintsAsQtEveryTime()
{
    VTLQColumnChart control;
    fillColumnSamples(&control);
    control.chart()->setAnimationOptions(QChart::NoAnimation);
    control.resize(320, 240);
    const auto* view = static_cast<VTLQChartPictureView*>(control.chartView());
    const VTLQTest::PaintCounter counter(view->viewport());
    const QImage first = VTLQTest::screenGrab(&control);
    QVERIFY(!first.isNull());
    QCOMPARE(view->viewport()->devicePixelRatioF(), 1.25);

    // Painted again with nothing changed, as a kept picture would be at a whole ratio.
    for (int paint = 0; paint < 3; ++paint)
        control.repaint();
    QVERIFY(counter.paints >= 4);
    QCOMPARE(view->picturesRendered(), 0);
    QCOMPARE(VTLQTest::screenGrab(&control), first);
}

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "1.25");
    QApplication application(argc, argv);
    TestChartPictureScaled test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_chartpicturescaled.moc"
