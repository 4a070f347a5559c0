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
// Reports the members of `object` (at `path`, empty for the root) that `table` does not list,
// with the nearest listed name, and those of a kind its row does not take.
void checkMembers(const Json::Value& object, const QString& path, const VTLQtLib::VTLQKeyTable& table,
                  CheckReport& report);
// What `value` is, for messages: "the string \"12\"", "null", ...
QString found(const Json::Value& value);
// A text as messages quote it: a long one cut to its first 40 characters.
QString shortened(const QString& text);

} // namespace VTLQtTools
