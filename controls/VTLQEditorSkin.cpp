/*
 * Editor skin shared by line edits and text edits. It moves between Normal, Hover and Focused (the
 * pressed index) on enter, leave and focus events, and paints the state's background plus the tip
 * while the editor is empty. After each paint it hands the state's text colour, pixel size and
 * family to the widget's palette and font, so the toolkit draws the text in them. applyTextStyle
 * remembers the last values it applied and does nothing when they repeat. Subclasses decide when
 * the editor counts as empty.
 */
#include "VTLQEditorSkin.h"

#include "VTLQPainting.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

namespace VTLQtLib {

namespace {

// A default palette with the text colour, over a transparent base so that the skin shows
// through the toolkit's painting.
QPalette textPalette(const QColor& colour)
{
    QPalette palette;
    // An invalid colour falls back to black.
    palette.setBrush(QPalette::All, QPalette::Text, QBrush(colour.isValid() ? colour : QColor(Qt::black)));
    palette.setBrush(QPalette::All, QPalette::Base, QBrush(Qt::transparent));
    return palette;
}

QFont textFont(int pixelSize, const QString& family)
{
    QFont font;
    // A size of 0 or less keeps the default font size.
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    font.setFamily(family);
    return font;
}

} // namespace

bool VTLQEditorSkinImpl::AppliedText::operator==(const AppliedText& other) const
{
    return colour == other.colour && size == other.size && family == other.family;
}

VTLQEditorSkinImpl::VTLQEditorSkinImpl(QWidget* owner) : VTLQControlBaseImpl(owner)
{
    // Also fills m_appliedText, so later calls act only on a change.
    applyTextStyle(textStyles[Normal]);
}

// Slot 4 gives every state its text style and the tip its style; slot 8 the tip alone.
VTLQStyleSlotTable VTLQEditorSkinImpl::styleSlots()
{
    return {VTLQStyleSlot::group(0, backgrounds).described("background"),
            VTLQStyleSlot::group(4, textStyles).described("typed text"),
            VTLQStyleSlot::single(4, tipStyle).described("tip shown while empty"),
            VTLQStyleSlot::single(8, tipStyle).described("tip shown while empty")};
}

void VTLQEditorSkinImpl::onPaint(QWidget* target, QPaintEvent* event)
{
    VTLQControlBaseImpl::onPaint(target, event);
    // The new palette or font schedules a second paint, which finds the style already applied and
    // stops there.
    applyTextStyle(textStyles[state]);
}

void VTLQEditorSkinImpl::draw(QPainter* painter, const QRect& rect)
{
    drawImageStyle(painter, backgrounds[state], rect);
    // The tip shows only when one is set and the editor holds no text.
    if (!tip.isEmpty() && isEmpty())
        drawText(painter, tip, tipStyle, rect);
}

void VTLQEditorSkinImpl::onChildrenLoaded()
{
    // The text styles are read after construction, so the Normal style is applied again once
    // loading ends.
    applyTextStyle(textStyles[Normal]);
}

void VTLQEditorSkinImpl::onEnter(VTLQEnterEvent*)
{
    // Pointer movement never replaces the focused look.
    if (state != Focused)
        setState(Hover);
}

void VTLQEditorSkinImpl::onLeave(QEvent*)
{
    if (state != Focused)
        setState(Normal);
}

void VTLQEditorSkinImpl::onFocusIn(QFocusEvent*)
{
    setState(Focused);
}

void VTLQEditorSkinImpl::onFocusOut(QFocusEvent*)
{
    // Losing focus returns to Normal even when the pointer is still over the editor.
    setState(Normal);
}

void VTLQEditorSkinImpl::textChanged()
{
    // Without a tip, text changes need no extra repaint from the skin.
    if (!tip.isEmpty())
        widget->update();
}

VTLQKeyTable VTLQEditorSkinImpl::withMarginAttributes(VTLQKeyTable keys)
{
    using Key = VTLQKey;
    // Each margin key defaults to "0" and warns below 0.
    const auto margin = [](const char* key, int& target, const char* meaning) {
        return Key::extent(key, target)
            .described("0", meaning)
            .atLeast(0, "the text reaches past the control's edge", VTLQRangeSeverity::Warning);
    };
    keys.insert(keys.end(), {margin("leftMargin", leftMargin, "space left of the text"),
                             margin("rightMargin", rightMargin, "space right of the text"),
                             margin("topMargin", topMargin, "space above the text"),
                             margin("bottomMargin", bottomMargin, "space below the text")});
    return keys;
}

QMargins VTLQEditorSkinImpl::margins() const
{
    return QMargins(leftMargin, topMargin, rightMargin, bottomMargin);
}

void VTLQEditorSkinImpl::applyTextStyle(const VTLQFontStyle& style)
{
    const AppliedText wanted{style.colour, style.size, style.family};
    // Returning here on equal values prevents the paint loop that onPaint would otherwise start.
    if (m_appliedText == wanted)
        return;
    m_appliedText = wanted;
    widget->setPalette(textPalette(style.colour));
    widget->setFont(textFont(style.size, style.family));
}

QString VTLQEditorSkinImpl::caption() const
{
    return tip;
}

} // namespace VTLQtLib
