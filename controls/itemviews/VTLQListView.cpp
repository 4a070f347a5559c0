/*
 * The template-driven list view. Its impl reads the styles and attributes, takes the first
 * container child as the hidden item template, and clears the recorded control places on resize.
 * The delegate created in the constructor draws that template into every item. The size and fill
 * hooks let code set item sizes and fill the template for each row.
 */
#include "VTLQListView.h"

#include "VTLQContainer.h"
#include "VTLQControlDefinitions.h"
#include "VTLQJson.h"
#include "VTLQListViewItemDelegate_p.h"

namespace VTLQtLib {

template class VTLQControl<QListView, VTLQListViewImpl>;

VTLQListViewImpl::VTLQListViewImpl(QWidget* owner)
    : VTLQControlImpl(owner, VTLQItemViewKind::ListView, kListViewScrollBars)
{
}

// Kind 2 gives normal, hover and selected; kinds 3 and 4 hover and selected alone.
VTLQStyleSlotTable VTLQListViewImpl::styleSlots()
{
    return {VTLQStyleSlot::single(0, skin.backgroundStyle).described("background"),
            VTLQStyleSlot::group(2, skin.itemStyles, 3, 3).described("item", "normal,hover,selected")};
}

VTLQKeyTable VTLQListViewImpl::attributes()
{
    // The lambdas capture the view pointer and act on it when the attributes are applied.
    QListView* view = owner();
    auto spacing = [view](int space) { view->setSpacing(space); };
    // Icon mode would let tiles be dragged about, leaving holes.
    auto mode = [view](int iconMode) {
        view->setViewMode(iconMode != 0 ? QListView::IconMode : QListView::ListMode);
        // Movement is set to Static on every mode change, list mode included.
        view->setMovement(QListView::Static);
    };
    // The delegate reads "itemWidth" only in icon mode; list mode takes the width the view offers.
    return {VTLQKey::extent("itemHeight", skin.itemHeight)
                .described("20", "item height")
                .atLeast(0, kItemsNotDrawn, VTLQRangeSeverity::Error),
            VTLQKey::extent("itemWidth", itemWidth)
                .described("20", "item width")
                .atLeast(0, kItemsNotDrawn, VTLQRangeSeverity::Error),
            VTLQKey::extentWith("spacing", spacing)
                .described("0", "gap around items")
                .atLeast(0, "the items overlap", VTLQRangeSeverity::Warning),
            VTLQKey::integerWith("itemMode", mode).described("0", "0 a list, else icons")};
}

void VTLQListViewImpl::onChildrenLoaded()
{
    if (!widget)
        return;
    for (QObject* child : widget->children()) {
        // Only the first container becomes the template; any later containers stay as ordinary,
        // visible children.
        if (auto* container = qobject_cast<VTLQContainer*>(child)) {
            // The template is only ever painted into items, never shown itself.
            container->setVisible(false);
            templateWidget = container;
            delegate->setTemplate(container);
            return;
        }
    }
}

void VTLQListViewImpl::onResize(QResizeEvent*)
{
    // Places recorded at the old size would catch presses in the wrong spot; the next paint
    // records them again.
    childRects.clear();
}

VTLQListView::VTLQListView(QWidget* parent) : VTLQControl(parent)
{
    d()->delegate = new VTLQListViewItemDelegate(this);
    d()->setUpView(this, d()->delegate);
    // The default gap around items is 1; a "spacing" attribute overrides it.
    setSpacing(1);
}

void VTLQListView::setSizeHook(VTLQListViewImpl::SizeHook hook)
{
    d()->sizeHook = std::move(hook);
    // The hook changes item sizes, so the items are laid out again.
    scheduleDelayedItemsLayout();
}

void VTLQListView::setFillHook(VTLQListViewImpl::FillHook hook)
{
    d()->fillHook = std::move(hook);
    // The fill hook affects only painting, so a repaint is enough.
    viewport()->update();
}

QWidget* VTLQListView::templateWidget() const
{
    return d()->templateWidget;
}

} // namespace VTLQtLib
