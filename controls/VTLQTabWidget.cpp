/*
 * Implements a tab strip whose items are captions laid out at a fixed length plus a gap, either
 * along the top or down the side. Captions come from the "items" key or from the API through
 * setItems, which also gives the parts helper the item count and the rect of each item. The parts
 * helper tracks hover per item and finds the item under a press. Presses and arrow keys go to
 * makeCurrent, which repaints, informs assistive technology and emits currentChanged. Drawing asks
 * lookOf for each item to pick its background and text style.
 */
#include "VTLQTabWidget.h"

#include "VTLQControlDefinitions.h"
#include "VTLQDesignerMode.h"
#include "VTLQJson.h"
#include "VTLQPainting.h"
#include "VTLQTextDecoding_p.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace VTLQtLib {

// Explicit instantiation of the control template for the tab strip.
template class VTLQControl<QWidget, VTLQTabWidgetImpl>;

namespace {

// The sample items a design shows in the design tool.
QStringList designerSamples()
{
    // Used only in the design tool, and only when no items were loaded.
    return {QStringLiteral("item1"), QStringLiteral("item2"), QStringLiteral("item3")};
}

// The captions of an "items" array; entries that are not strings are passed over.
QStringList captionsOf(const Json::Value& value)
{
    // An argument that is not an array gives an empty list; ["a", 3, "b"] gives "a" and "b".
    QStringList captions;
    if (!value.isArray())
        return captions;
    for (const Json::Value& caption : value) {
        if (caption.isString())
            captions << decodeText(caption.asCString());
    }
    return captions;
}

} // namespace

VTLQTabWidgetImpl::VTLQTabWidgetImpl(QWidget* owner) : VTLQPartsImpl(owner, VTLQPartStates::HoverKeptOffParts) {}

VTLQStyleSlotTable VTLQTabWidgetImpl::styleSlots()
{
    // Four looks each: tab backgrounds take kinds 1 to 4 and tab captions take kinds 5 to 8.
    return {VTLQStyleSlot::single(0, background).described("background"),
            VTLQStyleSlot::group(1, itemBackgrounds).described("tab", "normal,hover,current,unused"),
            VTLQStyleSlot::group(5, itemTextStyles).described("tab caption", "normal,hover,current,unused")};
}

VTLQKeyTable VTLQTabWidgetImpl::attributes()
{
    using Key = VTLQKey;
    auto readOrientation = [this](const Json::Value& value) {
        bool horizontal = true;
        jsonToBool(value, horizontal);
        // isHor is stored inverted, so false puts the tabs down the side.
        vertical = !horizontal;
    };
    auto readItems = [this](const Json::Value& value) {
        // A value that is not an array keeps the current items instead of clearing them.
        if (value.isArray())
            setItems(captionsOf(value));
    };
    return {Key::extent("itemSize", itemSize)
                .described("50", "length of a tab")
                .atLeast(1, "the tabs are not drawn", VTLQRangeSeverity::Error),
            {"isHor", VTLQJsonKind::Boolean, readOrientation, true, "true", "tabs along the top, else down the side"},
            Key::extent("itemSpace", itemSpace)
                .described("0", "gap between tabs")
                .atLeast(0, "the tabs overlap", VTLQRangeSeverity::Warning),
            Key::flag("showText", showText).described("1", "tab captions are drawn"),
            Key::flag("hasIcon", hasIcon).described("1", "read, but no icon is drawn"),
            {"items", VTLQJsonKind::Array, readItems, false, "[]", "tab captions"}};
}

void VTLQTabWidgetImpl::onChildrenLoaded()
{
    // Loaded items are never replaced by the samples.
    if (isDesignerMode() && items.isEmpty())
        setItems(designerSamples());
}

void VTLQTabWidgetImpl::setItems(const QStringList& captions)
{
    items = captions;
    // The part count follows the items, and each part's rect comes from itemRect.
    parts.setPartCount(items.size(), [this](int index) { return itemRect(index); });
    widget->update();
}

QRect VTLQTabWidgetImpl::itemRect(int index) const
{
    // With itemSize 50 and itemSpace 4, item 2 starts at 2 * 54 = 108 and spans the whole cross
    // extent.
    const int start = index * (itemSize + itemSpace);
    return vertical ? QRect(0, start, widget->width(), itemSize) : QRect(start, 0, itemSize, widget->height());
}

// The current look wins over hover.
int VTLQTabWidgetImpl::lookOf(int index) const
{
    if (index == currentIndex)
        return CurrentLook;
    // FourthLook is never returned, so styles at index 3 are not painted.
    return parts.state(index) == VTLQPartStates::Hover ? HoverLook : NormalLook;
}

void VTLQTabWidgetImpl::draw(QPainter* painter, const QRect& rect)
{
    drawImageStyle(painter, background, rect);
    for (int index = 0; index < items.size(); ++index) {
        const QRect item = itemRect(index);
        const int look = lookOf(index);
        drawImageStyle(painter, itemBackgrounds[look], item);
        if (showText)
            drawText(painter, items[index], itemTextStyles[look], item);
    }
}

void VTLQTabWidgetImpl::onMousePress(QMouseEvent* event)
{
    const int hit = parts.partAt(event->pos());
    // A press between or beyond the items changes nothing; a press on the current item still calls
    // makeCurrent and signals again.
    if (hit < 0)
        return;
    makeCurrent(hit);
}

void VTLQTabWidgetImpl::onKeyPress(QKeyEvent* event)
{
    // Left and Up step back, Right and Down step forward, whatever the orientation.
    static const std::pair<int, int> kSteps[] = {
        {Qt::Key_Left, -1}, {Qt::Key_Up, -1}, {Qt::Key_Right, 1}, {Qt::Key_Down, 1}};
    const auto step = std::find_if(std::begin(kSteps), std::end(kSteps),
                                   [event](const std::pair<int, int>& row) { return row.first == event->key(); });
    if (step == std::end(kSteps)) {
        event->ignore();
        return;
    }
    // With 3 items and current index 2, Right gives clamp(3, 0, 2) = 2, so nothing happens. With
    // no items the upper bound is 0.
    const int next = std::clamp(currentIndex + step->second, 0, std::max(int(items.size()) - 1, 0));
    if (next != currentIndex)
        makeCurrent(next);
}

void VTLQTabWidgetImpl::makeCurrent(int index)
{
    currentIndex = index;
    // repaint paints at once, before the signal, so listeners see the new look already drawn.
    widget->repaint();
    announceCurrentItem(index);
    emit owner()->currentChanged(index);
}

std::vector<VTLQAccessibleItem> VTLQTabWidgetImpl::accessibleItems() const
{
    std::vector<VTLQAccessibleItem> tabs;
    for (int index = 0; index < items.size(); ++index)
        tabs.push_back({QAccessible::PageTab, items[index], itemRect(index), index == currentIndex});
    return tabs;
}

QString VTLQTabWidgetImpl::caption() const
{
    // QStringList::value returns an empty string for an index out of range.
    return items.value(currentIndex);
}

VTLQTabWidget::VTLQTabWidget(QWidget* parent) : VTLQControl(parent)
{
    // Mouse tracking delivers moves without a pressed button, which hover needs.
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::StrongFocus);
}

void VTLQTabWidget::addItem(const QString& caption)
{
    // Goes through setItems so that the part rects are rebuilt.
    d()->setItems(d()->items + QStringList(caption));
}

void VTLQTabWidget::setItems(const QStringList& captions)
{
    d()->setItems(captions);
}

QStringList VTLQTabWidget::items() const
{
    return d()->items;
}

int VTLQTabWidget::count() const
{
    return d()->items.size();
}

int VTLQTabWidget::currentIndex() const
{
    return d()->currentIndex;
}

void VTLQTabWidget::setCurrentIndex(int index)
{
    // An unchanged index emits nothing, unlike a press on an item.
    if (index != d()->currentIndex)
        d()->makeCurrent(index);
}

} // namespace VTLQtLib
