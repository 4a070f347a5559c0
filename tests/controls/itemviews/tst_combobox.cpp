// The combo box: the closed box painted by control state (body, the arrow square at the right
// end with its icon and hot icon, the current text), "text", and the skinned popup list.
#include "VTLQTestSupport.h"

#include "VTLQComboBox.h"
#include "VTLQComboList_p.h"
#include "VTLQDescriptionLoader.h"
#include "VTLQLibrary.h"
#include "VTLQWindow.h"

#include <QtTest>

using namespace VTLQtLib;

namespace {

// Each colour equals the "clr" of a style registered in initTestCase, so a grabbed picture shows
// which skin painted a region by exact pixel colour. For example, "ffc80000" gives red 200, which
// is kBody.
const QColor kBody(200, 0, 0);
const QColor kBodyHover(250, 100, 0);
const QColor kBodyDisabled(100, 100, 100);
const QColor kArrow(0, 0, 200);
const QColor kArrowDisabled(0, 0, 90);
const QColor kArrowPressed(100, 0, 100);
const QColor kIcon(0, 255, 0);
const QColor kHotIcon(255, 0, 255);
const QColor kDisabledText(0, 120, 0);

// Builds one combo box named "combo" at (10, 10), 120 x 30, inside a 300 x 100 window. The
// caller's style and attribute JSON is spliced into the element.
struct ComboWindow {
    VTLQWindow window;
    VTLQComboBox* combo;

    explicit ComboWindow(const QByteArray& styleAndAttr)
    {
        window.resize(300, 100);
        // The raw string ends in ", " and the text is joined by concatenation, so styleAndAttr
        // must be bare JSON members with no braces; "}]}" then closes the element, the array and
        // the document.
        buildElements(VTLQTest::jsonFromText(R"({"elements": [{"type": "combobox", "name": "combo",
                                                  "x": 10, "y": 10, "w": 120, "h": 30, )" +
                                             styleAndAttr + "}]}"),
                      &window);
        // Looked up by the element's "name". If building failed this is null, and every test
        // dereferences it.
        combo = window.findChild<VTLQComboBox*>(QStringLiteral("combo"));
        window.show();
        // A window that is never exposed only logs a warning; the test still goes on to grab and
        // compare pixels.
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the test window was not exposed");
    }

    // Grabs the combo alone, so picture coordinates run 0..119 by 0..29 relative to the box, not
    // the window.
    QImage picture() const { return VTLQTest::grab(combo); }
};

// The arrow square of a 120 x 30 box: 30 wide, its right edge one pixel inside the box.
const QRect kArrowSquare(89, 0, 30, 30);

} // namespace

class TestComboBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void defaultsPaintWhiteBodyAndArrow();
    void arrowSquareAndIcons();
    void disabledSkins();
    void textAddsTheCurrentItem();
    void styleKindsTwoAndThreeChangeNothing();
    void popupItemsAre25High();
    void choiceFromThePopupEndsThePressedLook();
    void popupFrame_data();
    void popupFrame();
};

// The package holds an empty style list and two solid 10 x 6 PNGs, one per icon colour. Type-1
// styles with drawImg false appear as plain fills of their clr; the type-2 entry is a font style
// whose clr colours disabled text.
void TestComboBox::initTestCase()
{
    initializeLibrary();
    QVERIFY(VTLQTest::loadPackageOf({{"style.json", R"({"style": []})"},
                                     {"cbicon.png", VTLQTest::pngBytes(QSize(10, 6), kIcon)},
                                     {"cbhot.png", VTLQTest::pngBytes(QSize(10, 6), kHotIcon)}}));
    VTLQTest::addStyles(R"([
        {"name": "cbBody", "type": 1, "drawImg": false, "clr": "ffc80000"},
        {"name": "cbBodyHover", "type": 1, "drawImg": false, "clr": "fffa6400"},
        {"name": "cbArrow", "type": 1, "drawImg": false, "clr": "ff0000c8"},
        {"name": "cbArrowDisabled", "type": 1, "drawImg": false, "clr": "ff00005a"},
        {"name": "cbArrowPressed", "type": 1, "drawImg": false, "clr": "ff640064"},
        {"name": "cbDisabledText", "type": 2, "size": 14, "clr": "ff007800", "hor": 0}])");
}

void TestComboBox::defaultsPaintWhiteBodyAndArrow()
{
    ComboWindow w("\"attr\": {}");
    QCOMPARE(w.combo->count(), 0);
    // With no style entries the whole box, arrow square included, comes out white, and without
    // "text" there are no items.
    QCOMPARE(VTLQTest::colourBounds(w.picture(), Qt::white), QRect(0, 0, 120, 30));
}

void TestComboBox::arrowSquareAndIcons()
{
    // Style entries read [name, 0, kind]. Kind 0 skins the body, kind 4 the arrow square, and the
    // hot icon comes only from the attribute.
    ComboWindow w(R"("style": [["cbBody", 0, 0], ["cbArrow", 0, 4]], "attr": {"btnHotIcon": "cbhot.png"})");
    QImage picture = w.picture();
    QCOMPARE(VTLQTest::colourBounds(picture, kArrow), kArrowSquare);
    // Column 119 lies just right of the arrow square's 89..118, so that one-pixel strip still
    // shows the body.
    QCOMPARE(QColor(picture.pixel(119, 15)), kBody);
    QCOMPARE(VTLQTest::colourBounds(picture, kHotIcon), QRect());
    // The hot icon only while the pointer is over the box, centred in the arrow square.
    VTLQTest::sendHover(w.combo, QEvent::Enter);
    picture = w.picture();
    // Centred in the 30 x 30 square: x = 89 + (30 - 10) / 2 = 99 and y = (30 - 6) / 2 = 12.
    QCOMPARE(VTLQTest::colourBounds(picture, kHotIcon), QRect(89 + 10, 12, 10, 6));
    VTLQTest::sendHover(w.combo, QEvent::Leave);
    QCOMPARE(VTLQTest::colourBounds(w.picture(), kHotIcon), QRect());

    // With both icons set, the normal icon shows at rest and is replaced by the hot icon on hover,
    // so kIcon vanishes after Enter.
    ComboWindow both(R"("style": [["cbArrow", 0, 4]], "attr": {"btnIcon": "cbicon.png", "btnHotIcon": "cbhot.png"})");
    QCOMPARE(VTLQTest::colourBounds(both.picture(), kIcon), QRect(89 + 10, 12, 10, 6));
    VTLQTest::sendHover(both.combo, QEvent::Enter);
    QCOMPARE(VTLQTest::colourBounds(both.picture(), kIcon), QRect());
}

void TestComboBox::disabledSkins()
{
    // Disabled, the box keeps its kind-0 body (kBodyHover at (5, 2)) rather than taking kind 1.
    // The arrow square switches to kind 7, the text uses the kind-11 font, and the normal icon
    // still shows at full size.
    ComboWindow w(R"("style": [["cbBodyHover", 0, 0], ["cbBody", 0, 1], ["cbArrow", 0, 4], ["cbArrowDisabled", 0, 7],
                               ["cbDisabledText", 0, 11]],
                     "attr": {"text": "Wg", "btnIcon": "cbicon.png"})");
    w.combo->setEnabled(false);
    const QImage picture = w.picture();
    QCOMPARE(VTLQTest::colourBounds(picture, kArrowDisabled), kArrowSquare);
    QCOMPARE(QColor(picture.pixel(5, 2)), kBodyHover);
    QCOMPARE(VTLQTest::colourBounds(picture, kIcon).size(), QSize(10, 6));
    // The disabled text colour must appear in the left 40 x 30 strip, where "Wg" is drawn.
    QVERIFY(VTLQTest::containsColour(picture, kDisabledText, QRect(0, 0, 40, 30), 40));
}

void TestComboBox::textAddsTheCurrentItem()
{
    // "text" becomes item 0 and the current item; without it the count stays 0, as in the defaults
    // test.
    ComboWindow w(R"("style": [["cbBody", 0, 0]], "attr": {"text": "abc"})");
    QCOMPARE(w.combo->count(), 1);
    QCOMPARE(w.combo->itemText(0), QStringLiteral("abc"));
    QCOMPARE(w.combo->currentIndex(), 0);
    // Unstyled text is black and lies in the left half of the box.
    QVERIFY(VTLQTest::containsColour(w.picture(), Qt::black, QRect(0, 0, 60, 30), 60));
}

void TestComboBox::styleKindsTwoAndThreeChangeNothing()
{
    // Kinds 2 and 3 have no effect on the closed box: the picture matches the unstyled default.
    ComboWindow w(R"("style": [["cbBody", 0, 2], ["cbArrow", 0, 3]])");
    QCOMPARE(VTLQTest::colourBounds(w.picture(), Qt::white), QRect(0, 0, 120, 30));
}

void TestComboBox::popupItemsAre25High()
{
    ComboWindow w(R"("attr": {"text": "abc"})");
    w.combo->addItem(QStringLiteral("def"));
    VTLQComboList* list = w.combo->popupList();
    QCOMPARE(list->sizeHintForRow(0), 25);
    QCOMPARE(list->sizeHintForRow(1), 25);
}

// The press opens the popup, whose list takes the release; after a choice the box shows its
// normal look on the screen, not the pressed one.
void TestComboBox::choiceFromThePopupEndsThePressedLook()
{
    // Kind 6 is the arrow square's pressed look. The press at (20, 15) falls on the text area,
    // left of the arrow square, and still opens the popup.
    ComboWindow w(R"("style": [["cbArrow", 0, 4], ["cbArrowPressed", 0, 6]], "attr": {"text": "abc"})");
    w.combo->addItem(QStringLiteral("def"));
    QAbstractItemView* list = w.combo->view();
    QTest::mousePress(w.combo, Qt::LeftButton, Qt::NoModifier, QPoint(20, 15));
    QTRY_VERIFY(list->isVisible());
    // screenGrab reads what is actually on screen, so it shows a pressed look still left there,
    // which a fresh render would not.
    QCOMPARE(VTLQTest::colourBounds(VTLQTest::screenGrab(w.combo), kArrowPressed), kArrowSquare);
    // The release goes to the popup's viewport, which takes it once the press has opened the
    // popup.
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Down moves from row 0 ("abc") to row 1 ("def"), and Return chooses it, giving currentIndex
    // 1.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(w.combo->currentIndex(), 1);
    const QImage shown = VTLQTest::screenGrab(w.combo);
    QCOMPARE(VTLQTest::colourBounds(shown, kArrow), kArrowSquare);
    QVERIFY(!VTLQTest::containsColour(shown, kArrowPressed, shown.rect()));
}

void TestComboBox::popupFrame_data()
{
    QTest::addColumn<QByteArray>("attr");
    QTest::addColumn<bool>("toolkitFrame");
    QTest::newRow("by default the toolkit's frame") << QByteArray(R"({"text": "abc"})") << true;
    QTest::newRow("popupFrame 0: the skin's edge") << QByteArray(R"({"text": "abc", "popupFrame": 0})") << false;
}

// The popup's corner on the screen: the toolkit's frame, or the popup skin (its background
// and its one item in the same colour).
void TestComboBox::popupFrame()
{
    QFETCH(QByteArray, attr);
    QFETCH(bool, toolkitFrame);
    // Kinds 12 and 13 get the same colour, for the popup's background and its item. The corner
    // pixel therefore has that colour only when the skin, not the toolkit's frame, draws the
    // popup's edge.
    ComboWindow w(R"("style": [["cbArrowPressed", 0, 12], ["cbArrowPressed", 0, 13]], "attr": )" + attr);
    w.combo->showPopup();
    QWidget* popup = w.combo->view()->window();
    QTRY_VERIFY(popup->isVisible());
    // A corner pixel that differs from kArrowPressed means the toolkit's frame is drawn; the data
    // row's flag says which is expected.
    QCOMPARE(VTLQTest::screenGrab(popup).pixelColor(0, 0) != kArrowPressed, toolkitFrame);
    // Closed here so the popup does not stay open after w and its window are destroyed.
    w.combo->hidePopup();
}

QTEST_MAIN(TestComboBox)
#include "tst_combobox.moc"
