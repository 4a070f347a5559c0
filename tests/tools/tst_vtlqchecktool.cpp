// vtlq-check run on small skin folders and packages, one per kind of problem: the exact
// report lines and the exit code.
#include "VTLQArchiveDoctor.h"
#include "VTLQPainting.h"
#include "VTLQStyles.h"
#include "VTLQTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Files = QMap<QString, QByteArray>;

// Default style sheet for the folder rows. "btn" is an image style with "drawImg" false and an
// eight-digit opaque fill, and "title" is a font style. Rows that reference either name therefore
// get no warnings from the sheet itself, and "clean skin" stays silent.
const QByteArray kSheet = R"({"style": [
 {"name": "btn", "type": 1, "drawImg": false, "clr": "ffffffff"},
 {"name": "title", "type": 2, "clr": "202020", "size": 12}
]})";

// A description with one button whose element is `element` (one line, at line 2).
QByteArray window(const QByteArray& element)
{
    return "{\"w\": 100, \"h\": 50, \"elements\": [\n" + element + "\n]}";
}

// Arrays nested `depth` levels deep.
QByteArray nested(int depth)
{
    // For depth 1001 this gives 1001 '[' then 1001 ']', one level past the 1000 levels that the
    // reader accepts in the "too deep" rows.
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

// A button with a name, full geometry and a tooltip, so it raises no warning. Rows that only test
// the style sheet use it as their element.
const QByteArray kButton = R"({"type": "qtbutton", "name": "ok", "x": 0, "y": 0, "w": 40, "h": 20, "tooltip": "OK"})";

} // namespace

// Qt test class for the check tool. Each *_data function fills a table of rows, and its test
// function writes the row's skin into a temporary folder or package, runs the tool binary and
// compares the exact report lines and the exit code with the row.
class TestCheckTool : public QObject {
    Q_OBJECT

private slots:
    void folderSkins_data();
    void folderSkins();
    void packageEntries_data();
    void packageEntries();
    void folderDescriptionsByTheirNames();
    void referenceIsTheCommittedOne();
    void referenceOfOneType_data();
    void referenceOfOneType();
    void valueChecks_data();
    void valueChecks();
    void geometryWarnings_data();
    void geometryWarnings();

private:
    // Declares the five columns shared by folderSkins_data() and valueChecks_data(), so
    // valueChecks() can reuse the folderSkins() body on its own rows.
    static void addFolderColumns();
    // Writes each map value to the key's path, taken relative to folder. A key such as
    // "images/bad.png" or "Sub/MainFrame.json" gets its subfolders created first.
    void writeFiles(const QString& folder, const Files& files);
    // Runs the tool with the given arguments, stores its standard output text in output and
    // returns its exit code. The error text of the run is dropped here.
    int run(const QStringList& arguments, QString& output);
};

void TestCheckTool::writeFiles(const QString& folder, const Files& files)
{
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        const QString path = QDir(folder).filePath(file.key());
        // mkpath creates every missing folder on the way, so a nested key needs no separate step.
        // It succeeds when the folder already exists.
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        // On failure QVERIFY marks the test failed and returns from this helper only. The caller
        // then goes on to run the tool on an incomplete folder.
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file.value());
    }
}

int TestCheckTool::run(const QStringList& arguments, QString& output)
{
    // VTLQ_CHECK_TOOL is the build-time path of the tool binary. runTool also gathers error
    // output, but only referenceOfOneType() reads it.
    const VTLQTest::ToolRun run = VTLQTest::runTool(QStringLiteral(VTLQ_CHECK_TOOL), arguments);
    output = run.outputText;
    return run.exitCode;
}

// The columns of a skin folder checked by folderSkins().
void TestCheckTool::addFolderColumns()
{
    // "description" is written as Main.json and "sheet" as style.json. "options" go before
    // "--dir". "exitCode" is compared before the lines are.
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("lines"); // "{dir}" stands for the folder
    QTest::addColumn<int>("exitCode");
}

void TestCheckTool::folderSkins_data()
{
    // valueChecks_data() adds the same columns, which lets one test body serve both tables.
    addFolderColumns();

    const QStringList none;
    // Baseline row: default sheet, a silent button, no report lines and exit code 0. Every other
    // row changes one thing from here.
    QTest::newRow("clean skin") << window(kButton) << kSheet << none << QStringList() << 0;
    // "btm" is one letter off "btn", so the report offers the defined name. An error in the
    // description makes the exit code 1.
    QTest::newRow("undefined image style")
        << window(R"({"type": "qtbutton", "style": [["btm", 0, 0]], "tooltip": "OK"})") << kSheet << none
        << QStringList{R"({dir}/Main.json:2:33: elements[0].style[0][0] (qtbutton): error: style.json defines no image style "btm" (did you mean "btn"?); ignored)"}
        << 1;
    // Slot 4 of a qtbutton takes a font style, per the expected line, so the image style "btn" is
    // rejected there. The position points at the style name, inside the inner array.
    QTest::newRow("image style in a font slot")
        << window(R"({"type": "qtbutton", "style": [["btn", 0, 4]], "tooltip": "OK"})") << kSheet << none
        << QStringList{R"({dir}/Main.json:2:33: elements[0].style[0][0] (qtbutton): error: "btn" is an image style, but this slot takes a font style; ignored)"}
        << 1;
    // Column 31 is the inner "[" of the first style entry, so the whole entry elements[0].style[0]
    // is reported, not its name. The message lists the only slot qtlabel reads.
    QTest::newRow("slot the control does not read")
        << window(R"({"type": "qtlabel", "style": [["title", 0, 1]]})") << kSheet << none
        << QStringList{R"({dir}/Main.json:2:31: elements[0].style[0] (qtlabel): error: "qtlabel" reads no style slot 1; ignored (it reads 0 text (font style)))"}
        << 1;
    // Column 10 is the type's value. An unknown type drops the element together with any "child"
    // array it has.
    QTest::newRow("near-miss type")
        << window(R"({"type": "qtgroupbx"})") << kSheet << none
        << QStringList{R"({dir}/Main.json:2:10: elements[0].type (qtgroupbx): error: unknown type "qtgroupbx" (did you mean "qtgroupbox"?); skipped with its children)"}
        << 1;
    // Reported positions point at the value, not the key. Here "nmae" spans columns 22 to 27 and
    // the value "ok" starts at column 30.
    QTest::newRow("unknown element key")
        << window(R"({"type": "qtbutton", "nmae": "ok", "tooltip": "OK"})") << kSheet << none
        << QStringList{R"({dir}/Main.json:2:30: elements[0].nmae (qtbutton): error: unknown key "nmae" (did you mean "name"?); ignored)"}
        << 1;
    // The suggestion is the short key "w", not the longer "width" spelled in the typo. A named
    // element shows its name after its type, as in (qtbutton "far").
    QTest::newRow("a key written as the word it stands for, in a named child")
        << window(
               R"({"type": "qtcontainer", "name": "box", "child": [{"type": "qtbutton", "name": "far", "widht": 9, "tooltip": "Far"}]})")
        << kSheet << none
        << QStringList{R"({dir}/Main.json:2:95: elements[0].child[0].widht (qtbutton "far"): error: unknown key "widht" (did you mean "w"?); ignored)"}
        << 1;
    // The attr check knows each type's own keys. "txtx" differs from "txtX" only in case and still
    // gets a suggestion, and the message lists all eleven keys qtbutton reads.
    QTest::newRow("unknown attr key")
        << window(R"({"type": "qtbutton", "attr": {"txtx": 1}, "tooltip": "OK"})") << kSheet << none
        << QStringList{R"({dir}/Main.json:2:39: elements[0].attr.txtx (qtbutton): error: "qtbutton" reads no such "attr" key (did you mean "txtX"?); ignored (it reads hasIcon, iconPath, text, hotIconPath, showText, iconHor, iconVer, iconX, iconY, txtX, txtY))"}
        << 1;
    // Only "on" is reported; "thumbW": 20 is an accepted switch attr, so a row with a valid key
    // next to an invalid one shows a single line.
    QTest::newRow("attr value of the wrong kind")
        << window(R"({"type": "qtswitch", "name": "wifi", "tooltip": "Wi-Fi", "attr": {"on": "yes", "thumbW": 20}})")
        << kSheet << none
        << QStringList{R"({dir}/Main.json:2:73: elements[0].attr.on (qtswitch "wifi"): error: expected a boolean, found the string "yes"; ignored)"}
        << 1;
    // Names are compared across nesting levels: a child's name clashes with a top-level sibling.
    // This is only a warning, so without --strict the exit code stays 0.
    QTest::newRow("two controls of one name")
        << window(
               R"({"type": "qtlabel", "name": "far"}, {"type": "qtcontainer", "child": [{"type": "qtlabel", "name": "far"}]})")
        << kSheet << none
        << QStringList{R"({dir}/Main.json:2:99: elements[1].child[0].name (qtlabel "far"): warning: "far" also names elements[0]; a lookup by name finds only one of them: give each its own)"}
        << 0;
    // Layout keys get the same near-miss suggestions as element keys: "hro" points to "hor".
    QTest::newRow("unknown layout key")
        << window(R"({"type": "qtbutton", "layout": {"type": 0, "hro": 1}, "tooltip": "OK"})") << kSheet << none
        << QStringList{R"({dir}/Main.json:2:51: elements[0].layout.hro (qtbutton): error: unknown key "hro" (did you mean "hor"?); ignored)"}
        << 1;
    // Layout keys are case-sensitive, so "wtype" is unknown even though "wType" exists.
    QTest::newRow("layout key in the wrong case")
        << window(R"({"type": "qtbutton", "layout": {"wtype": 1}, "tooltip": "OK"})") << kSheet << none
        << QStringList{R"({dir}/Main.json:2:42: elements[0].layout.wtype (qtbutton): error: unknown key "wtype" (did you mean "wType"?); ignored)"}
        << 1;
    // A layout integer written as a string is reported with its JSON kind and skipped.
    QTest::newRow("layout member of the wrong JSON type")
        << window(R"({"type": "qtbutton", "layout": {"type": 1, "r": "10"}, "tooltip": "OK"})") << kSheet << none
        << QStringList{R"({dir}/Main.json:2:49: elements[0].layout.r (qtbutton): error: expected an integer, found the string "10"; ignored)"}
        << 1;
    // All nine layout members in one object and no report. This proves every one of them is a
    // known key of the right kind.
    QTest::newRow("every layout member read")
        << window(
               R"({"type": "qtbutton", "layout": {"type": 0, "x": 1, "y": 2, "r": 3, "b": 4, "hor": 1, "ver": 1, "wType": 0, "hType": 0}, "tooltip": "OK"})")
        << kSheet << none << QStringList() << 0;
    // Element geometry keys need JSON integers; the string "40" is not converted.
    QTest::newRow("wrong JSON type")
        << window(R"({"type": "qtbutton", "w": "40", "tooltip": "OK"})") << kSheet << none
        << QStringList{R"({dir}/Main.json:2:27: elements[0].w (qtbutton): error: expected an integer, found the string "40"; ignored)"}
        << 1;
    QTest::newRow("unknown style key")
        << window(kButton)
        << QByteArray(R"({"style": [{"name": "btn", "type": 1, "colr": "ffffff", "drawImg": false}]})") << none
        << QStringList{R"({dir}/style.json:1:47: style[0].colr: error: unknown key "colr" (did you mean "clr"?); ignored)"}
        << 1;
    // An image style reads AARRGGBB: its hint is the opaque colour; a font style's is RRGGBB.
    QTest::newRow("colour with # in an image style")
        << window(kButton)
        << QByteArray(R"({"style": [{"name": "btn", "type": 1, "clr": "#1a365d", "drawImg": false}]})") << none
        << QStringList{R"({dir}/style.json:1:46: style[0].clr: error: colour "#1a365d" is not 1 to 8 hex digits (RRGGBB or AARRGGBB, no "#") (did you mean "ff1a365d"?))"}
        << 1;
    QTest::newRow("colour with # in a font style")
        << window(kButton) << QByteArray(R"({"style": [{"name": "title", "type": 2, "clr": "#1a365d"}]})") << none
        << QStringList{R"({dir}/style.json:1:48: style[0].clr: error: colour "#1a365d" is not 1 to 8 hex digits (RRGGBB or AARRGGBB, no "#") (did you mean "1a365d"?))"}
        << 1;
    // Which family replaces a missing one depends on the machine's fonts. folderSkins() therefore
    // fills {substitute} from QFontInfo at run time, and the row is a warning with exit code 0.
    QTest::newRow("font family that is not installed")
        << window(kButton) << QByteArray(R"({"style": [{"name": "title", "type": 2, "family": "Nosuch Sans"}]})")
        << none
        << QStringList{R"({dir}/style.json:1:51: style[0].family: warning: font family "Nosuch Sans" is not installed here; text is drawn in "{substitute}" instead)"}
        << 0;
    // In an image style, six digits read as AARRGGBB leave alpha 00. The hint puts "ff" in front
    // of the six digits, and without --strict the warning leaves the exit code at 0.
    QTest::newRow("six-digit fill of a colour-only image style")
        << window(kButton)
        << QByteArray(R"({"style": [{"name": "btn", "type": 1, "drawImg": false, "clr": "2a4d7a"}]})") << none
        << QStringList{R"({dir}/style.json:1:64: style[0].clr: warning: fill colour "2a4d7a" has alpha 0 (an image style reads AARRGGBB): the fill is invisible; write "ff2a4d7a" for an opaque colour)"}
        << 0;
    // "fff" read as AARRGGBB is 00000fff, so its alpha is 0. The hint keeps those low digits and
    // sets alpha ff, giving "ff000fff". --strict turns the warning into exit code 1.
    QTest::newRow("six-digit border colour, --strict")
        << window(kButton)
        << QByteArray(
               R"({"style": [{"name": "btn", "type": 1, "drawImg": false, "clr": "ff000000", "border": true, "borderclr": "fff"}]})")
        << QStringList{"--strict"}
        << QStringList{R"({dir}/style.json:1:105: style[0].borderclr: warning: border colour "fff" has alpha 0 (an image style reads AARRGGBB): the border is invisible; write "ff000fff" for an opaque colour)"}
        << 1;
    // Even under --strict none of these three styles may be reported. The first writes an explicit
    // eight-digit zero fill, the second paints an image over its colour, and the third sets
    // neither colour nor image.
    QTest::newRow("transparent on purpose, or colours an image hides")
        << window(kButton)
        << QByteArray(R"({"style": [{"name": "btn", "type": 1, "drawImg": false, "clr": "00000000", "borderclr": "fff"},
{"name": "pic", "type": 1, "clr": "fff", "img": "images/dot.png"}, {"name": "empty", "type": 1}]})")
        << QStringList{"--strict"} << QStringList() << 0;
    // Without "drawImg": false an image style paints only its image. With no "img" it paints
    // nothing, and the report points at the whole style object, column 12.
    QTest::newRow("image style without an image")
        << window(kButton) << QByteArray(R"({"style": [{"name": "btn", "type": 1, "clr": "ff2a4d7a"}]})") << none
        << QStringList{R"({dir}/style.json:1:12: style[0]: warning: image style "btn" paints its image ("drawImg" is true by default) and has no "img": nothing is painted; add "drawImg": false to paint its colours)"}
        << 0;
    // "margin" needs exactly four integers; a two-element array is dropped as a whole.
    QTest::newRow("margin of two integers")
        << window(kButton)
        << QByteArray(R"({"style": [{"name": "btn", "type": 1, "margin": [1, 2], "drawImg": false}]})") << none
        << QStringList{R"({dir}/style.json:1:49: style[0].margin: error: expected four integers [top, right, bottom, left]; ignored)"}
        << 1;
    // An image name is looked up in the package, then as a loose file at the name, then under an
    // extra "images/" prefix. The error lists each place that was tried.
    QTest::newRow("image that resolves to nothing")
        << window(kButton) << QByteArray(R"({"style": [{"name": "btn", "type": 1, "img": "images/nothere.png"}]})")
        << none
        << QStringList{R"({dir}/style.json:1:46: style[0].img: error: image "images/nothere.png" resolves to nothing: not in the package, no loose file "images/nothere.png" or "images/images/nothere.png")"}
        << 1;
    // The suggestion comes from the files present in the folder: "images/dot.png" is the image
    // written by folderSkins().
    QTest::newRow("image name with a slip")
        << window(kButton) << QByteArray(R"({"style": [{"name": "btn", "type": 1, "img": "images/dto.png"}]})") << none
        << QStringList{R"({dir}/style.json:1:46: style[0].img: error: image "images/dto.png" resolves to nothing: not in the package, no loose file "images/dto.png" or "images/images/dto.png" (did you mean "images/dot.png"?))"}
        << 1;
    // images/bad.png is the small file written by folderSkins() whose bytes do not decode. The
    // last part of the expected line is the image reader's own error text.
    QTest::newRow("image that does not decode")
        << window(kButton) << QByteArray(R"({"style": [{"name": "btn", "type": 1, "img": "images/bad.png"}]})") << none
        << QStringList{R"({dir}/style.json:1:46: style[0].img: error: image "images/bad.png" cannot be used: unusable skin image, package "{dir}", entry "images/bad.png": Unable to read image data)"}
        << 1;
    // Margins are [top, right, bottom, left]. Across is right plus left, 3 + 3 = 6, and down is
    // top plus bottom, 2 + 2 = 4. The 4x4 dot is narrower than 6, so the margins exceed it.
    QTest::newRow("nine-patch margins beyond the image")
        << window(kButton)
        << QByteArray(R"({"style": [{"name": "btn", "type": 1, "img": "images/dot.png", "margin": [2, 3, 2, 3]}]})")
        << none
        << QStringList{R"({dir}/style.json:1:74: style[0].margin: error: nine-patch margins (6 across, 4 down) exceed the image "images/dot.png" (4x4))"}
        << 1;
    // 2147483647 + 2147483647 does not fit in an int. The report gives across as 2147483647, not a
    // wrapped or negative number, so the sum has to be held at INT_MAX.
    QTest::newRow("nine-patch margins whose sum passes INT_MAX")
        << window(kButton)
        << QByteArray(
               R"({"style": [{"name": "btn", "type": 1, "img": "images/dot.png", "margin": [1, 2147483647, 1, 2147483647]}]})")
        << none
        << QStringList{R"({dir}/style.json:1:74: style[0].margin: error: nine-patch margins (2147483647 across, 2 down) exceed the image "images/dot.png" (4x4))"}
        << 1;
    // Two lines in a fixed order, 2:1 before 2:27, because the lists are compared whole. The
    // geometry warning uses the value as written even though the range check clamps it to 1000000.
    QTest::newRow("coordinate at INT_MAX")
        << window(R"({"type": "qtbutton", "x": 2147483647, "y": 0, "w": 40, "h": 20, "tooltip": "OK"})") << kSheet
        << none
        << QStringList{"{dir}/Main.json:2:1: elements[0] (qtbutton): warning: the control (2147483647, 0, 40x20) lies "
                       "wholly "
                       "outside its parent (100x50)",
                       "{dir}/Main.json:2:27: elements[0].x (qtbutton): warning: 2147483647 is out of range "
                       "-1000000..1000000; clamped to 1000000"}
        << 0;
    // x 80 plus width 40 reaches 120, past the window's 100 pixels while starting inside it, so
    // the control lies partly outside.
    QTest::newRow("partly outside the parent")
        << window(R"({"type": "qtbutton", "x": 80, "y": 0, "w": 40, "h": 20, "tooltip": "OK"})") << kSheet << none
        << QStringList{"{dir}/Main.json:2:1: elements[0] (qtbutton): warning: the control (80, 0, 40x20) lies partly "
                       "outside its "
                       "parent (100x50)"}
        << 0;
    // A control starting at x 200 never meets the 100-pixel parent, so it lies wholly outside.
    // --strict makes the warning fail the run.
    QTest::newRow("wholly outside, --strict")
        << window(R"({"type": "qtbutton", "x": 200, "y": 0, "w": 40, "h": 20, "tooltip": "OK"})") << kSheet
        << QStringList{"--strict"}
        << QStringList{"{dir}/Main.json:2:1: elements[0] (qtbutton): warning: the control (200, 0, 40x20) lies wholly "
                       "outside its "
                       "parent (100x50)"}
        << 1;
    // Column 27 is the value 0 of "h". A height of zero is a visibility warning, not an error.
    QTest::newRow("zero height") << window(R"({"type": "qtbutton", "h": 0, "tooltip": "OK"})") << kSheet << none
                                 << QStringList{"{dir}/Main.json:2:27: elements[0].h (qtbutton): warning: the "
                                                "control's height is 0; it cannot be seen"}
                                 << 0;
    // An empty "text" counts as no text, and the button has no tooltip either, so nothing gives it
    // an accessible name.
    QTest::newRow("interactive control without a name")
        << window(R"({"type": "qtbutton", "attr": {"text": ""}})") << kSheet << none
        << QStringList{"{dir}/Main.json:2:1: elements[0] (qtbutton): warning: \"qtbutton\" takes clicks or keys but "
                       "has neither "
                       "text nor tooltip: assistive technology has no name for it; give it a \"tooltip\""}
        << 0;
    // A qtdedit's "text" is its typed content, so it does not name the control even though it is
    // not empty.
    QTest::newRow("typed text does not name a line edit")
        << window(R"({"type": "qtdedit", "attr": {"text": "2020"}})") << kSheet << none
        << QStringList{"{dir}/Main.json:2:1: elements[0] (qtdedit): warning: \"qtdedit\" takes clicks or keys but has "
                       "neither "
                       "text nor tooltip: assistive technology has no name for it; give it a \"tooltip\""}
        << 0;
    // Column 35 is the "{" that opens the child inside the container's array. --strict turns the
    // name warning into exit code 1.
    QTest::newRow("unnamed slider in a container, --strict")
        << window(R"({"type": "qtcontainer", "child": [{"type": "qtslider"}]})") << kSheet << QStringList{"--strict"}
        << QStringList{"{dir}/Main.json:2:35: elements[0].child[0] (qtslider): warning: \"qtslider\" takes clicks or "
                       "keys but "
                       "has neither text nor tooltip: assistive technology has no name for it; give it a \"tooltip\""}
        << 1;
    // Each control here has a tooltip, a caption or a "tip", except the qtswitch, which has none.
    // The row expects no report at all for any of them.
    QTest::newRow("named by a tooltip, a caption or a tip")
        << window(R"({"type": "qtbutton", "tooltip": "Close"}, {"type": "qtcheckbox", "attr": {"text": "Grid"}},
{"type": "qtdedit", "attr": {"tip": "Search"}}, {"type": "qtswitch"})")
        << kSheet << none << QStringList() << 0;
    // Pictures, containers and progress bars take no input, so they need no name.
    QTest::newRow("what takes no clicks needs no name")
        << window(R"({"type": "qtpicture"}, {"type": "qtcontainer"}, {"type": "qtprogressbar"})") << kSheet << none
        << QStringList() << 0;
    // A qtscrollbar under a plain container is reported at its type and then skipped.
    QTest::newRow("scroll bar outside a scrollable control")
        << window(R"({"type": "qtcontainer", "child": [{"type": "qtscrollbar"}]})") << kSheet << none
        << QStringList{"{dir}/Main.json:2:44: elements[0].child[0].type (qtscrollbar): warning: a \"qtscrollbar\" is "
                       "read only as a "
                       "scroll bar of the scrollable control that holds it (a list, table, tree, text edit, scroll "
                       "view or map view); skipped"}
        << 0;
    // A list is one of the scrollable holders, so its scroll bar child is silent. The list has a
    // tooltip so the name check stays quiet too.
    QTest::newRow("scroll bar of a list")
        << window(R"({"type": "qtlist", "tooltip": "Rows", "child": [{"type": "qtscrollbar"}]})") << kSheet << none
        << QStringList() << 0;
    // The expected line holds multi-byte text, so it is built with QString::fromUtf8 to match the
    // tool's decoded output. Column 39 is the caption's value.
    QTest::newRow("UTF-8 caption")
        << window("{\"type\": \"qtbutton\", \"attr\": {\"text\": \"\xe5\x90\x8d\xe7\xa7\xb0\"}}") << kSheet << none
        << QStringList{QString::fromUtf8(
               "{dir}/Main.json:2:39: elements[0].attr.text (qtbutton): warning: text is multi-byte UTF-8, but "
               "captions are decoded as GBK: it shows as \"\xe9\x8d\x9a\xe5\xb6\x87\xd0\x9e\"; declare the captions "
               "UTF-8 "
               "with \"utf8\": true at the root, or save the description in GBK")}
        << 0;
    // A root "utf8": true declares the captions UTF-8, and even --strict gives no report. The
    // description is written out in full because window() does not add that key.
    QTest::newRow("UTF-8 caption of a description that says so")
        << QByteArray("{\"utf8\": true, \"elements\": [{\"type\": \"qtbutton\", \"attr\": {\"text\": "
                      "\"\xe5\x90\x8d\xe7\xa7\xb0\"}}]}")
        << kSheet << QStringList{"--strict"} << QStringList() << 0;
    // The three-byte mark is put before the whole description. It is reported at 1:1 against the
    // root, and the file is not read further.
    QTest::newRow("byte-order mark")
        << "\xEF\xBB\xBF" + window(kButton) << kSheet << none
        << QStringList{"{dir}/Main.json:1:1: (root): error: the file starts with a UTF-8 byte-order mark, which the "
                       "library's JSON parser rejects; save it without one"}
        << 1;
    QTest::newRow("syntax error")
        << QByteArray("{\"w\": 100,\n \"h\" 50}") << kSheet << none
        << QStringList{"{dir}/Main.json:2:6: (root): error: not valid JSON: Missing ':' after object member name"} << 1;
    // The reader throws on such files; the tool says so and goes on to the next file.
    const QString tooDeep = QStringLiteral(
        "(root): error: nesting too deep: the JSON reader gives up past 1000 levels of arrays and objects "
        "(Exceeded stackLimit in readValue().); not read");
    // The broken style sheet is reported once, and the names it leaves unchecked counted.
    QTest::newRow("style names behind a broken style sheet")
        << window(R"({"type": "qtbutton", "tooltip": "OK", "style": [["btn", 0, 0], ["nosuch", 0, 4]]})")
        << QByteArray(R"({"style": [}")") << none
        << QStringList{"{dir}/style.json:1:12: (root): error: not valid JSON: Syntax error: value, object or array "
                       "expected.",
                       "{dir}/Main.json:1:1: (root): warning: 2 style names not checked: no style sheet was read "
                       "(see above)"}
        << 1;
    // The 1001 levels sit inside the description's "elements" array. The report is at 1:1, not at
    // the level where reading stopped.
    QTest::newRow("description nested too deep")
        << window(nested(1001)) << kSheet << none << QStringList{"{dir}/Main.json:1:1: " + tooDeep} << 1;
    // The same depth inside style.json. Its report names style.json, and the description is still
    // checked, with no line of its own.
    QTest::newRow("style sheet nested too deep") << window(kButton) << "{\"style\": " + nested(1001) + "}" << none
                                                 << QStringList{"{dir}/style.json:1:1: " + tooDeep} << 1;
}

void TestCheckTool::folderSkins()
{
    // QFETCH reads the current row of whichever test function is running. valueChecks() uses this
    // body, so its table must have the same column names and types.
    QFETCH(QByteArray, description);
    QFETCH(QByteArray, sheet);
    QFETCH(QStringList, options);
    QFETCH(QStringList, lines);
    QFETCH(int, exitCode);

    // The folder and everything written in it are removed when folder goes out of scope at the end
    // of the row.
    QTemporaryDir folder;
    // The 4x4 image behind "images/dot.png". Its size is the "(4x4)" in the nine-patch reports,
    // and its name is the suggestion in the slip row.
    QImage dot(4, 4, QImage::Format_ARGB32);
    dot.fill(Qt::red);
    QDir().mkpath(folder.filePath(QStringLiteral("images")));
    QVERIFY(dot.save(folder.filePath(QStringLiteral("images/dot.png"))));
    // Each row gets the same three files; only style.json and Main.json change from row to row.
    // The bad image is written for every row but is only looked up by rows that name it.
    writeFiles(folder.path(),
               {{"style.json", sheet}, {"Main.json", description}, {"images/bad.png", "\x89PNG\r\n\x1a\n cut"}});

    QString output;
    // Options go first, and the description is named relative to the --dir folder.
    QCOMPARE(run(options + QStringList{"--dir", folder.path(), "Main.json"}, output), exitCode);
    // Placeholders are filled only after the run. The folder path and the substitute family are
    // only known on the machine running the test.
    lines.replaceInStrings(QStringLiteral("{dir}"), folder.path());
    lines.replaceInStrings(QStringLiteral("{substitute}"), QFontInfo(QFont(QStringLiteral("Nosuch Sans"))).family());
    // SkipEmptyParts drops the empty part after the final newline, so a silent run gives an empty
    // list that matches the rows' QStringList().
    const QStringList reported = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(reported, lines);
}

void TestCheckTool::packageEntries_data()
{
    QTest::addColumn<QByteArray>("entryName");
    QTest::addColumn<bool>("corrupt");      // the entry's first stored byte is changed after packing
    QTest::addColumn<bool>("sharedByNext"); // a next entry "images/b.txt" points at the entry's data
    QTest::addColumn<QStringList>("lines"); // "{pkg}" stands for the package
    QTest::addColumn<int>("exitCode");

    // A name ending in "/" is a directory entry, which carries no data. It must not be reported.
    QTest::newRow("directory entry, as zip -r writes it")
        << QByteArray("images/") << false << false << QStringList() << 0;
    // A backslash inside a stored name is reported with its exact name, and it makes the exit code
    // 1.
    QTest::newRow("name stored with a backslash")
        << QByteArray("images\\a.txt") << false << false
        << QStringList{R"({pkg}: error: entry "images\a.txt": stored with "\"; lookups read "\" as "/" and never find it: store the name with "/")"}
        << 1;
    // The CRC-32 of "text" is 3b8ba7c7, that of "Text" 9bb908f9.
    QTest::newRow("stored entry whose bytes changed")
        << QByteArray("images/a.txt") << true << false
        << QStringList{R"({pkg}: error: entry "images/a.txt": CRC mismatch: the archive stores 3b8ba7c7, its bytes give 9bb908f9; the entry is damaged and loads as it is: pack the skin again)"}
        << 1;
    // The loader reads the shared bytes once; the checksums are taken of what it read.
    QTest::newRow("entry sharing the data of another")
        << QByteArray("images/a.txt") << false << true
        << QStringList{R"({pkg}: warning: entry "images/b.txt" not loaded: its data overlaps that of entry "images/a.txt" (a ZIP bomb's trick): not read)"}
        << 0;
}

void TestCheckTool::packageEntries()
{
    QFETCH(QByteArray, entryName);
    QFETCH(bool, corrupt);
    QFETCH(bool, sharedByNext);
    QFETCH(QStringList, lines);
    QFETCH(int, exitCode);

    // Each row writes its package into a new temporary folder.
    QTemporaryDir folder;
    const QString package = folder.filePath(QStringLiteral("skin.data"));
    // A directory entry gets no data, and every other entry gets the four bytes "text". The CRC
    // values quoted in the corrupt row come from those bytes.
    const QByteArray data = entryName.endsWith('/') ? QByteArray() : QByteArray("text");
    // Besides the row's entry, the package holds a silent style sheet and description, so any
    // report comes from the entries alone. b.txt is given the same bytes when it will share them.
    QByteArray archive = VTLQTest::zipBytes({{"style.json", kSheet, true},
                                             {"Main.json", window(kButton), true},
                                             {entryName, data, false},
                                             {"images/b.txt", sharedByNext ? data : QByteArray("other"), false}});
    // zipShareData points images/b.txt's data at entryName's data. It runs before any corruption,
    // which uses the same entryName.
    if (sharedByNext)
        QVERIFY(VTLQTest::zipShareData(archive, "images/b.txt", entryName));
    // The byte is changed in the packed archive, after its checksum was stored, so stored and
    // computed CRC differ.
    if (corrupt) {
        const int offset = VTLQTest::zipDataOffset(archive, entryName);
        // A zero or negative offset would mean the entry's data was not found.
        QVERIFY(offset > 0);
        // "text" becomes "Text", which gives the 9bb908f9 the expected line quotes.
        archive[offset] = 'T';
    }
    QFile file(package);
    // The whole archive must be written before the tool is started.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(archive) == archive.size());
    // Closing flushes the buffered bytes, so the tool reads the complete package.
    file.close();
    QString output;
    // --package replaces --dir, and "Main.json" is now an entry name inside the package.
    QCOMPARE(run({"--package", package, "Main.json"}, output), exitCode);
    lines.replaceInStrings(QStringLiteral("{pkg}"), package);
    QCOMPARE(output.split(QLatin1Char('\n'), Qt::SkipEmptyParts), lines);
}

// Without DESCRIPTION every description of the folder is checked, named as on disk: the
// package's keys are lower-cased, and a lower-cased name does not open on Linux.
void TestCheckTool::folderDescriptionsByTheirNames()
{
    // Only a sheet and one description, under a mixed-case subfolder, are written.
    QTemporaryDir folder;
    // "qtbuton" gives a known report, so the output shows the path the tool uses for the file.
    writeFiles(folder.path(), {{"style.json", kSheet}, {"Sub/MainFrame.json", window(R"({"type": "qtbuton"})")}});
    QString output;
    // No description argument, so the tool finds Sub/MainFrame.json itself. The unknown type is an
    // error, so the exit code is 1.
    QCOMPARE(run({"--dir", folder.path()}, output), 1);
    const QString file = folder.filePath(QStringLiteral("Sub/MainFrame.json"));
    // The whole output, with its trailing newline, must be this one line under the path spelled as
    // on disk.
    QCOMPARE(output,
             file + QStringLiteral(":2:10: elements[0].type (qtbuton): error: unknown type \"qtbuton\" (did you mean "
                                   "\"qtbutton\"?); skipped with its children\n"));
    // The reported path must open as written, which a lower-cased "sub/mainframe.json" does not on
    // a case-sensitive file system.
    QVERIFY(QFileInfo(file).isFile());
}

// docs/controls.md is the tool's output: written again with "vtlq-check --reference".
void TestCheckTool::referenceIsTheCommittedOne()
{
    // VTLQ_CONTROLS_REFERENCE is the build-time path of the committed reference.
    QFile committed(QStringLiteral(VTLQ_CONTROLS_REFERENCE));
    QVERIFY(committed.open(QIODevice::ReadOnly));
    QString output;
    QCOMPARE(run({"--reference"}, output), 0);
    // The texts must match exactly, byte for byte after UTF-8 decoding. The failure message names
    // the command that writes the file again.
    QVERIFY2(output == QString::fromUtf8(committed.readAll()),
             "docs/controls.md differs from vtlq-check --reference: write it again with "
             "build/bin/vtlq-check --reference > docs/controls.md");
}

void TestCheckTool::referenceOfOneType_data()
{
    // "type" is the name passed after --reference. A row with a nonzero exit code must give no
    // standard output.
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("expectedLines"); // each a whole line of the output

    // The switch's state is "on"; its knob is a group of four looks from slot 2.
    QTest::newRow("switch") << "qtswitch" << 0
                            << QStringList{"## qtswitch", "Also written switch.",
                                           "| `on` | boolean | `1` | on: the knob at the right end |",
                                           "| 4 | image style | knob | pressed |"};
    // Each looked-up line must be a whole output line, table pipes and spacing included.
    QTest::newRow("a group of two looks")
        << "qtcombobox" << 0
        << QStringList{"| 1 | image style | box | hover |", "| `text` | string |  | an item added and made current |"};
    // Asking for an alias gives a heading under that alias, followed by the other names of the
    // type.
    QTest::newRow("an alias names the others")
        << "radio" << 0 << QStringList{"## radio", "Also written qtradiobox, radiobox."};
    // An unknown type ends with exit code 2 and an empty expected list. referenceOfOneType() then
    // checks the error text instead.
    QTest::newRow("no such type") << "qtbuton" << 2 << QStringList();
}

void TestCheckTool::referenceOfOneType()
{
    QFETCH(QString, type);
    QFETCH(int, exitCode);
    QFETCH(QStringList, expectedLines);
    // runTool is called directly, not through run(), because the error text is needed for the
    // failing row.
    const VTLQTest::ToolRun run = VTLQTest::runTool(QStringLiteral(VTLQ_CHECK_TOOL), {"--reference", type});
    QCOMPARE(run.exitCode, exitCode);
    // The failing branch hard-codes the "qtbuton" message, so it fits only the one row that
    // expects a nonzero exit.
    if (exitCode != 0) {
        QCOMPARE(run.outputText, QString());
        QVERIFY2(run.errors.contains(QLatin1String("no control type \"qtbuton\" (did you mean \"qtbutton\"?)")),
                 qPrintable(run.errors));
        return;
    }
    const QString output = run.outputText;
    // Splitting without SkipEmptyParts keeps empty lines; they do not affect contains() or count()
    // below.
    const QStringList lines = output.split(QLatin1Char('\n'));
    // The type's heading must appear exactly once, and qtbutton's must be absent. Together they
    // show that one type was printed, not the whole reference.
    QCOMPARE(lines.count(QStringLiteral("## ") + type), 1);
    QVERIFY(!output.contains(QLatin1String("## qtbutton")));
    // Each expected line is looked for as a whole line of the output, so a partial match does not
    // pass.
    for (const QString& line : expectedLines)
        QVERIFY2(lines.contains(line), qPrintable(line));
}

// Values of the right kind that the library cannot use as written, and keys given twice.
void TestCheckTool::valueChecks_data()
{
    // The same columns as folderSkins_data(), since valueChecks() runs the folderSkins() body on
    // these rows.
    addFolderColumns();
    const QStringList none;
    const auto sheetWith = [](const QByteArray& definition) { return "{\"style\": [\n" + definition + "\n]}"; };
    // 140 is above the 0..100 range, so it is an error and the value is dropped. The message gives
    // what the control then shows.
    QTest::newRow("attr beyond what the control shows")
        << window(R"({"type": "qtprogressbar", "name": "load", "attr": {"val": 140}})") << kSheet << none
        << QStringList{"{dir}/Main.json:2:59: elements[0].attr.val (qtprogressbar \"load\"): error: 140 is out of "
                       "range 0..100; ignored: the bar stays empty"}
        << 1;
    // Here the control itself clamps the value, so the same kind of overflow is only a warning:
    // 120 becomes 99.
    QTest::newRow("attr the control clamps")
        << window(R"({"type": "qtlcdnumber", "attr": {"digitCount": 120}})") << kSheet << none
        << QStringList{"{dir}/Main.json:2:48: elements[0].attr.digitCount (qtlcdnumber): warning: 120 is out of "
                       "range 1..99; clamped to 99"}
        << 0;
    // Layout types run 0..3, and with 5 nothing places the control, so it is an error.
    QTest::newRow("layout kind the loader does not know")
        << window(R"({"type": "qtlabel", "layout": {"type": 5}})") << kSheet << none
        << QStringList{"{dir}/Main.json:2:40: elements[0].layout.type (qtlabel): error: 5 is out of range 0..3; "
                       "nothing places the control"}
        << 1;
    // Root "h" at column 17, after "{"w": 100, "h": ". The path is just "h", and the value over
    // 8192 is ignored with a warning.
    QTest::newRow("window height beyond the limit")
        << QByteArray("{\"w\": 100, \"h\": 9000, \"elements\": []}") << kSheet << none
        << QStringList{"{dir}/Main.json:1:17: h: warning: 9000 is out of range 0..8192; ignored"} << 0;
    // Column 38 is the 0 of "size". --strict makes the warning give exit code 1.
    QTest::newRow("font size 0, --strict")
        << window(kButton) << sheetWith(R"({"name": "title", "type": 2, "size": 0})") << QStringList{"--strict"}
        << QStringList{"{dir}/style.json:2:38: style[0].size: warning: 0 is out of range 1..8192; the toolkit's "
                       "default size is used"}
        << 1;
    // The report indexes the member, margin[1], and clamps it to 0 rather than dropping the whole
    // margin.
    QTest::newRow("negative nine-patch margin")
        << window(kButton)
        << sheetWith(R"({"name": "btn", "type": 1, "img": "images/dot.png", "margin": [1, -2, 1, 1]})") << none
        << QStringList{"{dir}/style.json:2:67: style[0].margin[1]: warning: -2 is below 0; clamped to 0"} << 0;
    // A key written inside a string is no key.
    QTest::newRow("key given twice in an element")
        << window(R"({"type": "qtlabel", "name": "far", "w": 40, "attr": {"text": "\"w\": 1"}, "w": 60})") << kSheet
        << none
        << QStringList{"{dir}/Main.json:2:36: elements[0].w (qtlabel \"far\"): warning: key \"w\" given twice (also "
                       "at line 2:75); the last one wins: this one is ignored"}
        << 0;
    // With three copies, the report sits at the first one, gives the count and points at the last,
    // which wins.
    QTest::newRow("key given three times in a style definition")
        << window(kButton)
        << sheetWith(R"({"name": "btn", "type": 1, "drawImg": false, "clr": "ff000000", "clr": "ff00ff00", )"
                     R"("clr": "ffffffff"})")
        << none
        << QStringList{"{dir}/style.json:2:46: style[0].clr: warning: key \"clr\" given 3 times (last at line "
                       "2:84); the last one wins: the others are ignored"}
        << 0;
}

void TestCheckTool::valueChecks()
{
    // This works because QFETCH in folderSkins() reads this function's current row, and both
    // tables use the same columns.
    folderSkins();
}

void TestCheckTool::geometryWarnings_data()
{
    // Only the element changes between rows. The window, the style sheet and the 64x64 image are
    // set by geometryWarnings().
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QStringList>("options");
    // Lines are given without the folder prefix, which geometryWarnings() adds.
    QTest::addColumn<QString>("line"); // empty for none
    QTest::addColumn<int>("exitCode");

    const QStringList none;
    const QStringList strict{"--strict"};
    // With a type 0 layout, "x" and "y" give way to the layout's placement, and "w" gives way to
    // its "r". The report names each ignored key and what replaces it.
    QTest::newRow("layout over fixed geometry")
        << QByteArray(
               R"({"type": "qtbutton", "name": "ok", "tooltip": "OK", "x": 5, "y": 5, "w": 40, "h": 20, "layout": {"type": 0, "r": 5}})")
        << none
        << R"(2:97: elements[0].layout (qtbutton "ok"): warning: the layout (type 0) wins over the fixed geometry: "x", "y" are ignored (the layout's "x", "y", "hor" and "ver" place the control); "w" is ignored (the layout's "r" sets the width))"
        << 0;
    // A type 3 layout leaves the control 0x0 at the origin, so it is an error that fails the run
    // even without --strict.
    QTest::newRow("layout that reads no geometry")
        << QByteArray(R"({"type": "qtlabel", "name": "note", "w": 40, "h": 20, "layout": {"type": 3}})") << none
        << R"(2:65: elements[0].layout (qtlabel "note"): error: a layout of type 3 reads no geometry: the control is 0x0 at (0, 0); leave the "layout" out to place it by "x", "y", "w", "h")"
        << 1;
    // In the 100-pixel window, "x" 60 and "r" 60 leave 100 − 60 − 60, below zero, reported as
    // width 0. The height 20 stays.
    QTest::newRow("margins that leave no width")
        << QByteArray(R"({"type": "qtlabel", "name": "hint", "h": 20, "layout": {"type": 0, "x": 60, "r": 60}})")
        << none
        << R"(2:56: elements[0].layout (qtlabel "hint"): warning: the layout's margins leave the control 0x20 at the window's described size; it cannot be seen)"
        << 0;
    // near covers x 0..40, y 0..20 and far covers x 30..70, y 10..30. They share x 30..40 and y
    // 10..20, which gives 10x10 at (30, 10).
    QTest::newRow("overlapping siblings, --strict")
        << QByteArray(R"({"type": "qtbutton", "name": "near", "tooltip": "Near", "x": 0, "y": 0, "w": 40, "h": 20}, )"
                      R"({"type": "qtbutton", "name": "far", "tooltip": "Far", "x": 30, "y": 10, "w": 40, "h": 20})")
        << strict
        << R"(2:92: elements[1] (qtbutton "far"): warning: covers 10x10 at (30, 10) of its sibling elements[0] (qtbutton "near"))"
        << 1;
    // The same two buttons without --strict: the overlap check only reports under --strict.
    QTest::newRow("overlapping siblings without --strict")
        << QByteArray(R"({"type": "qtbutton", "name": "near", "tooltip": "Near", "x": 0, "y": 0, "w": 40, "h": 20}, )"
                      R"({"type": "qtbutton", "name": "far", "tooltip": "Far", "x": 30, "y": 10, "w": 40, "h": 20})")
        << none << QString() << 0;
    // A sibling with "visibility": false may overlap another without a report.
    QTest::newRow("hidden page in the place of another, --strict")
        << QByteArray(R"({"type": "qtlabel", "x": 0, "y": 0, "w": 40, "h": 20}, )"
                      R"({"type": "qtlabel", "visibility": false, "x": 0, "y": 0, "w": 40, "h": 20})")
        << strict << QString() << 0;
    // Children of a container with "childLayout" are arranged by it, so their equal written
    // geometry is not an overlap.
    QTest::newRow("siblings a container arranges, --strict")
        << QByteArray(
               R"({"type": "qtcontainer", "x": 0, "y": 0, "w": 100, "h": 50, "attr": {"childLayout": 0}, "child": [)"
               R"({"type": "qtlabel", "x": 0, "y": 0, "w": 40, "h": 20}, {"type": "qtlabel", "x": 0, "y": 0, "w": 40, "h": 20}]})")
        << strict << QString() << 0;
    // {width}, {over} and {family} are filled in by geometryWarnings() from the library's own text
    // measurement. "caption" is the sheet's 16-pixel font style.
    QTest::newRow("caption cut short, --strict")
        << QByteArray(
               R"({"type": "qtbutton", "name": "cancel", "x": 0, "y": 0, "w": 40, "h": 20, "style": [["caption", 0, 4]], "attr": {"text": "Cancel all"}})")
        << strict
        << R"(2:121: elements[0].attr.text (qtbutton "cancel"): warning: the caption "Cancel all" is {width} pixels wide in its font (16 px "{family}"), but the control gives it 38: {over} pixels too many; it shows cut short)"
        << 1;
    // The bar is 6 pixels thick and "big" is 64x64. 64 / 6 is more than 4 each way, so the image
    // counts as shrunk too much.
    QTest::newRow("scroll bar part image far larger than the bar")
        << QByteArray(
               R"({"type": "qtlist", "name": "list", "tooltip": "List", "x": 0, "y": 0, "w": 100, "h": 50, "child": [)"
               R"({"type": "qtscrollbar", "attr": {"hor": false}, "w": 6, "style": [["big", 0, 10]]}]})")
        << none
        << R"(2:166: elements[0].child[0].style[0] (qtscrollbar): warning: the image "images/big.png" of style "big" is 64x64 but painted at 6x6 (a bar 6 pixels thick: its arrows and shortest thumb): shrunk more than 4 times each way; draw it near the size it is painted at)"
        << 0;
    // Box 100 wide and 30 high: a vertical slider runs along the 30-pixel side.
    QTest::newRow("vertical slider in a wide flat box")
        << QByteArray(
               R"({"type": "qtslider", "name": "volume", "tooltip": "Volume", "x": 0, "y": 0, "w": 100, "h": 30, "attr": {"isHor": false}})")
        << none
        << R"(2:1: elements[0] (qtslider "volume"): warning: a vertical slider in a 100x30 box runs along its short side (30 pixels); set "isHor": true, or swap "w" and "h")"
        << 0;
    // The knob of 25 pixels with 2 pixels of margin at each side needs 29 pixels, one more than
    // the 28 given.
    QTest::newRow("switch too narrow for its knob")
        << QByteArray(R"({"type": "qtswitch", "name": "wifi", "tooltip": "Wi-Fi", "x": 0, "y": 0, "w": 28, "h": 30})")
        << none
        << R"(2:1: elements[0] (qtswitch "wifi"): error: the switch is 28 pixels wide and its knob 25 with a margin of 2 at each side: the knob cannot slide, so on and off look alike)"
        << 1;
    // A negative item height is reported once, by the range check on "itemHeight", and not again
    // by a geometry check.
    QTest::newRow("items of negative height: said once, by the key's range")
        << QByteArray(
               R"({"type": "qtlist", "name": "list", "tooltip": "List", "x": 0, "y": 0, "w": 100, "h": 50, "attr": {"itemHeight": -20}})")
        << none
        << R"(2:113: elements[0].attr.itemHeight (qtlist "list"): error: -20 is out of range 0..8192; the items are not drawn)"
        << 1;
    // Tabs of 50 pixels start at 0, 50 and 100. The third starts at the strip's end, so 1 of 3
    // never shows.
    QTest::newRow("tab beyond the strip")
        << QByteArray(
               R"({"type": "qttab", "name": "tabs", "tooltip": "Tabs", "x": 0, "y": 0, "w": 100, "h": 20, "attr": {"itemSize": 50, "items": ["One", "Two", "Three"]}})")
        << none
        << R"(2:1: elements[0] (qttab "tabs"): error: 1 of 3 tabs (from "Three" on) lie beyond the strip's 100 pixels: they never show)"
        << 1;
    // Only the letter "m" is reported; the digits and ':' of "2:4m" are drawn.
    QTest::newRow("LCD text the display cannot draw")
        << QByteArray(
               R"({"type": "qtlcdnumber", "name": "clock", "x": 0, "y": 0, "w": 80, "h": 30, "attr": {"digitCount": 4, "text": "2:4m"}})")
        << none
        << R"(2:110: elements[0].attr.text (qtlcdnumber "clock"): warning: a seven-segment display cannot draw "m" of "2:4m" and leaves it blank)"
        << 0;
    // "12:45" takes 5 digits against a digitCount of 4, so only the last four, "2:45", show.
    QTest::newRow("LCD text longer than its digits")
        << QByteArray(
               R"({"type": "qtlcdnumber", "name": "clock", "x": 0, "y": 0, "w": 80, "h": 30, "attr": {"digitCount": 4, "text": "12:45"}})")
        << none
        << R"(2:110: elements[0].attr.text (qtlcdnumber "clock"): warning: "12:45" takes 5 digits, but the display has 4 ("digitCount"): only "2:45" shows)"
        << 0;
}

// Each row's element in a 100x50 window, under a sheet with a 64x64 image style and a
// 16-pixel font style (the controls default to 12); the caption's width is measured as the
// library measures it.
void TestCheckTool::geometryWarnings()
{
    QFETCH(QByteArray, element);
    QFETCH(QStringList, options);
    QFETCH(QString, line);
    QFETCH(int, exitCode);

    QTemporaryDir folder;
    QDir().mkpath(folder.filePath(QStringLiteral("images")));
    // The image behind style "big", whose 64x64 size appears in the scroll bar row.
    QImage big(64, 64, QImage::Format_ARGB32);
    big.fill(Qt::gray);
    QVERIFY(big.save(folder.filePath(QStringLiteral("images/big.png"))));
    // The sheet has no "btn" or "title"; the rows refer only to "big" and "caption".
    writeFiles(folder.path(), {{"style.json", R"({"style": [{"name": "big", "type": 1, "img": "images/big.png"},
                                                            {"name": "caption", "type": 2, "size": 16}]})"},
                               {"Main.json", window(element)}});

    QString output;
    // The exit code is checked first; the output is compared below as a single string.
    QCOMPARE(run(options + QStringList{"--dir", folder.path(), "Main.json"}, output), exitCode);
    // The font is built the way the sheet's "caption" style is, sheet defaults with size 16. The
    // width placeholder then matches what the tool measures for "Cancel all".
    VTLQtLib::VTLQFontStyle font = VTLQtLib::VTLQFontStyle::sheetDefaults();
    font.size = 16;
    const int width = VTLQtLib::textSize(font, QStringLiteral("Cancel all")).width();
    // {over} is the measured width less 38, the width the expected line says the control gives its
    // caption. Rows without placeholders are not changed.
    line.replace(QStringLiteral("{width}"), QString::number(width))
        .replace(QStringLiteral("{over}"), QString::number(width - 38))
        .replace(QStringLiteral("{family}"), font.family);
    // An empty line means the run must print nothing. Otherwise the output is the Main.json path
    // in the folder, the row's line and one newline.
    const QString expected = line.isEmpty() ? QString() : QDir(folder.path()).filePath("Main.json:") + line + "\n";
    QCOMPARE(output, expected);
}

// Creates the application object the font and image code needs, then runs every private slot of
// TestCheckTool.
QTEST_MAIN(TestCheckTool)
#include "tst_vtlqchecktool.moc"
