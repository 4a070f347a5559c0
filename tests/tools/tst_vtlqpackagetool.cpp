// vtlq-package run on small packages: what it prints, where, and its exit code.
#include "VTLQTestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using VTLQTest::ZipEntry;

// What stands at the package path the tool is given.
enum PackageFile { Present, Unreadable, Missing, Directory };

// The expected digests are written out as fixed hex text, unlike entryLine, which computes them
// with QCryptographicHash. Rows pair kAbcSha256 with entries holding "abc" and kHelloSha256 with
// "hello", so those rows check the tool against text rather than against this file's own hashing.
const char kAbcSha256[] = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
const char kHelloSha256[] = "2cf24dba5fb0a30e26e83b2ac5b9e29e1b161e5c1fa7425e73043362938b9824";

// A style.json whose "style" array is empty. Rows that test something else include it so the run
// does not end with the "no style.json" failure and exit 1, and so it adds no style lines.
const QByteArray kEmptySheet = R"({"style": []})";

// The deflate flag defaults to true. The first row passes false for "A.txt" and still expects the
// same listing format as the other entries.
ZipEntry entry(const QByteArray& name, const QByteArray& data, bool deflate = true)
{
    return ZipEntry{name, data, deflate};
}

// A pattern matching exactly this text.
QString literal(const QString& text)
{
    // Escapes regex metacharacters, so a path or key containing dots, brackets or backslashes
    // matches only itself once compareLines wraps it in ^ and $.
    return QRegularExpression::escape(text);
}

// The listing line of an entry, with its digest computed here.
QString entryLine(const QString& key, const QByteArray& data)
{
    // Builds "key, tab, size, tab, digest" as an escaped pattern. For example, key "logo.png" with
    // data "first" gives "logo.png\t5\t" followed by the 64 lowercase hex digits of its SHA-256.
    return literal(key + QStringLiteral("\t%1\t").arg(data.size()) +
                   QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

QStringList linesOf(const QByteArray& output)
{
    // Splits on '\n' only. A trailing newline leaves an empty last string, which is dropped, so
    // "a\n" gives one line and empty output gives none.
    QStringList lines = QString::fromUtf8(output).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Every line matches its pattern, in order, and there are no more lines than patterns.
void compareLines(const QByteArray& output, const QStringList& patterns, const QString& packagePath)
{
    const QStringList lines = linesOf(output);
    // The count is checked before any matching, so a missing or extra line fails with the whole
    // output printed instead of pairing lines by position.
    QVERIFY2(lines.size() == patterns.size(), qPrintable(QStringLiteral("got:\n") + lines.join(QLatin1Char('\n'))));
    for (int i = 0; i < lines.size(); ++i) {
        QString pattern = patterns.at(i);
        // Each "{pkg}" in a pattern becomes the escaped temporary path, so rows can name the
        // package file before it exists.
        pattern.replace(QStringLiteral("{pkg}"), literal(packagePath));
        // The anchors make a pattern match the whole line, not just part of it. A malformed
        // pattern fails the isValid check with its text shown, rather than simply never matching.
        const QRegularExpression expression(QLatin1Char('^') + pattern + QLatin1Char('$'));
        QVERIFY2(expression.isValid(), qPrintable(pattern));
        QVERIFY2(expression.match(lines.at(i)).hasMatch(),
                 qPrintable(QStringLiteral("line %1: %2\ndoes not match: %3").arg(i).arg(lines.at(i), pattern)));
    }
}

// Holds six definitions, indexed 0 to 5. Entries 0, 1 and 5 are expected as style lines. Entry 2
// (a second type-1 "btn"), entry 3 (type 7) and entry 4 (no "type") are expected as ignored,
// reported with the zero-based index as "style[n]".
const QByteArray kStyleSheet = R"({"style": [
    {"type": 1, "name": "btn", "img": "btn.png", "margin": [1, 2, 3, 4], "repeatCenter": true},
    {"type": 2, "name": "title", "family": "Sans", "size": 14, "clr": "80ff0000", "bold": true, "hor": 1},
    {"type": 1, "name": "btn", "clr": "ff000000"},
    {"type": 7, "name": "odd"},
    {"name": "typeless"},
    {"type": 1, "name": "panel", "drawImg": false, "clr": "80ff0000", "border": true, "borderSize": 2,
     "leftBorder": false}
]})";

} // namespace

class TestPackageTool : public QObject {
    Q_OBJECT

private slots:
    void run_data();
    void run();
};

// Each row is one run of the tool, checked by run().
void TestPackageTool::run_data()
{
    // "file" holds a PackageFile value as an int. "out" and "err" are lists of per-line regex
    // patterns, one pattern per expected line, in order.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("file");
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("out");
    QTest::addColumn<QStringList>("err");

    const QStringList plain{QStringLiteral("{pkg}")};
    const QStringList withStyles{QStringLiteral("--styles"), QStringLiteral("{pkg}")};
    const QString sheetLine = entryLine(QStringLiteral("style.json"), kEmptySheet);

    // "A.txt" is listed as "a.txt" and comes first, although it was added after "style.json" and
    // "b.txt".
    QTest::newRow("entries sorted by key, names lower-cased")
        << plain << int(Present)
        << VTLQTest::zipBytes({entry("style.json", kEmptySheet), entry("b.txt", "abc"), entry("A.txt", "hello", false)})
        << 0
        << QStringList{literal(QStringLiteral("a.txt\t5\t") + kHelloSha256),
                       literal(QStringLiteral("b.txt\t3\t") + kAbcSha256), sheetLine}
        << QStringList();
    // "Logo.png" and "LOGO.PNG" both lower-case to "logo.png". Only the first entry's data "first"
    // is listed, the later entry is reported on stderr naming the key it collided with, and the
    // exit code stays 0.
    QTest::newRow("case twin: the first entry wins, the second is reported")
        << plain << int(Present)
        << VTLQTest::zipBytes(
               {entry("Logo.png", "first"), entry("style.json", kEmptySheet), entry("LOGO.PNG", "second")})
        << 0 << QStringList{entryLine(QStringLiteral("logo.png"), "first"), sheetLine}
        << QStringList{R"({pkg}: entry "LOGO\.PNG": not loaded: .*"logo\.png".*)"};
    // The entry "images/" with empty data is left out of the listing and reported instead; the run
    // still exits 0.
    QTest::newRow("directory entry is reported as not loaded")
        << plain << int(Present) << VTLQTest::zipBytes({entry("images/", ""), entry("style.json", kEmptySheet)}) << 0
        << QStringList{sheetLine} << QStringList{R"({pkg}: entry "images/": not loaded: .+)"};
    // The key keeps its backslash in the listing. In the raw-string err pattern, "\\" is a regex
    // escape that matches the one backslash.
    QTest::newRow("key with a backslash is loaded but unreachable")
        << plain << int(Present)
        << VTLQTest::zipBytes({entry("images\\btn.png", "abc"), entry("style.json", kEmptySheet)}) << 0
        << QStringList{literal(QStringLiteral("images\\btn.png\t3\t") + kAbcSha256), sheetLine}
        << QStringList{R"({pkg}: entry "images\\btn\.png": warning: loaded but never found.*)"};
    // The C++ text "a\\x09b" is the four characters backslash, x, 0, 9 between a and b. The real
    // tab in the key must print that way so each line keeps exactly three tab-separated fields.
    QTest::newRow("control bytes in a key are escaped")
        << plain << int(Present) << VTLQTest::zipBytes({entry("a\tb", "abc"), entry("style.json", kEmptySheet)}) << 0
        << QStringList{literal(QStringLiteral("a\\x09b\t3\t") + kAbcSha256), sheetLine} << QStringList();

    // Entries are still listed on stdout before the failure is reported with exit 1.
    QTest::newRow("no style.json: entries listed, exit 1 with the reason")
        << plain << int(Present) << VTLQTest::zipBytes({entry("a.txt", "abc")}) << 1
        << QStringList{literal(QStringLiteral("a.txt\t3\t") + kAbcSha256)}
        << QStringList{R"({pkg}: loadPackage returned false: .*no style\.json.*)"};
    // The empty entry is skipped during loading, so it is not listed, and its skip notice comes
    // before the "no style.json" failure.
    QTest::newRow("empty style.json is skipped, so there is none")
        << plain << int(Present) << VTLQTest::zipBytes({entry("style.json", "")}) << 1 << QStringList()
        << QStringList{R"({pkg}: entry "style\.json": not loaded: .*empty.*)",
                       R"({pkg}: loadPackage returned false: .*no style\.json.*)"};
    QTest::newRow("invalid JSON: the parser's message with its line")
        << plain << int(Present) << VTLQTest::zipBytes({entry("style.json", "{\n\"style\": [\n}")}) << 1
        << QStringList{entryLine(QStringLiteral("style.json"), "{\n\"style\": [\n}")}
        << QStringList{R"({pkg}: loadPackage returned false: style\.json is not valid JSON: line 3, column \d+: .+)"};
    // Bytes that are not an archive give no listing at all, only the failure and exit 1.
    QTest::newRow("not a ZIP archive") << plain << int(Present) << QByteArray("hello, world") << 1 << QStringList()
                                       << QStringList{R"({pkg}: loadPackage returned false: not a ZIP archive)"};

    // The same archive bytes are reused by the --styles rows, the two-package row, the
    // unknown-option row and the unreadable-file row.
    const QByteArray styled = VTLQTest::zipBytes({entry("style.json", kStyleSheet)});
    // Style lines follow the listing. Image styles "btn" and "panel" come before the font style
    // "title", though "title" precedes "panel" in the sheet. "left" is missing from panel's border
    // sides because its "leftBorder" is false.
    QTest::newRow("--styles lists styles read and definitions ignored")
        << withStyles << int(Present) << styled << 0
        << QStringList{entryLine(QStringLiteral("style.json"), kStyleSheet),
                       literal(R"(image style "btn": nine-patch img "btn.png", margin [1, 2, 3, 4], centre tiled)"),
                       literal(
                           R"(image style "panel": fill clr 80ff0000, round 0, border 2 px borderclr ffffffff on top )"
                           R"(right bottom)"),
                       literal(R"(font style "title": family "Sans", size 14 px, clr ff0000, bold, hor 1 (centre), )"
                               R"(ver 1 (centre), x 0, y 0, horizontal)")}
        << QStringList{R"({pkg}: style\.json: style\[2\] "btn": ignored: duplicate image style name)",
                       R"({pkg}: style\.json: style\[3\] "odd": ignored: unknown type 7\b.*)",
                       R"({pkg}: style\.json: style\[4\] "typeless": ignored: no "type")"};
    QTest::newRow("without --styles no style lines")
        << plain << int(Present) << styled << 0 << QStringList{entryLine(QStringLiteral("style.json"), kStyleSheet)}
        << QStringList();

    // This is a regex, so the brackets are escaped; otherwise "[--styles]" would be read as a
    // character class.
    const QString usage = QStringLiteral(R"(usage: vtlq-package \[--styles\] PACKAGE)");
    // Usage errors exit 2 with nothing on stdout, and the usage line follows the specific message.
    QTest::newRow("usage: no package") << QStringList() << int(Present) << QByteArray() << 2 << QStringList()
                                       << QStringList{QStringLiteral("vtlq-package: no PACKAGE given"), usage};
    QTest::newRow("usage: two packages") << QStringList{QStringLiteral("{pkg}"), QStringLiteral("{pkg}")}
                                         << int(Present) << styled << 2 << QStringList()
                                         << QStringList{QStringLiteral("vtlq-package: one PACKAGE expected, 2 given"),
                                                        usage};
    // "--style" is one letter short of "--styles" and must be rejected as unknown, not taken as a
    // prefix.
    QTest::newRow("usage: unknown option")
        << QStringList{QStringLiteral("--style"), QStringLiteral("{pkg}")} << int(Present) << styled << 2
        << QStringList() << QStringList{QStringLiteral("vtlq-package: unknown option --style"), usage};
    // Problems with the package path exit 2, like usage errors, not 1 like a package that fails to
    // load.
    QTest::newRow("missing file") << plain << int(Missing) << QByteArray() << 2 << QStringList()
                                  << QStringList{QStringLiteral("{pkg}: no such file")};
    // The styled bytes are written first, so only the permissions keep the tool from reading the
    // file.
    QTest::newRow("unreadable file") << plain << int(Unreadable) << styled << 2 << QStringList()
                                     << QStringList{QStringLiteral("{pkg}: cannot be read: .+")};
    // Nothing is written here; run() creates a directory at the package path instead.
    QTest::newRow("directory") << plain << int(Directory) << QByteArray() << 2 << QStringList()
                               << QStringList{QStringLiteral("{pkg}: is a directory, not a package file")};
}

void TestPackageTool::run()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, file);
    QFETCH(QByteArray, package);
    QFETCH(int, exitCode);
    QFETCH(QStringList, out);
    QFETCH(QStringList, err);

    // The directory and everything in it are removed when this row's run ends.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Every row uses the name "Skin.data"; the {pkg} patterns match whatever full path this gives.
    const QString path = dir.filePath(QStringLiteral("Skin.data"));
    if (file == Present || file == Unreadable) {
        QFile packageFile(path);
        QVERIFY(packageFile.open(QIODevice::WriteOnly));
        packageFile.write(package);
    }
    if (file == Unreadable) {
        // Only owner-write is left. If the probe can still open the file for reading, the row is
        // skipped rather than failed, since the tool could read it too.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        QFile probe(path);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("file permissions do not stop this user (root) from reading");
    } else if (file == Directory) {
        // Missing leaves the path empty; Directory puts a directory where the file would be.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Skin.data")));
    }
    // replaceInStrings replaces the placeholder inside each argument with the real path.
    arguments.replaceInStrings(QStringLiteral("{pkg}"), path);

    const VTLQTest::ToolRun run = VTLQTest::runTool(QStringLiteral(VTLQ_PACKAGE_TOOL), arguments);
    // An exit code of -1 is taken as a crash or unfinished run. It is checked first so that case
    // is named plainly instead of showing up as mismatched output.
    QVERIFY2(run.exitCode != -1, "vtlq-package crashed or did not finish");
    compareLines(run.outputText.toUtf8(), out, path);
    compareLines(run.errors.toUtf8(), err, path);
    // The exit code is compared last, so any mismatch in stdout or stderr is reported first, with
    // the full text.
    QCOMPARE(run.exitCode, exitCode);
}

// Uses a core application without a GUI; the test only writes files and runs a process.
QTEST_GUILESS_MAIN(TestPackageTool)
#include "tst_vtlqpackagetool.moc"
