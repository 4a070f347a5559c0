// Devices with more than one pixel per logical pixel: image variants, nine-patches painted at
// their logical size, the cache per scale, undecodable images named, windows kept on screen.
#include "VTLQTestSupport.h"

#include "IVTLQControlBase.h"
#include "VTLQControlBaseImpl.h"
#include "VTLQLibrary.h"
#include "VTLQPainting.h"
#include "VTLQResourceManager.h"
#include "VTLQWindow.h"

#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using namespace VTLQtLib;

namespace {

// A nine-patch source of `unit` pixels per logical pixel: 2-pixel logical corners, edges and
// centre each in their own colour, 6x6 logical pixels in all.
QImage ninePatch(int unit, QRgb corner, QRgb edge, QRgb centre)
{
    // The centre colour goes down first, then edge bands along the full sides, then corners last
    // so they overwrite where bands cross; at unit 2 the image is 12x12, bands are 4 pixels deep
    // and corners start at 0 and 8.
    QImage image(6 * unit, 6 * unit, QImage::Format_ARGB32);
    image.fill(centre);
    QPainter painter(&image);
    const int m = 2 * unit, far = 4 * unit;
    for (const QRect& band :
         {QRect(0, 0, 6 * unit, m), QRect(0, far, 6 * unit, m), QRect(0, 0, m, 6 * unit), QRect(far, 0, m, 6 * unit)})
        painter.fillRect(band, QColor(edge));
    for (const QPoint& at : {QPoint(0, 0), QPoint(far, 0), QPoint(0, far), QPoint(far, far)})
        painter.fillRect(QRect(at, QSize(m, m)), QColor(corner));
    return image;
}

// Set 1 goes into 1x sources and set 2 into @2x sources, so the painted pixels show which source
// was drawn.
const QRgb kCorner1 = 0xffff0000, kEdge1 = 0xff00ff00, kCentre1 = 0xff0000ff;
const QRgb kCorner2 = 0xffffff00, kEdge2 = 0xff00ffff, kCentre2 = 0xffff00ff;

// The nine-patch `name` with 2-pixel margins over a 20x20 logical rectangle, painted on an
// image of device pixel ratio `scale`.
QImage paintNinePatch(const QString& name, int scale)
{
    VTLQImageStyle style;
    // Cleared so the style draws the named image; margins of 2 match the source's corners of 2
    // logical pixels.
    style.colourOnly = false;
    style.imageName = name;
    style.marginLeft = style.marginRight = style.marginTop = style.marginBottom = 2;
    // The target is 20*scale device pixels with ratio scale, so the painter works in the logical
    // 20x20 rectangle; at scale 2 the result is 40x40.
    QImage target(20 * scale, 20 * scale, QImage::Format_ARGB32);
    target.setDevicePixelRatio(scale);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    drawImageStyle(&painter, style, QRect(0, 0, 20, 20));
    painter.end();
    return target;
}

// What `control`'s skin paints on an image of device pixel ratio `scale`, in device pixels.
QImage paintControl(QWidget* control, int scale)
{
    // Sized in device pixels with ratio scale, so draw() gets the control's logical rect; a 10x10
    // control at scale 2 gives 20x20.
    QImage target(control->size() * scale, QImage::Format_ARGB32);
    target.setDevicePixelRatio(scale);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    controlOf(control)->impl()->draw(&painter, control->rect());
    painter.end();
    // The ratio goes back to 1 so callers get an image whose coordinates are plain device pixels.
    target.setDevicePixelRatio(1);
    return target;
}

} // namespace

// initTestCase writes the loose files and loads the package that the image slots later read
// through the resource manager singleton.
class TestHiDpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void variantNames_data();
    void variantNames();
    void ninePatchAtTwice_data();
    void ninePatchAtTwice();
    void controlImagesAtTwice_data();
    void controlImagesAtTwice();
    void cacheKeepsEachScale();
    void unusableImageIsToldOnce_data();
    void unusableImageIsToldOnce();
    void windowFitsIntoTheScreen_data();
    void windowFitsIntoTheScreen();

private:
    QTemporaryDir m_dir;
};

void TestHiDpi::initTestCase()
{
    initializeLibrary();
    QVERIFY(m_dir.isValid());
    // Loose images are looked up in the working directory, so it must be the temporary one before
    // any row asks for "loose.png".
    QVERIFY(QDir::setCurrent(m_dir.path()));
    QVERIFY(ninePatch(1, kCorner1, kEdge1, kCentre1).save(m_dir.filePath("loose.png")));
    // The package supplies np with an @2x variant, plain without one, and broken, which is not a
    // decodable image.
    QVERIFY(ninePatch(2, kCorner2, kEdge2, kCentre2).save(m_dir.filePath("loose@2x.png")));
    QVERIFY(VTLQTest::loadPackageOf({{"style.json", "{\"style\": []}"},
                                     {"images/np.png", VTLQTest::pngBytes(ninePatch(1, kCorner1, kEdge1, kCentre1))},
                                     {"images/np@2x.png", VTLQTest::pngBytes(ninePatch(2, kCorner2, kEdge2, kCentre2))},
                                     {"images/plain.png", VTLQTest::pngBytes(ninePatch(1, kCorner1, kEdge1, kCentre1))},
                                     {"images/broken.png", QByteArray("\x89PNG\r\n\x1a\n not really", 20)}}));
}

void TestHiDpi::variantNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("variant");
    // The scale goes in as @Nx before the last suffix of the file part, or at the end without one;
    // a dot in a folder name is no suffix, and a backslash separates folders as a slash does.
    QTest::newRow("in a folder") << "images/btn.png" << 2 << "images/btn@2x.png";
    QTest::newRow("three") << "btn.png" << 3 << "btn@3x.png";
    QTest::newRow("no suffix") << "btn" << 2 << "btn@2x";
    QTest::newRow("dot in the folder only") << "skin.v1/btn" << 2 << "skin.v1/btn@2x";
    QTest::newRow("backslash folder") << "skin.v1\\btn" << 2 << "skin.v1\\btn@2x";
}

void TestHiDpi::variantNames()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    QFETCH(QString, variant);
    QCOMPARE(VTLQResourceManager::variantName(name, scale), variant);
}

// Physical pixels of a 2x paint: the corners are 4 device pixels wide whichever image is used;
// with a variant its own pixels show, without one the 1x image is scaled up.
void TestHiDpi::ninePatchAtTwice_data()
{
    // Both variant rows take their colours from an @2x source; only plain.png, which has no
    // variant, shows set 1.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRgb>("corner");
    QTest::addColumn<QRgb>("edge");
    QTest::addColumn<QRgb>("centre");
    QTest::newRow("package variant") << "images/np.png" << kCorner2 << kEdge2 << kCentre2;
    QTest::newRow("loose variant") << "loose.png" << kCorner2 << kEdge2 << kCentre2;
    QTest::newRow("no variant") << "images/plain.png" << kCorner1 << kEdge1 << kCentre1;
}

void TestHiDpi::ninePatchAtTwice()
{
    QFETCH(QString, name);
    QFETCH(QRgb, corner);
    QFETCH(QRgb, edge);
    QFETCH(QRgb, centre);
    const QImage painted = paintNinePatch(name, 2);
    QCOMPARE(painted.size(), QSize(40, 40));
    // Corners span device pixels 0 to 3 and 36 to 39 (40 - 4 = 36); these points include each end
    // of those ranges.
    for (const QPoint& at :
         {QPoint(0, 0), QPoint(3, 3), QPoint(39, 0), QPoint(36, 3), QPoint(0, 39), QPoint(39, 39), QPoint(36, 36)})
        QCOMPARE(painted.pixel(at), corner);
    // Edges lie between the corners, 4 to 35, in the outer 4 device pixels; (4, 0) and (35, 3) are
    // the pixels just past the corners.
    for (const QPoint& at : {QPoint(4, 0), QPoint(35, 3), QPoint(0, 20), QPoint(3, 20), QPoint(39, 20), QPoint(20, 36)})
        QCOMPARE(painted.pixel(at), edge);
    for (const QPoint& at : {QPoint(4, 4), QPoint(20, 20), QPoint(35, 35)})
        QCOMPARE(painted.pixel(at), centre);
}

// Controls that name an image by path: a 6 x 6 logical image centred in a 10 x 10 control
// covers device pixels 4 to 15 at scale 2, its 2-pixel corners 4 device pixels each.
void TestHiDpi::controlImagesAtTwice_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QRgb>("corner");
    QTest::addColumn<QRgb>("edge");
    QTest::addColumn<QRgb>("centre");
    // %1 becomes np (with a variant) or plain (without one).
    const char* picture = R"({"w": 10, "h": 10, "attr": {"path": "images/%1.png", "fill": false}})";
    const char* radio =
        R"({"w": 10, "h": 10, "attr": {"iconPath": "images/%1.png", "showText": false, "iconHor": 1, "iconVer": 1}})";
    QTest::newRow("picture, variant") << "qtpicture" << QString::fromLatin1(picture).arg("np") << kCorner2 << kEdge2
                                      << kCentre2;
    QTest::newRow("picture, no variant") << "qtpicture" << QString::fromLatin1(picture).arg("plain") << kCorner1
                                         << kEdge1 << kCentre1;
    QTest::newRow("radio icon, variant") << "qtradiobox" << QString::fromLatin1(radio).arg("np") << kCorner2 << kEdge2
                                         << kCentre2;
    QTest::newRow("radio icon, no variant")
        << "qtradiobox" << QString::fromLatin1(radio).arg("plain") << kCorner1 << kEdge1 << kCentre1;
}

void TestHiDpi::controlImagesAtTwice()
{
    QFETCH(QString, type);
    QFETCH(QString, element);
    QFETCH(QRgb, corner);
    QFETCH(QRgb, edge);
    QFETCH(QRgb, centre);
    // The stack parent owns the control and deletes it when the row ends.
    QWidget parent;
    QWidget* control = VTLQTest::makeControl(qPrintable(type), qPrintable(element), &parent);
    QVERIFY(control);
    const QImage painted = paintControl(control, 2);
    QCOMPARE(painted.size(), QSize(20, 20));
    // The image is centred: (10 - 6) / 2 = 2 logical pixels in, 4 device pixels at scale 2, and 6
    // logical pixels become 12, so corners and edges together fill exactly (4, 4, 12, 12).
    QCOMPARE(VTLQTest::colourBounds(painted, QColor(corner)).united(VTLQTest::colourBounds(painted, QColor(edge))),
             QRect(4, 4, 12, 12));
    // Corners are device pixels 4 to 7 and 12 to 15 on each axis, edges 8 to 11 along a side, the
    // centre 8 to 11 on both axes.
    for (const QPoint& at : {QPoint(4, 4), QPoint(7, 7), QPoint(15, 4), QPoint(4, 15), QPoint(15, 15)})
        QCOMPARE(painted.pixel(at), corner);
    for (const QPoint& at : {QPoint(8, 4), QPoint(4, 11), QPoint(15, 8), QPoint(11, 15)})
        QCOMPARE(painted.pixel(at), edge);
    for (const QPoint& at : {QPoint(8, 8), QPoint(11, 11)})
        QCOMPARE(painted.pixel(at), centre);
}

void TestHiDpi::cacheKeepsEachScale()
{
    auto& resources = VTLQResourceManager::instance();
    // Each scale has its own cache entry: scale 1 gives the 6x6 source at ratio 1, scale 2 the
    // 12x12 @2x source at ratio 2.
    const QImage* single = resources.image(QStringLiteral("images/np.png"), 1);
    const QImage* twice = resources.image(QStringLiteral("images/np.png"), 2);
    QVERIFY(single && twice);
    QCOMPARE(single->size(), QSize(6, 6));
    QCOMPARE(single->devicePixelRatio(), 1.0);
    QCOMPARE(twice->size(), QSize(12, 12));
    QCOMPARE(twice->devicePixelRatio(), 2.0);
    // A lookup without a scale returns the same pointer as scale 1.
    QCOMPARE(resources.image(QStringLiteral("images/np.png")), single);
    // Scale 3 without an @3x image takes the @2x one, scale 2 without a variant the image itself.
    QCOMPARE(resources.image(QStringLiteral("images/np.png"), 3)->size(), QSize(12, 12));
    // With no @2x file the scale-2 lookup returns the very image the unscaled lookup does, not a
    // second one.
    QCOMPARE(resources.image(QStringLiteral("images/plain.png"), 2),
             resources.image(QStringLiteral("images/plain.png")));
    QCOMPARE(resources.image(QStringLiteral("images/none.png"), 2), nullptr);
}

void TestHiDpi::unusableImageIsToldOnce_data()
{
    const QString package = VTLQResourceManager::instance().packageName();
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("told"); // what the report starts with
    QTest::newRow("undecodable") << "images/broken.png"
                                 << QStringLiteral("package \"%1\", entry \"images/broken.png\": ").arg(package);
    QTest::newRow("missing")
        << "images/absent.png"
        << QStringLiteral("image \"images/absent.png\": found neither in package \"%1\"").arg(package);
}

void TestHiDpi::unusableImageIsToldOnce()
{
    QFETCH(QString, name);
    QFETCH(QString, told);
    auto& resources = VTLQResourceManager::instance();
    QStringList reports;
    // The handler joins source and message with ": "; it captures reports by reference, so it is
    // cleared below before reports goes out of scope.
    resources.setDecodeFailureHandler([&reports](const QString& source, const QString& message) {
        reports << source + QStringLiteral(": ") + message;
    });
    // Two lookups per scale must give one report in all: neither a repeated name nor another scale
    // reports the same image again.
    for (int scale : {1, 2, 1, 2})
        QCOMPARE(resources.image(name, scale), nullptr);
    resources.setDecodeFailureHandler(nullptr);
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports.first().startsWith(told), qPrintable(reports.first()));
    // Something must follow the first ": ", so the message part is not empty.
    QVERIFY2(reports.first().size() > reports.first().indexOf(QLatin1String(": ")) + 2, qPrintable(reports.first()));
}

// The offscreen platform's screen is 800x600.
void TestHiDpi::windowFitsIntoTheScreen_data()
{
    // described gives size and position, placed whether the position is applied; e.g. 700x500 at
    // (300, 200) reaches 1000 and 700, past 800 and 600, so it moves to (100, 100).
    QTest::addColumn<QRect>("described");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<QRect>("fitted");
    QTest::newRow("larger than the screen") << QRect(300, 200, 1200, 900) << true << QRect(0, 0, 800, 600);
    QTest::newRow("wider only") << QRect(50, 40, 1000, 300) << true << QRect(0, 40, 800, 300);
    QTest::newRow("fits, hangs off") << QRect(300, 200, 700, 500) << true << QRect(100, 100, 700, 500);
    QTest::newRow("fits, placed inside") << QRect(10, 20, 300, 200) << true << QRect(10, 20, 300, 200);
    QTest::newRow("unplaced") << QRect(0, 0, 900, 200) << false << QRect(0, 0, 800, 200);
}

void TestHiDpi::windowFitsIntoTheScreen()
{
    QFETCH(QRect, described);
    QFETCH(bool, placed);
    QFETCH(QRect, fitted);
    // The expected rectangles assume this screen; the check makes another platform fail here
    // rather than in the comparisons.
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 600));
    VTLQWindow window;
    // A fixed size sets minimum and maximum; the last two checks show fitIntoScreen moves both to
    // the fitted size, e.g. 1000x300 becomes 800x300.
    window.setFixedSize(described.size());
    if (placed)
        window.move(described.topLeft());
    window.fitIntoScreen();
    QCOMPARE(QRect(window.pos(), window.size()), fitted);
    QCOMPARE(window.minimumSize(), fitted.size());
    QCOMPARE(window.maximumSize(), fitted.size());
}

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
