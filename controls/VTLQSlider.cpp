/*
 * Skin of a QSlider with one hit-tested part, the handle, whose rectangle is the style's handle
 * rectangle at the current position. The attribute table sets the orientation, the thumb and
 * groove sizes, then the range and position. draw paints the groove, then a fill from the range
 * start up to the value, then the thumb with the skin for thumbState. The control's own state is
 * only used to carry Disabled; every other previewed state goes to the handle part. Mouse tracking
 * is on only between enter and leave.
 */
#include "VTLQSlider.h"

#include "VTLQControlDefinitions.h"
#include "VTLQJson.h"
#include "VTLQPainting.h"
#include "VTLQRangeFill_p.h"

#include <QStyleOptionSlider>

namespace VTLQtLib {

template class VTLQControl<QSlider, VTLQSliderImpl>;

namespace {

// Index of the handle, the only part added.
constexpr int kHandle = 0;

} // namespace

VTLQSliderImpl::VTLQSliderImpl(QWidget* owner) : VTLQPartsImpl(owner)
{
    parts.addPart([this] { return this->owner()->handleRect(); }, true);
}

VTLQStyleSlotTable VTLQSliderImpl::styleSlots()
{
    // The knob takes slots 4 to 7, one per entry of thumbStyles; slots 1 and 3 are not read.
    return {VTLQStyleSlot::single(0, grooveStyle).described("groove"),
            VTLQStyleSlot::single(2, fillStyle).described("groove up to the knob"),
            VTLQStyleSlot::group(4, thumbStyles).described("knob")};
}

// Sizes come before the range, and the range before the position, so each step sees the
// ones before it.
VTLQKeyTable VTLQSliderImpl::attributes()
{
    using Key = VTLQKey;
    // The orientation is set on the slider as soon as the key is read, before the size keys after
    // it.
    auto orientation = [this](const Json::Value& value) {
        bool horizontal = true;
        jsonToBool(value, horizontal);
        owner()->setOrientation(horizontal ? Qt::Horizontal : Qt::Vertical);
    };
    // "max" is read before "min", and QSlider keeps its minimum at or below its maximum. Example:
    // from 0..99, max 5 gives 0..5, then min 10 gives 10..10; "val" is then held within that
    // range.
    return {
        {"isHor", VTLQJsonKind::Boolean, orientation, true, "true", "horizontal, else vertical"},
        Key::extent("thumbW", thumbW)
            .described("20", "thumb width")
            .atLeast(1, "the thumb is not drawn", VTLQRangeSeverity::Error),
        Key::extent("thumbH", thumbH)
            .described("20", "thumb height")
            .atLeast(1, "the thumb is not drawn", VTLQRangeSeverity::Error),
        Key::extent("channelSize", channelSize)
            .described("10", "thickness of the groove")
            .atLeast(0, "the groove is not drawn", VTLQRangeSeverity::Error),
        Key::integerWith("max", [this](int maximum) { owner()->setMaximum(maximum); }).described("99", "largest value"),
        Key::integerWith("min", [this](int minimum) { owner()->setMinimum(minimum); }).described("0", "smallest value"),
        Key::integerWith("val", [this](int position) { owner()->setSliderPosition(position); })
            .described("0", "thumb position"),
    };
}

// Disabled wins over any mouse state of the handle.
int VTLQSliderImpl::thumbState() const
{
    return state == Disabled ? Disabled : parts.state(kHandle);
}

// Example, horizontal rect 200x30, channelSize 10, value 25 in 0..100: filled is 50, the groove is
// 200x10 starting 10 rows down, and the fill is its left 50x10. Vertical with height 200: the fill
// starts 150 rows down and is 50 tall.
void VTLQSliderImpl::drawChannel(QPainter* painter, const QRect& rect)
{
    const QSlider* slider = owner();
    const bool horizontal = slider->orientation() == Qt::Horizontal;
    const int length = horizontal ? rect.width() : rect.height();
    const int filled = rangeFillLength(length, slider->value(), slider->minimum(), slider->maximum());
    QRect groove;
    QRect fill;
    if (horizontal) {
        groove.setRect(rect.left(), rect.top() + (rect.height() - channelSize) / 2, rect.width(), channelSize);
        fill.setRect(groove.left(), groove.top(), filled, channelSize);
    } else {
        groove.setRect(rect.left() + (rect.width() - channelSize) / 2, rect.top(), channelSize, rect.height());
        // Grows upward and ends on the groove's last row.
        fill.setRect(groove.left(), rect.top() + rect.height() - filled, channelSize, filled);
    }
    drawImageStyle(painter, grooveStyle, groove);
    // An empty range or a value at the minimum gives 0, and then no fill skin is drawn.
    if (filled > 0)
        drawImageStyle(painter, fillStyle, fill);
}

// The thumb is drawn after the channel so it covers the fill where they meet.
void VTLQSliderImpl::draw(QPainter* painter, const QRect& rect)
{
    drawChannel(painter, rect);
    drawImageStyle(painter, thumbStyles[thumbState()], owner()->handleRect());
}

// Hover is followed only while the pointer is over the slider.
void VTLQSliderImpl::onEnter(VTLQEnterEvent*)
{
    owner()->setMouseTracking(true);
}

// Leaving ends even a press: the thumb shows its normal skin again.
void VTLQSliderImpl::onLeave(QEvent*)
{
    parts.setState(kHandle, VTLQPartStates::Normal);
    owner()->setMouseTracking(false);
}

// A non-Disabled state only changes the handle part, never the control's own state.
void VTLQSliderImpl::previewState(int newState)
{
    if (newState == Disabled)
        state = Disabled;
    else
        parts.setState(kHandle, newState);
}

// The parent comes first here, the reverse of the base's order of orientation then parent.
VTLQSlider::VTLQSlider(QWidget* parent, Qt::Orientation orientation) : VTLQControl(orientation, parent) {}

// The thumb size the application style is given for the handle, taken from "thumbW" and "thumbH".
QSize VTLQSlider::thumbSize() const
{
    return QSize(d()->thumbW, d()->thumbH);
}

QRect VTLQSlider::handleRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

} // namespace VTLQtLib
