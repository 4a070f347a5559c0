#pragma once

#include <QStringList>

namespace Json {
class Value;
}

namespace VTLQtTools {

// What the loader would pass over in silence in a parsed window description: values of the
// wrong JSON type, unknown types, elements beyond the limits. One line per problem, "JSON
// path: what is wrong; what the loader does about it", in document order.
QStringList descriptionProblems(const Json::Value& root);

} // namespace VTLQtTools
