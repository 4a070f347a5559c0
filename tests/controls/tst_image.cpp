// The image control: a picture stretched over the control, or unscaled and centred.
#include "VTLQTestSupport.h"

#include "IVTLQControlBase.h"
#include "VTLQControlBase.h"
#include "VTLQControlRegistry.h"
#include "VTLQLibrary.h"

#include <QPainter>
#include <QtTest>

using namespace VTLQtLib;

namespace {

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);
// Where the control paints nothing, the grab stays fully transparent.
const QColor kNothing(0, 0, 0, 0);

// 10 x 10 in four 5 x 5 quarters: red, green / blue, white.
QImage quarters()
{
    // The four fills cover all 100 pixels, so none is left uninitialised.
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 5, 5, kRed);
    painter.fillRect(5, 0, 5, 5, kGreen);
    painter.fillRect(0, 5, 5, 5, kBlue);
    painter.fillRect(5, 5, 5, 5, kWhite);
    return image;
}

} // namespace

class TestImage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void painting_data();
    void painting();
};

void TestImage::initTestCase()
{
    initializeLibrary();
    // The package holds an empty style list and the picture as PNG under the name the rows put in
    // "path".
    QVERIFY(VTLQTest::loadPackageOf(
        {{"style.json", R"({"style": []})"}, {"imquarters.png", VTLQTest::pngBytes(quarters())}}));
}

void TestImage::painting_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colour");

    // At 20 x 20 each quarter is scaled to 10 x 10; the probed points sit well inside each
    // quarter, away from the seam at 10.
    const QByteArray stretched = R"({"w": 20, "h": 20, "attr": {"path": "imquarters.png"}})";
    QTest::newRow("fill by default, top-left") << stretched << QPoint(2, 2) << kRed;
    QTest::newRow("fill by default, top-right") << stretched << QPoint(17, 2) << kGreen;
    QTest::newRow("fill by default, bottom-left") << stretched << QPoint(2, 17) << kBlue;
    QTest::newRow("fill by default, bottom-right") << stretched << QPoint(17, 17) << kWhite;
    // Scaled by 4 across and 1 down: green covers x 20 to 39 above y 5, and blue covers x 0 to 19
    // from y 5.
    const QByteArray wide = R"({"w": 40, "h": 10, "attr": {"path": "imquarters.png", "fill": true}})";
    QTest::newRow("fill stretches each axis, right") << wide << QPoint(35, 2) << kGreen;
    QTest::newRow("fill stretches each axis, left") << wide << QPoint(15, 7) << kBlue;

    // Unscaled in 30 x 20: the picture covers (10, 5) to (19, 14).
    const QByteArray centred = R"({"w": 30, "h": 20, "attr": {"path": "imquarters.png", "fill": false}})";
    QTest::newRow("centred, first pixel") << centred << QPoint(10, 5) << kRed;
    QTest::newRow("centred, left of it") << centred << QPoint(9, 5) << kNothing;
    QTest::newRow("centred, above it") << centred << QPoint(10, 4) << kNothing;
    QTest::newRow("centred, last pixel") << centred << QPoint(19, 14) << kWhite;
    QTest::newRow("centred, right of it") << centred << QPoint(20, 14) << kNothing;
    // (15, 10) is picture pixel (5, 5), the first white one.
    QTest::newRow("centred, middle seam") << centred << QPoint(15, 10) << kWhite;

    // In 6 x 6 the picture starts at (-2, -2): its middle shows.
    const QByteArray cut = R"({"w": 6, "h": 6, "attr": {"path": "imquarters.png", "fill": false}})";
    // Offset (6 - 10) / 2 = -2 on each axis: (2, 0) is picture pixel (4, 2), still red, and (3, 0)
    // is (5, 2), green.
    QTest::newRow("cut, corner") << cut << QPoint(0, 0) << kRed;
    QTest::newRow("cut, before the seam") << cut << QPoint(2, 0) << kRed;
    QTest::newRow("cut, after the seam") << cut << QPoint(3, 0) << kGreen;
    QTest::newRow("cut, lower left") << cut << QPoint(0, 3) << kBlue;
    QTest::newRow("cut, lower right") << cut << QPoint(5, 5) << kWhite;

    QTest::newRow("disabled still paints")
        << QByteArray(R"({"w": 20, "h": 20, "enable": false, "attr": {"path": "imquarters.png"}})") << QPoint(2, 2)
        << kRed;
    // An unknown file and an absent path both leave the probed pixel transparent.
    QTest::newRow("missing picture paints nothing")
        << QByteArray(R"({"w": 20, "h": 20, "attr": {"path": "imnosuch.png"}})") << QPoint(2, 2) << kNothing;
    QTest::newRow("no path paints nothing") << QByteArray(R"({"w": 20, "h": 20})") << QPoint(2, 2) << kNothing;
}

void TestImage::painting()
{
    QFETCH(QByteArray, element);
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);

    QWidget parent;
    // The parent owns the control and deletes it at the end of the row.
    QWidget* image = VTLQControlRegistry::instance().createControl(
        "qtpicture", VTLQTest::jsonFromText(element.constData()), &parent);
    // The rows' pixel positions assume the control has the element's w and h once the layout is
    // applied.
    controlOf(image)->controlBase()->applyLayout();
    QCOMPARE(VTLQTest::grabOwnPainting(image).pixelColor(pixel), colour);
}

QTEST_MAIN(TestImage)
#include "tst_image.moc"
