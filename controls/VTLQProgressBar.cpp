/*
 * Draws a QProgressBar entirely from its skin. The background covers the whole rectangle, the fill
 * is sized from the value within the toolkit's range, and the value can be drawn as text on top.
 */
#include "VTLQProgressBar.h"

#include "VTLQControlDefinitions.h"
#include "VTLQPainting.h"
#include "VTLQRangeFill_p.h"

namespace VTLQtLib {

template class VTLQControl<QProgressBar, VTLQProgressBarImpl>;

VTLQProgressBarImpl::VTLQProgressBarImpl(QWidget* owner) : VTLQControlImpl(owner) {}

VTLQStyleSlotTable VTLQProgressBarImpl::styleSlots()
{
    return {VTLQStyleSlot::single(0, backgroundStyle).described("background"),
            VTLQStyleSlot::single(2, fillStyle).described("filled part"),
            VTLQStyleSlot::single(4, textStyle).described("percentage text")};
}

// The range and orientation stay the toolkit's: only code changes them.
VTLQKeyTable VTLQProgressBarImpl::attributes()
{
    using Key = VTLQKey;
    return {Key::boolean("showText", showText).described("false", "the percentage is drawn"),
            Key::integerWith("val", [this](int value) { owner()->setValue(value); })
                .described("", "value")
                .within(0, 100, "ignored: the bar stays empty", VTLQRangeSeverity::Error)};
}

QRect VTLQProgressBarImpl::fillRect(const QRect& rect) const
{
    const QProgressBar* bar = owner();
    const bool horizontal = bar->orientation() == Qt::Horizontal;
    const int filled =
        rangeFillLength(horizontal ? rect.width() : rect.height(), bar->value(), bar->minimum(), bar->maximum());
    if (horizontal)
        return QRect(rect.left(), rect.top(), filled, rect.height());
    // A vertical bar fills upward from the bottom. For example, a height of 100 with 30 filled
    // gives a rectangle starting 70 below the top.
    return QRect(rect.left(), rect.top() + rect.height() - filled, rect.width(), filled);
}

void VTLQProgressBarImpl::draw(QPainter* painter, const QRect& rect)
{
    drawImageStyle(painter, backgroundStyle, rect);
    const QRect fill = fillRect(rect);
    // A zero-length fill skips the fill style entirely.
    if (!fill.isEmpty())
        drawImageStyle(painter, fillStyle, fill);
    // The raw value is written with a percent sign, so 42 shows "42%". A value below the minimum,
    // as after QProgressBar::reset(), draws no text.
    if (showText && owner()->value() >= owner()->minimum())
        drawHorizontalText(painter, QStringLiteral("%1%").arg(owner()->value()), textStyle, rect);
}

VTLQProgressBar::VTLQProgressBar(QWidget* parent) : VTLQControl(parent) {}

} // namespace VTLQtLib
