#include "VTLQChartControl.h"

#include <VTLQtLib/VTLQControlDefinitions.h>

#include <QGraphicsLayout>

namespace VTLQtLib {

QString VTLQChartImpl::caption() const
{
    const auto* view = widget->findChild<QtCharts::QChartView*>(QString(), Qt::FindDirectChildrenOnly);
    return view && view->chart() ? view->chart()->title() : QString();
}

template <class Impl>
VTLQChartControl<Impl>::VTLQChartControl(QWidget* parent)
    : VTLQControl<QWidget, Impl>(parent), m_chartView(new QtCharts::QChartView(this)), m_chart(new QtCharts::QChart)
{
    m_chartView->setContentsMargins(0, 0, 0, 0);
    // The view starts with a chart of its own; setChart hands that one back to the caller.
    QtCharts::QChart* defaultChart = m_chartView->chart();
    m_chartView->setChart(m_chart);
    delete defaultChart;
    m_chartView->setStyleSheet(
        QStringLiteral("background-color: rgba(0, 0, 0, 0); QGraphicsView{ background-color: rgba(0, 0, 0, 0); }"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chart->layout()->setContentsMargins(0, 0, 0, 0);
    m_chart->legend()->setAlignment(Qt::AlignBottom);
}

template <class Impl>
void VTLQChartControl<Impl>::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_chartView->setGeometry(0, 0, this->width(), this->height());
}

template class VTLQControl<QWidget, VTLQPieChartImpl>;
template class VTLQControl<QWidget, VTLQColumnChartImpl>;
template class VTLQChartControl<VTLQPieChartImpl>;
template class VTLQChartControl<VTLQColumnChartImpl>;

} // namespace VTLQtLib
