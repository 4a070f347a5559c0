/*
 * A plain widget that paints one optional skin over its whole rectangle and keeps the mouse
 * presses, releases and moves over it.
 */
#include "VTLQSplitter.h"

#include "VTLQControlDefinitions.h"
#include "VTLQPainting.h"

namespace VTLQtLib {

template class VTLQControl<QWidget, VTLQSplitterImpl>;

VTLQSplitterImpl::VTLQSplitterImpl(QWidget* owner) : VTLQControlBaseImpl(owner)
{
    // A splitter with no described skin paints nothing.
    skin.draw = false;
}

VTLQStyleSlotTable VTLQSplitterImpl::styleSlots()
{
    return {VTLQStyleSlot::single(0, skin).described("handle")};
}

void VTLQSplitterImpl::draw(QPainter* painter, const QRect& rect)
{
    drawImageStyle(painter, skin, rect);
}

VTLQSplitter::VTLQSplitter(QWidget* parent) : VTLQControl(parent) {}

} // namespace VTLQtLib
