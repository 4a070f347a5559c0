/*
 * Step-button overlay for a spin box. The toolkit paints the whole spin box first, then draw
 * covers each step button with the optional button skin and an arrow in the optional colour. An
 * arrow that cannot step right now is drawn faded. Nothing is added when the box shows no buttons.
 */
#include "VTLQSpinBox.h"

#include "VTLQControlDefinitions.h"
#include "VTLQPainting.h"

#include <QStyle>
#include <QStyleOptionSpinBox>

namespace VTLQtLib {

template class VTLQControl<QSpinBox, VTLQSpinBoxImpl>;

namespace {
// Example: a 16x20 button gives an arrow half-size of 0.3 * 16 = 4.8 pixels.
constexpr qreal kArrowShare = 0.3; // the arrow's half-size in the button's shorter side
// Alpha of a disabled arrow's colour, out of 255.
constexpr int kDisabledArrowAlpha = 96;
} // namespace

VTLQSpinBoxImpl::VTLQSpinBoxImpl(QWidget* owner) : VTLQControlImpl(owner)
{
    // The button skin stays unpainted until a description fills slot 1.
    buttonStyle.draw = false;
}

VTLQStyleSlotTable VTLQSpinBoxImpl::styleSlots()
{
    return {VTLQStyleSlot::single(1, buttonStyle).described("step buttons (optional)"),
            VTLQStyleSlot::single(2, arrowStyle).described("step arrows (their colour; optional)")};
}

void VTLQSpinBoxImpl::draw(QPainter* painter, const QRect&)
{
    const QSpinBox* spin = owner();
    if (spin->buttonSymbols() == QAbstractSpinBox::NoButtons)
        return;
    // Example, range 0..10 without wrapping: at 10 the up arrow fades and the down arrow stays
    // full; with wrapping both stay full.
    const bool live = spin->isEnabled() && !spin->isReadOnly();
    const bool wraps = spin->wrapping();
    drawButton(painter, QStyle::SC_SpinBoxUp, live && (wraps || spin->value() < spin->maximum()), Qt::UpArrow);
    drawButton(painter, QStyle::SC_SpinBoxDown, live && (wraps || spin->value() > spin->minimum()), Qt::DownArrow);
}

void VTLQSpinBoxImpl::drawButton(QPainter* painter, int part, bool enabled, Qt::ArrowType arrow) const
{
    QSpinBox* spin = owner();
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.frame = spin->hasFrame();
    option.buttonSymbols = spin->buttonSymbols();
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
    // The button's rectangle comes from the style with the spin box's own frame and button
    // settings, so the overlay lands where the toolkit drew the button.
    const QRect button = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SubControl(part), spin);
    drawImageStyle(painter, buttonStyle, button);
    // With no valid arrow colour only the button skin is drawn, and the toolkit's arrow shows
    // unless that skin hides it.
    if (!arrowStyle.colour.isValid())
        return;
    QColor colour = arrowStyle.colour;
    if (!enabled)
        colour.setAlpha(kDisabledArrowAlpha);
    drawArrowMark(painter, QRectF(button).center(), kArrowShare * qMin(button.width(), button.height()), arrow, colour);
}

VTLQSpinBox::VTLQSpinBox(QWidget* parent) : VTLQControl(parent) {}

} // namespace VTLQtLib
