#include "VTLQColumnChart.h"

#include "VTLQChartSamples.h"
#include "VTLQDesignerMode.h"

// QChart::setAxisX/setAxisY bind an axis to one series, which is what the charts need.
QT_WARNING_DISABLE_DEPRECATED

namespace VTLQtLib {

void VTLQColumnChartImpl::onChildrenLoaded()
{
    if (isDesignerMode())
        fillColumnSamples(owner());
}

VTLQColumnChart::VTLQColumnChart(QWidget* parent)
    : VTLQChartControl(parent), m_valueAxis(nullptr), m_categoryAxis(nullptr),
      m_barSeries(new QtCharts::QBarSeries(this))
{
    m_categoryAxis = new QtCharts::QBarCategoryAxis(this);
    m_valueAxis = new QtCharts::QValueAxis(this);
    // The axes join the chart before the series does, so nothing is bound to it yet;
    // attachAxes() binds them once the series is filled.
    m_chart->addAxis(m_valueAxis, Qt::AlignLeft);
    m_chart->addAxis(m_categoryAxis, Qt::AlignBottom);
    m_chart->addSeries(m_barSeries);
    m_chart->setBackgroundVisible(false);
}

void VTLQColumnChart::attachAxes()
{
    m_chart->setAxisY(m_valueAxis, m_barSeries);
    m_chart->setAxisX(m_categoryAxis, m_barSeries);
}

} // namespace VTLQtLib
