/*
 * Paints a scroll bar from image styles chosen by the mouse state of each of its three parts, the
 * thumb and the two arrow buttons, and keeps those states from the mouse events. The kParts table
 * binds each Qt style sub-control to the Impl's state field through a member pointer, so every
 * handler loops over the same table. Part rectangles come from the Qt style, so painting and hit
 * tests use the same geometry. A state change repaints only that part's rectangle; leaving the
 * widget repaints it whole, once.
 */
#include "VTLQScrollBar.h"

#include "VTLQControlDefinitions.h"
#include "VTLQJson.h"
#include "VTLQPainting.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>

namespace VTLQtLib {

// Explicitly instantiates the control template for QScrollBar with this Impl.
template class VTLQControl<QScrollBar, VTLQScrollBarImpl>;

namespace {

// The parts in the order they are tested against the pointer.
struct Part {
    QStyle::SubControl subControl;
    // Selects which of the Impl's int state fields this part drives, read and written as
    // this->*state.
    int VTLQScrollBarImpl::*state;
    bool isThumb;
};

// Every part is tested on each event, so parts that overlap change state together.
const Part kParts[] = {
    {QStyle::SC_ScrollBarSlider, &VTLQScrollBarImpl::thumbState, true},
    {QStyle::SC_ScrollBarAddLine, &VTLQScrollBarImpl::addLineState, false},
    {QStyle::SC_ScrollBarSubLine, &VTLQScrollBarImpl::subLineState, false},
};

const VTLQIconPlacement kCentred{0, 0, 1, 1};

// Index 4 sets all four states, 0 to 3 sets one, and any other value is ignored: setThumbStyle(4,
// s) fills every entry, setThumbStyle(7, s) changes nothing.
void setStates(std::array<VTLQImageStyle, 4>& styles, int state, const VTLQImageStyle& style)
{
    if (state == 4)
        styles.fill(style);
    else if (state >= 0 && state < 4)
        styles[state] = style;
}

// A part's state when the pointer moved away from it: a dragged thumb stays pressed.
int stateOutside(const Part& part, int state)
{
    // A thumb drops only Hover, keeping Pressed while dragged outside; an arrow always returns to
    // Normal, even a pressed one.
    if (part.isThumb)
        return state == VTLQControlBaseImpl::Hover ? VTLQControlBaseImpl::Normal : state;
    return VTLQControlBaseImpl::Normal;
}

} // namespace

VTLQScrollBarImpl::VTLQScrollBarImpl(QWidget* owner) : VTLQControlBaseImpl(owner) {}

bool VTLQScrollBarImpl::readElement(const Json::Value& element)
{
    const bool loaded = loadProperties(element);
    // Icons are cleared and re-read only when the element has an attr member; without one they
    // keep their current names.
    if (const Json::Value* attr = jsonMember(element, "attr")) {
        upIcon.clear();
        downIcon.clear();
        thumbIcon.clear();
        jsonReadUtf8(*attr, "upicon", upIcon);
        jsonReadUtf8(*attr, "downicon", downIcon);
        jsonReadUtf8(*attr, "thumbicon", thumbIcon);
    }
    return loaded;
}

QRect VTLQScrollBarImpl::partRect(QStyle::SubControl part) const
{
    // The Impl asks its owning widget, which is always a VTLQScrollBar in this template pairing,
    // so the rectangles follow the current value and range.
    return static_cast<const VTLQScrollBar*>(widget)->partRect(part);
}

void VTLQScrollBarImpl::setPartState(int& partState, int newState, QStyle::SubControl part)
{
    // Skips unchanged states, so repeated move events cause no repaints; otherwise repaints at
    // once, limited to the part's rectangle.
    if (partState == newState)
        return;
    partState = newState;
    widget->repaint(partRect(part));
}

void VTLQScrollBarImpl::onPaint(QWidget* target, QPaintEvent*)
{
    QPainter painter(target);
    draw(&painter, QRect(0, 0, target->width(), target->height()));
}

// Track first, then each part over it with its icon centred; each state indexes a four-entry style
// array, so it must stay between 0 and 3.
void VTLQScrollBarImpl::draw(QPainter* painter, const QRect& rect)
{
    drawImageStyle(painter, trackStyle, rect);
    const QRect thumb = partRect(QStyle::SC_ScrollBarSlider);
    drawImageStyle(painter, thumbStyles[thumbState], thumb);
    drawIcon(painter, thumbIcon, kCentred, thumb);
    const QRect subLine = partRect(QStyle::SC_ScrollBarSubLine);
    drawImageStyle(painter, subLineStyles[subLineState], subLine);
    drawIcon(painter, upIcon, kCentred, subLine);
    const QRect addLine = partRect(QStyle::SC_ScrollBarAddLine);
    drawImageStyle(painter, addLineStyles[addLineState], addLine);
    drawIcon(painter, downIcon, kCentred, addLine);
}

void VTLQScrollBarImpl::onMouseMove(QMouseEvent* event)
{
    for (const Part& part : kParts) {
        int& partState = this->*part.state;
        if (partRect(part.subControl).contains(event->pos())) {
            // A pressed part under the pointer stays pressed rather than dropping back to Hover.
            if (partState != Hover && partState != Pressed)
                setPartState(partState, Hover, part.subControl);
        } else {
            setPartState(partState, stateOutside(part, partState), part.subControl);
        }
    }
}

void VTLQScrollBarImpl::onMousePress(QMouseEvent* event)
{
    for (const Part& part : kParts) {
        if (partRect(part.subControl).contains(event->pos()))
            setPartState(this->*part.state, Pressed, part.subControl);
    }
}

void VTLQScrollBarImpl::onMouseRelease(QMouseEvent* event)
{
    for (const Part& part : kParts) {
        const bool inside = partRect(part.subControl).contains(event->pos());
        // Release resets every part, the dragged thumb included: Hover if under the pointer,
        // otherwise Normal.
        setPartState(this->*part.state, inside ? Hover : Normal, part.subControl);
    }
}

void VTLQScrollBarImpl::onLeave(QEvent*)
{
    // States are set directly here rather than through setPartState, so the widget repaints whole
    // once instead of once per part.
    bool changed = false;
    for (const Part& part : kParts) {
        int& partState = this->*part.state;
        const int outside = stateOutside(part, partState);
        changed = changed || outside != partState;
        partState = outside;
    }
    if (changed)
        widget->repaint();
}

VTLQScrollBar::VTLQScrollBar(QWidget* parent) : VTLQScrollBar(Qt::Horizontal, parent) {}

VTLQScrollBar::VTLQScrollBar(Qt::Orientation orientation, QWidget* parent) : VTLQControl(orientation, parent)
{
    // Tracking delivers moves with no button held, which the hover states need.
    setMouseTracking(true);
}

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
    setStates(d()->addLineStyles, state, style);
}

void VTLQScrollBar::setSubLineStyle(int state, const VTLQImageStyle& style)
{
    setStates(d()->subLineStyles, state, style);
}

void VTLQScrollBar::setThumbStyle(int state, const VTLQImageStyle& style)
{
    setStates(d()->thumbStyles, state, style);
}

// The up icon is drawn on the sub-line button and the down icon on the add-line button.
void VTLQScrollBar::setArrowIcon(bool up, const QString& name)
{
    (up ? d()->upIcon : d()->downIcon) = name;
}

void VTLQScrollBar::setThumbIcon(const QString& name)
{
    d()->thumbIcon = name;
}

} // namespace VTLQtLib
