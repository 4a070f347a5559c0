/*
 * LCD number skin. It paints a background image style and, on each draw, puts the digit colour
 * into the palette's WindowText for the active and inactive groups. Its attributes set the digit
 * count, clamped to 0 to 99, the RGB digit colour and the text shown. The constructor removes the
 * frame and makes the background transparent so that the skin shows.
 */
#include "VTLQLCDNumber.h"

#include "VTLQControlDefinitions.h"
#include "VTLQJson.h"
#include "VTLQPainting.h"

#include <json/value.h>

#include <algorithm>

namespace VTLQtLib {

template class VTLQControl<QLCDNumber, VTLQLCDNumberImpl>;

namespace {

// Keeps the red, green and blue bytes.
constexpr QRgb kColourBits = 0xffffff;
// The toolkit's digit count range; it warns about values beyond it.
constexpr int kMinimumDigits = 0;
constexpr int kMaximumDigits = 99;

// An RGB integer, signed or written as an unsigned ARGB value; the alpha byte is dropped.
void readDigitColour(const Json::Value& value, QColor& colour)
{
    if (value.isInt())
        colour = QColor(QRgb(value.asInt()) & kColourBits);
    else if (value.isUInt())
        colour = QColor(QRgb(value.asUInt()) & kColourBits);
}

} // namespace

VTLQLCDNumberImpl::VTLQLCDNumberImpl(QWidget* owner) : VTLQControlImpl(owner) {}

VTLQStyleSlotTable VTLQLCDNumberImpl::styleSlots()
{
    return {VTLQStyleSlot::single(0, background).described("background")};
}

VTLQKeyTable VTLQLCDNumberImpl::attributes()
{
    auto readDigitCount = [this](int digits) {
        // The clamp keeps the toolkit in range; the key's checks still report values below 1 as
        // errors and above 99 as warnings.
        owner()->setDigitCount(std::clamp(digits, kMinimumDigits, kMaximumDigits));
    };
    auto readText = [this](const Json::Value& value) {
        // Non-string text is ignored.
        if (value.isString())
            owner()->display(QString::fromStdString(value.asString()));
    };
    return {VTLQKey::integerWith("digitCount", readDigitCount)
                .described("", "digits shown")
                .atLeast(1, "no digit is shown", VTLQRangeSeverity::Error)
                .atMost(kMaximumDigits, nullptr, VTLQRangeSeverity::Warning),
            {"color", VTLQJsonKind::Integer, [this](const Json::Value& value) { readDigitColour(value, digitColour); },
             false, "", "digit colour, an RGB integer"},
            {"text", VTLQJsonKind::Text, readText, false, "", "text shown"}};
}

void VTLQLCDNumberImpl::draw(QPainter* painter, const QRect& rect)
{
    drawImageStyle(painter, background, rect);
    QPalette palette = widget->palette();
    // The disabled group keeps its own colour.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setBrush(group, QPalette::WindowText, QBrush(digitColour));
    widget->setPalette(palette);
}

VTLQLCDNumber::VTLQLCDNumber(QWidget* parent) : VTLQControl(parent)
{
    setFrameStyle(QFrame::NoFrame);
    // A transparent style-sheet background lets the skin painted beneath show through.
    setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 0);"));
}

} // namespace VTLQtLib
