#include "VTLQChartSkin.h"

#include <VTLQtLib/VTLQPainting.h>

namespace VTLQtLib {

VTLQChartSkinImpl::VTLQChartSkinImpl(QWidget* owner) : VTLQControlBaseImpl(owner) {}

VTLQStyleSlotTable VTLQChartSkinImpl::styleSlots()
{
    return {VTLQStyleSlot::single(0, imageStyle)};
}

void VTLQChartSkinImpl::draw(QPainter* painter, const QRect& rect)
{
    drawImageStyle(painter, imageStyle, rect);
}

} // namespace VTLQtLib
