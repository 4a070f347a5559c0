// The registration table of the standard control types: primary names first, then the
// short names. A type whose control does not exist yet is absent; the loader skips it.
#include "VTLQCanvas.h"
#include "VTLQContainer.h"
#include "VTLQControlRegistry.h"
#include "VTLQGroupBox.h"
#include "VTLQImage.h"
#include "VTLQLibrary.h"
#include "VTLQPushButton.h"

namespace VTLQtLib {

namespace {

struct Registration {
    const char* name;
    ControlCreator creator;
};

const Registration kStandardControls[] = {
    {"qtcontainer", createControlOf<VTLQContainer>},
    {"qtpicture", createControlOf<VTLQImage>},
    {"qtbutton", createControlOf<VTLQPushButton>},
    {"qtgroupbox", createControlOf<VTLQGroupBox>},

    {"container", createControlOf<VTLQContainer>},
    {"picture", createControlOf<VTLQImage>},
    {"image", createControlOf<VTLQImage>},
    {"button", createControlOf<VTLQPushButton>},
    {"groupbox", createControlOf<VTLQGroupBox>},
    {"canvas", createControlOf<VTLQCanvas>},
};

} // namespace

void registerStandardControls()
{
    VTLQControlRegistry& registry = VTLQControlRegistry::instance();
    for (const Registration& entry : kStandardControls)
        registry.registerType(entry.name, entry.creator);
}

} // namespace VTLQtLib
