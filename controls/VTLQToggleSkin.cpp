#include "VTLQToggleSkin.h"

#include "VTLQJson.h"

namespace VTLQtLib {

namespace {

VTLQImageStyle hiddenStyle()
{
    VTLQImageStyle style;
    style.draw = false;
    return style;
}

VTLQKey alignment(const char* key, int& out, bool ignoreNegative)
{
    return {key, VTLQJsonKind::Integer, [&out, ignoreNegative](const Json::Value& value) {
                int code = 0;
                if (jsonToInt(value, code) && !(ignoreNegative && code == -1))
                    out = code;
            }};
}

} // namespace

VTLQToggleSkinImpl::VTLQToggleSkinImpl(QWidget* owner) : VTLQControlImpl(owner)
{
    for (auto& states : backgrounds)
        states.fill(hiddenStyle());
}

VTLQKeyTable VTLQToggleSkinImpl::toggleAttributes(bool ignoreNegativeAlignment)
{
    using Key = VTLQKey;
    return {
        Key::utf8("iconPath", iconName),
        Key::utf8("hotIconPath", hoverIconName),
        Key::utf8("siconPath", checkedIconName),
        Key::utf8("sHotIconPath", checkedHoverIconName),
        Key::boolean("showIcon", showIcon),
        Key::boolean("showText", showText),
        alignment("iconHor", iconPlacement.hor, ignoreNegativeAlignment),
        alignment("iconVer", iconPlacement.ver, ignoreNegativeAlignment),
        Key::integer("iconX", iconPlacement.x),
        Key::integer("iconY", iconPlacement.y),
        Key::textOrEmpty("text", [this](const QString& text) { owner()->setText(text); }),
    };
}

bool VTLQToggleSkinImpl::isChecked() const
{
    return owner()->isChecked();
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
    return owner()->text();
}

QString VTLQToggleSkinImpl::caption() const
{
    return buttonText();
}

} // namespace VTLQtLib
