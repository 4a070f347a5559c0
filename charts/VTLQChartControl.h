#pragma once

#include "VTLQBackgroundSkin.h"
#include "VTLQChartNamespace.h"

#include <VTLQtLib/VTLQControl.h>
#include <VTLQtLib/VTLQPicturedView.h>

#include <QWidget>

#include <QtCharts/QChart>
#include <QtCharts/QChartView>

namespace VTLQtLib {

// The chart view a chart control holds: it paints from a picture of its chart.
using VTLQChartPictureView = VTLQPicturedView<QChartView>;

// A chart control's skin, named by the chart's title, under the chart view that fills the control.
class VTLQChartImpl : public VTLQBackgroundSkinImpl {
public:
    static constexpr unsigned kForwardedEvents = ForwardResize;
    static constexpr QAccessible::Role kAccessibleRole = QAccessible::Chart;

    using VTLQBackgroundSkinImpl::VTLQBackgroundSkinImpl;

    QString caption() const override;
    void onResize(QResizeEvent* event) override;

    VTLQChartPictureView* chartView = nullptr;
};

// In designer mode the charts show sample series once their element is built.
class VTLQPieChart;
class VTLQColumnChart;

class VTLQPieChartImpl : public VTLQControlImpl<VTLQPieChart, VTLQChartImpl> {
public:
    using VTLQControlImpl::VTLQControlImpl;
    void onChildrenLoaded() override;
};

class VTLQColumnChartImpl : public VTLQControlImpl<VTLQColumnChart, VTLQChartImpl> {
public:
    using VTLQControlImpl::VTLQControlImpl;
    void onChildrenLoaded() override;
};

// A chart on a transparent chart view that fills the control, over the control's skin.
template <class Impl>
class VTLQChartControl : public VTLQControl<QWidget, Impl> {
public:
    explicit VTLQChartControl(QWidget* parent);

    QChartView* chartView() const { return this->d()->chartView; }
    QChart* chart() const { return m_chart; }

protected:
    QChart* m_chart;
};

} // namespace VTLQtLib
