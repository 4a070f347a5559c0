#include "VTLQControlRegistry.h"

#include "IVTLQControlBase.h"

#include <QWidget>

namespace VTLQtLib {

VTLQControlRegistry& VTLQControlRegistry::instance()
{
    static VTLQControlRegistry registry;
    return registry;
}

void VTLQControlRegistry::registerType(const char* name, ControlCreator creator)
{
    if (!name || !creator)
        return;
    m_creators[name] = creator;
}

bool VTLQControlRegistry::isRegistered(const char* name) const
{
    return name && m_creators.count(name) != 0;
}

QWidget* VTLQControlRegistry::createControl(const char* typeName, const Json::Value& element, QWidget* parent) const
{
    if (!typeName)
        return nullptr;
    const auto found = m_creators.find(typeName);
    if (found == m_creators.end())
        return nullptr;
    QWidget* widget = found->second();
    if (!widget)
        return nullptr;
    widget->setParent(parent);
    if (auto* control = dynamic_cast<IVTLQControlBase*>(widget))
        control->loadElement(element);
    return widget;
}

} // namespace VTLQtLib
