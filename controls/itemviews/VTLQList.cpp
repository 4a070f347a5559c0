/*
 * The skinned list widget. Its impl reads "multiselect" and "itemHeight" and fills sample items in
 * designer mode. The constructor installs a plain skin delegate.
 */
#include "VTLQList.h"

#include "VTLQControlDefinitions.h"
#include "VTLQDesignerMode.h"
#include "VTLQItemDelegate_p.h"
#include "VTLQItemViewSamples_p.h"
#include "VTLQJson.h"

namespace VTLQtLib {

template class VTLQControl<QListWidget, VTLQListImpl>;

VTLQListImpl::VTLQListImpl(QWidget* owner) : VTLQControlImpl(owner, VTLQItemViewKind::List, kListScrollBars) {}

VTLQKeyTable VTLQListImpl::attributes()
{
    // "multiselect" defaults to false. An "itemHeight" below 0 is reported as an error, since such
    // items are not drawn.
    return {{"multiselect", VTLQJsonKind::Boolean, [this](const Json::Value& value) { readMultiSelect(view(), value); },
             false, "false", "several items can be selected"},
            VTLQKey::extent("itemHeight", skin.itemHeight)
                .described("20", "row height")
                .atLeast(0, kItemsNotDrawn, VTLQRangeSeverity::Error)};
}

void VTLQListImpl::onChildrenLoaded()
{
    // Samples are added only in designer mode, once the children are loaded.
    if (isDesignerMode())
        fillListSamples(owner());
}

VTLQList::VTLQList(QWidget* parent) : VTLQControl(parent)
{
    // The impl takes ownership of this delegate; its skin is the impl's own, so it lives as long
    // as the delegate.
    d()->setUpView(this, new VTLQItemDelegate(&d()->skin));
}

} // namespace VTLQtLib
