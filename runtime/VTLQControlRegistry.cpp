/*
 * Keeps a process-wide map from type names to creators and builds controls from it: create looks
 * the name up, makes the widget, parents it, finds its control interface and lets that interface
 * read the element.
 */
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
    registerType(name, VTLQControlType{creator, nullptr});
}

void VTLQControlRegistry::registerType(const char* name, const VTLQControlType& type)
{
    if (!name || !type.create)
        return;
    // A second registration of the same name replaces the first.
    m_types.insert_or_assign(name, type);
}

bool VTLQControlRegistry::isRegistered(const char* name) const
{
    return name && m_types.count(name) != 0;
}

QWidget* VTLQControlRegistry::createControl(const char* typeName, const Json::Value& element, QWidget* parent) const
{
    return typeName ? create(typeName, element, parent).widget : nullptr;
}

VTLQCreatedControl VTLQControlRegistry::create(std::string_view typeName, const Json::Value& element,
                                               QWidget* parent) const
{
    // The transparent comparator lets a string_view be looked up without building a std::string.
    const auto found = m_types.find(typeName);
    if (found == m_types.end())
        return {};
    VTLQCreatedControl created;
    created.widget = found->second.create();
    if (!created.widget)
        return {};
    // The widget is parented before it reads its element.
    created.widget->setParent(parent);
    // A creator registered without its class may make anything: ask the widget.
    const ControlInterface controlInterface = found->second.controlInterface;
    // With no interface function registered, controlOf is asked; a null result leaves the widget
    // built but unloaded.
    created.control = controlInterface ? controlInterface(created.widget) : controlOf(created.widget);
    if (created.control)
        created.control->loadElement(element);
    return created;
}

} // namespace VTLQtLib
