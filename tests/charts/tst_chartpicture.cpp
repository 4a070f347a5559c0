// A chart control paints from a picture of its chart: the pixels of Qt's own chart view (up to
// rounding), drawn again only when the chart changes or the control is resized.
#include "VTLQChartSamples.h"
#include "VTLQColumnChart.h"
#include "VTLQPieChart.h"
#include "VTLQTestSupport.h"

#include <QtCharts/QBarSet>
#include <QtCharts/QPieSlice>
#include <QtTest>

using namespace VTLQtLib;

namespace {

const QColor kBackground(20, 40, 70);

// Lets the scene report its changes (it does so from the event loop) and the view lay out.
void settle()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

// What a chart view shows over an opaque background.
QImage shown(QWidget* view)
{
    QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(kBackground);
    view->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The chart view's scene in a plain QGraphicsView of the same size, style and scene rectangle:
// what Qt's own view painting shows of it.
QImage shownByQt(const QChartView* view)
{
    QGraphicsView plain(view->scene());
    plain.setStyleSheet(view->styleSheet());
    plain.setRenderHints(view->renderHints());
    plain.setFrameShape(view->frameShape());
    plain.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plain.setSceneRect(view->sceneRect());
    plain.resize(view->size());
    plain.show();
    settle();
    return shown(&plain);
}

// Pixels alike up to rounding: a picture drawn over transparency and then blended over the
// background may differ by one in a channel from drawing over the background directly, where
// antialiased edges and text overlap.
bool looksAlike(const QImage& picture, const QImage& direct)
{
    if (picture.size() != direct.size())
        return false;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb a = picture.pixel(x, y), b = direct.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > 1 || std::abs(qGreen(a) - qGreen(b)) > 1 ||
                std::abs(qBlue(a) - qBlue(b)) > 1) {
                qWarning("pixel (%d, %d): %08x painted from the picture, %08x by Qt", x, y, a, b);
                return false;
            }
        }
    }
    return true;
}

} // namespace

class TestChartPicture : public QObject {
    Q_OBJECT
private slots:
    void paintsAsQtAndAgainOnlyWhenChanged();
    void resizingMovesNoSeries_data();
    void resizingMovesNoSeries();
    void animationFramesTakeNoPicture();
};

void TestChartPicture::paintsAsQtAndAgainOnlyWhenChanged()
{
    VTLQColumnChart control;
    fillColumnSamples(&control);
    control.chart()->setAnimationOptions(QChart::NoAnimation);
    control.resize(320, 240);
    control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&control));
    settle();
    const auto* view = static_cast<VTLQChartPictureView*>(control.chartView());

    const QImage first = shown(control.chartView());
    const int rendered = view->picturesRendered();
    QVERIFY(rendered > 0);
    QCOMPARE(shown(control.chartView()), first);
    QCOMPARE(view->picturesRendered(), rendered); // painted again from the picture

    // A changed bar is drawn again, as Qt draws it.
    control.barSeries()->barSets().first()->replace(0, 6);
    settle();
    const QImage changed = shown(control.chartView());
    QVERIFY(changed != first);
    QVERIFY(view->picturesRendered() > rendered);
    QVERIFY(looksAlike(changed, shownByQt(view)));

    // So is a resized chart.
    const int beforeResize = view->picturesRendered();
    control.resize(360, 260);
    settle();
    const QImage resized = shown(control.chartView());
    QVERIFY(view->picturesRendered() > beforeResize);
    QVERIFY(looksAlike(resized, shownByQt(view)));
}

void TestChartPicture::resizingMovesNoSeries_data()
{
    QTest::addColumn<bool>("pie");
    QTest::newRow("columns") << false;
    QTest::newRow("pie") << true;
}

// A resized chart shows its series at their new places at once; a change of data still moves
// them.
void TestChartPicture::resizingMovesNoSeries()
{
    QFETCH(bool, pie);
    constexpr int kAnimationMs = 250;
    VTLQColumnChart columns;
    VTLQPieChart slices;
    QWidget* control = pie ? static_cast<QWidget*>(&slices) : &columns;
    QChart* chart = pie ? slices.chart() : columns.chart();
    QChartView* view = pie ? slices.chartView() : columns.chartView();
    const auto changeData = [&] {
        if (pie)
            slices.pieSeries()->slices().first()->setValue(9);
        else
            columns.barSeries()->barSets().first()->replace(0, 6);
    };
    if (pie)
        fillPieSamples(&slices);
    else
        fillColumnSamples(&columns);
    chart->setAnimationOptions(QChart::SeriesAnimations);
    chart->setAnimationDuration(kAnimationMs);
    control->resize(320, 240);
    control->show();
    const QImage firstShown = shown(view); // what the first paint draws
    QVERIFY(QTest::qWaitForWindowExposed(control));
    QTest::qWait(2 * kAnimationMs);
    QVERIFY(shown(view) != firstShown); // the series' first appearance moves

    control->resize(420, 300);
    settle();
    const QImage atOnce = shown(view);
    QTest::qWait(2 * kAnimationMs);
    QCOMPARE(shown(view), atOnce);

    changeData();
    settle();
    const QImage moving = shown(view);
    QTest::qWait(2 * kAnimationMs);
    QVERIFY(shown(view) != moving);
    QCOMPARE(chart->animationOptions(), QChart::AnimationOptions(QChart::SeriesAnimations));
}

// The frames of the series' first appearance are painted as Qt paints them, each of them
// different: a picture of any of them would be filled, drawn and blitted once and thrown away.
void TestChartPicture::animationFramesTakeNoPicture()
{
    constexpr int kAnimationMs = 250;
    VTLQColumnChart control;
    fillColumnSamples(&control);
    control.chart()->setAnimationOptions(QChart::SeriesAnimations);
    control.chart()->setAnimationDuration(kAnimationMs);
    control.resize(320, 240);
    const auto* view = static_cast<VTLQChartPictureView*>(control.chartView());
    const VTLQTest::PaintCounter counter(view->viewport());
    control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&control));
    QTest::qWait(2 * kAnimationMs);
    QVERIFY(counter.paints > 2); // the appearance was painted frame by frame
    QCOMPARE(view->picturesRendered(), 0);

    // Painted only as Qt paints it, the chart counts as shown: resized, it moves no series.
    control.resize(420, 300);
    settle();
    const QImage atOnce = shown(control.chartView());
    QTest::qWait(2 * kAnimationMs);
    const QImage kept = shown(control.chartView());
    QVERIFY(looksAlike(kept, atOnce));

    // Standing still, it is kept, and painted again from the picture.
    const int rendered = view->picturesRendered();
    QVERIFY(rendered > 0);
    QCOMPARE(shown(control.chartView()), kept);
    QCOMPARE(view->picturesRendered(), rendered);

    // The window, last painted as Qt paints, shows the same when painted from the picture.
    const QImage drawnByQt = VTLQTest::screenGrab(control.chartView());
    control.repaint();
    QCOMPARE(view->picturesRendered(), rendered);
    QVERIFY(looksAlike(VTLQTest::screenGrab(control.chartView()), drawnByQt));
}

QTEST_MAIN(TestChartPicture)
#include "tst_chartpicture.moc"
