#pragma once

// The dashboard's four charts and map with plain Qt widgets and no skin library: the
// reference of the start-up and map benchmarks.
#include <QGraphicsView>

class QGraphicsSvgItem;
class QGridLayout;

// The map in a graphics view, opened fitted and kept fitted through resizes until zoomed, as
// the dashboard's map view does.
class PlainMapView : public QGraphicsView {
public:
    explicit PlainMapView(QWidget* parent);
    // Scales to `factor` times the fitted scale; the view follows its size again only at 1.
    void zoom(double factor);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    QGraphicsSvgItem* m_item;
    bool m_fitted = true;
};

// Lays out the charts and the map in `window` (which takes a grid layout) and answers the map.
PlainMapView* buildPlainDashboard(QWidget* window);
