/*
 * Skins a QRadioButton on the toggle skin: checked and unchecked backgrounds, one text style
 * group, and icons that change with the checked and hover states. A release checks the button
 * itself before the base release handling runs.
 */
#include "VTLQRadioButton.h"

#include "VTLQControlDefinitions.h"
#include "VTLQPainting.h"

namespace VTLQtLib {

template class VTLQControl<QRadioButton, VTLQRadioButtonImpl>;

VTLQRadioButtonImpl::VTLQRadioButtonImpl(QWidget* owner) : VTLQToggleSkinImpl(owner) {}

// Slot 8 heads both text styles: the unchecked text style is also the checked one.
VTLQStyleSlotTable VTLQRadioButtonImpl::styleSlots()
{
    return {VTLQStyleSlot::group(0, backgrounds[Unchecked]).described("background, unchecked"),
            VTLQStyleSlot::group(4, backgrounds[IsChecked]).described("background, checked"),
            VTLQStyleSlot::group(8, textStyles).described("caption")};
}

VTLQKeyTable VTLQRadioButtonImpl::attributes()
{
    return toggleAttributes(true);
}

QString VTLQRadioButtonImpl::currentIconName() const
{
    // Checked buttons use the checked icons. In each case the hover icon replaces the plain one
    // only in the Hover state and only when it is named.
    const bool hover = state == Hover;
    if (isChecked())
        return hover && !checkedHoverIconName.isEmpty() ? checkedHoverIconName : checkedIconName;
    return hover && !hoverIconName.isEmpty() ? hoverIconName : iconName;
}

void VTLQRadioButtonImpl::draw(QPainter* painter, const QRect& rect)
{
    const QString icon = currentIconName();
    const QImage* image = icon.isEmpty() ? nullptr : deviceImage(painter, icon);
    QRect textRect = rect;
    // A loaded, non-null icon pushes the caption right by the icon's logical width plus 2 pixels.
    // With no icon, the caption starts at the rectangle's left edge.
    if (showIcon && image && !image->isNull())
        textRect.setLeft(textRect.left() + logicalSize(*image).width() + 2);
    drawImageStyle(painter, background(), rect);
    if (showText)
        drawText(painter, buttonText(), textStyle(), textRect);
    if (showIcon)
        drawIcon(painter, icon, iconPlacement, rect);
}

void VTLQRadioButtonImpl::onMouseRelease(QMouseEvent* event)
{
    // A checked button stays checked: the toolkit's exclusivity would keep it so only
    // while it has siblings.
    if (!owner()->isChecked())
        owner()->setChecked(true);
    VTLQControlBaseImpl::onMouseRelease(event);
}

VTLQRadioButton::VTLQRadioButton(QWidget* parent) : VTLQControl(parent) {}

bool VTLQRadioButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

} // namespace VTLQtLib
