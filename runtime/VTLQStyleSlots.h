#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQStyles.h"

#include <QString>

#include <array>
#include <cstddef>
#include <vector>

namespace Json {
class Value;
}

namespace VTLQtLib {

// One row of a "style" slot table: which record(s) a slot number fills. Every row that
// matches an entry's slot applies, so one slot can fill records of several rows.
struct VTLQTLIB_EXPORT VTLQStyleSlot {
    enum Span {
        Single,   // the slot fills one record
        Group,    // the slot fills all `count` records; slot + k (k < kinds) fills record k alone
        AnySlot,  // every slot number fills the record
        FromSlot, // every slot number from `slot` on fills the record
    };
    int slot;
    Span span;
    int count;
    VTLQImageStyle* images; // the image record(s) filled, or null
    VTLQFontStyle* fonts;   // the font record(s) filled, or null
    int kinds = 1;          // Group: how many slot numbers, from `slot` on, the row answers
    // For people and tools: what the record(s) paint, and for a group the state each record
    // serves, comma-separated (the controls' convention "normal,hover,pressed,disabled" when empty).
    const char* meaning = "";
    const char* looks = "";

    // The row with its meaning (and its records' states).
    VTLQStyleSlot described(const char* meaningText, const char* looksText = "") &&
    {
        meaning = meaningText;
        looks = looksText;
        return *this;
    }

    static VTLQStyleSlot single(int slot, VTLQImageStyle& style) { return {slot, Single, 1, &style, nullptr}; }
    static VTLQStyleSlot single(int slot, VTLQFontStyle& style) { return {slot, Single, 1, nullptr, &style}; }
    // A group over the first `filled` records (all by default), of which the first `kinds`
    // have a slot of their own (all filled ones by default).
    template <std::size_t N>
    static VTLQStyleSlot group(int slot, std::array<VTLQImageStyle, N>& styles, int kinds = int(N), int filled = int(N))
    {
        return {slot, Group, filled, styles.data(), nullptr, kinds};
    }
    template <std::size_t N>
    static VTLQStyleSlot group(int slot, std::array<VTLQFontStyle, N>& styles, int kinds = int(N), int filled = int(N))
    {
        return {slot, Group, filled, nullptr, styles.data(), kinds};
    }
    static VTLQStyleSlot any(VTLQImageStyle& style) { return {0, AnySlot, 1, &style, nullptr}; }
    static VTLQStyleSlot from(int slot, VTLQImageStyle& style) { return {slot, FromSlot, 1, &style, nullptr}; }

    // True when an entry for `slot` fills a record of this row.
    bool matches(int slot) const;
};

using VTLQStyleSlotTable = std::vector<VTLQStyleSlot>;

// Replaces the style of one look of a group (0 to N - 1), or of every look when `look` is N.
template <class Style, std::size_t N>
void setLookStyle(std::array<Style, N>& styles, int look, const Style& style)
{
    if (look == int(N))
        styles.fill(style);
    else if (look >= 0 && look < int(N))
        styles[std::size_t(look)] = style;
}

// One entry [style name, not interpreted, slot] of a "style" array; false when malformed.
// An entry of two elements reads its missing slot as 0, as a reader that reads missing
// members as null would have it.
VTLQTLIB_EXPORT bool readStyleEntry(const Json::Value& entry, QString& name, int& slot);
// Applies the "style" entries of `element` in array order through `table`: every matching
// row takes the style; an unknown name leaves the records as they are.
VTLQTLIB_EXPORT void applyStyleSlots(const Json::Value& element, const VTLQStyleSlotTable& table);
// True when some row of `table` takes entries for `slot`.
VTLQTLIB_EXPORT bool tableReadsSlot(const VTLQStyleSlotTable& table, int slot);

} // namespace VTLQtLib
