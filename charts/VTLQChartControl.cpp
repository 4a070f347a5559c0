#include "VTLQChartControl.h"

#include <VTLQtLib/VTLQControlDefinitions.h>

#include <QGraphicsLayout>
#include <QPainter>

namespace VTLQtLib {

QString VTLQChartImpl::caption() const
{
    const auto* view = widget->findChild<QChartView*>(QString(), Qt::FindDirectChildrenOnly);
    return view && view->chart() ? view->chart()->title() : QString();
}

// Qt Charts animates the series to every new plot area. Series move when they first appear and
// when their data change: a chart already painted is laid out at once at its new size, with its
// animations held back and then handed back for the next change of data.
void VTLQChartImpl::onResize(QResizeEvent*)
{
    const QRect area(0, 0, widget->width(), widget->height());
    if (!chartView->hasPainted()) {
        chartView->setGeometry(area);
        return;
    }
    QChart* chart = chartView->chart();
    const QChart::AnimationOptions animations = chart->animationOptions();
    chart->setAnimationOptions(QChart::NoAnimation);
    chartView->setGeometry(area);
    chart->setAnimationOptions(animations);
}

template <class Impl>
VTLQChartControl<Impl>::VTLQChartControl(QWidget* parent) : VTLQControl<QWidget, Impl>(parent), m_chart(new QChart)
{
    auto* view = new VTLQChartPictureView(this);
    this->d()->chartView = view;
    view->setContentsMargins(0, 0, 0, 0);
    view->setFocusPolicy(Qt::NoFocus); // nothing in a chart answers keys: Tab passes it by
    // The view starts with a chart of its own; setChart hands that one back to the caller.
    QChart* defaultChart = view->chart();
    view->setChart(m_chart);
    delete defaultChart;
    view->setStyleSheet(
        QStringLiteral("background-color: rgba(0, 0, 0, 0); QGraphicsView{ background-color: rgba(0, 0, 0, 0); }"));
    view->setRenderHint(QPainter::Antialiasing);
    m_chart->layout()->setContentsMargins(0, 0, 0, 0);
    m_chart->legend()->setAlignment(Qt::AlignBottom);
}

template class VTLQControl<QWidget, VTLQPieChartImpl>;
template class VTLQControl<QWidget, VTLQColumnChartImpl>;
template class VTLQChartControl<VTLQPieChartImpl>;
template class VTLQChartControl<VTLQColumnChartImpl>;

} // namespace VTLQtLib
