// The push button: per-state skins from its slot table, text and icons, the mouse-state
// machine and click semantics.
#include "VTLQTestSupport.h"

#include "IVTLQControlBase.h"
#include "VTLQControlBase.h"
#include "VTLQControlBaseImpl.h"
#include "VTLQControlRegistry.h"
#include "VTLQLibrary.h"

#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace VTLQtLib;

namespace {

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kIcon(255, 255, 0);
const QColor kHotIcon(255, 0, 255);
// Expected where a style named "empty" paints nothing, because grabOwnPainting leaves unpainted
// pixels fully transparent.
const QColor kTransparent(0, 0, 0, 0);

// A button read from `element` (which gives its size) inside a parent that owns it.
struct TestButton {
    // parent owns the created button, so the button is destroyed with the TestButton; button is
    // only a non-owning pointer.
    QWidget parent;
    QPushButton* button = nullptr;

    explicit TestButton(const QByteArray& element)
    {
        QWidget* widget = VTLQControlRegistry::instance().createControl(
            "qtbutton", VTLQTest::jsonFromText(element.constData()), &parent);
        button = qobject_cast<QPushButton*>(widget);
        // applyLayout runs right after creation, before any painting or event, so the button has
        // the "w" and "h" given in the element.
        controlOf(button)->controlBase()->applyLayout();
    }

    // A reference into the control's state field, so paintedIn can force a mouse state directly
    // and mouseStates can read the resulting one.
    int& state() { return controlOf(button)->impl()->state; }

    // The button painted in `state` (3: disabled).
    QImage paintedIn(int paintState)
    {
        // The state is written after setEnabled, so the painted state is the one asked for
        // whatever the enable change did to it; for state 3 only the disabled flag is set.
        button->setEnabled(paintState != VTLQControlBaseImpl::Disabled);
        if (paintState != VTLQControlBaseImpl::Disabled)
            state() = paintState;
        return VTLQTest::grabOwnPainting(button);
    }
};

// For example, members "\"style\": S" with 40 and 20 gives {"w": 40, "h": 20, "style": S}, and
// empty members give {"w": 40, "h": 20}.
QByteArray withSize(const QByteArray& members, int w, int h)
{
    return "{\"w\": " + QByteArray::number(w) + ", \"h\": " + QByteArray::number(h) +
           (members.isEmpty() ? QByteArray() : ", " + members) + "}";
}

} // namespace

class TestPushButton : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void skinPerSlot_data();
    void skinPerSlot();
    void textPerSlot_data();
    void textPerSlot();
    void textAttribute_data();
    void textAttribute();
    void icons_data();
    void icons();
    void mouseStates_data();
    void mouseStates();
};

void TestPushButton::initTestCase()
{
    initializeLibrary();
    VTLQTest::addStyles(R"([
        {"name": "pbRed", "type": 1, "drawImg": false, "clr": "ffff0000"},
        {"name": "pbGreen", "type": 1, "drawImg": false, "clr": "ff00ff00"},
        {"name": "pbBlue", "type": 1, "drawImg": false, "clr": "ff0000ff"},
        {"name": "pbRedText", "type": 2, "clr": "ffff0000", "size": 24, "bold": true},
        {"name": "pbBlueText", "type": 2, "clr": "ff0000ff", "size": 24, "bold": true}])");
    // The package supplies the two 4 x 4 icons by the names the icon rows use; "pbnosuch.png" is
    // not in it, which the missing-icon row relies on.
    QVERIFY(VTLQTest::loadPackageOf({{"style.json", R"({"style": []})"},
                                     {"pbicon.png", VTLQTest::pngBytes(QSize(4, 4), kIcon)},
                                     {"pbhot.png", VTLQTest::pngBytes(QSize(4, 4), kHotIcon)}}));
}

// A 40 x 20 button without text; state 3 is painted disabled.
void TestPushButton::skinPerSlot_data()
{
    QTest::addColumn<QByteArray>("style");
    QTest::addColumn<int>("state");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colour");

    // The centre of the 40 x 20 button, away from any border.
    const QPoint inside(20, 10);
    const QColor defaultFill(0xf5, 0xf5, 0xf5);
    const QColor defaultBorder(0xcc, 0xcc, 0xcc);

    // Without a style: normal and pressed share the f5f5f5 fill with a cccccc border, whose
    // corners are (0, 0) and (39, 19); hover has its own fill; disabled is white with no border.
    QTest::newRow("default normal") << QByteArray() << 0 << inside << defaultFill;
    QTest::newRow("default normal border, top-left") << QByteArray() << 0 << QPoint(0, 0) << defaultBorder;
    QTest::newRow("default normal border, bottom-right") << QByteArray() << 0 << QPoint(39, 19) << defaultBorder;
    QTest::newRow("default hover") << QByteArray() << 1 << inside << QColor(0xed, 0xfb, 0xff);
    QTest::newRow("default pressed") << QByteArray() << 2 << inside << defaultFill;
    QTest::newRow("default disabled") << QByteArray() << 3 << inside << QColor(Qt::white);
    QTest::newRow("default disabled has no border") << QByteArray() << 3 << QPoint(0, 0) << QColor(Qt::white);

    const QByteArray red = R"([["pbRed", 0, 0]])";
    // Slot 0 skins all four states and replaces the default border as well.
    for (int state = 0; state < 4; ++state)
        QTest::addRow("slot 0 skins state %d", state) << red << state << inside << kRed;
    QTest::newRow("slot 0 style brings its own border") << red << 0 << QPoint(0, 0) << kRed;

    // The order of entries matters: slot 1 read after slot 0 changes only hover, while slot 0 read
    // after slot 1 overwrites hover too.
    const QByteArray redThenGreenHover = R"([["pbRed", 0, 0], ["pbGreen", 0, 1]])";
    QTest::newRow("slot 1 after slot 0: hover") << redThenGreenHover << 1 << inside << kGreen;
    QTest::newRow("slot 1 after slot 0: normal") << redThenGreenHover << 0 << inside << kRed;
    QTest::newRow("slot 1 after slot 0: pressed") << redThenGreenHover << 2 << inside << kRed;
    QTest::newRow("slot 0 after slot 1 wins everywhere")
        << QByteArray(R"([["pbGreen", 0, 1], ["pbRed", 0, 0]])") << 1 << inside << kRed;
    QTest::newRow("slot 2 only: pressed") << QByteArray(R"([["pbBlue", 0, 2]])") << 2 << inside << kBlue;
    QTest::newRow("slot 2 only: normal") << QByteArray(R"([["pbBlue", 0, 2]])") << 0 << inside << defaultFill;
    QTest::newRow("slot 3 only: disabled") << QByteArray(R"([["pbBlue", 0, 3]])") << 3 << inside << kBlue;
    // An unknown style name leaves its slot as it was, so slot 0 with an unknown name keeps every
    // default, hover fill included.
    QTest::newRow("unknown name keeps the slot")
        << QByteArray(R"([["pbRed", 0, 0], ["pbNoSuch", 0, 1]])") << 1 << inside << kRed;
    QTest::newRow("unknown name for slot 0 keeps all")
        << QByteArray(R"([["pbNoSuch", 0, 0]])") << 1 << inside << QColor(0xed, 0xfb, 0xff);
    QTest::newRow("empty paints nothing") << QByteArray(R"([["empty", 0, 0]])") << 2 << inside << kTransparent;
    // Slot 8 lies outside the table and changes nothing.
    QTest::newRow("slot 8 is ignored") << QByteArray(R"([["pbRed", 0, 8]])") << 0 << inside << defaultFill;
    // The middle element of an entry is not read, whatever its type.
    QTest::newRow("middle integer not interpreted")
        << QByteArray(R"([["pbRed", "anything", 1]])") << 1 << inside << kRed;
}

void TestPushButton::skinPerSlot()
{
    QFETCH(QByteArray, style);
    QFETCH(int, state);
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);

    TestButton test(withSize(style.isEmpty() ? QByteArray() : "\"style\": " + style, 40, 20));
    QCOMPARE(test.paintedIn(state).pixelColor(pixel), colour);
}

// "W" on a green 60 x 30 button; the colour is looked for in `presentIn` and must be absent
// from `absentFrom`.
void TestPushButton::textPerSlot_data()
{
    QTest::addColumn<QByteArray>("members");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QRect>("presentIn");
    QTest::addColumn<QRect>("absentFrom");

    // all covers the whole 60 x 30 button; a null QRect in a row means that check is skipped.
    const QRect all(0, 0, 60, 30);
    const QColor black(0, 0, 0);
    const QByteArray text = R"("attr": {"text": "W"}, )";

    QTest::newRow("default font is black") << text + R"("style": [["pbGreen", 0, 0]])" << 0 << black << all << QRect();
    QTest::newRow("slot 4 skins every state")
        << text + R"("style": [["pbGreen", 0, 0], ["pbRedText", 0, 4]])" << 2 << kRed << all << QRect();
    // Slot 5 gives the hover text, while normal keeps the slot 4 text; slot 7 gives the disabled
    // text.
    const QByteArray blueHover = text + R"("style": [["pbGreen", 0, 0], ["pbRedText", 0, 4], ["pbBlueText", 0, 5]])";
    QTest::newRow("slot 5: hover") << blueHover << 1 << kBlue << all << QRect();
    QTest::newRow("slot 5: not in normal") << blueHover << 0 << kBlue << QRect() << all;
    QTest::newRow("slot 5: normal keeps slot 4") << blueHover << 0 << kRed << all << QRect();
    QTest::newRow("slot 7: disabled") << text + R"("style": [["pbGreen", 0, 0], ["pbRedText", 0, 7]])" << 3 << kRed
                                      << all << QRect();
    QTest::newRow("showText false") << QByteArray(
                                           R"("attr": {"text": "W", "showText": false}, "style": [["pbGreen", 0, 0]])")
                                    << 0 << black << QRect() << all;
    // txtX 30 moves the "W" into the right half, so the left 30 pixels must hold no red.
    QTest::newRow("text offset")
        << QByteArray(R"("attr": {"text": "W", "txtX": 30}, "style": [["pbGreen", 0, 0], ["pbRedText", 0, 4]])") << 0
        << kRed << QRect(30, 0, 30, 30) << QRect(0, 0, 30, 30);
    // Offsets are bounded when painted: the extreme ones move the text out of sight.
    QTest::newRow("most negative text offset")
        << QByteArray(
               R"("attr": {"text": "W", "txtX": -2147483648}, "style": [["pbGreen", 0, 0], ["pbRedText", 0, 4]])")
        << 0 << kRed << QRect() << all;
    QTest::newRow("largest text offset")
        << QByteArray(R"("attr": {"text": "W", "txtY": 2147483647}, "style": [["pbGreen", 0, 0], ["pbRedText", 0, 4]])")
        << 0 << kRed << QRect() << all;
}

void TestPushButton::textPerSlot()
{
    QFETCH(QByteArray, members);
    QFETCH(int, state);
    QFETCH(QColor, colour);
    QFETCH(QRect, presentIn);
    QFETCH(QRect, absentFrom);

    TestButton test(withSize(members, 60, 30));
    QCOMPARE(test.button->text(), QStringLiteral("W"));
    const QImage image = test.paintedIn(state);
    // Presence allows a difference of 8 per channel, while absence uses 60, so even pixels close
    // to the colour count as present and the absence check is the stricter one.
    if (!presentIn.isNull())
        QVERIFY(VTLQTest::containsColour(image, colour, presentIn, 8));
    if (!absentFrom.isNull())
        QVERIFY(!VTLQTest::containsColour(image, colour, absentFrom, 60));
}

void TestPushButton::textAttribute_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QString>("text");

    // Without "attr" the text is left as it was; with "attr" but no string "text", the text is
    // cleared.
    QTest::newRow("without attr the text stays") << QByteArray("{}") << "old";
    QTest::newRow("empty attr clears the text") << QByteArray(R"({"attr": {}})") << "";
    QTest::newRow("non-string text clears it") << QByteArray(R"({"attr": {"text": 5}})") << "";
    QTest::newRow("GBK caption") << QByteArray("{\"attr\": {\"text\": \"\xc4\xe3\xba\xc3\"}}")
                                 << QString::fromUtf8("\xe4\xbd\xa0\xe5\xa5\xbd");
}

void TestPushButton::textAttribute()
{
    QFETCH(QByteArray, element);
    QFETCH(QString, text);

    // The button is created from "{}" and then loadElement is called on the existing control, so
    // each row tests reloading over the text "old".
    TestButton test("{}");
    test.button->setText(QStringLiteral("old"));
    controlOf(test.button)->loadElement(VTLQTest::jsonFromText(element.constData()));
    QCOMPARE(test.button->text(), text);
}

// 4 x 4 icons on a green 40 x 20 button: the centred icon covers (18, 8) to (21, 11).
void TestPushButton::icons_data()
{
    QTest::addColumn<QByteArray>("attr");
    QTest::addColumn<int>("state");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colour");

    // (19, 9) lies inside the centred icon's square from (18, 8) to (21, 11).
    const QPoint centre(19, 9);
    const QByteArray icon = R"({"iconPath": "pbicon.png"})";
    const QByteArray both = R"({"iconPath": "pbicon.png", "hotIconPath": "pbhot.png"})";
    const QByteArray hotOnly = R"({"hotIconPath": "pbhot.png"})";

    QTest::newRow("icon, normal") << icon << 0 << centre << kIcon;
    QTest::newRow("icon, hover without hot icon") << icon << 1 << centre << kIcon;
    QTest::newRow("icon, disabled") << icon << 3 << centre << kIcon;
    QTest::newRow("hot icon, hover") << both << 1 << centre << kHotIcon;
    QTest::newRow("hot icon, normal") << both << 0 << centre << kIcon;
    QTest::newRow("hot icon, pressed") << both << 2 << centre << kIcon;
    // With only a hot icon, non-hover states show no icon, so the green skin shows.
    QTest::newRow("hot icon only, normal") << hotOnly << 0 << centre << kGreen;
    QTest::newRow("hot icon only, hover") << hotOnly << 1 << centre << kHotIcon;
    QTest::newRow("hasIcon false") << QByteArray(R"({"hasIcon": false, "iconPath": "pbicon.png"})") << 0 << centre
                                   << kGreen;
    QTest::newRow("missing icon") << QByteArray(R"({"iconPath": "pbnosuch.png"})") << 0 << centre << kGreen;
    // iconHor and iconVer 0 place the icon at the top-left, and the offset moves it to cover (3,
    // 2) to (6, 5), so (2, 2) is outside it.
    const QByteArray topLeft = R"({"iconPath": "pbicon.png", "iconHor": 0, "iconVer": 0, "iconX": 3, "iconY": 2})";
    QTest::newRow("top-left plus offset") << topLeft << 0 << QPoint(3, 2) << kIcon;
    QTest::newRow("top-left plus offset, outside") << topLeft << 0 << QPoint(2, 2) << kGreen;
    // Value 2 places the icon at the bottom-right: 40 - 4 = 36 and 20 - 4 = 16, so it covers (36,
    // 16) to (39, 19) and (35, 16) is outside.
    const QByteArray bottomRight = R"({"iconPath": "pbicon.png", "iconHor": 2, "iconVer": 2})";
    QTest::newRow("bottom-right") << bottomRight << 0 << QPoint(36, 16) << kIcon;
    QTest::newRow("bottom-right, outside") << bottomRight << 0 << QPoint(35, 16) << kGreen;
    QTest::newRow("most negative offset: out of sight")
        << QByteArray(R"({"iconPath": "pbicon.png", "iconX": -2147483648, "iconY": -2147483648})") << 0 << centre
        << kGreen;
}

void TestPushButton::icons()
{
    QFETCH(QByteArray, attr);
    QFETCH(int, state);
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);

    TestButton test(withSize(R"("style": [["pbGreen", 0, 0]], "attr": )" + attr, 40, 20));
    QCOMPARE(test.paintedIn(state).pixelColor(pixel), colour);
}

// Events in order; a release outside the button emits no clicked() and leaves state normal.
void TestPushButton::mouseStates_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("clicks");

    QTest::newRow("enter") << QStringList{"enter"} << 1 << 0;
    QTest::newRow("press") << QStringList{"enter", "press"} << 2 << 0;
    QTest::newRow("release inside") << QStringList{"enter", "press", "release"} << 0 << 1;
    QTest::newRow("release outside") << QStringList{"enter", "press", "releaseOutside"} << 0 << 0;
    QTest::newRow("leave") << QStringList{"enter", "leave"} << 0 << 0;
    QTest::newRow("leave while pressed") << QStringList{"enter", "press", "leave"} << 0 << 0;
    // A leave while disabled keeps state 3, and enabling followed by a paint brings it back to 0.
    QTest::newRow("leave while disabled") << QStringList{"enter", "disable", "leave"} << 3 << 0;
    QTest::newRow("disabled at paint") << QStringList{"disable", "paint"} << 3 << 0;
    QTest::newRow("enabled again at paint") << QStringList{"disable", "paint", "enable", "paint"} << 0 << 0;
}

void TestPushButton::mouseStates()
{
    QFETCH(QStringList, events);
    QFETCH(int, state);
    QFETCH(int, clicks);

    TestButton test(withSize(QByteArray(), 40, 20));
    test.parent.show();
    // Counts the clicked() emissions over the whole event sequence.
    QSignalSpy clicked(test.button, &QPushButton::clicked);
    for (const QString& event : events) {
        if (event == "enter")
            VTLQTest::sendHover(test.button, QEvent::Enter);
        else if (event == "leave")
            VTLQTest::sendHover(test.button, QEvent::Leave);
        else if (event == "press")
            VTLQTest::sendMouse(test.button, QEvent::MouseButtonPress, QPoint(5, 5));
        else if (event == "release")
            VTLQTest::sendMouse(test.button, QEvent::MouseButtonRelease, QPoint(5, 5));
        else if (event == "releaseOutside")
            VTLQTest::sendMouse(test.button, QEvent::MouseButtonRelease, QPoint(100, 100));
        else if (event == "disable")
            test.button->setEnabled(false);
        else if (event == "enable")
            test.button->setEnabled(true);
        else if (event == "paint")
            VTLQTest::grab(test.button);
    }
    QCOMPARE(test.state(), state);
    QCOMPARE(clicked.count(), clicks);
}

QTEST_MAIN(TestPushButton)
#include "tst_pushbutton.moc"
