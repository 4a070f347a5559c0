#pragma once

#include <QString>

namespace Json {
class Value;
}

namespace VTLQtTools {

// The JSON type a reader of the library accepts for a key.
enum class Kind { Int, Bool, String, Object, Array, Any };

struct KeyKind {
    const char* key;
    Kind kind;
};

// True when the library's type-checked reads accept `value` as `kind`.
bool hasKind(const Json::Value& value, Kind kind);
// "an integer", "a boolean", ...
QString expected(Kind kind);
// What `value` is, for messages: "the string \"12\"", "null", ...
QString found(const Json::Value& value);

} // namespace VTLQtTools
