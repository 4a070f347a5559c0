// The container: child arrangements, re-arranging on resize, its panel painting; and the
// holder controls' indifference to the mouse.
#include "VTLQTestSupport.h"

#include "IVTLQControlBase.h"
#include "VTLQContainer.h"
#include "VTLQControlBase.h"
#include "VTLQControlBaseImpl.h"
#include "VTLQControlRegistry.h"
#include "VTLQDescriptionLoader.h"
#include "VTLQLibrary.h"
#include "VTLQWindow.h"

#include <QtTest>

using namespace VTLQtLib;

namespace {

// A shown 400 x 400 window holding what the description's elements build.
struct TestWindow {
    // Owns every control that buildElements creates from the description, so they are destroyed
    // along with the test window.
    VTLQWindow window;

    // The window is sized before the elements are built and shown only after they are built. The
    // checks therefore see the geometry the children have once the container is on screen inside a
    // 400 x 400 window.
    explicit TestWindow(const QByteArray& elements)
    {
        window.resize(400, 400);
        // buildElements reads an object whose "elements" key holds the array, so the caller's
        // array is wrapped under that key.
        buildElements(VTLQTest::jsonFromText("{\"elements\": " + elements + "}"), &window);
        window.show();
    }

    // Returns null when no descendant carries the name, and childGeometries dereferences the
    // result unchecked, so every name the tests pass must exist in the description.
    QWidget* find(const char* name) const { return window.findChild<QWidget*>(QLatin1String(name)); }

    // Geometries of the container's child controls in child order.
    QVector<QRect> childGeometries(const char* container) const
    {
        QVector<QRect> geometries;
        // children() lists direct children only. controlOf filters them, so a plain QWidget placed
        // in the container does not appear in the result and cannot shift the expected indices.
        for (QObject* child : find(container)->children()) {
            if (controlOf(child))
                geometries << static_cast<QWidget*>(child)->geometry();
        }
        return geometries;
    }
};

// A container named "box" of `size` with the arrangement and gap, holding `children`.
QByteArray box(const QSize& size, int childLayout, int space, const QByteArray& children)
{
    // The placeholders are filled in argument order: width, height, arrangement, gap, then the
    // children's raw text. The children must therefore already be a JSON array.
    return QStringLiteral(R"([{"type": "qtcontainer", "name": "box", "x": 0, "y": 0, "w": %1, "h": %2,
                               "attr": {"childLayout": %3, "space": %4}, "child": %5}])")
        .arg(size.width())
        .arg(size.height())
        .arg(childLayout)
        .arg(space)
        .arg(QString::fromUtf8(children))
        .toUtf8();
}

// `count` fixed canvases of `size`.
QByteArray canvases(int count, const QSize& size)
{
    QByteArrayList list;
    // A count of zero yields "[]", a container with no children.
    for (int i = 0; i < count; ++i)
        list << QStringLiteral(R"({"type": "canvas", "w": %1, "h": %2})").arg(size.width()).arg(size.height()).toUtf8();
    return "[" + list.join(", ") + "]";
}

// Builds one rectangle of the same size at each origin, keeping the order of the origins so the
// result lines up with childGeometries.
QVector<QRect> rects(const QVector<QPoint>& origins, const QSize& size)
{
    QVector<QRect> result;
    for (const QPoint& origin : origins)
        result << QRect(origin, size);
    return result;
}

// "under" (red) holding "over" (blue), which covers it.
constexpr char kCoveredContainer[] = R"([{"type": "qtcontainer", "name": "under", "x": 0, "y": 0, "w": 60, "h": 40,
    "style": [["ctRed", 0, 0]],
    "child": [{"type": "qtcontainer", "name": "over", "x": 0, "y": 0, "w": 60, "h": 40, "style": [["ctBlue", 0, 0]]}]}])";

} // namespace

class TestContainer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void arrangements_data();
    void arrangements();
    void plainWidgetsAreNotArranged_data();
    void plainWidgetsAreNotArranged();
    void rearrangesOnResize();
    void firstShowPlacesWhatChanged_data();
    void firstShowPlacesWhatChanged();
    void painting_data();
    void painting();
    void holdersIgnoreTheMouse_data();
    void holdersIgnoreTheMouse();
    void opaqueBackgroundHidesWhatLiesBeneath();
    void backgroundThatStopsCoveringShowsWhatLiesBeneath_data();
    void backgroundThatStopsCoveringShowsWhatLiesBeneath();
};

void TestContainer::initTestCase()
{
    // The library and the two fill styles are registered once for every test in this class. Later
    // checks compare against pure red and pure blue, so the colours here must stay those.
    initializeLibrary();
    VTLQTest::addStyles(R"([
        {"name": "ctRed", "type": 1, "drawImg": false, "clr": "ffff0000"},
        {"name": "ctBlue", "type": 1, "drawImg": false, "clr": "ff0000ff"}])");
}

void TestContainer::arrangements_data()
{
    QTest::addColumn<QByteArray>("elements");
    QTest::addColumn<QVector<QRect>>("children");

    // Row, gap 5: x starts at the gap and each next x is the previous x plus its width plus 5,
    // giving 5, 5+20+5=30 and 30+30+5=65. The description's y of 7 is kept.
    QTest::newRow("row") << box({200, 100}, 0, 5, R"([{"type": "canvas", "y": 7, "w": 20, "h": 10},
                                                   {"type": "canvas", "y": 7, "w": 30, "h": 10},
                                                   {"type": "canvas", "y": 7, "w": 40, "h": 10}])")
                         << QVector<QRect>{{5, 7, 20, 10}, {30, 7, 30, 10}, {65, 7, 40, 10}};
    // Column, gap 5: y runs 5, 5+10+5=20, 20+20+5=45, and the description's x of 3 is kept.
    QTest::newRow("column") << box({200, 100}, 1, 5, R"([{"type": "canvas", "x": 3, "w": 10, "h": 10},
                                                      {"type": "canvas", "x": 3, "w": 10, "h": 20},
                                                      {"type": "canvas", "x": 3, "w": 10, "h": 30}])")
                            << QVector<QRect>{{3, 5, 10, 10}, {3, 20, 10, 20}, {3, 45, 10, 30}};
    // Flow in a width of 110 with a gap of 10. The children sit at 10 and 60. A third at 110 would
    // end at 150 > 110, so it wraps to y 10+20+10=40.
    QTest::newRow("row flow, two per row")
        << box({110, 200}, 2, 10, canvases(4, {40, 20})) << rects({{10, 10}, {60, 10}, {10, 40}, {60, 40}}, {40, 20});
    // Width 100: the second child at 60 would end at 100, but 100 plus the trailing gap of 10
    // exceeds 100. Every child therefore wraps to a new row at y 10, 40, 70, 100.
    QTest::newRow("row flow, trailing gap wraps every child")
        << box({100, 200}, 2, 10, canvases(4, {40, 20})) << rects({{10, 10}, {10, 40}, {10, 70}, {10, 100}}, {40, 20});
    // The new row's y grows by the wrapping child's own height, not the previous row's. The second
    // child lands at 10+50+10=70, and the third at 70+30+10=110.
    QTest::newRow("row flow wraps by the wrapping child's height")
        << box({100, 200}, 2, 10, R"([{"type": "canvas", "w": 40, "h": 20}, {"type": "canvas", "w": 40, "h": 50},
                                      {"type": "canvas", "w": 40, "h": 30}])")
        << QVector<QRect>{{10, 10, 40, 20}, {10, 70, 40, 50}, {10, 110, 40, 30}};
    // The column flow mirrors the row flow. In a height of 110 two children fit at y 10 and 60,
    // then the third moves to x 10+20+10=40.
    QTest::newRow("column flow, two per column")
        << box({200, 110}, 3, 10, canvases(4, {20, 40})) << rects({{10, 10}, {10, 60}, {40, 10}, {40, 60}}, {20, 40});
    QTest::newRow("column flow, trailing gap wraps every child")
        << box({200, 100}, 3, 10, canvases(4, {20, 40})) << rects({{10, 10}, {40, 10}, {70, 10}, {100, 10}}, {20, 40});
    // An arrangement number the container does not handle leaves every child at the x and y of its
    // own description.
    QTest::newRow("unknown arrangement 7") << box({200, 100}, 7, 5, R"([{"type": "canvas", "x": 3, "w": 10, "h": 10},
                                                                     {"type": "canvas", "x": 3, "w": 10, "h": 10}])")
                                           << QVector<QRect>{{3, 0, 10, 10}, {3, 0, 10, 10}};
    // The arranged offset replaces the anchored one. With "hor": 2 the expected x, 150, is
    // 200-20-30, where 30 is the second child's arranged position. The third child's description y
    // of 4 survives and its x is 30+20+5=55.
    QTest::newRow("anchored children get their offset replaced")
        << box({200, 100}, 0, 5, R"([{"type": "canvas", "w": 20, "h": 10, "layout": {"type": 0}},
                                     {"type": "canvas", "w": 20, "h": 10, "layout": {"type": 0, "hor": 2}},
                                     {"type": "canvas", "w": 20, "h": 10, "layout": {"type": 0, "y": 4}}])")
        << QVector<QRect>{{5, 0, 20, 10}, {150, 0, 20, 10}, {55, 4, 20, 10}};
    // The margin child keeps its own geometry: 200-1-150=49 wide and 100-2-80=18 high. The cursor
    // still advances past it from 30 by 49 plus the gap, so the third child lands at 30+49+5=84.
    QTest::newRow("margin children stay but advance")
        << box({200, 100}, 0, 5, R"([{"type": "canvas", "w": 20, "h": 10},
                                     {"type": "canvas", "layout": {"type": 1, "x": 1, "y": 2, "r": 150, "b": 80}},
                                     {"type": "canvas", "w": 20, "h": 10}])")
        << QVector<QRect>{{5, 0, 20, 10}, {1, 2, 49, 18}, {84, 0, 20, 10}};
    // A child that was never laid out keeps its right edge. The registry creates controls
    // without a parent, so such a child starts at Qt's top-level size, 640 x 480.
    QTest::newRow("unplaced children move their left edge")
        << box({200, 100}, 0, 5,
               R"([{"type": "canvas", "layout": {"type": -1}}, {"type": "canvas", "w": 20, "h": 10}])")
        << QVector<QRect>{{5, 0, 635, 480}, {650, 0, 20, 10}};
}

void TestContainer::arrangements()
{
    QFETCH(QByteArray, elements);
    QFETCH(QVector<QRect>, children);

    // The container arranges during building and showing, so comparing right after construction
    // checks the arrangement that is on screen.
    TestWindow test(elements);
    QCOMPARE(test.childGeometries("box"), children);
}

// A widget that is no control is neither placed nor counted; the flows still test it for a wrap.
void TestContainer::plainWidgetsAreNotArranged_data()
{
    QTest::addColumn<int>("childLayout");
    QTest::addColumn<QPoint>("secondControl");

    QTest::newRow("row") << 0 << QPoint(50, 0);
    QTest::newRow("row flow") << 2 << QPoint(10, 40);
}

void TestContainer::plainWidgetsAreNotArranged()
{
    QFETCH(int, childLayout);
    QFETCH(QPoint, secondControl);

    // The container has no size of its own here. Its 110 x 200 geometry is set only after the
    // plain widget and the second control exist, so that resize is what arranges them.
    TestWindow test(QStringLiteral(R"([{"type": "qtcontainer", "name": "box", "layout": {"type": 2},
                                        "attr": {"childLayout": %1, "space": 10}, "child": [
                                            {"type": "canvas", "w": 30, "h": 20}]}])")
                        .arg(childLayout)
                        .toUtf8());
    QWidget* container = test.find("box");
    // A plain QWidget is not a control, so controlOf skips it and the arrangement never moves it.
    auto* plain = new QWidget(container);
    plain->setGeometry(3, 4, 80, 20);
    // Created straight into the container through the registry, not through buildElements, so it
    // joins the container after the build.
    QWidget* second = VTLQControlRegistry::instance().createControl(
        "canvas", VTLQTest::jsonFromText(R"({"w": 40, "h": 20})"), container);
    // Row: the second control follows the first at 10+30+10=50. Row flow: it would also fit at 50
    // (50+40+10=100 ≤ 110), but the plain widget, 80 wide, tested at 50 overflows 110. That forces
    // a wrap to y 10+20+10=40, so the second control lands at (10, 40).
    container->setGeometry(0, 0, 110, 200);

    QCOMPARE(plain->geometry(), QRect(3, 4, 80, 20));
    QCOMPARE(second->pos(), secondControl);
}

void TestContainer::rearrangesOnResize()
{
    TestWindow test(
        R"([{"type": "qtcontainer", "name": "box", "layout": {"type": 1}, "attr": {"childLayout": 2, "space": 10},
                         "child": )" +
        canvases(3, {40, 20}) + "}]");
    // setFixedSize resizes the window. The expected positions hold only if the container follows
    // the window's width, so this also checks that the container lays out again on that resize.
    test.window.setFixedSize(110, 200);
    QCOMPARE(test.childGeometries("box"), rects({{10, 10}, {60, 10}, {10, 40}}, {40, 20}));
    test.window.setFixedSize(160, 200);
    // At width 160 the third child fits on the first row: 110+40+10=160.
    QCOMPARE(test.childGeometries("box"), rects({{10, 10}, {60, 10}, {110, 10}}, {40, 20}));
}

// What changes between building and the first show is placed when the container is shown,
// though the container keeps its size: a child built into it, a child given another layout.
void TestContainer::firstShowPlacesWhatChanged_data()
{
    QTest::addColumn<bool>("addChild");
    QTest::newRow("child built in later") << true;
    QTest::newRow("child's layout set") << false;
}

void TestContainer::firstShowPlacesWhatChanged()
{
    QFETCH(bool, addChild);
    // A plain parent: a frameless window would lay everything out again on its own resize.
    QWidget parent;
    // The parent is never resized after this point, so only the first show can place the change
    // made below.
    parent.resize(300, 200);
    buildElements(VTLQTest::jsonFromText(R"({"elements": [{"type": "qtcontainer", "name": "box",
        "x": 0, "y": 0, "w": 200, "h": 100, "child": [{"type": "canvas", "name": "first", "w": 40, "h": 20, "layout": {"type": 0, "x": 5, "y": 5}}]}]})"),
                  &parent);
    QWidget* box = parent.findChild<QWidget*>(QStringLiteral("box"));
    QWidget* moved = box->findChild<QWidget*>(QStringLiteral("first"));
    // Either branch leaves `moved` as a child of a 200 x 100 box that expects the same result. The
    // expected geometry is 200-40-10=150 by 100-20-10=70.
    if (addChild) {
        moved = buildElement(VTLQTest::jsonFromText(R"({"type": "canvas", "w": 40, "h": 20,
                                                          "layout": {"type": 0, "hor": 2, "ver": 2, "x": 10, "y": 10}})"),
                             box);
    } else {
        const int anchored[] = {2, 2, 0, 0, 10, 10, 40, 20};
        // The eight values give the existing child the same expected placement as the added
        // child's description, through the control base rather than JSON.
        controlOf(moved)->controlBase()->setLayout(VTLQControlBase::AnchorLayout, anchored, 8);
    }
    // The container's size stays at 200 x 100 across the show, so the check fails if placing
    // depends on a resize alone.
    parent.show();
    QCOMPARE(moved->geometry(), QRect(150, 70, 40, 20));
}

// A 20 x 20 container painted over transparency.
void TestContainer::painting_data()
{
    QTest::addColumn<QByteArray>("members");
    QTest::addColumn<QColor>("colour");

    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    // With no style at all, the container paints a mid grey panel.
    QTest::newRow("grey panel by default") << QByteArray() << QColor(128, 128, 128);
    QTest::newRow("empty is transparent") << QByteArray(R"("style": [["empty", 0, 0]])") << QColor(0, 0, 0, 0);
    // ctRed in slot 0 is followed by ctBlue in slot 7, and the expected colour is blue. The slot
    // number does not matter; the last name that resolves does.
    QTest::newRow("any slot, last found wins") << QByteArray(R"("style": [["ctRed", 0, 0], ["ctBlue", 0, 7]])") << blue;
    QTest::newRow("names not found change nothing")
        << QByteArray(R"("style": [["ctBlue", 0, 3], ["ctNoSuch", 0, 0]])") << blue;
    QTest::newRow("a style after empty draws again")
        << QByteArray(R"("style": [["empty", 0, 0], ["ctRed", 0, 1]])") << red;
    // The container is disabled and carries only a red style in slot 0, yet the expected colour is
    // white.
    QTest::newRow("disabled paints white")
        << QByteArray(R"("enable": false, "style": [["ctRed", 0, 0]])") << QColor(Qt::white);
}

void TestContainer::painting()
{
    QFETCH(QByteArray, members);
    QFETCH(QColor, colour);

    // An empty members string adds nothing, so the element stays valid JSON without a dangling
    // comma.
    TestWindow test(R"([{"type": "qtcontainer", "name": "box", "w": 20, "h": 20)" +
                    (members.isEmpty() ? QByteArray() : ", " + members) + "}]");
    const QImage image = VTLQTest::grabOwnPainting(test.find("box"));
    // Sampling both corners and the centre checks that the fill covers the whole 20 x 20 area, not
    // just a point.
    QCOMPARE(image.pixelColor(0, 0), colour);
    QCOMPARE(image.pixelColor(10, 10), colour);
    QCOMPARE(image.pixelColor(19, 19), colour);
}

void TestContainer::holdersIgnoreTheMouse_data()
{
    QTest::addColumn<QByteArray>("type");

    QTest::newRow("container") << QByteArray("qtcontainer");
    QTest::newRow("group box") << QByteArray("qtgroupbox");
    QTest::newRow("canvas") << QByteArray("canvas");
    QTest::newRow("image") << QByteArray("qtpicture");
}

void TestContainer::holdersIgnoreTheMouse()
{
    QFETCH(QByteArray, type);

    // Each type is built at 20 x 20 so that the press at (5, 5) lands inside it.
    TestWindow test(R"([{"type": ")" + type + R"(", "name": "holder", "w": 20, "h": 20}])");
    QWidget* holder = test.find("holder");
    VTLQTest::sendHover(holder, QEvent::Enter);
    // A state of 0 after hover and after a press shows that neither event changed the holder's
    // state.
    QCOMPARE(controlOf(holder)->impl()->state, 0);
    VTLQTest::sendMouse(holder, QEvent::MouseButtonPress, QPoint(5, 5));
    QCOMPARE(controlOf(holder)->impl()->state, 0);
}

// Qt paints nothing beneath a container whose background covers it with opaque pixels.
void TestContainer::opaqueBackgroundHidesWhatLiesBeneath()
{
    TestWindow test(kCoveredContainer);
    QWidget* under = test.find("under");
    // A null grab would mean the window never reached the screen, and the paint count below would
    // prove nothing.
    QVERIFY(!VTLQTest::screenGrab(under).isNull());
    // Counts paint events on "under" only. The expected zero means Qt skipped painting it because
    // "over" covers it opaquely.
    VTLQTest::PaintCounter counter(under);
    under->repaint();
    QCOMPARE(counter.paints, 0);
    // The centre of the 60 x 40 area still shows the covering container's blue.
    QCOMPARE(VTLQTest::screenGrab(under).pixelColor(30, 20), QColor(Qt::blue));
}

void TestContainer::backgroundThatStopsCoveringShowsWhatLiesBeneath_data()
{
    QTest::addColumn<QByteArray>("change");
    QTest::newRow("assigned by the owner") << QByteArray("assigned");
    QTest::newRow("disabled, translucent look") << QByteArray("disabled");
}

// However the background stops covering the container, the screen shows what lies beneath it
// through the new look: never what the container painted before.
void TestContainer::backgroundThatStopsCoveringShowsWhatLiesBeneath()
{
    QFETCH(QByteArray, change);
    TestWindow test(kCoveredContainer);
    QWidget* over = test.find("over");
    QVERIFY(!VTLQTest::screenGrab(over).isNull());
    // The test starts from an opaque container, so the attribute being cleared afterwards is a
    // real change.
    QVERIFY(over->testAttribute(Qt::WA_OpaquePaintEvent));
    auto* impl = static_cast<VTLQContainerImpl*>(controlOf(over)->impl());
    const QColor halfGreen(0, 255, 0, 128);
    // In both branches the new fill is half-transparent green. "assigned" changes the normal style
    // and asks for a repaint. "disabled" sets the disabled style before disabling, so the disabled
    // look is the translucent one.
    if (change == "assigned") {
        impl->normalStyle.fillColour = halfGreen;
        over->update();
    } else {
        impl->disabledStyle.fillColour = halfGreen;
        over->setEnabled(false);
    }
    const QImage shown = VTLQTest::screenGrab(test.find("under"));
    // The attribute must be cleared by the time the screen is grabbed. Otherwise Qt would skip
    // painting "under" and the old blue pixels would show through.
    QVERIFY(!over->testAttribute(Qt::WA_OpaquePaintEvent));
    // Half green over red, not over the blue the container painted before.
    QVERIFY2(VTLQTest::containsColour(shown, QColor(127, 128, 0), QRect(40, 20, 1, 1), 2),
             qPrintable(shown.pixelColor(40, 20).name()));
}

QTEST_MAIN(TestContainer)
#include "tst_container.moc"
