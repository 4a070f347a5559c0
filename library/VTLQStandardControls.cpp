// The registration table of the standard control types: primary names first, then the
// short names, in the order descriptions were written against.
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
#include "VTLQLineEdit.h"
#include "VTLQList.h"
#include "VTLQListView.h"
#include "VTLQMenuBar.h"
#include "VTLQProgressBar.h"
#include "VTLQPushButton.h"
#include "VTLQRadioButton.h"
#include "VTLQScrollBar.h"
#include "VTLQScrollView.h"
#include "VTLQSlider.h"
#include "VTLQSpinBox.h"
#include "VTLQSplitter.h"
#include "VTLQSwitch.h"
#include "VTLQTabWidget.h"
#include "VTLQTableView.h"
#include "VTLQTextEdit.h"
#include "VTLQTreeView.h"

namespace VTLQtLib {

namespace {

// One row of the registration table: the name a description uses for a control, paired with the
// value controlTypeOf gives for the control class.
struct Registration {
    const char* name;
    VTLQControlType type;
};

// Several names lead to one class: VTLQImage is filed under "qtpicture", "picture" and "image",
// VTLQRadioButton under "qtradiobox", "radio" and "radiobox", VTLQSpinBox under "qtspinbox",
// "spinbox" and "dnumedit", and "templateList" shares VTLQListView with "qtlistview" and
// "listview". VTLQCanvas has only the short name "canvas", while the LCD number, scroll bar, text
// edit and extended label have only their "qt" names. Rows are registered in array order, so
// reordering them changes which registration of a name comes first.
const Registration kStandardControls[] = {
    {"qtcontainer", controlTypeOf<VTLQContainer>()},
    {"qtpicture", controlTypeOf<VTLQImage>()},
    {"qtbutton", controlTypeOf<VTLQPushButton>()},
    {"qtmenubar", controlTypeOf<VTLQMenuBar>()},
    {"qtlabel", controlTypeOf<VTLQLabel>()},
    {"qtcheckbox", controlTypeOf<VTLQCheckBox>()},
    // Registered a second time on purpose, with the same creator: the second registration
    // changes nothing.
    {"qtlabel", controlTypeOf<VTLQLabel>()},
    {"qtlistview", controlTypeOf<VTLQListView>()},
    {"qtprogressbar", controlTypeOf<VTLQProgressBar>()},
    {"qtradiobox", controlTypeOf<VTLQRadioButton>()},
    {"qtslider", controlTypeOf<VTLQSlider>()},
    {"qttab", controlTypeOf<VTLQTabWidget>()},
    {"qtdedit", controlTypeOf<VTLQLineEdit>()},
    {"qtcombobox", controlTypeOf<VTLQComboBox>()},
    {"qtlist", controlTypeOf<VTLQList>()},
    {"qttree", controlTypeOf<VTLQTreeView>()},
    {"qtdatagrid", controlTypeOf<VTLQTableView>()},
    {"qtgroupbox", controlTypeOf<VTLQGroupBox>()},
    {"qtspinbox", controlTypeOf<VTLQSpinBox>()},
    {"qtlcdnumber", controlTypeOf<VTLQLCDNumber>()},
    {"qtsplitter", controlTypeOf<VTLQSplitter>()},
    {"qtswitch", controlTypeOf<VTLQSwitch>()},
    {"qtscrollview", controlTypeOf<VTLQScrollView>()},
    {"qtscrollbar", controlTypeOf<VTLQScrollBar>()},
    {"qttext", controlTypeOf<VTLQTextEdit>()},
    {"qtlabelex", controlTypeOf<VTLQLabelEx>()},

    {"container", controlTypeOf<VTLQContainer>()},
    {"scrollview", controlTypeOf<VTLQScrollView>()},
    {"picture", controlTypeOf<VTLQImage>()},
    {"image", controlTypeOf<VTLQImage>()},
    {"button", controlTypeOf<VTLQPushButton>()},
    {"menubar", controlTypeOf<VTLQMenuBar>()},
    {"label", controlTypeOf<VTLQLabel>()},
    {"label", controlTypeOf<VTLQLabel>()}, // twice on purpose, as "qtlabel" above
    {"checkbox", controlTypeOf<VTLQCheckBox>()},
    {"listview", controlTypeOf<VTLQListView>()},
    {"progressbar", controlTypeOf<VTLQProgressBar>()},
    {"radio", controlTypeOf<VTLQRadioButton>()},
    {"radiobox", controlTypeOf<VTLQRadioButton>()},
    {"slider", controlTypeOf<VTLQSlider>()},
    {"tab", controlTypeOf<VTLQTabWidget>()},
    {"dedit", controlTypeOf<VTLQLineEdit>()},
    {"combobox", controlTypeOf<VTLQComboBox>()},
    {"templateList", controlTypeOf<VTLQListView>()},
    {"list", controlTypeOf<VTLQList>()},
    {"tree", controlTypeOf<VTLQTreeView>()},
    {"datagrid", controlTypeOf<VTLQTableView>()},
    {"groupbox", controlTypeOf<VTLQGroupBox>()},
    {"spinbox", controlTypeOf<VTLQSpinBox>()},
    {"dnumedit", controlTypeOf<VTLQSpinBox>()},
    {"canvas", controlTypeOf<VTLQCanvas>()},
    {"splitter", controlTypeOf<VTLQSplitter>()},
    {"switch", controlTypeOf<VTLQSwitch>()},
};

} // namespace

// Hands each of the 53 rows to the registry with one registerType call per row, the two repeated
// label rows included, so the registry sees the 51 distinct names in table order;
// initializeLibrary calls this during start-up.
void registerStandardControls()
{
    // The one shared registry, so every control type registered here is visible to any code that
    // later looks names up through the same instance.
    VTLQControlRegistry& registry = VTLQControlRegistry::instance();
    for (const Registration& entry : kStandardControls)
        registry.registerType(entry.name, entry.type);
}

} // namespace VTLQtLib
