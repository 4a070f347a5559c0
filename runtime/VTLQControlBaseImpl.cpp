/*
 * The skin part of a control: it keeps the mouse state, paints through the virtual draw, tells
 * assistive technology the control's name and current part, and keeps the element's "attr"
 * members. The mouse handlers change the state through setState, which repaints at once. onPaint
 * first brings the state in line with the widget's enabled flag. readElement runs loadProperties,
 * then the style slots, then the attributes, then elementRead. The "attr" object is kept whole and
 * split into typed properties only when properties() or a later load needs them.
 */
#include "VTLQControlBaseImpl.h"

#include "VTLQControlBase.h"
#include "VTLQJson.h"
#include "VTLQPainting.h"
#include "VTLQResourceManager.h"

#include <json/value.h>

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace VTLQtLib {

namespace {

// Int is tested before UInt, so a number that fits an int is Int, a larger unsigned one is UInt,
// and any other number is Double. An array counts only when it is non-empty and starts with a
// string: ["a", 3, {}] gives "a", "3" and "", since numbers convert to text and objects do not.
// False, and nothing is recorded, for null, objects, empty arrays and arrays that start with a
// non-string.
bool classify(const Json::Value& value, VTLQPropertyValue& out)
{
    if (value.isBool()) {
        out = {VTLQPropertyValue::Bool, value.asBool(), 0};
    } else if (value.isString()) {
        out = {VTLQPropertyValue::String, QString::fromStdString(value.asString()), 0};
    } else if (value.isInt()) {
        out = {VTLQPropertyValue::Int, value.asInt(), 0};
    } else if (value.isUInt()) {
        out = {VTLQPropertyValue::UInt, value.asUInt(), 0};
    } else if (value.isNumeric()) {
        out = {VTLQPropertyValue::Double, value.asDouble(), 0};
    } else if (value.isArray() && !value.empty() && value[0].isString()) {
        QStringList strings;
        for (const Json::Value& item : value)
            strings << (item.isConvertibleTo(Json::stringValue) ? QString::fromStdString(item.asString()) : QString());
        out = {VTLQPropertyValue::StringList, strings, int(strings.size())};
    } else {
        return false;
    }
    return true;
}

} // namespace

VTLQControlBaseImpl::VTLQControlBaseImpl(QWidget* owner) : QObject(nullptr), widget(owner) {}

VTLQControlBaseImpl::~VTLQControlBaseImpl() = default;

void VTLQControlBaseImpl::setState(int newState)
{
    state = newState;
    // repaint paints right away instead of scheduling a paint, so the new state shows before the
    // handler returns.
    widget->repaint();
}

void VTLQControlBaseImpl::onPaint(QWidget* target, QPaintEvent*)
{
    // A control that is enabled again goes back to Normal, not Hover, even when the mouse is over
    // it.
    if (!widget->isEnabled())
        state = Disabled;
    else if (state == Disabled)
        state = Normal;
    paintSkin(target);
}

void VTLQControlBaseImpl::paintSkin(QWidget* target)
{
    QPainter painter(target);
    draw(&painter, QRect(0, 0, target->width(), target->height()));
}

void VTLQControlBaseImpl::paintFocusOutline(QWidget* target)
{
    const auto& resources = VTLQResourceManager::instance();
    const QRect area(0, 0, target->width(), target->height());
    QPainter painter(target);
    VTLQImageStyle image;
    if (resources.styleSheet().findImageStyle(QStringLiteral("focus"), image)) {
        drawImageStyle(&painter, image, area);
        return;
    }
    VTLQFontStyle font;
    const QColor colour = resources.styleSheet().findFontStyle(QStringLiteral("focus"), font) && font.colour.isValid()
                              ? font.colour
                              : target->palette().color(QPalette::Highlight);
    // The frame is the area minus the area inset by kWidth on each side. For a 100x30 widget the
    // inner rect is 96x26 at (2,2), which leaves four 2-pixel bands to fill.
    constexpr int kWidth = 2;
    const QRegion frame = QRegion(area) - QRegion(area.adjusted(kWidth, kWidth, -kWidth, -kWidth));
    for (const QRect& band : frame)
        painter.fillRect(band, colour);
}

bool VTLQControlBaseImpl::isKeyboardReason(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

bool VTLQControlBaseImpl::isReturnReason(Qt::FocusReason reason)
{
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}

void VTLQControlBaseImpl::draw(QPainter*, const QRect&) {}

const VTLQImageStyle* VTLQControlBaseImpl::backgroundStyle() const
{
    return nullptr;
}

bool VTLQControlBaseImpl::updateOpaquePainting(QWidget* target) const
{
    const VTLQImageStyle* background = backgroundStyle();
    // With no background and the attribute already off, nothing can change.
    if (!background && !target->testAttribute(Qt::WA_OpaquePaintEvent))
        return false;
    // At a fractional pixel ratio the edges of the widget cover device pixels in part.
    const qreal ratio = target->devicePixelRatioF();
    // Opaque only with a background, at a whole pixel ratio such as 2.0 (passed as 2), and when
    // the background covers the whole size.
    const bool opaque =
        background && isWholePixelRatio(ratio) && coversOpaquely(*background, target->size(), int(ratio));
    // Setting the attribute only when it differs keeps the result true only on a real change.
    if (target->testAttribute(Qt::WA_OpaquePaintEvent) == opaque)
        return false;
    target->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    return true;
}

void VTLQControlBaseImpl::onChildrenLoaded() {}

void VTLQControlBaseImpl::onMousePress(QMouseEvent*)
{
    setState(Pressed);
}

void VTLQControlBaseImpl::onMouseRelease(QMouseEvent*)
{
    setState(Normal);
}

void VTLQControlBaseImpl::onEnter(VTLQEnterEvent*)
{
    setState(Hover);
}

void VTLQControlBaseImpl::onLeave(QEvent*)
{
    // Leaving a disabled widget shows Disabled rather than Normal.
    setState(widget->isEnabled() ? Normal : Disabled);
}

void VTLQControlBaseImpl::onMouseMove(QMouseEvent*) {}

void VTLQControlBaseImpl::onMouseDoubleClick(QMouseEvent*) {}

void VTLQControlBaseImpl::onFocusIn(QFocusEvent*) {}

void VTLQControlBaseImpl::onFocusOut(QFocusEvent*) {}

void VTLQControlBaseImpl::onKeyPress(QKeyEvent*) {}

bool VTLQControlBaseImpl::takeKeyPress(QKeyEvent*)
{
    return false;
}

void VTLQControlBaseImpl::onWheel(QWheelEvent*) {}

void VTLQControlBaseImpl::onResize(QResizeEvent*) {}

void VTLQControlBaseImpl::previewState(int newState)
{
    // Unlike setState, this does not repaint: the caller decides when to paint.
    state = newState;
}

bool VTLQControlBaseImpl::readElement(const Json::Value& element)
{
    // The result is that of loadProperties alone. The steps after it run even for a null element.
    const bool loaded = loadProperties(element);
    applyStyleSlots(element, styleSlots());
    applyAttributes(element, attributes());
    elementRead();
    return loaded;
}

VTLQStyleSlotTable VTLQControlBaseImpl::styleSlots()
{
    return {};
}

VTLQKeyTable VTLQControlBaseImpl::attributes()
{
    return {};
}

void VTLQControlBaseImpl::elementRead() {}

QString VTLQControlBaseImpl::caption() const
{
    return QString();
}

QString VTLQControlBaseImpl::accessibleName() const
{
    const QString shown = caption();
    return shown.isEmpty() ? widget->toolTip() : shown;
}

void VTLQControlBaseImpl::addAccessibleState(QAccessible::State&) const {}

std::vector<VTLQAccessibleItem> VTLQControlBaseImpl::accessibleItems() const
{
    return {};
}

// As Qt's own tab bar tells it: the focus moves to the part while the control has it, and
// the selection changes.
void VTLQControlBaseImpl::announceCurrentItem(int index) const
{
    if (!QAccessible::isActive())
        return;
    // Focus moves to the part only while the control has focus, but the selection is always
    // announced.
    if (widget->hasFocus()) {
        QAccessibleEvent focus(widget, QAccessible::Focus);
        focus.setChild(index);
        QAccessible::updateAccessibility(&focus);
    }
    QAccessibleEvent selection(widget, QAccessible::Selection);
    selection.setChild(index);
    QAccessible::updateAccessibility(&selection);
}

// Qt's interfaces read a name set on the widget first. One of our own reads the name live.
void VTLQControlBaseImpl::nameForAssistiveTechnology()
{
    // A control with its own role reads its name live through its own interface, so no name is
    // stored on the widget.
    if (accessibleRole != QAccessible::NoRole)
        return;
    // Setting a name makes Qt build the widget's interface at once: only when it changes.
    const QString name = accessibleName();
    if (name != widget->accessibleName())
        widget->setAccessibleName(name);
}

// Nothing in the library reads the properties: keeping "attr" is cheaper than classifying it.
// The loader drops its elements once built, and hands "attr" over instead of a copy.
bool VTLQControlBaseImpl::loadProperties(const Json::Value& element)
{
    if (element.isNull())
        return false;
    const Json::Value* attr = VTLQControlBase::elementMember(element, VTLQControlBase::AttrMember);
    // With no "attr" object, any properties already recorded stay as they are.
    if (!attr || !attr->isObject())
        return true;
    // A pending "attr" from an earlier load is classified first, because the one below replaces
    // m_recordedAttributes and would otherwise drop it.
    classifyRecordedAttributes();
    // When the reading of a dropped element takes the "attr" over, m_recordedAttributes stays
    // empty until that reading ends.
    if (!VTLQElementReading::handOverAttr(element, &m_recordedAttributes))
        m_recordedAttributes = std::make_unique<Json::Value>(*attr);
    return true;
}

const std::map<std::string, VTLQPropertyValue>& VTLQControlBaseImpl::properties()
{
    classifyRecordedAttributes();
    return m_properties;
}

void VTLQControlBaseImpl::classifyRecordedAttributes()
{
    if (!m_recordedAttributes)
        return;
    // Moving the object out means each recorded "attr" is classified once and then freed. Members
    // with names already present overwrite the earlier values.
    const std::unique_ptr<Json::Value> attr = std::move(m_recordedAttributes);
    for (auto member = attr->begin(); member != attr->end(); ++member) {
        VTLQPropertyValue property;
        // A member that cannot be classified leaves any earlier value under its name in place.
        if (classify(*member, property))
            m_properties[member.name()] = property;
    }
}

} // namespace VTLQtLib
