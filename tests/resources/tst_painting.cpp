// Skin painting checked pixel by pixel in a QImage: fills, border lines, rounded corners,
// nine-patch pieces, icons and text.
#include "VTLQTestSupport.h"

#include "VTLQJson.h"
#include "VTLQNinePatchCache_p.h"
#include "VTLQPainting.h"
#include "VTLQResourceManager.h"

#include <QBuffer>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace VTLQtLib;

Q_DECLARE_METATYPE(VTLQtLib::VTLQIconPlacement)

namespace {

// Mid grey, distinct from the fill, line and marker colours, so that every exact pixel comparison
// tells which part painted a pixel.
const QColor kBackground(0x80, 0x80, 0x80);
const QColor kFill(0, 200, 0);
const QColor kLine(220, 0, 0);
const QColor kMarker(255, 255, 0);

// Margins of the nine-patch test image and the colour of each of its nine regions.
constexpr int kL = 4, kR = 6, kT = 3, kB = 7, kSide = 30;

// Paints through `paint` into a fresh ARGB32 image prefilled with `background`; ending the painter
// before returning flushes all drawing into the image that tests compare.
QImage canvas(const QSize& size, const QColor& background, const std::function<void(QPainter&)>& paint)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    paint(painter);
    painter.end();
    return image;
}

// A 30 x 30 image of nine plain regions; the centre region's first row and first column are
// marked, so that its scaling and tiling show.
QImage ninePatchSource()
{
    // Each region's colour is derived from its row and column, so all nine differ; for example the
    // centre (row 1, column 1) is (100, 100, 120) and the top-left corner is (40, 40, 200).
    QImage image(kSide, kSide, QImage::Format_ARGB32);
    // Region boundaries along x, 0, 4, 24 and 30: columns 0 to 3 are the left margin and columns
    // 24 to 29 the right one.
    const int xs[] = {0, kL, kSide - kR, kSide};
    const int ys[] = {0, kT, kSide - kB, kSide};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QColor colour(40 + 60 * column, 40 + 60 * row, 200 - 20 * (row * 3 + column));
            for (int y = ys[row]; y < ys[row + 1]; ++y)
                for (int x = xs[column]; x < xs[column + 1]; ++x)
                    image.setPixelColor(x, y, colour);
        }
    }
    // The top row of the centre region, from (4, 3) to (23, 3), is overwritten with the marker
    // colour.
    for (int i = kL; i < kSide - kR; ++i)
        image.setPixelColor(i, kT, kMarker);
    // The left column of the centre region, from (4, 3) down to (4, 22), is marked too; the two
    // runs meet at (4, 3).
    for (int i = kT; i < kSide - kB; ++i)
        image.setPixelColor(kL, i, kMarker);
    return image;
}

// The image with every pixel's alpha lowered, differently per column.
QImage translucent(QImage image)
{
    // Alpha grows with x, from 60 at column 0 to 234 at column 29 of the 30-pixel source, so every
    // pixel of the result stays below 255.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QColor colour = image.pixelColor(x, y);
            colour.setAlpha(60 + 6 * x);
            image.setPixelColor(x, y, colour);
        }
    }
    return image;
}

// The margins vector is read in the order left, right, top, bottom, which matches the "margins"
// column of the nine-patch data.
VTLQImageStyle ninePatchStyle(const QString& imageName, const QVector<int>& margins, bool tiled)
{
    VTLQImageStyle style;
    style.colourOnly = false;
    style.imageName = imageName;
    style.marginLeft = margins[0];
    style.marginRight = margins[1];
    style.marginTop = margins[2];
    style.marginBottom = margins[3];
    style.repeatCenter = tiled;
    return style;
}

// Encodes the image as PNG bytes in memory, for packing into the test archive.
QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The nine pieces as the skin format defines them, drawn naively pixel by pixel.
QImage expectedNinePatch(const QImage* source, int L, int R, int T, int B, const QRect& target, bool tiled,
                         const QSize& size)
{
    // Pixels outside every piece keep the background, which is also the whole result when the
    // image is missing or the target is empty.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(kBackground);
    const int x = target.x(), y = target.y(), w = target.width(), h = target.height();
    if (!source || w == 0 || h == 0)
        return image;
    const int iw = source->width(), ih = source->height();
    // Each piece pairs a target rectangle with the source rectangle it copies; `wanted` drops the
    // edges and corners whose margins are zero.
    struct Piece {
        bool wanted;
        QRect to, from;
    };
    // Order matters where pieces overlap: edges come first, then corners, then the centre, and
    // later pieces overwrite earlier ones.
    const Piece pieces[] = {
        {T != 0, {x + L, y, w - L - R, T}, {L, 0, iw - L - R, T}},
        {B != 0, {x + L, y + h - B, w - L - R, B}, {L, ih - B, iw - L - R, B}},
        {L != 0, {x, y + T, L, h - T - B}, {0, T, L, ih - T - B}},
        {R != 0, {x + w - R, y + T, R, h - T - B}, {iw - R, T, R, ih - T - B}},
        {T && L, {x, y, L, T}, {0, 0, L, T}},
        {T && R, {x + w - R, y, R, T}, {iw - R, 0, R, T}},
        {B && L, {x, y + h - B, L, B}, {0, ih - B, L, B}},
        {B && R, {x + w - R, y + h - B, R, B}, {iw - R, ih - B, R, B}},
        {true, {x + L, y + T, w - L - R, h - T - B}, {L, T, iw - L - R, ih - T - B}},
    };
    for (const Piece& piece : pieces) {
        // The centre is found by its position in the array; only the centre may tile, and every
        // edge is always stretched.
        const bool centre = &piece == &pieces[8];
        // A piece is skipped when the margins leave it a width or height of zero or less; for
        // example an 8-wide target with margins 4 and 6 gives the top edge a width of -2.
        if (!piece.wanted || !piece.to.isValid() || !piece.from.isValid())
            continue;
        for (int ty = 0; ty < piece.to.height(); ++ty) {
            for (int tx = 0; tx < piece.to.width(); ++tx) {
                // Stretching maps each target column to `tx * fromWidth / toWidth`, so a 20-wide
                // source over 40 columns repeats each source column twice; tiling wraps with the
                // modulo instead.
                const int sx = centre && tiled ? tx % piece.from.width() : tx * piece.from.width() / piece.to.width();
                const int sy =
                    centre && tiled ? ty % piece.from.height() : ty * piece.from.height() / piece.to.height();
                const QPoint at = piece.to.topLeft() + QPoint(tx, ty);
                // Pieces that reach past the canvas, such as the corners of a target larger than
                // the image, are clipped here.
                if (image.rect().contains(at))
                    image.setPixelColor(at, source->pixelColor(piece.from.topLeft() + QPoint(sx, sy)));
            }
        }
    }
    return image;
}

// The first point where two images differ, for a readable failure.
QString firstDifference(const QImage& actual, const QImage& expected)
{
    // Scans only the expected image's area, row by row, and reports the first mismatch with both
    // colours in #AARRGGBB form; an empty string means the images are equal.
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixelColor(x, y).name(QColor::HexArgb),
                         expected.pixelColor(x, y).name(QColor::HexArgb));
        }
    }
    return QString();
}

// The bounding box of every pixel that differs from `background`.
QRect inkBox(const QImage& image, const QColor& background)
{
    // A null rectangle united with a one-pixel rectangle gives that pixel, so the result stays
    // null only when every pixel equals the background.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background.rgba())
                box |= QRect(x, y, 1, 1);
    return box;
}

VTLQFontStyle textStyle()
{
    VTLQFontStyle style;
    // A fixed family and pixel size keep the text measurements the tests rely on repeatable.
    style.family = QStringLiteral("DejaVu Sans");
    style.size = 16;
    style.colour = Qt::black;
    style.hor = 0;
    style.ver = 1;
    return style;
}

QImage textImage(const QSize& size, const QString& text, const VTLQFontStyle& style, const QRect& rect)
{
    // A transparent canvas lets the tests find the glyphs with `inkBox(…, Qt::transparent)`.
    return canvas(size, Qt::transparent, [&](QPainter& p) { drawText(&p, text, style, rect); });
}

// The style named "s" that a one-definition style sheet defines.
template <class Style>
Style styleFromSheet(const QByteArray& definition)
{
    // The definition is wrapped in brackets to form a one-element JSON array and is loaded into a
    // local manager, apart from the process-wide one.
    VTLQResourceManager manager;
    manager.loadStyles(VTLQTest::jsonFromText("[" + definition + "]"));
    Style style;
    // The lookup result is ignored: when no style named "s" is found, the default-constructed
    // style is returned.
    if constexpr (std::is_same_v<Style, VTLQImageStyle>)
        manager.styleSheet().findImageStyle("s", style);
    else
        manager.styleSheet().findFontStyle("s", style);
    return style;
}

} // namespace

// Each slot builds a style, paints it into a small image and checks pixels or bounding boxes
// against what the rows expect; the nine-patch and caching tests use the images loaded into the
// process-wide resource manager by initTestCase.
class TestPainting : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before any test, and loads the package that the image and icon tests read from.
    void initTestCase();

    void edgeLines_data();
    void edgeLines();
    void squareFillCoversTheRectangle();
    void roundedFill();
    void roundedBorderLiesInsideTheFill();
    void gradientRunsAcrossTheRectangle();
    void translucentFill();
    void nothingIsPaintedWhenDrawIsOff();

    void ninePatch_data();
    void ninePatch();
    void coversOpaquely_data();
    void coversOpaquely();
    void picturesBlendOnlyWhatTheyPaint_data();
    void picturesBlendOnlyWhatTheyPaint();
    void extremeBorderSizes_data();
    void extremeBorderSizes();
    void extremeNinePatchMargins_data();
    void extremeNinePatchMargins();
    void cachedNinePatchPaintsAsDirect_data();
    void cachedNinePatchPaintsAsDirect();
    void ninePatchCacheIsBounded();
    void ninePatchCacheHoldsWhatFitsWhenPaintedInTurn();

    void icons_data();
    void icons();

    void elisionLeavesTwoPixels();
    void elidedAgainstWrapped();
    void keptLayoutsPaintAsQPainter_data();
    void keptLayoutsPaintAsQPainter();
    void fontColourIsOpaque();
    void verticalTextReadsTopToBottom();
    void verticalTextIsNeverElided();
    void extremeTextOffsets_data();
    void extremeTextOffsets();

private:
    // Holds the test package and serves as the working directory; the directory is removed when
    // the test object is destroyed.
    QTemporaryDir m_dir;
};

void TestPainting::initTestCase()
{
    // Painting takes its images from the process-wide manager.
    QVERIFY(m_dir.isValid());
    // The working directory is moved into the temporary directory so that the package and any
    // files it produces stay inside it.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    // The archive holds an empty style list, the nine-patch source, its translucent copy and a 4 x
    // 3 red icon that the icon rows expect.
    QVERIFY(VTLQTest::writeZip(m_dir.filePath("paint.data"), {{"style.json", "{\"style\": []}"},
                                                              {"nine.png", pngOf(ninePatchSource())},
                                                              {"glass.png", pngOf(translucent(ninePatchSource()))},
                                                              {"icon.png", VTLQTest::pngBytes(QSize(4, 3), Qt::red)}}));
    QVERIFY(VTLQResourceManager::instance().loadPackage(m_dir.filePath("paint.data")));
    // Fails early if the package's images cannot be resolved by name, which every nine-patch row
    // depends on.
    QVERIFY(VTLQResourceManager::instance().image("nine.png"));
}

void TestPainting::edgeLines_data()
{
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("top");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("bottom");
    QTest::addColumn<bool>("border");
    QTest::addColumn<int>("borderSize");

    QTest::newRow("bottom only") << false << false << false << true << true << 1;
    QTest::newRow("top only") << false << true << false << false << true << 1;
    QTest::newRow("left and right") << true << false << true << false << true << 1;
    QTest::newRow("all but left") << false << true << true << true << true << 1;
    QTest::newRow("all four: one rectangle") << true << true << true << true << true << 1;
    QTest::newRow("border off") << true << true << true << true << false << 1;
    // With a border size of 0 the flags are set, yet only the fill is expected.
    QTest::newRow("border size 0") << true << false << true << true << true << 0;
}

void TestPainting::edgeLines()
{
    QFETCH(bool, left);
    QFETCH(bool, top);
    QFETCH(bool, right);
    QFETCH(bool, bottom);
    QFETCH(bool, border);
    QFETCH(int, borderSize);

    VTLQImageStyle style;
    style.fillColour = kFill;
    style.borderColour = kLine;
    style.border = border;
    style.borderSize = borderSize;
    style.leftBorder = left;
    style.topBorder = top;
    style.rightBorder = right;
    style.bottomBorder = bottom;
    // Within the 16 x 14 canvas, the rectangle (2, 3, 10, 8) has its last column at x = 11 and its
    // last row at y = 10.
    const QRect rect(2, 3, 10, 8);
    const QImage image = canvas(QSize(16, 14), kBackground, [&](QPainter& p) { drawImageStyle(&p, style, rect); });

    // One-pixel lines run along the rectangle's first and last rows and columns, end to end.
    const bool lines = border && borderSize == 1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QColor expected = kBackground;
            if (rect.contains(x, y)) {
                const bool onLine = (bottom && y == rect.bottom()) || (top && y == rect.top()) ||
                                    (right && x == rect.right()) || (left && x == rect.left());
                // Inside the rectangle a pixel is line colour only when lines are enabled and it
                // lies on a chosen edge; every other pixel inside is fill.
                expected = lines && onLine ? kLine : kFill;
            }
            // Every canvas pixel is checked, including those outside the rectangle, which must
            // stay background.
            QVERIFY2(image.pixelColor(x, y) == expected, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
}

void TestPainting::squareFillCoversTheRectangle()
{
    VTLQImageStyle style; // default-constructed: a white rectangle without border
    const QImage image =
        canvas(QSize(12, 10), kBackground, [&](QPainter& p) { drawImageStyle(&p, style, 1, 2, 9, 7); });
    // The rectangle (1, 2, 9, 7) spans columns 1 to 9 and rows 2 to 8, so nothing must paint
    // outside it.
    QCOMPARE(inkBox(image, kBackground), QRect(1, 2, 9, 7));
    // The two opposite corners, (1, 2) and (9, 8), show that the square fill reaches its last row
    // and column.
    QCOMPARE(image.pixelColor(1, 2), QColor(Qt::white));
    QCOMPARE(image.pixelColor(9, 8), QColor(Qt::white));
}

void TestPainting::roundedFill()
{
    VTLQImageStyle style;
    style.fillColour = kFill;
    style.round = 6;
    style.border = false;
    const QRect rect(10, 10, 40, 20);
    const QImage image = canvas(QSize(60, 40), Qt::transparent, [&](QPainter& p) { drawImageStyle(&p, style, rect); });

    // Corners are cut by the radius; straight edges and the inside are covered in full.
    for (const QPoint& corner : {QPoint(10, 10), QPoint(49, 10), QPoint(10, 29), QPoint(49, 29)})
        QVERIFY2(image.pixelColor(corner).alpha() < 0x20,
                 qPrintable(QStringLiteral("(%1, %2)").arg(corner.x()).arg(corner.y())));
    // Mid-points of all four edges, the centre and two points just inside the corners must be
    // fully covered.
    for (const QPoint& inside : {QPoint(30, 10), QPoint(30, 29), QPoint(10, 20), QPoint(49, 20), QPoint(30, 20),
                                 QPoint(13, 13), QPoint(46, 26)})
        QCOMPARE(image.pixelColor(inside), kFill);
    // The antialiased rounding must not spill outside the rectangle.
    QCOMPARE(inkBox(image, Qt::transparent), rect);
}

void TestPainting::roundedBorderLiesInsideTheFill()
{
    VTLQImageStyle style;
    style.fillColour = kFill;
    style.borderColour = kLine;
    style.round = 6;
    style.borderSize = 2;
    const QRect rect(10, 10, 60, 30);
    const QImage image = canvas(QSize(80, 50), kBackground, [&](QPainter& p) { drawImageStyle(&p, style, rect); });

    // The outline follows the rectangle inset by the border size, with the fill outside it.
    QCOMPARE(image.pixelColor(40, 10), kFill);
    // With a border size of 2 the line covers rows 11 and 12 below the top edge at row 10, and
    // columns 11 and 12 beside the left edge at column 10.
    QCOMPARE(image.pixelColor(40, 11), kLine);
    QCOMPARE(image.pixelColor(40, 12), kLine);
    QCOMPARE(image.pixelColor(40, 13), kFill);
    QCOMPARE(image.pixelColor(10, 25), kFill);
    QCOMPARE(image.pixelColor(11, 25), kLine);
    QCOMPARE(image.pixelColor(12, 25), kLine);
    QCOMPARE(image.pixelColor(13, 25), kFill);
    // The rectangle's last row is 39: the line is at 37 and the fill again at 39.
    QCOMPARE(image.pixelColor(40, 37), kLine);
    QCOMPARE(image.pixelColor(40, 39), kFill);
}

void TestPainting::gradientRunsAcrossTheRectangle()
{
    VTLQImageStyle style;
    style.fillColour = Qt::red;
    style.gradientEndColour = Qt::blue;
    style.gradient = true;
    style.border = false;
    const QImage image =
        canvas(QSize(120, 6), kBackground, [&](QPainter& p) { drawImageStyle(&p, style, 10, 1, 100, 4); });

    // A tolerance of 4 per channel allows for rounding in the gradient's interpolation.
    auto near = [](const QColor& a, const QColor& b) {
        return qAbs(a.red() - b.red()) <= 4 && qAbs(a.green() - b.green()) <= 4 && qAbs(a.blue() - b.blue()) <= 4;
    };
    QVERIFY(near(image.pixelColor(10, 2), Qt::red));
    // Column 60 is halfway along columns 10 to 109, so the colour there is about the mean of red
    // and blue.
    QVERIFY(near(image.pixelColor(60, 2), QColor(127, 0, 127)));
    QVERIFY(near(image.pixelColor(109, 2), Qt::blue));
    // The columns just outside the 100-wide rectangle, 9 and 110, show that the gradient does not
    // spill.
    QCOMPARE(image.pixelColor(9, 2), kBackground);
    QCOMPARE(image.pixelColor(110, 2), kBackground);
}

void TestPainting::translucentFill()
{
    VTLQResourceManager manager;
    Json::Value styles;
    const char text[] = R"([{"type": 1, "name": "glass", "drawImg": false, "clr": "80ff0000"}])";
    // `sizeof text - 1` leaves out the terminating null character of the literal.
    QVERIFY(parseJson(text, text + sizeof text - 1, styles));
    manager.loadStyles(styles);
    VTLQImageStyle style;
    QVERIFY(manager.styleSheet().findImageStyle("glass", style));

    const QImage image = canvas(QSize(8, 8), Qt::white, [&](QPainter& p) { drawImageStyle(&p, style, 0, 0, 8, 8); });
    const QColor pixel = image.pixelColor(4, 4);
    // The colour 80ff0000 painted over white keeps red at 255 and brings green and blue to about
    // 255 × (1 − 128/255) ≈ 127, which holds when its first byte is the alpha.
    QCOMPARE(pixel.red(), 255);
    QVERIFY(qAbs(pixel.green() - 127) <= 1 && qAbs(pixel.blue() - 127) <= 1);
}

void TestPainting::nothingIsPaintedWhenDrawIsOff()
{
    VTLQImageStyle style;
    style.draw = false;
    const QImage image = canvas(QSize(8, 8), kBackground, [&](QPainter& p) { drawImageStyle(&p, style, 0, 0, 8, 8); });
    // When drawing is off, no pixel may change, so the ink box stays null.
    QVERIFY(inkBox(image, kBackground).isNull());
}

// Needed so that QTest data columns and QFETCH can carry VTLQImageStyle values.
Q_DECLARE_METATYPE(VTLQImageStyle)

void TestPainting::coversOpaquely_data()
{
    QTest::addColumn<VTLQImageStyle>("style");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("covers");

    // Each row starts from a default style, with only the fill colour set.
    const auto fill = [](const QColor& colour) {
        VTLQImageStyle style;
        style.fillColour = colour;
        return style;
    };
    VTLQImageStyle rounded = fill(Qt::blue);
    rounded.round = 4;
    VTLQImageStyle fading = fill(Qt::blue);
    fading.gradient = true;
    fading.gradientEndColour = QColor(0, 0, 255, 200);
    VTLQImageStyle bordered = fill(Qt::blue);
    bordered.borderSize = 2;
    bordered.borderColour = QColor(255, 0, 0, 100);
    VTLQImageStyle hidden = fill(Qt::blue);
    hidden.draw = false;
    const QSize size(40, 30);

    QTest::newRow("opaque fill") << fill(Qt::blue) << size << true;
    QTest::newRow("translucent border over an opaque fill") << bordered << size << true;
    // An alpha of 254, one below opaque, is enough to make the style not cover.
    QTest::newRow("translucent fill") << fill(QColor(0, 0, 255, 254)) << size << false;
    QTest::newRow("rounded corners") << rounded << size << false;
    QTest::newRow("gradient to a translucent end") << fading << size << false;
    QTest::newRow("not drawn") << hidden << size << false;
    // A zero width must not count as covering, even with an opaque fill.
    QTest::newRow("no size") << fill(Qt::blue) << QSize(0, 30) << false;
    QTest::newRow("opaque nine-patch") << ninePatchStyle("nine.png", {kL, kR, kT, kB}, false) << size << true;
    QTest::newRow("opaque nine-patch, tiled") << ninePatchStyle("nine.png", {kL, kR, kT, kB}, true) << size << true;
    // Every pixel of glass.png is translucent, so the nine-patch built from it cannot cover.
    QTest::newRow("translucent nine-patch") << ninePatchStyle("glass.png", {kL, kR, kT, kB}, false) << size << false;
    QTest::newRow("margins wider than the control")
        << ninePatchStyle("nine.png", {kL, kR, kT, kB}, false) << QSize(kL + kR - 1, 30) << false;
    QTest::newRow("margins leave the image no centre")
        << ninePatchStyle("nine.png", {kSide / 2, kSide / 2, kT, kB}, false) << size << false;
    QTest::newRow("missing image") << ninePatchStyle("none.png", {kL, kR, kT, kB}, false) << size << false;
}

// A style said to cover leaves no pixel of the rectangle translucent when painted over nothing.
void TestPainting::coversOpaquely()
{
    QFETCH(VTLQImageStyle, style);
    QFETCH(QSize, size);
    QFETCH(bool, covers);
    // The third argument is passed as given; the painted check below runs only for rows expected
    // to cover.
    QCOMPARE(VTLQtLib::coversOpaquely(style, size, 1), covers);
    if (!covers)
        return;
    // A transparent start means any pixel left uncovered, or painted translucently, shows an alpha
    // below 255.
    QImage painted(size, QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    QPainter painter(&painted);
    drawImageStyle(&painter, style, QRect(QPoint(), size));
    painter.end();
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            QVERIFY2(qAlpha(painted.pixel(x, y)) == 255, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    }
}

void TestPainting::picturesBlendOnlyWhatTheyPaint_data()
{
    QTest::addColumn<QVector<QPoint>>("painted"); // pixels painted half-transparent green
    QTest::addColumn<bool>("opaque");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("area");

    // With nothing painted the area is a null rectangle; with an opaque RGB32 picture it is the
    // whole 10 x 10.
    QTest::newRow("nothing painted") << QVector<QPoint>{} << false << 1.0 << QRect();
    QTest::newRow("one pixel") << QVector<QPoint>{{3, 2}} << false << 1.0 << QRect(3, 2, 1, 1);
    QTest::newRow("corners apart") << QVector<QPoint>{{1, 7}, {8, 1}} << false << 1.0 << QRect(1, 1, 8, 7);
    QTest::newRow("first and last row") << QVector<QPoint>{{0, 0}, {9, 9}} << false << 1.0 << QRect(0, 0, 10, 10);
    QTest::newRow("opaque picture") << QVector<QPoint>{} << true << 1.0 << QRect(0, 0, 10, 10);
    // The area stays in image pixels at a ratio of 2: the points (5, 3) and (6, 8) give (5, 3, 2,
    // 6).
    QTest::newRow("twice the pixels") << QVector<QPoint>{{5, 3}, {6, 8}} << false << 2.0 << QRect(5, 3, 2, 6);
}

// A picture drawn through what it knows it painted shows what drawing all of it shows.
void TestPainting::picturesBlendOnlyWhatTheyPaint()
{
    QFETCH(QVector<QPoint>, painted);
    QFETCH(bool, opaque);
    QFETCH(qreal, ratio);
    QFETCH(QRect, area);
    // Painted pixels are half-transparent green on transparent, or the whole picture is opaque
    // blue.
    QImage pixels(10, 10, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    pixels.fill(opaque ? QColor(Qt::blue) : QColor(Qt::transparent));
    for (const QPoint& pixel : painted)
        pixels.setPixelColor(pixel, QColor(0, 255, 0, 128));
    QPixmap pixmap = QPixmap::fromImage(pixels);
    pixmap.setDevicePixelRatio(ratio);
    const VTLQPicture picture(pixmap);
    QCOMPARE(picture.paintedArea(), area);

    // Both sides draw onto the same opaque red canvas, so any skipped or doubled blending shows as
    // a colour difference.
    const auto drawn = [&](const std::function<void(QPainter*)>& draw) {
        QImage canvas(20, 20, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::red);
        QPainter painter(&canvas);
        draw(&painter);
        return canvas;
    };
    const QPointF at(3, 4);
    // The picture's own draw at (3, 4) must produce exactly the same image as drawing the whole
    // pixmap there.
    QCOMPARE(drawn([&](QPainter* painter) { picture.draw(painter, at); }),
             drawn([&](QPainter* painter) { painter->drawPixmap(at, pixmap); }));
}

void TestPainting::ninePatch_data()
{
    QTest::addColumn<QString>("imageName");
    QTest::addColumn<QVector<int>>("margins"); // left, right, top, bottom
    QTest::addColumn<QRect>("target");
    QTest::addColumn<bool>("tiled");
    QTest::addColumn<QSize>("canvasSize");

    // Every row but the missing image checks the renderer against expectedNinePatch for the same
    // margins, target and tiling mode.
    const QVector<int> all{kL, kR, kT, kB};
    // Sizes are chosen so that every stretched piece is either plain or scaled exactly twice.
    QTest::newRow("all margins, centre stretched")
        << "nine.png" << all << QRect(3, 2, 50, 50) << false << QSize(60, 60);
    // The centre source is 20 wide: over 30 pixels that is two columns, the second cut to 10.
    QTest::newRow("all margins, centre tiled") << "nine.png" << all << QRect(3, 2, 40, 35) << true << QSize(50, 45);
    // With no margins only the centre piece exists, and it covers the whole 30 x 30 image.
    QTest::newRow("no margins, stretched")
        << "nine.png" << QVector<int>{0, 0, 0, 0} << QRect(2, 2, 60, 60) << false << QSize(64, 64);
    QTest::newRow("no margins, tiled") << "nine.png" << QVector<int>{0, 0, 0, 0} << QRect(2, 2, 75, 45) << true
                                       << QSize(80, 50);
    QTest::newRow("top and left margins only")
        << "nine.png" << QVector<int>{kL, 0, kT, 0} << QRect(1, 1, 56, 57) << false << QSize(60, 60);
    // The centre source is the single marked pixel (4, 3): tens of thousands of tiles.
    QTest::newRow("one-pixel tile over a large centre")
        << "nine.png" << QVector<int>{kL, 25, kT, 26} << QRect(0, 0, 429, 429) << true << QSize(430, 430);
    // An 8 x 8 target cannot hold margins of 4 + 6 and 3 + 7, so only the overlapping corners are
    // drawn.
    QTest::newRow("target smaller than the margins")
        << "nine.png" << all << QRect(2, 2, 8, 8) << false << QSize(12, 12);
    // A zero width leaves the canvas untouched.
    QTest::newRow("zero width") << "nine.png" << all << QRect(2, 2, 0, 10) << false << QSize(12, 12);
    // A name missing from the package also leaves the background only.
    QTest::newRow("missing image") << "nothing.png" << all << QRect(2, 2, 10, 10) << false << QSize(12, 12);
}

void TestPainting::ninePatch()
{
    QFETCH(QString, imageName);
    QFETCH(QVector<int>, margins);
    QFETCH(QRect, target);
    QFETCH(bool, tiled);
    QFETCH(QSize, canvasSize);

    const VTLQImageStyle style = ninePatchStyle(imageName, margins, tiled);
    // The expected image comes from the same source image the renderer resolves, or from none when
    // the name is missing.
    const QImage expected = expectedNinePatch(VTLQResourceManager::instance().image(imageName), margins[0], margins[1],
                                              margins[2], margins[3], target, tiled, canvasSize);
    // The first paint draws the pieces, the second composes the cached picture, the third blits it.
    VTLQNinePatchCache::instance().clear();
    for (const char* paint : {"first", "second", "third"}) {
        // The same style and target are painted three times, and each result is compared with the
        // one expected image.
        const QImage image = canvas(canvasSize, kBackground, [&](QPainter& p) { drawImageStyle(&p, style, target); });
        const QString difference = firstDifference(image, expected);
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("%1 paint: %2").arg(paint, difference)));
    }
}

// Border widths beyond a control's largest extent are painted as that extent, negative
// ones as no border.
void TestPainting::extremeBorderSizes_data()
{
    QTest::addColumn<QByteArray>("definition");
    QTest::addColumn<bool>("borderCoversAll"); // else: the fill alone, inside the rectangle

    // Fill and border colours are written as kFill and kLine in ARGB hex, so the exact pixel
    // checks below can use those constants.
    const QByteArray head = R"({"type": 1, "name": "s", "drawImg": false, "clr": "ff00c800", "borderclr": "ffdc0000",
                                "border": true, )";
    // A pen thousands of pixels wide along the rectangle's edges covers it and its surroundings.
    QTest::newRow("widest, four edges") << head + R"("borderSize": 2147483647})" << true;
    // The outline is inset by the border size on each side: it runs thousands of pixels away.
    QTest::newRow("widest, rounded") << head + R"("borderSize": 2147483647, "round": 6})" << false;
    // The bottom line runs along y + h - b: far above the rectangle.
    QTest::newRow("widest, bottom edge only")
        << head + R"("borderSize": 2147483647, "leftBorder": false, "topBorder": false, "rightBorder": false})"
        << false;
    // A negative border size is expected to paint like no border: the fill alone.
    QTest::newRow("most negative") << head + R"("borderSize": -2147483648})" << false;
    QTest::newRow("negative, rounded") << head + R"("borderSize": -3, "round": 6})" << false;
}

void TestPainting::extremeBorderSizes()
{
    QFETCH(QByteArray, definition);
    QFETCH(bool, borderCoversAll);

    const VTLQImageStyle style = styleFromSheet<VTLQImageStyle>(definition);
    // The middle region starts 3 pixels inside this rectangle, so it is (5, 6, 10, 6).
    const QRect rect(2, 3, 16, 12);
    const QImage image = canvas(QSize(22, 18), kBackground, [&](QPainter& p) { drawImageStyle(&p, style, rect); });
    // Checked outside the rectangle and in its middle; rounded corners are antialiased.
    const QRect middle = rect.adjusted(3, 3, -3, -3);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The 3-pixel ring just inside the rectangle is not checked, because rounded corners
            // are antialiased there.
            if (rect.contains(x, y) && !middle.contains(x, y))
                continue;
            // Outside the rectangle the pixel is background unless the border covers everything;
            // the middle is fill unless the border covers everything.
            const QColor expected = borderCoversAll ? kLine : middle.contains(x, y) ? kFill : kBackground;
            QVERIFY2(image.pixelColor(x, y) == expected, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
    if (borderCoversAll)
        QCOMPARE(image.pixelColor(rect.topLeft() + QPoint(1, 1)), kLine);
}

// Margins are bounded by the image they cut: larger ones cut the whole image, negative ones nothing.
void TestPainting::extremeNinePatchMargins_data()
{
    QTest::addColumn<QByteArray>("margin");    // [top, right, bottom, left] as the sheet gives it
    QTest::addColumn<QVector<int>>("drawnAs"); // left, right, top, bottom
    QTest::addColumn<QRect>("target");

    // Targets are chosen so that every stretched piece is plain or scaled exactly twice.
    QTest::newRow("largest top") << QByteArray("[2147483647, 0, 0, 0]") << QVector<int>{0, 0, kSide, 0}
                                 << QRect(3, 2, 60, 50);
    QTest::newRow("largest everywhere") << QByteArray("[2147483647, 2147483647, 2147483647, 2147483647]")
                                        << QVector<int>{kSide, kSide, kSide, kSide} << QRect(3, 2, 60, 60);
    QTest::newRow("largest left, usual others")
        << QByteArray("[3, 6, 7, 2147483647]") << QVector<int>{kSide, kR, kT, kB} << QRect(3, 2, 60, 50);
    QTest::newRow("most negative") << QByteArray("[-2147483648, 6, -2147483648, -2147483648]")
                                   << QVector<int>{0, kR, 0, 0} << QRect(3, 2, 54, 60);
}

void TestPainting::extremeNinePatchMargins()
{
    QFETCH(QByteArray, margin);
    QFETCH(QVector<int>, drawnAs);
    QFETCH(QRect, target);

    const VTLQImageStyle style =
        styleFromSheet<VTLQImageStyle>(R"({"type": 1, "name": "s", "img": "nine.png", "margin": )" + margin + "}");
    const QSize canvasSize(70, 70);
    const QImage image = canvas(canvasSize, kBackground, [&](QPainter& p) { drawImageStyle(&p, style, target); });
    // The expected image uses the margins each row states, which are the sheet's values bounded to
    // the image, never tiled.
    const QImage expected = expectedNinePatch(VTLQResourceManager::instance().image("nine.png"), drawnAs[0], drawnAs[1],
                                              drawnAs[2], drawnAs[3], target, false, canvasSize);
    const QString difference = firstDifference(image, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestPainting::cachedNinePatchPaintsAsDirect_data()
{
    QTest::addColumn<QString>("image");
    QTest::newRow("opaque, kept without alpha") << QStringLiteral("nine.png");
    QTest::newRow("translucent, blended over the background") << QStringLiteral("glass.png");
}

// A skin painted in a translated painter: the cached picture paints exactly as the pieces drawn
// one by one.
void TestPainting::cachedNinePatchPaintsAsDirect()
{
    QFETCH(QString, image);
    const VTLQImageStyle style = ninePatchStyle(image, {kL, kR, kT, kB}, false);
    // The translation (5, 3) plus the rectangle's origin (2, 1) puts the skin's top-left corner at
    // (7, 4) on the canvas.
    const auto paint = [&] {
        return canvas(QSize(70, 50), kBackground, [&](QPainter& p) {
            p.translate(5, 3);
            drawImageStyle(&p, style, QRect(2, 1, 60, 40));
        });
    };
    VTLQNinePatchCache::instance().clear();
    // The first paint of a size only draws pieces and keeps no picture, so this image is the
    // direct rendering.
    const QImage direct = paint();
    QCOMPARE(VTLQNinePatchCache::instance().pictures(), 0);
    // Guards against a vacuous comparison: the corner piece must actually appear at (7, 4).
    QVERIFY(direct.pixelColor(7, 4) != kBackground); // the top-left corner piece shows
    for (int i = 0; i < 2; ++i) {
        // The second and third paints go through one cached picture, which must match the direct
        // rendering pixel for pixel.
        const QString difference = firstDifference(paint(), direct);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QCOMPARE(VTLQNinePatchCache::instance().pictures(), 1);
    }
}

// Many sizes, as a resized window paints them: the composed pictures stay within their bound,
// a picture above the size limit is never kept, and sizes painted once are remembered only
// up to their own bound.
void TestPainting::ninePatchCacheIsBounded()
{
    VTLQNinePatchCache& cache = VTLQNinePatchCache::instance();
    const VTLQImageStyle style = ninePatchStyle("nine.png", {kL, kR, kT, kB}, false);
    // Each size is painted twice, because a size painted only once does not yet put a picture in
    // the cache.
    const auto paintTwice = [&](const QSize& size) {
        for (int i = 0; i < 2; ++i)
            canvas(size, kBackground, [&](QPainter& p) { drawImageStyle(&p, style, QRect(QPoint(0, 0), size)); });
    };
    cache.clear();
    // 200 pictures of 200 kB and more: 40 MB if nothing were dropped.
    for (int i = 0; i < 200; ++i) {
        // Heights from 100 to 299 at a width of 512 give pictures of 204,800 to 612,352 bytes at
        // four bytes per pixel.
        paintTwice(QSize(512, 100 + i));
        // The byte bound must hold after every insertion, not only at the end.
        QVERIFY(cache.bytes() <= VTLQNinePatchCache::kMaxBytes);
    }
    // The cache must also stay nearly full: no more than one largest picture (512 × 300 × 4 =
    // 614,400 bytes) below the bound.
    QVERIFY(cache.bytes() > VTLQNinePatchCache::kMaxBytes - 512 * 300 * 4);
    QVERIFY(cache.pictures() < 200);

    cache.clear();
    paintTwice(QSize(1920, 1080)); // a full-HD window's background is kept
    QCOMPARE(cache.pictures(), 1);
    cache.clear();
    paintTwice(QSize(1920, 1093)); // one row of 1,920 pixels more is not
    QCOMPARE(cache.pictures(), 0);

    // Each step paints a new size, 10 + i % 30 wide and 10 + i / 30 high, and each is painted only
    // once.
    for (int i = 0; i < VTLQNinePatchCache::kMaxSightings + 500; ++i)
        canvas(QSize(40, 40), kBackground,
               [&](QPainter& p) { drawImageStyle(&p, style, QRect(0, 0, 10 + i % 30, 10 + i / 30)); });
    // With 500 more sizes than the limit, the count of remembered sizes must stop at
    // kMaxSightings.
    QCOMPARE(cache.sightings(), VTLQNinePatchCache::kMaxSightings);
}

// More sizes painted in turn than the cache holds, as a list of differently sized items
// scrolled by: once every size has been seen, the pictures held keep being found and none is
// composed only to be dropped before its next turn.
void TestPainting::ninePatchCacheHoldsWhatFitsWhenPaintedInTurn()
{
    VTLQNinePatchCache& cache = VTLQNinePatchCache::instance();
    const VTLQImageStyle style = ninePatchStyle("nine.png", {kL, kR, kT, kB}, false);
    // One off-screen target is reused for every paint; only the cache counters and byte count are
    // checked.
    QImage target(512, 300, QImage::Format_ARGB32_Premultiplied);
    const auto paintInTurn = [&] {
        QPainter painter(&target);
        // The heights 100 to 299 repeat in the same order on every turn, like the items of a
        // scrolled list.
        for (int i = 0; i < 200; ++i) // 200 pictures of 200 kB and more: 40 MB in all
            drawImageStyle(&painter, style, QRect(0, 0, 512, 100 + i));
    };
    cache.clear();
    // Three turns let every size be seen and the cache settle on which pictures to hold.
    for (int turn = 0; turn < 3; ++turn)
        paintInTurn();
    const int composedBefore = cache.composed();
    const int heldBefore = cache.pictures();

    for (int turn = 0; turn < 3; ++turn)
        paintInTurn();

    // No new picture may be composed in later turns, and the same number must stay held.
    QCOMPARE(cache.composed(), composedBefore);
    QCOMPARE(cache.pictures(), heldBefore);
    QVERIFY(cache.bytes() > VTLQNinePatchCache::kMaxBytes - 512 * 300 * 4);
    QVERIFY(cache.bytes() <= VTLQNinePatchCache::kMaxBytes);
}

void TestPainting::icons_data()
{
    QTest::addColumn<VTLQIconPlacement>("placement");
    QTest::addColumn<QPoint>("topLeft");

    // The icon is 4 x 3, the rectangle (10, 12, 15, 16).
    QTest::newRow("left, top") << VTLQIconPlacement{0, 0, 0, 0} << QPoint(10, 12);
    // Centring divides by two in integers: x = 10 + (15 − 4) / 2 = 15 and y = 12 + (16 − 3) / 2 =
    // 18.
    QTest::newRow("centred, integer division") << VTLQIconPlacement{0, 0, 1, 1} << QPoint(15, 18);
    // Right and bottom: x = 10 + 15 − 4 = 21 and y = 12 + 16 − 3 = 25.
    QTest::newRow("right, bottom") << VTLQIconPlacement{0, 0, 2, 2} << QPoint(21, 25);
    // Centred as above, then moved by (2, −3): (15 + 2, 18 − 3) = (17, 15).
    QTest::newRow("centred with offset") << VTLQIconPlacement{2, -3, 1, 1} << QPoint(17, 15);
    // With the alignment codes 5 and −1 the offset (3, 4) is expected to be the icon's position on
    // the canvas, ignoring the rectangle.
    QTest::newRow("other codes: position 0") << VTLQIconPlacement{3, 4, 5, -1} << QPoint(3, 4);
}

void TestPainting::icons()
{
    QFETCH(VTLQIconPlacement, placement);
    QFETCH(QPoint, topLeft);

    const QImage image = canvas(QSize(40, 40), kBackground,
                                [&](QPainter& p) { drawIcon(&p, "icon.png", placement, QRect(10, 12, 15, 16)); });
    // The ink must be exactly the 4 x 3 icon at the expected position, unscaled.
    QCOMPARE(inkBox(image, kBackground), QRect(topLeft, QSize(4, 3)));
    QCOMPARE(image.pixelColor(topLeft), QColor(Qt::red));

    // An icon name missing from the package must paint nothing.
    const QImage none = canvas(QSize(40, 40), kBackground,
                               [&](QPainter& p) { drawIcon(&p, "no-icon.png", placement, QRect(10, 12, 15, 16)); });
    QVERIFY(inkBox(none, kBackground).isNull());
}

void TestPainting::elisionLeavesTwoPixels()
{
    const VTLQFontStyle style = textStyle();
    const QString text = QStringLiteral("Dashboard");
    // The text's measured width sets the three rectangle widths below: ample, exactly two more,
    // and one more.
    const int width = textSize(style, text).width();
    const QSize size(width + 40, 30);

    // A text fits when it is no wider than the rectangle less two pixels.
    const QImage whole = textImage(size, text, style, QRect(0, 0, width + 40, 30));
    const QImage fits = textImage(size, text, style, QRect(0, 0, width + 2, 30));
    const QImage elided = textImage(size, text, style, QRect(0, 0, width + 1, 30));
    QCOMPARE(fits, whole);
    // One pixel less room than width + 2 must change the painting, and the shortened text must end
    // inside the rectangle.
    QVERIFY(elided != whole);
    QVERIFY(inkBox(elided, Qt::transparent).right() < width + 1);

    VTLQFontStyle never = style;
    // With elideMode 3 the same too-narrow rectangle is expected to paint exactly like the ample
    // one.
    never.elideMode = 3;
    QCOMPARE(textImage(size, text, never, QRect(0, 0, width + 1, 30)), whole);
}

void TestPainting::elidedAgainstWrapped()
{
    VTLQFontStyle style = textStyle();
    style.ver = 0;
    const QString text = QStringLiteral("Regional statistics of five provinces");
    // The height of one line of this text, used as the unit for the vertical checks.
    const int lineHeight = textSize(style, text).height();
    const QRect rect(0, 0, 90, 5 * lineHeight);

    // Elided: one line that ends inside the rectangle. Whole: the words wrap onto more lines.
    const QRect elided = inkBox(textImage(rect.size(), text, style, rect), Qt::transparent);
    QVERIFY(!elided.isNull());
    // Elided text is one line: no ink below the first line, and it ends at least two pixels before
    // the right edge.
    QVERIFY(elided.bottom() < lineHeight);
    QVERIFY(elided.right() < rect.width() - 2);

    style.elideMode = 3;
    const QRect whole = inkBox(textImage(rect.size(), text, style, rect), Qt::transparent);
    // With elideMode 3 the words are expected to wrap, so ink reaches beyond the second line.
    QVERIFY(whole.bottom() > 2 * lineHeight);
}

void TestPainting::keptLayoutsPaintAsQPainter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<int>("hor");
    QTest::addColumn<int>("ver");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<qreal>("pixelRatio");

    const QString words = QStringLiteral("Regional statistics of five provinces");
    QTest::newRow("one line, left, centred") << QStringLiteral("Province") << QSize(150, 20) << 0 << 1 << false << 1.0;
    QTest::newRow("one line, right, bottom") << QStringLiteral("Output") << QSize(150, 40) << 2 << 2 << false << 1.0;
    QTest::newRow("wrapped lines centred one by one") << words << QSize(90, 120) << 1 << 1 << false << 1.0;
    QTest::newRow("wrapped lines right aligned") << words << QSize(90, 120) << 2 << 0 << false << 1.0;
    // A 30-pixel room holds fewer lines than the wrapped text needs, so the lower lines are cut at
    // the rectangle.
    QTest::newRow("more lines than room: cut and clipped") << words << QSize(90, 30) << 0 << 1 << false << 1.0;
    QTest::newRow("wider than the room, one word")
        << QStringLiteral("Unbreakableprovincename") << QSize(40, 20) << 1 << 1 << false << 1.0;
    QTest::newRow("underlined") << QStringLiteral("Open") << QSize(70, 28) << 1 << 1 << true << 1.0;
    // A device pixel ratio of 2 checks the kept layout at twice the pixels.
    QTest::newRow("Chinese, twice the pixels")
        << QStringLiteral("华东地区经济运行监测") << QSize(120, 50) << 1 << 1 << false << 2.0;
    // A room of no size is still compared with QPainter, but the ink check below is skipped for
    // it.
    QTest::newRow("room of no size") << QStringLiteral("Province") << QSize(0, 0) << 0 << 0 << false << 1.0;
}

// A caption laid out once and kept must paint what QPainter paints laying it out every time,
// the first time and from the cache.
void TestPainting::keptLayoutsPaintAsQPainter()
{
    QFETCH(QString, text);
    QFETCH(QSize, room);
    QFETCH(int, hor);
    QFETCH(int, ver);
    QFETCH(bool, underline);
    QFETCH(qreal, pixelRatio);
    VTLQFontStyle style = textStyle();
    style.hor = hor;
    style.ver = ver;
    style.underline = underline;
    // Elision is set to mode 3 so that the QPainter reference, which does not elide, paints the
    // same text.
    style.elideMode = 3;
    const QRect rect(QPoint(5, 7), room);
    // The canvas is 20 logical pixels larger than the rectangle, so anything painted past it would
    // show in the comparison.
    const QSize size(rect.right() + 20, rect.bottom() + 20);
    const auto paint = [&](const std::function<void(QPainter&)>& draw) {
        // The image is scaled by the ratio and marked with it, so both sides paint in logical
        // coordinates.
        QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(pixelRatio);
        image.fill(Qt::white);
        QPainter painter(&image);
        draw(painter);
        return image;
    };
    // The reference lays the text out anew with QPainter, using the same font, colour and
    // alignment that the style maps to.
    const QImage expected = paint([&](QPainter& p) {
        p.setPen(style.colour);
        p.setFont(fontOf(style));
        p.drawText(QRectF(rect), text, QTextOption(Qt::Alignment(alignmentOf(style))));
    });
    // Two paints: the first lays out the caption, the second is expected to reuse the kept layout,
    // and both must match.
    for (int time = 1; time <= 2; ++time) {
        const QImage painted = paint([&](QPainter& p) { drawText(&p, text, style, rect); });
        QVERIFY2(painted == expected, qPrintable(QStringLiteral("painted differently the %1. time").arg(time)));
    }
    if (!room.isEmpty())
        QVERIFY(inkBox(expected, Qt::white).isValid());
}

void TestPainting::fontColourIsOpaque()
{
    VTLQResourceManager manager;
    Json::Value styles;
    const char text[] = R"([{"type": 2, "name": "caption", "clr": "80ff0000", "size": 20,
                             "family": "DejaVu Sans", "hor": 0, "ver": 0}])";
    // `sizeof text - 1` leaves out the terminating null character.
    QVERIFY(parseJson(text, text + sizeof text - 1, styles));
    manager.loadStyles(styles);
    VTLQFontStyle style;
    QVERIFY(manager.styleSheet().findFontStyle("caption", style));

    const QImage image = textImage(QSize(80, 30), QStringLiteral("MMM"), style, QRect(0, 0, 80, 30));
    // The cores of the strokes are fully covered: there the colour shows as it is painted.
    QColor strongest(Qt::transparent);
    // On a transparent canvas the most strongly covered pixel is a stroke's core, where
    // antialiasing does not lower the alpha.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > strongest.alpha())
                strongest = image.pixelColor(x, y);
    // The style's colour has alpha 0x80, yet the core is expected to be fully opaque red.
    QCOMPARE(strongest, QColor(Qt::red));
}

void TestPainting::verticalTextReadsTopToBottom()
{
    VTLQFontStyle style = textStyle();
    const QString text = QStringLiteral("Panoptra");
    const QRect rect(0, 0, 24, 120);

    VTLQFontStyle vertical = style;
    vertical.isHor = false;
    const QImage image = textImage(rect.size(), text, vertical, rect);

    // The same text laid out horizontally over the rectangle's height, turned clockwise.
    style.elideMode = 3;
    // The reference is laid out horizontally in a 120 x 24 rectangle, the vertical one's height
    // and width swapped, with elision off.
    const QImage horizontal =
        textImage(QSize(rect.height(), rect.width()), text, style, QRect(0, 0, rect.height(), rect.width()));
    // Rotating by 90 degrees in y-down image coordinates turns the text clockwise, making it 24
    // wide and 120 high, so it reads from top to bottom.
    const QImage turned = horizontal.transformed(QTransform().rotate(90));
    const QString difference = firstDifference(image, turned);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    const QRect ink = inkBox(image, Qt::transparent);
    // The text begins near the top, runs for about its horizontal width (within 3 pixels), and
    // stays narrower than the strip.
    QVERIFY(ink.top() < 4);
    QVERIFY(qAbs(ink.height() - textSize(style, text).width()) <= 3);
    QVERIFY(ink.width() < rect.width());
}

void TestPainting::verticalTextIsNeverElided()
{
    VTLQFontStyle style = textStyle();
    style.isHor = false;
    const QString text = QStringLiteral("Gross regional product by sector");
    // Guards the test: the text must be longer than the 60-pixel strip, or nothing would be cut.
    QVERIFY(textSize(style, text).width() > 60);

    // Cut at the rectangle's end, not shortened with an ellipsis.
    const QImage shortStrip = textImage(QSize(24, 60), text, style, QRect(0, 0, 24, 60));
    const QImage longStrip = textImage(QSize(24, 400), text, style, QRect(0, 0, 24, 400));
    // The short strip must equal the top 60 rows of the long one, so it is cut and not shortened
    // or laid out differently.
    QCOMPARE(shortStrip, longStrip.copy(0, 0, 24, 60));
}

// Text offsets beyond a control's largest extent move the text out of sight, except where the
// alignment holds it to the edge that stays: right-aligned text with a huge negative "x".
void TestPainting::extremeTextOffsets_data()
{
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QByteArray>("unshiftedKeys"); // empty: nothing shows

    // Right alignment is expected to hold the text to the right edge despite the huge negative x,
    // so it paints as with "hor": 2 alone.
    QTest::newRow("most negative x, right-aligned")
        << QByteArray(R"("x": -2147483648, "hor": 2)") << QByteArray(R"("hor": 2)");
    QTest::newRow("most negative y, bottom-aligned")
        << QByteArray(R"("y": -2147483648, "ver": 2)") << QByteArray(R"("ver": 2)");
    // Left-aligned and centred text moved by the most negative x, and any text moved by the
    // largest x or y, must leave no ink.
    QTest::newRow("most negative x, left-aligned") << QByteArray(R"("x": -2147483648, "hor": 0)") << QByteArray();
    QTest::newRow("most negative x, centred") << QByteArray(R"("x": -2147483648, "hor": 1)") << QByteArray();
    QTest::newRow("largest x") << QByteArray(R"("x": 2147483647, "hor": 2)") << QByteArray();
    QTest::newRow("largest y") << QByteArray(R"("y": 2147483647)") << QByteArray();
}

void TestPainting::extremeTextOffsets()
{
    QFETCH(QByteArray, keys);
    QFETCH(QByteArray, unshiftedKeys);

    const QByteArray head = R"({"type": 2, "name": "s", "family": "DejaVu Sans", "size": 16, "clr": "000000", )";
    const QString text = QStringLiteral("Output");
    const QRect rect(0, 0, 120, 40);
    // The shifted style is read from a sheet, so the extreme offsets go through the sheet's own
    // parsing.
    const QImage image = textImage(rect.size(), text, styleFromSheet<VTLQFontStyle>(head + keys + "}"), rect);
    if (unshiftedKeys.isEmpty()) {
        // Rows with no unshifted keys expect the whole canvas to stay transparent.
        QVERIFY(inkBox(image, Qt::transparent).isNull());
        return;
    }
    const QImage unshifted =
        textImage(rect.size(), text, styleFromSheet<VTLQFontStyle>(head + unshiftedKeys + "}"), rect);
    // The reference must show text, so that the equality below is not between two empty images.
    QVERIFY(!inkBox(unshifted, Qt::transparent).isNull());
    QCOMPARE(image, unshifted);
}

// Creates the application object that painting with fonts and pixmaps needs, then runs every
// private slot in order.
QTEST_MAIN(TestPainting)
#include "tst_painting.moc"
