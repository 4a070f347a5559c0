/*
 * Skin of a scroll bar: VTLQScrollBarImpl registers the thumb and the two arrow buttons as
 * hit-tested parts, reads icon names and per-state skins from a description, and paints the bar
 * from them. Part rectangles are never stored; each is asked of the bar's current style through
 * VTLQScrollBar::partRect. Each part's skin is picked from its four-entry array by that part's own
 * state. VTLQScrollBar's setters write straight into the impl through d(), so a change is seen the
 * next time the bar is painted.
 */
#include "VTLQScrollBar.h"

#include "VTLQControlDefinitions.h"
#include "VTLQPainting.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace VTLQtLib {

// Explicit instantiation puts the VTLQControl members for this base and impl into this file.
template class VTLQControl<QScrollBar, VTLQScrollBarImpl>;

namespace {

// The one placement every icon of the bar is drawn with, inside its part's rectangle.
const VTLQIconPlacement kCentred{0, 0, 1, 1};

} // namespace

VTLQScrollBarImpl::VTLQScrollBarImpl(QWidget* owner) : VTLQPartsImpl(owner)
{
    // Added in the order of the Part enumeration.
    parts.addPart([this] { return this->owner()->partRect(QStyle::SC_ScrollBarSlider); }, true);
    // Each lambda calls partRect when it runs, so a part's rectangle follows the bar's current
    // size, value and orientation.
    parts.addPart([this] { return this->owner()->partRect(QStyle::SC_ScrollBarAddLine); });
    parts.addPart([this] { return this->owner()->partRect(QStyle::SC_ScrollBarSubLine); });
}

// Read from a bar's own element and from a scroll bar sub-object alike: an icon that "attr"
// does not name stays as it was, so later sub-objects of one bar add to what earlier ones set.
VTLQKeyTable VTLQScrollBarImpl::attributes()
{
    using Key = VTLQKey;
    // Each key writes straight into the impl's QString member.
    return {Key::utf8("upicon", upIcon).described("", "icon of the up or left arrow"),
            Key::utf8("downicon", downIcon).described("", "icon of the down or right arrow"),
            Key::utf8("thumbicon", thumbIcon).described("", "icon centred on the thumb")};
}

VTLQStyleSlotTable VTLQScrollBarImpl::subObjectSlots()
{
    // The group starts lie four apart, one slot for each of the four states held in each array.
    return {VTLQStyleSlot::single(0, trackStyle).described("track"),
            VTLQStyleSlot::group(2, addLineStyles).described("arrow button towards the end"),
            VTLQStyleSlot::group(6, subLineStyles).described("arrow button towards the start"),
            VTLQStyleSlot::group(10, thumbStyles).described("thumb")};
}

// Paint order matters where parts overlap: track first, then the thumb with its icon, then each
// arrow button with its icon on top.
void VTLQScrollBarImpl::draw(QPainter* painter, const QRect& rect)
{
    drawImageStyle(painter, trackStyle, rect);
    const QRect thumb = parts.rect(Thumb);
    drawImageStyle(painter, thumbStyles[parts.state(Thumb)], thumb);
    drawIcon(painter, thumbIcon, kCentred, thumb);
    const QRect subLine = parts.rect(SubLine);
    drawImageStyle(painter, subLineStyles[parts.state(SubLine)], subLine);
    drawIcon(painter, upIcon, kCentred, subLine);
    const QRect addLine = parts.rect(AddLine);
    drawImageStyle(painter, addLineStyles[parts.state(AddLine)], addLine);
    drawIcon(painter, downIcon, kCentred, addLine);
}

// Delegates, so a bar made without an orientation is horizontal.
VTLQScrollBar::VTLQScrollBar(QWidget* parent) : VTLQScrollBar(Qt::Horizontal, parent) {}

VTLQScrollBar::VTLQScrollBar(Qt::Orientation orientation, QWidget* parent) : VTLQControl(orientation, parent)
{
    // Move events then arrive with no button held, so a part can follow hover as well as press.
    setMouseTracking(true);
}

// The option is filled from the bar's current range, value and orientation before the style is
// asked, so the result matches what the style would paint now.
QRect VTLQScrollBar::partRect(QStyle::SubControl part) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
}

void VTLQScrollBar::setTrackStyle(const VTLQImageStyle& style)
{
    d()->trackStyle = style;
}

void VTLQScrollBar::setAddLineStyle(int state, const VTLQImageStyle& style)
{
    setLookStyle(d()->addLineStyles, state, style);
}

void VTLQScrollBar::setSubLineStyle(int state, const VTLQImageStyle& style)
{
    setLookStyle(d()->subLineStyles, state, style);
}

void VTLQScrollBar::setThumbStyle(int state, const VTLQImageStyle& style)
{
    setLookStyle(d()->thumbStyles, state, style);
}

// The conditional picks which member is assigned.
void VTLQScrollBar::setArrowIcon(bool up, const QString& name)
{
    (up ? d()->upIcon : d()->downIcon) = name;
}

void VTLQScrollBar::setThumbIcon(const QString& name)
{
    d()->thumbIcon = name;
}

} // namespace VTLQtLib
