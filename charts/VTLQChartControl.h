#pragma once

#include "VTLQBackgroundSkin.h"
#include "VTLQChartNamespace.h"

#include <VTLQtLib/VTLQControl.h>

#include <QPixmap>
#include <QWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

namespace VTLQtLib {

// A chart view that paints from a picture of its last painting while nothing in its scene
// changed and its size and pixel ratio are the same: a window repainted whole, or a control
// over it repainted, does not draw the chart again. It is the Qt view a chart control holds,
// not a control: the control template never sees its paint events, so it keeps the picture.
class VTLQChartPictureView : public QChartView {
public:
    explicit VTLQChartPictureView(QWidget* parent);

    // How many times the chart was drawn into a picture.
    int picturesRendered() const { return m_picturesRendered; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    int m_picturesRendered = 0;
};

// A chart control's skin, named by the chart's title, under the chart view that fills the control.
class VTLQChartImpl : public VTLQBackgroundSkinImpl {
public:
    static constexpr unsigned kForwardedEvents = ForwardResize;
    static constexpr QAccessible::Role kAccessibleRole = QAccessible::Chart;

    using VTLQBackgroundSkinImpl::VTLQBackgroundSkinImpl;

    QString caption() const override;
    void onResize(QResizeEvent* event) override;

    QChartView* chartView = nullptr;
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
