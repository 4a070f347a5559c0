/*
 * Builds the dashboard from MainFrame.json and moves its controls into a scroll area kept at least
 * the description's least size. It looks up the named controls it needs through child, which
 * records absent names in m_missing; the constructor returns early when any is missing, and
 * runPanoptra checks missingElements before showing the window. Otherwise it fills the pie chart
 * and three column charts with fixed regional figures, using one shared gradient whose stops are
 * reset per brush, and then applies the font fallback to every chart text. clickedEvent handles
 * the close button and the maximise box, and resizeEvent keeps the scroll area and the box in step
 * with the window.
 */
#include "VTLQtPanoptra.h"

#include "VTLQApplicationTypes.h"
#include "VTLQColumnChart.h"
#include "VTLQPieChart.h"
#include "VTLQSvgView.h"

#include <VTLQtLib/IVTLQControlBase.h>
#include <VTLQtLib/VTLQControlBaseImpl.h>
#include <VTLQtLib/VTLQDescriptionLoader.h>

#include <QCheckBox>
#include <QLinearGradient>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QtCharts/QBarSet>
#include <QtCharts/QSplineSeries>

using namespace VTLQtLib;

namespace {

// One ARGB colour for titles, axis labels, bar labels and the pie legend.
const QRgb kLabelColour = 0xFFA8C7D4;
// The bars that scroll a window smaller than the dashboard, in the colours of the map's.
const char* const kScrollerBarStyle =
    "QScrollBar { background: #0b1d33; width: 8px; height: 8px; margin: 0; }"
    "QScrollBar::handle { background: #23557f; border-radius: 3px; min-width: 32px; min-height: 32px; }"
    "QScrollBar::handle:hover { background: #3585c0; }"
    "QScrollBar::handle:pressed { background: #4fb2ec; }"
    "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; }"
    "QScrollBar::add-page, QScrollBar::sub-page { background: none; }";
const QRgb kScrollerCorner = 0xFF0B1D33;
const QStringList kProvinces = {QStringLiteral("上海"), QStringLiteral("江苏"), QStringLiteral("浙江"),
                                QStringLiteral("安徽"), QStringLiteral("福建")};
// One value per province, in the order of kProvinces; the value axis range of 0 to 300 set in
// fillColumnChart covers the largest, 265.56.
const QList<qreal> kProvinceValues = {265.56, 218.25, 208.55, 197.14, 158.24};

struct Slice {
    const char* label;
    qreal value;
    QRgb gradientStart;
    QRgb gradientEnd;
    QRgb labelColour;
};

// The values 40, 30 and 30 sum to 100, so each slice's share of the ring equals its value in
// percent.
const Slice kSectorSlices[] = {
    {"第一产业", 40, 0xFF3F9DF7, 0xFF0BD4D3, 0xFF0BD3D3},
    {"第二产业", 30, 0xFFFF7CCD, 0xFFFF4982, 0xFFFF4F8B},
    {"第三产业", 30, 0xFFDD85F3, 0xFF7A65FD, 0xFF8969FB},
};

// Every gradient brush comes from one vertical gradient whose two stops are reset per brush.
QBrush gradientBrush(QLinearGradient& gradient, QRgb start, QRgb end)
{
    // QBrush copies the gradient, so resetting the stops for the next brush leaves brushes already
    // made unchanged; setting a colour at position 0 or 1 replaces the stop already there.
    gradient.setColorAt(0.0, QColor(start));
    gradient.setColorAt(1.0, QColor(end));
    return QBrush(gradient);
}

// `font` with the family the rest of the dashboard writes Chinese in behind its own, so that
// a family missing on the system falls back to that one rather than to whatever fontconfig picks.
QFont withDashboardFallback(QFont font)
{
    // The original family stays first, so nothing changes where it is installed; e.g. a legend in
    // Arial gets the families Arial, then Noto Sans CJK SC.
    font.setFamilies({font.family(), QStringLiteral("Noto Sans CJK SC")});
    return font;
}

// Every text of a filled chart, the title aside, falls back like the title.
void useDashboardFallback(QChart* chart)
{
    chart->legend()->setFont(withDashboardFallback(chart->legend()->font()));
    for (QAbstractAxis* axis : chart->axes())
        axis->setLabelsFont(withDashboardFallback(axis->labelsFont()));
    // Only pie and bar series carry label fonts here. The spline from addSplineOverlay falls
    // through both casts, and its right-hand axis is covered by the axes loop above.
    for (QAbstractSeries* series : chart->series()) {
        if (auto* pie = qobject_cast<QPieSeries*>(series)) {
            for (QPieSlice* slice : pie->slices())
                slice->setLabelFont(withDashboardFallback(slice->labelFont()));
        } else if (auto* bars = qobject_cast<QBarSeries*>(series)) {
            for (QBarSet* set : bars->barSets())
                set->setLabelFont(withDashboardFallback(set->labelFont()));
        }
    }
}

void setTitle(QChart* chart, const QString& title, const QFont& font)
{
    chart->setTitle(title);
    chart->setTitleBrush(QBrush(QColor(kLabelColour)));
    chart->setTitleFont(font);
}

// What the window scrolls: the description's controls, laid out over its whole area.
class DashboardContent : public QWidget {
protected:
    // Reapplies the description's layout each time the scroll area resizes this content. Because
    // the scroll area is widget-resizable, the content never goes below the minimum size set in
    // scrollBeyondLeastSize.
    void resizeEvent(QResizeEvent*) override { applyLayoutToChildren(this); }
};

} // namespace

VTLQtPanoptra::VTLQtPanoptra(QWidget* parent) : VTLQWindow(parent)
{
    // Loading creates the controls as direct children of the window; they must exist before
    // scrollBeyondLeastSize moves them into the scroll area.
    loadWindowDescription(this, QStringLiteral("MainFrame.json"));
    scrollBeyondLeastSize();
    // The window is called what its caption bar says; assistive technology reads it there.
    if (IVTLQControlBase* title = controlOf(findChild<QWidget*>(QStringLiteral("title"))))
        setWindowTitle(title->impl()->caption());
    // Each lookup searches recursively, so the reparenting into the scroll area does not hide the
    // controls. A missing name is recorded and the lookups go on, so m_missing lists every absent
    // element.
    m_svgView = child<VTLQSvgView>("svgview");
    if (m_svgView)
        m_svgView->loadSvg(mapDocumentPath());
    m_btnClose = child<QPushButton>("btnClose");
    m_cbkMax = child<QCheckBox>("cbkMax");
    m_radMenu1 = child<QRadioButton>("radMenu1");
    m_pieChart = child<VTLQPieChart>("pieChart");
    m_column1 = child<VTLQColumnChart>("column1");
    m_column2 = child<VTLQColumnChart>("column2");
    m_column3 = child<VTLQColumnChart>("column3");
    // The code below uses these controls without null checks, so it runs only when all eight
    // lookups succeeded.
    if (!m_missing.isEmpty())
        return;

    m_radMenu1->setChecked(true);
    // String-based connections; both sources reach clickedEvent, which tells them apart through
    // sender().
    connect(m_btnClose, SIGNAL(clicked()), this, SLOT(clickedEvent()));
    connect(m_cbkMax, SIGNAL(clicked()), this, SLOT(clickedEvent()));
    // The Close and Quit shortcuts click the close button, so they take the same path as a mouse
    // click.
    for (QKeySequence::StandardKey key : {QKeySequence::Close, QKeySequence::Quit})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, m_btnClose, &QPushButton::click);

    const QFont titleFont = withDashboardFallback(QFont(QStringLiteral("微软雅黑"), 10));
    fillPieChart(titleFont);
    // A gradient from top to bottom over 200 units, reused for the three column brushes.
    QLinearGradient gradient(0, 0, 0, 200);
    fillColumnChart(m_column1, QStringLiteral("国内固定资产投资完成情况"),
                    gradientBrush(gradient, 0xFF3F9DF7, 0xFF13CBD8), nullptr, titleFont);
    fillColumnChart(m_column2, QStringLiteral("社会用电量"), gradientBrush(gradient, 0xFFFF98A0, 0xFF251E3A), nullptr,
                    titleFont);
    addSplineOverlay(m_column2);
    // Only the third chart's bars get a white pen; the others pass nullptr and keep the default
    // pen.
    const QPen whitePen(Qt::white);
    fillColumnChart(m_column3, QStringLiteral("五省市售电量及增长率"), gradientBrush(gradient, 0xFF1CB7CC, 0x50383766),
                    &whitePen, titleFont);
    addSplineOverlay(m_column3);
    // Runs after filling, because the slices and bar sets whose label fonts it changes exist only
    // once the fill methods have appended them.
    for (QChart* chart : {m_pieChart->chart(), m_column1->chart(), m_column2->chart(), m_column3->chart()})
        useDashboardFallback(chart);
}

// The named descendant as T, or null; a missing one is remembered by name.
template <class T>
T* VTLQtPanoptra::child(const char* name)
{
    // The cast is part of the search, so a widget with the right name but another type also counts
    // as missing.
    T* found = findChild<T*>(QString::fromLatin1(name), Qt::FindChildrenRecursively);
    if (!found)
        m_missing << QString::fromLatin1(name);
    return found;
}

void VTLQtPanoptra::scrollBeyondLeastSize()
{
    auto* content = new DashboardContent;
    // Takes direct children only: the loaded controls move into the content and their descendants
    // go with them. m_scroller does not exist yet, so it is not moved.
    for (QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        control->setParent(content);
    // minimumResizeSize is the description's least size; a window smaller than it shows scroll
    // bars instead of squeezing the layout.
    content->setMinimumSize(minimumResizeSize());
    m_scroller = new QScrollArea(this);
    m_scroller->setObjectName(QStringLiteral("dashboardScroller"));
    m_scroller->setFrameShape(QFrame::NoFrame);
    // NoFocus keeps the scroll area itself out of the tab chain, so focus goes to the controls.
    m_scroller->setFocusPolicy(Qt::NoFocus);
    m_scroller->setWidgetResizable(true);
    m_scroller->setWidget(content);
    for (QScrollBar* bar : {m_scroller->horizontalScrollBar(), m_scroller->verticalScrollBar()})
        bar->setStyleSheet(QString::fromLatin1(kScrollerBarStyle));
    // Fills the corner between the two bars with the bars' background colour.
    auto* corner = new QWidget;
    corner->setAutoFillBackground(true);
    corner->setPalette(QPalette(QColor(kScrollerCorner)));
    m_scroller->setCornerWidget(corner);
    // The scroll area is a plain child outside any layout, so it is sized here and again on every
    // resize.
    m_scroller->resize(size());
}

void VTLQtPanoptra::fillPieChart(const QFont& titleFont)
{
    QChart* chart = m_pieChart->chart();
    QPieSeries* series = m_pieChart->pieSeries();
    setTitle(chart, QStringLiteral("国内生产总值"), titleFont);
    for (const Slice& slice : kSectorSlices)
        series->append(QString::fromUtf8(slice.label), slice.value);
    // A hole of 0.5 turns the pie into a ring. The slices are taken back by index in the order
    // they were appended, and the loop bound of 3 matches kSectorSlices.
    series->setHoleSize(0.5);
    QLinearGradient gradient(0, 0, 0, 200);
    for (int i = 0; i < 3; ++i) {
        const Slice& spec = kSectorSlices[i];
        QPieSlice* slice = series->slices().at(i);
        slice->setBorderWidth(0);
        slice->setBrush(gradientBrush(gradient, spec.gradientStart, spec.gradientEnd));
        slice->setBorderWidth(0);
        slice->setLabelColor(QColor(spec.labelColour));
        slice->setLabelVisible(true);
    }
    chart->legend()->setLabelColor(QColor(kLabelColour));
    chart->setAnimationOptions(QChart::SeriesAnimations);
}

void VTLQtPanoptra::fillColumnChart(VTLQColumnChart* control, const QString& title, const QBrush& brush,
                                    const QPen* pen, const QFont& titleFont)
{
    QChart* chart = control->chart();
    setTitle(chart, title, titleFont);
    control->categoryAxis()->append(kProvinces);
    // The set is parented to the window; appending it to the series hands its ownership to the
    // series.
    auto* set = new QBarSet(QStringLiteral("Data"), this);
    set->append(kProvinceValues);
    if (pen)
        set->setPen(*pen);
    set->setBrush(brush);
    set->setLabelColor(QColor(kLabelColour));
    set->setBorderColor(Qt::white);
    QBarSeries* series = control->barSeries();
    series->append(set);
    series->setLabelsVisible(true);
    // Each bar takes 0.3 of its category's width, and its label sits outside the bar's end, above
    // its top.
    series->setBarWidth(0.3);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    control->categoryAxis()->setGridLineVisible(false);
    control->categoryAxis()->setLabelsColor(QColor(kLabelColour));
    control->valueAxis()->setGridLineVisible(false);
    control->valueAxis()->setRange(0, 300);
    control->valueAxis()->setLabelsColor(QColor(kLabelColour));
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::SeriesAnimations);
    control->attachAxes();
}

void VTLQtPanoptra::addSplineOverlay(VTLQColumnChart* control)
{
    QChart* chart = control->chart();
    auto* spline = new QSplineSeries(this);
    *spline << QPointF(0, 1) << QPointF(1, 2) << QPointF(2, 3) << QPointF(3, 2.5) << QPointF(4, 1.2);
    chart->addSeries(spline);
    auto* rightAxis = new QValueAxis(this);
    rightAxis->setRange(0, 5);
    // Two decimals, so that the lines at 1.25 and 3.75 are labelled with their values.
    rightAxis->setLabelFormat(QStringLiteral("%.2f"));
    rightAxis->setLabelsColor(QColor(kLabelColour));
    chart->addAxis(rightAxis, Qt::AlignRight);
    // Attached to its own right-hand axis for y and to the shared category axis for x, so it lines
    // up with the bars but uses its own scale.
    spline->attachAxis(rightAxis);
    spline->attachAxis(control->categoryAxis());
}

void VTLQtPanoptra::valueChanged(QVariant value)
{
    // Does nothing until a chart view is assigned, and changes only the first bar set of the first
    // series. A QVariant that does not convert gives toFloat's 0.
    if (!m_chartForValues || !m_chartForValues->chart())
        return;
    const QList<QAbstractSeries*> series = m_chartForValues->chart()->series();
    auto* bars = series.isEmpty() ? nullptr : qobject_cast<QBarSeries*>(series.first());
    if (!bars || bars->barSets().isEmpty())
        return;
    QBarSet* set = bars->barSets().first();
    for (int i = 0; i < 10; ++i)
        set->replace(i, value.toFloat());
}

void VTLQtPanoptra::clickedEvent()
{
    QObject* source = sender();
    // sender() is null when the slot is called directly rather than by a signal; then nothing
    // happens.
    if (source && source == m_btnClose) {
        close();
    } else if (source && source == m_cbkMax) {
        // Checked maximises the window; unchecked restores the normal state.
        setWindowState(m_cbkMax->checkState() == Qt::Checked ? Qt::WindowMaximized : Qt::WindowNoState);
    }
}

void VTLQtPanoptra::resizeEvent(QResizeEvent* event)
{
    VTLQWindow::resizeEvent(event);
    // Keeps the scroll area covering the whole window at every size.
    m_scroller->resize(size());
    // m_cbkMax is null when the description lacked it, and resize events still arrive in that
    // case.
    if (!m_cbkMax)
        return;
    // Keeps the box in step with a maximise made by other means than the box. Restoring the normal
    // state also clears states such as minimised or full screen.
    if (isMaximized()) {
        m_cbkMax->setChecked(true);
    } else {
        m_cbkMax->setChecked(false);
        setWindowState(Qt::WindowNoState);
    }
}
