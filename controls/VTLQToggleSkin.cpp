#include "VTLQToggleSkin.h"

#include "VTLQJson.h"

#include <QAbstractButton>

namespace VTLQtLib {

namespace {

VTLQImageStyle hiddenStyle()
{
    VTLQImageStyle style;
    style.draw = false;
    return style;
}

void readAlignment(const Json::Value& attr, const char* key, int& out, bool ignoreNegative)
{
    int value = 0;
    if (jsonReadInt(attr, key, value) && !(ignoreNegative && value == -1))
        out = value;
}

} // namespace

VTLQToggleSkinImpl::VTLQToggleSkinImpl(QWidget* owner) : VTLQControlBaseImpl(owner)
{
    for (auto& states : backgrounds)
        states.fill(hiddenStyle());
}

void VTLQToggleSkinImpl::readToggleAttributes(const Json::Value& attr, bool ignoreNegativeAlignment)
{
    jsonReadUtf8(attr, "iconPath", iconName);
    jsonReadUtf8(attr, "hotIconPath", hoverIconName);
    jsonReadUtf8(attr, "siconPath", checkedIconName);
    jsonReadUtf8(attr, "sHotIconPath", checkedHoverIconName);
    jsonReadBool(attr, "showIcon", showIcon);
    jsonReadBool(attr, "showText", showText);
    readAlignment(attr, "iconHor", iconPlacement.hor, ignoreNegativeAlignment);
    readAlignment(attr, "iconVer", iconPlacement.ver, ignoreNegativeAlignment);
    jsonReadInt(attr, "iconX", iconPlacement.x);
    jsonReadInt(attr, "iconY", iconPlacement.y);
    QString text;
    jsonReadText(attr, "text", text);
    static_cast<QAbstractButton*>(widget)->setText(text);
}

bool VTLQToggleSkinImpl::isChecked() const
{
    return static_cast<const QAbstractButton*>(widget)->isChecked();
}

const VTLQImageStyle& VTLQToggleSkinImpl::background() const
{
    return backgrounds[isChecked() ? IsChecked : Unchecked][state];
}

const VTLQFontStyle& VTLQToggleSkinImpl::textStyle() const
{
    return textStyles[isChecked() ? IsChecked : Unchecked];
}

QString VTLQToggleSkinImpl::buttonText() const
{
    return static_cast<const QAbstractButton*>(widget)->text();
}

} // namespace VTLQtLib
