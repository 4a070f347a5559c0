// Tab widget: item rectangles and press hits, currentChanged, the hover hand-over, the looks,
// captions and the items from code, from a description and in designer mode.
#include "VTLQTestSupport.h"

#include "VTLQControlRegistry.h"
#include "VTLQLibrary.h"
#include "VTLQTabWidget.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace VTLQtLib;

namespace {

// Type 1 entries fill the strip and the items; type 2 entries are caption text styles, with the
// current item's caption white.
const char* const kStyles = R"([
  {"type": 1, "name": "tw_back", "drawImg": false, "clr": "ff808080"},
  {"type": 1, "name": "tw_normal", "drawImg": false, "clr": "ff00ff00"},
  {"type": 1, "name": "tw_hover", "drawImg": false, "clr": "ffffff00"},
  {"type": 1, "name": "tw_current", "drawImg": false, "clr": "ff0000ff"},
  {"type": 2, "name": "tw_text_normal", "size": 14, "bold": true, "family": "DejaVu Sans", "clr": "ff0000",
   "hor": 1},
  {"type": 2, "name": "tw_text_current", "size": 14, "bold": true, "family": "DejaVu Sans", "clr": "ffffff",
   "hor": 1}
])";

// Grey strip, green items, yellow hover, blue current item; captions red, the current one white.
const char* const kSkin = R"("style": [["tw_back", 0, 0], ["tw_normal", 0, 1], ["tw_hover", 0, 2],
  ["tw_current", 0, 3], ["tw_text_normal", 0, 5], ["tw_text_current", 0, 7]])";

const QColor kGrey(128, 128, 128);
const QColor kGreen(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

const QSize kHorizontalSize(300, 30);
const QSize kVerticalSize(40, 260);
// Horizontal strip of three 80-pixel items 10 apart: x 0-79, 90-169, 180-259.
const char* const kHorizontal = R"("attr": {"itemSize": 80, "itemSpace": 10, "showText": 0,
  "items": ["a", "b", "c"]})";

// The widget goes through childrenLoaded before it is sized. A null from qobject_cast skips both
// and reaches the caller, which checks it.
std::unique_ptr<VTLQTabWidget> tabWidget(const QByteArray& keys, const QSize& size)
{
    const QByteArray element = "{" + keys + "}";
    QWidget* widget =
        VTLQControlRegistry::instance().createControl("qttab", VTLQTest::jsonFromText(element.constData()), nullptr);
    std::unique_ptr<VTLQTabWidget> tab(qobject_cast<VTLQTabWidget*>(widget));
    if (tab) {
        tab->childrenLoaded();
        tab->resize(size);
    }
    return tab;
}

// A press and release at the same point, which is how a press selects an item.
void press(QWidget* widget, const QPoint& at)
{
    VTLQTest::sendMouse(widget, QEvent::MouseButtonPress, at);
    VTLQTest::sendMouse(widget, QEvent::MouseButtonRelease, at);
}

// A move with no button down, for the hover look only.
void hover(QWidget* widget, const QPoint& at)
{
    VTLQTest::sendMouse(widget, QEvent::MouseMove, at, Qt::NoButton);
}

} // namespace

class TestTabWidget : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void itemRectanglesAndPresses_data();
    void itemRectanglesAndPresses();
    void pressOnTheCurrentItemEmitsAgain();
    void hoverStaysOnTheLastItemTouched();
    void overlappingItemsHoverTheFirst();
    void arrowsMoveBetweenItems();
    void captionsInTheLookOfTheirItem();
    void itemsFromADescription_data();
    void itemsFromADescription();
    void itemsFromCode();
    void withoutItemsOnlyTheBackground();
    // Last: designer mode stays on for the rest of the process.
    void designerModeSamples();
};

void TestTabWidget::initTestCase()
{
    initializeLibrary();
    VTLQTest::addStyles(kStyles);
}

void TestTabWidget::itemRectanglesAndPresses_data()
{
    QTest::addColumn<QByteArray>("attr");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("hit"); // -1: nothing
    QTest::addColumn<QRect>("currentRect");

    // Item n starts at n x (itemSize + itemSpace), and each item's end pixel, such as x 79 or y
    // 119, still belongs to it.
    const QByteArray horizontal(kHorizontal);
    // Stacked 50-pixel items 20 apart: y 0-49, 70-119, 140-189.
    const QByteArray vertical(R"("attr": {"isHor": false, "itemSize": 50, "itemSpace": 20, "showText": 0,
                                "items": ["a", "b", "c"]})");
    const QRect firstAcross(0, 0, 80, 30);
    const QRect firstDown(0, 0, 40, 50);

    QTest::newRow("across, x 95: item 1")
        << horizontal << kHorizontalSize << QPoint(95, 15) << 1 << QRect(90, 0, 80, 30);
    QTest::newRow("across, x 259: item 2")
        << horizontal << kHorizontalSize << QPoint(259, 29) << 2 << QRect(180, 0, 80, 30);
    // A miss, in a gap or past the last item, emits nothing and leaves item 0 current and blue.
    QTest::newRow("across, x 79: item 0") << horizontal << kHorizontalSize << QPoint(79, 0) << 0 << firstAcross;
    QTest::newRow("across, x 85: in the gap") << horizontal << kHorizontalSize << QPoint(85, 15) << -1 << firstAcross;
    QTest::newRow("across, x 260: after the items")
        << horizontal << kHorizontalSize << QPoint(260, 15) << -1 << firstAcross;
    QTest::newRow("down, y 100: item 1") << vertical << kVerticalSize << QPoint(20, 100) << 1 << QRect(0, 70, 40, 50);
    QTest::newRow("down, y 140: item 2") << vertical << kVerticalSize << QPoint(39, 140) << 2 << QRect(0, 140, 40, 50);
    QTest::newRow("down, y 130: in the gap") << vertical << kVerticalSize << QPoint(20, 130) << -1 << firstDown;
    QTest::newRow("down, y 119: item 1") << vertical << kVerticalSize << QPoint(0, 119) << 1 << QRect(0, 70, 40, 50);
}

void TestTabWidget::itemRectanglesAndPresses()
{
    QFETCH(QByteArray, attr);
    QFETCH(QSize, size);
    QFETCH(QPoint, at);
    QFETCH(int, hit);
    QFETCH(QRect, currentRect);

    const auto tab = tabWidget(QByteArray(kSkin) + "," + attr, size);
    QVERIFY(tab);
    QSignalSpy changes(tab.get(), &VTLQTabWidget::currentChanged);
    press(tab.get(), at);

    QCOMPARE(changes.count(), hit < 0 ? 0 : 1);
    if (hit >= 0)
        QCOMPARE(changes.at(0).at(0).toInt(), hit);
    QCOMPARE(tab->currentIndex(), hit < 0 ? 0 : hit);
    const QImage painted = VTLQTest::grab(tab.get());
    QCOMPARE(VTLQTest::colourBounds(painted, kBlue), currentRect);
    // Three items of which one is current: the other two are green, the gaps and the rest grey.
    const QRect strip = size.width() > size.height() ? QRect(0, 0, 260, 30) : QRect(0, 0, 40, 190);
    QCOMPARE(VTLQTest::colourBounds(painted, kGreen) | currentRect, strip);
    // The bottom-right pixel lies beyond the items in both layouts, so only the grey background
    // shows there.
    QCOMPARE(painted.pixelColor(size.width() - 1, size.height() - 1), kGrey);
    // Press and release alone give no hover look.
    QVERIFY(!VTLQTest::containsColour(painted, kYellow, painted.rect()));
}

void TestTabWidget::pressOnTheCurrentItemEmitsAgain()
{
    const auto tab = tabWidget(kHorizontal, kHorizontalSize);
    QSignalSpy changes(tab.get(), &VTLQTabWidget::currentChanged);
    press(tab.get(), QPoint(100, 10));
    // A press on the current item emits currentChanged again, unlike setCurrentIndex in
    // itemsFromCode, which emits only on a change.
    press(tab.get(), QPoint(100, 10));
    press(tab.get(), QPoint(10, 10));
    QCOMPARE(changes.count(), 3);
    QCOMPARE(changes.at(0).at(0).toInt(), 1);
    QCOMPARE(changes.at(1).at(0).toInt(), 1);
    QCOMPARE(changes.at(2).at(0).toInt(), 0);
}

// The hover look follows the pointer over the items, stays on the last one touched while the
// pointer is over no item, goes when the pointer leaves, and never covers the current item.
void TestTabWidget::hoverStaysOnTheLastItemTouched()
{
    const auto tab = tabWidget(QByteArray(kSkin) + "," + kHorizontal, kHorizontalSize);
    const QRect second(90, 0, 80, 30);
    const QRect third(180, 0, 80, 30);
    auto yellow = [&tab] { return VTLQTest::colourBounds(VTLQTest::grab(tab.get()), kYellow); };

    hover(tab.get(), QPoint(100, 10));
    QCOMPARE(yellow(), second);
    hover(tab.get(), QPoint(200, 10));
    QCOMPARE(yellow(), third);
    hover(tab.get(), QPoint(280, 10)); // beyond the items
    QCOMPARE(yellow(), third);
    hover(tab.get(), QPoint(175, 10)); // in a gap
    QCOMPARE(yellow(), third);
    // Hovering the current item clears the hover look, and the item stays blue.
    hover(tab.get(), QPoint(10, 10)); // the current item
    QCOMPARE(yellow(), QRect());
    QCOMPARE(VTLQTest::colourBounds(VTLQTest::grab(tab.get()), kBlue), QRect(0, 0, 80, 30));
    hover(tab.get(), QPoint(100, 10));
    VTLQTest::sendHover(tab.get(), QEvent::Leave);
    QCOMPARE(yellow(), QRect());
}

// Items 80 wide, 20 overlapping: the pointer over two of them hovers the first, on the
// screen as the real pointer moves.
void TestTabWidget::overlappingItemsHoverTheFirst()
{
    // itemSpace -20 puts the items at x 0, 60 and 120, each 80 wide.
    const auto tab = tabWidget(QByteArray(kSkin) + R"(, "attr": {"itemSize": 80, "itemSpace": -20, "showText": 0,
                                                     "items": ["a", "b", "c"]})",
                               kHorizontalSize);
    tab->setCurrentIndex(2); // x 120-199
    QVERIFY(VTLQTest::showOnScreen(tab.get()));
    QTest::mouseMove(tab.get(), QPoint(70, 10)); // over the first (0-79) and the second (60-139)
    const QImage shown = VTLQTest::screenGrab(tab.get());
    // The later item paints over the earlier one: the hovered first item shows yellow only at
    // 0-59, and the green second item is covered from 120 by the blue current third.
    QCOMPARE(VTLQTest::colourBounds(shown, kYellow), QRect(0, 0, 60, 30));
    QCOMPARE(VTLQTest::colourBounds(shown, kGreen), QRect(60, 0, 60, 30));
    QTest::mouseMove(tab.get(), QPoint(100, 10));
    QCOMPARE(VTLQTest::colourBounds(VTLQTest::screenGrab(tab.get()), kYellow), QRect(60, 0, 60, 30));
}

// Tab reaches the strip, the arrows change the current item on the screen and stop at the
// ends, and Tab leaves.
void TestTabWidget::arrowsMoveBetweenItems()
{
    QWidget window;
    // The line edit is owned by window. tab is declared after window, so it is destroyed first and
    // leaves the window before the window deletes its children.
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    const auto tab = tabWidget(QByteArray(kSkin) + "," + kHorizontal, kHorizontalSize);
    tab->setParent(&window);
    QVERIFY(VTLQTest::showOnScreen(&window));
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tab.get());
    QSignalSpy changes(tab.get(), &VTLQTabWidget::currentChanged);
    QTest::keyClick(tab.get(), Qt::Key_Right);
    QCOMPARE(tab->currentIndex(), 1);
    // Inside the focus frame that Tab brought, 2 pixels over the strip's top and bottom.
    QCOMPARE(VTLQTest::colourBounds(VTLQTest::screenGrab(tab.get()), kBlue), QRect(90, 2, 80, 26));
    // Down moves to the next item as Right does, and Up to the previous one as Left does. A move
    // past either end keeps the current item and emits nothing, so the six keys emit four changes.
    QTest::keyClick(tab.get(), Qt::Key_Down);
    QTest::keyClick(tab.get(), Qt::Key_Right); // the last item stays current
    QCOMPARE(tab->currentIndex(), 2);
    QTest::keyClick(tab.get(), Qt::Key_Left);
    QTest::keyClick(tab.get(), Qt::Key_Up);
    QTest::keyClick(tab.get(), Qt::Key_Left);
    QCOMPARE(tab->currentIndex(), 0);
    QCOMPARE(changes.count(), 4);
    QTest::keyClick(tab.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), other);
}

void TestTabWidget::captionsInTheLookOfTheirItem()
{
    // No showText key, so captions are drawn. Item 0 is current and gets the white style; item 1
    // gets red.
    const auto tab = tabWidget(QByteArray(kSkin) + R"(, "attr": {"itemSize": 80, "itemSpace": 10,
                                                     "items": ["WWW", "WWW"]})",
                               kHorizontalSize);
    QImage painted = VTLQTest::grab(tab.get());
    const QRect white = VTLQTest::colourBounds(painted, kWhite);
    const QRect red = VTLQTest::colourBounds(painted, kRed);
    QVERIFY(!white.isEmpty());
    QVERIFY(QRect(0, 0, 80, 30).contains(white));
    QVERIFY(!red.isEmpty());
    QVERIFY(QRect(90, 0, 80, 30).contains(red));
    // Centred by the style: the same offset from each item's left edge.
    QCOMPARE(red.left() - 90, white.left());

    // showText false hides both captions.
    const auto hidden = tabWidget(QByteArray(kSkin) + R"(, "attr": {"itemSize": 80, "showText": false,
                                                    "items": ["WWW", "WWW"]})",
                                  kHorizontalSize);
    painted = VTLQTest::grab(hidden.get());
    QVERIFY(!VTLQTest::containsColour(painted, kWhite, painted.rect()));
    QVERIFY(!VTLQTest::containsColour(painted, kRed, painted.rect()));
}

void TestTabWidget::itemsFromADescription_data()
{
    QTest::addColumn<QByteArray>("attr");
    QTest::addColumn<QStringList>("items");

    // Only string entries become items, and a value that is not an array, or none at all, gives no
    // items.
    QTest::newRow("captions") << QByteArray(R"({"items": ["One", "Two"]})")
                              << QStringList{QStringLiteral("One"), QStringLiteral("Two")};
    // The bytes are not UTF-8, and the row expects them read as GBK into the UTF-8 string given.
    QTest::newRow("GBK caption") << QByteArray("{\"items\": [\"\xc4\xe3\xba\xc3\"]}")
                                 << QStringList{QString::fromUtf8("\xe4\xbd\xa0\xe5\xa5\xbd")};
    QTest::newRow("entries that are not strings are passed over")
        << QByteArray(R"({"items": ["One", 2, null, "Three"]})")
        << QStringList{QStringLiteral("One"), QStringLiteral("Three")};
    QTest::newRow("not an array") << QByteArray(R"({"items": "One"})") << QStringList();
    QTest::newRow("no items") << QByteArray("{}") << QStringList();
}

void TestTabWidget::itemsFromADescription()
{
    QFETCH(QByteArray, attr);
    QFETCH(QStringList, items);

    // No skin is needed here, since only the item list is read.
    const auto tab = tabWidget("\"attr\": " + attr, kHorizontalSize);
    QCOMPARE(tab->items(), items);
    QCOMPARE(tab->count(), items.size());
}

void TestTabWidget::itemsFromCode()
{
    const auto tab = tabWidget(QByteArray(kSkin) + R"(, "attr": {"itemSize": 80, "showText": 0})", kHorizontalSize);
    QSignalSpy changes(tab.get(), &VTLQTabWidget::currentChanged);
    // addItem appends. Item 0 stays current, and blue, so green shows only for item 1 at x 80-159.
    tab->addItem(QStringLiteral("a"));
    tab->addItem(QStringLiteral("b"));
    QCOMPARE(tab->count(), 2);
    QCOMPARE(VTLQTest::colourBounds(VTLQTest::grab(tab.get()), kGreen), QRect(80, 0, 80, 30));

    tab->setCurrentIndex(1);
    // Setting the same index twice emits once.
    tab->setCurrentIndex(1);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toInt(), 1);
    QCOMPARE(tab->currentIndex(), 1);
    QCOMPARE(VTLQTest::colourBounds(VTLQTest::grab(tab.get()), kBlue), QRect(80, 0, 80, 30));

    // setItems replaces the list but keeps current index 1. No item has that index now, so nothing
    // is blue, the one item is green, and a press where item 1 was hits nothing.
    tab->setItems({QStringLiteral("x")});
    QCOMPARE(tab->items(), QStringList{QStringLiteral("x")});
    press(tab.get(), QPoint(100, 10)); // where the second item was
    QCOMPARE(changes.count(), 1);
    QCOMPARE(tab->currentIndex(), 1); // not checked against the count
    QCOMPARE(VTLQTest::colourBounds(VTLQTest::grab(tab.get()), kGreen), QRect(0, 0, 80, 30));
}

void TestTabWidget::withoutItemsOnlyTheBackground()
{
    // Designer mode off and no items give a plain grey background over the whole widget.
    QVERIFY(!isDesignerMode());
    const auto tab = tabWidget(kSkin, kHorizontalSize);
    QCOMPARE(tab->count(), 0);
    QCOMPARE(VTLQTest::colourBounds(VTLQTest::grab(tab.get()), kGrey), QRect(QPoint(), kHorizontalSize));
}

void TestTabWidget::designerModeSamples()
{
    // Once detectDesignerMode has been given this path, isDesignerMode reports true.
    detectDesignerMode(QStringLiteral("C:/Tools/Corvantix/bin/preview.exe"));
    QVERIFY(isDesignerMode());

    // With no items in the description, designer mode fills in three sample items. With no
    // itemSpace key they sit side by side, so item 0 is blue and items 1 and 2 are green from x 80
    // to 239.
    const auto samples = tabWidget(QByteArray(kSkin) + R"(, "attr": {"itemSize": 80})", kHorizontalSize);
    QCOMPARE(samples->items(),
             (QStringList{QStringLiteral("item1"), QStringLiteral("item2"), QStringLiteral("item3")}));
    const QImage painted = VTLQTest::grab(samples.get());
    QCOMPARE(VTLQTest::colourBounds(painted, kBlue), QRect(0, 0, 80, 30));
    QCOMPARE(VTLQTest::colourBounds(painted, kGreen), QRect(80, 0, 160, 30));

    // Items given in the description replace the samples.
    const auto described = tabWidget(R"("attr": {"items": ["One"]})", kHorizontalSize);
    QCOMPARE(described->items(), QStringList{QStringLiteral("One")});
}

QTEST_MAIN(TestTabWidget)
#include "tst_tabwidget.moc"
