/*
 * Builds the combo box's popup list, whose item delegate and view settings both come from the
 * given skin.
 */
#include "VTLQComboList_p.h"

#include "VTLQItemViewSkin.h"

namespace VTLQtLib {

VTLQComboList::VTLQComboList(VTLQItemViewSkin* skin) : QListView(nullptr), m_delegate(skin)
{
    setItemDelegate(&m_delegate);
    skin->setUp(this);
}

} // namespace VTLQtLib
