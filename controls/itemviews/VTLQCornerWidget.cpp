/*
 * Paints the square between a view's scroll bars with an image style it only points to, and draws
 * nothing while that pointer is null.
 */
#include "VTLQCornerWidget_p.h"

#include "VTLQControlDefinitions.h"
#include "VTLQPainting.h"

namespace VTLQtLib {

template class VTLQControl<QWidget, VTLQCornerWidgetImpl>;

void VTLQCornerWidgetImpl::draw(QPainter* painter, const QRect& rect)
{
    if (style)
        drawImageStyle(painter, *style, rect);
}

VTLQCornerWidget::VTLQCornerWidget(const VTLQImageStyle* style, QWidget* parent) : VTLQControl(parent)
{
    // Only the pointer is stored, so later changes to the view's style show at the next paint.
    d()->style = style;
}

} // namespace VTLQtLib
