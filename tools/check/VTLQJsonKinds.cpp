/*
 * Checks JSON members against a key table. checkMembers walks an object's members, reports the
 * names the table lacks with a near-name hint, and hands each known member to checkValue.
 * checkValue tests the member's kind with hasKind, then its integer range with checkRange. Integer
 * and boolean kinds are tested through the library's jsonToInt and jsonToBool. Messages are
 * assembled from expected, found and rangeText, and every finding goes to the shared CheckReport
 * at the offending value and its dotted path.
 */
#include "VTLQJsonKinds.h"

#include "VTLQCheckReport.h"
#include "VTLQJson.h"
#include "VTLQNearNames.h"

#include <json/value.h>

#include <climits>

namespace VTLQtTools {

using VTLQtLib::VTLQJsonKind;

bool hasKind(const Json::Value& value, VTLQJsonKind kind)
{
    // Scratch outputs for the library's reads: only whether the read succeeds matters here.
    int number = 0;
    bool flag = false;
    switch (kind) {
    case VTLQJsonKind::Integer: return VTLQtLib::jsonToInt(value, number);
    case VTLQJsonKind::Boolean: return VTLQtLib::jsonToBool(value, flag);
    case VTLQJsonKind::Text:
    // A colour is only checked for being a string here; its text is not parsed.
    case VTLQJsonKind::Colour: return value.isString();
    case VTLQJsonKind::Object: return value.isObject();
    case VTLQJsonKind::Array: return value.isArray();
    }
    // Reached only for a kind value outside the listed enumerators.
    return false;
}

QString expected(VTLQJsonKind kind)
{
    switch (kind) {
    case VTLQJsonKind::Integer: return QStringLiteral("an integer");
    case VTLQJsonKind::Boolean: return QStringLiteral("a boolean");
    case VTLQJsonKind::Text:
    case VTLQJsonKind::Colour: return QStringLiteral("a string");
    case VTLQJsonKind::Object: return QStringLiteral("an object");
    case VTLQJsonKind::Array: return QStringLiteral("an array");
    }
    return QString();
}

QStringList keysOf(const VTLQtLib::VTLQKeyTable& table)
{
    QStringList keys;
    for (const VTLQtLib::VTLQKey& row : table)
        keys << QString::fromLatin1(row.key);
    return keys;
}

bool checkValue(const Json::Value& value, const QString& path, const KeyShape& shape, CheckReport& report)
{
    // A value of the wrong kind is reported and its range is not looked at, since the message says
    // the value is ignored.
    if (!hasKind(value, shape.kind)) {
        report.add(CheckReport::Error, &value, path,
                   QStringLiteral("expected %1, found %2; ignored").arg(expected(shape.kind), found(value)));
        return false;
    }
    checkRange(value, path, shape.range, report);
    return true;
}

QString rangeText(const VTLQtLib::VTLQRange& range)
{
    // INT_MIN and INT_MAX mark an open end: low 0 and high 100 give "0..100", low 1 and high
    // INT_MAX give "at least 1".
    const bool low = range.low.limit != INT_MIN;
    const bool high = range.high.limit != INT_MAX;
    if (low && high)
        return QStringLiteral("%1..%2").arg(range.low.limit).arg(range.high.limit);
    if (low)
        return QStringLiteral("at least %1").arg(range.low.limit);
    return high ? QStringLiteral("at most %1").arg(range.high.limit) : QString();
}

void checkRange(const Json::Value& value, const QString& path, const VTLQtLib::VTLQRange& range, CheckReport& report)
{
    int number = 0;
    // Unbounded ranges and values that do not read as integers are skipped; a wrong kind is
    // checkValue's report.
    if (!range.isBounded() || !VTLQtLib::jsonToInt(value, number))
        return;
    const VTLQtLib::VTLQRangeEnd* end = range.passedBy(number);
    if (!end)
        return;
    // An end's own text says what happens beyond it; without one the number is clamped, so 150
    // against 0..100 reads "150 is out of range 0..100; clamped to 100".
    const QString effect =
        end->beyond ? QString::fromUtf8(end->beyond) : QStringLiteral("clamped to %1").arg(end->limit);
    // With both ends set the whole range is named; with one, only the end crossed, as "below 1" or
    // "above 10".
    const bool bothEnds = range.low.limit != INT_MIN && range.high.limit != INT_MAX;
    const QString where = bothEnds            ? QStringLiteral("out of range %1").arg(rangeText(range))
                          : end == &range.low ? QStringLiteral("below %1").arg(end->limit)
                                              : QStringLiteral("above %1").arg(end->limit);
    const auto severity =
        end->severity == VTLQtLib::VTLQRangeSeverity::Error ? CheckReport::Error : CheckReport::Warning;
    report.add(severity, &value, path, QStringLiteral("%1 is %2; %3").arg(number).arg(where, effect));
}

void checkMembers(const Json::Value& object, const QString& path, const VTLQtLib::VTLQKeyTable& table,
                  CheckReport& report)
{
    // known keeps the table's order, so the index found by indexOf also picks the table row.
    const QStringList known = keysOf(table);
    for (const std::string& key : object.getMemberNames()) {
        const QString name = QString::fromStdString(key);
        const Json::Value& value = object[key];
        // Root members take no leading dot: "w" at the root, "attr.w" below "attr".
        const QString keyPath = path.isEmpty() ? name : path + QLatin1Char('.') + name;
        const int row = int(known.indexOf(name));
        // An unknown key gets a hint through didYouMeanKey: "widht" suggests "w" when the table
        // lists it, by way of the word "width".
        if (row < 0)
            report.add(CheckReport::Error, &value, keyPath,
                       QStringLiteral("unknown key \"%1\"%2; ignored").arg(name, didYouMeanKey(name, known)));
        else
            checkValue(value, keyPath, {table[std::size_t(row)].kind, table[std::size_t(row)].range}, report);
    }
}

QString found(const Json::Value& value)
{
    switch (value.type()) {
    case Json::nullValue: return QStringLiteral("null");
    case Json::intValue:
    // Integers are printed through asString, so large unsigned values appear in full rather than
    // as a floating number.
    case Json::uintValue: return QStringLiteral("the integer %1").arg(QString::fromStdString(value.asString()));
    case Json::realValue: return QStringLiteral("the number %1").arg(value.asDouble());
    case Json::stringValue: return QStringLiteral("the string \"%1\"").arg(QString::fromStdString(value.asString()));
    case Json::booleanValue: return QStringLiteral("a boolean");
    case Json::arrayValue: return QStringLiteral("an array");
    case Json::objectValue: return QStringLiteral("an object");
    }
    return QString();
}

QString shortened(const QString& text)
{
    // A text of 41 characters or more becomes its first 40 plus an ellipsis; one of 40 stays
    // whole.
    constexpr int kQuoted = 40;
    return text.size() <= kQuoted ? text : text.left(kQuoted) + QChar(0x2026);
}

} // namespace VTLQtTools
