/*
 * Fills an empty pie or column chart with four fixed samples under the categories Item1 to Item4.
 */
#include "VTLQChartSamples.h"

#include "VTLQColumnChart.h"
#include "VTLQPieChart.h"

#include <QtCharts/QBarSet>

namespace VTLQtLib {

namespace {
constexpr int kSampleCount = 4;
const char* const kSampleCategories[kSampleCount] = {"Item1", "Item2", "Item3", "Item4"};
const qreal kPieSamples[kSampleCount] = {4, 3, 2, 1};
const qreal kColumnSamples[kSampleCount] = {3, 5, 2, 4};
// Leaves headroom above the largest column sample, 5.
constexpr qreal kColumnAxisTop = 6;
} // namespace

void fillPieSamples(VTLQPieChart* chart)
{
    QPieSeries* series = chart->pieSeries();
    // A series already holding slices, from the application or an earlier call, is left as it is.
    if (series->count() > 0)
        return;
    for (int i = 0; i < kSampleCount; ++i)
        series->append(QString::fromLatin1(kSampleCategories[i]), kPieSamples[i]);
}

void fillColumnSamples(VTLQColumnChart* chart)
{
    if (chart->barSeries()->count() > 0)
        return;
    auto* set = new QBarSet(QStringLiteral("Sample"));
    QStringList categories;
    for (int i = 0; i < kSampleCount; ++i) {
        set->append(kColumnSamples[i]);
        categories << QString::fromLatin1(kSampleCategories[i]);
    }
    chart->barSeries()->append(set);
    chart->categoryAxis()->append(categories);
    chart->valueAxis()->setRange(0, kColumnAxisTop);
    // Binding waits until the set is in the series, since the constructor leaves the axes unbound.
    chart->attachAxes();
}

} // namespace VTLQtLib
