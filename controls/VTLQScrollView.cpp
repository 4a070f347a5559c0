#include "VTLQScrollView.h"

#include "VTLQContainer.h"
#include "VTLQControlDefinitions.h"
#include "VTLQPainting.h"

namespace VTLQtLib {

template class VTLQControl<QScrollArea, VTLQScrollViewImpl>;

VTLQScrollViewImpl::VTLQScrollViewImpl(QWidget* owner) : VTLQControlImpl(owner) {}

// The bars read their sub-objects after the skin.
bool VTLQScrollViewImpl::readElement(const Json::Value& element)
{
    const bool loaded = VTLQControlBaseImpl::readElement(element);
    scrollBars.readSubObjects(element, kScrollViewScrollBars);
    return loaded;
}

// Every slot from 0 on names the skin; the last one found wins.
VTLQStyleSlotTable VTLQScrollViewImpl::styleSlots()
{
    return {VTLQStyleSlot::from(0, skin).described("background")};
}

void VTLQScrollViewImpl::onChildrenLoaded()
{
    for (QObject* child : widget->children()) {
        if (auto* container = qobject_cast<VTLQContainer*>(child)) {
            content = container;
            owner()->setWidget(container);
            container->setAutoFillBackground(false); // setWidget turns it on
            return;
        }
    }
}

void VTLQScrollViewImpl::draw(QPainter* painter, const QRect& rect)
{
    drawImageStyle(painter, skin, rect);
}

// The skin is the viewport's background; a sheet would reach the skinned bars.
VTLQScrollView::VTLQScrollView(QWidget* parent) : VTLQControl(parent)
{
    d()->scrollBars = VTLQScrollBarPair::install(this);
    setFrameStyle(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
}

void VTLQScrollView::scrollContentsBy(int dx, int dy)
{
    QScrollArea::scrollContentsBy(dx, dy);
    emit scrollPosChanged(dx, dy);
}

} // namespace VTLQtLib
