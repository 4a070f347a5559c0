/*
 * Paints a control's background from one image style, which the style-slot table offers as slot 0,
 * described as "background".
 */
#include "VTLQBackgroundSkin.h"

#include <VTLQtLib/VTLQPainting.h>

namespace VTLQtLib {

VTLQBackgroundSkinImpl::VTLQBackgroundSkinImpl(QWidget* owner) : VTLQControlBaseImpl(owner) {}

VTLQStyleSlotTable VTLQBackgroundSkinImpl::styleSlots()
{
    return {VTLQStyleSlot::single(0, imageStyle).described("background")};
}

void VTLQBackgroundSkinImpl::draw(QPainter* painter, const QRect& rect)
{
    drawImageStyle(painter, imageStyle, rect);
}

} // namespace VTLQtLib
