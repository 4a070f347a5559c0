// Scroll bar sub-objects of a host element: style kinds, icons, and the thickness style
// sheets each kind of host writes on its bars.
#include "VTLQTestSupport.h"

#include "VTLQLibrary.h"
#include "VTLQScrollBar.h"
#include "VTLQScrollBarPair.h"

#include <QAbstractScrollArea>
#include <QtTest>

using namespace VTLQtLib;

namespace {

// Three fill records registered in initTestCase, drawing no image; letterOf turns their colours
// back into r, g and b so skins compare as short strings.
const char* const kStyles = R"([
  {"type": 1, "name": "sbo_r", "drawImg": false, "clr": "ffff0000"},
  {"type": 1, "name": "sbo_g", "drawImg": false, "clr": "ff00ff00"},
  {"type": 1, "name": "sbo_b", "drawImg": false, "clr": "ff0000ff"}
])";

// A scrollable control of its own, as the hosts of later controls are.
class Host : public QAbstractScrollArea {
public:
    // install runs while bars is initialised, so both bars exist before any read.
    Host() : bars(VTLQScrollBarPair::install(this)) {}

    void read(const QByteArray& children, const VTLQScrollBarHostRule& rule)
    {
        // Wraps the children array as the "child" key of an element object, which is where
        // readSubObjects looks for sub-objects; rule decides which thickness sheets are written.
        bars.readSubObjects(VTLQTest::jsonFromText(R"({"child": )" + children + "}"), rule);
    }

    // The two bars installed on this host; tests inspect them through horizontalBar and
    // verticalBar.
    VTLQScrollBarPair bars;
};

const VTLQScrollBarHostRule& ruleOf(const QByteArray& host)
{
    // Maps the row names used in thicknessSheets_data to the host rules; host must be one of these
    // seven names.
    static const QMap<QByteArray, const VTLQScrollBarHostRule*> rules{
        {"svg view", &kSvgViewScrollBars},     {"list", &kListScrollBars},
        {"text edit", &kTextEditScrollBars},   {"scroll view", &kScrollViewScrollBars},
        {"table view", &kTableViewScrollBars}, {"tree view", &kTreeViewScrollBars},
        {"list view", &kListViewScrollBars},
    };
    return *rules.value(host);
}

// One letter per record: r, g, b for the test styles, w for the untouched white default,
// "-" for a record that draws nothing.
QChar letterOf(const VTLQImageStyle& style)
{
    // Checked first, so a record that draws nothing reads as '-' whatever its colour.
    if (!style.draw)
        return QLatin1Char('-');
    // Any colour outside these four gives '?', which makes a wrong skin visible in the compared
    // string.
    static const QMap<QRgb, char> letters{
        {qRgb(255, 0, 0), 'r'}, {qRgb(0, 255, 0), 'g'}, {qRgb(0, 0, 255), 'b'}, {qRgb(255, 255, 255), 'w'}};
    return QLatin1Char(letters.value(style.fillColour.rgb(), '?'));
}

// Letters follow the array order; the kind 3 to 5 rows show that index 0 is the normal state,
// followed by hover, pressed and disabled.
QString lettersOf(const std::array<VTLQImageStyle, 4>& styles)
{
    QString letters;
    for (const VTLQImageStyle& style : styles)
        letters += letterOf(style);
    return letters;
}

// "track|down/right button by state|up/left button by state|thumb by state".
QString skinsOf(const VTLQScrollBar* bar)
{
    // Reads the skins straight from the bar's private data, without painting.
    const VTLQScrollBarImpl* d = bar->d();
    return QString(letterOf(d->trackStyle)) + '|' + lettersOf(d->addLineStyles) + '|' + lettersOf(d->subLineStyles) +
           '|' + lettersOf(d->thumbStyles);
}

// What a bar holds when no sub-object touched it: white in every record.
const QString kUntouched = QStringLiteral("w|wwww|wwww|wwww");

// The thickness sheets.
QString barsAndArrows(int thickness, int arrow)
{
    // thickness fills both the vertical width and the horizontal height, and arrow fills the
    // add-line and sub-line widths; the text must match the written sheet character for character
    // because thicknessSheets compares strings.
    return QStringLiteral("QScrollBar::vertical{ width:%1; } QScrollBar::horizontal{ height:%2; } "
                          "QScrollBar::add-line:vertical{ width:%3px;width:%3px; subcontrol-origin: margin;} "
                          "QScrollBar::sub-line:vertical{ width:%3px;width:%3px;subcontrol-origin: margin; }")
        .arg(thickness)
        .arg(thickness)
        .arg(arrow);
}

QString barsOnly(int thickness)
{
    // The same two thickness rules without any arrow rules.
    return QStringLiteral("QScrollBar::vertical{ width:%1; } QScrollBar::horizontal{ height:%2; }")
        .arg(thickness)
        .arg(thickness);
}

QString barsOnlyWithBlank(int thickness)
{
    // The tree view rule writes this trailing space, and the exact comparison would fail without
    // it.
    return barsOnly(thickness) + QLatin1Char(' ');
}

} // namespace

class TestScrollBarSubObjects : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void installsBothBarsOnTheHost();
    void styleKinds_data();
    void styleKinds();
    void icons();
    void thicknessSheets_data();
    void thicknessSheets();
    void thicknessSetsTheBarWidth();
};

void TestScrollBarSubObjects::initTestCase()
{
    initializeLibrary();
    VTLQTest::addStyles(kStyles);
}

void TestScrollBarSubObjects::installsBothBarsOnTheHost()
{
    // Constructing the host is enough: without reading any sub-object, both bars are already the
    // area's own scroll bars and its descendants.
    Host host;
    QCOMPARE(host.horizontalScrollBar(), host.bars.horizontalBar);
    QCOMPARE(host.verticalScrollBar(), host.bars.verticalBar);
    QCOMPARE(host.bars.horizontalBar->orientation(), Qt::Horizontal);
    QCOMPARE(host.bars.verticalBar->orientation(), Qt::Vertical);
    QVERIFY(host.isAncestorOf(host.bars.horizontalBar));
    QVERIFY(host.isAncestorOf(host.bars.verticalBar));
}

void TestScrollBarSubObjects::styleKinds_data()
{
    QTest::addColumn<QByteArray>("children");
    QTest::addColumn<QString>("vertical");
    QTest::addColumn<QString>("horizontal");

    // Wraps style entries into a single vertical sub-object. Each entry is [name, middle value,
    // kind]; the rows below map kind 0 to the track, 2 to 5 to the down button, 6 to 9 to the up
    // button and 10 to 13 to the thumb, the first of each group setting all four states.
    const auto vertical = [](const QByteArray& styles) {
        return R"([{"type": "qtscrollbar", "attr": {"hor": false}, "style": )" + styles + "}]";
    };
    QTest::newRow("0: track") << vertical(R"([["sbo_r", 0, 0]])") << QStringLiteral("r|wwww|wwww|wwww") << kUntouched;
    QTest::newRow("2: down button in every state")
        << vertical(R"([["sbo_r", 0, 2]])") << QStringLiteral("w|rrrr|wwww|wwww") << kUntouched;
    QTest::newRow("3 to 5: down button hover, pressed, disabled")
        << vertical(R"([["sbo_r", 0, 3], ["sbo_g", 0, 4], ["sbo_b", 0, 5]])") << QStringLiteral("w|wrgb|wwww|wwww")
        << kUntouched;
    QTest::newRow("6: up button in every state")
        << vertical(R"([["sbo_g", 0, 6]])") << QStringLiteral("w|wwww|gggg|wwww") << kUntouched;
    QTest::newRow("7 to 9: up button hover, pressed, disabled")
        << vertical(R"([["sbo_r", 0, 7], ["sbo_g", 0, 8], ["sbo_b", 0, 9]])") << QStringLiteral("w|wwww|wrgb|wwww")
        << kUntouched;
    QTest::newRow("10: thumb in every state")
        << vertical(R"([["sbo_b", 0, 10]])") << QStringLiteral("w|wwww|wwww|bbbb") << kUntouched;
    QTest::newRow("11 to 13: thumb hover, pressed, disabled")
        << vertical(R"([["sbo_r", 0, 11], ["sbo_g", 0, 12], ["sbo_b", 0, 13]])") << QStringLiteral("w|wwww|wwww|wrgb")
        << kUntouched;
    // Kinds 1 and 14 and anything outside 0..13 leave every record as it was.
    QTest::newRow("1, 14 and negative kinds are ignored")
        << vertical(R"([["sbo_r", 0, 1], ["sbo_r", 0, 14], ["sbo_r", 0, -1], ["sbo_r", 0, 99]])") << kUntouched
        << kUntouched;
    // Entries apply in order: kind 2 sets all four down states red, then kind 3 sets hover green,
    // giving "rgrr".
    QTest::newRow("group then one state: all states but hover")
        << vertical(R"([["sbo_r", 0, 2], ["sbo_g", 0, 3]])") << QStringLiteral("w|rgrr|wwww|wwww") << kUntouched;
    // The reverse order: hover is set green first, then kind 2 overwrites all four states with
    // red.
    QTest::newRow("one state then group: the group overrides")
        << vertical(R"([["sbo_g", 0, 3], ["sbo_r", 0, 2]])") << QStringLiteral("w|rrrr|wwww|wwww") << kUntouched;
    QTest::newRow("later track wins") << vertical(R"([["sbo_r", 0, 0], ["sbo_g", 0, 0]])")
                                      << QStringLiteral("g|wwww|wwww|wwww") << kUntouched;
    // A name with no registered style skips the entry, so the thumb's hover keeps the red from
    // kind 10.
    QTest::newRow("unknown name keeps the earlier skin") << vertical(R"([["sbo_r", 0, 10], ["sbo_nowhere", 0, 11]])")
                                                         << QStringLiteral("w|wwww|wwww|rrrr") << kUntouched;
    // The names "empty" and "emptyRect" give records that draw nothing: kind 6 blanks all
    // up-button states and kind 0 the track.
    QTest::newRow("empty draws nothing") << vertical(R"([["empty", 0, 6], ["emptyRect", 0, 0]])")
                                         << QStringLiteral("-|wwww|----|wwww") << kUntouched;
    // Only the first and third elements are read, so a string in the middle does not stop the
    // entry.
    QTest::newRow("middle integer is not read")
        << vertical(R"([["sbo_b", "anything", 0]])") << QStringLiteral("b|wwww|wwww|wwww") << kUntouched;
    // An entry of two elements takes kind 0, so ["sbo_g", 7] sets the track, not the up-button
    // hover.
    QTest::newRow("two elements: kind 0")
        << vertical(R"([["sbo_b", 0, 10], ["sbo_g", 7]])") << QStringLiteral("g|wwww|wwww|bbbb") << kUntouched;
    // Entries that are not arrays, have one element, a non-string name or a non-integer kind are
    // skipped; only the last entry applies, setting all down states green.
    QTest::newRow("malformed entries are skipped")
        << vertical(R"([["sbo_r"], "sbo_g", [1, 0, 0], ["sbo_b", 0, "2"], {"name": "sbo_b"}, ["sbo_g", 0, 2]])")
        << QStringLiteral("w|gggg|wwww|wwww") << kUntouched;
    // hor true sends the skins to the horizontal bar, and the vertical one stays untouched.
    QTest::newRow("hor true: horizontal bar")
        << QByteArray(R"([{"type": "qtscrollbar", "attr": {"hor": true}, "style": [["sbo_r", 0, 0]]}])") << kUntouched
        << QStringLiteral("r|wwww|wwww|wwww");
    // Without attr the sub-object belongs to the vertical bar.
    QTest::newRow("no attr: vertical bar") << QByteArray(R"([{"type": "qtscrollbar", "style": [["sbo_r", 0, 10]]}])")
                                           << QStringLiteral("w|wwww|wwww|rrrr") << kUntouched;
    // Sub-objects apply in order and keep earlier settings: the first gives the vertical bar a red
    // down button and track, the second turns only its pressed state green ("rrgr"), and the
    // third, horizontal, sets only that bar's up button blue.
    QTest::newRow("a later sub-object changes only what it names")
        << QByteArray(R"([{"type": "qtscrollbar", "style": [["sbo_r", 0, 2], ["sbo_r", 0, 0]]},)"
                      R"( {"type": "qtscrollbar", "style": [["sbo_g", 0, 4]]},)"
                      R"( {"type": "qtscrollbar", "attr": {"hor": true}, "style": [["sbo_b", 0, 6]]}])")
        << QStringLiteral("r|rrgr|wwww|wwww") << QStringLiteral("w|wwww|bbbb|wwww");
    // The type test is a case-sensitive substring match on "scrollbar": a button, a child without
    // type and "QtScrollBar" are skipped, while "myscrollbarthing" sets the thumb green.
    QTest::newRow("only children whose type contains scrollbar")
        << QByteArray(R"([{"type": "qtbutton", "style": [["sbo_r", 0, 0]]}, {"style": [["sbo_r", 0, 2]]},)"
                      R"( {"type": "QtScrollBar", "style": [["sbo_r", 0, 6]]},)"
                      R"( {"type": "myscrollbarthing", "style": [["sbo_g", 0, 10]]}])")
        << QStringLiteral("w|wwww|wwww|gggg") << kUntouched;
}

void TestScrollBarSubObjects::styleKinds()
{
    QFETCH(QByteArray, children);
    QFETCH(QString, vertical);
    QFETCH(QString, horizontal);

    Host host;
    // Skins are read from the bars' private data right after reading; nothing is shown or painted.
    host.read(children, kSvgViewScrollBars);
    QCOMPARE(skinsOf(host.bars.verticalBar), vertical);
    QCOMPARE(skinsOf(host.bars.horizontalBar), horizontal);
}

void TestScrollBarSubObjects::icons()
{
    Host host;
    // Icons follow the same order rule as skins: the third sub-object replaces only the vertical
    // down icon, and each bar keeps the icons no sub-object named, so the horizontal bar's down
    // and thumb icons stay empty.
    host.read(R"([{"type": "qtscrollbar", "attr": {"upicon": "up.png", "downicon": "down.png", "thumbicon": "t.png"}},)"
              R"( {"type": "qtscrollbar", "attr": {"hor": true, "upicon": "left.png"}},)"
              R"( {"type": "qtscrollbar", "attr": {"downicon": "down2.png"}}])",
              kSvgViewScrollBars);
    const VTLQScrollBarImpl* vertical = host.bars.verticalBar->d();
    const VTLQScrollBarImpl* horizontal = host.bars.horizontalBar->d();
    QCOMPARE(vertical->upIcon, QStringLiteral("up.png"));
    QCOMPARE(vertical->downIcon, QStringLiteral("down2.png"));
    QCOMPARE(vertical->thumbIcon, QStringLiteral("t.png"));
    QCOMPARE(horizontal->upIcon, QStringLiteral("left.png"));
    QCOMPARE(horizontal->downIcon, QString());
    QCOMPARE(horizontal->thumbIcon, QString());
}

void TestScrollBarSubObjects::thicknessSheets_data()
{
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<QByteArray>("children");
    QTest::addColumn<QString>("horizontalSheet");
    QTest::addColumn<QString>("verticalSheet");

    // Vertical sub-objects give their thickness in "w" and horizontal ones in "h"; "size" is an
    // attribute some host rules read as the arrow size.
    const QByteArray vertical8 = R"([{"type": "qtscrollbar", "attr": {"hor": false}, "w": 8}])";
    const QByteArray vertical8Size30 = R"([{"type": "qtscrollbar", "attr": {"size": 30}, "w": 8}])";
    const QByteArray vertical9Size12 = R"([{"type": "qtscrollbar", "attr": {"size": 12}, "w": 9}])";
    const QByteArray horizontal7Size12 = R"([{"type": "qtscrollbar", "attr": {"hor": true, "size": 12}, "h": 7}])";

    // The svg view rule writes the same sheet on both bars, with the arrow size equal to the
    // thickness: 8 and 8 here.
    QTest::newRow("svg view") << QByteArray("svg view") << vertical8 << barsAndArrows(8, 8) << barsAndArrows(8, 8);
    QTest::newRow("svg view ignores size")
        << QByteArray("svg view") << vertical8Size30 << barsAndArrows(8, 8) << barsAndArrows(8, 8);
    // List, text edit and scroll view hosts give the same sheet as the svg view, whatever the size
    // attribute.
    QTest::newRow("list") << QByteArray("list") << vertical8Size30 << barsAndArrows(8, 8) << barsAndArrows(8, 8);
    QTest::newRow("text edit") << QByteArray("text edit") << vertical8 << barsAndArrows(8, 8) << barsAndArrows(8, 8);
    QTest::newRow("scroll view: arrow sheets replaced")
        << QByteArray("scroll view") << vertical8Size30 << barsAndArrows(8, 8) << barsAndArrows(8, 8);
    QTest::newRow("scroll view, horizontal: arrow sheets replaced")
        << QByteArray("scroll view") << horizontal7Size12 << barsAndArrows(7, 7) << barsAndArrows(7, 7);
    // The table view rule uses the size attribute as the arrow size, and 23 while none has been
    // given.
    QTest::newRow("table view: arrow size 23 until one is given")
        << QByteArray("table view") << vertical8 << barsAndArrows(8, 23) << barsAndArrows(8, 23);
    QTest::newRow("table view: arrow size given")
        << QByteArray("table view") << vertical8Size30 << barsAndArrows(8, 30) << barsAndArrows(8, 30);
    // The second sub-object gives thickness 6 but no size, so the arrow size stays 30 from the
    // first.
    QTest::newRow("table view: the last size given stays")
        << QByteArray("table view")
        << QByteArray(R"([{"type": "qtscrollbar", "attr": {"size": 30}, "w": 8},)"
                      R"( {"type": "qtscrollbar", "attr": {"hor": true}, "h": 6}])")
        << barsAndArrows(6, 30) << barsAndArrows(6, 30);
    // The tree view rule writes only the thickness rules, plus a trailing space, and ignores size.
    QTest::newRow("tree view: trailing blank, size unused")
        << QByteArray("tree view") << vertical8Size30 << barsOnlyWithBlank(8) << barsOnlyWithBlank(8);
    // A vertical sub-object on a list view writes thickness only, 9 here, on both bars.
    QTest::newRow("list view, vertical: arrow sheets replaced")
        << QByteArray("list view") << vertical9Size12 << barsOnly(9) << barsOnly(9);
    // A horizontal one writes just a sub-line rule sized by its size attribute, 12px, on the
    // horizontal bar, leaves the vertical bar without a sheet and uses no thickness.
    QTest::newRow("list view, horizontal: arrow sheets, no thickness")
        << QByteArray("list view") << horizontal7Size12
        << QStringLiteral("QScrollBar::sub-line{ width:12px;width:12px; }") << QString();
    QTest::newRow("list view, horizontal without size: nothing")
        << QByteArray("list view") << QByteArray(R"([{"type": "qtscrollbar", "attr": {"hor": true}, "h": 7}])")
        << QString() << QString();
    // Each sub-object writes in turn: the vertical one puts barsOnly(9) on both bars, then the
    // horizontal one replaces only the horizontal bar's sheet with the 14px sub-line rule.
    QTest::newRow("list view, vertical then horizontal")
        << QByteArray("list view")
        << QByteArray(R"([{"type": "qtscrollbar", "attr": {"size": 12}, "w": 9},)"
                      R"( {"type": "qtscrollbar", "attr": {"hor": true, "size": 14}, "h": 7}])")
        << QStringLiteral("QScrollBar::sub-line{ width:14px;width:14px; }") << barsOnly(9);
    // On the svg view each sub-object rewrites both sheets, so the horizontal one with h 5
    // replaces the 8 from the first.
    QTest::newRow("the last sub-object decides both bars")
        << QByteArray("svg view")
        << QByteArray(R"([{"type": "qtscrollbar", "w": 8}, {"type": "qtscrollbar", "attr": {"hor": true}, "h": 5}])")
        << barsAndArrows(5, 5) << barsAndArrows(5, 5);
    // The orientation picks the key: a horizontal sub-object ignores w, and a vertical one ignores
    // h.
    QTest::newRow("horizontal reads h") << QByteArray("svg view")
                                        << QByteArray(
                                               R"([{"type": "qtscrollbar", "attr": {"hor": true}, "w": 8, "h": 5}])")
                                        << barsAndArrows(5, 5) << barsAndArrows(5, 5);
    QTest::newRow("vertical reads w") << QByteArray("svg view")
                                      << QByteArray(R"([{"type": "qtscrollbar", "w": 8, "h": 5}])")
                                      << barsAndArrows(8, 8) << barsAndArrows(8, 8);
    // Without w the thickness is 0, and the svg view's arrow size follows it.
    QTest::newRow("missing thickness is 0") << QByteArray("svg view") << QByteArray(R"([{"type": "qtscrollbar"}])")
                                            << barsAndArrows(0, 0) << barsAndArrows(0, 0);
    // hor "yes" is not a boolean, so the bar is vertical and reads w; "wide" is not a number,
    // giving 0; "big" is not a number either, so the table view keeps its 23.
    QTest::newRow("values of the wrong type count as missing")
        << QByteArray("table view")
        << QByteArray(R"([{"type": "qtscrollbar", "attr": {"hor": "yes", "size": "big"}, "w": "wide", "h": 5}])")
        << barsAndArrows(0, 23) << barsAndArrows(0, 23);
    // Neither child is a scrollbar sub-object, so no sheet is written and both stay empty.
    QTest::newRow("no sub-object") << QByteArray("svg view")
                                   << QByteArray(R"([{"type": "qtbutton", "w": 8}, {"w": 8}])") << QString()
                                   << QString();
}

void TestScrollBarSubObjects::thicknessSheets()
{
    QFETCH(QByteArray, host);
    QFETCH(QByteArray, children);
    QFETCH(QString, horizontalSheet);
    QFETCH(QString, verticalSheet);

    Host area;
    area.read(children, ruleOf(host));
    QCOMPARE(area.bars.horizontalBar->styleSheet(), horizontalSheet);
    QCOMPARE(area.bars.verticalBar->styleSheet(), verticalSheet);
}

void TestScrollBarSubObjects::thicknessSetsTheBarWidth()
{
    Host host;
    // Both bars are forced on so each gets geometry without any content to scroll.
    host.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    host.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    host.resize(120, 100);
    // The svg view rule writes the same thickness 8 on both bars, so the horizontal bar's height
    // must become 8 too.
    host.read(R"([{"type": "qtscrollbar", "attr": {"hor": false}, "w": 8}])", kSvgViewScrollBars);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Flushes events still queued after the window is exposed, before the bar sizes are read.
    QCoreApplication::sendPostedEvents();

    QCOMPARE(host.bars.verticalBar->width(), 8);
    QCOMPARE(host.bars.horizontalBar->height(), 8);
}

QTEST_MAIN(TestScrollBarSubObjects)
#include "tst_scrollbarsubobjects.moc"
