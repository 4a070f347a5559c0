// The template list view: the hidden template drawn into every item with the background of
// the item's state, the hover look of the template control under the pointer, pressCtrl
// from the drawn places, item sizes in list and icon mode.
#include "VTLQTestSupport.h"

#include "VTLQDescriptionLoader.h"
#include "VTLQLibrary.h"
#include "VTLQListView.h"
#include "VTLQWindow.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStringListModel>
#include <QtTest>

using namespace VTLQtLib;

namespace {

// Each colour is the clr of the style with the matching role added in initTestCase, so a pixel
// read from a picture can be compared exactly; they must stay distinct so that each compared pixel
// points to one style.
const QColor kViewBackground(10, 20, 30);
const QColor kItemNormal(200, 0, 0);
const QColor kItemHover(0, 200, 0);
const QColor kItemSelected(0, 0, 200);
const QColor kButtonNormal(250, 250, 0);
const QColor kButtonHover(0, 250, 250);
const QColor kFront(120, 60, 0);

// Equal to the itemHeight attribute in kListView; change both together, or the height check in
// templateIsHiddenAndDrawnIntoEveryItem fails.
constexpr int kRowHeight = 40;

// A list view of 300 x 200 at (0, 0) whose template is a 300 x 40 container holding a label,
// a button at (200, 5, 60, 30) and a canvas-backed container "front" over the button's right half.
const char kListView[] = R"([{"type": "qtlistview", "name": "list", "x": 0, "y": 0, "w": 300, "h": 200,
    "style": [["lvBack", 0, 0], ["lvItem", 0, 2], ["lvItemHover", 0, 3], ["lvItemSelected", 0, 4]],
    "attr": {"itemHeight": 40},
    "child": [
      {"type": "qtcontainer", "name": "template", "x": 0, "y": 0, "w": 300, "h": 40, "child": [
        {"type": "qtlabel", "name": "caption", "x": 10, "y": 5, "w": 100, "h": 30},
        {"type": "qtbutton", "name": "button", "x": 200, "y": 5, "w": 60, "h": 30,
         "style": [["lvButton", 0, 0], ["lvButtonHover", 0, 1]]},
        {"type": "qtcontainer", "name": "front", "x": 240, "y": 5, "w": 40, "h": 30, "style": [["lvFront", 0, 0]]}
      ]},
      {"type": "qtcontainer", "name": "second", "x": 0, "y": 0, "w": 10, "h": 10}
    ]}])";

// Built fresh in each test: a 320 x 220 window holding the list that the given element array
// describes, filled from a string model whose rows read "row 0", "row 1" and so on.
struct ListWindow {
    VTLQWindow window;
    QStringListModel model;
    // Not owned here: it points at the child the loader created inside window, and every later use
    // relies on the loader having named that child "list".
    VTLQListView* list;

    // The default of 20 rows at 40 pixels each is more than the 200-pixel view shows. setModel
    // runs before show, so the first paint already has items.
    explicit ListWindow(const char* elements = kListView, int rowCount = 20)
    {
        window.resize(320, 220);
        // The element array is wrapped as the "elements" member of an object before buildElements
        // parents the result to window.
        buildElements(VTLQTest::jsonFromText(QByteArray("{\"elements\": ") + elements + "}"), &window);
        list = window.findChild<VTLQListView*>(QStringLiteral("list"));
        QStringList rows;
        for (int i = 0; i < rowCount; ++i)
            rows << QStringLiteral("row %1").arg(i);
        model.setStringList(rows);
        list->setModel(&model);
        window.show();
        // A failed exposure only warns, so the later pixel checks are the ones that report it.
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the test window was not exposed");
    }

    // Items are laid out and painted in viewport coordinates, so itemRect, the mouse events and
    // the pictures all share this widget's frame.
    QWidget* viewport() const { return list->viewport(); }
    QWidget* find(const char* name) const { return window.findChild<QWidget*>(QLatin1String(name)); }
    QRect itemRect(int row) const { return list->visualRect(model.index(row)); }
    // Returns a picture of the viewport in the same coordinates as itemRect, so a point inside an
    // item can index it directly.
    QImage picture() const { return VTLQTest::grab(viewport()); }
};

} // namespace

class TestListView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void templateIsHiddenAndDrawnIntoEveryItem();
    void itemBackgroundFollowsState();
    void templateControlUnderThePointerShowsHover();
    void hoverFollowsThePointerOnScreen();
    void pressReportsTheControlDrawnThere_data();
    void pressReportsTheControlDrawnThere();
    void pressRightAfterAResize();
    void withoutTemplateOnlyTheBackground();
    void itemSizes_data();
    void itemSizes();
    void hooksFillAndSizeItems();
};

void TestListView::initTestCase()
{
    initializeLibrary();
    VTLQTest::addStyles(R"([
        {"name": "lvBack", "type": 1, "drawImg": false, "clr": "ff0a141e"},
        {"name": "lvItem", "type": 1, "drawImg": false, "clr": "ffc80000"},
        {"name": "lvItemHover", "type": 1, "drawImg": false, "clr": "ff00c800"},
        {"name": "lvItemSelected", "type": 1, "drawImg": false, "clr": "ff0000c8"},
        {"name": "lvButton", "type": 1, "drawImg": false, "clr": "fffafa00"},
        {"name": "lvButtonHover", "type": 1, "drawImg": false, "clr": "ff00fafa"},
        {"name": "lvFront", "type": 1, "drawImg": false, "clr": "ff783c00"}])");
}

void TestListView::templateIsHiddenAndDrawnIntoEveryItem()
{
    ListWindow w;
    // Parks the pointer at the window's bottom-right corner, outside the 300 x 200 list, so that
    // no item or template control starts out hovered.
    QCursor::setPos(w.window.mapToGlobal(QPoint(319, 219)));
    QCOMPARE(w.list->templateWidget(), w.find("template"));
    // The template must stay hidden and only be painted into items. "second", a sibling under the
    // same list, stays visible, so the hiding applies to the template alone.
    QVERIFY(!w.find("template")->isVisible());
    QVERIFY(w.find("second")->isVisible());
    const QImage picture = w.picture();
    for (int row = 0; row < 4; ++row) {
        const QRect item = w.itemRect(row);
        QCOMPARE(item.height(), kRowHeight);
        // Point (2, 2) of the item lies left of the label at x 10 and above every control at y 5,
        // so it shows only the item's own background.
        QCOMPARE(QColor(picture.pixel(item.left() + 2, item.top() + 2)), kItemNormal);
        // The button at (200, 5) and the front container over its right part, drawn in the item.
        const QImage inItem = picture.copy(item);
        // The button spans x 200 to 259, but front starts at x 240 and covers the rest, so only 40
        // pixels of button colour remain.
        QCOMPARE(VTLQTest::colourBounds(inItem, kButtonNormal), QRect(200, 5, 40, 30));
        QCOMPARE(VTLQTest::colourBounds(inItem, kFront), QRect(240, 5, 40, 30));
    }
    // Between items the view's background shows (spacing 1).
    QCOMPARE(QColor(picture.pixel(5, w.itemRect(1).top() - 1)), kViewBackground);
}

void TestListView::itemBackgroundFollowsState()
{
    ListWindow w;
    QCursor::setPos(w.window.mapToGlobal(QPoint(319, 219)));
    w.list->setCurrentIndex(w.model.index(1));
    // Point (50, 2) is above the label's y 5, so it hits no template control and only the item's
    // hover applies.
    QTest::mouseMove(w.viewport(), w.itemRect(2).topLeft() + QPoint(50, 2));
    const QImage picture = w.picture();
    QCOMPARE(QColor(picture.pixel(w.itemRect(0).topLeft() + QPoint(2, 2))), kItemNormal);
    QCOMPARE(QColor(picture.pixel(w.itemRect(1).topLeft() + QPoint(2, 2))), kItemSelected);
    QCOMPARE(QColor(picture.pixel(w.itemRect(2).topLeft() + QPoint(2, 2))), kItemHover);
    // Selected and under the pointer: selected.
    QTest::mouseMove(w.viewport(), w.itemRect(1).topLeft() + QPoint(50, 2));
    // With both states on one item, the selected background wins over the hover one.
    QCOMPARE(QColor(w.picture().pixel(w.itemRect(1).topLeft() + QPoint(2, 2))), kItemSelected);
}

// The view follows the pointer by its events: the screen shows hover while the pointer is on
// the control, and the normal look once the pointer has left the view.
void TestListView::hoverFollowsThePointerOnScreen()
{
    ListWindow w;
    QCursor::setPos(w.window.mapToGlobal(QPoint(319, 219)));
    // Confirms that a screen picture can be taken at all before the later comparisons depend on
    // one.
    QVERIFY(!VTLQTest::screenGrab(w.viewport()).isNull());
    // (210, 10) within the item lies inside the button (x 200 to 259, y 5 to 34) and left of front
    // at x 240.
    const QPoint onButton = w.itemRect(2).topLeft() + QPoint(210, 10);
    QTest::mouseMove(w.viewport(), onButton);
    QCOMPARE(QColor(VTLQTest::screenGrab(w.viewport()).pixel(onButton)), kButtonHover);
    // Sends Leave straight to the viewport, as the pointer leaving the view would, without moving
    // the cursor.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w.viewport(), &leave);
    QCOMPARE(QColor(VTLQTest::screenGrab(w.viewport()).pixel(onButton)), kButtonNormal);
}

void TestListView::templateControlUnderThePointerShowsHover()
{
    ListWindow w;
    const QPoint onButton = w.itemRect(2).topLeft() + QPoint(210, 10);
    // Both the real cursor and a synthetic move put the pointer on row 2's button. Rows 1 and 3
    // draw the same template button, yet only row 2's shows hover.
    QCursor::setPos(w.viewport()->mapToGlobal(onButton));
    QTest::mouseMove(w.viewport(), onButton);
    const QImage picture = w.picture();
    QCOMPARE(QColor(picture.pixel(onButton)), kButtonHover);
    QCOMPARE(QColor(picture.pixel(w.itemRect(1).topLeft() + QPoint(210, 10))), kButtonNormal);
    QCOMPARE(QColor(picture.pixel(w.itemRect(3).topLeft() + QPoint(210, 10))), kButtonNormal);
}

void TestListView::pressReportsTheControlDrawnThere_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QPoint>("inItem");
    QTest::addColumn<QString>("control");

    // Row 3's (210, 10) falls inside the button; (250, 10) falls inside both the button and front,
    // and front, declared later, is reported.
    QTest::newRow("row 3's button") << 3 << QPoint(210, 10) << "button";
    QTest::newRow("the later of two overlapping controls") << 3 << QPoint(250, 10) << "front";
    QTest::newRow("the label") << 0 << QPoint(20, 20) << "caption";
    // (150, 20) lies between the label's right edge at 110 and the button at 200, so no control is
    // there and no signal is expected.
    QTest::newRow("the template's own background") << 2 << QPoint(150, 20) << "";
    // y 39 is below every control's band of y 5 to 34, so nothing is reported.
    QTest::newRow("spacing below the last visible item") << 4 << QPoint(150, 39) << "";
}

void TestListView::pressReportsTheControlDrawnThere()
{
    QFETCH(int, row);
    QFETCH(QPoint, inItem);
    QFETCH(QString, control);
    ListWindow w;
    QSignalSpy pressed(w.list, &VTLQListView::pressCtrl);
    QTest::mousePress(w.viewport(), Qt::LeftButton, Qt::NoModifier, w.itemRect(row).topLeft() + inItem);
    // A press away from every control must emit nothing at all, not a signal with a null widget.
    if (control.isEmpty()) {
        QCOMPARE(pressed.count(), 0);
        return;
    }
    // The signal carries the control widget first and the pressed row's model index second.
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).value<QWidget*>(), w.find(control.toLatin1().constData()));
    QCOMPARE(pressed.at(0).at(1).value<QModelIndex>(), w.model.index(row));
    // Completes the click at the same point so no press is left open.
    QTest::mouseRelease(w.viewport(), Qt::LeftButton, Qt::NoModifier, w.itemRect(row).topLeft() + inItem);
}

void TestListView::pressRightAfterAResize()
{
    ListWindow w;
    // The press follows the resize without a turn of the event loop, so hit testing has to use the
    // new width before any repaint.
    w.list->resize(320, 200);
    QSignalSpy pressed(w.list, &VTLQListView::pressCtrl);
    QTest::mousePress(w.viewport(), Qt::LeftButton, Qt::NoModifier, w.itemRect(1).topLeft() + QPoint(210, 10));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).value<QWidget*>(), w.find("button"));
    QCOMPARE(pressed.at(0).at(1).value<QModelIndex>(), w.model.index(1));
}

void TestListView::withoutTemplateOnlyTheBackground()
{
    // A plain "listview" with styles but no child, and only 3 rows: templateWidget is null and no
    // item is painted.
    ListWindow w(R"([{"type": "listview", "name": "list", "x": 0, "y": 0, "w": 300, "h": 200,
                      "style": [["lvBack", 0, 0], ["lvItem", 0, 2]], "attr": {"itemHeight": 40}}])",
                 3);
    QCOMPARE(w.list->templateWidget(), nullptr);
    // The item style is given, but the whole viewport shows only the view background, so items
    // without a template draw nothing of their own.
    QCOMPARE(VTLQTest::colourBounds(w.picture(), kViewBackground), QRect(0, 0, 300, 200));
    QSignalSpy pressed(w.list, &VTLQListView::pressCtrl);
    QTest::mousePress(w.viewport(), Qt::LeftButton, Qt::NoModifier, w.itemRect(0).center());
    QCOMPARE(pressed.count(), 0);
}

void TestListView::itemSizes_data()
{
    QTest::addColumn<QByteArray>("attr");
    QTest::addColumn<QSize>("size");

    QTest::newRow("icon mode") << QByteArray(R"({"itemMode": 1, "itemWidth": 80, "itemHeight": 60})") << QSize(80, 60);
    // With zero width and height in icon mode, each size becomes 20.
    QTest::newRow("icon mode, zeros are 20")
        << QByteArray(R"({"itemMode": 1, "itemWidth": 0, "itemHeight": 0})") << QSize(20, 20);
    // List mode: the width the view offers, its viewport less the spacing on both sides.
    QTest::newRow("list mode: the view's width")
        << QByteArray(R"({"itemMode": 0, "itemWidth": 80, "itemHeight": 60})") << QSize(298, 60);
    // No attributes means list mode at height 20: 300 less one pixel of spacing on each side gives
    // 298.
    QTest::newRow("defaults") << QByteArray("{}") << QSize(298, 20);
}

void TestListView::itemSizes()
{
    QFETCH(QByteArray, attr);
    QFETCH(QSize, size);
    // A list without style or template; attr is pasted in raw, so each data row must be a valid
    // JSON object.
    const QByteArray elements = R"([{"type": "qtlistview", "name": "list", "x": 0, "y": 0, "w": 300, "h": 200,
                                     "attr": )" +
                                attr + "}]";
    ListWindow w(elements.constData(), 2);
    QCOMPARE(w.itemRect(0).size(), size);
    // Tiles stay where the view lays them out: a drag would leave holes.
    QCOMPARE(w.list->movement(), QListView::Static);
    QVERIFY(!w.list->dragEnabled());
}

void TestListView::hooksFillAndSizeItems()
{
    ListWindow w;
    QCursor::setPos(w.window.mapToGlobal(QPoint(319, 219)));
    auto* caption = qobject_cast<QLabel*>(w.find("caption"));
    QStringList filled;
    // The fill hook gets the view, the template and the row's index before the row is drawn; here
    // it writes the row text into the caption and records which rows were filled.
    w.list->setFillHook([&](QAbstractScrollArea* view, QWidget* templateWidget, const QModelIndex& index) {
        QCOMPARE(view, w.list);
        QCOMPARE(templateWidget, w.find("template"));
        caption->setText(index.data().toString());
        filled << index.data().toString();
    });
    w.list->setSizeHook([](QAbstractScrollArea*, const QStyleOptionViewItem&, const QModelIndex& index) {
        // The height grows with the row: row 2 gives 32, row 3 gives 33. The width of 250 is not
        // checked.
        return QSize(250, 30 + index.row());
    });
    // Lets the view lay items out again with the new size hook before the sizes are read.
    QCoreApplication::processEvents();
    // Painting is what calls the fill hook, so the picture itself is discarded. Rows 0 to 3 (30 +
    // 31 + 32 + 33 pixels) fit in the view.
    w.picture();
    QCOMPARE(w.itemRect(2).height(), 32);
    QCOMPARE(w.itemRect(3).height(), 33);
    QVERIFY(filled.contains(QStringLiteral("row 0")));
    QVERIFY(filled.contains(QStringLiteral("row 3")));
}

QTEST_MAIN(TestListView)
#include "tst_listview.moc"
