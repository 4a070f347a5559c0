/*
 * Implements a switch that paints a track, a caption and a knob, and animates the knob between the
 * two ends of its travel. A press or Space calls slide, which runs a QVariantAnimation from the
 * current end to the other end. Each animation value moves knobOffset and repaints at once. `on`
 * flips and toggled is emitted only when the animation finishes. setOn stops any slide and jumps
 * the knob, and knobOffset stays -1 until the first paint so its position comes from the final
 * width.
 */
#include "VTLQSwitch.h"

#include "VTLQControlDefinitions.h"
#include "VTLQJson.h"
#include "VTLQPainting.h"
#include "VTLQTextDecoding_p.h"

#include <QKeyEvent>
#include <QVariantAnimation>

#include <algorithm>

namespace VTLQtLib {

// Explicit instantiation, so the control template's members from VTLQControlDefinitions.h are
// compiled here for the switch.
template class VTLQControl<QWidget, VTLQSwitchImpl>;

namespace {

// Matches the 25 by 25 default of knobSize.
constexpr int kDefaultKnobSide = 25;

// A knob side, the default when the key is missing or not a number.
template <class Setter>
VTLQKey knobSide(const char* key, Setter setter)
{
    auto apply = [setter](const Json::Value& value) {
        int side = kDefaultKnobSide;
        jsonToInt(value, side);
        setter(boundedExtent(side));
    };
    // Values are kept within plus or minus kMaxControlExtent, and a side below 1 is reported as an
    // error.
    return VTLQKey{key, VTLQJsonKind::Integer, apply, true}
        .within(-kMaxControlExtent, kMaxControlExtent)
        .atLeast(1, "the knob is not drawn", VTLQRangeSeverity::Error);
}

} // namespace

// The animation is parented to the owner widget, so Qt deletes it together with the widget.
VTLQSwitchImpl::VTLQSwitchImpl(QWidget* owner) : VTLQControlImpl(owner), animation(new QVariantAnimation(owner))
{
    // Each animation value moves the knob; finished is where the state flips.
    QObject::connect(animation, &QVariantAnimation::valueChanged, this, &VTLQSwitchImpl::knobMoved);
    QObject::connect(animation, &QVariantAnimation::finished, this, &VTLQSwitchImpl::knobArrived);
}

VTLQStyleSlotTable VTLQSwitchImpl::styleSlots()
{
    // knobStyles has four entries, one per control state, so the knob takes kinds 2 to 5 and the
    // captions follow at 6 and 7.
    return {VTLQStyleSlot::single(0, track).described("track"), VTLQStyleSlot::group(2, knobStyles).described("knob"),
            VTLQStyleSlot::single(6, leftTextStyle).described("left caption"),
            VTLQStyleSlot::single(7, rightTextStyle).described("right caption")};
}

// A missing "rightText" repeats the left caption.
VTLQKeyTable VTLQSwitchImpl::attributes()
{
    using Key = VTLQKey;
    auto readRightText = [this](const Json::Value& value) {
        // A non-string copies leftText as it stands when this runs; the leftText key is listed
        // before this one.
        rightText = value.isString() ? decodeText(value.asCString()) : leftText;
    };
    return {
        Key::textOrEmpty("leftText", [this](const QString& text) { leftText = text; }).described("", "text while on"),
        {"rightText", VTLQJsonKind::Text, readRightText, true, "", "text while off; when missing, the text while on"},
        knobSide("thumbW", [this](int side) { knobSize.setWidth(side); }).described("25", "knob width"),
        knobSide("thumbH", [this](int side) { knobSize.setHeight(side); }).described("25", "knob height"),
        Key::integer("speed", duration)
            .described("300", "milliseconds a slide takes")
            .atLeast(0, "taken as 0: the knob jumps", VTLQRangeSeverity::Warning),
        Key::flag("on", on).described("1", "on: the knob at the right end"),
        Key::extent("margin", margin)
            .described("2", "space around the knob")
            .atLeast(0, "the knob is cut off at the edges", VTLQRangeSeverity::Warning)};
}

QString VTLQSwitchImpl::caption() const
{
    // While on the knob sits at the right, uncovering the left caption, as draw shows.
    return on ? leftText : rightText;
}

void VTLQSwitchImpl::addAccessibleState(QAccessible::State& state) const
{
    state.checkable = true;
    state.checked = on;
}

bool VTLQSwitchImpl::isSliding() const
{
    return animation->state() == QAbstractAnimation::Running;
}

int VTLQSwitchImpl::travel() const
{
    // With width 100, margin 2 and knob width 25 the travel is 100 - 4 - 25 = 71, so knobOffset
    // runs from 0 to 71.
    return widget->width() - 2 * margin - knobSize.width();
}

QRect VTLQSwitchImpl::knobRect() const
{
    // With offset 71 and margin 2 the knob spans x 73 to 98, ending a margin short of width 100.
    return QRect(QPoint(margin + knobOffset, margin), knobSize);
}

QRect VTLQSwitchImpl::leftCaptionRect() const
{
    return QRect(QPoint(margin, margin), knobSize);
}

QRect VTLQSwitchImpl::rightCaptionRect() const
{
    // With width 100 and knob width 25 this box starts at x 75.
    return QRect(QPoint(widget->width() - knobSize.width(), margin), knobSize);
}

// The knob is placed at the first paint, when the width is final.
void VTLQSwitchImpl::draw(QPainter* painter, const QRect& rect)
{
    if (knobOffset == -1)
        knobOffset = on ? travel() : 0;
    drawImageStyle(painter, track, rect);
    // `on` changes only on arrival, so the caption stays the same throughout a slide.
    if (showText && on)
        drawText(painter, leftText, leftTextStyle, leftCaptionRect());
    else if (showText)
        drawText(painter, rightText, rightTextStyle, rightCaptionRect());
    // The knob is drawn last, over the track and caption, in the look of the current control
    // state.
    drawImageStyle(painter, knobStyles[state], knobRect());
}

// Presses during a slide are ignored.
void VTLQSwitchImpl::onMousePress(QMouseEvent* event)
{
    VTLQControlBaseImpl::onMousePress(event);
    slide();
}

void VTLQSwitchImpl::onKeyPress(QKeyEvent* event)
{
    // Auto-repeat is skipped, so holding Space starts a single slide.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        slide();
    else
        event->ignore();
}

void VTLQSwitchImpl::onResize(QResizeEvent*)
{
    // A running slide keeps the ends it was started with; before the first paint, draw places the
    // knob.
    if (knobOffset != -1 && !isSliding())
        knobOffset = on ? travel() : 0;
}

void VTLQSwitchImpl::slide()
{
    // A second press during a slide does nothing.
    if (isSliding())
        return;
    const int end = travel();
    // While on, the knob goes from the right end to 0; for example, from 71 to 0.
    animation->setStartValue(on ? end : 0);
    animation->setEndValue(on ? 0 : end);
    // A negative speed counts as 0, as the speed key's warning says.
    animation->setDuration(std::max(duration, 0));
    animation->start();
}

void VTLQSwitchImpl::knobMoved(const QVariant& offset)
{
    knobOffset = offset.toInt();
    widget->repaint();
}

void VTLQSwitchImpl::knobArrived()
{
    on = !on;
    widget->repaint();
    announceToggle();
}

void VTLQSwitchImpl::announceToggle()
{
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
    emit owner()->toggled(on);
}

void VTLQSwitchImpl::setOn(bool newOn)
{
    // stop does not emit finished, so knobArrived does not flip the state for an interrupted
    // slide.
    animation->stop();
    const bool changed = newOn != on;
    on = newOn;
    if (knobOffset != -1)
        knobOffset = on ? travel() : 0;
    widget->repaint();
    // Setting the state it already has emits nothing.
    if (changed)
        announceToggle();
}

VTLQSwitch::VTLQSwitch(QWidget* parent) : VTLQControl(parent)
{
    // Strong focus lets the switch take keyboard focus, which the Space handling needs.
    setFocusPolicy(Qt::StrongFocus);
}

bool VTLQSwitch::isOn() const
{
    return d()->on;
}

void VTLQSwitch::setOn(bool on)
{
    d()->setOn(on);
}

} // namespace VTLQtLib
