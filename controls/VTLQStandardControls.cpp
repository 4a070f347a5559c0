// The registration table of the standard control types: primary names first, then the
// short names. A type whose control does not exist yet is absent; the loader skips it.
#include "VTLQCanvas.h"
#include "VTLQCheckBox.h"
#include "VTLQContainer.h"
#include "VTLQControlRegistry.h"
#include "VTLQGroupBox.h"
#include "VTLQImage.h"
#include "VTLQLCDNumber.h"
#include "VTLQLabel.h"
#include "VTLQLabelEx.h"
#include "VTLQLibrary.h"
#include "VTLQMenuBar.h"
#include "VTLQPushButton.h"
#include "VTLQRadioButton.h"
#include "VTLQScrollBar.h"
#include "VTLQScrollView.h"
#include "VTLQSplitter.h"
#include "VTLQSwitch.h"
#include "VTLQTabWidget.h"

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
    {"qtmenubar", createControlOf<VTLQMenuBar>},
    {"qtlabel", createControlOf<VTLQLabel>},
    {"qtcheckbox", createControlOf<VTLQCheckBox>},
    {"qtlabel", createControlOf<VTLQLabel>},
    {"qtradiobox", createControlOf<VTLQRadioButton>},
    {"qttab", createControlOf<VTLQTabWidget>},
    {"qtgroupbox", createControlOf<VTLQGroupBox>},
    {"qtlcdnumber", createControlOf<VTLQLCDNumber>},
    {"qtsplitter", createControlOf<VTLQSplitter>},
    {"qtswitch", createControlOf<VTLQSwitch>},
    {"qtscrollview", createControlOf<VTLQScrollView>},
    {"qtscrollbar", createControlOf<VTLQScrollBar>},
    {"qtlabelex", createControlOf<VTLQLabelEx>},

    {"container", createControlOf<VTLQContainer>},
    {"scrollview", createControlOf<VTLQScrollView>},
    {"picture", createControlOf<VTLQImage>},
    {"image", createControlOf<VTLQImage>},
    {"button", createControlOf<VTLQPushButton>},
    {"menubar", createControlOf<VTLQMenuBar>},
    {"label", createControlOf<VTLQLabel>},
    {"label", createControlOf<VTLQLabel>},
    {"checkbox", createControlOf<VTLQCheckBox>},
    {"radio", createControlOf<VTLQRadioButton>},
    {"radiobox", createControlOf<VTLQRadioButton>},
    {"tab", createControlOf<VTLQTabWidget>},
    {"groupbox", createControlOf<VTLQGroupBox>},
    {"canvas", createControlOf<VTLQCanvas>},
    {"splitter", createControlOf<VTLQSplitter>},
    {"switch", createControlOf<VTLQSwitch>},
};

} // namespace

void registerStandardControls()
{
    VTLQControlRegistry& registry = VTLQControlRegistry::instance();
    for (const Registration& entry : kStandardControls)
        registry.registerType(entry.name, entry.creator);
}

} // namespace VTLQtLib
