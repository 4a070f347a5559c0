#pragma once

#include "VTLQChartControl.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QValueAxis>

namespace VTLQtLib {

// One bar series on a category axis and a value axis, for the application to fill.
class VTLQColumnChart : public VTLQChartControl<VTLQColumnChartImpl> {
    Q_OBJECT
public:
    explicit VTLQColumnChart(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qtcolumnchart"); }

    QValueAxis* valueAxis() const { return m_valueAxis; }
    QBarCategoryAxis* categoryAxis() const { return m_categoryAxis; }
    QBarSeries* barSeries() const { return m_barSeries; }
    // Binds both axes to the bar series; call it once the series is filled.
    void attachAxes();

private:
    QValueAxis* m_valueAxis;
    QBarCategoryAxis* m_categoryAxis;
    QBarSeries* m_barSeries;
};

} // namespace VTLQtLib
