#include "VTLQPushButton.h"

#include "VTLQControlDefinitions.h"
#include "VTLQPainting.h"

namespace VTLQtLib {

template class VTLQControl<QPushButton, VTLQPushButtonImpl>;

namespace {

VTLQImageStyle framedFill(QRgb fill)
{
    VTLQImageStyle style;
    style.fillColour = QColor::fromRgba(fill);
    style.borderColour = QColor::fromRgba(0xffcccccc);
    style.borderSize = 1;
    return style;
}

} // namespace

VTLQPushButtonImpl::VTLQPushButtonImpl(QWidget* owner)
    : VTLQControlImpl(owner), imageStyles{framedFill(0xfff5f5f5), framedFill(0xffedfbff), framedFill(0xfff5f5f5),
                                          VTLQImageStyle()}
{
    for (VTLQFontStyle& font : fontStyles)
        font.hor = 1;
}

VTLQStyleSlotTable VTLQPushButtonImpl::styleSlots()
{
    return {VTLQStyleSlot::group(0, imageStyles), VTLQStyleSlot::group(4, fontStyles)};
}

VTLQKeyTable VTLQPushButtonImpl::attributes()
{
    using Key = VTLQKey;
    return {
        Key::boolean("hasIcon", hasIcon),
        Key::utf8("iconPath", iconPath),
        Key::textOrEmpty("text", [this](const QString& text) { owner()->setText(text); }),
        Key::utf8("hotIconPath", hotIconPath),
        Key::boolean("showText", showText),
        Key::integer("iconHor", iconPlacement.hor),
        Key::integer("iconVer", iconPlacement.ver),
        Key::integer("iconX", iconPlacement.x),
        Key::integer("iconY", iconPlacement.y),
        Key::integer("txtX", textX),
        Key::integer("txtY", textY),
    };
}

void VTLQPushButtonImpl::draw(QPainter* painter, const QRect& rect)
{
    const int w = widget->width();
    const int h = widget->height();
    drawImageStyle(painter, imageStyles[state], rect);
    if (showText) {
        const QString text = owner()->text();
        const int dx = boundedOffset(textX), dy = boundedOffset(textY);
        drawHorizontalText(painter, text, fontStyles[state], QRect(rect.x() + dx, rect.y() + dy, w - dx, h - dy));
    }
    if (!hasIcon)
        return;
    const QString& icon = state == Hover && !hotIconPath.isEmpty() ? hotIconPath : iconPath;
    if (!icon.isEmpty())
        drawIcon(painter, icon, iconPlacement, QRect(rect.x(), rect.y(), w, h));
}

QString VTLQPushButtonImpl::caption() const
{
    return owner()->text();
}

VTLQPushButton::VTLQPushButton(QWidget* parent) : VTLQControl(parent)
{
    setMouseTracking(true);
}

} // namespace VTLQtLib
