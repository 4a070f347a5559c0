/*
 * Wraps jsoncpp reads so that none of them throws: each one checks the value's type, or that the
 * container is an object, and reports a mismatch as false. The jsonRead* functions combine
 * jsonMember with the matching jsonTo* conversion, and the string conversions share
 * jsonToStringView, which hands out the tree's own bytes. parseJson catches the reader's
 * exceptions and resets root on any failure.
 */
#include "VTLQJson.h"

#include "VTLQTextDecoding_p.h"

#include <json/reader.h>

#include <climits>
#include <cmath>
#include <exception>

namespace VTLQtLib {

namespace {
// A shared empty array returned by reference, so jsonArray can answer for a missing member without
// a temporary that would dangle.
const Json::Value& emptyArray()
{
    static const Json::Value array(Json::arrayValue);
    return array;
}
} // namespace

const Json::Value* jsonMember(const Json::Value& object, const char* key)
{
    // Checked first, as find is a member look-up meant for objects only.
    if (!object.isObject())
        return nullptr;
    // The key's length is measured here so the look-up works on a byte range.
    return object.find(key, key + std::char_traits<char>::length(key));
}

bool jsonHas(const Json::Value& object, const char* key)
{
    return jsonMember(object, key) != nullptr;
}

// One look at the value's type: every element has a handful of numbers.
bool jsonToInt(const Json::Value& value, int& out)
{
    switch (value.type()) {
    case Json::booleanValue: out = value.asBool() ? 1 : 0; return true;
    case Json::intValue: {
        const Json::LargestInt number = value.asLargestInt();
        // Out-of-range integers are refused rather than truncated: 3000000000 answers false and
        // leaves out unchanged.
        if (number < INT_MIN || number > INT_MAX)
            return false;
        out = int(number);
        return true;
    }
    case Json::uintValue: {
        const Json::LargestUInt number = value.asLargestUInt();
        // The same for unsigned values: 2147483648, one past INT_MAX, is refused.
        if (number > Json::LargestUInt(INT_MAX))
            return false;
        out = int(number);
        return true;
    }
    case Json::realValue: {
        const double number = value.asDouble();
        // NaN and infinities fail isfinite; in-range reals are cut toward zero, so -2.7 becomes
        // -2.
        if (!std::isfinite(number) || number < INT_MIN || number > INT_MAX)
            return false;
        out = static_cast<int>(number); // toward zero
        return true;
    }
    default: return false;
    }
}

bool jsonToBool(const Json::Value& value, bool& out)
{
    if (value.isBool()) {
        out = value.asBool();
        return true;
    }
    // Any numeric type counts: 0, 0u and 0.0 give false, anything else true, so 0.5 gives true.
    if (value.isNumeric()) {
        out = value.asDouble() != 0.0;
        return true;
    }
    return false;
}

bool jsonReadInt(const Json::Value& object, const char* key, int& out)
{
    const Json::Value* member = jsonMember(object, key);
    return member && jsonToInt(*member, out);
}

bool jsonReadBool(const Json::Value& object, const char* key, bool& out)
{
    const Json::Value* member = jsonMember(object, key);
    return member && jsonToBool(*member, out);
}

bool jsonReadString(const Json::Value& object, const char* key, std::string& out)
{
    const Json::Value* member = jsonMember(object, key);
    if (!member || !member->isString())
        return false;
    out = member->asString();
    return true;
}

bool jsonToStringView(const Json::Value& value, std::string_view& out)
{
    if (!value.isString())
        return false;
    // A string value made without text (Json::Value(Json::stringValue)) has no bytes at all.
    const char* begin = nullptr;
    const char* end = nullptr;
    // getString answers false for such a value, and the view then covers an empty literal.
    out = value.getString(&begin, &end) ? std::string_view(begin, std::size_t(end - begin)) : std::string_view("");
    return true;
}

bool jsonToUtf8(const Json::Value& value, QString& out)
{
    std::string_view bytes;
    if (!jsonToStringView(value, bytes))
        return false;
    // The size is passed explicitly, so the decoded text ends where the view ends.
    out = QString::fromUtf8(bytes.data(), int(bytes.size()));
    return true;
}

// jsoncpp keeps a terminating zero after every string it holds.
bool jsonToText(const Json::Value& value, QString& out)
{
    std::string_view bytes;
    if (!jsonToStringView(value, bytes))
        return false;
    // Only the start pointer is passed; the end is found at that terminating zero.
    out = decodeText(bytes.data());
    return true;
}

bool jsonReadStringView(const Json::Value& object, const char* key, std::string_view& out)
{
    const Json::Value* member = jsonMember(object, key);
    return member && jsonToStringView(*member, out);
}

bool jsonReadUtf8(const Json::Value& object, const char* key, QString& out)
{
    const Json::Value* member = jsonMember(object, key);
    return member && jsonToUtf8(*member, out);
}

bool jsonReadText(const Json::Value& object, const char* key, QString& out)
{
    const Json::Value* member = jsonMember(object, key);
    return member && jsonToText(*member, out);
}

const Json::Value& jsonArray(const Json::Value& object, const char* key)
{
    return jsonArray(jsonMember(object, key));
}

const Json::Value& jsonArray(const Json::Value* member)
{
    // Members that are objects, strings or numbers also answer the empty array, so callers can
    // loop over the result without a type check.
    return member && member->isArray() ? *member : emptyArray();
}

bool parseJson(const char* begin, const char* end, Json::Value& root, std::string* error)
{
    try {
        // Comments are allowed (the reader's default features); they are not kept.
        Json::Reader reader;
        if (reader.parse(begin, end, root, false))
            return true;
        // The message is filled only when the caller asked for one.
        if (error)
            *error = reader.getFormattedErrorMessages();
    } catch (const std::exception& e) {
        // jsoncpp throws when nesting exceeds its stack limit.
        if (error)
            *error = e.what();
    }
    // Reset on every failure, so a tree partly built by a failed parse never reaches the caller.
    root = Json::Value();
    return false;
}

} // namespace VTLQtLib
