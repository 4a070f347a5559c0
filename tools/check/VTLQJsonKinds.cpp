#include "VTLQJsonKinds.h"

#include "VTLQCheckReport.h"
#include "VTLQJson.h"
#include "VTLQNearNames.h"

#include <json/value.h>

namespace VTLQtTools {

using VTLQtLib::VTLQJsonKind;

bool hasKind(const Json::Value& value, VTLQJsonKind kind)
{
    int number = 0;
    bool flag = false;
    switch (kind) {
    case VTLQJsonKind::Integer: return VTLQtLib::jsonToInt(value, number);
    case VTLQJsonKind::Boolean: return VTLQtLib::jsonToBool(value, flag);
    case VTLQJsonKind::Text:
    case VTLQJsonKind::Colour: return value.isString();
    case VTLQJsonKind::Object: return value.isObject();
    case VTLQJsonKind::Array: return value.isArray();
    }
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

void checkMembers(const Json::Value& object, const QString& path, const VTLQtLib::VTLQKeyTable& table,
                  CheckReport& report)
{
    const QStringList known = keysOf(table);
    for (const std::string& key : object.getMemberNames()) {
        const QString name = QString::fromStdString(key);
        const Json::Value& value = object[key];
        const QString keyPath = path.isEmpty() ? name : path + QLatin1Char('.') + name;
        const int row = int(known.indexOf(name));
        if (row < 0)
            report.add(CheckReport::Error, &value, keyPath,
                       QStringLiteral("unknown key \"%1\"%2; ignored").arg(name, didYouMeanKey(name, known)));
        else if (!hasKind(value, table[std::size_t(row)].kind))
            report.add(CheckReport::Error, &value, keyPath,
                       QStringLiteral("expected %1, found %2; ignored")
                           .arg(expected(table[std::size_t(row)].kind), found(value)));
    }
}

QString found(const Json::Value& value)
{
    switch (value.type()) {
    case Json::nullValue: return QStringLiteral("null");
    case Json::intValue:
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
    constexpr int kQuoted = 40;
    return text.size() <= kQuoted ? text : text.left(kQuoted) + QChar(0x2026);
}

} // namespace VTLQtTools
