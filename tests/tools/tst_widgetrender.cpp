// vtlq-render on a window of tab widget, menu bar, switch, splitter, LCD number and scroll view:
// the listing, their pixels and a state.
#include "VTLQTestSupport.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

using PixelChecks = QVector<QPair<QPoint, QColor>>;

// Each colour is the matching clr in kStyles with its leading "ff" dropped; for example,
// "ff808080" gives (128, 128, 128).
const QColor kTabBack(128, 128, 128);
const QColor kItem(0, 255, 0);
const QColor kCurrent(0, 0, 255);
const QColor kTrack(64, 64, 64);
const QColor kKnob(255, 0, 0);
const QColor kKnobHover(255, 255, 0);
const QColor kSplit(0, 255, 255);
const QColor kView(255, 0, 255);
const QColor kContent(128, 0, 0);
// Not a colour from kStyles; it is expected at (131, 31), inside the LCD number's area.
const QColor kWhite(255, 255, 255);

const char kStyles[] = R"({"style": [
    {"name": "rwTabBack", "type": 1, "drawImg": false, "clr": "ff808080"},
    {"name": "rwItem", "type": 1, "drawImg": false, "clr": "ff00ff00"},
    {"name": "rwCurrent", "type": 1, "drawImg": false, "clr": "ff0000ff"},
    {"name": "rwTrack", "type": 1, "drawImg": false, "clr": "ff404040"},
    {"name": "rwKnob", "type": 1, "drawImg": false, "clr": "ffff0000"},
    {"name": "rwKnobHover", "type": 1, "drawImg": false, "clr": "ffffff00"},
    {"name": "rwSplit", "type": 1, "drawImg": false, "clr": "ff00ffff"},
    {"name": "rwView", "type": 1, "drawImg": false, "clr": "ffff00ff"},
    {"name": "rwContent", "type": 1, "drawImg": false, "clr": "ff800000"}]})";

// With itemSize 60 and itemSpace 5, the checks expect x 30 in the current item, x 62 in the gap, x
// 100 in the second item and x 150 past both. Elements given as "tab", "menubar", "switch",
// "splitter" and "scrollview" are listed under their qt-prefixed names.
const char kWindow[] = R"({"w": 300, "h": 200, "elements": [
    {"type": "tab", "name": "tabs", "x": 0, "y": 0, "w": 200, "h": 20,
     "style": [["rwTabBack", 0, 0], ["rwItem", 0, 1], ["rwCurrent", 0, 3]],
     "attr": {"itemSize": 60, "itemSpace": 5, "showText": 0, "items": ["A", "B"]}},
    {"type": "menubar", "name": "menu", "tooltip": "Menu", "x": 200, "y": 0, "w": 100, "h": 20},
    {"type": "switch", "name": "sw", "x": 0, "y": 30, "w": 100, "h": 29,
     "style": [["rwTrack", 0, 0], ["rwKnob", 0, 2], ["rwKnobHover", 0, 3]]},
    {"type": "splitter", "name": "split", "x": 110, "y": 30, "w": 10, "h": 100, "style": [["rwSplit", 0, 0]]},
    {"type": "qtlcdnumber", "name": "lcd", "x": 130, "y": 30, "w": 120, "h": 50,
     "attr": {"digitCount": 2, "text": "88", "color": 65280}},
    {"type": "scrollview", "name": "view", "x": 0, "y": 140, "w": 100, "h": 60, "style": [["rwView", 0, 0]],
     "child": [{"type": "qtcontainer", "name": "content", "x": 0, "y": 0, "w": 40, "h": 30,
                "style": [["rwContent", 0, 0]]}]}]})";

// The content moved into the view; the view's own bars, hidden, come after it.
const QStringList kListing = {
    "0 qttab tabs 0 0 200 20",          "0 qtmenubar menu 200 0 100 20",   "0 qtswitch sw 0 30 100 29",
    "0 qtsplitter split 110 30 10 100", "0 qtlcdnumber lcd 130 30 120 50", "0 qtscrollview view 0 140 100 60",
    "1 qtcontainer content 0 0 40 30",  "1 qtscrollbar - 0 0 84 16",       "1 qtscrollbar - 0 0 16 44",
};

} // namespace

class TestWidgetRender : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void rendering_data();
    void rendering();

private:
    // Lives for the whole test, so the package written by initTestCase stays available to every
    // row.
    QTemporaryDir m_dir;
    QString m_package;
};

void TestWidgetRender::initTestCase()
{
    m_package = m_dir.filePath(QStringLiteral("widgets.data"));
    // Each row renders "Win.json" from this one package.
    QVERIFY(VTLQTest::writeZip(m_package, {{"style.json", kStyles}, {"Win.json", kWindow}}));
}

void TestWidgetRender::rendering_data()
{
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<PixelChecks>("pixels");

    // The content is 40×30 at the view's origin (0, 140), so (20, 150) falls on the content and
    // (90, 190) on the view's own background.
    const PixelChecks described = {
        {{30, 10}, kCurrent}, {{100, 10}, kItem},  {{62, 10}, kTabBack}, {{150, 10}, kTabBack}, {{1, 31}, kTrack},
        {{85, 44}, kKnob},    {{115, 80}, kSplit}, {{131, 31}, kWhite},  {{20, 150}, kContent}, {{90, 190}, kView},
    };
    QTest::newRow("as described") << QStringList() << described;
    // This row checks only the knob pixel, which must take the hover colour.
    QTest::newRow("switch hovered") << QStringList{"--state", "sw=hover"} << PixelChecks{{{85, 44}, kKnobHover}};
}

void TestWidgetRender::rendering()
{
    QFETCH(QStringList, states);
    QFETCH(PixelChecks, pixels);

    const QString output = m_dir.filePath(QStringLiteral("out.png"));
    // Options come first, then the window entry name and the output image path. "--list" makes the
    // tool print the element listing on stdout.
    const VTLQTest::ToolRun run =
        VTLQTest::runTool(QStringLiteral(VTLQ_RENDER_TOOL),
                          QStringList{"--package", m_package, "--list"} + states + QStringList{"Win.json", output});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    // A successful run must also leave stderr empty.
    QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors));
    // The hidden bars are 84×16 and 16×44, that is 100−16 and 60−16 against the view's 100×60.
    QCOMPARE(run.output, kListing);
    const QImage picture(output);
    // The image must match the window's "w" and "h" of 300 and 200.
    QCOMPARE(picture.size(), QSize(300, 200));
    for (const auto& check : pixels)
        QCOMPARE(picture.pixelColor(check.first), check.second);
}

QTEST_MAIN(TestWidgetRender)
#include "tst_widgetrender.moc"
