#pragma once

#include "VTLQChartNamespace.h"

#include <VTLQtLib/VTLQWindow.h>

#include <QStringList>
#include <QVariant>
#include <QtCharts/QChartView>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QScrollArea;
namespace VTLQtLib {
class VTLQColumnChart;
class VTLQPieChart;
class VTLQSvgView;
} // namespace VTLQtLib

// The dashboard: the window described by "MainFrame.json", its four charts filled with the
// regional statistics, the map, the close button and the maximise check box. A window smaller
// than the description's least size (its "minW" and "minH", as on a small or highly scaled
// screen) lays its controls out at that size and scrolls them, so that none covers another.
class VTLQtPanoptra : public VTLQtLib::VTLQWindow {
    Q_OBJECT
public:
    explicit VTLQtPanoptra(QWidget* parent = nullptr);

    // Names of the elements the dashboard needs that the description did not provide.
    const QStringList& missingElements() const { return m_missing; }

public slots:
    // Replaces bar values of the chart in chartForValues; nothing while none is assigned.
    void valueChanged(QVariant value);
    void clickedEvent();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    template <class T>
    T* child(const char* name);
    void scrollBeyondLeastSize();
    void fillPieChart(const QFont& titleFont);
    void fillColumnChart(VTLQtLib::VTLQColumnChart* chart, const QString& title, const QBrush& brush, const QPen* pen,
                         const QFont& titleFont);
    void addSplineOverlay(VTLQtLib::VTLQColumnChart* chart);

    QChartView* m_chartForValues = nullptr;
    VTLQtLib::VTLQPieChart* m_pieChart = nullptr;
    VTLQtLib::VTLQColumnChart* m_column1 = nullptr;
    VTLQtLib::VTLQColumnChart* m_column2 = nullptr;
    VTLQtLib::VTLQColumnChart* m_column3 = nullptr;
    VTLQtLib::VTLQSvgView* m_svgView = nullptr;
    QPushButton* m_btnClose = nullptr;
    QCheckBox* m_cbkMax = nullptr;
    QRadioButton* m_radMenu1 = nullptr;
    QScrollArea* m_scroller = nullptr;
    QStringList m_missing;
};
