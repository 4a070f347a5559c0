#include "VTLQAttributes.h"

#include "VTLQJson.h"
#include "VTLQTextDecoding.h"

#include <json/value.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace VTLQtLib {

VTLQAttributeKey VTLQAttributeKey::boolean(const char* key, bool& target)
{
    return {key, [&target](const Json::Value& value) { jsonToBool(value, target); }};
}

VTLQAttributeKey VTLQAttributeKey::integer(const char* key, int& target)
{
    return {key, [&target](const Json::Value& value) { jsonToInt(value, target); }};
}

VTLQAttributeKey VTLQAttributeKey::flag(const char* key, bool& target)
{
    return {key, [&target](const Json::Value& value) {
                int number = 0;
                if (jsonToInt(value, number))
                    target = number != 0;
            }};
}

VTLQAttributeKey VTLQAttributeKey::integerWith(const char* key, std::function<void(int)> setter)
{
    auto apply = [setter = std::move(setter)](const Json::Value& value) {
        int number = 0;
        if (jsonToInt(value, number))
            setter(number);
    };
    return {key, std::move(apply)};
}

VTLQAttributeKey VTLQAttributeKey::utf8(const char* key, QString& target)
{
    return {key, [&target](const Json::Value& value) {
                if (value.isString())
                    target = QString::fromStdString(value.asString());
            }};
}

VTLQAttributeKey VTLQAttributeKey::utf8OrEmpty(const char* key, QString& target)
{
    auto apply = [&target](const Json::Value& value) {
        target = value.isString() ? QString::fromStdString(value.asString()) : QString();
    };
    return {key, apply, true};
}

VTLQAttributeKey VTLQAttributeKey::utf8With(const char* key, std::function<void(const QString&)> setter)
{
    auto apply = [setter = std::move(setter)](const Json::Value& value) {
        if (value.isString())
            setter(QString::fromStdString(value.asString()));
    };
    return {key, std::move(apply)};
}

VTLQAttributeKey VTLQAttributeKey::text(const char* key, QString& target)
{
    return {key, [&target](const Json::Value& value) {
                if (value.isString())
                    target = decodeText(value.asCString());
            }};
}

VTLQAttributeKey VTLQAttributeKey::textWith(const char* key, std::function<void(const QString&)> setter)
{
    auto apply = [setter = std::move(setter)](const Json::Value& value) {
        if (value.isString())
            setter(decodeText(value.asCString()));
    };
    return {key, std::move(apply)};
}

VTLQAttributeKey VTLQAttributeKey::textOrEmpty(const char* key, std::function<void(const QString&)> setter)
{
    auto apply = [setter = std::move(setter)](const Json::Value& value) {
        setter(value.isString() ? decodeText(value.asCString()) : QString());
    };
    return {key, std::move(apply), true};
}

bool applyAttributes(const Json::Value& element, const VTLQAttributeTable& table)
{
    static const Json::Value missing;
    const Json::Value* attr = jsonMember(element, "attr");
    if (!attr || !attr->isObject())
        return false;
    std::vector<const Json::Value*> values(table.size());
    const auto keyAt = [&table](std::size_t i) { return std::string_view(table[i].key); };
    jsonFindMembers(*attr, table.size(), keyAt, values.data());
    // Applied in the table's order, whatever the order of the members.
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (values[i])
            table[i].apply(*values[i]);
        else if (table[i].appliesWhenMissing)
            table[i].apply(missing);
    }
    return true;
}

bool tableReadsKey(const VTLQAttributeTable& table, const char* key)
{
    return std::any_of(table.begin(), table.end(),
                       [key](const VTLQAttributeKey& row) { return std::strcmp(row.key, key) == 0; });
}

} // namespace VTLQtLib
