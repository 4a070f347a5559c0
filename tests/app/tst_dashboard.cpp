// The dashboard window offscreen: chart contents, the close and maximise slots, the map view.
#include "VTLQApplicationTypes.h"
#include "VTLQColumnChart.h"
#include "VTLQLibrary.h"
#include "VTLQPieChart.h"
#include "VTLQScrollBar.h"
#include "VTLQSvgItem.h"
#include "VTLQSvgView.h"
#include "VTLQtPanoptra.h"

#include <QCheckBox>
#include <QDir>
#include <QFontDatabase>
#include <QGraphicsTextItem>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QtCharts/QBarSet>
#include <QtCharts/QLegend>
#include <QtCharts/QSplineSeries>

#include <memory>

using namespace VTLQtLib;

namespace {

// The five category labels every column chart's category axis must carry; the QStringList
// comparison goes element by element, so their order matters as well as their texts.
const QStringList kProvinces = {QStringLiteral("上海"), QStringLiteral("江苏"), QStringLiteral("浙江"),
                                QStringLiteral("安徽"), QStringLiteral("福建")};
// The one text colour shared by the chart titles, the legend, the axis labels and the bar and
// slice labels checked below.
const QColor kLabelColour(0xA8, 0xC7, 0xD4);

// Returns the first series of the chart that is a spline, or null when there is none;
// columnChartContents uses the null to tell a chart without a line from one with a line.
QSplineSeries* splineOf(QChart* chart)
{
    for (QAbstractSeries* series : chart->series()) {
        if (auto* spline = qobject_cast<QSplineSeries*>(series))
            return spline;
    }
    return nullptr;
}

// The stops of a brush's gradient, with its start and final points: what a bar or slice is
// filled with.
QString gradientOf(const QBrush& brush)
{
    // The cast pointer is read only after the style check confirms a linear gradient; any other
    // brush gives the fixed text below, so a failed comparison still prints something readable.
    const auto* gradient = static_cast<const QLinearGradient*>(brush.gradient());
    if (brush.style() != Qt::LinearGradientPattern || !gradient)
        return QStringLiteral("no linear gradient");
    // For a gradient from (0,0) to (0,200) with stops 0 and 1 this builds "(0,0)-(0,200), 0
    // #ff3f9df7, 1 #ff0bd4d3": the end points first, then each stop's position and colour.
    QStringList parts{QStringLiteral("(%1,%2)-(%3,%4)")
                          .arg(gradient->start().x())
                          .arg(gradient->start().y())
                          .arg(gradient->finalStop().x())
                          .arg(gradient->finalStop().y())};
    for (const QGradientStop& stop : gradient->stops())
        parts << QStringLiteral("%1 %2").arg(stop.first).arg(stop.second.name(QColor::HexArgb));
    return parts.join(QLatin1String(", "));
}

// The texts Qt Charts shows for one axis.
QStringList axisLabels(QChart* chart, QAbstractAxis* axis)
{
    QStringList labels;
    // A right-hand axis has its labels between the plot area's right edge and the chart's right
    // side; any other axis is taken to have its labels between the chart's left side and the plot
    // area's left edge.
    const QRectF band = axis->alignment() == Qt::AlignRight
                            ? QRectF(chart->plotArea().right(), 0, chart->size().width(), chart->size().height())
                            : QRectF(0, 0, chart->plotArea().left(), chart->size().height());
    // Every visible, non-empty text item in the chart's scene whose centre falls inside that strip
    // counts as one of the axis's labels.
    for (QGraphicsItem* item : chart->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (text && text->isVisible() && !text->toPlainText().isEmpty() &&
            band.contains(text->sceneBoundingRect().center()))
            labels << text->toPlainText();
    }
    // The sort is numeric so the scene's item order does not matter: "0.00", "1.25" and "5.00"
    // come out in value order, while a text that is not a number reads as 0.
    std::sort(labels.begin(), labels.end(),
              [](const QString& a, const QString& b) { return a.toDouble() < b.toDouble(); });
    return labels;
}

void sendWheel(QWidget* widget, int delta)
{
    const QPoint centre = widget->rect().center();
    // A vertical wheel step at the widget's centre: angle delta (0, delta), no pixel delta, no
    // buttons or modifiers, not inverted. sendEvent delivers it synchronously, so the view's
    // handler has already run when this returns; 120 is one standard notch.
    QWheelEvent event(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// Each test function gets a new window from init and loses it in cleanup, so maximising, closing
// or zooming in one test never carries over into the next.
class DashboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pieChartContents();
    void columnChartContents_data();
    void columnChartContents();
    void closeButtonClosesWindow();
    void maximiseCheckBoxTogglesWindow();
    void checkBoxMirrorsMaximisedState();
    void otherSendersDoNothing();
    void valueChangedWithoutChartIsHarmless();
    void radioButtonStartsChecked();
    void chartTextFallsBackToTheDashboardFont();
    void smallerWindowScrollsTheLeastSize_data();
    void smallerWindowScrollsTheLeastSize();

    void wheelZoomSteps_data();
    void wheelZoomSteps();
    void failedLoadKeepsNullBounds();
    void mapResourceLoads();
    void scrollBarThicknessFromSubObject();

private:
    std::unique_ptr<VTLQtPanoptra> window;
};

void DashboardTest::initTestCase()
{
    // The library and the application types are set up once, before init constructs any window.
    initializeLibrary();
    registerApplicationTypes();
    // No package: the description is taken as a loose file from the working directory.
    QVERIFY(QDir::setCurrent(QStringLiteral(VTLQ_APP_FIXTURES)));
}

void DashboardTest::init()
{
    window = std::make_unique<VTLQtPanoptra>();
    // missingElements names the described elements that could not be built; they are joined with
    // commas to make the failure message.
    QVERIFY2(window->missingElements().isEmpty(), qPrintable(window->missingElements().join(QLatin1Char(','))));
    window->show();
    // Waiting for exposure gives the window and its charts their real geometry before any test
    // reads sizes or label positions.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void DashboardTest::cleanup()
{
    window.reset();
}

void DashboardTest::pieChartContents()
{
    auto* pie = window->findChild<VTLQPieChart*>(QStringLiteral("pieChart"));
    QVERIFY(pie);
    QChart* chart = pie->chart();
    QCOMPARE(chart->title(), QStringLiteral("国内生产总值"));
    QCOMPARE(chart->titleBrush().color(), kLabelColour);
    QCOMPARE(chart->titleFont().pointSize(), 10);
    QCOMPARE(chart->animationOptions(), QChart::SeriesAnimations);
    QVERIFY(chart->legend()->isVisible());
    QCOMPARE(chart->legend()->alignment(), Qt::AlignBottom);
    QCOMPARE(chart->legend()->labelColor(), kLabelColour);

    QPieSeries* series = pie->pieSeries();
    // A hole of half the radius makes the pie a ring.
    QCOMPARE(series->holeSize(), 0.5);
    const QStringList labels = {QStringLiteral("第一产业"), QStringLiteral("第二产业"), QStringLiteral("第三产业")};
    const QList<qreal> values = {40, 30, 30};
    const QList<QColor> labelColours = {QColor(0x0B, 0xD3, 0xD3), QColor(0xFF, 0x4F, 0x8B), QColor(0x89, 0x69, 0xFB)};
    QCOMPARE(series->count(), 3);
    // Slices are checked by index, so their order must follow the description as well as their
    // labels, values and colours.
    for (int i = 0; i < 3; ++i) {
        QPieSlice* slice = series->slices().at(i);
        QCOMPARE(slice->label(), labels.at(i));
        QCOMPARE(slice->value(), values.at(i));
        QCOMPARE(slice->labelColor(), labelColours.at(i));
        QVERIFY(slice->isLabelVisible());
        QCOMPARE(slice->borderWidth(), 0.0);
    }
    // Each slice is filled from top to bottom, from (0,0) to (0,200), between two opaque stops.
    QCOMPARE(gradientOf(series->slices().at(0)->brush()), QStringLiteral("(0,0)-(0,200), 0 #ff3f9df7, 1 #ff0bd4d3"));
    QCOMPARE(gradientOf(series->slices().at(1)->brush()), QStringLiteral("(0,0)-(0,200), 0 #ffff7ccd, 1 #ffff4982"));
    QCOMPARE(gradientOf(series->slices().at(2)->brush()), QStringLiteral("(0,0)-(0,200), 0 #ffdd85f3, 1 #ff7a65fd"));
}

void DashboardTest::columnChartContents_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("hasSpline");
    QTest::addColumn<QString>("gradient");
    // One row per column chart; only the first has no spline, and each has its own bar gradient.
    QTest::newRow("column1") << "column1" << QStringLiteral("国内固定资产投资完成情况") << false
                             << QStringLiteral("(0,0)-(0,200), 0 #ff3f9df7, 1 #ff13cbd8");
    QTest::newRow("column2") << "column2" << QStringLiteral("社会用电量") << true
                             << QStringLiteral("(0,0)-(0,200), 0 #ffff98a0, 1 #ff251e3a");
    // The alpha byte of 0x50383766 is not read: the colour is opaque.
    QTest::newRow("column3") << "column3" << QStringLiteral("五省市售电量及增长率") << true
                             << QStringLiteral("(0,0)-(0,200), 0 #ff1cb7cc, 1 #ff383766");
}

void DashboardTest::columnChartContents()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(bool, hasSpline);
    QFETCH(QString, gradient);
    auto* column = window->findChild<VTLQColumnChart*>(name);
    QVERIFY(column);
    QChart* chart = column->chart();
    QCOMPARE(chart->title(), title);
    QVERIFY(!chart->legend()->isVisible());
    // All three charts share the province categories, the 0 to 300 value range and the label
    // colour; only the title, the spline and the gradient differ from row to row.
    QCOMPARE(column->categoryAxis()->categories(), kProvinces);
    QCOMPARE(column->valueAxis()->min(), 0.0);
    QCOMPARE(column->valueAxis()->max(), 300.0);
    QVERIFY(!column->valueAxis()->isGridLineVisible());
    QVERIFY(!column->categoryAxis()->isGridLineVisible());
    QCOMPARE(column->categoryAxis()->labelsColor(), kLabelColour);
    QCOMPARE(column->valueAxis()->labelsColor(), kLabelColour);
    QCOMPARE(chart->titleBrush().color(), kLabelColour);

    QBarSeries* bars = column->barSeries();
    // Exactly one bar set per chart, carrying the same five values in every row.
    QCOMPARE(bars->barSets().size(), 1);
    QBarSet* set = bars->barSets().first();
    QCOMPARE(set->label(), QStringLiteral("Data"));
    const QList<qreal> values = {265.56, 218.25, 208.55, 197.14, 158.24};
    for (int i = 0; i < values.size(); ++i)
        QCOMPARE(set->at(i), values.at(i));
    QCOMPARE(set->labelColor(), kLabelColour);
    QCOMPARE(gradientOf(set->brush()), gradient);
    // A solid white outline one pixel wide: the third chart's pen, or the theme's pen
    // recoloured by the border colour (which makes the two look the same).
    QCOMPARE(set->pen(), QPen(Qt::white));
    QVERIFY(bars->isLabelsVisible());
    QCOMPARE(bars->barWidth(), 0.3);
    QCOMPARE(bars->labelsPosition(), QAbstractBarSeries::LabelsOutsideEnd);
    QVERIFY(bars->attachedAxes().contains(column->valueAxis()));
    QVERIFY(bars->attachedAxes().contains(column->categoryAxis()));

    // The row's hasSpline decides whether a spline must exist; the first chart stops here after
    // confirming it has none.
    QSplineSeries* spline = splineOf(chart);
    QCOMPARE(spline != nullptr, hasSpline);
    if (!spline)
        return;
    QCOMPARE(spline->count(), 5);
    // The spline's x values are category indices, so index 3 is the fourth province, at 2.5.
    QCOMPARE(spline->at(3), QPointF(3, 2.5));
    // Only the vertical axes attached to the spline: exactly one, a right-hand value axis running
    // from 0 to 5 with grid lines, unlike the bars' value axis.
    const QList<QAbstractAxis*> rightAxes = chart->axes(Qt::Vertical, spline);
    QCOMPARE(rightAxes.size(), 1);
    auto* right = qobject_cast<QValueAxis*>(rightAxes.first());
    QVERIFY(right);
    QCOMPARE(right->alignment(), Qt::AlignRight);
    QCOMPARE(right->min(), 0.0);
    QCOMPARE(right->max(), 5.0);
    QCOMPARE(right->labelsColor(), kLabelColour);
    QVERIFY(right->isGridLineVisible());
    // Five labels from 0 to 5 mean four intervals of 1.25, each printed with two decimals.
    QCOMPARE(axisLabels(chart, right), (QStringList{"0.00", "1.25", "2.50", "3.75", "5.00"}));
    QVERIFY(chart->axes(Qt::Horizontal, spline).contains(column->categoryAxis()));
}

void DashboardTest::closeButtonClosesWindow()
{
    auto* close = window->findChild<QPushButton*>(QStringLiteral("btnClose"));
    QTest::mouseClick(close, Qt::LeftButton);
    // A click on the close button leaves the window hidden.
    QVERIFY(!window->isVisible());
}

void DashboardTest::maximiseCheckBoxTogglesWindow()
{
    auto* maximise = window->findChild<QCheckBox*>(QStringLiteral("cbkMax"));
    // The click goes to a fixed point of the check box rather than its centre; the first click
    // maximises and checks it, the second restores and unchecks it.
    QTest::mouseClick(maximise, Qt::LeftButton, {}, QPoint(8, 12));
    QVERIFY(window->isMaximized());
    // Polled, because the window system applies the new geometry after the call returns; a
    // maximised window fills the screen's available area.
    QTRY_COMPARE(window->size(), window->screen()->availableGeometry().size());
    QVERIFY(maximise->isChecked());

    QTest::mouseClick(maximise, Qt::LeftButton, {}, QPoint(8, 12));
    QVERIFY(!window->isMaximized());
    // Restoring brings back 900 x 600, the size the description gives.
    QTRY_COMPARE(window->size(), QSize(900, 600));
    QVERIFY(!maximise->isChecked());
}

// The reverse path: the window's state changes from outside and the check box follows it.
void DashboardTest::checkBoxMirrorsMaximisedState()
{
    auto* maximise = window->findChild<QCheckBox*>(QStringLiteral("cbkMax"));
    window->showMaximized();
    QTRY_VERIFY(maximise->isChecked());
    window->showNormal();
    QTRY_COMPARE(window->size(), QSize(900, 600));
    QVERIFY(!maximise->isChecked());
}

void DashboardTest::otherSendersDoNothing()
{
    QPushButton stranger;
    // The clicked slot is tied to a button that is neither the close button nor the maximise box;
    // the window must stay visible and un-maximised, so the slot acts on its sender.
    connect(&stranger, SIGNAL(clicked()), window.get(), SLOT(clickedEvent()));
    stranger.click();
    QVERIFY(window->isVisible());
    QVERIFY(!window->isMaximized());
}

void DashboardTest::valueChangedWithoutChartIsHarmless()
{
    // The slot is called by name with a plain number while no chart is involved; only the success
    // of the invocation is checked, so it must exist with that signature and return normally.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "valueChanged", Q_ARG(QVariant, QVariant(12.5))));
}

void DashboardTest::radioButtonStartsChecked()
{
    // Of the menu radio buttons the first is checked from the start and the second is not.
    QVERIFY(window->findChild<QRadioButton*>(QStringLiteral("radMenu1"))->isChecked());
    QVERIFY(!window->findChild<QRadioButton*>(QStringLiteral("radMenu2"))->isChecked());
}

void DashboardTest::chartTextFallsBackToTheDashboardFont()
{
    // The requested title family is not on the system: the dashboard's CJK font stands in.
    QVERIFY(!QFontDatabase().families().contains(QStringLiteral("微软雅黑")));
    auto* column = window->findChild<VTLQColumnChart*>(QStringLiteral("column1"));
    const QString dashboardFamily = QStringLiteral("Noto Sans CJK SC");
    // QFontInfo reports the family actually resolved, while the families list checked below only
    // shows that the dashboard font ends the requested list as its fallback.
    QCOMPARE(QFontInfo(column->chart()->titleFont()).family(), dashboardFamily);
    QCOMPARE(column->chart()->titleFont().pointSize(), 10);
    QCOMPARE(column->categoryAxis()->labelsFont().families().last(), dashboardFamily);
    auto* pie = window->findChild<VTLQPieChart*>(QStringLiteral("pieChart"));
    QCOMPARE(QFontInfo(pie->chart()->titleFont()).family(), dashboardFamily);
    QCOMPARE(pie->pieSeries()->slices().at(0)->labelFont().families().last(), dashboardFamily);
    QCOMPARE(pie->chart()->legend()->font().families().last(), dashboardFamily);
}

// The fixture's least size is 880 x 560: a smaller window lays the controls out at that size
// and scrolls them; the close button at x 840 is reached by scrolling.
void DashboardTest::smallerWindowScrollsTheLeastSize_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<QSize>("laidOut");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("described size") << QSize(900, 600) << QSize(900, 600) << false;
    QTest::newRow("least size") << QSize(880, 560) << QSize(880, 560) << false;
    QTest::newRow("smaller both ways") << QSize(600, 400) << QSize(880, 560) << true;
}

void DashboardTest::smallerWindowScrollsTheLeastSize()
{
    QFETCH(QSize, windowSize);
    QFETCH(QSize, laidOut);
    QFETCH(bool, scrolls);
    // A fixed size stops the window system from growing the window back; the posted events are
    // then flushed so the resize and layout have taken effect before geometry is read.
    window->setFixedSize(windowSize);
    QCoreApplication::sendPostedEvents();
    auto* close = window->findChild<QPushButton*>(QStringLiteral("btnClose"));
    // The close button's parent is the content widget held in the scroll area, whose size shows
    // the size the controls were laid out at.
    QWidget* content = close->parentWidget();
    QCOMPARE(content->size(), laidOut);
    // The button keeps its place in content coordinates at every window size: 840 + 40 = 880, the
    // right edge of the least width.
    QCOMPARE(close->geometry(), QRect(840, 8, 40, 24));
    auto* scroller = window->findChild<QScrollArea*>();
    QVERIFY(scroller);
    QScrollBar* horizontal = scroller->horizontalScrollBar();
    // Both scroll bars appear only in the row smaller than the least size.
    QCOMPARE(horizontal->isVisible(), scrolls);
    QCOMPARE(scroller->verticalScrollBar()->isVisible(), scrolls);
    // After scrolling fully to the right the button, mapped into window coordinates, must lie
    // wholly inside the window.
    horizontal->setValue(horizontal->maximum());
    const QRect shown(close->mapTo(window.get(), QPoint(0, 0)), close->size());
    QVERIFY2(window->rect().contains(shown), qPrintable(QStringLiteral("the close button at %1, %2 of a window %3 wide")
                                                            .arg(shown.x())
                                                            .arg(shown.y())
                                                            .arg(window->width())));
}

void DashboardTest::wheelZoomSteps_data()
{
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<QList<int>>("reported");
    // Values reported are the scale times 1000, truncated. The rows fit a factor of 1.15 per step:
    // 1000 × 1.15 = 1150, 1150 × 1.15 = 1322.5 → 1322, on up to 3000, while one step back gives
    // 1000 / 1.15 ≈ 869. A zero delta counts as a step back, eight notches in one event as one
    // step.
    QTest::newRow("one forward") << QList<int>{120} << QList<int>{1150};
    QTest::newRow("one back") << QList<int>{-120} << QList<int>{869};
    QTest::newRow("zero delta zooms out") << QList<int>{0} << QList<int>{869};
    QTest::newRow("large delta is one step") << QList<int>{960} << QList<int>{1150};
    QTest::newRow("upper bound") << QVector<int>(10, 120).toList()
                                 << QList<int>{1150, 1322, 1520, 1749, 2011, 2313, 2660, 3000, 3000, 3000};
    // An empty list marks the row that is checked against the fitted scale; 36 steps back is more
    // than enough to reach it.
    QTest::newRow("lower bound") << QVector<int>(36, -120).toList() << QList<int>{};
}

void DashboardTest::wheelZoomSteps()
{
    QFETCH(QList<int>, deltas);
    QFETCH(QList<int>, reported);
    auto* view = window->findChild<VTLQSvgView*>(QStringLiteral("svgview"));
    // From the map's own size; it opens smaller, fitted to the view.
    view->setScale(1.0);
    QSignalSpy spy(view, &VTLQSvgView::scaleChanged);
    for (int delta : deltas)
        sendWheel(view->viewport(), delta);
    // Every wheel event emits exactly one scaleChanged, even when the scale is already at its
    // bound, as the three repeated 3000s show.
    QCOMPARE(spy.size(), deltas.size());
    if (reported.isEmpty()) {
        // Zooming out ends at the whole map, fitted to the view.
        QVERIFY(view->fittedScale() > 0.4 && view->fittedScale() < 0.869);
        // The last report is the fitted scale times 1000, truncated by the int conversion just as
        // the other reports are.
        QCOMPARE(spy.last().at(0).toInt(), int(view->fittedScale() * 1000));
        QCOMPARE(view->currentScale(), view->fittedScale());
        return;
    }
    for (int i = 0; i < reported.size(); ++i)
        QCOMPARE(spy.at(i).at(0).toInt(), reported.at(i));
}

void DashboardTest::failedLoadKeepsNullBounds()
{
    VTLQSvgView view;
    // Loading a resource path that does not exist returns false and leaves the item's bounds null.
    QVERIFY(!view.loadSvg(QStringLiteral(":/no/such.svg")));
    QVERIFY(view.item()->boundingRect().isNull());
}

void DashboardTest::mapResourceLoads()
{
    auto* view = window->findChild<VTLQSvgView*>(QStringLiteral("svgview"));
    // The loaded map's bounds equal its document's size of 595 by 841.
    QCOMPARE(view->item()->boundingRect(), QRectF(0, 0, 595, 841));
}

void DashboardTest::scrollBarThicknessFromSubObject()
{
    auto* view = window->findChild<VTLQSvgView*>(QStringLiteral("svgview"));
    const QString expected =
        QStringLiteral("QScrollBar::vertical{ width:12; } QScrollBar::horizontal{ height:12; } "
                       "QScrollBar::add-line:vertical{ width:12px;width:12px; subcontrol-origin: margin;} "
                       "QScrollBar::sub-line:vertical{ width:12px;width:12px;subcontrol-origin: margin; }");
    // The style sheet is compared as exact text, including its spacing; both bars carry the same
    // one.
    QCOMPARE(view->horizontalScrollBar()->styleSheet(), expected);
    QCOMPARE(view->verticalScrollBar()->styleSheet(), expected);
    // The vertical bar is the library's own scroll bar type, not a plain one.
    QVERIFY(qobject_cast<VTLQScrollBar*>(view->verticalScrollBar()));
}

QTEST_MAIN(DashboardTest)
#include "tst_dashboard.moc"
