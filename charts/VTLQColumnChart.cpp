#include "VTLQColumnChart.h"

#include "VTLQChartSamples.h"

#include <VTLQtLib/VTLQDesignerMode.h>

namespace VTLQtLib {

void VTLQColumnChartImpl::onChildrenLoaded()
{
    if (isDesignerMode())
        fillColumnSamples(owner());
}

VTLQColumnChart::VTLQColumnChart(QWidget* parent)
    : VTLQChartControl(parent), m_valueAxis(nullptr), m_categoryAxis(nullptr), m_barSeries(new QBarSeries(this))
{
    m_categoryAxis = new QBarCategoryAxis(this);
    m_valueAxis = new QValueAxis(this);
    // The axes join the chart before the series does, so nothing is bound to it yet;
    // attachAxes() binds them once the series is filled.
    m_chart->addAxis(m_valueAxis, Qt::AlignLeft);
    m_chart->addAxis(m_categoryAxis, Qt::AlignBottom);
    m_chart->addSeries(m_barSeries);
    m_chart->setBackgroundVisible(false);
}

void VTLQColumnChart::attachAxes()
{
    m_barSeries->attachAxis(m_valueAxis);
    m_barSeries->attachAxis(m_categoryAxis);
}

} // namespace VTLQtLib
