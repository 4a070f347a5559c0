// The image cache: names as requested, built-in images, loose files beside the package, and
// files that exist but cannot be decoded.
#include "VTLQArchiveDoctor.h"
#include "VTLQTestSupport.h"

#include "VTLQResourceManager.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

using namespace VTLQtLib;

Q_DECLARE_METATYPE(QVector<QPoint>)

namespace {

const QColor kBuiltInInk(0xcc, 0xcc, 0xcc);

// What `image` gave, as a row of a table can state it.
QString outcome(const QImage* image)
{
    if (!image)
        return QStringLiteral("null");
    if (image->width() == 0)
        return QStringLiteral("undecodable");
    return image->pixelColor(0, 0).name(QColor::HexArgb);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The image plug-ins the process has loaded, by their file names.
QStringList loadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/"))
            plugins << QFileInfo(QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1))).fileName();
    }
    plugins.removeDuplicates();
    return plugins;
}

QByteArray encoded(const char* format)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

bool isOnSquareOutline(int x, int y)
{
    const bool inSpan = x >= 1 && x <= 15 && y >= 1 && y <= 15;
    return inSpan && (x == 1 || x == 15 || y == 1 || y == 15);
}

} // namespace

class TestImages : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // First: it needs a process that has decoded nothing yet.
    void pngIsDecodedWithoutImagePlugins();
    void formatsByTheirBytes_data();
    void formatsByTheirBytes();
    void opaqueImagesAreKeptWithoutAlpha_data();
    void opaqueImagesAreKeptWithoutAlpha();

    void cacheKeyIsTheRequestedName();
    void builtInImagesWinOverThePackage();
    void lookupOrder_data();
    void lookupOrder();
    void undecodableImagesAreNotCached();
    void leastRecentlyUsedImagesAreDropped();
    void looseFileOverTheLimitIsNotRead();
    void iconsAreHeldToTheLimitOfWhatTheyHold_data();
    void iconsAreHeldToTheLimitOfWhatTheyHold();
    void onlyRegularLooseFilesAreRead_data();
    void onlyRegularLooseFilesAreRead();
    void decodedSizeLimit_data();
    void decodedSizeLimit();

    void builtInImages_data();
    void builtInImages();
    void squareOutlinesAreNotAntialiased_data();
    void squareOutlinesAreNotAntialiased();

private:
    // A fresh manager with a package of `entries` loaded (none when empty).
    std::unique_ptr<VTLQResourceManager> managerWith(const QVector<VTLQTest::ZipEntry>& entries);

    std::unique_ptr<QTemporaryDir> m_workingDir;
    QTemporaryDir m_packageDir;
};

void TestImages::init()
{
    // Every case starts in an empty working directory: loose files are looked up there.
    m_workingDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_workingDir->isValid());
    QVERIFY(QDir::setCurrent(m_workingDir->path()));
}

void TestImages::cleanup()
{
    QDir::setCurrent(QDir::tempPath());
    m_workingDir.reset();
}

std::unique_ptr<VTLQResourceManager> TestImages::managerWith(const QVector<VTLQTest::ZipEntry>& entries)
{
    auto manager = std::make_unique<VTLQResourceManager>();
    if (!entries.isEmpty()) {
        const QString path = m_packageDir.filePath(QStringLiteral("images.data"));
        QFile::remove(path);
        if (!VTLQTest::writeZip(path, entries))
            return nullptr;
        manager->loadPackage(path);
    }
    return manager;
}

// A PNG is told by its first bytes: the reader is not left to ask every image plug-in (and
// load each, with the library behind it) whether it reads a PNG.
void TestImages::pngIsDecodedWithoutImagePlugins()
{
    if (!QFile::exists(QStringLiteral("/proc/self/maps")))
        QSKIP("needs /proc/self/maps to see what the process loaded");
    const QStringList before = loadedImagePlugins();
    QVERIFY2(before.isEmpty(), qPrintable(before.join(' ')));
    // 2x2 red, written by hand: Qt's own PNG writer asks every plug-in too.
    const QByteArray red = QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200000002000000020802000000fdd49a7300"
                                               "00001049444154789c63f8cfc000440c100a001fee03fd8b5f14d40000000049454e"
                                               "44ae426082");
    auto manager = managerWith({{"red.png", red}});
    QVERIFY(manager);
    QCOMPARE(outcome(manager->image("red.png")), QStringLiteral("#ffff0000"));
    QCOMPARE(loadedImagePlugins(), QStringList());
}

// Formats told by their bytes and formats left to the reader decode alike, whatever the name.
void TestImages::formatsByTheirBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // 1x1 red, as an editor writes it (Qt reads GIF but does not write it).
    const QByteArray gif = QByteArray::fromHex("47494638396101000100800000ff0000000000"
                                               "2c00000000010001000002024401003b");
    QTest::newRow("png") << VTLQTest::pngBytes(QSize(2, 2), Qt::red);
    QTest::newRow("jpeg") << encoded("jpg");
    QTest::newRow("gif") << gif;
    QTest::newRow("bmp, left to the reader") << encoded("bmp");
    QTest::newRow("ico, left to the reader") << encoded("ico");
}

void TestImages::formatsByTheirBytes()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!bytes.isEmpty());
    auto manager = managerWith({{"image.dat", bytes}});
    QVERIFY(manager);
    const QImage* image = manager->image("image.dat");
    QVERIFY(image && !image->isNull());
    const QColor pixel = image->pixelColor(0, 0);
    QVERIFY2(pixel.red() > 240 && pixel.green() < 16 && pixel.blue() < 16, qPrintable(pixel.name()));
}

void TestImages::opaqueImagesAreKeptWithoutAlpha_data()
{
    QTest::addColumn<int>("alphaOfOnePixel");
    QTest::addColumn<QImage::Format>("kept");

    QTest::newRow("every pixel opaque") << 255 << QImage::Format_RGB32;
    QTest::newRow("one pixel translucent") << 254 << QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("one pixel transparent") << 0 << QImage::Format_ARGB32_Premultiplied;
}

// An image with an alpha channel that it does not use is painted by copying, not blending:
// it is kept without alpha, with the same pixels.
void TestImages::opaqueImagesAreKeptWithoutAlpha()
{
    QFETCH(int, alphaOfOnePixel);
    QFETCH(QImage::Format, kept);
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(QColor(10, 120, 250));
    image.setPixelColor(2, 1, QColor(200, 100, 0, alphaOfOnePixel));
    auto manager = managerWith({{"picture.png", VTLQTest::pngBytes(image)}});
    QVERIFY(manager);
    const QImage* cached = manager->image("picture.png");
    QVERIFY(cached);
    QCOMPARE(cached->format(), kept);
    QCOMPARE(cached->convertToFormat(QImage::Format_ARGB32_Premultiplied),
             image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void TestImages::cacheKeyIsTheRequestedName()
{
    auto manager = managerWith({{"Images/Btn.PNG", VTLQTest::pngBytes(QSize(2, 2), Qt::red)}});
    QVERIFY(manager);

    QImage* asStored = manager->image("Images/Btn.PNG");
    QImage* small = manager->image("images/btn.png");
    QImage* backslashed = manager->image("IMAGES\\BTN.png");
    QVERIFY(asStored && small && backslashed);
    // One package entry, three names, three cache entries.
    QVERIFY(asStored != small && small != backslashed && asStored != backslashed);
    QCOMPARE(*asStored, *small);
    QCOMPARE(asStored->pixelColor(1, 1), QColor(Qt::red));
    // A name asked again is answered from the cache.
    QCOMPARE(manager->image("images/btn.png"), small);
    QCOMPARE(manager->image("Images/Btn.PNG"), asStored);
}

void TestImages::builtInImagesWinOverThePackage()
{
    auto manager =
        managerWith({{"IDB_CHECKED", VTLQTest::pngBytes(QSize(16, 16), Qt::red)}, {"style.json", "{\"style\": []}"}});
    QVERIFY(manager);
    manager->createDefaultImages();

    const QImage* builtIn = manager->image("IDB_CHECKED");
    QVERIFY(builtIn);
    QCOMPARE(builtIn->pixelColor(0, 0).alpha(), 0);
    QCOMPARE(builtIn->pixelColor(1, 1), kBuiltInInk);
    // The cache compares names exactly, the package without letter case.
    const QImage* fromPackage = manager->image("idb_checked");
    QVERIFY(fromPackage);
    QCOMPARE(fromPackage->pixelColor(0, 0), QColor(Qt::red));
}

void TestImages::lookupOrder_data()
{
    // A null entry means "not there".
    QTest::addColumn<QByteArray>("inPackage");
    QTest::addColumn<QByteArray>("inWorkingDir");
    QTest::addColumn<QByteArray>("inImagesDir");
    QTest::addColumn<QString>("expected"); // "null", "undecodable" or the colour of the image

    const QByteArray red = VTLQTest::pngBytes(QSize(3, 3), Qt::red);
    const QByteArray blue = VTLQTest::pngBytes(QSize(3, 3), Qt::blue);
    const QByteArray green = VTLQTest::pngBytes(QSize(3, 3), Qt::green);
    const QByteArray garbage("this is no image");
    const QByteArray huge = VTLQTest::pngClaiming(30000, 30000);
    const QByteArray none;

    QTest::newRow("package first") << red << blue << green << "#ffff0000";
    QTest::newRow("working directory") << none << blue << green << "#ff0000ff";
    QTest::newRow("images folder") << none << none << green << "#ff00ff00";
    QTest::newRow("nowhere") << none << none << none << "null";
    QTest::newRow("undecodable entry, loose file") << garbage << blue << none << "#ff0000ff";
    QTest::newRow("undecodable entry, images folder") << garbage << none << green << "#ff00ff00";
    QTest::newRow("undecodable entry, nothing else") << garbage << none << none << "null";
    QTest::newRow("oversized entry, loose file") << huge << blue << none << "#ff0000ff";
    // A loose file that exists is taken, decodable or not.
    QTest::newRow("undecodable loose file") << none << garbage << green << "undecodable";
    QTest::newRow("oversized loose file") << none << huge << green << "undecodable";
}

void TestImages::lookupOrder()
{
    QFETCH(QByteArray, inPackage);
    QFETCH(QByteArray, inWorkingDir);
    QFETCH(QByteArray, inImagesDir);
    QFETCH(QString, expected);

    if (!inWorkingDir.isNull())
        QVERIFY(writeFile("logo.png", inWorkingDir));
    if (!inImagesDir.isNull())
        QVERIFY(writeFile("images/logo.png", inImagesDir));
    QVector<VTLQTest::ZipEntry> entries{{"style.json", "{\"style\": []}"}};
    if (!inPackage.isNull())
        entries.push_back({"logo.png", inPackage});
    auto manager = managerWith(entries);
    QVERIFY(manager);

    QCOMPARE(outcome(manager->image("logo.png")), expected);
}

// A loose image file of more bytes than any image may decode to is passed over unread (a
// sparse file here, so that it costs no disk).
void TestImages::looseFileOverTheLimitIsNotRead()
{
    auto manager = managerWith({});
    QString told;
    manager->setDecodeFailureHandler([&told](const QString&, const QString& message) { told = message; });
    const qint64 size = VTLQResourceManager::kMaxImageBytes + 1;
    QFile huge(QStringLiteral("huge.png"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    QVERIFY(huge.resize(size));
    huge.close();

    QCOMPARE(outcome(manager->image("huge.png")), QStringLiteral("undecodable"));
    QCOMPARE(told, QStringLiteral("%1 bytes, more than an image file may hold").arg(size));
}

// An icon's directory says at most 256x256; the PNG inside decodes at the size its own header
// claims, and that is what the limit must see.
void TestImages::iconsAreHeldToTheLimitOfWhatTheyHold_data()
{
    QTest::addColumn<QByteArray>("icon");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("failure"); // what the decode failure handler was told

    // 8192 x 4097 x 4 bytes is just over the limit; the PNG decodes for real.
    QTest::newRow("PNG over the limit") << VTLQTest::icoHolding(VTLQTest::transparentPng(8192, 4097)) << "null"
                                        << "8192x4097 pixels, more than an image may take";
    QTest::newRow("PNG claiming 100000x100000") << VTLQTest::icoHolding(VTLQTest::pngClaiming(100000, 100000)) << "null"
                                                << "100000x100000 pixels, more than an image may take";
    // Its area in bytes passes what a 64-bit integer holds.
    QTest::newRow("PNG claiming INT_MAX x INT_MAX")
        << VTLQTest::icoHolding(VTLQTest::pngClaiming(INT_MAX, INT_MAX)) << "null"
        << "2147483647x2147483647 pixels, more than an image may take";
    QTest::newRow("small PNG") << VTLQTest::icoHolding(VTLQTest::pngBytes(QSize(2, 2), Qt::red)) << "#ffff0000"
                               << QString();
}

void TestImages::iconsAreHeldToTheLimitOfWhatTheyHold()
{
    QFETCH(QByteArray, icon);
    QFETCH(QString, expected);
    QFETCH(QString, failure);
    auto manager = managerWith({{"icon.ico", icon}});
    QVERIFY(manager);
    QString told;
    manager->setDecodeFailureHandler([&told](const QString&, const QString& message) { told = message; });

    QCOMPARE(outcome(manager->image("icon.ico")), expected);
    QCOMPARE(told, failure);
}

void TestImages::undecodableImagesAreNotCached()
{
    auto manager = managerWith({});
    QVERIFY(writeFile("late.png", "not yet an image"));
    QCOMPARE(outcome(manager->image("late.png")), QStringLiteral("undecodable"));

    QVERIFY(writeFile("late.png", VTLQTest::pngBytes(QSize(2, 2), Qt::blue)));
    QImage* decoded = manager->image("late.png");
    QCOMPARE(outcome(decoded), QStringLiteral("#ff0000ff"));
    // Once decoded it stays, whatever happens to the file.
    QVERIFY(QFile::remove("late.png"));
    QCOMPARE(manager->image("late.png"), decoded);
}

// The cache holds two 100x100 images (39 KiB each) here. Files changed on disk show which
// images were kept (the old pixels) and which were dropped and decoded again.
void TestImages::leastRecentlyUsedImagesAreDropped()
{
    auto manager = managerWith({});
    manager->setImageCacheLimit(100 * 1024);
    for (const char* name : {"a.png", "b.png", "c.png"})
        QVERIFY(writeFile(name, VTLQTest::pngBytes(QSize(100, 100), Qt::red)));
    QVERIFY(manager->image("a.png") && manager->image("b.png"));
    QVERIFY(manager->image("a.png")); // a is now the more recently used
    QVERIFY(manager->image("c.png")); // and b is dropped to make room

    for (const char* name : {"a.png", "b.png", "c.png"})
        QVERIFY(writeFile(name, VTLQTest::pngBytes(QSize(100, 100), Qt::blue)));
    QCOMPARE(outcome(manager->image("a.png")), QStringLiteral("#ffff0000"));
    QCOMPARE(outcome(manager->image("c.png")), QStringLiteral("#ffff0000"));
    QCOMPARE(outcome(manager->image("b.png")), QStringLiteral("#ff0000ff"));
}

// A loose name that is not a regular file is passed over, so a pipe cannot block the program
// and a device cannot be read without end; the images folder is still tried.
void TestImages::onlyRegularLooseFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("imageInFolder");
    QTest::addColumn<QString>("expected");

    QTest::newRow("pipe, then the images folder") << "pipe" << true << "#ff00ff00";
    QTest::newRow("pipe alone") << "pipe" << false << "null";
    QTest::newRow("folder, then the images folder") << "folder" << true << "#ff00ff00";
    QTest::newRow("folder alone") << "folder" << false << "null";
}

void TestImages::onlyRegularLooseFilesAreRead()
{
    QFETCH(QString, kind);
    QFETCH(bool, imageInFolder);
    QFETCH(QString, expected);

    if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo("logo.png", 0600), 0);
    else
        QVERIFY(QDir().mkdir(QStringLiteral("logo.png")));
    if (imageInFolder)
        QVERIFY(writeFile("images/logo.png", VTLQTest::pngBytes(QSize(3, 3), Qt::green)));
    auto manager = managerWith({});
    QVERIFY(manager);

    QCOMPARE(outcome(manager->image("logo.png")), expected);
}

void TestImages::decodedSizeLimit_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("decodes");
    // 8192 x 4096 ARGB pixels are exactly 128 MiB.
    QTest::newRow("at the limit") << QSize(8192, 4096) << true;
    QTest::newRow("one row past the limit") << QSize(8192, 4097) << false;
}

void TestImages::decodedSizeLimit()
{
    QFETCH(QSize, size);
    QFETCH(bool, decodes);

    // Real image data throughout: past the limit nothing but the size keeps it from decoding.
    auto manager = managerWith({{"style.json", "{\"style\": []}"},
                                {"edge.png", VTLQTest::transparentPng(quint32(size.width()), quint32(size.height()))}});
    QVERIFY(manager);
    const QImage* image = manager->image("edge.png");
    if (decodes) {
        QVERIFY(image);
        QCOMPARE(image->size(), size);
    } else {
        QVERIFY(!image);
    }
}

void TestImages::builtInImages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVector<QPoint>>("inked"); // mostly covered, in the built-in grey
    QTest::addColumn<QVector<QPoint>>("clear"); // fully transparent

    const QVector<QPoint> ring{{8, 1}, {1, 8}, {14, 7}, {7, 14}};
    const QVector<QPoint> corners{{0, 0}, {15, 0}, {0, 15}, {15, 15}};
    const QVector<QPoint> box{{1, 1}, {15, 1}, {1, 15}, {15, 15}, {8, 1}, {1, 8}, {15, 8}, {8, 15}};

    QTest::newRow("IDB_UNSELECT") << "IDB_UNSELECT" << ring << corners + QVector<QPoint>{{8, 8}, {5, 8}, {8, 11}};
    // The disc fills the middle; a transparent gap separates it from the ring.
    QTest::newRow("IDB_SELECTED") << "IDB_SELECTED" << ring + QVector<QPoint>{{8, 8}, {6, 6}, {10, 10}, {5, 8}}
                                  << corners + QVector<QPoint>{{2, 8}, {8, 2}, {13, 8}};
    QTest::newRow("IDB_UNCHECK") << "IDB_UNCHECK" << box
                                 << QVector<QPoint>{{0, 0}, {0, 8}, {8, 0}, {8, 8}, {2, 2}, {14, 14}};
    // The tick runs (4, 9) -> (8, 13) -> (14, 3).
    QTest::newRow("IDB_CHECKED") << "IDB_CHECKED" << box + QVector<QPoint>{{7, 12}, {10, 8}, {12, 5}, {13, 3}}
                                 << QVector<QPoint>{{0, 0}, {8, 8}, {4, 5}, {11, 12}, {2, 2}, {14, 14}};
}

void TestImages::builtInImages()
{
    QFETCH(QString, name);
    QFETCH(QVector<QPoint>, inked);
    QFETCH(QVector<QPoint>, clear);

    VTLQResourceManager manager;
    manager.createDefaultImages();
    const QImage* image = manager.image(name);
    QVERIFY(image);
    QCOMPARE(image->size(), QSize(16, 16));
    QCOMPARE(image->format(), QImage::Format_ARGB32);
    for (const QPoint& at : inked) {
        const QColor pixel = image->pixelColor(at);
        QVERIFY2(pixel.alpha() >= 0x70, qPrintable(QStringLiteral("(%1, %2)").arg(at.x()).arg(at.y())));
        QVERIFY2(qAbs(pixel.red() - 0xcc) <= 4 && pixel.red() == pixel.green() && pixel.green() == pixel.blue(),
                 qPrintable(pixel.name()));
    }
    for (const QPoint& at : clear)
        QVERIFY2(image->pixelColor(at).alpha() == 0, qPrintable(QStringLiteral("(%1, %2)").arg(at.x()).arg(at.y())));
}

void TestImages::squareOutlinesAreNotAntialiased_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("IDB_UNCHECK") << "IDB_UNCHECK";
    QTest::newRow("IDB_CHECKED") << "IDB_CHECKED";
}

void TestImages::squareOutlinesAreNotAntialiased()
{
    QFETCH(QString, name);
    VTLQResourceManager manager;
    manager.createDefaultImages();
    const QImage* image = manager.image(name);
    QVERIFY(image);
    // The outline of (1, 1, 14, 14) is hard-edged; only the tick inside it is antialiased.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (isOnSquareOutline(x, y))
                QCOMPARE(image->pixelColor(x, y), kBuiltInInk);
            else if (x == 0 || y == 0)
                QCOMPARE(image->pixelColor(x, y).alpha(), 0);
        }
    }
}

QTEST_MAIN(TestImages)
#include "tst_images.moc"
