// The resource package: entry names and their keys, case twins, and packages that are
// damaged or forged. A bad package must never bring the program down nor cost what is sound.
#include "VTLQArchiveDoctor.h"
#include "VTLQTestSupport.h"

#include "VTLQResourceManager.h"

#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

using namespace VTLQtLib;
using VTLQTest::ZipEntry;

// Registers the vector of ZipEntry as a metatype so caseTwins_data can declare it as a column and
// caseTwins can QFETCH it.
Q_DECLARE_METATYPE(QVector<VTLQTest::ZipEntry>)

namespace {

// One image style named "panel"; whenever this style sheet is read, badPackages expects the image
// styles to be exactly {"panel"}.
const QByteArray kStyleSheet = R"({"style": [{"type": 1, "name": "panel", "clr": "ff102030"}]})";

// What every bad package of the table carries besides its fault: it must survive.
QVector<ZipEntry> soundEntries()
{
    // Two entries, so a package that keeps only these has the keys {"ok.txt", "style.json"}, in
    // the sorted order the tests compare against.
    return {{"style.json", kStyleSheet}, {"ok.txt", "sound"}};
}

// The extra entries go after the sound ones, so in "corrupt central header" the entry after the
// broken header is lost while style.json, written first, survives.
QByteArray soundArchiveWith(const QVector<ZipEntry>& more)
{
    return VTLQTest::zipBytes(soundEntries() + more);
}

// Turns each stored key into a QString through Latin-1. The expected lists are written in
// ascending order, so the comparisons rely on files() yielding keys in that order.
QStringList keysOf(const VTLQResourceManager& manager)
{
    QStringList keys;
    for (const auto& file : manager.files())
        keys << QString::fromLatin1(QByteArray::fromStdString(file.first));
    return keys;
}

// Collects the names as stored in the archive, not the cleaned keys: for example "C:/DUP.TXT"
// rather than "dup.txt".
QStringList skippedOf(const VTLQResourceManager& manager)
{
    QStringList names;
    for (const VTLQPackageReport::Entry& entry : manager.lastReport().skippedEntries)
        names << entry.storedName;
    return names;
}

// Returns a null QByteArray when fileData fails, so a test can tell a missing entry (isNull) from
// one that is present but empty. The copy keeps the bytes after the call.
QByteArray bytesOf(const VTLQResourceManager& manager, const QString& name)
{
    const char* bytes = nullptr;
    int length = 0;
    if (!manager.fileData(name, bytes, length))
        return QByteArray();
    return QByteArray(bytes, length);
}

} // namespace

class TestPackage : public QObject {
    Q_OBJECT
private slots:
    // Runs once before every other slot, so the working directory set here holds for every test.
    void initTestCase();

    void entryNames_data();
    void entryNames();
    void caseTwins_data();
    void caseTwins();

    void badPackages_data();
    void badPackages();
    void damagedEntryIsKeptAsZeros();
    void archiveLayouts_data();
    void archiveLayouts();
    void folderIsLoadedAsAPackage();
    void packageMustBeARegularFile_data();
    void packageMustBeARegularFile();
    void folderFilesBeyondTheLimitsAreNotRead();

private:
    // A fresh manager that has loaded `archive` from a file (no file when `archive` is null).
    std::unique_ptr<VTLQResourceManager> load(const QByteArray& archive, bool* result = nullptr);

    // One temporary folder for the whole run; it is also the working directory, and every package
    // written by load() lands in it.
    QTemporaryDir m_dir;
};

void TestPackage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Nothing in the working directory may stand in for a package entry.
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

// Each call writes to a new numbered file, so no test loads another test's package. A null archive
// writes nothing, so loadPackage gets a path that does not exist (the "no file" row). An empty but
// non-null archive writes an empty file. The function returns nullptr only when the write fails;
// every caller's QVERIFY(manager) catches that case.
std::unique_ptr<VTLQResourceManager> TestPackage::load(const QByteArray& archive, bool* result)
{
    static int serial = 0;
    const QString path = m_dir.filePath(QStringLiteral("package%1.data").arg(++serial));
    // Null and empty differ here: QByteArray() skips the file, while QByteArray("") creates a
    // zero-byte one.
    if (!archive.isNull()) {
        QFile file(path);
        // A short write also counts as failure, so a test never loads half a package by accident.
        if (!file.open(QIODevice::WriteOnly) || file.write(archive) != archive.size())
            return nullptr;
    }
    auto manager = std::make_unique<VTLQResourceManager>();
    const bool loaded = manager->loadPackage(path);
    // The result pointer is optional; tests that only look at keys pass none.
    if (result)
        *result = loaded;
    return manager;
}

void TestPackage::entryNames_data()
{
    // The columns are the name as stored, the one key it must become, lookups that must find it,
    // and lookups that must not.
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QStringList>("missed");

    // Keys are lower-cased. Lookups fold case and read a backslash as a slash, so
    // "IMAGES\\BTN.png" finds the entry. A doubled slash, a leading slash or a missing folder does
    // not find it.
    QTest::newRow("letter case") << QByteArray("Images/Btn.PNG") << "images/btn.png"
                                 << QStringList{"images/btn.png", "IMAGES\\BTN.png", "Images/Btn.PNG"}
                                 << QStringList{"btn.png", "images//btn.png", "/images/btn.png"};
    // The leading "../" is dropped from the key, and a lookup that still contains it fails.
    QTest::newRow("parent step first") << QByteArray("../x/y.png") << "x/y.png" << QStringList{"x/y.png", "X\\Y.PNG"}
                                       << QStringList{"../x/y.png"};
    QTest::newRow("backslash parent step first")
        << QByteArray("..\\x/y.png") << "x/y.png" << QStringList{"x/y.png"} << QStringList{"..\\x/y.png"};
    // Drive and leading separator go, inner backslashes stay: no lookup can reach this key.
    QTest::newRow("drive and backslashes") << QByteArray("C:\\x\\y.png") << "x\\y.png" << QStringList{}
                                           << QStringList{"x\\y.png", "x/y.png", "C:\\x\\y.png", "y.png"};
    QTest::newRow("leading slash") << QByteArray("/top/file.txt") << "top/file.txt"
                                   << QStringList{"top/file.txt", "TOP\\File.txt"} << QStringList{"/top/file.txt"};
    // A parent step drops everything before it, not just the folder before it: "a/b/../c.txt"
    // becomes "c.txt", never "a/c.txt".
    QTest::newRow("parent step inside") << QByteArray("a/b/../c.txt") << "c.txt" << QStringList{"c.txt"}
                                        << QStringList{"a/c.txt", "a/b/../c.txt", "b/../c.txt"};
    QTest::newRow("backslash parent step")
        << QByteArray("a\\..\\b.txt") << "b.txt" << QStringList{"b.txt"} << QStringList{"a\\..\\b.txt"};
    // Each ".." drops what precedes it, whichever separator follows it. After the last one only
    // "c/d.txt" remains, so "b/c/d.txt" is absent.
    QTest::newRow("mixed parent steps") << QByteArray("a/..\\b\\../c/d.txt") << "c/d.txt" << QStringList{"c/d.txt"}
                                        << QStringList{"b/c/d.txt"};
    // The prefixes are stripped one after another: "D:", "/", "\\", then "C:", leaving "w.txt".
    QTest::newRow("prefixes one after another")
        << QByteArray("D:/\\C:w.txt") << "w.txt" << QStringList{"w.txt"} << QStringList{"c:w.txt"};
    // Two dots count as a step only when they form a whole segment, so "a..b" and "..c.txt" stay
    // as they are and are only lower-cased.
    QTest::newRow("dots that are not a step") << QByteArray("a..b/..c.txt") << "a..b/..c.txt"
                                              << QStringList{"A..B/..C.TXT"} << QStringList{"..c.txt", "c.txt"};
    // The stored name is Latin-1 bytes and the key is the same text. The upper-case spelling is
    // still matched, so case folding reaches past ASCII. The spelling without accents is not
    // matched.
    QTest::newRow("Latin-1 name") << QByteArray("\xe9t\xe9.txt") << QString::fromUtf8("\xc3\xa9t\xc3\xa9.txt")
                                  << QStringList{QString::fromUtf8("\xc3\x89T\xc3\x89.TXT")} << QStringList{"ete.txt"};
}

// Each package holds one entry whose content is "bytes". QVERIFY2 names the lookup that failed.
void TestPackage::entryNames()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, key);
    QFETCH(QStringList, found);
    QFETCH(QStringList, missed);

    auto manager = load(VTLQTest::zipBytes({{stored, "bytes"}}));
    QVERIFY(manager);
    QCOMPARE(keysOf(*manager), QStringList{key});
    for (const QString& name : found)
        QVERIFY2(bytesOf(*manager, name) == "bytes", qPrintable(name));
    for (const QString& name : missed)
        QVERIFY2(bytesOf(*manager, name).isNull(), qPrintable(name));
}

void TestPackage::caseTwins_data()
{
    // Each row has entries whose cleaned names collide. The first one read keeps the key, and each
    // later one is reported as skipped under its stored name.
    QTest::addColumn<QVector<ZipEntry>>("entries");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lost");

    QTest::newRow("capitals first") << QVector<ZipEntry>{{"Readme.TXT", "first"}, {"readme.txt", "second"}}
                                    << "readme.txt" << QByteArray("first") << QStringList{"readme.txt"};
    QTest::newRow("small letters first") << QVector<ZipEntry>{{"readme.txt", "first"}, {"README.TXT", "second"}}
                                         << "readme.txt" << QByteArray("first") << QStringList{"README.TXT"};
    // The stored names differ, but both clean to "dup.txt", so the collision is judged after
    // cleaning.
    QTest::newRow("twins once cleaned") << QVector<ZipEntry>{{"../Dup.txt", "first"}, {"C:/DUP.TXT", "second"}}
                                        << "dup.txt" << QByteArray("first") << QStringList{"C:/DUP.TXT"};
    // An empty entry is never stored, so it takes no name away from its twin.
    QTest::newRow("empty twin") << QVector<ZipEntry>{{"Dup.txt", ""}, {"dup.txt", "second"}} << "dup.txt"
                                << QByteArray("second") << QStringList{"Dup.txt"};
}

void TestPackage::caseTwins()
{
    QFETCH(QVector<ZipEntry>, entries);
    QFETCH(QString, key);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lost);

    auto manager = load(VTLQTest::zipBytes(entries));
    QVERIFY(manager);
    QCOMPARE(keysOf(*manager), QStringList{key});
    QCOMPARE(bytesOf(*manager, key), bytes);
    QCOMPARE(skippedOf(*manager), lost);
}

void TestPackage::badPackages_data()
{
    QTest::addColumn<QByteArray>("archive"); // null: there is no file at all
    QTest::addColumn<bool>("loaded");        // what loadPackage answers
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("skipped"); // stored names of the entries left out
    // The image style names read from style.json; the list is empty whenever the style sheet was
    // not read.
    QTest::addColumn<QStringList>("imageStyles");
    QTest::addColumn<QString>("undecodable"); // an entry whose image must count as undecodable

    // These are sorted to match keysOf.
    const QStringList soundKeys{"ok.txt", "style.json"};
    const QStringList panel{"panel"};
    // This only shortens QTest::newRow so each row fits on a line.
    auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };

    // The baseline row: every other row must keep at least what this one keeps, unless loading
    // fails outright.
    row("sound package") << soundArchiveWith({}) << true << soundKeys << QStringList{} << panel << QString();

    {
        // 0x80000000 is one past INT_MAX. Only the uncompressed size is raised, and the compressed
        // size stays real. The entry is skipped, yet the load still succeeds.
        QByteArray archive = soundArchiveWith({{"big.bin", QByteArray(100, 'x')}});
        QVERIFY(
            VTLQTest::zipClaimSizes(archive, "big.bin", VTLQTest::zipCompressedSize(archive, "big.bin"), 0x80000000u));
        row("size beyond INT_MAX") << archive << true << soundKeys << QStringList{"big.bin"} << panel << QString();
    }
    {
        QByteArray archive = soundArchiveWith({{"stored.bin", QByteArray(10, 's'), false}});
        // A stored entry's data is its bytes, so claiming 11 bytes of output from 10 bytes of data
        // cannot be met.
        QVERIFY(VTLQTest::zipClaimSizes(archive, "stored.bin", 10, 11));
        row("stored entry larger than its data")
            << archive << true << soundKeys << QStringList{"stored.bin"} << panel << QString();
    }
    {
        // Both sizes agree, but the whole archive is a few hundred bytes.
        QByteArray archive = soundArchiveWith({{"stored.bin", QByteArray(10, 's'), false}});
        // The two sizes agree with each other, so only a check against the archive's real length
        // can reject them.
        QVERIFY(VTLQTest::zipClaimSizes(archive, "stored.bin", 300000000u, 300000000u));
        row("stored entry larger than the archive")
            << archive << true << soundKeys << QStringList{"stored.bin"} << panel << QString();
    }
    {
        // The first entry claims bytes that hold the second whole, as a ZIP bomb's entries
        // share one kernel: the second is not read.
        QByteArray archive = soundArchiveWith({{"a.bin", "first", false}, {"b.bin", "second", false}});
        // The first entry's claimed size is set to span from its own data to the end of the second
        // entry's 6 data bytes, which covers the second's header and data. The first entry is
        // kept; the second, whose bytes were already claimed, is skipped.
        const int firstData = VTLQTest::zipDataOffset(archive, "a.bin");
        const int secondEnd = VTLQTest::zipDataOffset(archive, "b.bin") + 6;
        QVERIFY(VTLQTest::zipClaimSizes(archive, "a.bin", secondEnd - firstData, secondEnd - firstData));
        row("entries whose data overlap") << archive << true << QStringList{"a.bin", "ok.txt", "style.json"}
                                          << QStringList{"b.bin"} << panel << QString();
    }
    {
        QByteArray archive = soundArchiveWith({{"bomb.bin", QByteArray(100, 'x')}});
        const quint32 compressed = VTLQTest::zipCompressedSize(archive, "bomb.bin");
        // The claimed expansion is (c+1)*1100 for c compressed bytes, so the ratio is above 1100:1
        // for any c. For example, c = 5 gives 6600 bytes, a ratio of 1320:1.
        QVERIFY(VTLQTest::zipClaimSizes(archive, "bomb.bin", compressed, (compressed + 1) * 1100));
        row("deflate ratio beyond 1032:1")
            << archive << true << soundKeys << QStringList{"bomb.bin"} << panel << QString();
    }
    {
        // Both sizes claimed alike, far beyond the archive's real bytes.
        QByteArray archive = soundArchiveWith({{"bomb.bin", QByteArray(100, 'x')}});
        // 500000000 / 500000 is exactly 1000:1, under the ratio limit. It is the comparison with
        // the archive's size that rejects this entry.
        QVERIFY(VTLQTest::zipClaimSizes(archive, "bomb.bin", 500000u, 500000000u));
        row("deflated entry larger than the archive")
            << archive << true << soundKeys << QStringList{"bomb.bin"} << panel << QString();
    }
    // Deflate's best is about 1032:1; an honest entry that gets close still loads.
    row("honest entry near the deflate limit")
        << soundArchiveWith({{"zeros.bin", QByteArray(1 << 20, '\0')}}) << true
        << QStringList{"ok.txt", "style.json", "zeros.bin"} << QStringList{} << panel << QString();
    {
        // The claim fits an int and the compressed size, but not the package's total.
        QByteArray archive = soundArchiveWith({{"huge.bin", VTLQTest::incompressibleBytes(2 << 20)}});
        // Incompressible data keeps the compressed size near 2 MiB, so the ratio stays low. The
        // claim is one byte past kMaxPackageBytes, so this entry alone exceeds the package total,
        // while the small sound entries still load.
        QVERIFY(VTLQTest::zipClaimSizes(archive, "huge.bin", VTLQTest::zipCompressedSize(archive, "huge.bin"),
                                        quint32(VTLQResourceManager::kMaxPackageBytes + 1)));
        row("past the total cap") << archive << true << soundKeys << QStringList{"huge.bin"} << panel << QString();
    }
    {
        const QByteArray archive = soundArchiveWith({});
        // Cutting the last 10 bytes damages the end record, so the archive cannot be opened at
        // all: nothing loads and the answer is false.
        row("truncated: end record lost") << archive.left(archive.size() - 10) << false << QStringList{}
                                          << QStringList{} << QStringList{} << QString();
        row("truncated in half") << archive.left(archive.size() / 2) << false << QStringList{} << QStringList{}
                                 << QStringList{} << QString();
    }
    {
        // A damaged entry is kept with what could be extracted.
        QByteArray archive = soundArchiveWith({{"data.txt", QByteArray(4000, 'd') + "tail"}});
        const int data = VTLQTest::zipDataOffset(archive, "data.txt");
        // The offset is checked before use, because a failed lookup would make the loop below
        // write bytes at the start of the archive.
        QVERIFY(data > 0);
        // Inverting bytes 2 to 7 of the deflated data corrupts the stream. The entry is still kept
        // and is not listed as skipped.
        for (int i = 2; i < 8; ++i)
            archive[data + i] = char(~archive[data + i]);
        row("corrupt entry data") << archive << true << QStringList{"data.txt", "ok.txt", "style.json"} << QStringList{}
                                  << panel << QString();
    }
    {
        // Reading stops at the first entry that cannot be read; what came before stays.
        QByteArray archive = soundArchiveWith({{"after.txt", "after"}});
        // Reading stops at ok.txt's broken header, so the sound after.txt is lost too, and neither
        // appears among the skipped entries.
        QVERIFY(VTLQTest::zipBreakCentralHeader(archive, "ok.txt"));
        row("corrupt central header") << archive << true << QStringList{"style.json"} << QStringList{} << panel
                                      << QString();
    }
    // The text begins with the local header signature, but there is no end record, so it is not
    // opened.
    row("not a ZIP") << QByteArray("PK\3\4 but no archive at all, just text") << false << QStringList{} << QStringList{}
                     << QStringList{} << QString();
    row("empty file") << QByteArray("") << false << QStringList{} << QStringList{} << QStringList{} << QString();
    row("no file") << QByteArray() << false << QStringList{} << QStringList{} << QStringList{} << QString();
    // A well-formed archive with no entries still fails the load.
    row("empty archive") << VTLQTest::zipBytes({}) << false << QStringList{} << QStringList{} << QStringList{}
                         << QString();
    // Directory entries are reported as skipped. With no key left, the load fails.
    row("only directories") << VTLQTest::zipBytes({{"dir/", ""}, {"dir/sub/", ""}}) << false << QStringList{}
                            << QStringList{"dir/", "dir/sub/"} << QStringList{} << QString();
    // An empty style.json is skipped like any empty entry. Without a style sheet the load fails,
    // even though ok.txt was kept.
    row("style.json empty") << VTLQTest::zipBytes({{"style.json", ""}, {"ok.txt", "sound"}}) << false
                            << QStringList{"ok.txt"} << QStringList{"style.json"} << QStringList{} << QString();
    // Unlike the empty case, style.json stays a key here; only its parse fails.
    row("style.json not JSON") << VTLQTest::zipBytes(
                                      {{"style.json", "{\"style\": [ {\"type\": 1,"}, {"ok.txt", "sound"}})
                               << false << soundKeys << QStringList{} << QStringList{} << QString();
    row("style.json root is an array") << VTLQTest::zipBytes({{"style.json", "[{\"style\": []}]"}, {"ok.txt", "sound"}})
                                       << false << soundKeys << QStringList{} << QStringList{} << QString();
    // The 5000-deep nesting fails the load, while the 990-deep value in the next row is accepted.
    row("style.json nested 5000 deep") << VTLQTest::zipBytes({{"style.json", "{\"style\": " + QByteArray(5000, '[') +
                                                                                 QByteArray(5000, ']') + "}"},
                                                              {"ok.txt", "sound"}})
                                       << false << soundKeys << QStringList{} << QStringList{} << QString();
    // Deep nesting inside one member of a definition still parses, and both definitions load.
    row("style.json with a deep definition")
        << VTLQTest::zipBytes({{"style.json", "{\"style\": [{\"type\": 1, \"name\": \"panel\"}, {\"type\": 1, "
                                              "\"name\": \"deep\", \"margin\": " +
                                                  QByteArray(990, '[') + QByteArray(990, ']') + "}]}"},
                               {"ok.txt", "sound"}})
        << true << soundKeys << QStringList{} << QStringList{"deep", "panel"} << QString();
    // Definitions whose type is a string, array or object (names a, b, c) yield nothing. The type
    // 1 entry whose name is an object yields a style under the empty name. "panel" loads despite
    // wrongly typed members. The type 2 entry is not an image style.
    row("style.json with wrong types")
        << VTLQTest::zipBytes({{"style.json",
                                R"({"style": [7, "x", null, [1], {"type": "1", "name": "a"}, {"type": [1], "name": "b"},
                                  {"type": {}, "name": "c"}, {"type": 1, "name": {"n": 1}},
                                  {"type": 1, "name": "panel", "round": "9", "clr": 12, "margin": {"top": 1},
                                   "border": "yes", "drawImg": [], "img": 5, "repeatCenter": {}},
                                  {"type": 2, "name": "font", "size": "big", "family": ["x"], "isHor": "no",
                                   "hor": null, "clr": 255, "x": "1", "bold": "true"}]})"},
                               {"ok.txt", "sound"}})
        << true << soundKeys << QStringList{} << QStringList{"", "panel"} << QString();
    // A "style" member that is not an array gives no styles, yet the load succeeds, unlike a root
    // that is not an object.
    row("style member not an array") << VTLQTest::zipBytes({{"style.json", "{\"style\": 5}"}, {"ok.txt", "sound"}})
                                     << true << soundKeys << QStringList{} << QStringList{} << QString();
    {
        QByteArray archive = soundArchiveWith({{"after.txt", "after"}});
        // The end record claims 9 entries where there are 3. All three are still read and the load
        // succeeds.
        QVERIFY(VTLQTest::zipClaimEntryCount(archive, 9));
        row("end record claims more entries") << archive << true << QStringList{"after.txt", "ok.txt", "style.json"}
                                              << QStringList{} << panel << QString();
    }
    {
        // Names are cut to 1023 bytes and lower-cased. exact becomes 1023 'a'. twin's first 1023
        // bytes match it, so twin is skipped, and its stored name is reported already cut. "b/"
        // plus 1500 'B' becomes "b/" plus 1021 'b'.
        const QByteArray exact(1024, 'A');
        const QByteArray twin = QByteArray(1023, 'A') + QByteArray(500, 'Z');
        const QByteArray longer = "b/" + QByteArray(1500, 'B');
        row("names of 1024 bytes and more")
            << soundArchiveWith({{exact, "exact"}, {twin, "twin"}, {longer, "longer"}}) << true
            << QStringList{QString(1023, 'a'), "b/" + QString(1021, 'b'), "ok.txt", "style.json"}
            << QStringList{QString::fromLatin1(twin.left(1023))} << panel << QString();
    }
    // The entry is kept as bytes; only decoding it is refused. 30000 × 30000 × 4 = 3,600,000,000
    // bytes.
    row("PNG claiming 30000x30000") << soundArchiveWith({{"huge.png", VTLQTest::pngClaiming(30000, 30000)}}) << true
                                    << QStringList{"huge.png", "ok.txt", "style.json"} << QStringList{} << panel
                                    << "huge.png";
    // 20000 × 20000 × 4 = 1,600,000,000 bytes claimed by a file that ends early.
    row("truncated JPEG claiming 20000x20000")
        << soundArchiveWith({{"huge.jpg", VTLQTest::truncatedJpegClaiming(20000, 20000)}}) << true
        << QStringList{"huge.jpg", "ok.txt", "style.json"} << QStringList{} << panel << "huge.jpg";
}

void TestPackage::badPackages()
{
    QFETCH(QByteArray, archive);
    QFETCH(bool, loaded);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, skipped);
    QFETCH(QStringList, imageStyles);
    QFETCH(QString, undecodable);

    // Starting from the opposite of the expected answer means the comparison cannot pass on the
    // initial value alone.
    bool result = !loaded;
    auto manager = load(archive, &result);
    QVERIFY(manager);
    QCOMPARE(result, loaded);
    QCOMPARE(keysOf(*manager), keys);
    QCOMPARE(skippedOf(*manager), skipped);
    QCOMPARE(manager->styleSheet().imageStyles().keys(), imageStyles);
    // A failure text is set exactly when loadPackage answers false.
    QCOMPARE(manager->lastReport().failure.isEmpty(), loaded);
    // Whenever the sound entry survives, its content must be unchanged.
    if (keys.contains("ok.txt"))
        QCOMPARE(bytesOf(*manager, "ok.txt"), QByteArray("sound"));

    if (!undecodable.isEmpty()) {
        // The entry really claims a decoded size beyond what may be allocated...
        const QByteArray bytes = bytesOf(*manager, undecodable);
        // QImageReader reads only the header to get the claimed size, independently of the
        // manager.
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        if (!reader.canRead())
            QSKIP("no image plugin for this format");
        const QSize claimed = reader.size();
        // Widened to qint64 because 30000 × 30000 overflows int; the factor 4 is bytes per pixel.
        QVERIFY(qint64(claimed.width()) * claimed.height() * 4 > VTLQResourceManager::kMaxImageBytes);
        // ...so it is not decoded, and nothing else provides it.
        const QImage* image = manager->image(undecodable);
        // Either no image or a null image counts as not decoded.
        QVERIFY(!image || image->isNull());
    }
}

void TestPackage::damagedEntryIsKeptAsZeros()
{
    // The entry is stored uncompressed with 12 bytes of data.
    QByteArray archive = soundArchiveWith({{"lost.txt", "twelve bytes", false}});
    const VTLQTest::ZipHeaderOffsets at = VTLQTest::zipHeaders(archive, "lost.txt");
    // The header lies after the two sound entries, so a positive offset shows it was found.
    QVERIFY(at.local > 0);
    archive[at.local] = 'X'; // its local header no longer reads as one

    bool result = false;
    auto manager = load(archive, &result);
    QVERIFY(manager);
    QVERIFY(result);
    // The entry keeps its key with its size taken from the archive, but its content is all zero
    // bytes, and it is listed as damaged rather than skipped.
    QCOMPARE(bytesOf(*manager, "lost.txt"), QByteArray(12, '\0'));
    QCOMPARE(bytesOf(*manager, "ok.txt"), QByteArray("sound"));
    QCOMPARE(manager->lastReport().damagedEntries.size(), 1);
    QCOMPARE(manager->lastReport().damagedEntries.first().storedName, QStringLiteral("lost.txt"));
}

void TestPackage::archiveLayouts_data()
{
    QTest::addColumn<QByteArray>("archive");

    const QByteArray plain = soundArchiveWith({{"stored.bin", "stored bytes", false}, {"packed.txt", "packed bytes"}});
    QByteArray commented = plain;
    const QByteArray comment = "a comment that ends the archive";
    // The last two bytes of the end record hold the comment length, low byte first. The comment is
    // 31 bytes, so only the low byte is set, on the assumption that the high byte is zero in an
    // archive without a comment.
    commented[commented.size() - 2] = char(comment.size());
    commented += comment;
    QTest::newRow("plain") << plain;
    QTest::newRow("with a comment") << commented;
    // The 100-byte stub moves every header 100 bytes away from the offsets the archive records.
    QTest::newRow("behind a stub") << QByteArray(100, '#') + plain;
    QTest::newRow("behind a stub, with a comment") << QByteArray(100, '#') + commented;
}

// Entries are found where their headers say in every layout minizip reads.
void TestPackage::archiveLayouts()
{
    QFETCH(QByteArray, archive);
    bool result = false;
    auto manager = load(archive, &result);
    QVERIFY(manager);
    QVERIFY(result);
    QCOMPARE(bytesOf(*manager, "stored.bin"), QByteArray("stored bytes"));
    QCOMPARE(bytesOf(*manager, "packed.txt"), QByteArray("packed bytes"));
    QCOMPARE(bytesOf(*manager, "ok.txt"), QByteArray("sound"));
    // No entry may count as damaged, which shows each entry was read at its true offset.
    QVERIFY(manager->lastReport().damagedEntries.isEmpty());
}

// A folder holding a skin's sources loads as the package built from it would: every file
// below it an entry named by its relative path, the style sheet read.
void TestPackage::folderIsLoadedAsAPackage()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("images/deep")));
    const QVector<QPair<QString, QByteArray>> files = {
        {"style.json", kStyleSheet}, {"Main.json", "{}"}, {"images/deep/dot.png", VTLQTest::pngBytes({2, 2}, Qt::red)}};
    for (const auto& file : files) {
        QFile out(folder.filePath(file.first));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file.second);
    }
    VTLQResourceManager manager;

    QVERIFY(manager.loadFolder(folder.path()));

    // "Main.json" is keyed in lower case, the nested file keeps its relative path, and a lookup in
    // the original case still finds it.
    QCOMPARE(keysOf(manager), (QStringList{"images/deep/dot.png", "main.json", "style.json"}));
    QCOMPARE(bytesOf(manager, "Main.json"), QByteArray("{}"));
    QCOMPARE(manager.styleSheet().imageStyles().keys(), QStringList{"panel"});
    const QImage* dot = manager.image(QStringLiteral("images/deep/dot.png"));
    QVERIFY(dot && !dot->isNull());
    // The image is decoded from the folder's file, and its pixel is read back as red.
    QCOMPARE(dot->pixelColor(1, 1), QColor(Qt::red));
}

// A folder's file larger than any file of a skin may be (sparse here, costing no disk) is left
// out, named with the reason, and a pipe is passed over without blocking; the rest loads.
void TestPackage::folderFilesBeyondTheLimitsAreNotRead()
{
    QTemporaryDir folder;
    QFile style(folder.filePath(QStringLiteral("style.json")));
    QVERIFY(style.open(QIODevice::WriteOnly) && style.write(kStyleSheet) == qint64(kStyleSheet.size()));
    style.close();
    QFile huge(folder.filePath(QStringLiteral("huge.png")));
    // resize makes the file one byte over kMaxFileBytes without writing its bytes.
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(VTLQResourceManager::kMaxFileBytes + 1));
    huge.close();
    // mkfifo is POSIX. The pipe is neither loaded nor listed among the skipped entries, and the
    // load must not block on it.
    QCOMPARE(mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("pipe.png"))).constData(), 0600), 0);
    VTLQResourceManager manager;

    // The second argument becomes the package name that packageName() reports.
    QVERIFY(manager.loadFolder(folder.path(), QStringLiteral("skin")));

    QCOMPARE(keysOf(manager), QStringList{"style.json"});
    QCOMPARE(manager.packageName(), QStringLiteral("skin"));
    QStringList skipped;
    for (const VTLQPackageReport::Entry& entry : manager.lastReport().skippedEntries)
        skipped << entry.storedName + QStringLiteral(": ") + entry.reason;
    // The reason gives the file's size first, then the limit.
    QCOMPARE(skipped, QStringList{QStringLiteral("huge.png: %1 bytes, more than a file of a skin may hold (%2)")
                                      .arg(VTLQResourceManager::kMaxFileBytes + 1)
                                      .arg(VTLQResourceManager::kMaxFileBytes)});
}

// A package named by a pipe, a device or a folder is refused at once, with the reason: a pipe
// would block the program before its first window, a device would be read without end.
void TestPackage::packageMustBeARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("link to a device") << "device";
    QTest::newRow("folder") << "folder";
}

void TestPackage::packageMustBeARegularFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Skin.data"));
    // The device case is a symbolic link to /dev/zero, so the check must look at what the link
    // leads to.
    if (kind == "pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "device")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Skin.data")));
    VTLQResourceManager manager;

    // The load must answer false without reading, since reading /dev/zero would never end.
    QVERIFY(!manager.loadPackage(path));

    QCOMPARE(manager.lastReport().failure,
             QStringLiteral("not a regular file (a folder, pipe or device): nothing is read"));
}

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TestPackage)
#include "tst_package.moc"
