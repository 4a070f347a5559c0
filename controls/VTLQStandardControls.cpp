// The registration table of the standard control types: primary names first, then the
// short names. A type whose control does not exist yet is absent; the loader skips it.
#include "VTLQCanvas.h"
#include "VTLQCheckBox.h"
#include "VTLQComboBox.h"
#include "VTLQContainer.h"
#include "VTLQControlRegistry.h"
#include "VTLQGroupBox.h"
#include "VTLQImage.h"
#include "VTLQLCDNumber.h"
#include "VTLQLabel.h"
#include "VTLQLabelEx.h"
#include "VTLQLibrary.h"
#include "VTLQList.h"
#include "VTLQListView.h"
#include "VTLQPushButton.h"
#include "VTLQRadioButton.h"
#include "VTLQScrollBar.h"
#include "VTLQTableView.h"
#include "VTLQTreeView.h"

namespace VTLQtLib {

namespace {

struct Registration {
    const char* name;
    VTLQControlType type;
};

const Registration kStandardControls[] = {
    {"qtcontainer", controlTypeOf<VTLQContainer>()},
    {"qtpicture", controlTypeOf<VTLQImage>()},
    {"qtbutton", controlTypeOf<VTLQPushButton>()},
    {"qtlabel", controlTypeOf<VTLQLabel>()},
    {"qtcheckbox", controlTypeOf<VTLQCheckBox>()},
    // Registered a second time on purpose, with the same creator: the table keeps the order
    // descriptions were written against, and the second registration changes nothing.
    {"qtlabel", controlTypeOf<VTLQLabel>()},
    {"qtradiobox", controlTypeOf<VTLQRadioButton>()},
    {"qtgroupbox", controlTypeOf<VTLQGroupBox>()},
    {"qtscrollbar", controlTypeOf<VTLQScrollBar>()},
    {"qtlabelex", controlTypeOf<VTLQLabelEx>()},

    {"container", controlTypeOf<VTLQContainer>()},
    {"picture", controlTypeOf<VTLQImage>()},
    {"image", controlTypeOf<VTLQImage>()},
    {"button", controlTypeOf<VTLQPushButton>()},
    {"label", controlTypeOf<VTLQLabel>()},
    {"label", controlTypeOf<VTLQLabel>()}, // twice on purpose, as "qtlabel" above
    {"checkbox", controlTypeOf<VTLQCheckBox>()},
    {"radio", controlTypeOf<VTLQRadioButton>()},
    {"radiobox", controlTypeOf<VTLQRadioButton>()},
    {"groupbox", controlTypeOf<VTLQGroupBox>()},
    {"canvas", controlTypeOf<VTLQCanvas>()},
};

} // namespace

void registerStandardControls()
{
    VTLQControlRegistry& registry = VTLQControlRegistry::instance();
    for (const Registration& entry : kStandardControls)
        registry.registerType(entry.name, entry.type);
}

} // namespace VTLQtLib
