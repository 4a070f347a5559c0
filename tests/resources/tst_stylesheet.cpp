// Reading "style.json" into the image and font style tables, and looking styles up.
#include "VTLQJson.h"
#include "VTLQLimits.h"
#include "VTLQResourceManager.h"

#include <QtTest>

#include <memory>

using namespace VTLQtLib;

namespace {

// A manager whose tables hold the definitions of `styleArray` (the JSON "style" value).
std::unique_ptr<VTLQResourceManager> sheet(const QByteArray& styleArray)
{
    // Parses the byte range from the start to start plus size, so no trailing terminator is
    // needed; a parse failure gives nullptr, which each test's QVERIFY(manager) turns into an
    // early failure.
    Json::Value styles;
    if (!parseJson(styleArray.constData(), styleArray.constData() + styleArray.size(), styles))
        return nullptr;
    auto manager = std::make_unique<VTLQResourceManager>();
    // Whatever loadStyles passes over is recorded in lastReport(), which several tests read after
    // this call.
    manager->loadStyles(styles);
    return manager;
}

// Every field of a record in one line, so that a difference shows where it is.
QString describe(const VTLQImageStyle& s)
{
    // The single arg() call with three strings fills %3, %4 and %5 at once. HexArgb keeps alpha in
    // the text, so colours that differ only in transparency still show. The four edge flags print
    // side by side after "edges=", e.g. "edges=1111".
    return QStringLiteral("draw=%1 colourOnly=%2 fill=%3 end=%4 border=%5 gradient=%6 round=%7 borderSize=%8 "
                          "lines=%9 edges=%10%11%12%13 img=%14 margins(l,r,t,b)=%15,%16,%17,%18 "
                          "repeat=%19%20%21%22%23")
        .arg(s.draw)
        .arg(s.colourOnly)
        .arg(s.fillColour.name(QColor::HexArgb), s.gradientEndColour.name(QColor::HexArgb),
             s.borderColour.name(QColor::HexArgb))
        .arg(s.gradient)
        .arg(s.round)
        .arg(s.borderSize)
        .arg(s.border)
        .arg(s.leftBorder)
        .arg(s.topBorder)
        .arg(s.rightBorder)
        .arg(s.bottomBorder)
        .arg(s.imageName)
        .arg(s.marginLeft)
        .arg(s.marginRight)
        .arg(s.marginTop)
        .arg(s.marginBottom)
        .arg(s.repeatLeft)
        .arg(s.repeatRight)
        .arg(s.repeatTop)
        .arg(s.repeatBottom)
        .arg(s.repeatCenter);
}

// An invalid colour prints as "invalid" rather than a colour name, so a record whose colour was
// never set is told apart from any real colour.
QString describe(const VTLQFontStyle& s)
{
    return QStringLiteral("bold=%1 italic=%2 underline=%3 size=%4 family=%5 colour=%6 x=%7 y=%8 isHor=%9 "
                          "hor=%10 ver=%11 elide=%12")
        .arg(s.bold)
        .arg(s.italic)
        .arg(s.underline)
        .arg(s.size)
        .arg(s.family)
        .arg(s.colour.isValid() ? s.colour.name(QColor::HexArgb) : QStringLiteral("invalid"))
        .arg(s.x)
        .arg(s.y)
        .arg(s.isHor)
        .arg(s.hor)
        .arg(s.ver)
        .arg(s.elideMode);
}

// The found flag from findImageStyle is dropped; callers learn of a miss only through the round
// sentinel, while every other field keeps the record's default value.
VTLQImageStyle imageStyleOf(const VTLQResourceManager& manager, const QString& name)
{
    VTLQImageStyle style;
    style.round = -12345; // shows when nothing was found
    manager.styleSheet().findImageStyle(name, style);
    return style;
}

VTLQFontStyle fontStyleOf(const VTLQResourceManager& manager, const QString& name)
{
    VTLQFontStyle style;
    // Same sentinel idea as imageStyleOf: a missing font name leaves size at -12345.
    style.size = -12345;
    manager.styleSheet().findFontStyle(name, style);
    return style;
}

// The family 微软雅黑 that a definition without "family" gets.
QString defaultFamily()
{
    // Given as UTF-8 escapes, so the expected text does not depend on how this source file is
    // encoded.
    return QString::fromUtf8("\xe5\xbe\xae\xe8\xbd\xaf\xe9\x9b\x85\xe9\xbb\x91");
}

} // namespace

// QtTest runs the private slots in order. Each slot ending in _data supplies the rows for the slot
// of the same name without the suffix. Every test builds its own manager from inline JSON, so no
// state is shared between tests.
class TestStyleSheet : public QObject {
    Q_OBJECT
private slots:
    void firstDefinitionWins();
    void definitionsInAnObjectFollowKeyOrder();
    void emptyStyleNames_data();
    void emptyStyleNames();
    void unknownNamesLeaveTheRecord();

    void sheetDefaults();
    void everyKeyIsRead();
    void margins_data();
    void margins();
    void colours_data();
    void colours();

    void wrongTypesKeepTheDefault_data();
    void wrongTypesKeepTheDefault();
    void definitionsThatAreIgnored_data();
    void definitionsThatAreIgnored();
    void definitionsBeyondTheLimitArePassedOver();
};

void TestStyleSheet::firstDefinitionWins()
{
    // The second "btn" image definition carries round 4. Round staying at 0 shows that none of its
    // keys were merged into the first definition.
    auto manager = sheet(R"([{"type": 1, "name": "btn", "clr": "ffff0000"},
                             {"type": 1, "name": "btn", "clr": "ff00ff00", "round": 4},
                             {"type": 2, "name": "lbl", "size": 10},
                             {"type": 2, "name": "lbl", "size": 20},
                             {"type": 2, "name": "btn", "size": 30}])");
    QVERIFY(manager);
    QCOMPARE(imageStyleOf(*manager, "btn").fillColour, QColor(Qt::red));
    QCOMPARE(imageStyleOf(*manager, "btn").round, 0);
    QCOMPARE(fontStyleOf(*manager, "lbl").size, 10);
    // Image and font styles have tables of their own: the same name lives in both.
    QCOMPARE(fontStyleOf(*manager, "btn").size, 30);

    const auto& ignored = manager->lastReport().ignoredStyles;
    // Only the two later duplicates are reported, in the order they appear: the image "btn" at
    // index 1, then the font "lbl" at index 3.
    QCOMPARE(ignored.size(), 2);
    QCOMPARE(ignored[0].name, QStringLiteral("btn"));
    QCOMPARE(ignored[1].name, QStringLiteral("lbl"));
}

void TestStyleSheet::definitionsInAnObjectFollowKeyOrder()
{
    // "b" comes first in the text but "a" is read first, because object members are visited in key
    // order. The first definition wins, so the style is red from "a", not blue from "b".
    auto manager = sheet(R"({"b": {"type": 1, "name": "same", "clr": "ff0000ff"},
                             "a": {"type": 1, "name": "same", "clr": "ffff0000"}})");
    QVERIFY(manager);
    QCOMPARE(imageStyleOf(*manager, "same").fillColour, QColor(Qt::red));
}

void TestStyleSheet::emptyStyleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::addColumn<bool>("draw");

    // The sheet defines all four names; only the two exact spellings are special.
    QTest::newRow("empty") << "empty" << true << false;
    QTest::newRow("emptyRect") << "emptyRect" << true << false;
    QTest::newRow("Empty") << "Empty" << true << true;
    QTest::newRow("emptyrect") << "emptyrect" << true << true;
}

// The record is preset to blue and round 7 so the test can see whether the lookup copied the table
// entry over it or left it alone.
void TestStyleSheet::emptyStyleNames()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    QFETCH(bool, draw);

    auto manager = sheet(R"([{"type": 1, "name": "empty", "clr": "ff00ff00", "round": 3},
                             {"type": 1, "name": "emptyRect", "clr": "ff00ff00", "round": 3},
                             {"type": 1, "name": "Empty", "clr": "ff00ff00", "round": 3},
                             {"type": 1, "name": "emptyrect", "clr": "ff00ff00", "round": 3}])");
    QVERIFY(manager);
    VTLQImageStyle out;
    out.fillColour = Qt::blue;
    out.round = 7;
    // All four names report found. The two exact special names do so without taking anything from
    // the table.
    QCOMPARE(manager->styleSheet().findImageStyle(name, out), found);
    QCOMPARE(out.draw, draw);
    if (!draw) {
        // Only the draw flag changes; the table is not consulted.
        VTLQImageStyle expected;
        // The expected record repeats only the two preset fields plus draw false. A change to any
        // other field would then show as a difference in the describe() text.
        expected.fillColour = Qt::blue;
        expected.round = 7;
        expected.draw = false;
        QCOMPARE(describe(out), describe(expected));
    } else {
        // Names that differ from the special ones only in case are ordinary entries. Their sheet
        // values are copied, and draw comes out true from the sheet default.
        QCOMPARE(out.fillColour, QColor(Qt::green));
        QCOMPARE(out.round, 3);
    }
}

void TestStyleSheet::unknownNamesLeaveTheRecord()
{
    // Lookups are case-sensitive ("Btn", "LBL"), an empty name matches nothing, and the font
    // lookup of "btn" fails because "btn" exists only in the image table.
    auto manager = sheet(R"([{"type": 1, "name": "btn"}, {"type": 2, "name": "lbl"}])");
    QVERIFY(manager);

    VTLQImageStyle image;
    image.fillColour = Qt::blue;
    image.draw = false;
    // The describe() text is compared before and after, so no field of a record may change on a
    // failed lookup.
    const QString imageBefore = describe(image);
    QVERIFY(!manager->styleSheet().findImageStyle("Btn", image));
    QVERIFY(!manager->styleSheet().findImageStyle("", image));
    QCOMPARE(describe(image), imageBefore);

    VTLQFontStyle font;
    font.size = 31;
    const QString fontBefore = describe(font);
    QVERIFY(!manager->styleSheet().findFontStyle("LBL", font));
    QVERIFY(!manager->styleSheet().findFontStyle("btn", font));
    QCOMPARE(describe(font), fontBefore);
}

// The definitions have only type and name, so each field comes out with the sheet's default. The
// expected records set every field by hand, so the check does not depend on the structs' own
// default values.
void TestStyleSheet::sheetDefaults()
{
    auto manager = sheet(R"([{"type": 1, "name": "plain"}, {"type": 2, "name": "plain"}])");
    QVERIFY(manager);

    VTLQImageStyle image;
    image.draw = true;
    image.colourOnly = false;
    image.fillColour = QColor(255, 255, 255, 255);
    image.gradientEndColour = QColor(255, 255, 255, 255);
    image.borderColour = QColor(255, 255, 255, 255);
    image.gradient = false;
    image.round = 0;
    image.borderSize = 1;
    image.border = false;
    image.leftBorder = image.topBorder = image.rightBorder = image.bottomBorder = true;
    image.imageName.clear();
    image.marginLeft = image.marginRight = image.marginTop = image.marginBottom = 0;
    image.repeatLeft = image.repeatRight = image.repeatTop = image.repeatBottom = image.repeatCenter = false;
    // Round reads 0, not the -12345 that imageStyleOf set, so loading a definition replaces the
    // record's fields and does not only add to them.
    QCOMPARE(describe(imageStyleOf(*manager, "plain")), describe(image));

    VTLQFontStyle font;
    font.bold = font.italic = font.underline = false;
    font.size = 12;
    font.family = defaultFamily();
    font.colour = QColor(255, 255, 255);
    font.x = font.y = 0;
    font.isHor = true;
    font.hor = 0;
    font.ver = 1;
    font.elideMode = 1;
    QCOMPARE(describe(fontStyleOf(*manager, "plain")), describe(font));
}

void TestStyleSheet::everyKeyIsRead()
{
    // Family: the GBK bytes of 宋体.
    auto manager = sheet("[{\"type\": 1, \"name\": \"all\", \"drawImg\": false, \"clr\": \"80102030\", "
                         "\"borderclr\": \"ff405060\", \"round\": 5, \"borderSize\": 3, \"border\": true, "
                         "\"leftBorder\": false, \"topBorder\": false, \"rightBorder\": false, "
                         "\"bottomBorder\": false, \"img\": \"skin/btn.png\", \"margin\": [1, 2, 3, 4], "
                         "\"repeatLeft\": true, \"repeatRight\": true, \"repeatTop\": true, \"repeatBottom\": true, "
                         "\"repeatCenter\": true},"
                         " {\"type\": 2, \"name\": \"all\", \"bold\": true, \"italic\": true, \"underline\": true, "
                         "\"size\": 17, \"family\": \"\xcb\xce\xcc\xe5\", \"clr\": \"ff112233\", \"x\": 4, \"y\": 6, "
                         "\"isHor\": false, \"hor\": 2, \"ver\": 0}]");
    QVERIFY(manager);

    VTLQImageStyle image;
    image.colourOnly = true;
    // Colour text is read as AARRGGBB: "80102030" gives alpha 0x80, red 0x10, green 0x20, blue
    // 0x30.
    image.fillColour = QColor(0x10, 0x20, 0x30, 0x80);
    image.borderColour = QColor(0x40, 0x50, 0x60);
    image.round = 5;
    image.borderSize = 3;
    image.border = true;
    image.leftBorder = image.topBorder = image.rightBorder = image.bottomBorder = false;
    image.imageName = QStringLiteral("skin/btn.png");
    // The margin array [1, 2, 3, 4] is read in top, right, bottom, left order.
    image.marginTop = 1;
    image.marginRight = 2;
    image.marginBottom = 3;
    image.marginLeft = 4;
    image.repeatLeft = image.repeatRight = image.repeatTop = image.repeatBottom = image.repeatCenter = true;
    QCOMPARE(describe(imageStyleOf(*manager, "all")), describe(image));

    VTLQFontStyle font;
    font.bold = font.italic = font.underline = true;
    font.size = 17;
    // The sheet holds the family as GBK bytes and the expected value is the same name given as
    // UTF-8, so the loader has to convert the family from GBK.
    font.family = QString::fromUtf8("\xe5\xae\x8b\xe4\xbd\x93");
    // The font colour comes out opaque even when written as "ff112233". The colours test shows the
    // alpha digits are always dropped for fonts.
    font.colour = QColor(0x11, 0x22, 0x33);
    font.x = 4;
    font.y = 6;
    font.isHor = false;
    font.hor = 2;
    font.ver = 0;
    font.elideMode = 1; // not a key of the sheet
    QCOMPARE(describe(fontStyleOf(*manager, "all")), describe(font));
}

void TestStyleSheet::margins_data()
{
    QTest::addColumn<QByteArray>("margin");
    QTest::addColumn<QVector<int>>("topRightBottomLeft");

    // Fractions are cut toward zero: 1.9 becomes 1, not 2.
    QTest::newRow("four integers") << QByteArray("[1, 2, 3, 4]") << QVector<int>{1, 2, 3, 4};
    QTest::newRow("fractions are cut") << QByteArray("[1.9, 2, 3, 4]") << QVector<int>{1, 2, 3, 4};
    // Margins are all or nothing. Any count other than four, any non-number element, or a value
    // that is not an array leaves all four at 0.
    QTest::newRow("three values") << QByteArray("[1, 2, 3]") << QVector<int>{0, 0, 0, 0};
    QTest::newRow("five values") << QByteArray("[1, 2, 3, 4, 5]") << QVector<int>{0, 0, 0, 0};
    QTest::newRow("a string among them") << QByteArray("[1, \"2\", 3, 4]") << QVector<int>{0, 0, 0, 0};
    QTest::newRow("not an array") << QByteArray("\"1 2 3 4\"") << QVector<int>{0, 0, 0, 0};
    QTest::newRow("an object") << QByteArray("{\"top\": 1}") << QVector<int>{0, 0, 0, 0};
}

void TestStyleSheet::margins()
{
    QFETCH(QByteArray, margin);
    QFETCH(QVector<int>, topRightBottomLeft);

    // The raw margin text is spliced into the JSON, so each row may hold any JSON value, not just
    // arrays.
    auto manager = sheet("[{\"type\": 1, \"name\": \"m\", \"margin\": " + margin + "}]");
    QVERIFY(manager);
    const VTLQImageStyle style = imageStyleOf(*manager, "m");
    QCOMPARE((QVector<int>{style.marginTop, style.marginRight, style.marginBottom, style.marginLeft}),
             topRightBottomLeft);
}

void TestStyleSheet::colours_data()
{
    // Image colours keep the alpha from the text, but font colours are always opaque. For example,
    // "80ff0000" gives (255,0,0,128) for an image and (255,0,0) for a font.
    QTest::addColumn<QByteArray>("clr"); // the JSON value, or empty for no "clr" at all
    QTest::addColumn<QColor>("imageColour");
    QTest::addColumn<QColor>("fontColour");

    QTest::newRow("half-transparent red") << QByteArray("\"80ff0000\"") << QColor(255, 0, 0, 128) << QColor(255, 0, 0);
    QTest::newRow("opaque green") << QByteArray("\"ff00ff00\"") << QColor(0, 255, 0) << QColor(0, 255, 0);
    QTest::newRow("upper-case digits") << QByteArray("\"FF0000FF\"") << QColor(0, 0, 255) << QColor(0, 0, 255);
    // Six digits are read as a number with no alpha byte, so alpha is 0. The image colour is then
    // fully transparent green, while the font colour is still opaque green.
    QTest::newRow("no alpha digits") << QByteArray("\"00ff00\"") << QColor(0, 255, 0, 0) << QColor(0, 255, 0);
    QTest::newRow("with 0x prefix") << QByteArray("\"0x80ff0000\"") << QColor(255, 0, 0, 128) << QColor(255, 0, 0);
    // Text that does not parse as hex reads as 0: transparent black for images and black for
    // fonts. With trailing junk, the leading hex digits are still used.
    QTest::newRow("not hexadecimal") << QByteArray("\"red\"") << QColor(0, 0, 0, 0) << QColor(0, 0, 0);
    QTest::newRow("trailing junk") << QByteArray("\"ff00ff00zz\"") << QColor(0, 255, 0) << QColor(0, 255, 0);
    QTest::newRow("empty text") << QByteArray("\"\"") << QColor(0, 0, 0, 0) << QColor(0, 0, 0);
    // With no "clr" key at all, both kinds of style fall back to opaque white.
    QTest::newRow("missing") << QByteArray() << QColor(255, 255, 255) << QColor(255, 255, 255);
}

void TestStyleSheet::colours()
{
    QFETCH(QByteArray, clr);
    QFETCH(QColor, imageColour);
    QFETCH(QColor, fontColour);

    // An empty row value leaves out both the "clr" and "borderclr" keys, rather than writing an
    // empty string.
    const QByteArray key = clr.isEmpty() ? QByteArray() : ", \"clr\": " + clr;
    const QByteArray borderKey = clr.isEmpty() ? QByteArray() : ", \"borderclr\": " + clr;
    auto manager = sheet("[{\"type\": 1, \"name\": \"fill\"" + key + "}, {\"type\": 1, \"name\": \"line\"" + borderKey +
                         "}, {\"type\": 2, \"name\": \"text\"" + key + "}]");
    QVERIFY(manager);
    QCOMPARE(imageStyleOf(*manager, "fill").fillColour, imageColour);
    // "borderclr" is parsed by the same rules as "clr", so both columns of image results apply to
    // it.
    QCOMPARE(imageStyleOf(*manager, "line").borderColour, imageColour);
    QCOMPARE(fontStyleOf(*manager, "text").colour, fontColour);
}

void TestStyleSheet::wrongTypesKeepTheDefault_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("member");

    // Each entry is one member with the wrong JSON type, or a number outside the int range (round
    // 1e20, size -1e20). Such a member must leave its field at the default.
    const char* const imageMembers[] = {
        "\"drawImg\": {}",
        "\"clr\": 12",
        "\"borderclr\": true",
        "\"round\": \"9\"",
        "\"round\": 1e20",
        "\"borderSize\": [2]",
        "\"border\": \"yes\"",
        "\"leftBorder\": null",
        "\"topBorder\": [true]",
        "\"img\": 5",
        "\"img\": [\"a\"]",
        "\"margin\": {\"top\": 1}",
        "\"margin\": [[1], 2, 3, 4]",
        "\"repeatCenter\": \"true\"",
    };
    const char* const fontMembers[] = {
        "\"bold\": \"true\"",  "\"italic\": {}",    "\"size\": \"big\"", "\"size\": -1e20",
        "\"family\": [\"x\"]", "\"family\": 7",     "\"clr\": 255",      "\"x\": \"1\"",
        "\"y\": [1]",          "\"isHor\": \"no\"", "\"hor\": {}",       "\"ver\": null",
    };
    for (const char* member : imageMembers)
        QTest::newRow(member) << 1 << QByteArray(member);
    for (const char* member : fontMembers)
        QTest::newRow(member) << 2 << QByteArray(member);
}

void TestStyleSheet::wrongTypesKeepTheDefault()
{
    QFETCH(int, type);
    QFETCH(QByteArray, member);

    const QByteArray typeText = QByteArray::number(type);
    // "odd" and "plain" have different names, so both are kept. Comparing the two avoids
    // hard-coding the defaults: any difference means the wrong-typed member reached the record.
    auto manager = sheet("[{\"type\": " + typeText + ", \"name\": \"odd\", " + member + "}, {\"type\": " + typeText +
                         ", \"name\": \"plain\"}]");
    QVERIFY(manager);
    if (type == 1)
        QCOMPARE(describe(imageStyleOf(*manager, "odd")), describe(imageStyleOf(*manager, "plain")));
    else
        QCOMPARE(describe(fontStyleOf(*manager, "odd")), describe(fontStyleOf(*manager, "plain")));
}

void TestStyleSheet::definitionsThatAreIgnored_data()
{
    QTest::addColumn<QByteArray>("definition");

    // Rows that are not objects are ignored, and so are objects whose "type" is missing, not a
    // number, beyond int, or a number other than 1 or 2.
    QTest::newRow("a number") << QByteArray("7");
    QTest::newRow("a string") << QByteArray("\"btn\"");
    QTest::newRow("null") << QByteArray("null");
    QTest::newRow("an array") << QByteArray("[1, \"name\"]");
    QTest::newRow("no type") << QByteArray("{\"name\": \"a\", \"clr\": \"ffff0000\"}");
    QTest::newRow("type 0") << QByteArray("{\"type\": 0, \"name\": \"a\"}");
    QTest::newRow("type 3") << QByteArray("{\"type\": 3, \"name\": \"a\"}");
    QTest::newRow("negative type") << QByteArray("{\"type\": -1, \"name\": \"a\"}");
    QTest::newRow("type as text") << QByteArray("{\"type\": \"1\", \"name\": \"a\"}");
    QTest::newRow("type as array") << QByteArray("{\"type\": [1], \"name\": \"a\"}");
    QTest::newRow("type as object") << QByteArray("{\"type\": {\"id\": 1}, \"name\": \"a\"}");
    QTest::newRow("type beyond int") << QByteArray("{\"type\": 1e300, \"name\": \"a\"}");
    QTest::newRow("type null") << QByteArray("{\"type\": null, \"name\": \"a\"}");
}

void TestStyleSheet::definitionsThatAreIgnored()
{
    QFETCH(QByteArray, definition);

    auto manager = sheet("[" + definition + "]");
    QVERIFY(manager);
    // Each bad definition must add nothing to either table and produce exactly one report entry.
    QVERIFY(manager->styleSheet().imageStyles().isEmpty());
    QVERIFY(manager->styleSheet().fontStyles().isEmpty());
    QCOMPARE(manager->lastReport().ignoredStyles.size(), 1);
}

// The definitions after the first kMaxStyleDefinitions are passed over in one report line.
void TestStyleSheet::definitionsBeyondTheLimitArePassedOver()
{
    QByteArrayList definitions;
    // Names run s0 to s(N+2), all different, so no definition is ignored as a duplicate and only
    // the limit is tested.
    for (int i = 0; i < kMaxStyleDefinitions + 3; ++i)
        definitions << QStringLiteral(R"({"type": 1, "name": "s%1"})").arg(i).toLatin1();
    auto manager = sheet("[" + definitions.join(',') + "]");
    QVERIFY(manager);

    QCOMPARE(manager->styleSheet().imageStyles().size(), kMaxStyleDefinitions);
    // Definitions are counted from 0: s0 to s(N-1) are kept, and s(N), s(N+1) and s(N+2) are
    // passed over.
    QVERIFY(manager->styleSheet().imageStyles().contains(QStringLiteral("s%1").arg(kMaxStyleDefinitions - 1)));
    const auto& ignored = manager->lastReport().ignoredStyles;
    QCOMPARE(ignored.size(), 1);
    // The path carries the 0-based index within the "style" array of the first definition passed
    // over.
    QCOMPARE(ignored[0].path, QStringLiteral("style[%1]").arg(kMaxStyleDefinitions));
    // The reason is compared word for word, so changing the loader's wording breaks this test. The
    // "2" is the three extra definitions minus the one the entry is named after.
    QCOMPARE(ignored[0].reason, QStringLiteral("this and the 2 definitions after it are passed over: a style sheet "
                                               "holds at most %1")
                                    .arg(kMaxStyleDefinitions));
}

QTEST_MAIN(TestStyleSheet)
#include "tst_stylesheet.moc"
