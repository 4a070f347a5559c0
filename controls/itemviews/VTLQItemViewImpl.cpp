/*
 * Shared base of the scrollable item views. It owns the item delegate and installs the skinned
 * scroll bars and the skin's viewport painting. It reads an element in a fixed order: properties,
 * "style", then the scroll bar sub-objects and "attr" in the order the constructor flag picks.
 */
#include "VTLQItemViewImpl.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>

namespace VTLQtLib {

VTLQItemViewImpl::VTLQItemViewImpl(QWidget* owner, VTLQItemViewKind kind, const VTLQScrollBarHostRule& scrollBarRule,
                                   bool subObjectsBeforeAttr)
    : VTLQControlBaseImpl(owner), skin(kind), m_scrollBarRule(scrollBarRule),
      m_subObjectsBeforeAttr(subObjectsBeforeAttr)
{
}

VTLQItemViewImpl::~VTLQItemViewImpl() = default;

void VTLQItemViewImpl::setUpView(QAbstractItemView* view, QAbstractItemDelegate* delegate)
{
    // QAbstractItemView::setItemDelegate does not take ownership, so the unique pointer frees the
    // delegate with the impl. Setting a new one frees the previous one.
    m_delegate.reset(delegate);
    view->setItemDelegate(delegate);
    scrollBars = VTLQScrollBarPair::install(view);
    skin.setUp(view);
}

bool VTLQItemViewImpl::readElement(const Json::Value& element)
{
    // The result reports only the properties; styles, sub-objects and attributes are applied
    // whether or not they loaded.
    const bool loaded = loadProperties(element);
    applyStyleSlots(element, styleSlots());
    // Exactly one of the two branches runs, so the sub-objects are read once.
    if (m_subObjectsBeforeAttr)
        scrollBars.readSubObjects(element, m_scrollBarRule);
    applyAttributes(element, attributes());
    if (!m_subObjectsBeforeAttr)
        scrollBars.readSubObjects(element, m_scrollBarRule);
    elementRead();
    return loaded;
}

VTLQStyleSlotTable VTLQItemViewImpl::styleSlots()
{
    // Kinds: 0 is the background, 2 to 5 the four item backgrounds, 6 to 9 the four item fonts,
    // each group ordered by VTLQItemState.
    return {VTLQStyleSlot::single(0, skin.backgroundStyle).described("background"),
            VTLQStyleSlot::group(2, skin.itemStyles).described("item", "normal,hover,selected,unused"),
            VTLQStyleSlot::group(6, skin.itemFontStyles).described("item text", "normal,hover,selected,unused")};
}

QAbstractItemView* VTLQItemViewImpl::view() const
{
    // The cast holds because both owners here are item views, a QListWidget and a QListView.
    return static_cast<QAbstractItemView*>(widget);
}

} // namespace VTLQtLib
