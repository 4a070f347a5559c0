/*
 * Skins a QPushButton with one image style and one font style per button state, plus an icon that
 * can switch to a hover icon. The constructor gives states 0 to 2 a framed fill with a 1-pixel
 * border, and state 3 an empty style. draw() layers the background, the caption and the icon in
 * that order.
 */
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
    // Every state's caption starts with the same horizontal alignment value.
    for (VTLQFontStyle& font : fontStyles)
        font.hor = 1;
}

VTLQStyleSlotTable VTLQPushButtonImpl::styleSlots()
{
    return {VTLQStyleSlot::group(0, imageStyles).described("background"),
            VTLQStyleSlot::group(4, fontStyles).described("caption")};
}

VTLQKeyTable VTLQPushButtonImpl::attributes()
{
    using Key = VTLQKey;
    return {
        Key::boolean("hasIcon", hasIcon).described("true", "the icon is drawn"),
        Key::utf8("iconPath", iconPath).described("", "icon"),
        Key::textOrEmpty("text", [this](const QString& text) { owner()->setText(text); }).described("", "caption"),
        Key::utf8("hotIconPath", hotIconPath).described("", "icon under the pointer"),
        Key::boolean("showText", showText).described("true", "the caption is drawn"),
        Key::integer("iconHor", iconPlacement.hor)
            .described("1", "icon 0 left, 1 centred, 2 right")
            .within(0, 2, kIconAlignmentBeyond, VTLQRangeSeverity::Warning),
        Key::integer("iconVer", iconPlacement.ver)
            .described("1", "icon 0 top, 1 centred, 2 bottom")
            .within(0, 2, kIconAlignmentBeyond, VTLQRangeSeverity::Warning),
        Key::extent("iconX", iconPlacement.x).described("0", "horizontal offset of the icon"),
        Key::extent("iconY", iconPlacement.y).described("0", "vertical offset of the icon"),
        Key::extent("txtX", textX).described("0", "horizontal offset of the caption"),
        Key::extent("txtY", textY).described("0", "vertical offset of the caption"),
    };
}

void VTLQPushButtonImpl::draw(QPainter* painter, const QRect& rect)
{
    const int w = widget->width();
    const int h = widget->height();
    drawImageStyle(painter, imageStyles[state], rect);
    if (showText) {
        const QString text = owner()->text();
        // The caption's rectangle is moved by the offsets and shrunk by the same amounts, so its
        // far edges stay at the button's width and height.
        const int dx = boundedOffset(textX), dy = boundedOffset(textY);
        drawHorizontalText(painter, text, fontStyles[state], QRect(rect.x() + dx, rect.y() + dy, w - dx, h - dy));
    }
    if (!hasIcon)
        return;
    // The hover icon is used only in the Hover state and only when one is set; otherwise the
    // normal icon is used. With neither set, no icon is drawn.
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
    // Mouse tracking delivers moves with no button pressed, which a hover state needs.
    setMouseTracking(true);
}

} // namespace VTLQtLib
