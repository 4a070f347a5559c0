#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include <json/value.h>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace VTLQtLib {

// Type-checked reads of jsoncpp values. jsoncpp throws on conversions of the wrong type
// (asInt on a string, indexing an array by name, ...); these never do: a member that is
// missing or of the wrong type leaves `out` unchanged and answers false.

// The member `key` of `object`, or null when `object` is not an object or lacks it.
VTLQTLIB_EXPORT const Json::Value* jsonMember(const Json::Value& object, const char* key);
VTLQTLIB_EXPORT bool jsonHas(const Json::Value& object, const char* key);

VTLQTLIB_EXPORT bool jsonReadInt(const Json::Value& object, const char* key, int& out);
VTLQTLIB_EXPORT bool jsonReadBool(const Json::Value& object, const char* key, bool& out);
VTLQTLIB_EXPORT bool jsonReadString(const Json::Value& object, const char* key, std::string& out);
// The member's bytes where they lie in the tree, valid as long as the tree is.
VTLQTLIB_EXPORT bool jsonReadStringView(const Json::Value& object, const char* key, std::string_view& out);
// The member's bytes decoded as UTF-8 (names, paths).
VTLQTLIB_EXPORT bool jsonReadUtf8(const Json::Value& object, const char* key, QString& out);
// The member's bytes decoded with decodeText (captions shown to users).
VTLQTLIB_EXPORT bool jsonReadText(const Json::Value& object, const char* key, QString& out);

// Plain value conversions with the same rules.
VTLQTLIB_EXPORT bool jsonToInt(const Json::Value& value, int& out);
VTLQTLIB_EXPORT bool jsonToBool(const Json::Value& value, bool& out);
VTLQTLIB_EXPORT bool jsonToStringView(const Json::Value& value, std::string_view& out);
VTLQTLIB_EXPORT bool jsonToUtf8(const Json::Value& value, QString& out);
VTLQTLIB_EXPORT bool jsonToText(const Json::Value& value, QString& out);

// The member when it is an array, else an empty array.
VTLQTLIB_EXPORT const Json::Value& jsonArray(const Json::Value& object, const char* key);
// A member found already (or null) when it is an array, else an empty array.
VTLQTLIB_EXPORT const Json::Value& jsonArray(const Json::Value* member);

// Parses JSON text with comments allowed. Never throws; on failure `error` holds the
// parser's message (with its line) and the result is false.
VTLQTLIB_EXPORT bool parseJson(const char* begin, const char* end, Json::Value& root, std::string* error = nullptr);

// Calls visit(name, member) for each member of `object` (none when it is no object), the
// name as its bytes lie in the tree.
template <class Visit>
void jsonForEachMember(const Json::Value& object, Visit visit)
{
    if (!object.isObject())
        return;
    const auto last = object.end();
    for (auto member = object.begin(); member != last; ++member) {
        const char* end = nullptr;
        const char* begin = member.memberName(&end);
        visit(std::string_view(begin, std::size_t(end - begin)), *member);
    }
}

// The members of `object` named by `keyAt(0)` .. `keyAt(count - 1)` (each a string_view)
// into found[0 .. count - 1], null where there is none: one pass over the object's members
// instead of one look-up by name per key.
template <class KeyAt>
void jsonFindMembers(const Json::Value& object, std::size_t count, KeyAt keyAt, const Json::Value** found)
{
    std::fill(found, found + count, nullptr);
    jsonForEachMember(object, [&](std::string_view name, const Json::Value& member) {
        for (std::size_t i = 0; i < count; ++i) {
            // Most keys differ in length or first byte: those are told apart without a memcmp.
            const std::string_view key = keyAt(i);
            if (key.size() == name.size() && (key.empty() || key[0] == name[0]) && key == name)
                found[i] = &member;
        }
    });
}

} // namespace VTLQtLib
