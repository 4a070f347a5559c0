/*
 * Check box skin on the toggle skin. It picks one of six icon names from the hover or disabled
 * state and the checked state, then draws the background, the caption shifted past a left-aligned
 * icon, and the icon. Its style slots and attributes map loaded elements onto these fields, and
 * the control takes clicks over its whole rectangle.
 */
#include "VTLQCheckBox.h"

#include "VTLQControlDefinitions.h"
#include "VTLQPainting.h"

namespace VTLQtLib {

template class VTLQControl<QCheckBox, VTLQCheckBoxImpl>;

VTLQCheckBoxImpl::VTLQCheckBoxImpl(QWidget* owner) : VTLQToggleSkinImpl(owner)
{
    // Hover icons start as the plain icons; elementRead restores that if a loaded element left
    // them empty.
    iconName = hoverIconName = QStringLiteral("IDB_UNCHECK");
    checkedIconName = checkedHoverIconName = QStringLiteral("IDB_CHECKED");
}

VTLQStyleSlotTable VTLQCheckBoxImpl::styleSlots()
{
    // Backgrounds come from slot groups 0 and 4 and captions from single slots 8 and 9, each
    // indexed by checked state.
    return {VTLQStyleSlot::group(0, backgrounds[Unchecked]).described("background, unchecked"),
            VTLQStyleSlot::group(4, backgrounds[IsChecked]).described("background, checked"),
            VTLQStyleSlot::single(8, textStyles[Unchecked]).described("caption, unchecked"),
            VTLQStyleSlot::single(9, textStyles[IsChecked]).described("caption, checked")};
}

VTLQKeyTable VTLQCheckBoxImpl::attributes()
{
    return toggleAttributes(false);
}

// Without their own hover icons the hover looks keep the plain icons.
void VTLQCheckBoxImpl::elementRead()
{
    if (hoverIconName.isEmpty())
        hoverIconName = iconName;
    if (checkedHoverIconName.isEmpty())
        checkedHoverIconName = checkedIconName;
}

QString VTLQCheckBoxImpl::currentIconName() const
{
    const bool checked = isChecked();
    // Any state other than Hover or Disabled uses the plain icons.
    switch (state) {
    case Hover: return checked ? checkedHoverIconName : hoverIconName;
    case Disabled: return disabledIconNames[checked ? IsChecked : Unchecked];
    default: return checked ? checkedIconName : iconName;
    }
}

// The width the left-aligned icon takes from the text.
int VTLQCheckBoxImpl::iconSpace(QPainter* painter) const
{
    // Only a shown, named, left-aligned icon (hor 0) reserves space; otherwise the caption gets
    // the full width.
    if (!showIcon || iconPlacement.hor != 0 || iconName.isEmpty())
        return 0;
    const QImage* icon = deviceImage(painter, iconName);
    // Example: a 16-pixel-wide icon whose x offset bounds to 4 starts the caption at x 20; a null
    // or unloaded image reserves nothing.
    return icon && !icon->isNull() ? logicalSize(*icon).width() + boundedOffset(iconPlacement.x) : 0;
}

void VTLQCheckBoxImpl::draw(QPainter* painter, const QRect& rect)
{
    drawImageStyle(painter, background(), rect);
    const int space = iconSpace(painter);
    // The caption rectangle starts after the icon's space and loses that much width.
    if (showText)
        drawHorizontalText(painter, buttonText(), textStyle(), QRect(space, 0, rect.width() - space, rect.height()));
    if (showIcon)
        drawIcon(painter, currentIconName(), iconPlacement, rect);
}

VTLQCheckBox::VTLQCheckBox(QWidget* parent) : VTLQControl(parent) {}

bool VTLQCheckBox::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

} // namespace VTLQtLib
