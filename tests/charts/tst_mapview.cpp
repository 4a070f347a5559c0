// The map view as a host of skinned scroll bars, and its zoom and pan: what the user sees
// under the pointer and on the bars.
#include "VTLQTestSupport.h"

#include "VTLQApplicationTypes.h"
#include "VTLQLibrary.h"
#include "VTLQScrollBar.h"
#include "VTLQSvgItem.h"
#include "VTLQSvgView.h"

#include <QPainter>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QtTest>

#include <algorithm>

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

// How a test window's map starts: as it opens, or zoomed to the document's own size.
enum class Start { Fitted, FullSize };

// A shown top-level window holding one map view of `size`.
struct MapWindow {
    explicit MapWindow(const QSize& size, Start start = Start::FullSize)
    {
        view = new VTLQSvgView(&top);
        view->loadElement(VTLQTest::jsonFromText(kSkinnedMapElement));
        if (start == Start::FullSize)
            view->setScale(1.0);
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

// Where the whole document lies in the view's viewport.
QRectF shownDocument(const VTLQSvgView* view)
{
    return view->viewportTransform().mapRect(view->item()->boundingRect());
}

// The document lies whole in the viewport, centred, touching two opposite sides.
void verifyFitted(const VTLQSvgView* view)
{
    // The scroll area shows or hides its bars once its posted layout request is handled.
    QCoreApplication::sendPostedEvents();
    const QRectF shown = shownDocument(view);
    const QRectF room = view->viewport()->rect();
    const QString where = QStringLiteral("(%1, %2, %3 x %4) in %5 x %6")
                              .arg(shown.x())
                              .arg(shown.y())
                              .arg(shown.width())
                              .arg(shown.height())
                              .arg(room.width())
                              .arg(room.height());
    for (const QScrollBar* bar : {view->horizontalScrollBar(), view->verticalScrollBar()})
        QVERIFY2(!bar->isVisible() && bar->maximum() == 0, qPrintable(where));
    QVERIFY2(room.adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown), qPrintable(where));
    QVERIFY2(shown.width() >= room.width() - 1 || shown.height() >= room.height() - 1, qPrintable(where));
    QVERIFY2(qAbs(shown.center().x() - room.center().x()) <= 1 && qAbs(shown.center().y() - room.center().y()) <= 1,
             qPrintable(where));
    QVERIFY(view->isFitted());
}

// The largest difference of any colour channel between two images of one size.
int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest =
                std::max({largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// What the viewport would show if the document were rendered straight onto it: the viewport
// without the map, with the document drawn over it through the view's transform, within its
// own bounds.
QImage renderedDirectly(VTLQSvgView* view)
{
    view->item()->hide();
    QImage image = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    view->item()->show();
    QSvgRenderer renderer(mapDocumentPath());
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(view->viewportTransform());
    painter.setClipRect(view->item()->boundingRect());
    renderer.render(&painter, view->item()->boundingRect());
    return image;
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
    void sharpAtEveryScale_data();
    void sharpAtEveryScale();
    void panningAndResizingRenderNothingNew();
    void zoomStepsTakeNoPicture();
    void keptPicturesStayWithinTheirBytes();

    void opensFitted_data();
    void opensFitted();
    void staysFittedThroughResizesUntilZoomed();
    void zoomingOutStopsAtTheFittedSize();
    void doubleClickOrHomeFitsAgain_data();
    void doubleClickOrHomeFitsAgain();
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

void TestMapView::sharpAtEveryScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("fitted below 1") << 0.3;
    QTest::newRow("document size") << 1.0;
    QTest::newRow("zoomed 2.3") << 2.3;
    QTest::newRow("largest") << VTLQSvgView::kMaximumScale;
}

void TestMapView::sharpAtEveryScale()
{
    QFETCH(double, scale);
    MapWindow window(QSize(300, 300), Start::Fitted);
    QVERIFY(QTest::qWaitForWindowExposed(&window.top));
    // A picture of another scale is taken first, and must not be what shows afterwards.
    window.view->setScale(scale == 1.0 ? 2.0 : 1.0);
    window.view->viewport()->grab();
    window.view->viewport()->grab();
    QVERIFY(window.view->item()->picturesKept() > 0);
    window.view->setScale(scale);
    window.view->centerOn(kMapSize.width() * 0.4, kMapSize.height() * 0.4);
    // The first paint at a scale renders the document directly, the second from its picture.
    VTLQSvgItem* item = window.view->item();
    const int rendered = item->picturesRendered();
    const QImage first = window.view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(item->picturesRendered(), rendered);
    const QImage second = window.view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(item->picturesRendered(), rendered + 1);
    const QImage direct = renderedDirectly(window.view);
    for (const QImage& shown : {first, second}) {
        QCOMPARE(shown.size(), direct.size());
        QVERIFY2(largestDifference(shown, direct) <= 4, qPrintable(QString::number(largestDifference(shown, direct))));
    }
}

void TestMapView::panningAndResizingRenderNothingNew()
{
    MapWindow window(QSize(300, 300), Start::Fitted);
    QVERIFY(QTest::qWaitForWindowExposed(&window.top));
    VTLQSvgItem* item = window.view->item();
    const auto renderedBy = [&](const std::function<void()>& change) {
        const int before = item->picturesRendered();
        change();
        window.view->viewport()->grab();
        return item->picturesRendered() - before;
    };
    const auto paintAgain = [] {};
    // Painted twice at its first size, the fitted map has its picture.
    window.view->viewport()->grab();
    QCOMPARE(renderedBy(paintAgain), 0);
    // Fitted, each size has its scale; the picture of a new one is taken at its second paint.
    QCOMPARE(renderedBy([&] { window.view->resize(500, 500); }), 0);
    QCOMPARE(renderedBy([&] { window.view->resize(300, 300); }), 0);
    QCOMPARE(renderedBy([&] { window.view->resize(500, 500); }), 1);
    QCOMPARE(renderedBy([&] { window.view->setScale(2.0); }), 0);
    QCOMPARE(renderedBy(paintAgain), 1);
    QScrollBar* bar = window.view->horizontalScrollBar();
    QCOMPARE(renderedBy([&] { bar->setValue(bar->value() + 40); }), 0);
    QCOMPARE(renderedBy([&] { window.view->resize(300, 300); }), 0);
    QCOMPARE(renderedBy([&] { window.view->setScale(1.5); }), 0);
    QCOMPARE(renderedBy(paintAgain), 1);
    // Four scales painted in turn, zoomed and fitted at two sizes, are all kept.
    QCOMPARE(renderedBy([&] { window.view->fitToView(); }), 0);
    QCOMPARE(renderedBy([&] { window.view->resize(500, 500); }), 0);
    QCOMPARE(renderedBy([&] { window.view->setScale(2.0); }), 0);
    QCOMPARE(renderedBy([&] { window.view->setScale(1.5); }), 0);
    QCOMPARE(item->picturesKept(), 4);
}

// Steps of a zoom passed through, each painted once, are drawn straight, with no picture taken.
void TestMapView::zoomStepsTakeNoPicture()
{
    MapWindow window(QSize(300, 300), Start::Fitted);
    QVERIFY(QTest::qWaitForWindowExposed(&window.top));
    VTLQSvgItem* item = window.view->item();
    const int rendered = item->picturesRendered();
    const QPoint pointer(150, 150);
    for (int step = 0; step < 6; ++step) {
        sendWheel(window.view->viewport(), pointer, 120);
        window.view->viewport()->grab();
    }
    QCOMPARE(item->picturesRendered(), rendered);
}

// Zooming through every level in turn keeps the pictures of the levels painted last, as many as
// the bytes allow; a level dropped is rendered again when it comes back.
void TestMapView::keptPicturesStayWithinTheirBytes()
{
    MapWindow window(QSize(300, 300));
    QVERIFY(QTest::qWaitForWindowExposed(&window.top));
    VTLQSvgItem* item = window.view->item();
    const auto paintAt = [&](double scale) {
        window.view->setScale(scale);
        window.view->viewport()->grab();
        window.view->viewport()->grab();
    };
    const double levels[] = {3.0, 2.8, 2.6, 2.4, 2.2, 2.0, 1.8};
    for (double scale : levels) {
        paintAt(scale);
        QVERIFY2(item->keptBytes() <= VTLQSvgItem::kMaxKeptBytes, qPrintable(QString::number(item->keptBytes())));
    }
    const qint64 largest = qint64(kMapSize.width() * 3 + 1) * (kMapSize.height() * 3 + 1) * 4;
    QVERIFY(item->picturesKept() >= 2);
    QVERIFY(item->keptBytes() > VTLQSvgItem::kMaxKeptBytes - largest);
    const int rendered = item->picturesRendered();
    paintAt(levels[6]);
    paintAt(levels[5]);
    QCOMPARE(item->picturesRendered(), rendered);
    paintAt(levels[0]);
    QCOMPARE(item->picturesRendered(), rendered + 1);
}

void TestMapView::opensFitted_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("small square") << QSize(300, 300);
    QTest::newRow("the dashboard's card") << QSize(616, 726);
    QTest::newRow("wide") << QSize(1200, 500);
    QTest::newRow("larger than the document") << QSize(900, 1100);
}

void TestMapView::opensFitted()
{
    QFETCH(QSize, size);
    MapWindow window(size, Start::Fitted);
    QVERIFY(QTest::qWaitForWindowExposed(&window.top));
    verifyFitted(window.view);
}

void TestMapView::staysFittedThroughResizesUntilZoomed()
{
    MapWindow window(QSize(400, 300), Start::Fitted);
    QVERIFY(QTest::qWaitForWindowExposed(&window.top));
    for (const QSize& size : {QSize(700, 900), QSize(1000, 600), QSize(250, 400)}) {
        window.view->resize(size);
        verifyFitted(window.view);
    }
    // Zoomed in, the view keeps the user's scale when it grows or shrinks a little.
    sendWheel(window.view->viewport(), QPoint(100, 100), 120);
    const double zoomed = window.view->currentScale();
    window.view->resize(QSize(270, 410));
    QCOMPARE(window.view->currentScale(), zoomed);
    QVERIFY(!window.view->isFitted());
    // Grown past the scale the user chose, it shows the whole map again.
    window.view->resize(QSize(1200, 1600));
    verifyFitted(window.view);
}

void TestMapView::zoomingOutStopsAtTheFittedSize()
{
    MapWindow window(QSize(616, 726), Start::Fitted);
    QVERIFY(QTest::qWaitForWindowExposed(&window.top));
    const double fitted = window.view->currentScale();
    QSignalSpy reported(window.view, &VTLQSvgView::scaleChanged);
    for (int i = 0; i < 3; ++i)
        sendWheel(window.view->viewport(), QPoint(500, 600), 120);
    QVERIFY(!window.view->isFitted());
    for (int i = 0; i < 40; ++i)
        sendWheel(window.view->viewport(), QPoint(500, 600), -120);
    QCOMPARE(window.view->currentScale(), fitted);
    QCOMPARE(reported.last().first().toInt(), int(fitted * 1000));
    verifyFitted(window.view);
    // The wheel step and the upper bound are as before.
    sendWheel(window.view->viewport(), QPoint(300, 300), 120);
    QVERIFY(qFuzzyCompare(window.view->currentScale(), fitted * VTLQSvgView::kZoomStep));
    for (int i = 0; i < 40; ++i)
        sendWheel(window.view->viewport(), QPoint(300, 300), 120);
    QCOMPARE(window.view->currentScale(), VTLQSvgView::kMaximumScale);
}

void TestMapView::doubleClickOrHomeFitsAgain_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("double click") << true;
    QTest::newRow("Home") << false;
}

void TestMapView::doubleClickOrHomeFitsAgain()
{
    QFETCH(bool, doubleClick);
    MapWindow window(QSize(616, 726), Start::Fitted);
    QVERIFY(QTest::qWaitForWindowExposed(&window.top));
    for (int i = 0; i < 4; ++i)
        sendWheel(window.view->viewport(), QPoint(100, 500), 120);
    QVERIFY(window.view->horizontalScrollBar()->maximum() > 0 && window.view->verticalScrollBar()->maximum() > 0);
    if (doubleClick)
        QTest::mouseDClick(window.view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    else
        QTest::keyClick(window.view, Qt::Key_Home);
    verifyFitted(window.view);
}

QTEST_MAIN(TestMapView)
#include "tst_mapview.moc"
