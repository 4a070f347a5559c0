/*
 * Implements an application's own skinned control: the badge reads an image style from slot 0, a
 * font style from slot 1 and a starting count from "count", then paints the count as text over the
 * badge image.
 */
#include "CounterBadge.h"

#include <VTLQtLib/VTLQControlDefinitions.h>
#include <VTLQtLib/VTLQPainting.h>

using namespace VTLQtLib;

template class VTLQtLib::VTLQControl<QWidget, CounterBadgeImpl>;

VTLQStyleSlotTable CounterBadgeImpl::styleSlots()
{
    return {VTLQStyleSlot::single(0, badge).described("badge"), VTLQStyleSlot::single(1, text).described("count")};
}

VTLQKeyTable CounterBadgeImpl::attributes()
{
    return {VTLQKey::integer("count", count).described("0", "the count shown at first")};
}

void CounterBadgeImpl::draw(QPainter* painter, const QRect& rect)
{
    drawImageStyle(painter, badge, rect);
    drawText(painter, QString::number(count), text, rect);
}

CounterBadge::CounterBadge(QWidget* parent) : VTLQControl(parent) {}

void CounterBadge::setCount(int count)
{
    d()->count = count;
    // Schedules a repaint so that draw shows the new count.
    update();
}
