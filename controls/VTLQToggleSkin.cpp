/*
 * Holds the skin that checkable buttons share, keeping backgrounds by checked state and control
 * state, and one text style per checked state. The choice between the two sets is made on every
 * call from the button's own isChecked. toggleAttributes gives the "attr" keys that fill the icon
 * names, the icon placement, the show flags and the caption.
 */
#include "VTLQToggleSkin.h"

#include "VTLQJson.h"

namespace VTLQtLib {

namespace {

VTLQImageStyle hiddenStyle()
{
    VTLQImageStyle style;
    // Backgrounds start out undrawn until a style is read for them.
    style.draw = false;
    return style;
}

VTLQKey alignment(const char* key, int& out, bool ignoreNegative)
{
    return {key, VTLQJsonKind::Integer, [&out, ignoreNegative](const Json::Value& value) {
                int code = 0;
                // out changes only when the value reads as an integer, and, with ignoreNegative,
                // not when it is -1.
                if (jsonToInt(value, code) && !(ignoreNegative && code == -1))
                    out = code;
            }};
}

} // namespace

VTLQToggleSkinImpl::VTLQToggleSkinImpl(QWidget* owner) : VTLQControlImpl(owner)
{
    // Every state of both checked sets starts hidden.
    for (auto& states : backgrounds)
        states.fill(hiddenStyle());
}

VTLQKeyTable VTLQToggleSkinImpl::toggleAttributes(bool ignoreNegativeAlignment)
{
    using Key = VTLQKey;
    // -1 keeps the default where it is ignored.
    const int leastAlignment = ignoreNegativeAlignment ? -1 : 0;
    return {
        Key::utf8("iconPath", iconName).described("", "icon while unchecked"),
        Key::utf8("hotIconPath", hoverIconName).described("", "icon under the pointer while unchecked"),
        Key::utf8("siconPath", checkedIconName).described("", "icon while checked"),
        Key::utf8("sHotIconPath", checkedHoverIconName).described("", "icon under the pointer while checked"),
        Key::boolean("showIcon", showIcon).described("true", "the icon is drawn"),
        Key::boolean("showText", showText).described("true", "the text is drawn"),
        alignment("iconHor", iconPlacement.hor, ignoreNegativeAlignment)
            .described("1", "icon 0 left, 1 centred, 2 right")
            .within(leastAlignment, 2, kIconAlignmentBeyond, VTLQRangeSeverity::Warning),
        alignment("iconVer", iconPlacement.ver, ignoreNegativeAlignment)
            .described("1", "icon 0 top, 1 centred, 2 bottom")
            .within(leastAlignment, 2, kIconAlignmentBeyond, VTLQRangeSeverity::Warning),
        Key::extent("iconX", iconPlacement.x).described("0", "horizontal offset of the icon"),
        Key::extent("iconY", iconPlacement.y).described("0", "vertical offset of the icon"),
        Key::textOrEmpty("text", [this](const QString& text) { owner()->setText(text); }).described("", "caption"),
    };
}

bool VTLQToggleSkinImpl::isChecked() const
{
    return owner()->isChecked();
}

const VTLQImageStyle& VTLQToggleSkinImpl::background() const
{
    // For example, a checked button in state 1 uses backgrounds[1][1].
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
    // The accessible caption is the button's text.
    return buttonText();
}

} // namespace VTLQtLib
