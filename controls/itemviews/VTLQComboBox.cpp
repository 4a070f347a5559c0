/*
 * Skins a combo box: the body, the arrow and the current text are drawn by control state, and the
 * popup list paints itself from popupSkin. showPopup drops the popup container's frame unless
 * popupFrame is set. hidePopup returns a pressed box to hover or normal.
 */
#include "VTLQComboBox.h"

#include "VTLQComboList_p.h"
#include "VTLQControlDefinitions.h"
#include "VTLQDesignerMode.h"
#include "VTLQItemViewSamples_p.h"
#include "VTLQJson.h"
#include "VTLQPainting.h"

namespace VTLQtLib {

template class VTLQControl<QComboBox, VTLQComboBoxImpl>;

namespace {
constexpr int kPopupItemHeight = 25;
constexpr VTLQIconPlacement kCentred{0, 0, 1, 1};
} // namespace

VTLQComboBoxImpl::VTLQComboBoxImpl(QWidget* owner) : VTLQControlImpl(owner)
{
    // Default popup item height, kept unless the skin sets another.
    popupSkin.itemHeight = kPopupItemHeight;
}

// Kind 0 is the body in every state, kind 1 its hover alone; kinds 2 and 3 are not read.
VTLQStyleSlotTable VTLQComboBoxImpl::styleSlots()
{
    // Arrow kinds 4 to 7, current text 8 to 11, popup background 12, popup items 13 to 16 and
    // their text 17 to 20.
    return {VTLQStyleSlot::group(0, bodyStyles, 2).described("box"),
            VTLQStyleSlot::group(4, arrowStyles).described("arrow"),
            VTLQStyleSlot::group(8, textFontStyles).described("current text"),
            VTLQStyleSlot::single(12, popupSkin.backgroundStyle).described("popup background"),
            VTLQStyleSlot::group(13, popupSkin.itemStyles).described("popup item", "normal,hover,selected,unused"),
            VTLQStyleSlot::group(17, popupSkin.itemFontStyles)
                .described("popup item text", "normal,hover,selected,unused")};
}

VTLQKeyTable VTLQComboBoxImpl::attributes()
{
    auto appendCurrent = [this](const QString& text) {
        // Each "text" value appends an item with no icon or data and makes it current.
        owner()->insertItem(owner()->count(), QIcon(), text, QVariant());
        owner()->setCurrentText(text);
    };
    auto allIcons = [this](const Json::Value& value) {
        // btnIcon fills every state, while btnHotIcon writes only the hover entry.
        if (value.isString())
            arrowIcons.fill(QString::fromStdString(value.asString()));
    };
    return {VTLQKey::textWith("text", appendCurrent).described("", "an item added and made current"),
            {"btnIcon", VTLQJsonKind::Text, allIcons, false, "", "arrow icon in every state"},
            VTLQKey::utf8("btnHotIcon", arrowIcons[Hover]).described("", "arrow icon under the pointer"),
            VTLQKey::flag("popupFrame", popupFrame).described("1", "the toolkit's frame around the popup")};
}

void VTLQComboBoxImpl::draw(QPainter* painter, const QRect& rect)
{
    // States outside Normal to Disabled draw nothing.
    if (state < Normal || state > Disabled)
        return;
    drawImageStyle(painter, bodyStyles[state], rect);
    // The arrow is a square as tall as the box at its right edge; for a box 120 by 30 it starts at
    // x 89.
    const QRect arrow(rect.right() - rect.height(), rect.top(), rect.height(), rect.height());
    drawImageStyle(painter, arrowStyles[state], arrow);
    drawIcon(painter, arrowIcons[state], kCentred, arrow);
    drawHorizontalText(painter, owner()->currentText(), textFontStyles[state], QRect(rect.topLeft(), widget->size()));
}

void VTLQComboBoxImpl::onChildrenLoaded()
{
    if (isDesignerMode())
        fillComboSamples(owner());
}

void VTLQComboBoxImpl::popupClosed()
{
    // Only a pressed state is reset, to hover when the pointer is over the box.
    if (state == Pressed)
        setState(widget->underMouse() ? Hover : Normal);
}

VTLQComboBox::VTLQComboBox(QWidget* parent) : VTLQControl(parent), m_popupList(new VTLQComboList(&d()->popupSkin))
{
    // QComboBox takes ownership of the view, which paints from popupSkin.
    setView(m_popupList);
}

void VTLQComboBox::showPopup()
{
    // The container is the view's parent frame; if the cast fails, the frame is left as it is.
    if (auto* container = qobject_cast<QFrame*>(view()->parentWidget()); container && !d()->popupFrame)
        container->setFrameStyle(QFrame::NoFrame);
    QComboBox::showPopup();
}

void VTLQComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // Runs after the base hides the popup.
    d()->popupClosed();
}

} // namespace VTLQtLib
