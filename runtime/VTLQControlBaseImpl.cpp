#include "VTLQControlBaseImpl.h"

#include "VTLQJson.h"
#include "VTLQResourceManager.h"

#include <json/value.h>

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace VTLQtLib {

namespace {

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
        out = {VTLQPropertyValue::StringList, strings, strings.size()};
    } else {
        return false;
    }
    return true;
}

// Copies a found style into the records a table row names for `slot`.
// The record of a row that `slot` names alone.
int recordIndex(const VTLQStyleSlot& row, int slot)
{
    return row.span == VTLQStyleSlot::Group ? slot - row.slot : 0;
}

template <class Style>
void fill(Style* records, const VTLQStyleSlot& row, int slot, const Style& found)
{
    if (row.span == VTLQStyleSlot::Group && slot == row.slot)
        std::fill(records, records + row.count, found);
    else
        records[recordIndex(row, slot)] = found;
}

bool rowMatches(const VTLQStyleSlot& row, int slot)
{
    switch (row.span) {
    case VTLQStyleSlot::Single: return slot == row.slot;
    case VTLQStyleSlot::Group: return slot >= row.slot && slot < row.slot + row.count;
    case VTLQStyleSlot::AnySlot: return true;
    }
    return false;
}

void applyStyleEntry(const QString& name, int slot, const VTLQStyleSlot& row)
{
    const VTLQResourceManager& resources = VTLQResourceManager::instance();
    if (row.images) {
        // Start from the record being replaced: "empty" only switches drawing off.
        VTLQImageStyle found = row.images[recordIndex(row, slot)];
        if (resources.findImageStyle(name, found))
            fill(row.images, row, slot, found);
    } else if (row.fonts) {
        VTLQFontStyle found;
        if (resources.findFontStyle(name, found))
            fill(row.fonts, row, slot, found);
    }
}

} // namespace

bool readStyleEntry(const Json::Value& entry, QString& name, int& slot)
{
    if (!entry.isArray() || entry.size() < 3 || !entry[0].isString() || !jsonToInt(entry[2], slot))
        return false;
    name = QString::fromStdString(entry[0].asString());
    return true;
}

VTLQControlBaseImpl::VTLQControlBaseImpl(QWidget* owner) : QObject(nullptr), widget(owner) {}

VTLQControlBaseImpl::~VTLQControlBaseImpl() = default;

void VTLQControlBaseImpl::setState(int newState)
{
    state = newState;
    widget->repaint();
}

void VTLQControlBaseImpl::onPaint(QWidget* target, QPaintEvent*)
{
    if (!target->isEnabled())
        state = Disabled;
    else if (state == Disabled)
        state = Normal;
    QPainter painter(target);
    draw(&painter, QRect(0, 0, target->width(), target->height()));
}

void VTLQControlBaseImpl::draw(QPainter*, const QRect&) {}

void VTLQControlBaseImpl::onChildrenLoaded() {}

void VTLQControlBaseImpl::onMousePress(QMouseEvent*)
{
    setState(Pressed);
}

void VTLQControlBaseImpl::onMouseRelease(QMouseEvent*)
{
    setState(Normal);
}

void VTLQControlBaseImpl::onEnter(QEvent*)
{
    setState(Hover);
}

void VTLQControlBaseImpl::onLeave(QEvent*)
{
    setState(widget->isEnabled() ? Normal : Disabled);
}

void VTLQControlBaseImpl::onMouseMove(QMouseEvent*) {}

void VTLQControlBaseImpl::onMouseDoubleClick(QMouseEvent*) {}

bool VTLQControlBaseImpl::readElement(const Json::Value& element)
{
    return loadProperties(element);
}

// Nothing in the library reads the properties: a copy of "attr" is cheaper than classifying it.
bool VTLQControlBaseImpl::loadProperties(const Json::Value& element)
{
    if (element.isNull())
        return false;
    const Json::Value* attr = jsonMember(element, "attr");
    if (!attr || !attr->isObject())
        return true;
    classifyRecordedAttributes();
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
    const std::unique_ptr<Json::Value> attr = std::move(m_recordedAttributes);
    for (auto member = attr->begin(); member != attr->end(); ++member) {
        VTLQPropertyValue property;
        if (classify(*member, property))
            m_properties[member.name()] = property;
    }
}

void VTLQControlBaseImpl::readStyles(const Json::Value& element, std::initializer_list<VTLQStyleSlot> table) const
{
    for (const Json::Value& entry : jsonArray(element, "style")) {
        QString name;
        int slot = 0;
        if (!readStyleEntry(entry, name, slot))
            continue;
        for (const VTLQStyleSlot& row : table) {
            if (rowMatches(row, slot)) {
                applyStyleEntry(name, slot, row);
                break;
            }
        }
    }
}

} // namespace VTLQtLib
