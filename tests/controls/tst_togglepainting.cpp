// What check boxes and radio buttons paint: background by state and checked state, text by
// checked state, icon by checked state and hover, and where text and icon go.
#include "VTLQTestSupport.h"

#include "IVTLQControlBase.h"
#include "VTLQControlBaseImpl.h"
#include "VTLQControlRegistry.h"
#include "VTLQLibrary.h"
#include "VTLQPainting.h"
#include "VTLQResourceManager.h"

#include <QAbstractButton>
#include <QPainter>
#include <QtTest>

#include <memory>

using namespace VTLQtLib;

namespace {

// Type 1 entries give the background colours the tests read back, and type 2 entries the text
// fonts and colours; tg_text_down, with isHor false, is used only by textDirection.
const char* const kStyles = R"([
  {"type": 1, "name": "tg_bg_green", "drawImg": false, "clr": "ff00ff00"},
  {"type": 1, "name": "tg_bg_yellow", "drawImg": false, "clr": "ffffff00"},
  {"type": 1, "name": "tg_bg_cyan", "drawImg": false, "clr": "ff00ffff"},
  {"type": 1, "name": "tg_bg_grey", "drawImg": false, "clr": "ff808080"},
  {"type": 1, "name": "tg_bg_purple", "drawImg": false, "clr": "ff800080"},
  {"type": 1, "name": "tg_bg_olive", "drawImg": false, "clr": "ff808000"},
  {"type": 2, "name": "tg_text_blue", "size": 16, "bold": true, "family": "DejaVu Sans", "clr": "0000ff"},
  {"type": 2, "name": "tg_text_red", "size": 16, "bold": true, "family": "DejaVu Sans", "clr": "ff0000"},
  {"type": 2, "name": "tg_text_down", "size": 16, "bold": true, "family": "DejaVu Sans", "clr": "0000ff",
   "isHor": false}
])";

// Same control size as the input tests; the icon positions below are worked out from its 100 x 24.
const QSize kControlSize(100, 24);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
// Fully transparent: the expected bottom-right pixel when no background is painted.
const QColor kNone(0, 0, 0, 0);

// Solid icons the package provides.
struct Icon {
    const char* name;
    QSize size;
    QColor colour;
};
const Icon kIcons[] = {
    {"tg_magenta.png", QSize(10, 10), QColor(255, 0, 255)},
    {"tg_orange.png", QSize(12, 12), QColor(255, 128, 0)},
};

// Every state of the skin: unchecked backgrounds green, yellow, cyan, grey; checked ones
// purple and olive (pressed and disabled copied from normal); blue text unchecked, red checked.
const QByteArray kFullSkin =
    R"("style": [["tg_bg_green", 0, 0], ["tg_bg_yellow", 0, 1], ["tg_bg_cyan", 0, 2], ["tg_bg_grey", 0, 3],)"
    R"( ["tg_bg_purple", 0, 4], ["tg_bg_olive", 0, 5], ["tg_text_blue", 0, 8], ["tg_text_red", 0, 9]])";

// Created without a parent so the unique_ptr owns it; Disabled is reached with setEnabled so the
// control sets that state itself, while every other state is written straight into the
// implementation without sending any hover or mouse event.
std::unique_ptr<QWidget> paintedToggle(const QByteArray& type, const QByteArray& element, bool checked, int state)
{
    std::unique_ptr<QWidget> widget(
        VTLQControlRegistry::instance().createControl(type.constData(), VTLQTest::jsonFromText(element), nullptr));
    widget->resize(kControlSize);
    static_cast<QAbstractButton*>(widget.get())->setChecked(checked);
    if (state == VTLQControlBaseImpl::Disabled)
        widget->setEnabled(false);
    else
        controlOf(widget.get())->impl()->state = state;
    return widget;
}

// The control's background with the icon drawn at `at`, as the control should show it.
QImage expectedIcon(const QColor& background, const QString& icon, const QPoint& at)
{
    // The same size as the control, so coordinates match pixel for pixel with the grabbed image.
    QImage image(kControlSize, QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    // Drawn over the background so that any alpha in the icon blends just as it would on the
    // control.
    painter.drawImage(at, *VTLQResourceManager::instance().image(icon));
    return image;
}

// Compares each pixel of the area, edges included, letting the colour differ by up to 2, and stops
// at the first mismatch.
bool sameArea(const QImage& actual, const QImage& expected, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!VTLQTest::containsColour(actual, expected.pixelColor(x, y), QRect(x, y, 1, 1), 2))
                return false;
        }
    }
    return true;
}

} // namespace

class TestTogglePainting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void paintsBackgroundTextAndIcon_data();
    void paintsBackgroundTextAndIcon();
    void textDirection_data();
    void textDirection();
    void caption_data();
    void caption();

private:
    // Measured once and added to each expected text position, so the rows give only the offset
    // that the icon causes.
    int m_bearing = 0; // first text column of "Hi" drawn at x 0 in the test font
};

void TestTogglePainting::initTestCase()
{
    initializeLibrary();
    // The styles must be registered before any control's element names them.
    VTLQTest::addStyles(kStyles);
    // Puts each icon of kIcons into one package as PNG bytes of its own size and colour.
    QVector<VTLQTest::ZipEntry> entries;
    for (const Icon& icon : kIcons)
        entries.push_back({icon.name, VTLQTest::pngBytes(icon.size, icon.colour)});
    VTLQTest::loadPackageOf(entries);

    VTLQFontStyle blue;
    // If the font style is missing, QVERIFY here aborts the whole test case.
    QVERIFY(VTLQResourceManager::instance().styleSheet().findFontStyle(QStringLiteral("tg_text_blue"), blue));
    QImage sample(kControlSize, QImage::Format_ARGB32);
    // A transparent start, so that the only blue pixels found are the drawn text.
    sample.fill(0);
    QPainter painter(&sample);
    drawText(&painter, QStringLiteral("Hi"), blue, sample.rect());
    painter.end();
    // The leftmost blue column of "Hi" drawn from x 0, i.e. the font's own left bearing.
    m_bearing = VTLQTest::colourBounds(sample, kBlue).left();
}

void TestTogglePainting::paintsBackgroundTextAndIcon_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("background"); // kNone: nothing painted
    QTest::addColumn<QColor>("text");       // invalid: no text
    QTest::addColumn<int>("textLeft");
    QTest::addColumn<QString>("icon"); // empty: no icon
    QTest::addColumn<QPoint>("iconAt");

    const QByteArray box = "qtcheckbox";
    const QByteArray radio = "qtradiobox";
    const QString unchecked = QStringLiteral("IDB_UNCHECK");
    const QString checkedIcon = QStringLiteral("IDB_CHECKED");
    const QString unselected = QStringLiteral("IDB_UNSELECT");
    const QString selected = QStringLiteral("IDB_SELECTED");
    const QString magenta = QStringLiteral("tg_magenta.png");
    const QString orange = QStringLiteral("tg_orange.png");
    // The full skin with the caption "Hi", shared by the state rows of both control types.
    const QByteArray skinned = "{" + kFullSkin + R"(, "attr": {"text": "Hi"}})";
    // Built-in icons are 16 x 16, centred vertically at the left: (0, 4).
    const QPoint left16(0, 4);
    const QColor noText;
    // The unary plus in the rows turns these enumerators into the int the state column holds.
    enum { Normal, Hover, Pressed, Disabled };

    // Check box defaults: built-in images, no background, no text.
    QTest::newRow("box, bare") << box << QByteArray("{}") << false << +Normal << kNone << noText << 0 << unchecked
                               << left16;
    // With no styles, checking only swaps IDB_UNCHECK for IDB_CHECKED; nothing else is drawn.
    QTest::newRow("box, bare, checked") << box << QByteArray("{}") << true << +Normal << kNone << noText << 0
                                        << checkedIcon << left16;
    // Hovering a bare checked box still shows IDB_CHECKED at the same place.
    QTest::newRow("box, bare, checked hover")
        << box << QByteArray("{}") << true << +Hover << kNone << noText << 0 << checkedIcon << left16;

    // Check box backgrounds and text by state; the text starts after the 16-pixel icon.
    QTest::newRow("box, normal") << box << skinned << false << +Normal << QColor(Qt::green) << kBlue << 16 << unchecked
                                 << left16;
    // Text starts at 16, the built-in icon's width, in every check box state row.
    QTest::newRow("box, hover") << box << skinned << false << +Hover << QColor(Qt::yellow) << kBlue << 16 << unchecked
                                << left16;
    QTest::newRow("box, pressed") << box << skinned << false << +Pressed << QColor(Qt::cyan) << kBlue << 16 << unchecked
                                  << left16;
    // A disabled check box draws its background and text but no icon.
    QTest::newRow("box, disabled: no icon")
        << box << skinned << false << +Disabled << QColor(128, 128, 128) << kBlue << 16 << QString() << QPoint();
    QTest::newRow("box, checked") << box << skinned << true << +Normal << QColor(128, 0, 128) << kRed << 16
                                  << checkedIcon << left16;
    QTest::newRow("box, checked hover") << box << skinned << true << +Hover << QColor(128, 128, 0) << kRed << 16
                                        << checkedIcon << left16;
    // kFullSkin sets no checked pressed slot, so the purple of slot 4 shows.
    QTest::newRow("box, checked pressed: copy of slot 4")
        << box << skinned << true << +Pressed << QColor(128, 0, 128) << kRed << 16 << checkedIcon << left16;
    QTest::newRow("box, checked disabled: copy of slot 4, no icon")
        << box << skinned << true << +Disabled << QColor(128, 0, 128) << kRed << 16 << QString() << QPoint();

    // Style array order.
    QTest::newRow("box, slot 1 before slot 0 ends as slot 0")
        << box << QByteArray(R"({"style": [["tg_bg_yellow", 0, 1], ["tg_bg_green", 0, 0]]})") << false << +Hover
        << QColor(Qt::green) << noText << 0 << unchecked << left16;
    // With the unknown name skipped, hover shows green, the slot 0 colour, rather than nothing.
    QTest::newRow("box, unknown name leaves the slot")
        << box << QByteArray(R"({"style": [["tg_bg_green", 0, 0], ["tg_nowhere", 0, 1]]})") << false << +Hover
        << QColor(Qt::green) << noText << 0 << unchecked << left16;
    // "empty" clears only its slot: hover paints nothing, while the next row shows normal still
    // green.
    QTest::newRow("box, empty switches one state off")
        << box << QByteArray(R"({"style": [["tg_bg_green", 0, 0], ["empty", 0, 1]]})") << false << +Hover << kNone
        << noText << 0 << unchecked << left16;
    QTest::newRow("box, empty in one state keeps the others")
        << box << QByteArray(R"({"style": [["tg_bg_green", 0, 0], ["empty", 0, 1]]})") << false << +Normal
        << QColor(Qt::green) << noText << 0 << unchecked << left16;
    // Neither background nor text appears; textLeft is unused because the text colour is invalid.
    QTest::newRow("box, slots 10 and up are ignored")
        << box << QByteArray(R"({"style": [["tg_bg_green", 0, 10], ["tg_text_blue", 0, 11]], "attr": {"text": "Hi"}})")
        << false << +Normal << kNone << noText << 16 << unchecked << left16;

    // Check box icons.
    QTest::newRow("box, custom icon") << box << QByteArray(R"({"attr": {"iconPath": "tg_magenta.png"}})") << false
                                      << +Normal << kNone << noText << 0 << magenta << QPoint(0, 7);
    // Without hotIconPath, hover shows the built-in IDB_UNCHECK at (0, 4), not the custom icon.
    QTest::newRow("box, custom icon hovered shows the built-in hover icon")
        << box << QByteArray(R"({"attr": {"iconPath": "tg_magenta.png"}})") << false << +Hover << kNone << noText << 0
        << unchecked << left16;
    // The 12-pixel orange icon centres at (24 - 12) / 2 = 6.
    QTest::newRow("box, hover icon")
        << box << QByteArray(R"({"attr": {"iconPath": "tg_magenta.png", "hotIconPath": "tg_orange.png"}})") << false
        << +Hover << kNone << noText << 0 << orange << QPoint(0, 6);
    // An empty hotIconPath counts as absent: hover falls back to iconPath, not to the built-in
    // icon.
    QTest::newRow("box, empty hover icon falls back to the icon")
        << box << QByteArray(R"({"attr": {"iconPath": "tg_magenta.png", "hotIconPath": ""}})") << false << +Hover
        << kNone << noText << 0 << magenta << QPoint(0, 7);
    // Checked and pressed shows siconPath, centred at y 6 for its 12-pixel height.
    QTest::newRow("box, checked icon") << box << QByteArray(R"({"attr": {"siconPath": "tg_orange.png"}})") << true
                                       << +Pressed << kNone << noText << 0 << orange << QPoint(0, 6);
    QTest::newRow("box, empty checked hover icon falls back to the checked icon")
        << box << QByteArray(R"({"attr": {"siconPath": "tg_orange.png", "sHotIconPath": ""}})") << true << +Hover
        << kNone << noText << 0 << orange << QPoint(0, 6);
    // The icon space is the width of the unchecked icon, whatever is shown.
    QTest::newRow("box, text after the unchecked icon's width")
        << box
        << QByteArray(R"({"style": [["tg_text_red", 0, 9]],)"
                      R"( "attr": {"text": "Hi", "iconPath": "tg_orange.png", "siconPath": "tg_magenta.png"}})")
        << true << +Normal << kNone << kRed << 12 << magenta << QPoint(0, 7);

    // Check box placement.
    QTest::newRow("box, x offset widens the icon space")
        << box << QByteArray(R"({"style": [["tg_text_blue", 0, 8]], "attr": {"text": "Hi", "iconX": 5}})") << false
        << +Normal << kNone << kBlue << 21 << unchecked << QPoint(5, 4);
    // Offsets are bounded when painted: the most negative one puts icon and text far out of sight.
    QTest::newRow("box, most negative x offset")
        << box << QByteArray(R"({"style": [["tg_text_blue", 0, 8]], "attr": {"text": "Hi", "iconX": -2147483648}})")
        << false << +Normal << kNone << noText << 0 << QString() << QPoint();
    // iconVer 0 puts the icon at the top, and iconY 3 moves it down to y 3.
    QTest::newRow("box, top with y offset") << box << QByteArray(R"({"attr": {"iconVer": 0, "iconY": 3}})") << false
                                            << +Normal << kNone << noText << 0 << unchecked << QPoint(0, 3);
    // iconVer 2 puts it at the bottom: 24 - 16 = 8.
    QTest::newRow("box, bottom") << box << QByteArray(R"({"attr": {"iconVer": 2}})") << false << +Normal << kNone
                                 << noText << 0 << unchecked << QPoint(0, 8);
    // Centred gives (100 - 16) / 2 = 42, and the text then starts at 0 instead of after the icon.
    QTest::newRow("box, centred icon: text from the left edge")
        << box << QByteArray(R"({"style": [["tg_text_blue", 0, 8]], "attr": {"text": "Hi", "iconHor": 1}})") << false
        << +Normal << kNone << kBlue << 0 << unchecked << QPoint(42, 4);
    // Unlike the radio button, the check box takes -1 as it comes.
    QTest::newRow("box, alignment out of range: 0 plus offset")
        << box << QByteArray(R"({"attr": {"iconHor": 5, "iconX": 3, "iconVer": -1, "iconY": 2}})") << false << +Normal
        << kNone << noText << 0 << unchecked << QPoint(3, 2);
    // Hidden icon: neither an icon nor its 16-pixel text offset.
    QTest::newRow("box, icon hidden: text from the left edge")
        << box << QByteArray(R"({"style": [["tg_text_blue", 0, 8]], "attr": {"text": "Hi", "showIcon": false}})")
        << false << +Normal << kNone << kBlue << 0 << QString() << QPoint();
    // The icon stays at its place while no blue or red text is drawn.
    QTest::newRow("box, text hidden")
        << box << QByteArray(R"({"style": [["tg_text_blue", 0, 8]], "attr": {"text": "Hi", "showText": false}})")
        << false << +Normal << kNone << noText << 0 << unchecked << left16;
    // An icon path that does not load draws no icon and reserves no space, so the text starts at
    // 0.
    QTest::newRow("box, missing icon image: no icon space")
        << box
        << QByteArray(R"({"style": [["tg_text_blue", 0, 8]], "attr": {"text": "Hi", "iconPath": "tg_missing.png"}})")
        << false << +Normal << kNone << kBlue << 0 << QString() << QPoint();

    // Radio button: no default icons.
    QTest::newRow("radio, bare") << radio << QByteArray("{}") << false << +Normal << kNone << noText << 0 << QString()
                                 << QPoint();
    // The radio button has no built-in icons, so its text starts at 0.
    QTest::newRow("radio, skinned") << radio << skinned << false << +Normal << QColor(Qt::green) << kBlue << 0
                                    << QString() << QPoint();
    // Checked hover uses the olive of slot 5 and the red checked text of slot 9.
    QTest::newRow("radio, skinned, checked hover")
        << radio << skinned << true << +Hover << QColor(128, 128, 0) << kRed << 0 << QString() << QPoint();

    // Radio button icons: the text starts 2 pixels after the icon shown.
    const QByteArray selectionImages =
        "{" + kFullSkin + R"(, "attr": {"text": "Hi", "iconPath": "IDB_UNSELECT", "siconPath": "IDB_SELECTED"}})";
    // 16 for the icon plus 2 gives the text at 18.
    QTest::newRow("radio, unselected") << radio << selectionImages << false << +Normal << QColor(Qt::green) << kBlue
                                       << 18 << unselected << left16;
    // Checked shows siconPath, the purple background of slot 4 and the red text.
    QTest::newRow("radio, selected") << radio << selectionImages << true << +Normal << QColor(128, 0, 128) << kRed << 18
                                     << selected << left16;
    // With no checked hover icon set, the checked icon stays.
    QTest::newRow("radio, selected hover without hover icon")
        << radio << selectionImages << true << +Hover << QColor(128, 128, 0) << kRed << 18 << selected << left16;
    // Unlike the check box, a disabled radio button still draws its icon.
    QTest::newRow("radio, disabled still shows its icon")
        << radio << selectionImages << false << +Disabled << QColor(128, 128, 128) << kBlue << 18 << unselected
        << left16;
    // The text follows the icon actually shown: 12 for orange plus 2 gives 14.
    QTest::newRow("radio, hover icon moves the text by its own width")
        << radio
        << QByteArray(R"({"style": [["tg_text_blue", 0, 8]],)"
                      R"( "attr": {"text": "Hi", "iconPath": "IDB_UNSELECT", "hotIconPath": "tg_orange.png"}})")
        << false << +Hover << kNone << kBlue << 14 << orange << QPoint(0, 6);
    // -1 on both axes keeps the defaults, left and centred: (0, (24 - 10) / 2 = 7).
    QTest::newRow("radio, alignment -1 is ignored")
        << radio << QByteArray(R"({"attr": {"iconPath": "tg_magenta.png", "iconHor": -1, "iconVer": -1}})") << false
        << +Normal << kNone << noText << 0 << magenta << QPoint(0, 7);
    // iconHor 2 aligns right: 100 - 10 = 90.
    QTest::newRow("radio, right") << radio << QByteArray(R"({"attr": {"iconPath": "tg_magenta.png", "iconHor": 2}})")
                                  << false << +Normal << kNone << noText << 0 << magenta << QPoint(90, 7);
    // A hidden icon also drops the 2-pixel gap, so the text starts at 0.
    QTest::newRow("radio, icon hidden: no text offset")
        << radio
        << QByteArray(R"({"style": [["tg_text_blue", 0, 8]],)"
                      R"( "attr": {"text": "Hi", "iconPath": "IDB_UNSELECT", "showIcon": false}})")
        << false << +Normal << kNone << kBlue << 0 << QString() << QPoint();
    // An unloadable icon image gives no icon and no text offset.
    QTest::newRow("radio, missing icon image: no text offset")
        << radio
        << QByteArray(R"({"style": [["tg_text_blue", 0, 8]], "attr": {"text": "Hi", "iconPath": "tg_missing.png"}})")
        << false << +Normal << kNone << kBlue << 0 << QString() << QPoint();

    // Radio button text styles: slot 8 also fills the checked text style.
    QTest::newRow("radio, slot 8 alone styles the checked text")
        << radio << QByteArray(R"({"style": [["tg_text_blue", 0, 8]], "attr": {"text": "Hi"}})") << true << +Normal
        << kNone << kBlue << 0 << QString() << QPoint();
    // Slot 9 loaded after slot 8 replaces the checked text style, so the text is red.
    QTest::newRow("radio, slot 9 after slot 8")
        << radio << QByteArray(R"({"style": [["tg_text_blue", 0, 8], ["tg_text_red", 0, 9]], "attr": {"text": "Hi"}})")
        << true << +Normal << kNone << kRed << 0 << QString() << QPoint();
    // Slot 8 loaded later overwrites the checked text style again, back to blue.
    QTest::newRow("radio, slot 8 after slot 9 replaces it")
        << radio << QByteArray(R"({"style": [["tg_text_red", 0, 9], ["tg_text_blue", 0, 8]], "attr": {"text": "Hi"}})")
        << true << +Normal << kNone << kBlue << 0 << QString() << QPoint();
    // For the check box, slot 8 alone leaves the checked text unstyled, so neither blue nor red is
    // drawn.
    QTest::newRow("box, slot 8 leaves the checked text unstyled")
        << box << QByteArray(R"({"style": [["tg_text_blue", 0, 8]], "attr": {"text": "Hi", "showIcon": false}})")
        << true << +Normal << kNone << noText << 0 << QString() << QPoint();
}

void TestTogglePainting::paintsBackgroundTextAndIcon()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, element);
    QFETCH(bool, checked);
    QFETCH(int, state);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QFETCH(int, textLeft);
    QFETCH(QString, icon);
    QFETCH(QPoint, iconAt);

    // Built and put in its state without being shown; the grab below paints it.
    const auto toggle = paintedToggle(type, element, checked, state);
    const QImage image = VTLQTest::grabOwnPainting(toggle.get());

    // The bottom-right pixel stands for the background: no icon or text in these rows reaches (99,
    // 23).
    QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), background);

    if (text.isValid()) {
        const QRect bounds = VTLQTest::colourBounds(image, text);
        QVERIFY(!bounds.isEmpty());
        // textLeft is the offset from the icon space; the font's own bearing is added on top.
        QCOMPARE(bounds.left(), textLeft + m_bearing);
    } else {
        // No text is checked as the absence of both text colours anywhere in the image.
        QVERIFY(VTLQTest::colourBounds(image, kBlue).isEmpty());
        QVERIFY(VTLQTest::colourBounds(image, kRed).isEmpty());
    }

    if (!icon.isEmpty()) {
        // The area is the image's own size at iconAt, e.g. 10 x 10 at (0, 7) for tg_magenta.png.
        const QRect area(iconAt, VTLQResourceManager::instance().image(icon)->size());
        QVERIFY(sameArea(image, expectedIcon(background, icon, iconAt), area));
    } else {
        // With no icon expected, the grey 0xcccccc and every custom icon colour must be absent
        // from the whole image.
        const QColor outline(0xcc, 0xcc, 0xcc);
        QVERIFY(VTLQTest::colourBounds(image, outline).isEmpty());
        for (const Icon& custom : kIcons)
            QVERIFY(VTLQTest::colourBounds(image, custom.colour).isEmpty());
    }
}

// The radio button honours a vertical text style; the check box always writes horizontally.
void TestTogglePainting::textDirection_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<bool>("vertical");

    QTest::newRow("check box") << QByteArray("qtcheckbox") << false;
    QTest::newRow("radio button") << QByteArray("qtradiobox") << true;
}

void TestTogglePainting::textDirection()
{
    QFETCH(QByteArray, type);
    QFETCH(bool, vertical);

    // Only slot 8 is set, in the unchecked normal state, with no icon, so the text alone is
    // measured.
    const auto toggle = paintedToggle(
        type, R"({"style": [["tg_text_down", 0, 8]], "attr": {"text": "Hello", "showIcon": false}})", false, 0);
    // A tall 40 x 120 control leaves vertical text room to run downwards.
    toggle->resize(40, 120);
    const QRect bounds = VTLQTest::colourBounds(VTLQTest::grabOwnPainting(toggle.get()), kBlue);
    QVERIFY(!bounds.isEmpty());
    // Blue pixels taller than wide mean the text was written vertically.
    QCOMPARE(bounds.height() > bounds.width(), vertical);
}

void TestTogglePainting::caption_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QString>("text");

    // Each type gets the same three caption rows.
    for (const QByteArray& type : {QByteArray("qtcheckbox"), QByteArray("qtradiobox")}) {
        QTest::newRow(type + ", no attr keeps the text") << type << QByteArray("{}") << QStringLiteral("before");
        // An attr object without text sets the caption to an empty string.
        QTest::newRow(type + ", attr without text empties it")
            << type << QByteArray(R"({"attr": {"showText": true}})") << QString();
        // Captions are GBK bytes.
        QTest::newRow(type + ", GBK caption") << type << QByteArray("{\"attr\": {\"text\": \"\xCE\xA2\xC8\xED\"}}")
                                              << QString::fromUtf8("\xE5\xBE\xAE\xE8\xBD\xAF");
    }
}

void TestTogglePainting::caption()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, element);
    QFETCH(QString, text);

    // Made with a null JSON value, unlike the empty object createToggle passes, so that only
    // loadElement below sets the caption.
    std::unique_ptr<QWidget> widget(
        VTLQControlRegistry::instance().createControl(type.constData(), Json::Value(), nullptr));
    auto* button = static_cast<QAbstractButton*>(widget.get());
    button->setText(QStringLiteral("before"));
    // Loaded after setText, so the comparison shows whether the element kept, cleared or replaced
    // "before".
    controlOf(button)->loadElement(VTLQTest::jsonFromText(element.constData()));
    QCOMPARE(button->text(), text);
}

QTEST_MAIN(TestTogglePainting)
#include "tst_togglepainting.moc"
