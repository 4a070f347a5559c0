#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQKeyTable.h"

namespace VTLQtLib {

// Applies the element's "attr" object through `table`; false when there is no such object.
VTLQTLIB_EXPORT bool applyAttributes(const Json::Value& element, const VTLQKeyTable& table);

} // namespace VTLQtLib
