// Slider and progress bar: the fill for a range, the slider's handle and thumb states, and
// what the mouse does to the slider's value.
#include "VTLQTestSupport.h"

#include "IVTLQControlBase.h"
#include "VTLQControlRegistry.h"
#include "VTLQLibrary.h"
#include "VTLQProgressBar.h"
#include "VTLQSlider.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace VTLQtLib;

namespace {

// Each colour matches the "clr" of the style of the same role added in initTestCase, read as alpha
// then red, green and blue, so a pixel in a grab can be traced back to the style that painted it.
const QColor kGroove(0x80, 0x80, 0x80);
const QColor kFill(0, 0xff, 0);
const QColor kThumb(0, 0, 0xff);
const QColor kThumbHover(0xff, 0, 0xff);
const QColor kThumbPressed(0xff, 0, 0);
const QColor kThumbDisabled(0x40, 0x40, 0x40);
const QColor kText(0, 0, 0x80);

// The thumb paints nothing in the fill tests, so that the fill shows everywhere.
const char kSliderStyles[] = R"([["rcGroove", 0, 0], ["rcFill", 0, 2], ["rcClear", 0, 4]])";
// Each entry is a style name, 0 and a slot: slot 0 carries the groove, 2 the fill, 4 the thumb and
// 5 to 7 its hover, pressed and disabled skins, whose colours the thumb tests expect.
const char kThumbStyles[] = R"([["rcGroove", 0, 0], ["rcFill", 0, 2], ["rcThumb", 0, 4], ["rcThumbHover", 0, 5],
                                ["rcThumbPressed", 0, 6], ["rcThumbDisabled", 0, 7]])";

// Builds a control through the registry from JSON text; the unique_ptr takes the returned widget
// and deletes it when the test ends.
std::unique_ptr<QWidget> create(const QByteArray& type, const QByteArray& element)
{
    return std::unique_ptr<QWidget>(VTLQControlRegistry::instance().createControl(
        type.constData(), VTLQTest::jsonFromText(element.constData()), nullptr));
}

// Joins the texts as they are, with no escaping, so styles and attr must already be valid JSON:
// sliderElement("[]", "{}") gives {"style": [], "attr": {}}.
QByteArray sliderElement(const QByteArray& styles, const QByteArray& attr)
{
    return R"({"style": )" + styles + R"(, "attr": )" + attr + "}";
}

// A press and a release at one point, both with the default button of sendMouse.
void click(QWidget* widget, const QPoint& at)
{
    VTLQTest::sendMouse(widget, QEvent::MouseButtonPress, at);
    VTLQTest::sendMouse(widget, QEvent::MouseButtonRelease, at);
}

} // namespace

// Each private slot is a Qt Test function; a slot ending in _data supplies the rows of the test of
// the same name.
class TestRangeControls : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void fillCoversTheValuesShare_data();
    void fillCoversTheValuesShare();
    void handleHasTheThumbsSize_data();
    void handleHasTheThumbsSize();
    void thumbFollowsTheMouse_data();
    void thumbFollowsTheMouse();
    void thumbStyleSlots();
    void attributesApplyInOrder_data();
    void attributesApplyInOrder();
    void draggingAndGrooveClicksMoveTheValue();
    void progressText_data();
    void progressText();
};

// Registers the styles once, before any test runs, so that the names used in the elements below
// resolve.
void TestRangeControls::initTestCase()
{
    // rcClear has alpha 00, so a thumb skinned with it lets the fill show through; rcText's font
    // matches the QFont that progressText builds to measure the text.
    VTLQTest::addStyles(R"([
        {"name": "rcGroove", "type": 1, "drawImg": false, "clr": "ff808080"},
        {"name": "rcFill", "type": 1, "drawImg": false, "clr": "ff00ff00"},
        {"name": "rcClear", "type": 1, "drawImg": false, "clr": "00000000"},
        {"name": "rcThumb", "type": 1, "drawImg": false, "clr": "ff0000ff"},
        {"name": "rcThumbHover", "type": 1, "drawImg": false, "clr": "ffff00ff"},
        {"name": "rcThumbPressed", "type": 1, "drawImg": false, "clr": "ffff0000"},
        {"name": "rcThumbDisabled", "type": 1, "drawImg": false, "clr": "ff404040"},
        {"name": "rcText", "type": 2, "clr": "ff000080", "size": 20, "bold": true, "family": "DejaVu Sans"}])");
}

// Sliders of 100 x 20 (horizontal) or 20 x 100 (vertical) with a channel of 10; progress
// bars of the same sizes fill all across.
void TestRangeControls::fillCoversTheValuesShare_data()
{
    // type is the registry key of the control; fill is the expected bounding box of the kFill
    // pixels.
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<QRect>("fill"); // empty: no fill at all

    // filled is the fill length out of 100 pixels, (value - minimum) * 100 / (maximum - minimum)
    // truncated: 0 to 3 at 1 gives 33, 0 to 99 at 99 gives 100; the empty range expects none.
    const struct {
        const char* name;
        int minimum, maximum, value, filled;
    } ranges[] = {
        {"default range at 0", 0, 99, 0, 0},
        {"default range at its end", 0, 99, 99, 100},
        {"range from 10, in the middle", 10, 20, 15, 50},
        {"range from 10, at its start", 10, 20, 10, 0},
        {"range from 10, at its end", 10, 20, 20, 100},
        {"range across 0", -50, 50, 0, 50},
        {"a third, truncated", 0, 3, 1, 33},
        {"empty range", 5, 5, 5, 0},
    };
    // Each range gives four rows: both control types, each in both orientations.
    for (const auto& range : ranges) {
        for (const char* type : {"qtslider", "qtprogressbar"}) {
            const bool isSlider = QByteArray(type) == "qtslider";
            // The slider's channel is 10 thick, centred in 20, so it starts at 5; a progress bar
            // fills its whole 20.
            const int across = isSlider ? 10 : 20;
            const int start = isSlider ? 5 : 0;
            const int f = range.filled;
            // A horizontal fill grows from the left, a vertical one from the bottom, so its top is
            // 100 - f: f = 33 gives (start, 67, across, 33). A filled value of 0 gives a null
            // rect, the bounds of a colour that never appears.
            const QRect horizontal = f ? QRect(0, start, f, across) : QRect();
            const QRect vertical = f ? QRect(start, 100 - f, across, f) : QRect();
            QTest::addRow("%s, horizontal, %s", type, range.name)
                << QByteArray(type) << false << range.minimum << range.maximum << range.value << horizontal;
            QTest::addRow("%s, vertical, %s", type, range.name)
                << QByteArray(type) << true << range.minimum << range.maximum << range.value << vertical;
        }
    }
}

void TestRangeControls::fillCoversTheValuesShare()
{
    QFETCH(QByteArray, type);
    QFETCH(bool, vertical);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(QRect, fill);

    std::unique_ptr<QWidget> control;
    if (type == "qtslider") {
        // The placeholders are filled in order, so %1 is isHor (true for a horizontal slider),
        // then max, min and val.
        const QByteArray attr = QStringLiteral(R"({"isHor": %1, "max": %2, "min": %3, "val": %4})")
                                    .arg(vertical ? "false" : "true")
                                    .arg(maximum)
                                    .arg(minimum)
                                    .arg(value)
                                    .toUtf8();
        // kSliderStyles gives the thumb the transparent rcClear, so the handle hides no fill
        // pixel.
        control = create(type, sliderElement(kSliderStyles, attr));
    } else {
        // The description gives a progress bar no range: code does.
        control = create(type, R"({"style": [["rcGroove", 0, 0], ["rcFill", 0, 2]]})");
        // The cast relies on the control made for "qtprogressbar" being a QProgressBar.
        auto* bar = static_cast<QProgressBar*>(control.get());
        bar->setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
        // The range is set before the value, so a value such as -50 is not rejected by the
        // previous range.
        bar->setRange(minimum, maximum);
        bar->setValue(value);
    }
    // The size is set before the grab, since every expected rect assumes 100 x 20 or 20 x 100.
    control->resize(vertical ? QSize(20, 100) : QSize(100, 20));

    const QImage image = VTLQTest::grabOwnPainting(control.get());
    QCOMPARE(VTLQTest::colourBounds(image, kFill), fill);
    // Just beyond the fill's end the groove or background shows.
    const QPoint beyond = vertical ? QPoint(10, 99 - fill.height()) : QPoint(fill.width(), 10);
    // Skipped when the fill spans the full 100 pixels, since then no pixel lies beyond it.
    if (fill.height() < 100 && fill.width() < 100)
        QCOMPARE(image.pixelColor(beyond), kGroove);
}

void TestRangeControls::handleHasTheThumbsSize_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("thumbW");
    QTest::addColumn<int>("thumbH");
    QTest::addColumn<int>("value"); // in 0 to 100
    QTest::addColumn<QRect>("handle");

    // Horizontal 200 x 40: the handle travels 200 - thumbW, centred across.
    QTest::newRow("horizontal, at 0") << false << QSize(200, 40) << 20 << 30 << 0 << QRect(0, 5, 20, 30);
    // 180 pixels of travel, half of it 90; across, (40 - 30) / 2 = 5.
    QTest::newRow("horizontal, at 50") << false << QSize(200, 40) << 20 << 30 << 50 << QRect(90, 5, 20, 30);
    QTest::newRow("horizontal, at 100") << false << QSize(200, 40) << 20 << 30 << 100 << QRect(180, 5, 20, 30);
    // At the end the handle sits at 200 - 40 = 160; across, (40 - 15) / 2 = 12.5 truncates to 12.
    QTest::newRow("horizontal, odd leftover truncates")
        << false << QSize(200, 40) << 40 << 15 << 100 << QRect(160, 12, 40, 15);
    // (20 - 30) / 2 = -5: the handle reaches 5 pixels above the slider's top.
    QTest::newRow("horizontal, thumb taller than the slider")
        << false << QSize(200, 20) << 10 << 30 << 0 << QRect(0, -5, 10, 30);
    // Vertical 40 x 200: the minimum is at the bottom.
    QTest::newRow("vertical, at 0") << true << QSize(40, 200) << 30 << 10 << 0 << QRect(5, 190, 30, 10);
    QTest::newRow("vertical, at 100") << true << QSize(40, 200) << 30 << 10 << 100 << QRect(5, 0, 30, 10);
    // A quarter of the 190 pixels of travel is 47.5, taken as 47, so the top is 190 - 47 = 143.
    QTest::newRow("vertical, at 25") << true << QSize(40, 200) << 30 << 10 << 25 << QRect(5, 143, 30, 10);
}

void TestRangeControls::handleHasTheThumbsSize()
{
    QFETCH(bool, vertical);
    QFETCH(QSize, size);
    QFETCH(int, thumbW);
    QFETCH(int, thumbH);
    QFETCH(int, value);
    QFETCH(QRect, handle);

    const QByteArray attr = QStringLiteral(R"({"isHor": %1, "thumbW": %2, "thumbH": %3, "max": 100, "val": %4})")
                                .arg(vertical ? "false" : "true")
                                .arg(thumbW)
                                .arg(thumbH)
                                .arg(value)
                                .toUtf8();
    // Only max is given and the minimum keeps 0, so val reads as a percentage of the travel.
    const auto control = create("qtslider", sliderElement(kThumbStyles, attr));
    auto* slider = static_cast<VTLQSlider*>(control.get());
    slider->resize(size);

    QCOMPARE(slider->handleRect(), handle);
    // The painting is clipped to the widget, hence the intersection: (0, -5, 10, 30) & (0, 0, 200,
    // 20) is (0, 0, 10, 20).
    QCOMPARE(VTLQTest::colourBounds(VTLQTest::grabOwnPainting(slider), kThumb), handle & QRect(QPoint(), size));
}

// A horizontal slider of 200 x 40 at 0 with a 20 x 30 thumb: the handle is (0, 5, 20, 30).
void TestRangeControls::thumbFollowsTheMouse_data()
{
    // Each event is a name that thumbFollowsTheMouse turns into a hover, mouse or enable call.
    QTest::addColumn<QByteArrayList>("events");
    QTest::addColumn<QColor>("thumb");

    const struct {
        const char* name;
        QByteArrayList events;
        QColor thumb;
    } sequences[] = {
        {"untouched", {}, kThumb},
        {"move over the handle", {"enter", "move on"}, kThumbHover},
        {"move off the handle", {"enter", "move on", "move off"}, kThumb},
        {"move over the groove only", {"enter", "move off"}, kThumb},
        {"press on the handle", {"enter", "move on", "press on"}, kThumbPressed},
        {"press on the groove", {"enter", "press off"}, kThumb},
        {"pressed, dragged below the handle", {"enter", "press on", "drag below"}, kThumbPressed},
        {"released over the handle", {"enter", "press on", "release on"}, kThumbHover},
        {"released below the handle", {"enter", "press on", "drag below", "release below"}, kThumb},
        {"pressed, leave", {"enter", "press on", "leave"}, kThumb},
        {"hover, leave", {"enter", "move on", "leave"}, kThumb},
        {"disabled", {"disable"}, kThumbDisabled},
        {"hover, disabled", {"enter", "move on", "disable"}, kThumbDisabled},
        {"disabled, enabled again", {"disable", "enable"}, kThumb},
    };
    for (const auto& sequence : sequences)
        QTest::newRow(sequence.name) << sequence.events << sequence.thumb;
}

void TestRangeControls::thumbFollowsTheMouse()
{
    QFETCH(QByteArrayList, events);
    QFETCH(QColor, thumb);

    // No isHor or val, so the slider is horizontal at its minimum, which puts the handle at (0, 5,
    // 20, 30) once resized; on lies inside it, off in the groove to its right.
    const auto control = create("qtslider", sliderElement(kThumbStyles, R"({"thumbW": 20, "thumbH": 30})"));
    auto* slider = static_cast<VTLQSlider*>(control.get());
    slider->resize(200, 40);
    const QPoint on(10, 20);
    const QPoint off(150, 20);
    // Dragged along, the handle stays under the pointer's x; y = 38 lies below it.
    const QPoint below(120, 38);
    // Moves named "move on" or "move off" are sent with no button, so they only hover; "drag
    // below" keeps the default button, as a drag would; the last branch enables only for "enable".
    for (const QByteArray& event : events) {
        if (event == "enter" || event == "leave")
            VTLQTest::sendHover(slider, event == "enter" ? QEvent::Enter : QEvent::Leave);
        else if (event == "move on" || event == "move off")
            VTLQTest::sendMouse(slider, QEvent::MouseMove, event == "move on" ? on : off, Qt::NoButton);
        else if (event == "press on" || event == "press off")
            VTLQTest::sendMouse(slider, QEvent::MouseButtonPress, event == "press on" ? on : off);
        else if (event == "drag below")
            VTLQTest::sendMouse(slider, QEvent::MouseMove, below);
        else if (event == "release on")
            VTLQTest::sendMouse(slider, QEvent::MouseButtonRelease, on);
        else if (event == "release below")
            VTLQTest::sendMouse(slider, QEvent::MouseButtonRelease, below);
        else
            slider->setEnabled(event == "enable");
    }

    const QImage image = VTLQTest::grabOwnPainting(slider);
    // handleRect is read after the events, so after a drag it is where the drag left the handle.
    QCOMPARE(image.pixelColor(slider->handleRect().center()), thumb);
    // The thumb colour must cover exactly the handle: no other part shows it and no part of the
    // handle lacks it.
    QCOMPARE(VTLQTest::colourBounds(image, thumb), slider->handleRect());
}

// Slot 4 skins every state, slot 5 only hover: the others keep the first skin.
void TestRangeControls::thumbStyleSlots()
{
    // No groove style and no pressed or disabled thumb skin are given; slot 3 is listed but not
    // one the slider shows.
    const auto control =
        create("qtslider", sliderElement(R"([["rcThumb", 0, 4], ["rcThumbHover", 0, 5], ["rcFill", 0, 3]])",
                                         R"({"thumbW": 20, "thumbH": 30})"));
    auto* slider = static_cast<VTLQSlider*>(control.get());
    slider->resize(200, 40);
    const QPoint centre = slider->handleRect().center();
    // Pressed, with no slot 6 the thumb falls back to slot 4.
    VTLQTest::sendMouse(slider, QEvent::MouseButtonPress, centre);
    QCOMPARE(VTLQTest::grabOwnPainting(slider).pixelColor(centre), kThumb);
    // Released over the handle, it hovers and slot 5 shows.
    VTLQTest::sendMouse(slider, QEvent::MouseButtonRelease, centre);
    QCOMPARE(VTLQTest::grabOwnPainting(slider).pixelColor(centre), kThumbHover);
    // Disabled, with no slot 7 the thumb again shows slot 4.
    slider->setEnabled(false);
    QCOMPARE(VTLQTest::grabOwnPainting(slider).pixelColor(centre), kThumb);
    // Slot 3 names nothing of a slider: the groove outside the handle keeps its white.
    QCOMPARE(VTLQTest::grabOwnPainting(slider).pixelColor(150, 20), QColor(Qt::white));
}

// The maximum is set before the minimum, and the position after both.
void TestRangeControls::attributesApplyInOrder_data()
{
    // Each row gives the attr text and the slider's resulting orientation, range and value.
    QTest::addColumn<QByteArray>("attr");
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");

    QTest::newRow("no attr keys") << QByteArray("{}") << Qt::Horizontal << 0 << 99 << 0;
    QTest::newRow("vertical") << QByteArray(R"({"isHor": false})") << Qt::Vertical << 0 << 99 << 0;
    QTest::newRow("range from 10, value inside")
        << QByteArray(R"({"val": 15, "min": 10, "max": 20})") << Qt::Horizontal << 10 << 20 << 15;
    // A minimum of 150 above the default maximum of 99 lifts the maximum, and the value with it,
    // to 150.
    QTest::newRow("minimum above the old maximum")
        << QByteArray(R"({"min": 150})") << Qt::Horizontal << 150 << 150 << 150;
    // The maximum of 5 and the minimum of 10 leave an empty range at 10, and the value is held at
    // 10.
    QTest::newRow("maximum below the minimum given after it")
        << QByteArray(R"({"max": 5, "min": 10})") << Qt::Horizontal << 10 << 10 << 10;
    // The value 70 is held to the maximum of 50.
    QTest::newRow("value beyond the range is bounded")
        << QByteArray(R"({"max": 50, "val": 70})") << Qt::Horizontal << 0 << 50 << 50;
}

void TestRangeControls::attributesApplyInOrder()
{
    QFETCH(QByteArray, attr);
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);

    // The "slider" key with no styles; the cast relies on it making a QSlider.
    const auto control = create("slider", sliderElement("[]", attr));
    auto* slider = static_cast<QSlider*>(control.get());
    QCOMPARE(slider->orientation(), orientation);
    QCOMPARE(slider->minimum(), minimum);
    QCOMPARE(slider->maximum(), maximum);
    QCOMPARE(slider->value(), value);
}

void TestRangeControls::draggingAndGrooveClicksMoveTheValue()
{
    const auto control = create("qtslider", sliderElement(kThumbStyles, R"({"thumbW": 20, "thumbH": 30})"));
    auto* slider = static_cast<QSlider*>(control.get());
    slider->resize(200, 40);
    QSignalSpy moved(slider, &QSlider::sliderMoved);
    QSignalSpy changed(slider, &QSlider::valueChanged);

    // Grabbed 10 pixels into the handle and dragged to x = 100: the handle's left edge goes
    // to 90 of the 180 pixels it travels, value 49.5 of 0 to 99, rounded.
    VTLQTest::sendMouse(slider, QEvent::MouseButtonPress, QPoint(10, 20));
    VTLQTest::sendMouse(slider, QEvent::MouseMove, QPoint(100, 20));
    VTLQTest::sendMouse(slider, QEvent::MouseButtonRelease, QPoint(100, 20));
    // One move gives exactly one sliderMoved and one valueChanged; the release adds neither.
    QCOMPARE(slider->value(), 50);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toInt(), 50);
    QCOMPARE(changed.count(), 1);

    // A click on the groove beyond the handle moves one page.
    click(slider, QPoint(190, 20));
    // The handle now spans 90 to 110, so x = 190 lies beyond it; the page step is read from the
    // slider rather than fixed.
    QCOMPARE(slider->value(), 50 + slider->pageStep());
}

void TestRangeControls::progressText_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text"); // empty: no text

    // The text is the value followed by a percent sign.
    QTest::newRow("text and value") << QByteArray(R"({"attr": {"showText": true, "val": 42}})") << 42
                                    << QStringLiteral("42%");
    QTest::newRow("value without text") << QByteArray(R"({"attr": {"val": 42}})") << 42 << QString();
    QTest::newRow("full") << QByteArray(R"({"attr": {"showText": true, "val": 100}})") << 100 << QStringLiteral("100%");
    // Without "attr" the value stays at the toolkit's reset value, below the range.
    QTest::newRow("style without attr") << QByteArray(R"({})") << -1 << QString();
    // showText alone does not bring back a value: it stays at -1, below the range, and no text
    // appears.
    QTest::newRow("text without a value: no \"-1%\"")
        << QByteArray(R"({"attr": {"showText": true}})") << -1 << QString();
}

void TestRangeControls::progressText()
{
    QFETCH(QByteArray, element);
    QFETCH(int, value);
    QFETCH(QString, text);

    // Inserts the style key right after the opening brace, so the rest of each row's element
    // follows it.
    element.insert(1, R"("style": [["rcGroove", 0, 0], ["rcFill", 0, 2], ["rcText", 0, 4]], )");
    const auto control = create("progressbar", element);
    auto* bar = static_cast<QProgressBar*>(control.get());
    bar->resize(200, 40);
    QCOMPARE(bar->value(), value);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);

    const QImage image = VTLQTest::grabOwnPainting(bar);
    // 200 pixels over a range of 0 to 100 gives 2 pixels per unit; a value of -1 counts as 0, and
    // the bounds of no pixels have a right edge of -1, which filled - 1 then equals.
    const int filled = qMax(0, value) * 2;
    QCOMPARE(VTLQTest::colourBounds(image, kFill, 0).right(), filled - 1);
    const QRect textBounds = VTLQTest::colourBounds(image, kText, 60);
    if (text.isEmpty()) {
        QVERIFY(textBounds.isEmpty());
        return;
    }
    // Left-aligned at the start, as wide as the text in its font style.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    font.setBold(true);
    const int width = QFontMetrics(font).horizontalAdvance(text);
    // The limits of 4 and 3 pixels leave room for the glyphs' side bearings and anti-aliasing.
    QVERIFY2(textBounds.left() <= 4, qPrintable(QString::number(textBounds.left())));
    QVERIFY2(qAbs(textBounds.right() + 1 - width) <= 3,
             qPrintable(QStringLiteral("%1 against %2").arg(textBounds.right() + 1).arg(width)));
}

// The library starts before the application object, as in the program: the application
// style then wraps the platform's default style, which decides how the mouse meets a slider.
int main(int argc, char** argv)
{
    initializeLibrary();
    QApplication application(argc, argv);
    TestRangeControls test;
    // qExec runs initTestCase first, then the test slots in the order they are declared.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_rangecontrols.moc"
