// The map view as a host of skinned scroll bars, and its zoom and pan: what the user sees
// under the pointer and on the bars.
#include "VTLQTestSupport.h"

#include "VTLQApplicationTypes.h"
#include "VTLQLibrary.h"
#include "VTLQScrollBar.h"
#include "VTLQSvgView.h"

#include <QScrollBar>
#include <QtTest>

#include <functional>
#include <memory>

using namespace VTLQtLib;

namespace {

const char* const kStyles = R"([
  {"type": 1, "name": "mv_track", "drawImg": false, "clr": "ff202020"},
  {"type": 1, "name": "mv_thumb", "drawImg": false, "clr": "ff00ff00"},
  {"type": 1, "name": "mv_thumbHover", "drawImg": false, "clr": "ffffff00"},
  {"type": 1, "name": "mv_arrow", "drawImg": false, "clr": "ffff0000"},
  {"type": 1, "name": "mv_arrowHover", "drawImg": false, "clr": "ff0000ff"}
])";
const QColor kTrack(0x20, 0x20, 0x20);
const QColor kThumb(0x00, 0xff, 0x00);
const QColor kThumbHover(0xff, 0xff, 0x00);
const QColor kArrow(0xff, 0x00, 0x00);

// Both bars 6 pixels thick, every part with a skin of its own colour.
const char* const kSkinnedMapElement = R"({"child": [
  {"type": "qtscrollbar", "attr": {"hor": false}, "w": 6, "style": [["mv_track", 0, 0], ["mv_arrow", 0, 2],
   ["mv_arrowHover", 0, 3], ["mv_arrow", 0, 6], ["mv_arrowHover", 0, 7], ["mv_thumb", 0, 10], ["mv_thumbHover", 0, 11]]},
  {"type": "qtscrollbar", "attr": {"hor": true}, "h": 6, "style": [["mv_track", 0, 0], ["mv_arrow", 0, 2],
   ["mv_arrow", 0, 6], ["mv_thumb", 0, 10], ["mv_thumbHover", 0, 11]]}]})";
const int kThickness = 6;
// The map document's size at scale 1.
const QSize kMapSize(595, 842);

// A shown top-level window holding one map view of `size`.
struct MapWindow {
    explicit MapWindow(const QSize& size)
    {
        view = new VTLQSvgView(&top);
        view->loadElement(VTLQTest::jsonFromText(kSkinnedMapElement));
        view->loadSvg(mapDocumentPath());
        view->setGeometry(QRect(QPoint(0, 0), size));
        top.resize(size);
        top.show();
    }
    QWidget top;
    VTLQSvgView* view;
};

void sendWheel(QWidget* viewport, const QPoint& at, int delta)
{
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &event);
}

VTLQScrollBar* skinnedBar(QScrollBar* bar)
{
    return qobject_cast<VTLQScrollBar*>(bar);
}

} // namespace

class TestMapView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void barPartsLieAlongTheBar_data();
    void barPartsLieAlongTheBar();
    void thumbFollowsTheDrag();
    void hoverLightsOnlyThePartUnderThePointer();
    void noHorizontalBarWhileTheMapFits_data();
    void noHorizontalBarWhileTheMapFits();

    void zoomIsAPureScale();
    void zoomKeepsThePointUnderThePointer_data();
    void zoomKeepsThePointUnderThePointer();
    void dragPansByTheDrag();
};

void TestMapView::initTestCase()
{
    initializeLibrary();
    registerApplicationTypes();
    VTLQTest::addStyles(kStyles);
}

void TestMapView::barPartsLieAlongTheBar_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::newRow("vertical") << Qt::Vertical;
    QTest::newRow("horizontal") << Qt::Horizontal;
}

void TestMapView::barPartsLieAlongTheBar()
{
    QFETCH(Qt::Orientation, orientation);
    MapWindow window(QSize(300, 300));
    QVERIFY(QTest::qWaitForWindowExposed(&window.top));
    VTLQScrollBar* bar =
        skinnedBar(orientation == Qt::Vertical ? window.view->verticalScrollBar() : window.view->horizontalScrollBar());
    QVERIFY(bar && bar->isVisible());
    const bool vertical = orientation == Qt::Vertical;
    QCOMPARE(vertical ? bar->width() : bar->height(), kThickness);

    // Along the bar: the up/left arrow at its start, the down/right arrow at its end, the
    // thumb between them; across it, each part spans the bar.
    auto along = [vertical](const QRect& r) {
        return vertical ? qMakePair(r.top(), r.bottom()) : qMakePair(r.left(), r.right());
    };
    const int length = vertical ? bar->height() : bar->width();
    const QRect subLine = bar->partRect(QStyle::SC_ScrollBarSubLine);
    const QRect addLine = bar->partRect(QStyle::SC_ScrollBarAddLine);
    const QRect thumb = bar->partRect(QStyle::SC_ScrollBarSlider);
    QCOMPARE(along(subLine).first, 0);
    QCOMPARE(along(addLine).second, length - 1);
    const int arrowLength = along(subLine).second + 1;
    QVERIFY(arrowLength > 0 && arrowLength < length / 4);
    QCOMPARE(along(addLine).first, length - arrowLength);
    QCOMPARE(along(thumb).first, arrowLength); // the value starts at 0
    QVERIFY(along(thumb).second < length - arrowLength);
    for (const QRect& part : {subLine, addLine, thumb})
        QCOMPARE(vertical ? part.width() : part.height(), kThickness);
}

void TestMapView::thumbFollowsTheDrag()
{
    MapWindow window(QSize(300, 300));
    QVERIFY(QTest::qWaitForWindowExposed(&window.top));
    VTLQScrollBar* bar = skinnedBar(window.view->verticalScrollBar());
    const QRect thumb = bar->partRect(QStyle::SC_ScrollBarSlider);
    const QPoint grip = thumb.center();

    // A press on the thumb does not step the value like a press on an arrow.
    VTLQTest::sendMouse(bar, QEvent::MouseButtonPress, grip);
    QTest::qWait(600); // longer than the arrows' auto-repeat delay
    QCOMPARE(bar->value(), 0);

    const int drag = 40;
    VTLQTest::sendMouse(bar, QEvent::MouseMove, grip + QPoint(0, drag / 2));
    VTLQTest::sendMouse(bar, QEvent::MouseMove, grip + QPoint(0, drag));
    VTLQTest::sendMouse(bar, QEvent::MouseButtonRelease, grip + QPoint(0, drag));
    QCOMPARE(bar->partRect(QStyle::SC_ScrollBarSlider), thumb.translated(0, drag));
    // The value covers what the thumb travelled: the share of the bar's range that the drag
    // is of the room the thumb has.
    const int room = bar->height() - 2 * bar->partRect(QStyle::SC_ScrollBarSubLine).height() - thumb.height();
    QVERIFY(qAbs(bar->value() - bar->maximum() * drag / room) <= bar->maximum() / room);
}

void TestMapView::hoverLightsOnlyThePartUnderThePointer()
{
    MapWindow window(QSize(300, 300));
    QVERIFY(QTest::qWaitForWindowExposed(&window.top));
    VTLQScrollBar* bar = skinnedBar(window.view->verticalScrollBar());
    const QRect thumb = bar->partRect(QStyle::SC_ScrollBarSlider);
    const QRect subLine = bar->partRect(QStyle::SC_ScrollBarSubLine);
    const QRect addLine = bar->partRect(QStyle::SC_ScrollBarAddLine);

    VTLQTest::sendMouse(bar, QEvent::MouseMove, thumb.center(), Qt::NoButton);
    const QImage image = VTLQTest::grab(bar);
    QCOMPARE(image.pixelColor(thumb.center()), kThumbHover);
    QCOMPARE(image.pixelColor(subLine.center()), kArrow);
    QCOMPARE(image.pixelColor(addLine.center()), kArrow);
    QCOMPARE(image.pixelColor(QPoint(2, thumb.bottom() + 2)), kTrack);
}

void TestMapView::noHorizontalBarWhileTheMapFits_data()
{
    // Widths at which the map fits beside a skinned vertical bar but not beside one of the
    // style's own width.
    const int styleExtent = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QVERIFY(styleExtent > kThickness);
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("horizontalBar");
    QTest::newRow("exactly room for map and bar") << kMapSize.width() + kThickness << false;
    QTest::newRow("a pixel to spare") << kMapSize.width() + kThickness + 1 << false;
    QTest::newRow("room for the style's bar") << kMapSize.width() + styleExtent << false;
    QTest::newRow("a pixel short") << kMapSize.width() + kThickness - 1 << true;
}

void TestMapView::noHorizontalBarWhileTheMapFits()
{
    QFETCH(int, width);
    QFETCH(bool, horizontalBar);
    MapWindow window(QSize(width, 400));
    QVERIFY(QTest::qWaitForWindowExposed(&window.top));
    QVERIFY(window.view->verticalScrollBar()->isVisible());
    QCOMPARE(window.view->horizontalScrollBar()->isVisible(), horizontalBar);
    QCOMPARE(window.view->horizontalScrollBar()->maximum() > 0, horizontalBar);
}

void TestMapView::zoomIsAPureScale()
{
    MapWindow window(QSize(300, 300));
    QVERIFY(QTest::qWaitForWindowExposed(&window.top));
    QWidget* viewport = window.view->viewport();
    const QPoint at(100, 80);
    const QList<double> scales = {1.15, 1.15 * 1.15, 1.15, 1.0, 1 / 1.15};
    const QList<int> deltas = {120, 120, -120, -120, -120};
    for (int i = 0; i < deltas.size(); ++i) {
        sendWheel(viewport, at, deltas.at(i));
        QVERIFY(qFuzzyCompare(window.view->transform().m11(), scales.at(i)));
        QCOMPARE(window.view->transform(),
                 QTransform::fromScale(window.view->currentScale(), window.view->currentScale()));
    }
    // At the bound the scale stays, it is not multiplied again.
    for (int i = 0; i < 12; ++i)
        sendWheel(viewport, at, 120);
    QCOMPARE(window.view->transform(), QTransform::fromScale(3.0, 3.0));
}

void TestMapView::zoomKeepsThePointUnderThePointer_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QList<int>>("deltas");
    QTest::newRow("first step, upper left") << QPoint(40, 50) << QList<int>{120};
    QTest::newRow("first step, lower right") << QPoint(250, 230) << QList<int>{120};
    QTest::newRow("first step out, lower right") << QPoint(250, 230) << QList<int>{120, 120, 120, -120};
    QTest::newRow("three steps in") << QPoint(180, 90) << QList<int>{120, 120, 120};
}

void TestMapView::zoomKeepsThePointUnderThePointer()
{
    QFETCH(QPoint, pointer);
    QFETCH(QList<int>, deltas);
    // Scrolled into the middle of the map, so that the bars have room both ways.
    MapWindow window(QSize(300, 300));
    QVERIFY(QTest::qWaitForWindowExposed(&window.top));
    window.view->centerOn(kMapSize.width() / 2.0, kMapSize.height() / 2.0);
    for (int delta : deltas) {
        const QPointF underPointer = window.view->mapToScene(pointer);
        sendWheel(window.view->viewport(), pointer, delta);
        const QPointF now = window.view->viewportTransform().map(underPointer);
        QVERIFY2(qAbs(now.x() - pointer.x()) <= 0.5 && qAbs(now.y() - pointer.y()) <= 0.5,
                 qPrintable(QStringLiteral("(%1, %2) moved to (%3, %4)")
                                .arg(pointer.x())
                                .arg(pointer.y())
                                .arg(now.x())
                                .arg(now.y())));
    }
}

void TestMapView::dragPansByTheDrag()
{
    MapWindow window(QSize(300, 300));
    QVERIFY(QTest::qWaitForWindowExposed(&window.top));
    window.view->centerOn(kMapSize.width() / 2.0, kMapSize.height() / 2.0);
    QWidget* viewport = window.view->viewport();
    const QPoint from(150, 150);
    const QPoint to = from + QPoint(-30, 45);
    const QPointF grabbed = window.view->mapToScene(from);
    const int horizontal = window.view->horizontalScrollBar()->value();
    const int vertical = window.view->verticalScrollBar()->value();

    VTLQTest::sendMouse(viewport, QEvent::MouseButtonPress, from);
    VTLQTest::sendMouse(viewport, QEvent::MouseMove, to);
    VTLQTest::sendMouse(viewport, QEvent::MouseButtonRelease, to);
    QCOMPARE(window.view->horizontalScrollBar()->value(), horizontal + 30);
    QCOMPARE(window.view->verticalScrollBar()->value(), vertical - 45);
    QCOMPARE(window.view->mapToScene(to), grabbed);
}

QTEST_MAIN(TestMapView)
#include "tst_mapview.moc"
