#include "VTLQRadioButton.h"

#include "VTLQControlDefinitions.h"
#include "VTLQJson.h"
#include "VTLQPainting.h"
#include "VTLQResourceManager.h"

namespace VTLQtLib {

template class VTLQControl<QRadioButton, VTLQRadioButtonImpl>;

VTLQRadioButtonImpl::VTLQRadioButtonImpl(QWidget* owner) : VTLQToggleSkinImpl(owner) {}

bool VTLQRadioButtonImpl::readElement(const Json::Value& element)
{
    const bool loaded = loadProperties(element);
    // Slot 8 heads both text styles: the unchecked text style is also the checked one.
    readStyles(element, {VTLQStyleSlot::group(0, backgrounds[Unchecked]),
                         VTLQStyleSlot::group(4, backgrounds[IsChecked]), VTLQStyleSlot::group(8, textStyles)});
    if (const Json::Value* attr = jsonMember(element, "attr"))
        readToggleAttributes(*attr, true);
    return loaded;
}

QString VTLQRadioButtonImpl::currentIconName() const
{
    const bool hover = state == Hover;
    if (isChecked())
        return hover && !checkedHoverIconName.isEmpty() ? checkedHoverIconName : checkedIconName;
    return hover && !hoverIconName.isEmpty() ? hoverIconName : iconName;
}

void VTLQRadioButtonImpl::draw(QPainter* painter, const QRect& rect)
{
    const QString icon = currentIconName();
    const QImage* image = icon.isEmpty() ? nullptr : VTLQResourceManager::instance().image(icon);
    QRect textRect = rect;
    if (showIcon && image && !image->isNull())
        textRect.setLeft(textRect.left() + image->width() + 2);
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
    auto* button = static_cast<QAbstractButton*>(widget);
    if (!button->isChecked())
        button->setChecked(true);
    VTLQControlBaseImpl::onMouseRelease(event);
}

VTLQRadioButton::VTLQRadioButton(QWidget* parent) : VTLQControl(parent) {}

bool VTLQRadioButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void VTLQRadioButton::mousePressEvent(QMouseEvent* event)
{
    d()->onMousePress(event);
}

void VTLQRadioButton::mouseReleaseEvent(QMouseEvent* event)
{
    d()->onMouseRelease(event);
}

} // namespace VTLQtLib
