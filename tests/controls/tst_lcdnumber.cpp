// LCD number: the background skin, digit count and text, and the digit colour of "color"
// in active and inactive windows.
#include "VTLQTestSupport.h"

#include "VTLQControlRegistry.h"
#include "VTLQLCDNumber.h"
#include "VTLQLibrary.h"

#include <QtTest>

#include <memory>

using namespace VTLQtLib;

namespace {

const char* const kStyles = R"([{"type": 1, "name": "lcd_back", "drawImg": false, "clr": "ff808080"}])";
const QColor kGrey(128, 128, 128);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
// kSize is used for both the window and the control's geometry, so the control covers the whole
// window and the corner pixels of the window grab are the control's own pixels.
const QSize kSize(120, 50);
// Where the toolkit draws the segments of two digits in that size.
const QRect kTwoDigits(39, 6, 42, 39);

// A shown, active window holding one LCD number built from `element`.
struct Fixture {
    // The control is built through the registry as "qtlcdnumber" with the window as parent; if the
    // registry returns something that is not a VTLQLCDNumber, qobject_cast gives null and lcd
    // stays null, which digitColour checks with QVERIFY before using it.
    explicit Fixture(const QByteArray& element)
    {
        window.resize(kSize);
        lcd = qobject_cast<VTLQLCDNumber*>(VTLQControlRegistry::instance().createControl(
            "qtlcdnumber", VTLQTest::jsonFromText(element.constData()), &window));
        if (lcd)
            lcd->setGeometry(QRect(QPoint(), kSize));
        // Activation is asynchronous, so the tests wait with qWaitForWindowActive before they grab
        // or compare anything.
        window.show();
        window.activateWindow();
    }
    QWidget window;
    VTLQLCDNumber* lcd = nullptr;
};

} // namespace

class TestLCDNumber : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void digitColour_data();
    void digitColour();
    void inactiveWindowKeepsTheDigitColour();
    void digitsAndText();
    void digitCountStaysInTheToolkitsRange();
};

void TestLCDNumber::initTestCase()
{
    // The library is set up before the styles are added, and both happen before any Fixture reads
    // the "lcd_back" name.
    initializeLibrary();
    VTLQTest::addStyles(kStyles);
}

// "color" is read as an integer RGB: 65280 is 0x00FF00, green; -65536 as 32 bits is 0xFFFF0000,
// whose low 24 bits give red; 4294901760 is the same 0xFFFF0000; 255 is blue even though its top
// byte, the alpha, is 0. Strings, fractions and 4294967296 (2^32) leave the colour unset, and the
// segments paint black.
void TestLCDNumber::digitColour_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QColor>("segments");
    QTest::addColumn<QColor>("background");

    // digits is an unfinished JSON prefix: each row appends its "color" member and the closing
    // braces, so "}}" alone gives an element with no colour.
    const QByteArray digits = R"({"attr": {"digitCount": 2, "text": "88")";
    QTest::newRow("00FF00: green") << digits + R"(, "color": 65280}})" << QColor(0, 255, 0) << kWhite;
    QTest::newRow("negative: low 24 bits") << digits + R"(, "color": -65536}})" << QColor(255, 0, 0) << kWhite;
    QTest::newRow("unsigned ARGB: low 24 bits") << digits + R"(, "color": 4294901760}})" << QColor(255, 0, 0) << kWhite;
    QTest::newRow("alpha 0 ignored") << digits + R"(, "color": 255}})" << QColor(0, 0, 255) << kWhite;
    QTest::newRow("no color: the invalid colour paints black") << digits + "}}" << kBlack << kWhite;
    QTest::newRow("a string is ignored") << digits + R"(, "color": "ff0000"}})" << kBlack << kWhite;
    QTest::newRow("beyond 32 bits is ignored") << digits + R"(, "color": 4294967296}})" << kBlack << kWhite;
    QTest::newRow("a fraction is ignored") << digits + R"(, "color": 65280.5}})" << kBlack << kWhite;
    QTest::newRow("background skin") << QByteArray(R"({"style": [["lcd_back", 0, 0]], "attr": {"digitCount": 2,
                                                    "text": "88", "color": 65280}})")
                                     << QColor(0, 255, 0) << kGrey;
}

void TestLCDNumber::digitColour()
{
    QFETCH(QByteArray, element);
    QFETCH(QColor, segments);
    QFETCH(QColor, background);

    Fixture fixture(element);
    QVERIFY(fixture.lcd);
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    // An application colour for the digits is overwritten too.
    QPalette palette = fixture.lcd->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 255));
    fixture.lcd->setPalette(palette);

    // Converting to ARGB32 lets pixelColor compare exact RGBA values whatever format the grab came
    // in.
    const QImage painted = fixture.window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(painted.pixelColor(0, 0), background);
    QCOMPARE(painted.pixelColor(kSize.width() - 1, kSize.height() - 1), background);
    // The bounds must equal kTwoDigits exactly, so both "8" digits are painted fully in the
    // expected colour and nowhere else.
    const QRect digits = VTLQTest::colourBounds(painted, segments);
    QCOMPARE(digits, kTwoDigits);
    QVERIFY(!VTLQTest::containsColour(painted, QColor(255, 0, 255), painted.rect()));
}

// The digits keep their colour on the screen when another window becomes active.
void TestLCDNumber::inactiveWindowKeepsTheDigitColour()
{
    const QColor magenta(255, 0, 255);
    Fixture fixture(R"({"attr": {"digitCount": 2, "text": "88", "color": 65280}})");
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    QPalette palette = fixture.lcd->palette();
    palette.setColor(QPalette::WindowText, magenta);
    fixture.lcd->setPalette(palette);
    // A second window takes the activation; isActiveWindow then confirms that the LCD's window is
    // inactive, the case in which the inactive palette group is used.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!fixture.window.isActiveWindow());

    // The screen grab reads what is actually shown, not a fresh render of the widget.
    const QImage shown = VTLQTest::screenGrab(fixture.lcd);
    QCOMPARE(VTLQTest::colourBounds(shown, QColor(0, 255, 0)), kTwoDigits);
    QVERIFY(!VTLQTest::containsColour(shown, magenta, shown.rect()));
}

void TestLCDNumber::digitsAndText()
{
    Fixture fixture(R"({"attr": {"digitCount": 3, "text": "42"}})");
    QCOMPARE(fixture.lcd->digitCount(), 3);
    QCOMPARE(fixture.lcd->intValue(), 42);
    QCOMPARE(fixture.lcd->frameStyle(), int(QFrame::NoFrame));
}

void TestLCDNumber::digitCountStaysInTheToolkitsRange()
{
    // digitCount is clamped: -4 becomes 0 and 1000 becomes 99.
    Fixture negative(R"({"attr": {"digitCount": -4}})");
    QCOMPARE(negative.lcd->digitCount(), 0);
    Fixture large(R"({"attr": {"digitCount": 1000}})");
    QCOMPARE(large.lcd->digitCount(), 99);
}

QTEST_MAIN(TestLCDNumber)
#include "tst_lcdnumber.moc"
