#include "VTLQAttributes.h"

namespace VTLQtLib {

bool applyAttributes(const Json::Value& element, const VTLQKeyTable& table)
{
    const Json::Value* attr = jsonMember(element, "attr");
    if (!attr || !attr->isObject())
        return false;
    applyKeys(*attr, table);
    return true;
}

} // namespace VTLQtLib
