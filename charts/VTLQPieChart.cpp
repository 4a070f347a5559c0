/*
 * A chart control with one pie series on a hidden chart background; designer mode adds sample
 * slices once children load.
 */
#include "VTLQPieChart.h"

#include "VTLQChartSamples.h"
#include "VTLQDesignerMode.h"

namespace VTLQtLib {

void VTLQPieChartImpl::onChildrenLoaded()
{
    if (isDesignerMode())
        fillPieSamples(owner());
}

VTLQPieChart::VTLQPieChart(QWidget* parent) : VTLQChartControl(parent), m_pieSeries(new QtCharts::QPieSeries(this))
{
    m_chart->addSeries(m_pieSeries);
    m_chart->setBackgroundVisible(false);
}

} // namespace VTLQtLib
