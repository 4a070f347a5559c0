/*
 * Looks up the element's "attr" member and applies its keys through the table only when it is an
 * object.
 */
#include "VTLQAttributes.h"

#include "VTLQControlBase.h"

namespace VTLQtLib {

bool applyAttributes(const Json::Value& element, const VTLQKeyTable& table)
{
    const Json::Value* attr = VTLQControlBase::elementMember(element, VTLQControlBase::AttrMember);
    if (!attr || !attr->isObject())
        return false;
    applyKeys(*attr, table);
    return true;
}

} // namespace VTLQtLib
