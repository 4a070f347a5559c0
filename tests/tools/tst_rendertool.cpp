// vtlq-render on a small package: the picture's pixels, the control listing, states, and the
// messages and exit codes of what can go wrong.
#include "VTLQTestSupport.h"

#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

using PixelChecks = QVector<QPair<QPoint, QColor>>;

// Each colour matches the "clr" of one style in kStyles once its leading ff alpha is read past, so
// a pixel check compares a picture against what that style paints.
const QColor kBack(0x10, 0x20, 0x30);
const QColor kNormal(0, 0, 255);
const QColor kHover(0, 255, 0);
const QColor kPressed(255, 0, 0);
const QColor kDisabled(0x40, 0x40, 0x40);
const QColor kPanel(128, 128, 128); // a container without a style

// Five solid fills with drawImg false, which the descriptions pick by slot; the package keeps them
// in its style.json, and the copy in the skin folder gives them to the loose description as well.
const char kStyles[] = R"({"style": [
    {"name": "rtBack", "type": 1, "drawImg": false, "clr": "ff102030"},
    {"name": "rtNormal", "type": 1, "drawImg": false, "clr": "ff0000ff"},
    {"name": "rtHover", "type": 1, "drawImg": false, "clr": "ff00ff00"},
    {"name": "rtPressed", "type": 1, "drawImg": false, "clr": "ffff0000"},
    {"name": "rtDisabled", "type": 1, "drawImg": false, "clr": "ff404040"}]})";

// A background following the window, a fixed button, and a row of two unnamed canvases
// anchored to the bottom-right corner.
const char kWindow[] = R"({"w": 200, "h": 100, "elements": [
    {"type": "qtcontainer", "name": "back", "layout": {"type": 1}, "style": [["rtBack", 0, 0]], "child": [
        {"type": "qtbutton", "name": "ok", "x": 10, "y": 10, "w": 40, "h": 20,
         "style": [["rtNormal", 0, 0], ["rtHover", 0, 1], ["rtPressed", 0, 2], ["rtDisabled", 0, 3]]},
        {"type": "qtcontainer", "name": "row", "w": 100, "h": 30,
         "layout": {"type": 0, "hor": 2, "ver": 2, "x": 5, "y": 5}, "attr": {"childLayout": 0, "space": 4},
         "child": [{"type": "canvas", "w": 20, "h": 10}, {"type": "canvas", "w": 20, "h": 10}]}]}]})";

// A list whose items are blue over its dark background: designer mode fills it.
const char kItems[] = R"({"w": 200, "h": 100, "elements": [
    {"type": "qtlist", "name": "items", "x": 0, "y": 0, "w": 200, "h": 100,
     "style": [["rtBack", 0, 0], ["rtNormal", 0, 2]]}]})";

// A picture stretched over a 20 x 10 window: "images/rt.png" has an @2x variant,
// "images/rt1.png" the same pixels and none.
const char kPicture[] = R"({"w": 20, "h": 10, "elements": [
    {"type": "qtpicture", "x": 0, "y": 0, "w": 20, "h": 10, "attr": {"path": "images/rt.png"}}]})";
// Differs from kPicture only in its path, so the two scale-2 rows set a picture that has an @2x
// variant against one that has none.
const char kPlainPicture[] = R"({"w": 20, "h": 10, "elements": [
    {"type": "qtpicture", "x": 0, "y": 0, "w": 20, "h": 10, "attr": {"path": "images/rt1.png"}}]})";

// Columns of `colours` from left to right, `height` pixels high.
QImage columns(const QVector<QColor>& colours, int height)
{
    // One pixel column per colour: columns({kPressed, kNormal}, 2) gives a 2 x 2 image, red at x 0
    // and blue at x 1. Stretched over the 20-pixel-wide window at scale 1, that makes 10 pixels of
    // each.
    QImage image(colours.size(), height, QImage::Format_ARGB32);
    for (int x = 0; x < colours.size(); ++x) {
        for (int y = 0; y < height; ++y)
            image.setPixelColor(x, y, colours[x]);
    }
    return image;
}

// Each line gives depth, type, name ("-" when unnamed), x, y, width and height, with positions
// relative to the parent. The row sits 5 pixels from the bottom-right of its 200 x 100 parent: 200
// - 100 - 5 = 95 and 100 - 30 - 5 = 65. Its canvases start after a 4-pixel space and stand 4
// apart: 4, then 4 + 20 + 4 = 28.
const QStringList kListing = {
    "0 qtcontainer back 0 0 200 100", "1 qtbutton ok 10 10 40 20", "1 qtcontainer row 95 65 100 30",
    "2 canvas - 4 0 20 10",           "2 canvas - 28 0 20 10",
};

} // namespace

// Each data-driven slot goes through run(), which leaves the exit code, output lines and error
// text in members for the slot to check; initTestCase builds the package and the skin folder that
// every row reads.
class TestRenderTool : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void rendering_data();
    void rendering();
    void failures_data();
    void failures();
    void unreadStylesAndKeys_data();
    void unreadStylesAndKeys();
    void outputIsAnInput_data();
    void outputIsAnInput();

private:
    // Runs the tool with @PKG, @DIR and @OUT replaced; false when it did not finish.
    bool run(QStringList arguments);

    // The tool runs in this folder, so relative paths in the rows, such as badstyle.data,
    // skin/Loose.json and render.data, name files in it.
    QTemporaryDir m_dir;
    QString m_package;
    QString m_output;
    // -1 means the tool did not finish, and run() then returns false.
    int m_exitCode = -1;
    // One entry per line the tool printed; rendering() compares it whole against the expected
    // listing.
    QStringList m_stdout;
    QString m_stderr;
};

void TestRenderTool::initTestCase()
{
    m_package = m_dir.filePath(QStringLiteral("render.data"));
    // Besides the working descriptions, three entries each carry one fault for the failures rows:
    // Broken.json a doubled comma, Marked.json a UTF-8 byte-order mark before kWindow, and
    // Deep.json 1001 nested arrays.
    QVERIFY(VTLQTest::writeZip(
        m_package, {{"style.json", kStyles},
                    {"Win.json", kWindow},
                    {"Items.json", kItems},
                    {"Pic.json", kPicture},
                    {"Pic1.json", kPlainPicture},
                    // 1x: red then blue; 2x: one device column green, three blue.
                    {"images/rt.png", VTLQTest::pngBytes(columns({kPressed, kNormal}, 2))},
                    {"images/rt1.png", VTLQTest::pngBytes(columns({kPressed, kNormal}, 2))},
                    {"images/rt@2x.png", VTLQTest::pngBytes(columns({kHover, kNormal, kNormal, kNormal}, 4))},
                    {"Broken.json", R"({"elements": [{"type": "qtbutton",, }]})"},
                    {"Marked.json", QByteArray("\xEF\xBB\xBF") + kWindow},
                    {"Deep.json", "{\"elements\": " + QByteArray(1001, '[') + QByteArray(1001, ']') + "}"}}));
    // The style sheet stops after its 11 characters, so its failure row expects the error at
    // column 12, just past the end.
    QVERIFY(VTLQTest::writeZip(m_dir.filePath(QStringLiteral("badstyle.data")),
                               {{"style.json", R"({"style": [)"}, {"Win.json", kWindow}}));
    // --dir finds Panoptra.data and loose descriptions in the folder it names.
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("skin")));
    // Copied under this name into skin, so --dir finds a package beside Loose.json; the rtHover
    // that the loose button uses comes from this package's style.json.
    QVERIFY(QFile::copy(m_package, m_dir.filePath(QStringLiteral("skin/Panoptra.data"))));
    // A 30 x 20 button painted with rtHover, so the folder row expects the listing "0 qtbutton
    // loose 0 0 30 20" and green at (15, 10).
    QFile loose(m_dir.filePath(QStringLiteral("skin/Loose.json")));
    QVERIFY(loose.open(QIODevice::WriteOnly));
    loose.write(R"({"w": 30, "h": 20, "elements": [{"type": "qtbutton", "name": "loose", "w": 30, "h": 20,
                    "style": [["rtHover", 0, 0]]}]})");
}

bool TestRenderTool::run(QStringList arguments)
{
    m_output = m_dir.filePath(QStringLiteral("out.png"));
    // Deleting the old picture first lets failures() and outputIsAnInput() take a missing out.png
    // as proof that this run wrote nothing. It also means rendering() loads a null 0 x 0 image
    // when no output was asked for.
    QFile::remove(m_output);
    // replaceInStrings replaces substrings, so "@DIR/Loose.json" becomes the full path of
    // Loose.json inside the skin folder.
    arguments.replaceInStrings(QStringLiteral("@PKG"), m_package);
    arguments.replaceInStrings(QStringLiteral("@DIR"), m_dir.filePath(QStringLiteral("skin")));
    arguments.replaceInStrings(QStringLiteral("@OUT"), m_output);
    const VTLQTest::ToolRun run = VTLQTest::runTool(QStringLiteral(VTLQ_RENDER_TOOL), arguments, m_dir.path());
    m_exitCode = run.exitCode;
    m_stdout = run.output;
    m_stderr = run.errors;
    // Any exit code counts as finished, including the failures' 1 and 2.
    return run.exitCode != -1;
}

void TestRenderTool::rendering_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("listing");
    QTest::addColumn<QSize>("size"); // 0 x 0: no picture
    QTest::addColumn<PixelChecks>("pixels");

    const QStringList package = {"--package", "@PKG"};
    // These points follow the layout of kListing. (30, 20) lies inside the button's 10..49 x
    // 10..29, and (150, 90) and (194, 94) lie in the row's 95..194 x 65..94, with (194, 94) its
    // last pixel. (5, 5) and (199, 99) fall on the background outside both.
    const PixelChecks asDescribed = {
        {{5, 5}, kBack}, {{30, 20}, kNormal}, {{150, 90}, kPanel}, {{194, 94}, kPanel}, {{199, 99}, kBack}};
    QTest::newRow("picture and listing") << package + QStringList{"--list", "Win.json", "@OUT"} << kListing
                                         << QSize(200, 100) << asDescribed;
    QTest::newRow("picture only") << package + QStringList{"Win.json", "@OUT"} << QStringList() << QSize(200, 100)
                                  << asDescribed;
    QTest::newRow("listing only") << package + QStringList{"--list", "Win.json"} << kListing << QSize(0, 0)
                                  << PixelChecks();
    // At 300 x 150 the background follows the window and the row stays anchored: 300 - 100 - 5 =
    // 195 and 150 - 30 - 5 = 115. So (250, 140) now lies in the row and (150, 90) on the
    // background, while the fixed button stays where it was.
    QTest::newRow("resized window re-lays out")
        << package + QStringList{"--size", "300x150", "--list", "Win.json", "@OUT"}
        << QStringList{"0 qtcontainer back 0 0 300 150", "1 qtbutton ok 10 10 40 20",
                       "1 qtcontainer row 195 115 100 30", "2 canvas - 4 0 20 10", "2 canvas - 28 0 20 10"}
        << QSize(300, 150) << PixelChecks{{{250, 140}, kPanel}, {{150, 90}, kBack}, {{30, 20}, kNormal}};
    // --state takes control=state as a separate argument here and joined with "=" in the pressed
    // row, so both forms are tried; hover, pressed and disabled pick the button's styles at slots
    // 1, 2 and 3.
    QTest::newRow("hover") << package + QStringList{"--state", "ok=hover", "Win.json", "@OUT"} << QStringList()
                           << QSize(200, 100) << PixelChecks{{{30, 20}, kHover}};
    QTest::newRow("pressed") << package + QStringList{"--state=ok=pressed", "Win.json", "@OUT"} << QStringList()
                             << QSize(200, 100) << PixelChecks{{{30, 20}, kPressed}};
    QTest::newRow("disabled") << package + QStringList{"--state", "ok=disabled", "Win.json", "@OUT"} << QStringList()
                              << QSize(200, 100) << PixelChecks{{{30, 20}, kDisabled}};
    // Without --designer the list holds no items and shows only its rtBack background.
    QTest::newRow("item views empty") << package + QStringList{"Items.json", "@OUT"} << QStringList() << QSize(200, 100)
                                      << PixelChecks{{{5, 5}, kBack}, {{100, 90}, kBack}};
    // Designer mode fills the list with items, which take the slot 2 style, so points that were
    // background turn blue.
    QTest::newRow("designer mode fills item views")
        << package + QStringList{"--designer", "Items.json", "@OUT"} << QStringList() << QSize(200, 100)
        << PixelChecks{{{5, 5}, kNormal}, {{100, 90}, kNormal}};
    // No --package is given: the styles come from Panoptra.data in the folder, and the description
    // is the loose file beside it.
    QTest::newRow("folder with its package and a loose description")
        << QStringList{"--dir", "@DIR", "--list", "Loose.json", "@OUT"} << QStringList{"0 qtbutton loose 0 0 30 20"}
        << QSize(30, 20) << PixelChecks{{{15, 10}, kHover}};
    // At scale 2 each column of the 2x image covers 10 device pixels, of the 1x image 20.
    QTest::newRow("scale 2 paints the @2x image")
        << package + QStringList{"--scale", "2", "Pic.json", "@OUT"} << QStringList() << QSize(40, 20)
        << PixelChecks{{{0, 0}, kHover}, {{9, 19}, kHover}, {{10, 0}, kNormal}, {{39, 19}, kNormal}};
    // Without an @2x file, the 2 x 2 picture is stretched over 40 device pixels: 20 red columns,
    // then 20 blue.
    QTest::newRow("scale 2 without a variant paints the 1x image")
        << package + QStringList{"--scale=2", "Pic1.json", "@OUT"} << QStringList() << QSize(40, 20)
        << PixelChecks{{{0, 0}, kPressed}, {{19, 19}, kPressed}, {{20, 0}, kNormal}, {{39, 19}, kNormal}};
    // At scale 1 the @2x file is not used: two columns of 10 pixels, red then blue, in a 20 x 10
    // picture.
    QTest::newRow("scale 1 paints the 1x image")
        << package + QStringList{"--scale", "1", "Pic.json", "@OUT"} << QStringList() << QSize(20, 10)
        << PixelChecks{{{0, 0}, kPressed}, {{9, 9}, kPressed}, {{10, 0}, kNormal}, {{19, 9}, kNormal}};
}

void TestRenderTool::rendering()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, listing);
    QFETCH(QSize, size);
    QFETCH(PixelChecks, pixels);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    if (QTest::currentDataTag() == QLatin1String("designer mode fills item views"))
        QSKIP("Qt 6 draws the sample texts a pixel higher, over (5, 5), and its list widget keeps the "
              "contents as wide as the viewport was before the vertical scroll bar showed: a "
              "horizontal scroll bar covers (100, 90)");
#endif

    // A tool that did not finish fails here, before its exit code is read; on a non-zero exit the
    // error text is printed.
    QVERIFY(run(arguments));
    QVERIFY2(m_exitCode == 0, qPrintable(m_stderr));
    // Rows without --list expect nothing at all on standard output.
    QCOMPARE(m_stdout, listing);
    // Loading an absent file gives a null image of size 0 x 0, which is what the listing-only row
    // expects.
    const QImage picture(m_output);
    QCOMPARE(picture.size(), size);
    for (const auto& check : pixels)
        QCOMPARE(picture.pixelColor(check.first), check.second);
}

// Exit code 2 is expected for a bad command line or for a package or folder that cannot be opened.
// Code 1 is expected for problems found in what the tool reads: a bad description, a bad style
// sheet, or a --state control that the description lacks.
void TestRenderTool::failures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    // Messages are matched as substrings of the error text, so a row checks only the part that
    // matters to it.
    QTest::newRow("missing package") << QStringList{"--package", "nosuch.data", "Win.json", "@OUT"} << 2
                                     << "nosuch.data: error: no such file";
    QTest::newRow("not a package") << QStringList{"--package", "skin/Loose.json", "Win.json", "@OUT"} << 2
                                   << "not a resource package";
    QTest::newRow("missing folder") << QStringList{"--dir", "nosuch", "Win.json", "@OUT"} << 2
                                    << "--dir nosuch: error: no such folder";
    QTest::newRow("missing description") << QStringList{"--package", "@PKG", "Nope.json", "@OUT"} << 1
                                         << "Nope.json: error: window description not found";
    // Wni.json is two swapped letters away from Win.json, which the tool is expected to suggest.
    QTest::newRow("description name with a slip")
        << QStringList{"--package", "@PKG", "Wni.json", "@OUT"} << 1 << "(did you mean \"Win.json\"?)";
    // Column 35 is the second of the two commas after "qtbutton".
    QTest::newRow("invalid JSON") << QStringList{"--package", "@PKG", "Broken.json", "@OUT"} << 1
                                  << "render.data:Broken.json:1:35: (root): error: not valid JSON: Missing '}'";
    QTest::newRow("byte-order mark, which the library cannot read")
        << QStringList{"--package", "@PKG", "Marked.json", "@OUT"} << 1
        << "render.data:Marked.json:1:1: (root): error: the file starts with a UTF-8 byte-order mark";
    QTest::newRow("JSON nested too deep") << QStringList{"--package", "@PKG", "Deep.json", "@OUT"} << 1
                                          << "render.data:Deep.json:1:1: (root): error: nesting too deep";
    QTest::newRow("style sheet not valid JSON")
        << QStringList{"--package", "badstyle.data", "Win.json", "@OUT"} << 1
        << "badstyle.data:style.json:1:12: (root): error: not valid JSON: Syntax error";
    QTest::newRow("unknown control in --state")
        << QStringList{"--package", "@PKG", "--state", "nosuch=hover", "Win.json", "@OUT"} << 1
        << "no control named \"nosuch\"";
    // An unknown state name is a command-line error (2), whereas an unknown control can only be
    // found in the description and fails with 1.
    QTest::newRow("unknown state") << QStringList{"--package", "@PKG", "--state", "ok=glowing", "Win.json", "@OUT"} << 2
                                   << "--state \"ok=glowing\"";
    // The states sheet has a "normal" column, but a control is normal unless asked otherwise.
    QTest::newRow("normal is no state request")
        << QStringList{"--package", "@PKG", "--state", "ok=normal", "Win.json", "@OUT"} << 2 << "--state \"ok=normal\"";
    // A size that is not a width x height pair like 300x150 is refused.
    QTest::newRow("bad size") << QStringList{"--package", "@PKG", "--size", "200", "Win.json", "@OUT"} << 2
                              << "--size \"200\"";
    QTest::newRow("size beyond the window limit")
        << QStringList{"--package", "@PKG", "--size", "9000x10", "Win.json", "@OUT"} << 2 << "--size \"9000x10\"";
    // Zero, five, a fraction and a word cover each way a value can fall outside the whole numbers
    // from 1 to 4.
    for (const char* scale : {"0", "5", "1.5", "two"})
        QTest::newRow(qPrintable(QStringLiteral("scale %1").arg(QLatin1String(scale))))
            << QStringList{"--package", "@PKG", "--scale", scale, "Pic.json", "@OUT"} << 2
            << QStringLiteral("--scale \"%1\": expected a whole number from 1 to 4").arg(QLatin1String(scale));
    QTest::newRow("unknown option") << QStringList{"--packages", "@PKG", "Win.json", "@OUT"} << 2
                                    << "unknown option --packages";
    QTest::newRow("no description") << QStringList{"--package", "@PKG"} << 2 << "no DESCRIPTION given";
    // With neither --list nor an output path, the tool has nothing to produce.
    QTest::newRow("nothing to do") << QStringList{"--package", "@PKG", "Win.json"} << 2 << "nothing to do";
}

void TestRenderTool::failures()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    QVERIFY(run(arguments));
    QCOMPARE(m_exitCode, exitCode);
    QVERIFY2(m_stderr.contains(message), qPrintable(m_stderr));
    // Since run() deleted out.png beforehand, this shows that a failing tool wrote no picture.
    QVERIFY(!QFile::exists(m_output));
}

// Each row places one element alone in a window. The warnings are the expected error lines, in
// order, with their leading file, line and column removed.
void TestRenderTool::unreadStylesAndKeys_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QStringList>("warnings");

    // A button's slot 0 wants an image style and its slot 7 a font style, so each missing name is
    // reported with the kind its slot needs; txtX and text are keys the button reads and draw no
    // warning.
    QTest::newRow("slots and keys the button reads")
        << QByteArray(R"({"type": "qtbutton", "style": [["a", 0, 0], ["b", 0, 7]], "attr": {"txtX": 1, "text": "t"}})")
        << QStringList{R"(elements[0].style[0][0] (qtbutton): error: style.json defines no image style "a"; ignored)",
                       R"(elements[0].style[1][0] (qtbutton): error: style.json defines no font style "b"; ignored)"};
    // Slot 3 is in range, so only its missing name is reported. Slot 8 is out of range and is
    // reported at style[1], with no name check for "b".
    QTest::newRow("button slot beyond its two groups")
        << QByteArray(R"({"type": "qtbutton", "style": [["a", 0, 3], ["b", 0, 8]], "tooltip": "t"})")
        << QStringList{
               R"(elements[0].style[0][0] (qtbutton): error: style.json defines no image style "a"; ignored)",
               R"(elements[0].style[1] (qtbutton): error: "qtbutton" reads no style slot 8; ignored (it reads 0-3 background (image style; 0 every state, 1 hover, 2 pressed, 3 disabled), 4-7 caption (font style; 4 every state, 5 hover, 6 pressed, 7 disabled)))"};
    // A container reads space, so only text is reported.
    QTest::newRow("keys are per type: a container has no text")
        << QByteArray(R"({"type": "qtcontainer", "attr": {"space": 2, "text": "t"}})")
        << QStringList{
               R"(elements[0].attr.text (qtcontainer): error: "qtcontainer" reads no such "attr" key; ignored (it reads childLayout, space))"};
    // txtx differs from txtX only in case, so the tool is expected to name txtX as the likely key.
    QTest::newRow("key names are case-sensitive")
        << QByteArray(R"({"type": "qtbutton", "attr": {"txtx": 1}, "tooltip": "t"})")
        << QStringList{
               R"(elements[0].attr.txtx (qtbutton): error: "qtbutton" reads no such "attr" key (did you mean "txtX"?); ignored (it reads hasIcon, iconPath, text, hotIconPath, showText, iconHor, iconVer, iconX, iconY, txtX, txtY))"};
    // The same name "a" is checked slot by slot: at slot 9 it is looked up as a font style, while
    // slots 10 and -1 are refused before any lookup, so the missing name is reported only once.
    QTest::newRow("check box reads slots 0 to 9 only")
        << QByteArray(R"({"type": "qtcheckbox", "style": [["a", 0, 9], ["a", 0, 10], ["a", 0, -1]], "tooltip": "t"})")
        << QStringList{
               R"(elements[0].style[0][0] (qtcheckbox): error: style.json defines no font style "a"; ignored)",
               R"(elements[0].style[1] (qtcheckbox): error: "qtcheckbox" reads no style slot 10; ignored (it reads 0-3 background, unchecked (image style; 0 every state, 1 hover, 2 pressed, 3 disabled), 4-7 background, checked (image style; 4 every state, 5 hover, 6 pressed, 7 disabled), 8 caption, unchecked (font style), 9 caption, checked (font style)))",
               R"(elements[0].style[2] (qtcheckbox): error: "qtcheckbox" reads no style slot -1; ignored (it reads 0-3 background, unchecked (image style; 0 every state, 1 hover, 2 pressed, 3 disabled), 4-7 background, checked (image style; 4 every state, 5 hover, 6 pressed, 7 disabled), 8 caption, unchecked (font style), 9 caption, checked (font style)))"};
    // The label inside the container is reported under child[0], against the label's own slot
    // list, which has only slot 0.
    QTest::newRow("children are checked by their own type")
        << QByteArray(R"({"type": "qtcontainer", "child": [{"type": "qtlabel", "style": [["a", 0, 1]]}]})")
        << QStringList{
               R"(elements[0].child[0].style[0] (qtlabel): error: "qtlabel" reads no style slot 1; ignored (it reads 0 text (font style)))"};
}

// Warnings do not fail the run: exit code 0 is still expected.
void TestRenderTool::unreadStylesAndKeys()
{
    QFETCH(QByteArray, element);
    QFETCH(QStringList, warnings);

    // Truncate so that each row replaces the previous row's description.
    QFile description(m_dir.filePath(QStringLiteral("skin/Unread.json")));
    QVERIFY(description.open(QIODevice::WriteOnly | QIODevice::Truncate));
    description.write("{\"w\": 40, \"h\": 20, \"elements\": [" + element + "]}");
    description.close();

    // --list with no output path is enough to have the description read and checked.
    QVERIFY(run({"--dir", "@DIR", "--list", "Unread.json"}));
    QCOMPARE(m_exitCode, 0);
    QStringList reported;
    // section() with the pattern at index 1 keeps what follows the "name:line:column: " prefix, so
    // the expectations do not depend on positions. A line without that prefix becomes empty and
    // fails the comparison.
    for (const QString& line : m_stderr.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        reported << line.section(QRegularExpression(QStringLiteral("^[^:]*:\\d+:\\d+: ")), 1);
    // The whole list is compared, so an extra, missing or reordered warning fails.
    QVERIFY2(reported == warnings, qPrintable(m_stderr));
}

// Each row makes the output, or the states sheet, name a file that the tool reads; input names
// that file, whose bytes must survive the run.
void TestRenderTool::outputIsAnInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("input"); // relative to the test's folder

    QTest::newRow("the package") << QStringList{"--package", "@PKG", "Win.json", "render.data"} << "render.data";
    // The same file as render.data, reached through skin/.. instead of directly.
    QTest::newRow("the package, spelt otherwise")
        << QStringList{"--package", "@PKG", "Win.json", "skin/../render.data"} << "render.data";
    // linked.data is a hard link made in outputIsAnInput, a second name for the same file as the
    // package.
    QTest::newRow("a hard link to the package")
        << QStringList{"--package", "@PKG", "Win.json", "linked.data"} << "render.data";
    // Here the states sheet is the file the tool would write, and it is refused just as a picture
    // would be.
    QTest::newRow("the states sheet over the package")
        << QStringList{"--package", "@PKG", "--states-sheet", "render.data", "Win.json", "@OUT"} << "render.data";
    QTest::newRow("the folder's package")
        << QStringList{"--dir", "@DIR", "Loose.json", "@DIR/Panoptra.data"} << "skin/Panoptra.data";
    QTest::newRow("the description") << QStringList{"--dir", "@DIR", "Loose.json", "@DIR/Loose.json"}
                                     << "skin/Loose.json";
    // Loose.json names no image, yet old.png, as a file in the --dir folder, is still expected to
    // be refused.
    QTest::newRow("a file of the folder")
        << QStringList{"--dir", "@DIR", "Loose.json", "@DIR/images/old.png"} << "skin/images/old.png";
}

// Refused before anything is written: the input keeps its bytes, and no picture appears.
void TestRenderTool::outputIsAnInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, input);

    const QDir dir(m_dir.path());
    // mkpath also succeeds when the folder already exists, so every row can repeat this setup.
    QVERIFY(dir.mkpath(QStringLiteral("skin/images")));
    QFile old(dir.filePath(QStringLiteral("skin/images/old.png")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    QVERIFY(old.write(VTLQTest::pngBytes(QSize(2, 2), kHover)) > 0);
    old.close();
    // link() fails when the name is already taken, so the link left by an earlier row is removed
    // first.
    QFile::remove(dir.filePath(QStringLiteral("linked.data")));
    QVERIFY(::link(QFile::encodeName(m_package).constData(),
                   QFile::encodeName(dir.filePath(QStringLiteral("linked.data"))).constData()) == 0);
    QFile file(dir.filePath(input));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    QVERIFY(run(arguments));
    // The refusal uses exit code 2, like the other command-line errors.
    QCOMPARE(m_exitCode, 2);
    QVERIFY2(m_stderr.contains(QStringLiteral(": it is the input ")), qPrintable(m_stderr));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    // The states-sheet row names @OUT as its picture, so this check covers it as well.
    QVERIFY(!QFile::exists(m_output));
}

QTEST_MAIN(TestRenderTool)
#include "tst_rendertool.moc"
