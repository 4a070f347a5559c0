#pragma once

#include "VTLQKeyTable.h"

#include <QString>
#include <QStringList>

namespace VTLQtTools {

class CheckReport;

// True when the library's type-checked reads accept `value` as `kind`.
bool hasKind(const Json::Value& value, VTLQtLib::VTLQJsonKind kind);
// "an integer", "a boolean", ...; a colour is written as a string.
QString expected(VTLQtLib::VTLQJsonKind kind);
// The key names of `table`, in its order.
QStringList keysOf(const VTLQtLib::VTLQKeyTable& table);
// The kind and range of a key's row, kept apart from the row's reader.
struct KeyShape {
    VTLQtLib::VTLQJsonKind kind;
    VTLQtLib::VTLQRange range;
};
// Reports `value` at `path` when it is not of the shape's kind (then answers false) or lies
// beyond its range.
bool checkValue(const Json::Value& value, const QString& path, const KeyShape& shape, CheckReport& report);
// Reports an integer `value` at `path` that lies beyond `range`, with what the library does
// with it.
void checkRange(const Json::Value& value, const QString& path, const VTLQtLib::VTLQRange& range, CheckReport& report);
// "0..100", "at least 1", ...; empty for an unbounded range.
QString rangeText(const VTLQtLib::VTLQRange& range);
// Reports the members of `object` (at `path`, empty for the root) that `table` does not list,
// with the nearest listed name, those of a kind its row does not take and those beyond its
// range.
void checkMembers(const Json::Value& object, const QString& path, const VTLQtLib::VTLQKeyTable& table,
                  CheckReport& report);
// What `value` is, for messages: "the string \"12\"", "null", ...
QString found(const Json::Value& value);
// A text as messages quote it: a long one cut to its first 40 characters.
QString shortened(const QString& text);

} // namespace VTLQtTools
