#pragma once

#include "VTLQJson.h"

#include <QString>

#include <functional>
#include <vector>

namespace VTLQtLib {

// One key of an element's "attr" object and what reading it does. Values of the wrong JSON
// type are passed over by the readers below, leaving the target as it was.
struct VTLQAttributeKey {
    const char* key;
    std::function<void(const Json::Value& value)> apply;
    // Also applied, with a null value, when "attr" lacks the key.
    bool appliesWhenMissing = false;

    static VTLQAttributeKey boolean(const char* key, bool& target);
    static VTLQAttributeKey integer(const char* key, int& target);
    // A number or bool read as an integer (true counts as 1): non-zero sets the flag.
    static VTLQAttributeKey flag(const char* key, bool& target);
    // An integer handed to `setter`, when the value is one.
    template <class Setter>
    static VTLQAttributeKey integerWith(const char* key, Setter setter);
    // The value's bytes as UTF-8 (names, paths).
    static VTLQAttributeKey utf8(const char* key, QString& target);
    // The same, clearing `target` when the key is missing or not a string.
    static VTLQAttributeKey utf8OrEmpty(const char* key, QString& target);
    // The value's bytes as UTF-8 handed to `setter`, when the value is a string.
    template <class Setter>
    static VTLQAttributeKey utf8With(const char* key, Setter setter);
    // The value's bytes decoded as a caption.
    static VTLQAttributeKey text(const char* key, QString& target);
    // A caption handed to `setter`, when the value is a string.
    template <class Setter>
    static VTLQAttributeKey textWith(const char* key, Setter setter);
    // A caption handed to `setter`, an empty one when the key is missing or not a string.
    template <class Setter>
    static VTLQAttributeKey textOrEmpty(const char* key, Setter setter);

    // A value that `convert` accepts handed to `setter`; the readers above are made of it.
    template <class Target>
    using Converter = bool (*)(const Json::Value& value, Target& out);
    template <class Target, class Setter>
    static VTLQAttributeKey convertedWith(const char* key, Converter<Target> convert, Setter setter);
};

// The setters are templates so that a key holds its setter in place: a key is made for every
// control an element describes.
template <class Target, class Setter>
VTLQAttributeKey VTLQAttributeKey::convertedWith(const char* key, Converter<Target> convert, Setter setter)
{
    return {key, [convert, setter](const Json::Value& value) {
                Target converted{};
                if (convert(value, converted))
                    setter(converted);
            }};
}

template <class Setter>
VTLQAttributeKey VTLQAttributeKey::integerWith(const char* key, Setter setter)
{
    return convertedWith<int>(key, jsonToInt, setter);
}

template <class Setter>
VTLQAttributeKey VTLQAttributeKey::utf8With(const char* key, Setter setter)
{
    return convertedWith<QString>(key, jsonToUtf8, setter);
}

template <class Setter>
VTLQAttributeKey VTLQAttributeKey::textWith(const char* key, Setter setter)
{
    return convertedWith<QString>(key, jsonToText, setter);
}

template <class Setter>
VTLQAttributeKey VTLQAttributeKey::textOrEmpty(const char* key, Setter setter)
{
    auto apply = [setter](const Json::Value& value) {
        QString text;
        jsonToText(value, text);
        setter(text);
    };
    return {key, apply, true};
}

// The "attr" keys of a control in the order it applies them.
using VTLQAttributeTable = std::vector<VTLQAttributeKey>;

// Applies the element's "attr" object through `table`; false when there is no such object.
bool applyAttributes(const Json::Value& element, const VTLQAttributeTable& table);
// True when `table` lists `key`.
bool tableReadsKey(const VTLQAttributeTable& table, const char* key);

} // namespace VTLQtLib
