#pragma once

// Qt 5 declares the chart classes in the namespace QtCharts, Qt 6 in Qt's own namespace; after
// this header they are named unqualified under both.

#include <QtCharts/QChartGlobal>

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
QT_CHARTS_USE_NAMESPACE
#endif
