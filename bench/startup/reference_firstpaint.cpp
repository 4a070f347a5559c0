// The same four charts and map with plain Qt widgets and no skin library, ending at the
// first paint of the window.
#include "FirstPaint.h"
#include "VTLQChartNamespace.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QWidget>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QPieSeries>
#include <QtCharts/QSplineSeries>
#include <QtCharts/QValueAxis>

namespace {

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
    return new QChartView(chart, parent);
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
        spline->attachAxis(categories);
        spline->attachAxis(right);
    }
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::SeriesAnimations);
    return new QChartView(chart, parent);
}

QGraphicsView* mapView(QWidget* parent)
{
    auto* scene = new QGraphicsScene(parent);
    scene->addItem(new QGraphicsSvgItem(QStringLiteral(":/map/map/map.svg")));
    return new QGraphicsView(scene, parent);
}

} // namespace

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(reference_map);
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    auto* grid = new QGridLayout(&window);
    grid->addWidget(pieChart(&window), 0, 0);
    grid->addWidget(columnChart(&window, QStringLiteral("国内固定资产投资完成情况"), false), 1, 0);
    grid->addWidget(mapView(&window), 0, 1, 2, 1);
    grid->addWidget(columnChart(&window, QStringLiteral("社会用电量"), true), 0, 2);
    grid->addWidget(columnChart(&window, QStringLiteral("五省市售电量及增长率"), true), 1, 2);
    window.resize(1440, 860);
    exitOnFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
