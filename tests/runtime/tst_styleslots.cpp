// The rules of "style" slot tables, shared by every control and the scroll bar sub-objects.
#include "VTLQStyleSlots.h"
#include "VTLQTestSupport.h"

#include <QtTest>

using namespace VTLQtLib;

namespace {

// A table like a control's: a group of four image records at slot 0, an image record at
// slot 5 alone, and a tip record that slot 6 fills together with the font at slot 6.
struct Records {
    std::array<VTLQImageStyle, 4> group;
    VTLQImageStyle single;
    VTLQImageStyle tip;
    VTLQFontStyle font;

    // Slot 6 has two rows, and the "every matching row applies" case relies on an entry at slot 6
    // reaching both of them.
    VTLQStyleSlotTable table()
    {
        return {VTLQStyleSlot::group(0, group), VTLQStyleSlot::single(5, single), VTLQStyleSlot::single(6, tip),
                VTLQStyleSlot::single(6, font)};
    }
};

// One letter per image record: its fill colour's initial, '-' when it does not draw.
QChar letterOf(const VTLQImageStyle& style)
{
    // The drawing flag is checked first, so a record that does not draw shows '-' whatever its
    // colour.
    if (!style.draw)
        return QLatin1Char('-');
    const QRgb fill = style.fillColour.rgba();
    switch (fill) {
    case 0xffff0000: return QLatin1Char('r');
    case 0xff0000ff: return QLatin1Char('b');
    case 0xffffffff: return QLatin1Char('w');
    // Any colour other than the three expected ones shows as '?', so an unexpected fill fails the
    // comparison instead of passing for one of them.
    default: return QLatin1Char('?');
    }
}

// "group|single|tip|font size"
QString describe(const Records& records)
{
    QString text;
    for (const VTLQImageStyle& style : records.group)
        text += letterOf(style);
    // Fresh records describe as "wwww|w|w|12", as rules_data expects: white fills and font size 12
    // before any entry applies.
    return text + QLatin1Char('|') + letterOf(records.single) + QLatin1Char('|') + letterOf(records.tip) +
           QLatin1Char('|') + QString::number(records.font.size);
}

} // namespace

class TestStyleSlots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void rules_data();
    void rules();
};

void TestStyleSlots::initTestCase()
{
    // Runs once before all rows, and the styles stay loaded in the resource manager for the rest
    // of the process; ssFont is type 2, so only the font row at slot 6 takes it.
    VTLQTest::addStyles(R"([
        {"name": "ssRed", "type": 1, "drawImg": false, "clr": "ffff0000"},
        {"name": "ssBlue", "type": 1, "drawImg": false, "clr": "ff0000ff"},
        {"name": "ssFont", "type": 2, "size": 31}
    ])");
}

void TestStyleSlots::rules_data()
{
    QTest::addColumn<QByteArray>("styles");
    QTest::addColumn<QString>("records");

    const QString untouched = QStringLiteral("wwww|w|w|12");
    QTest::newRow("no entries") << QByteArray("[]") << untouched;
    QTest::newRow("group head fills all four") << QByteArray(R"([["ssRed", 0, 0]])") << "rrrr|w|w|12";
    // The head entry fills all four records, then slot 2 replaces only the third, giving "rrbr".
    QTest::newRow("later single overrides one")
        << QByteArray(R"([["ssRed", 0, 0], ["ssBlue", 0, 2]])") << "rrbr|w|w|12";
    QTest::newRow("single before the head is overwritten")
        << QByteArray(R"([["ssBlue", 0, 2], ["ssRed", 0, 0]])") << "rrrr|w|w|12";
    QTest::newRow("unknown name keeps the record")
        << QByteArray(R"([["ssRed", 0, 0], ["nosuch", 0, 1]])") << "rrrr|w|w|12";
    QTest::newRow("empty turns drawing off") << QByteArray(R"([["ssRed", 0, 0], ["empty", 0, 1]])") << "r-rr|w|w|12";
    QTest::newRow("empty on a group head") << QByteArray(R"([["empty", 0, 0]])") << "----|w|w|12";
    QTest::newRow("negative slot ignored") << QByteArray(R"([["ssRed", 0, -1]])") << untouched;
    // Slot 4 lies past the group at 0 to 3 and slot 7 past the last single, so no row matches
    // either entry and nothing changes.
    QTest::newRow("slot no row reads") << QByteArray(R"([["ssRed", 0, 4], ["ssRed", 0, 7]])") << untouched;
    QTest::newRow("single slot") << QByteArray(R"([["ssBlue", 0, 5]])") << "wwww|b|w|12";
    QTest::newRow("every matching row applies")
        << QByteArray(R"([["ssBlue", 0, 6], ["ssFont", 0, 6]])") << "wwww|w|b|31";
    // The image row at slot 6 takes the red tip while the font row ignores an image style, so the
    // font size stays 12.
    QTest::newRow("image style in a font row keeps the font") << QByteArray(R"([["ssRed", 0, 6]])") << "wwww|w|r|12";
    // Only the first and last elements are read, so even text in the middle applies.
    QTest::newRow("middle integer not read") << QByteArray(R"([["ssRed", "anything", 0]])") << "rrrr|w|w|12";
    QTest::newRow("two elements read slot 0") << QByteArray(R"([["ssRed", 0]])") << "rrrr|w|w|12";
    QTest::newRow("one element is malformed") << QByteArray(R"([["ssRed"]])") << untouched;
    QTest::newRow("text slot is malformed") << QByteArray(R"([["ssRed", 0, "0"]])") << untouched;
    // true converts to 1, which falls inside the group at slot 0 and targets its second record
    // alone, giving "wrww".
    QTest::newRow("boolean slot converts as the JSON reader does")
        << QByteArray(R"([["ssRed", 0, true]])") << "wrww|w|w|12";
    QTest::newRow("entries apply in array order")
        << QByteArray(R"([["ssRed", 0, 5], ["ssBlue", 0, 5]])") << "wwww|b|w|12";
}

void TestStyleSlots::rules()
{
    QFETCH(QByteArray, styles);
    QFETCH(QString, records);

    // The style array is wrapped into an element object as applyStyleSlots expects; the check
    // stops a row whose text did not parse as an object.
    const Json::Value element = VTLQTest::jsonFromText(("{\"style\": " + styles + "}").constData());
    QVERIFY(element.isObject());
    // A new Records per row keeps entries from one row out of the next.
    Records target;
    applyStyleSlots(element, target.table());
    QCOMPARE(describe(target), records);
}

QTEST_MAIN(TestStyleSlots)
#include "tst_styleslots.moc"
