#include "VTLQJsonKinds.h"

#include "VTLQJson.h"

#include <json/value.h>

namespace VTLQtTools {

bool hasKind(const Json::Value& value, Kind kind)
{
    int number = 0;
    bool flag = false;
    switch (kind) {
    case Kind::Int: return VTLQtLib::jsonToInt(value, number);
    case Kind::Bool: return VTLQtLib::jsonToBool(value, flag);
    case Kind::String: return value.isString();
    case Kind::Object: return value.isObject();
    case Kind::Array: return value.isArray();
    case Kind::Any: return true;
    }
    return false;
}

QString expected(Kind kind)
{
    switch (kind) {
    case Kind::Int: return QStringLiteral("an integer");
    case Kind::Bool: return QStringLiteral("a boolean");
    case Kind::String: return QStringLiteral("a string");
    case Kind::Object: return QStringLiteral("an object");
    case Kind::Array: return QStringLiteral("an array");
    case Kind::Any: return QStringLiteral("any value");
    }
    return QString();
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

} // namespace VTLQtTools
