/*
 * Builds the plain-Qt reference dashboard: four chart views and an SVG map view in one grid. Each
 * chart view plays its series animations on first show, then lays out without animating on later
 * resizes. The map view refits itself on every resize until it is zoomed to a factor other than 1.
 */
#include "PlainDashboard.h"

#include "VTLQChartNamespace.h"

#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QGridLayout>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QPieSeries>
#include <QtCharts/QSplineSeries>
#include <QtCharts/QValueAxis>

namespace {

// Once painted, lays its chart out at once on a new size, as the dashboard's charts do, where
// Qt Charts would animate the series to every new plot area.
class StillOnResizeChartView : public QChartView {
public:
    using QChartView::QChartView;

protected:
    // Marks the first paint, after which resizeEvent stops animating the relayout.
    void paintEvent(QPaintEvent* event) override
    {
        m_painted = true;
        QChartView::paintEvent(event);
    }

    void resizeEvent(QResizeEvent* event) override
    {
        // Before the first paint, resizes animate as usual, so the first show still plays the
        // series animations.
        if (!m_painted) {
            QChartView::resizeEvent(event);
            return;
        }
        // Animation options are saved, switched off for this relayout only, then put back.
        const QChart::AnimationOptions animations = chart()->animationOptions();
        chart()->setAnimationOptions(QChart::NoAnimation);
        QChartView::resizeEvent(event);
        chart()->setAnimationOptions(animations);
    }

private:
    bool m_painted = false;
};

QChartView* pieChart(QWidget* parent)
{
    auto* series = new QPieSeries;
    series->append(QStringLiteral("第一产业"), 40);
    series->append(QStringLiteral("第二产业"), 30);
    series->append(QStringLiteral("第三产业"), 30);
    series->setHoleSize(0.5);
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("国内生产总值"));
    chart->addSeries(series);
    chart->setAnimationOptions(QChart::SeriesAnimations);
    return new StillOnResizeChartView(chart, parent);
}

QChartView* columnChart(QWidget* parent, const QString& title, bool withSpline)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    auto* set = new QBarSet(QStringLiteral("Data"));
    *set << 265.56 << 218.25 << 208.55 << 197.14 << 158.24;
    auto* series = new QBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    chart->addSeries(series);
    auto* categories = new QBarCategoryAxis;
    categories->append({QStringLiteral("上海"), QStringLiteral("江苏"), QStringLiteral("浙江"), QStringLiteral("安徽"),
                        QStringLiteral("福建")});
    auto* values = new QValueAxis;
    values->setRange(0, 300);
    chart->addAxis(categories, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(categories);
    series->attachAxis(values);
    if (withSpline) {
        auto* spline = new QSplineSeries;
        *spline << QPointF(0, 1) << QPointF(1, 2) << QPointF(2, 3) << QPointF(3, 2.5) << QPointF(4, 1.2);
        chart->addSeries(spline);
        auto* right = new QValueAxis;
        right->setRange(0, 5);
        chart->addAxis(right, Qt::AlignRight);
        // The spline shares the category axis, so its x values 0 to 4 line up with the five bars,
        // while its y values use the right axis from 0 to 5.
        spline->attachAxis(categories);
        spline->attachAxis(right);
    }
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::SeriesAnimations);
    return new StillOnResizeChartView(chart, parent);
}

} // namespace

PlainMapView::PlainMapView(QWidget* parent) : QGraphicsView(parent)
{
    // Registers the reference_map resources so that the ":/map/map/map.svg" path resolves.
    Q_INIT_RESOURCE(reference_map);
    setScene(new QGraphicsScene(this));
    m_item = new QGraphicsSvgItem(QStringLiteral(":/map/map/map.svg"));
    scene()->addItem(m_item);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setDragMode(QGraphicsView::ScrollHandDrag);
}

void PlainMapView::zoom(double factor)
{
    // Only a factor of exactly 1 keeps the view following its size; any other factor stops
    // resizeEvent refitting.
    m_fitted = factor == 1;
    // fitInView resets the scale first, so the factor is taken from the fitted scale rather than
    // piling up: zoom(2) called twice stays at 2 times fitted, not 4.
    fit();
    scale(factor, factor);
}

void PlainMapView::resizeEvent(QResizeEvent* event)
{
    // The base resize runs first, so the refit below uses the new viewport size.
    QGraphicsView::resizeEvent(event);
    if (m_fitted)
        fit();
}

void PlainMapView::fit()
{
    fitInView(m_item, Qt::KeepAspectRatio);
}

PlainMapView* buildPlainDashboard(QWidget* window)
{
    // The pie chart sits above one column chart on the left, the map spans both rows in the
    // middle, and the two spline charts fill the right column.
    auto* grid = new QGridLayout(window);
    auto* map = new PlainMapView(window);
    grid->addWidget(pieChart(window), 0, 0);
    grid->addWidget(columnChart(window, QStringLiteral("国内固定资产投资完成情况"), false), 1, 0);
    grid->addWidget(map, 0, 1, 2, 1);
    grid->addWidget(columnChart(window, QStringLiteral("社会用电量"), true), 0, 2);
    grid->addWidget(columnChart(window, QStringLiteral("五省市售电量及增长率"), true), 1, 2);
    return map;
}
