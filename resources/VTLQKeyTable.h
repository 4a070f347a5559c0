#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQJson.h"
#include "VTLQLimits.h"

#include <QString>

#include <array>
#include <climits>
#include <new>
#include <string_view>
#include <type_traits>
#include <vector>

namespace VTLQtLib {

// What a key's reader takes. The readers are lenient: a boolean reader takes a number too,
// an integer reader a boolean (true counts as 1).
enum class VTLQJsonKind { Boolean, Integer, Text, Colour, Array, Object };

// How a value beyond a key's range leaves the window: still as meant, or certainly not.
enum class VTLQRangeSeverity : unsigned char { Warning, Error };

// One end of the integers a key's reader makes sense of, and what the library does with a
// value past it, for tools and the reference: the readers do not look at it.
struct VTLQTLIB_EXPORT VTLQRangeEnd {
    int limit;
    const char* beyond = nullptr; // null: the value is clamped to `limit`
    VTLQRangeSeverity severity = VTLQRangeSeverity::Warning;
};

// The integers a key's reader makes sense of; unbounded ends are INT_MIN and INT_MAX.
struct VTLQTLIB_EXPORT VTLQRange {
    VTLQRangeEnd low{INT_MIN};
    VTLQRangeEnd high{INT_MAX};

    bool isBounded() const { return low.limit != INT_MIN || high.limit != INT_MAX; }
    // The end `value` lies beyond, or null within the range.
    const VTLQRangeEnd* passedBy(int value) const;
};

// What reading a key does: a callable taking the key's value, held in place. Tables are made
// for every control an element describes, so a row is copied as plain bytes: the callable must
// be trivially copyable (a lambda capturing references, pointers and plain values) and small.
class VTLQTLIB_EXPORT VTLQKeyReader {
public:
    VTLQKeyReader() = default;
    template <class Callable, class = std::enable_if_t<!std::is_same_v<std::decay_t<Callable>, VTLQKeyReader>>>
    VTLQKeyReader(Callable callable) : m_call(&call<Callable>)
    {
        static_assert(std::is_trivially_copyable_v<Callable> && std::is_trivially_destructible_v<Callable>,
                      "a key reader captures only references, pointers and plain values");
        static_assert(sizeof(Callable) <= kRoom && alignof(Callable) <= alignof(void*), "a key reader is small");
        new (m_storage) Callable(callable);
    }

    explicit operator bool() const { return m_call != nullptr; }
    void operator()(const Json::Value& value) const { m_call(m_storage, value); }

private:
    static constexpr std::size_t kRoom = 4 * sizeof(void*);
    template <class Callable>
    static void call(const void* storage, const Json::Value& value)
    {
        (*static_cast<const Callable*>(storage))(value);
    }

    alignas(void*) unsigned char m_storage[kRoom] = {};
    void (*m_call)(const void*, const Json::Value&) = nullptr;
};

// One key of a JSON object: its name, the kind of value its reader takes, and what reading it
// does. Values of the wrong kind are passed over by the readers below, leaving the target as
// it was. The default and meaning are for people and tools; they cost no allocation.
struct VTLQTLIB_EXPORT VTLQKey {
    const char* key;
    VTLQJsonKind kind;
    // Empty for a key that the table's owner reads itself, by the row's place in the table.
    VTLQKeyReader apply;
    // Also applied, with a null value, when the object lacks the key.
    bool appliesWhenMissing = false;
    const char* byDefault = ""; // what holds when the key is missing, as it would be written
    const char* meaning = "";
    VTLQRange range = {};

    // The row with its default and meaning.
    VTLQKey described(const char* defaultText, const char* meaningText) &&;
    // The row with a range: values beyond it are clamped by the reader, or do what `beyond`
    // says (as a designer reads it: "ignored", "the knob is not drawn").
    VTLQKey within(int low, int high) &&;
    VTLQKey within(int low, int high, const char* beyond, VTLQRangeSeverity severity) &&;
    VTLQKey atLeast(int low, const char* beyond, VTLQRangeSeverity severity) &&;
    VTLQKey atMost(int high, const char* beyond, VTLQRangeSeverity severity) &&;

    // A key read by the table's owner.
    static VTLQKey ownedBy(const char* key, VTLQJsonKind kind, const char* defaultText, const char* meaningText);

    static VTLQKey boolean(const char* key, bool& target);
    // A boolean handed to `setter`, when the value is one.
    template <class Setter>
    static VTLQKey booleanWith(const char* key, Setter setter);
    static VTLQKey integer(const char* key, int& target);
    // An integer that feeds geometry (a size, margin, gap or offset), held within
    // +-kMaxControlExtent so that no sum of a few of them overflows; the row's range says so.
    static VTLQKey extent(const char* key, int& target);
    template <class Setter>
    static VTLQKey extentWith(const char* key, Setter setter);
    // A number or bool read as an integer (true counts as 1): non-zero sets the flag.
    static VTLQKey flag(const char* key, bool& target);
    // An integer handed to `setter`, when the value is one.
    template <class Setter>
    static VTLQKey integerWith(const char* key, Setter setter);
    // The value's bytes as UTF-8 (names, paths).
    static VTLQKey utf8(const char* key, QString& target);
    // The same, clearing `target` when the key is missing or not a string.
    static VTLQKey utf8OrEmpty(const char* key, QString& target);
    // The value's bytes as UTF-8 handed to `setter`, when the value is a string.
    template <class Setter>
    static VTLQKey utf8With(const char* key, Setter setter);
    // The value's bytes decoded as a caption.
    static VTLQKey text(const char* key, QString& target);
    // A caption handed to `setter`, when the value is a string.
    template <class Setter>
    static VTLQKey textWith(const char* key, Setter setter);
    // A caption handed to `setter`, an empty one when the key is missing or not a string.
    template <class Setter>
    static VTLQKey textOrEmpty(const char* key, Setter setter);

    // A value of `kind` that `convert` accepts handed to `setter`; the readers above are made
    // of it.
    template <class Target>
    using Converter = bool (*)(const Json::Value& value, Target& out);
    template <class Target, class Setter>
    static VTLQKey convertedWith(const char* key, VTLQJsonKind kind, Converter<Target> convert, Setter setter);
};

// The setters are templates so that a key holds its setter in place: a key is made for every
// control an element describes.
template <class Target, class Setter>
VTLQKey VTLQKey::convertedWith(const char* key, VTLQJsonKind kind, Converter<Target> convert, Setter setter)
{
    return {key, kind, [convert, setter](const Json::Value& value) {
                Target converted{};
                if (convert(value, converted))
                    setter(converted);
            }};
}

template <class Setter>
VTLQKey VTLQKey::booleanWith(const char* key, Setter setter)
{
    return convertedWith<bool>(key, VTLQJsonKind::Boolean, jsonToBool, setter);
}

template <class Setter>
VTLQKey VTLQKey::integerWith(const char* key, Setter setter)
{
    return convertedWith<int>(key, VTLQJsonKind::Integer, jsonToInt, setter);
}

template <class Setter>
VTLQKey VTLQKey::extentWith(const char* key, Setter setter)
{
    return integerWith(key, [setter](int value) { setter(boundedExtent(value)); })
        .within(-kMaxControlExtent, kMaxControlExtent);
}

template <class Setter>
VTLQKey VTLQKey::utf8With(const char* key, Setter setter)
{
    return convertedWith<QString>(key, VTLQJsonKind::Text, jsonToUtf8, setter);
}

template <class Setter>
VTLQKey VTLQKey::textWith(const char* key, Setter setter)
{
    return convertedWith<QString>(key, VTLQJsonKind::Text, jsonToText, setter);
}

template <class Setter>
VTLQKey VTLQKey::textOrEmpty(const char* key, Setter setter)
{
    auto apply = [setter](const Json::Value& value) {
        QString text;
        jsonToText(value, text);
        setter(text);
    };
    return {key, VTLQJsonKind::Text, apply, true};
}

// The keys of one JSON object in the order they are applied.
using VTLQKeyTable = std::vector<VTLQKey>;

// Applies the members of `object` through `table`, in the table's order whatever the order of
// the members; rows without a reader are left to the table's owner.
VTLQTLIB_EXPORT void applyKeys(const Json::Value& object, const VTLQKeyTable& table);
// The members of `object` named by the rows of `table` into found[0 .. table.size() - 1], null
// where there is none (or no object): one pass over the members.
VTLQTLIB_EXPORT void findKeys(const Json::Value& object, const VTLQKeyTable& table, const Json::Value** found);
// The rows of a table that outlives it, filed by the first byte of their key: each member of an
// object is compared only with the rows that begin as it does, usually one or none.
class VTLQTLIB_EXPORT VTLQKeyIndex {
public:
    explicit VTLQKeyIndex(const VTLQKeyTable& table);
    // As findKeys(object, table, found).
    void find(const Json::Value& object, const Json::Value** found) const;
    std::size_t size() const { return m_keys.size(); }

private:
    std::vector<std::string_view> m_keys; // in the table's order
    // The rows whose key begins with byte b are m_rows[m_start[b]] .. m_rows[m_start[b + 1] - 1].
    std::array<std::size_t, 257> m_start{};
    std::vector<std::size_t> m_rows;
};
// A member found by findKeys, for rows that the table's owner reads: false when it is missing
// (null) or not of the target's kind, leaving `out` as it was.
VTLQTLIB_EXPORT bool readMember(const Json::Value* member, int& out);
VTLQTLIB_EXPORT bool readMember(const Json::Value* member, bool& out);
// True when `table` lists `key`.
VTLQTLIB_EXPORT bool tableReadsKey(const VTLQKeyTable& table, const char* key);

} // namespace VTLQtLib
