/*
 * Checks a parsed window description against what the loader and the control base read, and
 * collects one problem text per line. run checks the root's key types and window extents, then
 * walks "elements" and each "child" list through checkList and checkElement. checkElement applies
 * the depth limit and then the per-description element limit, and checks keys, extents and type.
 * For registered types it also compares "style" slots and "attr" keys with tables from one control
 * built per type and cached. Problems and the element count accumulate, so descriptionProblems
 * uses a fresh check per call.
 */
#include "VTLQDescriptionCheck.h"

#include "IVTLQControlBase.h"
#include "VTLQControlBaseImpl.h"
#include "VTLQControlRegistry.h"
#include "VTLQJson.h"
#include "VTLQLimits.h"

#include <QWidget>

#include <json/value.h>

#include <map>
#include <memory>

namespace VTLQtTools {

namespace {

using namespace VTLQtLib;

// The JSON types a key may need; Int and Bool follow the library's own converters rather than
// strict JSON types.
enum class Kind { Int, Bool, String, Object, Array };

struct KeyKind {
    const char* key;
    Kind kind;
};

// What the loader and the control base read, with the JSON type they accept.
const KeyKind kRootKeys[] = {
    {"w", Kind::Int},        {"h", Kind::Int},          {"trans", Kind::Bool}, {"drag", Kind::Bool},
    {"resize", Kind::Bool},  {"minH", Kind::Int},       {"minW", Kind::Int},   {"onlyDragCaption", Kind::Bool},
    {"captionH", Kind::Int}, {"elements", Kind::Array},
};

// "type" is not listed here: checkType checks it separately, because a bad type skips the whole
// element.
const KeyKind kElementKeys[] = {
    {"name", Kind::String},   {"tooltip", Kind::String}, {"visibility", Kind::Bool}, {"enable", Kind::Bool},
    {"layout", Kind::Object}, {"x", Kind::Int},          {"y", Kind::Int},           {"w", Kind::Int},
    {"h", Kind::Int},         {"attr", Kind::Object},    {"style", Kind::Array},     {"child", Kind::Array},
};

bool hasKind(const Json::Value& value, Kind kind)
{
    int number = 0;
    bool flag = false;
    switch (kind) {
    // Int and Bool are accepted exactly when jsonToInt or jsonToBool succeed; the converted values
    // are discarded.
    case Kind::Int: return jsonToInt(value, number);
    case Kind::Bool: return jsonToBool(value, flag);
    case Kind::String: return value.isString();
    case Kind::Object: return value.isObject();
    case Kind::Array: return value.isArray();
    }
    return false;
}

QString expected(Kind kind)
{
    switch (kind) {
    case Kind::Int: return QStringLiteral("an integer");
    case Kind::Bool: return QStringLiteral("a boolean");
    case Kind::String: return QStringLiteral("a string");
    case Kind::Object: return QStringLiteral("an object");
    case Kind::Array: return QStringLiteral("an array");
    }
    return QString();
}

QString found(const Json::Value& value)
{
    switch (value.type()) {
    case Json::nullValue: return QStringLiteral("null");
    case Json::intValue:
    // Integers are printed through asString, which keeps large unsigned values exact.
    case Json::uintValue: return QStringLiteral("the integer %1").arg(QString::fromStdString(value.asString()));
    case Json::realValue: return QStringLiteral("the number %1").arg(value.asDouble());
    case Json::stringValue: return QStringLiteral("the string \"%1\"").arg(QString::fromStdString(value.asString()));
    // A boolean is not shown by value, only by type.
    case Json::booleanValue: return QStringLiteral("a boolean");
    case Json::arrayValue: return QStringLiteral("an array");
    case Json::objectValue: return QStringLiteral("an object");
    }
    return QString();
}

// A registered name that differs from `type` only in letter case, or an empty text.
QString caseTwin(const std::string& type)
{
    const QString wanted = QString::fromStdString(type);
    // The first registered name equal to the type when letter case is ignored is returned, in the
    // registry's iteration order.
    for (const auto& entry : VTLQControlRegistry::instance().types()) {
        const QString name = QString::fromStdString(entry.first);
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    }
    return QString();
}

// The "style" slots and "attr" keys a control type reads, taken from the tables of a
// control built for the purpose.
struct ControlTables {
    VTLQStyleSlotTable styleSlots; // only the slot numbers are used: the records are gone
    VTLQAttributeTable attributes;
    // Stays false when the type is not registered or the built widget is not a control with an
    // impl; checkTables then compares nothing.
    bool known = false;
};

ControlTables tablesOf(const std::string& type)
{
    ControlTables tables;
    const auto& creators = VTLQControlRegistry::instance().types();
    const auto creator = creators.find(type);
    if (creator == creators.end())
        return tables;
    // The widget exists only to read its tables; unique_ptr deletes it when this function returns.
    const std::unique_ptr<QWidget> widget(creator->second());
    IVTLQControlBase* control = controlOf(widget.get());
    if (!control || !control->impl())
        return tables;
    tables.styleSlots = control->impl()->styleSlots();
    // Keep the keys only: the readers point into the control.
    for (const VTLQAttributeKey& row : control->impl()->attributes())
        tables.attributes.push_back({row.key, nullptr});
    tables.known = true;
    return tables;
}

class DescriptionCheck {
public:
    QStringList run(const Json::Value& root)
    {
        // A non-object root gives a single problem, and nothing else is checked.
        if (!root.isObject()) {
            m_problems << QStringLiteral("(root): expected an object, found %1; nothing is built").arg(found(root));
            return m_problems;
        }
        checkKinds(root, QString(), kRootKeys);
        // Extents are range-checked only when jsonReadInt reads them; a wrong type has already
        // been reported by checkKinds.
        checkWindowExtent(root, "w");
        checkWindowExtent(root, "h");
        checkWindowExtent(root, "captionH");
        // A present but non-array "elements" was already reported by checkKinds, so it gets no
        // second line and is not walked.
        const Json::Value* elements = jsonMember(root, "elements");
        if (!elements)
            m_problems << QStringLiteral("elements: missing; the window stays empty");
        else if (elements->isArray())
            checkList(*elements, QStringLiteral("elements"), 0);
        return m_problems;
    }

private:
    static QString join(const QString& path, const char* key)
    {
        // For example, path "elements[0]" and key "attr" give "elements[0].attr"; an empty path
        // gives the key alone.
        return path.isEmpty() ? QString::fromLatin1(key) : path + QLatin1Char('.') + QLatin1String(key);
    }

    template <std::size_t N>
    void checkKinds(const Json::Value& object, const QString& path, const KeyKind (&table)[N])
    {
        for (const KeyKind& entry : table) {
            // An absent key is never a problem here; only a present key of the wrong kind is
            // reported.
            const Json::Value* value = jsonMember(object, entry.key);
            if (value && !hasKind(*value, entry.kind)) {
                m_problems << QStringLiteral("%1: expected %2, found %3; ignored")
                                  .arg(join(path, entry.key), expected(entry.kind), found(*value));
            }
        }
    }

    void checkWindowExtent(const Json::Value& root, const char* key)
    {
        int extent = 0;
        // For example, w of -5 or above kMaxWindowExtent is reported as ignored.
        if (jsonReadInt(root, key, extent) && (extent < 0 || extent > kMaxWindowExtent))
            m_problems << QStringLiteral("%1: %2 is outside 0 to %3; ignored")
                              .arg(QLatin1String(key))
                              .arg(extent)
                              .arg(kMaxWindowExtent);
    }

    void checkList(const Json::Value& list, const QString& path, int depth)
    {
        const Json::ArrayIndex count = list.size();
        // An overlong list is reported once, and the loop stops at the limit, so elements past it
        // are not checked at all.
        if (count > Json::ArrayIndex(kMaxChildrenPerParent))
            m_problems << QStringLiteral("%1: %2 elements; only the first %3 are built")
                              .arg(path)
                              .arg(count)
                              .arg(kMaxChildrenPerParent);
        for (Json::ArrayIndex i = 0; i < count && i < Json::ArrayIndex(kMaxChildrenPerParent); ++i)
            checkElement(list[i], QStringLiteral("%1[%2]").arg(path).arg(i), depth);
    }

    void checkElement(const Json::Value& element, const QString& path, int depth)
    {
        // A non-object entry is skipped before the depth and count limits, so it counts towards
        // neither.
        if (!element.isObject()) {
            m_problems << QStringLiteral("%1: expected an element object, found %2; skipped").arg(path, found(element));
            return;
        }
        // Top-level elements have depth 0 and each "child" list adds 1; an element at
        // kMaxElementDepth is skipped with its children.
        if (depth >= kMaxElementDepth) {
            m_problems << QStringLiteral("%1: nested deeper than %2 elements; skipped with its children")
                              .arg(path)
                              .arg(kMaxElementDepth);
            return;
        }
        // The count runs over the whole description in check order. Only the first element past
        // the limit is reported, and every later one is skipped silently.
        if (++m_elements > kMaxElementsPerDescription) {
            if (m_elements == kMaxElementsPerDescription + 1)
                m_problems << QStringLiteral("%1: more than %2 elements in the description; this one and all "
                                             "later ones are skipped")
                                  .arg(path)
                                  .arg(kMaxElementsPerDescription);
            return;
        }
        checkKinds(element, path, kElementKeys);
        checkControlExtent(element, path, "w");
        checkControlExtent(element, path, "h");
        // A failed type check also leaves the element's tables and children unchecked, as the
        // loader builds neither.
        if (!checkType(element, path))
            return;
        checkTables(element, path);
        // Children are checked one level deeper, with paths such as "elements[0].child[1]".
        checkList(jsonArray(element, "child"), join(path, "child"), depth + 1);
    }

    const ControlTables& tablesFor(const std::string& type)
    {
        // The cache builds one control per type name, however many elements use that type.
        auto found = m_tables.find(type);
        if (found == m_tables.end())
            found = m_tables.emplace(type, tablesOf(type)).first;
        return found->second;
    }

    // "style" slots and "attr" keys that the element's control does not read.
    void checkTables(const Json::Value& element, const QString& path)
    {
        // checkType has already confirmed that "type" is a registered string.
        const std::string type = element["type"].asString();
        const ControlTables& tables = tablesFor(type);
        if (!tables.known)
            return;
        const QString typeName = QString::fromStdString(type);
        const Json::Value& styles = jsonArray(element, "style");
        for (Json::ArrayIndex i = 0; i < styles.size(); ++i) {
            QString name;
            int slot = 0;
            // Entries that readStyleEntry cannot read are not reported here; only slots the
            // control's table lacks are.
            if (readStyleEntry(styles[i], name, slot) && !tableReadsSlot(tables.styleSlots, slot))
                m_problems << QStringLiteral("%1[%2]: \"%3\" reads no style slot %4; ignored")
                                  .arg(join(path, "style"))
                                  .arg(i)
                                  .arg(typeName)
                                  .arg(slot);
        }
        const Json::Value* attr = jsonMember(element, "attr");
        if (!attr || !attr->isObject())
            return;
        // Each "attr" key is looked up by name, giving paths such as "elements[0].attr.key".
        for (const std::string& key : attr->getMemberNames()) {
            if (!tableReadsKey(tables.attributes, key.c_str()))
                m_problems << QStringLiteral("%1: \"%2\" reads no such \"attr\" key; ignored")
                                  .arg(join(join(path, "attr"), key.c_str()), typeName);
        }
    }

    void checkControlExtent(const Json::Value& element, const QString& path, const char* key)
    {
        int extent = 0;
        // Control extents out of range are reported as clamped, unlike window extents, which are
        // reported as ignored.
        if (jsonReadInt(element, key, extent) && (extent < 0 || extent > kMaxControlExtent))
            m_problems << QStringLiteral("%1: %2 is outside 0 to %3; clamped")
                              .arg(join(path, key))
                              .arg(extent)
                              .arg(kMaxControlExtent);
    }

    // False when the loader skips the element and its children.
    bool checkType(const Json::Value& element, const QString& path)
    {
        const Json::Value* value = jsonMember(element, "type");
        // A missing or non-string type both skip the element and its children, with different
        // texts.
        if (!value || !value->isString()) {
            m_problems << (value ? QStringLiteral("%1: expected a string, found %2; skipped with its children")
                                       .arg(join(path, "type"), found(*value))
                                 : QStringLiteral("%1: no \"type\"; skipped with its children").arg(path));
            return false;
        }
        const std::string type = value->asString();
        // Scroll bar elements belong to the control that holds them; the loader builds none.
        if (type == "qtscrollbar")
            return false;
        if (VTLQControlRegistry::instance().isRegistered(type.c_str()))
            return true;
        // For an unknown type, a registered name that differs only in letter case is suggested
        // when there is one.
        const QString twin = caseTwin(type);
        m_problems << QStringLiteral("%1: unknown type \"%2\"%3; skipped with its children")
                          .arg(join(path, "type"), QString::fromStdString(type),
                               twin.isEmpty() ? QString()
                                              : QStringLiteral(" (names are case-sensitive: \"%1\"?)").arg(twin));
        return false;
    }

    QStringList m_problems;
    int m_elements = 0;
    // Tables per control type name, filled on first use by tablesFor.
    std::map<std::string, ControlTables> m_tables;
};

} // namespace

QStringList descriptionProblems(const Json::Value& root)
{
    // A new check per call, so limits and problems start from zero.
    return DescriptionCheck().run(root);
}

} // namespace VTLQtTools
