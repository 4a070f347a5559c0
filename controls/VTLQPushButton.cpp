#include "VTLQPushButton.h"

#include "VTLQControlDefinitions.h"
#include "VTLQJson.h"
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
    : VTLQControlBaseImpl(owner), imageStyles{framedFill(0xfff5f5f5), framedFill(0xffedfbff),
                                              framedFill(0xfff5f5f5), VTLQImageStyle()}
{
    for (VTLQFontStyle& font : fontStyles)
        font.hor = 1;
}

bool VTLQPushButtonImpl::readElement(const Json::Value& element)
{
    const bool loaded = loadProperties(element);
    readStyles(element, {VTLQStyleSlot::group(0, imageStyles), VTLQStyleSlot::group(4, fontStyles)});
    const Json::Value* attr = jsonMember(element, "attr");
    if (!attr)
        return loaded;
    jsonReadBool(*attr, "hasIcon", hasIcon);
    jsonReadUtf8(*attr, "iconPath", iconPath);
    QString text;
    jsonReadText(*attr, "text", text);
    static_cast<QAbstractButton*>(widget)->setText(text);
    jsonReadUtf8(*attr, "hotIconPath", hotIconPath);
    jsonReadBool(*attr, "showText", showText);
    jsonReadInt(*attr, "iconHor", iconPlacement.hor);
    jsonReadInt(*attr, "iconVer", iconPlacement.ver);
    jsonReadInt(*attr, "iconX", iconPlacement.x);
    jsonReadInt(*attr, "iconY", iconPlacement.y);
    jsonReadInt(*attr, "txtX", textX);
    jsonReadInt(*attr, "txtY", textY);
    return loaded;
}

void VTLQPushButtonImpl::draw(QPainter* painter, const QRect& rect)
{
    const int w = widget->width();
    const int h = widget->height();
    drawImageStyle(painter, imageStyles[state], rect);
    if (showText) {
        const QString text = static_cast<QAbstractButton*>(widget)->text();
        const int dx = boundedOffset(textX), dy = boundedOffset(textY);
        drawHorizontalText(painter, text, fontStyles[state], QRect(rect.x() + dx, rect.y() + dy, w - dx, h - dy));
    }
    if (!hasIcon)
        return;
    const QString& icon = state == Hover && !hotIconPath.isEmpty() ? hotIconPath : iconPath;
    if (!icon.isEmpty())
        drawIcon(painter, icon, iconPlacement, QRect(rect.x(), rect.y(), w, h));
}

VTLQPushButton::VTLQPushButton(QWidget* parent) : VTLQControl(parent)
{
    setMouseTracking(true);
}

} // namespace VTLQtLib
