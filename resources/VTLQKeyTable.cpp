/*
 * Builds the rows of key tables and applies JSON objects through them. The static makers pair a
 * key name with a VTLQKeyReader lambda that converts the value with the lenient jsonTo* functions
 * and writes a caller's variable, so that variable must outlive the table; the && modifiers chain
 * onto a row just made. applyKeys finds every row's member in one pass with findKeys, then calls
 * the readers in table order, and VTLQKeyIndex gives the same look-up, filed by first byte, for a
 * table kept around.
 */
#include "VTLQKeyTable.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string_view>

namespace VTLQtLib {

// Ref-qualified so it chains on a freshly made row, as in VTLQKey::integer(...).described(...),
// handing the row back by move.
VTLQKey VTLQKey::described(const char* defaultText, const char* meaningText) &&
{
    byDefault = defaultText;
    meaning = meaningText;
    return std::move(*this);
}

VTLQKey VTLQKey::within(int low, int high) &&
{
    // No beyond text at either end, so both ends read as clamped.
    range = {{low}, {high}};
    return std::move(*this);
}

VTLQKey VTLQKey::within(int low, int high, const char* beyond, VTLQRangeSeverity severity) &&
{
    range = {{low, beyond, severity}, {high, beyond, severity}};
    return std::move(*this);
}

VTLQKey VTLQKey::atLeast(int low, const char* beyond, VTLQRangeSeverity severity) &&
{
    range.low = {low, beyond, severity};
    return std::move(*this);
}

VTLQKey VTLQKey::atMost(int high, const char* beyond, VTLQRangeSeverity severity) &&
{
    range.high = {high, beyond, severity};
    return std::move(*this);
}

const VTLQRangeEnd* VTLQRange::passedBy(int value) const
{
    if (value < low.limit)
        return &low;
    // Limits are inclusive: for a range of 0 to 10, -1 gives &low, 10 gives null and 11 gives
    // &high.
    return value > high.limit ? &high : nullptr;
}

VTLQKey VTLQKey::ownedBy(const char* key, VTLQJsonKind kind, const char* defaultText, const char* meaningText)
{
    // No reader, so applyKeys passes over the row and the owner reads the key itself through
    // findKeys and readMember.
    return {key, kind, {}, false, defaultText, meaningText};
}

VTLQKey VTLQKey::boolean(const char* key, bool& target)
{
    return {key, VTLQJsonKind::Boolean, [&target](const Json::Value& value) { jsonToBool(value, target); }};
}

VTLQKey VTLQKey::integer(const char* key, int& target)
{
    return {key, VTLQJsonKind::Integer, [&target](const Json::Value& value) { jsonToInt(value, target); }};
}

VTLQKey VTLQKey::extent(const char* key, int& target)
{
    // Goes through extentWith, so the value is bounded by boundedExtent and the row carries the
    // +-kMaxControlExtent range.
    return extentWith(key, [&target](int value) { target = value; });
}

VTLQKey VTLQKey::flag(const char* key, bool& target)
{
    // Unlike boolean, the value goes through jsonToInt, so 0.5 truncates to 0 and clears the flag,
    // where boolean would take it as true.
    return {key, VTLQJsonKind::Boolean, [&target](const Json::Value& value) {
                int number = 0;
                if (jsonToInt(value, number))
                    target = number != 0;
            }};
}

VTLQKey VTLQKey::utf8(const char* key, QString& target)
{
    return {key, VTLQJsonKind::Text, [&target](const Json::Value& value) { jsonToUtf8(value, target); }};
}

VTLQKey VTLQKey::utf8OrEmpty(const char* key, QString& target)
{
    auto apply = [&target](const Json::Value& value) {
        // appliesWhenMissing below makes this run with a null value for a missing key; jsonToUtf8
        // fails on it and target is cleared.
        if (!jsonToUtf8(value, target))
            target = QString();
    };
    return {key, VTLQJsonKind::Text, apply, true};
}

VTLQKey VTLQKey::text(const char* key, QString& target)
{
    return {key, VTLQJsonKind::Text, [&target](const Json::Value& value) { jsonToText(value, target); }};
}

// Tables are short: one entry per row fits in place, without an allocation.
template <class T>
using PerRow = QVarLengthArray<T, 32>;

void findKeys(const Json::Value& object, const VTLQKeyTable& table, const Json::Value** found)
{
    // Each key's length once, not once per member.
    PerRow<std::string_view> keys(int(table.size()));
    for (std::size_t i = 0; i < table.size(); ++i)
        keys[i] = table[i].key;
    // Each row's slot in found is filled in the table's order, whatever the order of the object's
    // members.
    jsonFindMembers(
        object, table.size(), [&keys](std::size_t i) { return keys[i]; }, found);
}

namespace {

// The byte a name is filed under; an empty name under 0, as no key begins with it.
std::size_t firstByte(std::string_view name)
{
    return name.empty() ? 0 : std::size_t(static_cast<unsigned char>(name.front()));
}

} // namespace

// A counting sort on the first byte: m_start[b + 1] counts the keys beginning with b, partial_sum
// turns counts into start offsets, and next hands out slots. For keys "a", "b", "ab", the rows for
// 'a' take m_rows[0..1], holding 0 and 2, and 'b' takes m_rows[2], holding 1.
VTLQKeyIndex::VTLQKeyIndex(const VTLQKeyTable& table)
{
    for (std::size_t i = 0; i < table.size(); ++i)
        m_keys.push_back(table[i].key);
    for (std::size_t row = 0; row < m_keys.size(); ++row)
        ++m_start[firstByte(m_keys[row]) + 1];
    std::partial_sum(m_start.begin(), m_start.end(), m_start.begin());
    m_rows.resize(m_keys.size());
    std::array<std::size_t, 257> next = m_start;
    for (std::size_t row = 0; row < m_keys.size(); ++row)
        m_rows[next[firstByte(m_keys[row])]++] = row;
}

void VTLQKeyIndex::find(const Json::Value& object, const Json::Value** found) const
{
    // A table listing a key twice has both rows set, as each matching row in the bucket is
    // checked.
    std::fill(found, found + m_keys.size(), nullptr);
    jsonForEachMember(object, [this, found](std::string_view name, const Json::Value& member) {
        const std::size_t byte = firstByte(name);
        for (std::size_t i = m_start[byte]; i < m_start[byte + 1]; ++i) {
            if (m_keys[m_rows[i]] == name)
                found[m_rows[i]] = &member;
        }
    });
}

void applyKeys(const Json::Value& object, const VTLQKeyTable& table)
{
    // The null value handed to rows marked appliesWhenMissing; static so the reference outlives
    // each call.
    static const Json::Value missing;
    // Sized to the table, as findKeys writes one slot per row.
    PerRow<const Json::Value*> values(int(table.size()));
    findKeys(object, table, values.data());
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!table[i].apply)
            continue;
        if (values[i])
            table[i].apply(*values[i]);
        else if (table[i].appliesWhenMissing)
            table[i].apply(missing);
    }
}

bool readMember(const Json::Value* member, int& out)
{
    return member && jsonToInt(*member, out);
}

bool readMember(const Json::Value* member, bool& out)
{
    return member && jsonToBool(*member, out);
}

bool tableReadsKey(const VTLQKeyTable& table, const char* key)
{
    // Compared by content with strcmp, so the same key spelled in another string literal still
    // matches.
    return std::any_of(table.begin(), table.end(),
                       [key](const VTLQKey& row) { return std::strcmp(row.key, key) == 0; });
}

} // namespace VTLQtLib
