#include "VTLQAttributes.h"

#include <algorithm>
#include <array>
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

VTLQAttributeKey VTLQAttributeKey::utf8(const char* key, QString& target)
{
    return {key, [&target](const Json::Value& value) { jsonToUtf8(value, target); }};
}

VTLQAttributeKey VTLQAttributeKey::utf8OrEmpty(const char* key, QString& target)
{
    auto apply = [&target](const Json::Value& value) {
        if (!jsonToUtf8(value, target))
            target = QString();
    };
    return {key, apply, true};
}

VTLQAttributeKey VTLQAttributeKey::text(const char* key, QString& target)
{
    return {key, [&target](const Json::Value& value) { jsonToText(value, target); }};
}

bool applyAttributes(const Json::Value& element, const VTLQAttributeTable& table)
{
    static const Json::Value missing;
    const Json::Value* attr = jsonMember(element, "attr");
    if (!attr || !attr->isObject())
        return false;
    // Tables are short: their members are found without an allocation.
    constexpr std::size_t kKeysInPlace = 32;
    std::array<const Json::Value*, kKeysInPlace> inPlace;
    std::vector<const Json::Value*> onHeap;
    const Json::Value** values = inPlace.data();
    if (table.size() > kKeysInPlace) {
        onHeap.resize(table.size());
        values = onHeap.data();
    }
    const auto keyAt = [&table](std::size_t i) { return std::string_view(table[i].key); };
    jsonFindMembers(*attr, table.size(), keyAt, values);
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
