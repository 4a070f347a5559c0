#pragma once

#include "VTLQChartControl.h"

#include <QtCharts/QPieSeries>

namespace VTLQtLib {

// One pie series in a chart, for the application to fill.
class VTLQPieChart : public VTLQChartControl<VTLQPieChartImpl> {
    Q_OBJECT
public:
    explicit VTLQPieChart(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qtpiechart"); }

    QPieSeries* pieSeries() const { return m_pieSeries; }

private:
    QPieSeries* m_pieSeries;
};

} // namespace VTLQtLib
