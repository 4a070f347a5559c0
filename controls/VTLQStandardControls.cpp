// The registration table of the standard control types: primary names first, then the
// short names. A type whose control does not exist yet is absent; the loader skips it.
#include "VTLQCanvas.h"
#include "VTLQCheckBox.h"
#include "VTLQContainer.h"
#include "VTLQControlRegistry.h"
#include "VTLQGroupBox.h"
#include "VTLQImage.h"
#include "VTLQLabel.h"
#include "VTLQLabelEx.h"
#include "VTLQLibrary.h"
#include "VTLQLineEdit.h"
#include "VTLQProgressBar.h"
#include "VTLQPushButton.h"
#include "VTLQRadioButton.h"
#include "VTLQScrollBar.h"
#include "VTLQSlider.h"
#include "VTLQSpinBox.h"
#include "VTLQTextEdit.h"

namespace VTLQtLib {

namespace {

// One type name paired with the function that creates a control of that type.
struct Registration {
    const char* name;
    ControlCreator creator;
};

// A name may map to a control whose type name differs, such as "radio" to the "qtradiobox"
// control.
const Registration kStandardControls[] = {
    {"qtcontainer", createControlOf<VTLQContainer>},
    {"qtpicture", createControlOf<VTLQImage>},
    {"qtbutton", createControlOf<VTLQPushButton>},
    {"qtlabel", createControlOf<VTLQLabel>},
    {"qtcheckbox", createControlOf<VTLQCheckBox>},
    {"qtlabel", createControlOf<VTLQLabel>},
    {"qtprogressbar", createControlOf<VTLQProgressBar>},
    {"qtradiobox", createControlOf<VTLQRadioButton>},
    {"qtslider", createControlOf<VTLQSlider>},
    {"qtdedit", createControlOf<VTLQLineEdit>},
    {"qtgroupbox", createControlOf<VTLQGroupBox>},
    {"qtspinbox", createControlOf<VTLQSpinBox>},
    {"qtscrollbar", createControlOf<VTLQScrollBar>},
    {"qttext", createControlOf<VTLQTextEdit>},
    {"qtlabelex", createControlOf<VTLQLabelEx>},

    {"container", createControlOf<VTLQContainer>},
    {"picture", createControlOf<VTLQImage>},
    {"image", createControlOf<VTLQImage>},
    {"button", createControlOf<VTLQPushButton>},
    {"label", createControlOf<VTLQLabel>},
    {"label", createControlOf<VTLQLabel>},
    {"checkbox", createControlOf<VTLQCheckBox>},
    {"progressbar", createControlOf<VTLQProgressBar>},
    {"radio", createControlOf<VTLQRadioButton>},
    {"radiobox", createControlOf<VTLQRadioButton>},
    {"slider", createControlOf<VTLQSlider>},
    {"dedit", createControlOf<VTLQLineEdit>},
    {"groupbox", createControlOf<VTLQGroupBox>},
    {"spinbox", createControlOf<VTLQSpinBox>},
    {"dnumedit", createControlOf<VTLQSpinBox>},
    {"canvas", createControlOf<VTLQCanvas>},
};

} // namespace

// Registers every entry in table order with the process-wide registry, so these types can be
// created once this has run.
void registerStandardControls()
{
    VTLQControlRegistry& registry = VTLQControlRegistry::instance();
    for (const Registration& entry : kStandardControls)
        registry.registerType(entry.name, entry.creator);
}

} // namespace VTLQtLib
