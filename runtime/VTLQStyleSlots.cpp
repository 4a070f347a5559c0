/*
 * Applies the "style" array of an element to a control's style records. Each entry gives a style
 * name and a slot number; every table row whose slot rule matches looks the name up in the
 * resource manager's style sheet and, if it is found, writes the result into its image or font
 * records. A group row's base slot fills all its records, while base + k fills record k alone.
 */
#include "VTLQStyleSlots.h"

#include "VTLQControlBase.h"
#include "VTLQJson.h"
#include "VTLQResourceManager.h"

#include <algorithm>

namespace VTLQtLib {

namespace {

// The record of a row that `slot` names alone.
int recordIndex(const VTLQStyleSlot& row, int slot)
{
    // For a group with base slot 10, slot 12 picks record 2; every other span has one record,
    // index 0.
    return row.span == VTLQStyleSlot::Group ? slot - row.slot : 0;
}

template <class Style>
void fill(Style* records, const VTLQStyleSlot& row, int slot, const Style& found)
{
    // The base slot of a group fills the first `count` records with the same style; any other
    // matching slot fills one record.
    if (row.span == VTLQStyleSlot::Group && slot == row.slot)
        std::fill(records, records + row.count, found);
    else
        records[recordIndex(row, slot)] = found;
}

void applyEntry(const QString& name, int slot, const VTLQStyleSlot& row)
{
    const VTLQResourceManager& resources = VTLQResourceManager::instance();
    if (row.images) {
        // Start from the record being replaced: "empty" only switches drawing off.
        VTLQImageStyle found = row.images[recordIndex(row, slot)];
        if (resources.styleSheet().findImageStyle(name, found))
            fill(row.images, row, slot, found);
    } else if (row.fonts) {
        // A font lookup starts from a default record, not from the one it replaces.
        VTLQFontStyle found;
        if (resources.styleSheet().findFontStyle(name, found))
            fill(row.fonts, row, slot, found);
    }
}

} // namespace

bool VTLQStyleSlot::matches(int entrySlot) const
{
    switch (span) {
    case Single: return entrySlot == slot;
    // A group with slot 10 and kinds 4 answers slots 10 to 13; records from kinds up to count have
    // no slot of their own and change only through slot 10.
    case Group: return entrySlot >= slot && entrySlot < slot + kinds;
    case AnySlot: return true;
    case FromSlot: return entrySlot >= slot;
    }
    return false;
}

bool readStyleEntry(const Json::Value& entry, QString& name, int& slot)
{
    if (!entry.isArray() || entry.size() < 2 || !entry[0].isString())
        return false;
    // A missing slot member is null, and null reads as 0.
    const Json::Value& slotValue = entry[2];
    if (slotValue.isNull())
        slot = 0;
    else if (!jsonToInt(slotValue, slot))
        return false;
    name = QString::fromStdString(entry[0].asString());
    return true;
}

void applyStyleSlots(const Json::Value& element, const VTLQStyleSlotTable& table)
{
    // Entries apply in array order, so a later entry for the same record overrides an earlier one;
    // malformed entries are skipped.
    for (const Json::Value& entry : jsonArray(VTLQControlBase::elementMember(element, VTLQControlBase::StyleMember))) {
        QString name;
        int slot = 0;
        if (!readStyleEntry(entry, name, slot))
            continue;
        for (const VTLQStyleSlot& row : table) {
            if (row.matches(slot))
                applyEntry(name, slot, row);
        }
    }
}

bool tableReadsSlot(const VTLQStyleSlotTable& table, int slot)
{
    return std::any_of(table.begin(), table.end(), [slot](const VTLQStyleSlot& row) { return row.matches(slot); });
}

} // namespace VTLQtLib
