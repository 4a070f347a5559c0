#include "VTLQPieChart.h"

namespace VTLQtLib {

VTLQPieChart::VTLQPieChart(QWidget* parent) : VTLQChartControl(parent), m_pieSeries(new QtCharts::QPieSeries(this))
{
    m_chart->addSeries(m_pieSeries);
    m_chart->setBackgroundVisible(false);
}

} // namespace VTLQtLib
