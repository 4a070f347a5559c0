// The "attr" key readers every control's table is made of: what each takes,
// what it passes over, which apply when the key is missing, the kind each
// records, and the order a table applies its keys in.
#include "VTLQTestSupport.h"

#include "VTLQAttributes.h"

#include <QtTest>

using namespace VTLQtLib;

namespace {

// One value for each VTLQKey reader under test; keyOf makes the row and readThrough reports what
// it left. The With and OrEmpty readers hand their value to a setter, and the others write into a
// Targets member.
enum class Reader {
    Boolean,
    BooleanWith,
    Integer,
    Flag,
    IntegerWith,
    Utf8,
    Utf8OrEmpty,
    Utf8With,
    Text,
    TextWith,
    TextOrEmpty
};

// What the readers read into: a target each, and the calls of their setters as
// text.
struct Targets {
    // The starting values true, 7 and "old" let a row tell a reader that passed over its key from
    // one that wrote: "integer passes a string" expects the untouched 7.
    bool flag = true;
    int number = 7;
    QString string = QStringLiteral("old");
    // One entry for each setter call, in call order; an empty list means the setter was never
    // called.
    QStringList calls;
};

// Every row reads the member "k". The rows made here write into targets and into its call list, so
// targets must outlive both the row and its application.
VTLQKey keyOf(Reader reader, Targets& targets)
{
    QStringList& calls = targets.calls;
    // The setters record their values as text, so a boolean, a number and a string can all be
    // checked against one QString column.
    const auto takeBool = [&calls](bool value) { calls << (value ? QStringLiteral("true") : QStringLiteral("false")); };
    const auto takeInt = [&calls](int value) { calls << QString::number(value); };
    const auto takeString = [&calls](const QString& value) { calls << value; };
    switch (reader) {
    case Reader::Boolean: return VTLQKey::boolean("k", targets.flag);
    case Reader::BooleanWith: return VTLQKey::booleanWith("k", takeBool);
    case Reader::Integer: return VTLQKey::integer("k", targets.number);
    case Reader::Flag: return VTLQKey::flag("k", targets.flag);
    case Reader::IntegerWith: return VTLQKey::integerWith("k", takeInt);
    case Reader::Utf8: return VTLQKey::utf8("k", targets.string);
    case Reader::Utf8OrEmpty: return VTLQKey::utf8OrEmpty("k", targets.string);
    case Reader::Utf8With: return VTLQKey::utf8With("k", takeString);
    case Reader::Text: return VTLQKey::text("k", targets.string);
    case Reader::TextWith: return VTLQKey::textWith("k", takeString);
    case Reader::TextOrEmpty: return VTLQKey::textOrEmpty("k", takeString);
    }
    // Reached only for a value outside the enum; an owner's row has no reader, so applying it
    // changes nothing.
    return VTLQKey::ownedBy("k", VTLQJsonKind::Object, "", "");
}

// What a reader left behind, as text: its target ("true", "7", a string), or
// what its setter was handed, one call per line ("-" when it was not called).
QString readThrough(Reader reader, const QByteArray& element)
{
    // A fresh Targets for each call, so every row starts from true, 7 and "old".
    Targets targets;
    const VTLQKeyTable table = {keyOf(reader, targets)};
    // applyAttributes takes the whole element and reads the row's key from its "attr" object.
    applyAttributes(VTLQTest::jsonFromText(element.constData()), table);
    switch (reader) {
    case Reader::Boolean:
    case Reader::Flag: return targets.flag ? QStringLiteral("true") : QStringLiteral("false");
    case Reader::Integer: return QString::number(targets.number);
    case Reader::Utf8:
    case Reader::Utf8OrEmpty:
    case Reader::Text: return targets.string;
    // Covers the five readers that hand their value to a setter: their calls are joined one per
    // line, or "-" when none was made.
    default: return targets.calls.isEmpty() ? QStringLiteral("-") : targets.calls.join(QLatin1Char('\n'));
    }
}

} // namespace

// Registered as metatypes so that Reader and VTLQJsonKind can serve as Qt Test data columns.
Q_DECLARE_METATYPE(Reader)
Q_DECLARE_METATYPE(VTLQJsonKind)

class TestAttributes : public QObject {
    Q_OBJECT
private slots:
    void readers_data();
    void readers();
    void tableOrderWinsOverMemberOrder();
    void recordedKinds_data();
    void recordedKinds();
    void describedRowKeepsItsReader();
    void rowsOfTheOwnerAreNotApplied();
    void indexFindsEveryRowsMember_data();
    void indexFindsEveryRowsMember();
};

void TestAttributes::readers_data()
{
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QString>("result");

    // "中" in GBK, as older skins write captions; the same bytes are no valid
    // UTF-8.
    const QByteArray gbk = R"({"attr": {"k": ")" + QByteArray("\xd6\xd0") + R"("}})";
    // The expected QString for every row that reads this character, whether from UTF-8 or from
    // GBK.
    const QString zhong = QString::fromUtf8("\xe4\xb8\xad");

    QTest::newRow("boolean false") << Reader::Boolean << QByteArray(R"({"attr": {"k": false}})") << "false";
    // A number is taken as a boolean: 0 gives false.
    QTest::newRow("boolean from a number") << Reader::Boolean << QByteArray(R"({"attr": {"k": 0}})") << "false";
    // A string is passed over rather than parsed, so the target keeps its starting true.
    QTest::newRow("boolean passes a string") << Reader::Boolean << QByteArray(R"({"attr": {"k": "no"}})") << "true";
    QTest::newRow("booleanWith true") << Reader::BooleanWith << QByteArray(R"({"attr": {"k": true}})") << "true";
    QTest::newRow("booleanWith from a number") << Reader::BooleanWith << QByteArray(R"({"attr": {"k": 0}})") << "false";
    // For a setter reader, passing over means no call at all, shown as "-".
    QTest::newRow("booleanWith passes a string")
        << Reader::BooleanWith << QByteArray(R"({"attr": {"k": "yes"}})") << "-";
    QTest::newRow("booleanWith missing") << Reader::BooleanWith << QByteArray(R"({"attr": {}})") << "-";
    QTest::newRow("integer") << Reader::Integer << QByteArray(R"({"attr": {"k": -5}})") << "-5";
    // true is taken as the integer 1.
    QTest::newRow("integer from true") << Reader::Integer << QByteArray(R"({"attr": {"k": true}})") << "1";
    // The string "5" is not parsed, so 7 stays.
    QTest::newRow("integer passes a string") << Reader::Integer << QByteArray(R"({"attr": {"k": "5"}})") << "7";
    // A fraction is cut toward zero: -2.7 gives -2, not -3.
    QTest::newRow("integer from a fraction, toward zero")
        << Reader::Integer << QByteArray(R"({"attr": {"k": -2.7}})") << "-2";
    // Both ends of int are accepted as they are.
    QTest::newRow("integer at the least int")
        << Reader::Integer << QByteArray(R"({"attr": {"k": -2147483648}})") << "-2147483648";
    QTest::newRow("integer at the greatest int")
        << Reader::Integer << QByteArray(R"({"attr": {"k": 2147483647}})") << "2147483647";
    // One past either end of int is passed over and leaves 7, rather than wrapping around or being
    // clamped.
    QTest::newRow("integer passes one beyond int")
        << Reader::Integer << QByteArray(R"({"attr": {"k": 2147483648}})") << "7";
    QTest::newRow("integer passes one below int")
        << Reader::Integer << QByteArray(R"({"attr": {"k": -2147483649}})") << "7";
    // Neither a value beyond 64 bits nor the huge double 1e300 is clamped into int; both leave 7.
    QTest::newRow("integer passes a number beyond 64 bits")
        << Reader::Integer << QByteArray(R"({"attr": {"k": 18446744073709551615}})") << "7";
    QTest::newRow("integer passes a huge fraction")
        << Reader::Integer << QByteArray(R"({"attr": {"k": 1e300}})") << "7";
    QTest::newRow("integer missing") << Reader::Integer << QByteArray(R"({"attr": {}})") << "7";
    // A flag is true for any non-zero number, so 2 gives true.
    QTest::newRow("flag non-zero") << Reader::Flag << QByteArray(R"({"attr": {"k": 2}})") << "true";
    QTest::newRow("flag zero") << Reader::Flag << QByteArray(R"({"attr": {"k": 0}})") << "false";
    // The string "0" is passed over, so the flag keeps true instead of turning false.
    QTest::newRow("flag passes a string") << Reader::Flag << QByteArray(R"({"attr": {"k": "0"}})") << "true";
    QTest::newRow("integerWith") << Reader::IntegerWith << QByteArray(R"({"attr": {"k": 3}})") << "3";
    QTest::newRow("integerWith passes a string") << Reader::IntegerWith << QByteArray(R"({"attr": {"k": "3"}})") << "-";
    QTest::newRow("integerWith missing") << Reader::IntegerWith << QByteArray(R"({"attr": {}})") << "-";
    QTest::newRow("utf8") << Reader::Utf8 << QByteArray(R"({"attr": {"k": "中"}})") << zhong;
    QTest::newRow("utf8 passes a number") << Reader::Utf8 << QByteArray(R"({"attr": {"k": 1}})") << "old";
    // The escaped zero stays in the value: the result is three characters long, not cut at the
    // zero.
    QTest::newRow("utf8 keeps what follows a zero")
        << Reader::Utf8 << QByteArray(R"({"attr": {"k": "a\u0000b"}})") << QString::fromLatin1("a\0b", 3);
    QTest::newRow("utf8OrEmpty") << Reader::Utf8OrEmpty << QByteArray(R"({"attr": {"k": "a"}})") << "a";
    // Unlike utf8, the OrEmpty reader empties its target when the value is not a string or the key
    // is missing.
    QTest::newRow("utf8OrEmpty clears for a number")
        << Reader::Utf8OrEmpty << QByteArray(R"({"attr": {"k": 1}})") << "";
    QTest::newRow("utf8OrEmpty clears when missing") << Reader::Utf8OrEmpty << QByteArray(R"({"attr": {}})") << "";
    // With no "attr" object nothing is applied at all, so even an OrEmpty reader keeps "old".
    QTest::newRow("utf8OrEmpty without attr") << Reader::Utf8OrEmpty << QByteArray(R"({})") << "old";
    QTest::newRow("utf8With") << Reader::Utf8With << QByteArray(R"({"attr": {"k": "中"}})") << zhong;
    QTest::newRow("utf8With passes a number") << Reader::Utf8With << QByteArray(R"({"attr": {"k": 1}})") << "-";
    QTest::newRow("text") << Reader::Text << QByteArray(R"({"attr": {"k": "abc"}})") << "abc";
    // The text readers decode GBK bytes into the same character that the UTF-8 reader gets from
    // its UTF-8 bytes.
    QTest::newRow("text decodes GBK") << Reader::Text << gbk << zhong;
    QTest::newRow("text passes an array") << Reader::Text << QByteArray(R"({"attr": {"k": ["a"]}})") << "old";
    QTest::newRow("textWith decodes GBK") << Reader::TextWith << gbk << zhong;
    QTest::newRow("textWith passes a bool") << Reader::TextWith << QByteArray(R"({"attr": {"k": true}})") << "-";
    QTest::newRow("textOrEmpty") << Reader::TextOrEmpty << QByteArray(R"({"attr": {"k": "Go"}})") << "Go";
    QTest::newRow("textOrEmpty empties a number") << Reader::TextOrEmpty << QByteArray(R"({"attr": {"k": 4}})") << "";
    QTest::newRow("textOrEmpty empties when missing") << Reader::TextOrEmpty << QByteArray(R"({"attr": {}})") << "";
    // When "attr" is missing or is not an object, the whole table is skipped, so the OrEmpty
    // setter is not called at all.
    QTest::newRow("textOrEmpty without attr") << Reader::TextOrEmpty << QByteArray(R"({})") << "-";
    QTest::newRow("textOrEmpty with attr not an object")
        << Reader::TextOrEmpty << QByteArray(R"({"attr": ["k"]})") << "-";
}

void TestAttributes::readers()
{
    QFETCH(Reader, reader);
    QFETCH(QByteArray, element);
    QFETCH(QString, result);
    QCOMPARE(readThrough(reader, element), result);
}

// A control applies its keys in its table's order (a size before the value it
// bounds, ...), whatever order the description writes them in.
void TestAttributes::tableOrderWinsOverMemberOrder()
{
    QStringList applied;
    // Each row records its key and value; the key is a string literal, so the pointer the setter
    // keeps stays valid.
    const auto record = [&applied](const char* key) {
        return VTLQKey::integerWith(
            key, [&applied, key](int value) { applied << QStringLiteral("%1=%2").arg(QLatin1String(key)).arg(value); });
    };
    const VTLQKeyTable table = {record("max"), record("min"), record("value")};
    QVERIFY(applyAttributes(VTLQTest::jsonFromText(R"({"attr": {"value": 5, "min": 1, "max": 9}})"), table));
    // The element lists value, min, max, but the keys are applied in the table's order: max, min,
    // value.
    QCOMPARE(applied, QStringList({"max=9", "min=1", "value=5"}));
}

void TestAttributes::recordedKinds_data()
{
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<VTLQJsonKind>("kind");

    QTest::newRow("boolean") << Reader::Boolean << VTLQJsonKind::Boolean;
    QTest::newRow("booleanWith") << Reader::BooleanWith << VTLQJsonKind::Boolean;
    QTest::newRow("flag sets a bool") << Reader::Flag << VTLQJsonKind::Boolean;
    QTest::newRow("integer") << Reader::Integer << VTLQJsonKind::Integer;
    QTest::newRow("integerWith") << Reader::IntegerWith << VTLQJsonKind::Integer;
    QTest::newRow("utf8OrEmpty") << Reader::Utf8OrEmpty << VTLQJsonKind::Text;
    QTest::newRow("utf8With") << Reader::Utf8With << VTLQJsonKind::Text;
    QTest::newRow("textOrEmpty") << Reader::TextOrEmpty << VTLQJsonKind::Text;
}

void TestAttributes::recordedKinds()
{
    QFETCH(Reader, reader);
    QFETCH(VTLQJsonKind, kind);
    Targets targets;
    // kind is the JSON kind the row records for its key; a flag records Boolean although it reads
    // its value from a number.
    QCOMPARE(keyOf(reader, targets).kind, kind);
}

// A default and a meaning are added to a row without losing what reading it
// does.
void TestAttributes::describedRowKeepsItsReader()
{
    int number = 0;
    // described() adds a default "3" and a meaning to the row, and reading "k" still writes 5.
    const VTLQKeyTable table = {VTLQKey::integer("k", number).described("3", "a count")};
    QVERIFY(applyAttributes(VTLQTest::jsonFromText(R"({"attr": {"k": 5}})"), table));
    QCOMPARE(number, 5);
    // The default and the meaning are kept as C strings, so they are compared through
    // QLatin1String.
    QCOMPARE(QLatin1String(table[0].byDefault), QLatin1String("3"));
    QCOMPARE(QLatin1String(table[0].meaning), QLatin1String("a count"));
}

// A row that the table's owner reads has no reader: applying the table passes
// over it and applies the rows after it.
void TestAttributes::rowsOfTheOwnerAreNotApplied()
{
    int number = 0;
    // The ownedBy row for "k" has no reader: applying the table passes over it, still reads "n" =
    // 2, and tableReadsKey still reports "k" as read.
    const VTLQKeyTable table = {VTLQKey::ownedBy("k", VTLQJsonKind::Integer, "", "read by the owner"),
                                VTLQKey::integer("n", number)};
    QVERIFY(applyAttributes(VTLQTest::jsonFromText(R"({"attr": {"k": 1, "n": 2}})"), table));
    QCOMPARE(number, 2);
    QVERIFY(tableReadsKey(table, "k"));
}

void TestAttributes::indexFindsEveryRowsMember_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<QString>("found"); // each row's member as its number, "-" for none

    // "w" and "h" begin "wType" and "hType", so a match on the first bytes alone would not tell
    // them apart; "x" comes last and is absent in the first row.
    const QStringList geometry = {"w", "wType", "h", "hType", "x"};
    QTest::newRow("keys that begin other keys")
        << geometry << QByteArray(R"({"wType": 1, "w": 2, "hType": 3, "h": 4})") << "2 1 4 3 -";
    QTest::newRow("members the table does not list")
        << geometry << QByteArray(R"({"a": 9, "hx": 9, "wTyp": 9, "x": 5, "zz": 9})") << "- - - - 5";
    // A key listed twice is given the same member in both its rows.
    QTest::newRow("a key listed twice") << QStringList({"b", "a", "b"}) << QByteArray(R"({"a": 1, "b": 2})") << "2 1 2";
    // The table is filed by first byte, and a key whose UTF-8 begins with a byte above 127 is
    // still found, in its place among the others.
    QTest::newRow("keys that begin with bytes above 127")
        << QStringList({"\u00fc", "z", "a"}) << QByteArray(R"({"\u00fc": 1, "z": 2, "a": 3})") << "1 2 3";
    // A member with an empty name matches no row and does not stop "a" from being found.
    QTest::newRow("an empty member name") << QStringList({"a"}) << QByteArray(R"({"": 1, "a": 2})") << "2";
    QTest::newRow("no members") << geometry << QByteArray("{}") << "- - - - -";
    // An array has no members, so every row is left null.
    QTest::newRow("not an object") << geometry << QByteArray("[1, 2]") << "- - - - -";
}

// The index files the rows by the first byte of their keys: every row finds its member as
// the plain scan does, whatever the rows' order and lengths.
void TestAttributes::indexFindsEveryRowsMember()
{
    QFETCH(QStringList, keys);
    QFETCH(QByteArray, object);
    QFETCH(QString, found);
    std::vector<QByteArray> names;
    VTLQKeyTable table;
    for (const QString& key : keys) {
        const Json::Value decoded = VTLQTest::jsonFromText("\"" + key.toUtf8() + "\"");
        names.push_back(QByteArray::fromStdString(decoded.asString()));
    }
    // names is filled completely before any row is given a constData pointer, so no later
    // push_back can move a buffer that a row has been handed.
    for (const QByteArray& name : names)
        table.push_back(VTLQKey::ownedBy(name.constData(), VTLQJsonKind::Integer, "", ""));
    const Json::Value parsed = VTLQTest::jsonFromText(object);
    // Entry i of members is row i's member or null; they are shown as numbers in row order.
    const auto numbers = [&table](const Json::Value* const* members) {
        QStringList shown;
        for (std::size_t i = 0; i < table.size(); ++i)
            shown << (members[i] ? QString::number(members[i]->asInt()) : QStringLiteral("-"));
        return shown.join(QLatin1Char(' '));
    };
    // Both result arrays start out all null, so a row that finds nothing shows "-".
    std::vector<const Json::Value*> byIndex(table.size()), byScan(table.size());
    // The index and the plain scan in findKeys must agree with each other and with the expected
    // line.
    VTLQKeyIndex(table).find(parsed, byIndex.data());
    findKeys(parsed, table, byScan.data());
    QCOMPARE(numbers(byIndex.data()), found);
    QCOMPARE(numbers(byScan.data()), found);
}

QTEST_MAIN(TestAttributes)
#include "tst_attributes.moc"
