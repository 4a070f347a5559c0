// Designer-mode sample series: the charts are empty until designer mode is on, and then fill
// themselves once their element is built. Designer mode never turns off again, so the empty
// case runs first. Charts answer no keys, so Tab passes them by; assistive technology hears
// them by their titles.
#include "VTLQTestSupport.h"

#include "VTLQApplicationTypes.h"
#include "VTLQColumnChart.h"
#include "VTLQDescriptionLoader.h"
#include "VTLQLibrary.h"
#include "VTLQPieChart.h"
#include "VTLQWindow.h"

#include <QAccessible>
#include <QLineEdit>
#include <QtTest>

using namespace VTLQtLib;

namespace {

// The first series colour of the charts' default theme.
const QColor kFirstSeriesColour(0x20, 0x9f, 0xdf);

struct ChartWindow {
    VTLQWindow window;

    ChartWindow()
    {
        buildElements(VTLQTest::jsonFromText(R"({"elements": [
            {"type": "qtpiechart", "name": "pie", "w": 200, "h": 200},
            {"type": "qtcolumnchart", "name": "columns", "y": 200, "w": 200, "h": 200}]})"),
                      &window);
        window.resize(200, 400);
        window.show();
    }
    VTLQPieChart* pie() const { return window.findChild<VTLQPieChart*>(QStringLiteral("pie")); }
    VTLQColumnChart* columns() const { return window.findChild<VTLQColumnChart*>(QStringLiteral("columns")); }
};

// The height of each run of columns of `image` that hold `colour`, left to right.
QVector<int> barHeights(const QImage& image, const QColor& colour)
{
    QVector<int> heights;
    bool inBar = false;
    for (int x = 0; x < image.width(); ++x) {
        const QRect column = VTLQTest::colourBounds(image.copy(x, 0, 1, image.height()), colour, 2);
        if (!column.isEmpty() && !inBar)
            heights << column.height();
        inBar = !column.isEmpty();
    }
    return heights;
}

} // namespace

class TestChartSamples : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void emptyOutsideDesignerMode();
    void tabPassesTheCharts();
    void chartsAreNamedByTheirTitles();
    void samplesInDesignerMode();
};

void TestChartSamples::initTestCase()
{
    initializeLibrary();
    registerApplicationTypes();
    QVERIFY(!isDesignerMode());
}

void TestChartSamples::emptyOutsideDesignerMode()
{
    ChartWindow w;
    QCOMPARE(w.pie()->pieSeries()->count(), 0);
    QCOMPARE(w.columns()->barSeries()->count(), 0);
    QVERIFY(VTLQTest::colourBounds(VTLQTest::grab(w.pie()), kFirstSeriesColour, 2).isEmpty());
    QVERIFY(VTLQTest::colourBounds(VTLQTest::grab(w.columns()), kFirstSeriesColour, 2).isEmpty());
}

void TestChartSamples::tabPassesTheCharts()
{
    ChartWindow w;
    auto* first = new QLineEdit(&w.window);
    auto* last = new QLineEdit(&w.window);
    first->show();
    last->show();
    QVERIFY(VTLQTest::showOnScreen(&w.window));
    // The charts come before the two fields in the focus chain: from the last field Tab
    // wraps round them to the first, and Shift+Tab back.
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), first);
    QTest::keyClick(first, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), last);
}

// The name is the title as it is when asked: a title set or changed after the element was
// read is heard; an untitled chart falls back to its tooltip.
void TestChartSamples::chartsAreNamedByTheirTitles()
{
    ChartWindow w;
    QAccessibleInterface* pie = QAccessible::queryAccessibleInterface(w.pie());
    QAccessibleInterface* columns = QAccessible::queryAccessibleInterface(w.columns());
    QVERIFY(pie && columns);
    QCOMPARE(int(pie->role()), int(QAccessible::Chart));
    QCOMPARE(int(columns->role()), int(QAccessible::Chart));
    w.columns()->setToolTip(QStringLiteral("Investment"));
    QCOMPARE(columns->text(QAccessible::Name), QStringLiteral("Investment"));
    w.pie()->chart()->setTitle(QStringLiteral("Output by sector"));
    w.columns()->chart()->setTitle(QStringLiteral("Investment by month"));
    QCOMPARE(pie->text(QAccessible::Name), QStringLiteral("Output by sector"));
    QCOMPARE(columns->text(QAccessible::Name), QStringLiteral("Investment by month"));
    w.pie()->chart()->setTitle(QStringLiteral("Output"));
    QCOMPARE(pie->text(QAccessible::Name), QStringLiteral("Output"));
}

void TestChartSamples::samplesInDesignerMode()
{
    switchOnDesignerMode();
    ChartWindow w;
    QCOMPARE(w.pie()->pieSeries()->count(), 4);
    QCOMPARE(w.pie()->pieSeries()->slices().first()->label(), QStringLiteral("Item1"));
    QCOMPARE(w.columns()->barSeries()->count(), 1);
    QCOMPARE(w.columns()->categoryAxis()->categories(), (QStringList{"Item1", "Item2", "Item3", "Item4"}));

    // Every slice is painted in its own colour inside the pie's square.
    const QImage pie = VTLQTest::grab(w.pie());
    for (const QPieSlice* slice : w.pie()->pieSeries()->slices()) {
        const QRect painted = VTLQTest::colourBounds(pie, slice->brush().color(), 2);
        QVERIFY2(painted.width() > 20 && painted.height() > 20, qPrintable(slice->label()));
    }
    QVERIFY(!VTLQTest::colourBounds(pie, kFirstSeriesColour, 2).isEmpty());

    // Four bars of 3, 5, 2 and 4 on one baseline: their heights keep those ratios, but for the
    // few pixels that each bar's outline and the axis line cover alike (more in Qt 6's larger
    // plot). The legend below the plot has a marker of the same colour.
    const QRect plot = w.columns()->chart()->plotArea().toAlignedRect();
    const QVector<int> heights = barHeights(VTLQTest::grab(w.columns()).copy(plot), kFirstSeriesColour);
    QCOMPARE(heights.size(), 4);
    const double unit = (heights.at(1) - heights.at(2)) / (5.0 - 2.0);
    QVERIFY(unit > 10);
    const double covered = 5 * unit - heights.at(1);
    QVERIFY2(covered > -1.5 && covered < 4, qPrintable(QString::number(covered)));
    const double samples[] = {3, 5, 2, 4};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(qAbs(heights.at(i) + covered - samples[i] * unit) <= 1.5, qPrintable(QString::number(heights.at(i))));
}

QTEST_MAIN(TestChartSamples)
#include "tst_chartsamples.moc"
