// Switch: geometry of track, knob and captions, the knob's looks, the slide and its clock,
// presses during a slide, the state, its accessors and its signal.
#include "VTLQTestSupport.h"

#include "VTLQControlRegistry.h"
#include "VTLQLibrary.h"
#include "VTLQSwitch.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QVariantAnimation>
#include <QtTest>

#include <memory>

using namespace VTLQtLib;

namespace {

// Type 1 entries are colour fills for the track and the knob's four looks. Type 2 entries are text
// styles, red for the left caption and white for the right, so each caption can be found by its
// colour.
const char* const kStyles = R"([
  {"type": 1, "name": "sw_track", "drawImg": false, "clr": "ff808080"},
  {"type": 1, "name": "sw_knob", "drawImg": false, "clr": "ff0000ff"},
  {"type": 1, "name": "sw_knob_hover", "drawImg": false, "clr": "ffffff00"},
  {"type": 1, "name": "sw_knob_pressed", "drawImg": false, "clr": "ff00ffff"},
  {"type": 1, "name": "sw_knob_disabled", "drawImg": false, "clr": "ff800080"},
  {"type": 2, "name": "sw_text_left", "size": 12, "bold": true, "family": "DejaVu Sans", "clr": "ff0000"},
  {"type": 2, "name": "sw_text_right", "size": 12, "bold": true, "family": "DejaVu Sans", "clr": "ffffff"}
])";

// Grey track, blue knob (yellow hovered, cyan pressed, purple disabled), red left caption,
// white right caption.
const char* const kSkin = R"("style": [["sw_track", 0, 0], ["sw_knob", 0, 2], ["sw_knob_hover", 0, 3],
  ["sw_knob_pressed", 0, 4], ["sw_knob_disabled", 0, 5], ["sw_text_left", 0, 6], ["sw_text_right", 0, 7]])";

const QColor kGrey(128, 128, 128);
const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);
const QColor kCyan(0, 255, 255);
const QColor kPurple(128, 0, 128);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

// 100 x 29 with a margin of 2 leaves 25 pixels of height for the knob. On, the knob sits at 100 -
// 2 - 25 = 73.
const QSize kSize(100, 29);
// Margin 2, knob 25 x 25 in a 100-pixel track: it travels 71 pixels.
const QRect kKnobOn(73, 2, 25, 25);
// Off, the knob sits at the left margin.
const QRect kKnobOff(2, 2, 25, 25);
// Captions sit on the side the knob is not on. The right caption rectangle reaches the widget's
// right edge, x 99, and not the margin, and it is only used as an outer bound for the glyphs.
const QRect kLeftCaption(2, 2, 25, 25);
const QRect kRightCaption(75, 2, 25, 25);
// A fragment without braces, to be spliced into an attr object.
const char* const kCaptions = R"("leftText": "On", "rightText": "Off")";

// An empty attr leaves out the attr key entirely, which gives the default captions "On" and "Off".
// If the registry builds no VTLQSwitch, qobject_cast yields null, nothing is resized and the
// caller's QVERIFY catches it.
std::unique_ptr<VTLQSwitch> makeSwitch(const QByteArray& attr, const QSize& size = kSize)
{
    const QByteArray element = "{" + QByteArray(kSkin) + (attr.isEmpty() ? "" : ", \"attr\": " + attr) + "}";
    QWidget* widget =
        VTLQControlRegistry::instance().createControl("qtswitch", VTLQTest::jsonFromText(element.constData()), nullptr);
    std::unique_ptr<VTLQSwitch> control(qobject_cast<VTLQSwitch*>(widget));
    if (control)
        control->resize(size);
    return control;
}

// Finds the knob through a fresh grab, so it only works while the knob shows its normal blue look.
QRect knobOf(QWidget* control)
{
    return VTLQTest::colourBounds(VTLQTest::grab(control), kBlue);
}

// Reads what is on the screen, so it shows repaints the switch made by itself instead of forcing a
// new painting.
QRect knobOnScreen(QWidget* control)
{
    return VTLQTest::colourBounds(VTLQTest::screenGrab(control), kBlue);
}

// (50, 10) lies in neither knob rectangle, x 2-26 or 73-97, yet knobLooks shows the pressed look
// on the knob, so a press anywhere on the switch counts.
void press(QWidget* widget)
{
    VTLQTest::sendMouse(widget, QEvent::MouseButtonPress, QPoint(50, 10));
}

void click(QWidget* widget)
{
    press(widget);
    VTLQTest::sendMouse(widget, QEvent::MouseButtonRelease, QPoint(50, 10));
}

} // namespace

class TestSwitch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void geometry_data();
    void geometry();
    void captionTexts_data();
    void captionTexts();
    void knobLooks_data();
    void knobLooks();
    void slideOnTheAnimationClock();
    void slideInRealTime();
    void setOnWithoutSlide();
    void knobFollowsTheWidth();
    void slideOnScreen();
    void hoverAndPressOnScreen();
    void spaceSlides();
};

void TestSwitch::initTestCase()
{
    initializeLibrary();
    VTLQTest::addStyles(kStyles);
}

void TestSwitch::geometry_data()
{
    QTest::addColumn<QByteArray>("attr");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QRect>("knob");
    QTest::addColumn<QColor>("caption"); // invalid: no caption
    QTest::addColumn<QRect>("captionRect");

    const QColor none;
    // No attr: the state defaults to on, and the default left caption "On" is drawn red at the
    // left.
    QTest::newRow("no attr: on, \"On\" at the left")
        << QByteArray() << kSize << true << kKnobOn << kRed << kLeftCaption;
    QTest::newRow("on 1") << QByteArray(R"({"on": 1, )") + kCaptions + "}" << kSize << true << kKnobOn << kRed
                          << kLeftCaption;
    QTest::newRow("on 0: off, \"Off\" at the right")
        << QByteArray(R"({"on": 0, )") + kCaptions + "}" << kSize << false << kKnobOff << kWhite << kRightCaption;
    QTest::newRow("on false") << QByteArray(R"({"on": false, )") + kCaptions + "}" << kSize << false << kKnobOff
                              << kWhite << kRightCaption;
    QTest::newRow("without on the state stays")
        << QByteArray(R"({"margin": 2})") << kSize << true << kKnobOn << none << QRect();
    // Worked example: knob 30 wide, margin 5 and width 100 put the knob on at 100 - 5 - 30 = 65.
    QTest::newRow("margin 5, knob 30 x 20, on")
        << QByteArray(R"({"margin": 5, "thumbW": 30, "thumbH": 20, "leftText": "On"})") << QSize(100, 30) << true
        << QRect(65, 5, 30, 20) << kRed << QRect(5, 5, 30, 20);
    // Only leftText is given, and rightText reads it too, so "Off" is drawn in the white
    // right-caption style at x 70-99.
    QTest::newRow("margin 5, knob 30 x 20, off")
        << QByteArray(R"({"on": 0, "margin": 5, "thumbW": 30, "thumbH": 20, "leftText": "Off"})") << QSize(100, 30)
        << false << QRect(5, 5, 30, 20) << kWhite << QRect(70, 5, 30, 20);
    // A string and a null both fall back to 25, giving the same rectangle as the defaults.
    QTest::newRow("knob sides that are not numbers are 25")
        << QByteArray(R"({"thumbW": "30", "thumbH": null})") << kSize << true << kKnobOn << none << QRect();
}

void TestSwitch::geometry()
{
    QFETCH(QByteArray, attr);
    QFETCH(QSize, size);
    QFETCH(bool, on);
    QFETCH(QRect, knob);
    QFETCH(QColor, caption);
    QFETCH(QRect, captionRect);

    const auto control = makeSwitch(attr, size);
    QVERIFY(control);
    QCOMPARE(control->isOn(), on);
    const QImage painted = VTLQTest::grab(control.get());
    QCOMPARE(VTLQTest::colourBounds(painted, kBlue), knob);
    // The two corner pixels show that the grey track fills the whole widget, margins included.
    QCOMPARE(painted.pixelColor(0, 0), kGrey);
    QCOMPARE(painted.pixelColor(size.width() - 1, size.height() - 1), kGrey);
    // With no caption the colour is invalid and not red, so otherCaption is red. That makes the
    // next check also assert that no red appears.
    const QColor otherCaption = caption == kRed ? kWhite : kRed;
    QVERIFY(!VTLQTest::containsColour(painted, otherCaption, painted.rect()));
    if (caption.isValid()) {
        const QRect text = VTLQTest::colourBounds(painted, caption);
        QVERIFY(!text.isEmpty());
        // Containment and not equality, because glyph pixels cover less than the caption
        // rectangle.
        QVERIFY2(captionRect.contains(text), qPrintable(QStringLiteral("caption at %1,%2 %3x%4")
                                                            .arg(text.x())
                                                            .arg(text.y())
                                                            .arg(text.width())
                                                            .arg(text.height())));
    } else {
        QVERIFY(!VTLQTest::containsColour(painted, kRed, painted.rect()));
    }
}

void TestSwitch::captionTexts_data()
{
    QTest::addColumn<QByteArray>("attr");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");

    // The rules: no attr gives the defaults; an attr without captions gives two empty strings;
    // leftText alone fills both; rightText alone leaves the left empty.
    QTest::newRow("no attr: the defaults") << QByteArray() << "On"
                                           << "Off";
    QTest::newRow("attr without captions: both empty") << QByteArray(R"({"on": 1})") << ""
                                                       << "";
    QTest::newRow("only leftText: both read it") << QByteArray(R"({"leftText": "A"})") << "A"
                                                 << "A";
    QTest::newRow("only rightText") << QByteArray(R"({"rightText": "B"})") << ""
                                    << "B";
    QTest::newRow("both") << QByteArray(R"({"leftText": "A", "rightText": "B"})") << "A"
                          << "B";
    // The attr bytes are not UTF-8, and the row expects them read as GBK into the UTF-8 string
    // given.
    QTest::newRow("GBK") << QByteArray("{\"leftText\": \"\xbf\xaa\"}") << QString::fromUtf8("\xe5\xbc\x80")
                         << QString::fromUtf8("\xe5\xbc\x80");
}

void TestSwitch::captionTexts()
{
    QFETCH(QByteArray, attr);
    QFETCH(QString, left);
    QFETCH(QString, right);

    const auto control = makeSwitch(attr);
    // Read straight from the private data, so nothing depends on painting.
    QCOMPARE(control->d()->leftText, left);
    QCOMPARE(control->d()->rightText, right);
}

void TestSwitch::knobLooks_data()
{
    QTest::addColumn<QByteArray>("style");
    QTest::addColumn<QByteArray>("event"); // enter, press, release, disable
    QTest::addColumn<QColor>("knob");

    // The full skin maps slot 0 to the track, slot 2 to the knob, slots 3 to 5 to the hover,
    // pressed and disabled knobs, and slots 6 and 7 to the captions.
    const QByteArray full(kSkin);
    const QByteArray headOnly(R"("style": [["sw_track", 0, 0], ["sw_knob", 0, 2]])");
    QTest::newRow("hover") << full << QByteArray("enter") << kYellow;
    QTest::newRow("pressed") << full << QByteArray("press") << kCyan;
    QTest::newRow("released") << full << QByteArray("release") << kBlue;
    QTest::newRow("disabled") << full << QByteArray("disable") << kPurple;
    // With only slot 2 set, its blue serves the hover and disabled looks as well.
    QTest::newRow("slot 2 fills every state: hover") << headOnly << QByteArray("enter") << kBlue;
    QTest::newRow("slot 2 fills every state: disabled") << headOnly << QByteArray("disable") << kBlue;
}

void TestSwitch::knobLooks()
{
    QFETCH(QByteArray, style);
    QFETCH(QByteArray, event);
    QFETCH(QColor, knob);

    const QByteArray element = "{" + style + "}";
    std::unique_ptr<QWidget> control(VTLQControlRegistry::instance().createControl(
        "qtswitch", VTLQTest::jsonFromText(element.constData()), nullptr));
    control->resize(kSize);
    if (event == "enter")
        VTLQTest::sendHover(control.get(), QEvent::Enter);
    else if (event == "press")
        press(control.get());
    else if (event == "release")
        click(control.get());
    else
        control->setEnabled(false);
    const QImage painted = VTLQTest::grab(control.get());
    // Every row expects the look at kKnobOn, the knob's place in the default on state.
    QCOMPARE(VTLQTest::colourBounds(painted, knob), kKnobOn);
}

// The animation's own clock moves the knob; the state and the caption change on arrival.
void TestSwitch::slideOnTheAnimationClock()
{
    const auto control = makeSwitch(QByteArray(R"({"speed": 1000, )") + kCaptions + "}");
    QSignalSpy toggles(control.get(), &VTLQSwitch::toggled);
    // Painting once first places the knob for kSize, so the slide starts from a travel of 71.
    VTLQTest::grab(control.get());
    QVariantAnimation* slide = control->d()->animation;

    click(control.get());
    QCOMPARE(slide->state(), QAbstractAnimation::Running);
    QCOMPARE(slide->duration(), 1000);
    // 71 halfway to 0 is 35.5, and the knob shows at 2 + 35. State and caption stay on until the
    // slide arrives.
    slide->setCurrentTime(500); // halfway from 71 to 0
    QCOMPARE(knobOf(control.get()), QRect(2 + 35, 2, 25, 25));
    QVERIFY(control->isOn());
    QVERIFY(VTLQTest::containsColour(VTLQTest::grab(control.get()), kRed, kLeftCaption));

    // At width 120 a new slide would start from 120 - 2 - 25 - 2 = 91, so an unchanged start value
    // of 71 proves the click was ignored. The size is restored before the checks.
    control->resize(120, 29); // a new slide would start from the new travel, 91
    click(control.get());     // ignored: the slide goes on from where it is
    control->resize(kSize);
    QCOMPARE(slide->currentTime(), 500);
    QCOMPARE(slide->startValue().toInt(), 71);
    QCOMPARE(slide->endValue().toInt(), 0);
    QCOMPARE(toggles.count(), 0);

    // Reaching the duration stops the animation, flips the state and emits toggled(false) exactly
    // once.
    slide->setCurrentTime(1000);
    QCOMPARE(slide->state(), QAbstractAnimation::Stopped);
    QVERIFY(!control->isOn());
    QCOMPARE(toggles.count(), 1);
    QCOMPARE(toggles.at(0).at(0).toBool(), false);
    const QImage arrived = VTLQTest::grab(control.get());
    QCOMPARE(VTLQTest::colourBounds(arrived, kBlue), kKnobOff);
    QVERIFY(kRightCaption.contains(VTLQTest::colourBounds(arrived, kWhite)));
    QVERIFY(!VTLQTest::containsColour(arrived, kRed, arrived.rect()));

    // The slide back runs from 0 to 71.
    click(control.get()); // after the slide: back
    QCOMPARE(slide->startValue().toInt(), 0);
    QCOMPARE(slide->endValue().toInt(), 71);
    slide->setCurrentTime(1000);
    QVERIFY(control->isOn());
    QCOMPARE(toggles.count(), 2);
    QCOMPARE(toggles.at(1).at(0).toBool(), true);
    QCOMPARE(knobOf(control.get()), kKnobOn);
}

void TestSwitch::slideInRealTime()
{
    // With speed 60 the real animation timer runs the slide. QTRY_COMPARE keeps processing events
    // until toggled arrives, and only then the state reads off.
    const auto control = makeSwitch(R"({"speed": 60})");
    QSignalSpy toggles(control.get(), &VTLQSwitch::toggled);
    VTLQTest::grab(control.get());
    click(control.get());
    QVERIFY(control->isOn());
    QTRY_COMPARE(toggles.count(), 1);
    QVERIFY(!control->isOn());
    QCOMPARE(knobOf(control.get()), kKnobOff);
}

void TestSwitch::setOnWithoutSlide()
{
    const auto control = makeSwitch(QByteArray(R"({"speed": 1000, )") + kCaptions + "}");
    QSignalSpy toggles(control.get(), &VTLQSwitch::toggled);
    VTLQTest::grab(control.get());

    // setOn moves the knob at once, with no slide, and emits toggled when the state changes. The
    // repeated setOn(false) emits nothing.
    control->setOn(false);
    QVERIFY(!control->isOn());
    QCOMPARE(knobOf(control.get()), kKnobOff);
    control->setOn(false);
    QCOMPARE(toggles.count(), 1);
    QCOMPARE(toggles.at(0).at(0).toBool(), false);

    click(control.get()); // sliding towards on
    control->d()->animation->setCurrentTime(500);
    // The state is already off, so stopping the slide emits no signal.
    control->setOn(false); // the slide ends where it began
    QCOMPARE(control->d()->animation->state(), QAbstractAnimation::Stopped);
    QVERIFY(!control->isOn());
    QCOMPARE(knobOf(control.get()), kKnobOff);
    QCOMPARE(toggles.count(), 1);
    // Letting the event loop run shows that no animation left running flips the state later.
    QTest::qWait(20);
    QVERIFY(!control->isOn());

    control->setOn(true);
    QCOMPARE(knobOf(control.get()), kKnobOn);
    QCOMPARE(toggles.count(), 2);
    QCOMPARE(toggles.at(1).at(0).toBool(), true);
}

// Outside a slide the knob stays at the end of the state when the switch grows or shrinks,
// and the next slide starts there; a switch never painted places its knob for the size it
// has when it is.
void TestSwitch::knobFollowsTheWidth()
{
    // This switch is painted at 100 wide, then widened to 150. The on knob follows to 150 - 2 - 25
    // = 123, and the next slide starts from 121, that is 123 - 2.
    const auto painted = makeSwitch(R"({"speed": 1000})");
    VTLQTest::grab(painted.get());
    painted->resize(150, 29);
    QCOMPARE(knobOf(painted.get()), QRect(123, 2, 25, 25));
    click(painted.get());
    QCOMPARE(painted->d()->animation->startValue().toInt(), 121);
    painted->d()->animation->setCurrentTime(0);
    QCOMPARE(knobOf(painted.get()), QRect(123, 2, 25, 25));
    painted->resize(180, 29); // during the slide the knob stays where the slide has it
    QCOMPARE(knobOf(painted.get()), QRect(123, 2, 25, 25));

    // An off knob stays at the left margin whatever the width.
    const auto off = makeSwitch(R"({"on": 0})");
    VTLQTest::grab(off.get());
    off->resize(150, 29);
    QCOMPARE(knobOf(off.get()), kKnobOff);

    // Never painted before the resize, this switch is placed for 150 on its first grab.
    const auto unpainted = makeSwitch(QByteArray());
    unpainted->resize(150, 29);
    QCOMPARE(knobOf(unpainted.get()), QRect(123, 2, 25, 25));
}

// What the screen shows as the slide goes, without painting the switch afresh.
void TestSwitch::slideOnScreen()
{
    const auto control = makeSwitch(R"({"speed": 1000})");
    QVERIFY(VTLQTest::showOnScreen(control.get()));
    QCOMPARE(knobOnScreen(control.get()), kKnobOn);
    click(control.get());
    QVariantAnimation* slide = control->d()->animation;
    slide->setCurrentTime(500);
    // The animation's own updates repaint the switch, so the screen shows x 2 + 35 without a grab
    // forcing a painting.
    QCOMPARE(knobOnScreen(control.get()), QRect(2 + 35, 2, 25, 25));
    slide->setCurrentTime(1000);
    QCOMPARE(knobOnScreen(control.get()), kKnobOff);
}

// The pointer and the buttons, through the window system, change what the screen shows.
void TestSwitch::hoverAndPressOnScreen()
{
    const auto control = makeSwitch(R"({"speed": 1000})");
    QVERIFY(VTLQTest::showOnScreen(control.get()));
    // Real pointer events through the window system: a move gives the yellow hover look, and a
    // press gives cyan, with the knob still at its on place.
    QTest::mouseMove(control.get(), QPoint(50, 10));
    QCOMPARE(VTLQTest::colourBounds(VTLQTest::screenGrab(control.get()), kYellow), kKnobOn);
    QTest::mousePress(control.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
    QCOMPARE(VTLQTest::colourBounds(VTLQTest::screenGrab(control.get()), kCyan), kKnobOn);
}

// Tab reaches the switch and Space slides the knob as a press does.
void TestSwitch::spaceSlides()
{
    // The window is declared before control, so control is destroyed first and leaves the window
    // before the window deletes its children.
    QWidget window;
    QLineEdit before(&window);
    const auto control = makeSwitch(R"({"speed": 1000})");
    // Becoming a child after the line edit puts the switch after it in the focus chain.
    control->setParent(&window);
    control->move(0, 40);
    QVERIFY(VTLQTest::showOnScreen(&window));
    before.setFocus();
    QTest::keyClick(&before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control.get());
    QTest::keyClick(control.get(), Qt::Key_Space);
    QCOMPARE(control->d()->animation->state(), QAbstractAnimation::Running);
    control->d()->animation->setCurrentTime(1000);
    QVERIFY(!control->isOn());
    // With only two focusable widgets, Tab from the switch goes back to the line edit.
    QTest::keyClick(control.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &before);
}

QTEST_MAIN(TestSwitch)
#include "tst_switch.moc"
