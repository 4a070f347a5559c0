#include "VTLQApplicationTypes.h"

#include "VTLQControlRegistry.h"

namespace {

struct Registration {
    const char* name;
    VTLQtLib::ControlCreator creator;
};

// The map view and the charts join this table as they are built.
const Registration kApplicationTypes[] = {
    {nullptr, nullptr},
};

} // namespace

void registerApplicationTypes()
{
    for (const Registration& entry : kApplicationTypes)
        VTLQtLib::VTLQControlRegistry::instance().registerType(entry.name, entry.creator);
}
