// Mouse handling of the frameless window, driven by synthetic events: border regions and
// their cursors, resize steps with minimum-size snapping, caption dragging, double-click
// maximise.
#include "VTLQTestSupport.h"

#include "IVTLQControlBase.h"
#include "VTLQControlBase.h"
#include "VTLQControlRegistry.h"
#include "VTLQLibrary.h"
#include "VTLQWindow.h"
#include "VTLQWindowImpl_p.h"

#include <QMouseEvent>
#include <QtTest>

using namespace VTLQtLib;

namespace {

// Every expected geometry below is worked out from this rectangle: a 500 x 500 window with its
// top-left at (100, 100). Border rows therefore use coordinates up to 499, and moves and resizes
// are checked as offsets from 100.
const QRect kStartGeometry(100, 100, 500, 500);

// A shown window at kStartGeometry, its size fixed as the root keys "w" and "h" fix it, with
// the default minimum resize size (400 x 400).
struct TestWindow {
    // The window under test. Each test builds its own TestWindow, so no window state carries over
    // from one data row to the next.
    VTLQWindow window;

    // Resizing is switched before the size is fixed and the window shown, so the first hover or
    // press already sees the chosen setting. resizeSteps relies on the fixed size: it expects the
    // minimum and the maximum size to follow each mouse resize.
    explicit TestWindow(bool resizable)
    {
        window.setResizeEnabled(resizable);
        window.setFixedSize(kStartGeometry.size());
        window.move(kStartGeometry.topLeft());
        window.show();
    }

    // Builds one mouse event with `local` as both the local and the window position and delivers
    // it with sendEvent. sendEvent runs the window's handler before it returns, so each check can
    // follow the call directly. `button` is the button that changed; `buttons` is the set held
    // afterwards.
    void send(QEvent::Type type, const QPoint& local, const QPoint& global, Qt::MouseButton button,
              Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, local, local, global, button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    }

    // A press at `local`; later moves are given relative to it.
    void press(const QPoint& local, Qt::MouseButton button = Qt::LeftButton)
    {
        // Both points are remembered so that dragBy and release can be given relative to this
        // press rather than to the previous move.
        pressLocal = local;
        pressGlobal = window.mapToGlobal(local);
        send(QEvent::MouseButtonPress, local, pressGlobal, button, button);
    }
    void dragBy(const QPoint& delta, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        // Deltas do not add up: calls with (30, 20) and then (40, 20) end 40, 20 from the press
        // point, not 70, 40. A move names no changed button, only the held set. Passing
        // Qt::NoButton there imitates moving with nothing pressed.
        send(QEvent::MouseMove, pressLocal + delta, pressGlobal + delta, Qt::NoButton, buttons);
    }
    // Releases at the press point, whatever moves came in between, with nothing held afterwards.
    // Before any press it uses the default (0, 0) points.
    void release() { send(QEvent::MouseButtonRelease, pressLocal, pressGlobal, Qt::LeftButton, Qt::NoButton); }
    void hover(const QPoint& local)
    {
        // A move with no button held, as when the pointer only passes over the window; this is
        // what brings up the border cursors.
        send(QEvent::MouseMove, local, window.mapToGlobal(local), Qt::NoButton, Qt::NoButton);
    }
    // Window state changes reach the widget through the platform: let them arrive.
    void doubleClick(const QPoint& local)
    {
        send(QEvent::MouseButtonDblClick, local, window.mapToGlobal(local), Qt::LeftButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    void maximise()
    {
        window.showMaximized();
        QCoreApplication::processEvents();
    }

    // Set only by press; dragBy and release read them.
    QPoint pressLocal;
    QPoint pressGlobal;
};

} // namespace

class TestFramelessWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void borderRegions_data();
    void borderRegions();
    void bordersInactive_data();
    void bordersInactive();
    void resizeSteps_data();
    void resizeSteps();
    void resizeByMouseReplacesControls();
    void captionDrag_data();
    void captionDrag();
    void doubleClickInCaption_data();
    void doubleClickInCaption();
};

void TestFramelessWindow::initTestCase()
{
    // Initialises the library once, before any test function runs.
    initializeLibrary();
}

// In a 500 x 500 window with 4-pixel borders: what a press grabs and what hovering shows.
void TestFramelessWindow::borderRegions_data()
{
    // Regions are stored as ints so that -1, meaning no border region, can sit beside the
    // VTLQWindowImpl enumerators.
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("cursor");

    QTest::newRow("top-left") << QPoint(2, 2) << int(VTLQWindowImpl::TopLeft) << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom-right") << QPoint(497, 497) << int(VTLQWindowImpl::BottomRight) << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom-left") << QPoint(2, 497) << int(VTLQWindowImpl::BottomLeft) << int(Qt::SizeBDiagCursor);
    QTest::newRow("top-right") << QPoint(497, 2) << int(VTLQWindowImpl::TopRight) << int(Qt::SizeBDiagCursor);
    QTest::newRow("left") << QPoint(3, 250) << int(VTLQWindowImpl::Left) << int(Qt::SizeHorCursor);
    // Here x is in the left band while y 496 lies outside the bottom band (see the row just inside
    // it), so the point counts as a plain edge, not a corner.
    QTest::newRow("left edge of the band") << QPoint(0, 496) << int(VTLQWindowImpl::Left) << int(Qt::SizeHorCursor);
    QTest::newRow("right") << QPoint(497, 250) << int(VTLQWindowImpl::Right) << int(Qt::SizeHorCursor);
    QTest::newRow("top") << QPoint(250, 3) << int(VTLQWindowImpl::Top) << int(Qt::SizeVerCursor);
    QTest::newRow("bottom") << QPoint(250, 499) << int(VTLQWindowImpl::Bottom) << int(Qt::SizeVerCursor);
    // These three rows pin the band widths. x 4 is already past the left band, while on the right
    // and at the bottom the bands begin at 497, so 496 still belongs to the window body.
    QTest::newRow("just inside the left band") << QPoint(4, 250) << -1 << int(Qt::ArrowCursor);
    QTest::newRow("just inside the right band") << QPoint(496, 250) << -1 << int(Qt::ArrowCursor);
    QTest::newRow("just inside the bottom band") << QPoint(250, 496) << -1 << int(Qt::ArrowCursor);
    QTest::newRow("centre") << QPoint(250, 250) << -1 << int(Qt::ArrowCursor);
}

void TestFramelessWindow::borderRegions()
{
    QFETCH(QPoint, pos);
    QFETCH(int, region);
    QFETCH(int, cursor);

    TestWindow test(true);
    // Hovering sets the cursor for the region under the pointer, and hovering back to the centre
    // must restore the arrow, so a resize cursor left behind would fail here.
    test.hover(pos);
    QCOMPARE(int(test.window.cursor().shape()), cursor);
    test.hover(QPoint(250, 250));
    QCOMPARE(test.window.cursor().shape(), Qt::ArrowCursor);

    // A press records the region it grabbed. The release clears it to -1 and leaves the arrow
    // cursor, even when the press was on a border.
    test.press(pos);
    QCOMPARE(test.window.impl()->resizeRegion, region);
    test.release();
    QCOMPARE(test.window.impl()->resizeRegion, -1);
    QCOMPARE(test.window.cursor().shape(), Qt::ArrowCursor);
}

// Without "resize", or while maximised, borders neither show cursors nor resize; without
// "resize" the caption still drags.
void TestFramelessWindow::bordersInactive_data()
{
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<bool>("maximised");

    QTest::newRow("resize off") << false << false;
    QTest::newRow("maximised") << true << true;
}

void TestFramelessWindow::bordersInactive()
{
    QFETCH(bool, resizable);
    QFETCH(bool, maximised);

    TestWindow test(resizable);
    // Maximising goes through the platform, so the next check confirms it really happened before
    // any border behaviour is tested. The size is read only after that, so it is the maximised
    // size.
    if (maximised)
        test.maximise();
    QCOMPARE(test.window.isMaximized(), maximised);
    const QSize size = test.window.size();

    test.hover(QPoint(2, 250));
    QCOMPARE(test.window.cursor().shape(), Qt::ArrowCursor);
    // cursorChanged staying false shows the window never touched the cursor, not merely that it
    // set the arrow again.
    QVERIFY(!test.window.impl()->cursorChanged);

    const QPoint origin = test.window.pos();
    // (2, 2) is both the top-left corner and inside the 40-pixel caption. With the border inactive
    // no region is grabbed, and the press is handled as a caption press instead.
    test.press(QPoint(2, 2));
    QCOMPARE(test.window.impl()->resizeRegion, -1);
    test.dragBy(QPoint(-20, -30));
    QCOMPARE(test.window.size(), size);
    // Only the normal-size row checks the drag result; for the maximised row the position is not
    // compared.
    if (!maximised)
        QCOMPARE(test.window.pos(), origin + QPoint(-20, -30));
    test.release();
}

void TestFramelessWindow::resizeSteps_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QVector<QPoint>>("moves");
    QTest::addColumn<QRect>("geometry");

    using Moves = QVector<QPoint>;
    const QPoint left(1, 250), right(498, 250), top(250, 1), bottom(250, 498);
    // topLeft at (2, 2) lies in both the top-left corner and the caption; the rows that use it
    // show the border takes the press.
    const QPoint topLeft(2, 2), topRight(498, 1), bottomLeft(1, 498), bottomRight(498, 498);

    QTest::newRow("left grows") << left << Moves{{-30, 0}} << QRect(70, 100, 530, 500);
    QTest::newRow("left shrinks") << left << Moves{{50, 0}} << QRect(150, 100, 450, 500);
    // A 150-pixel shrink would leave 350, below the 400 minimum. The width becomes 400 and the
    // left edge keeps its place at 100 instead of following the mouse.
    QTest::newRow("left snaps to the minimum in place") << left << Moves{{150, 0}} << QRect(100, 100, 400, 500);
    // Moves are relative to the press. The first gives x 150, width 450. The second asks for width
    // 350, so the width snaps to 400 while x stays at 150, leaving the right edge at 550.
    QTest::newRow("left edge stops at the minimum") << left << Moves{{50, 0}, {150, 0}} << QRect(150, 100, 400, 500);
    QTest::newRow("right grows") << right << Moves{{30, 0}} << QRect(100, 100, 530, 500);
    QTest::newRow("right snaps to the minimum") << right << Moves{{-150, 0}} << QRect(100, 100, 400, 500);
    QTest::newRow("top grows") << top << Moves{{0, -30}} << QRect(100, 70, 500, 530);
    QTest::newRow("top snaps to the minimum in place") << top << Moves{{0, 150}} << QRect(100, 100, 500, 400);
    QTest::newRow("bottom grows") << bottom << Moves{{0, 30}} << QRect(100, 100, 500, 530);
    QTest::newRow("bottom snaps to the minimum") << bottom << Moves{{0, -150}} << QRect(100, 100, 500, 400);
    QTest::newRow("bottom-right") << bottomRight << Moves{{20, 30}} << QRect(100, 100, 520, 530);
    QTest::newRow("top-right") << topRight << Moves{{20, -30}} << QRect(100, 70, 520, 530);
    // Moving the top edge down by 150 would leave a height of 350. The height snaps to 400 with
    // the top kept at 100, while the width still grows to 520.
    QTest::newRow("top-right height snaps") << topRight << Moves{{20, 150}} << QRect(100, 100, 520, 400);
    QTest::newRow("top-left in the caption resizes") << topLeft << Moves{{-20, -30}} << QRect(80, 70, 520, 530);
    // The two axes snap separately. The width would be 350, so it snaps to 400 with x staying at
    // 100, while the height still grows by 30 to 530 with y 70.
    QTest::newRow("top-left width snaps in place") << topLeft << Moves{{150, -30}} << QRect(100, 70, 400, 530);
    QTest::newRow("bottom-left") << bottomLeft << Moves{{-20, 30}} << QRect(80, 100, 520, 530);
    QTest::newRow("bottom-left both snap") << bottomLeft << Moves{{150, -150}} << QRect(100, 100, 400, 400);
}

void TestFramelessWindow::resizeSteps()
{
    QFETCH(QPoint, press);
    QFETCH(QVector<QPoint>, moves);
    QFETCH(QRect, geometry);

    TestWindow test(true);
    test.press(press);
    // Each delta is measured from the press point, so the list describes positions rather than
    // steps.
    for (const QPoint& delta : moves)
        test.dragBy(delta);
    test.release();
    QCOMPARE(test.window.geometry(), geometry);
    // The size stays fixed: the platform cannot resize the window.
    QCOMPARE(test.window.minimumSize(), geometry.size());
    QCOMPARE(test.window.maximumSize(), geometry.size());
}

void TestFramelessWindow::resizeByMouseReplacesControls()
{
    TestWindow test(true);
    // The canvas uses layout type 1 with 10-pixel offsets on each side, which gives 480 x 480
    // inside the 500 x 500 window. applyLayout is called explicitly because the control is created
    // directly here.
    QWidget* control = VTLQControlRegistry::instance().createControl(
        "canvas", VTLQTest::jsonFromText(R"({"layout": {"type": 1, "x": 10, "y": 10, "r": 10, "b": 10}})"),
        &test.window);
    controlOf(control)->controlBase()->applyLayout();
    QCOMPARE(control->geometry(), QRect(10, 10, 480, 480));

    // A (30, 20) drag from the bottom-right band, not yet released, makes the window 530 x 520.
    // The control already follows at 510 x 500, so the layout is reapplied during the move itself.
    test.press(QPoint(498, 498));
    test.dragBy(QPoint(30, 20));
    QCOMPARE(control->geometry(), QRect(10, 10, 510, 500));
}

// A left press above the caption height (40 unless set) drags; "onlyDragCaption" changes nothing.
void TestFramelessWindow::captionDrag_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("draggable");
    QTest::addColumn<bool>("onlyDragCaption");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<int>("captionHeight"); // -1: not set

    // The rows come in pairs around the caption boundary. A y equal to the caption height is
    // already outside, as the 56 and 20 rows confirm for other heights.
    QTest::newRow("y 39") << 39 << int(Qt::LeftButton) << true << false << true << -1;
    QTest::newRow("y 39, only caption") << 39 << int(Qt::LeftButton) << true << true << true << -1;
    QTest::newRow("y 40") << 40 << int(Qt::LeftButton) << true << false << false << -1;
    QTest::newRow("y 40, only caption") << 40 << int(Qt::LeftButton) << true << true << false << -1;
    // Only the left button drags, and turning drag off blocks even a left press well inside the
    // caption.
    QTest::newRow("right button") << 10 << int(Qt::RightButton) << true << false << false << -1;
    QTest::newRow("drag off") << 10 << int(Qt::LeftButton) << false << false << false << -1;
    QTest::newRow("caption 56, y 55") << 55 << int(Qt::LeftButton) << true << false << true << 56;
    QTest::newRow("caption 56, y 56") << 56 << int(Qt::LeftButton) << true << false << false << 56;
    QTest::newRow("caption 20, y 20") << 20 << int(Qt::LeftButton) << true << false << false << 20;
}

void TestFramelessWindow::captionDrag()
{
    QFETCH(int, y);
    QFETCH(int, button);
    QFETCH(bool, draggable);
    QFETCH(bool, onlyDragCaption);
    QFETCH(bool, moves);
    QFETCH(int, captionHeight);

    // Resizing is off, which leaves only the caption-drag path to act on these presses.
    TestWindow test(false);
    if (captionHeight >= 0)
        test.window.setCaptionHeight(captionHeight);
    test.window.setDragEnabled(draggable);
    test.window.setOnlyDragCaption(onlyDragCaption);
    test.press(QPoint(200, y), Qt::MouseButton(button));
    // With two moves, the window must follow the latest offset from the press and end at the start
    // plus (40, 20), not the sum of both.
    test.dragBy(QPoint(30, 20), Qt::MouseButtons(button));
    test.dragBy(QPoint(40, 20), Qt::MouseButtons(button));
    QCOMPARE(test.window.pos(), kStartGeometry.topLeft() + (moves ? QPoint(40, 20) : QPoint()));

    // Without a held button nothing follows the mouse, and after the release neither.
    test.dragBy(QPoint(50, 50), Qt::NoButton);
    test.release();
    // This move after the release still reports the left button as held, yet it must not move the
    // window, so the release itself has to end the drag.
    test.dragBy(QPoint(60, 60));
    QCOMPARE(test.window.pos(), kStartGeometry.topLeft() + (moves ? QPoint(40, 20) : QPoint()));
}

void TestFramelessWindow::doubleClickInCaption_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("toggles");
    QTest::addColumn<int>("captionHeight"); // -1: not set

    // y 0 is also in the top border band of this resizable window, yet the double-click still
    // maximises. The caption limit is exclusive here, as in captionDrag.
    QTest::newRow("y 0") << 0 << true << -1;
    QTest::newRow("y 39") << 39 << true << -1;
    QTest::newRow("y 40") << 40 << false << -1;
    QTest::newRow("caption 56, y 55") << 55 << true << 56;
    QTest::newRow("caption 56, y 56") << 56 << false << 56;
}

void TestFramelessWindow::doubleClickInCaption()
{
    QFETCH(int, y);
    QFETCH(bool, toggles);
    QFETCH(int, captionHeight);

    TestWindow test(true);
    if (captionHeight >= 0)
        test.window.setCaptionHeight(captionHeight);
    test.doubleClick(QPoint(200, y));
    QCOMPARE(test.window.isMaximized(), toggles);
    // The second double-click must undo the first. Maximised rows return to normal, the others
    // stay normal, and in every row the window ends exactly at its starting geometry.
    test.doubleClick(QPoint(200, y));
    QVERIFY(!test.window.isMaximized());
    QCOMPARE(test.window.geometry(), kStartGeometry);
}

QTEST_MAIN(TestFramelessWindow)
#include "tst_framelesswindow.moc"
