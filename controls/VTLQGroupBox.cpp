/*
 * Group box skin that draws a frame polyline whose top line breaks for the title. readElement
 * loads the properties and style slots first. It reads the title, frame colour, inset and showText
 * from "attr" only when "attr" holds a text string under "text".
 */
#include "VTLQGroupBox.h"

#include "VTLQColourParsing_p.h"
#include "VTLQControlDefinitions.h"
#include "VTLQJson.h"
#include "VTLQPainting.h"

#include <QPainter>

namespace VTLQtLib {

template class VTLQControl<QWidget, VTLQGroupBoxImpl>;

namespace {

// "color" as hex text or as a 32-bit RGB number; alpha is ignored either way.
void readFrameColour(const Json::Value& value, QColor& colour)
{
    // A signed integer's bits are taken as unsigned. Other JSON kinds leave the colour unchanged,
    // and QColor(QRgb) drops the alpha byte.
    if (value.isString())
        colour = colourFromHex(value.asString());
    else if (value.isInt() || value.isUInt())
        colour = QColor(QRgb(value.isInt() ? std::uint32_t(value.asInt()) : value.asUInt()));
}

} // namespace

VTLQGroupBoxImpl::VTLQGroupBoxImpl(QWidget* owner) : VTLQControlBaseImpl(owner) {}

bool VTLQGroupBoxImpl::readElement(const Json::Value& element)
{
    const bool loaded = loadProperties(element);
    applyStyleSlots(element, styleSlots());
    // Without a title no other attribute is read.
    const Json::Value* attr = VTLQControlBase::elementMember(element, VTLQControlBase::AttrMember);
    // A missing "attr" or a non-string title skips every attribute, so the defaults stay.
    const Json::Value* title = attr ? jsonMember(*attr, "text") : nullptr;
    if (title && title->isString())
        applyAttributes(element, attributes());
    return loaded;
}

VTLQStyleSlotTable VTLQGroupBoxImpl::styleSlots()
{
    return {VTLQStyleSlot::single(2, titleFont).described("title")};
}

VTLQKeyTable VTLQGroupBoxImpl::attributes()
{
    return {
        VTLQKey::text("text", title).described("", "title"),
        VTLQKey::booleanWith("size", [this](bool inset) { bottomInset = inset ? 1 : 0; })
            .described("true", "the frame stops one pixel above the bottom"),
        {"color", VTLQJsonKind::Colour, [this](const Json::Value& value) { readFrameColour(value, frameColour); },
         false, "000000", "frame colour, RRGGBB text or an RGB integer"},
        VTLQKey::boolean("showText", showText).described("true", "the title is drawn"),
    };
}

void VTLQGroupBoxImpl::draw(QPainter* painter, const QRect& rect)
{
    const int w = rect.width();
    const int h = rect.height();
    painter->setPen(frameColour);
    const QSize text = textSize(titleFont, title);
    // A hidden title still leaves the top line broken from x 5 to x 9.
    const int tw = showText ? text.width() : 0;
    // The top line runs through the title's vertical middle.
    const int mid = text.height() / 2;
    // Example: a title 40 wide and 14 tall gives mid 7 and a top line broken from x 5 to x 49,
    // with the title drawn at x 7 in a width of 45.
    const QPoint frame[] = {
        QPoint(5, mid),     QPoint(0, mid),     QPoint(0, h - bottomInset), QPoint(w - 2, h - bottomInset),
        QPoint(w - 2, mid), QPoint(tw + 9, mid)};
    painter->drawPolyline(frame, 6);
    if (showText)
        drawText(painter, title, titleFont, QRect(7, 0, tw + 5, text.height()));
}

QString VTLQGroupBoxImpl::caption() const
{
    return title;
}

VTLQGroupBox::VTLQGroupBox(QWidget* parent) : VTLQControl(parent) {}

} // namespace VTLQtLib
