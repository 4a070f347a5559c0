/*
 * Creates a widget through the registry's creator for a type and keeps the skinned implementation
 * that controlOf finds in it, null when the type is unregistered or the widget is no skinned
 * control.
 */
#include "VTLQControlSample.h"

#include "IVTLQControlBase.h"
#include "VTLQControlBase.h"
#include "VTLQControlRegistry.h"

namespace VTLQtTools {

ControlSample::ControlSample(const std::string& type)
{
    const auto& creators = VTLQtLib::VTLQControlRegistry::instance().types();
    const auto creator = creators.find(type);
    if (creator == creators.end())
        return;
    m_widget.reset(creator->second.create());
    VTLQtLib::IVTLQControlBase* control = VTLQtLib::controlOf(m_widget.get());
    m_impl = control ? control->impl() : nullptr;
}

} // namespace VTLQtTools
