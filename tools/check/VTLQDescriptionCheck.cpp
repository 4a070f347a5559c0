/*
 * Walks a parsed skin description the way the loader would build it and reports what it finds to a
 * CheckReport: unknown members and types, style entries and "attr" keys a control does not read,
 * undefined style names, unresolved images, garbled captions, duplicate names, geometry outside
 * the parent and interactive controls without an accessible name. DescriptionCheck::run starts at
 * the root and checkList/checkElement recurse through "elements" and each "child" array, setting
 * the report's current element before each element's problems. Per-type facts come from a sample
 * control built once per type and cached in m_tables. Elements past the depth, count or per-parent
 * limits are reported once and not checked further, as they would not be built.
 */
#include "VTLQDescriptionCheck.h"

#include "IVTLQControlBase.h"
#include "VTLQAccessibleControl_p.h"
#include "VTLQCheckReport.h"
#include "VTLQControlBase.h"
#include "VTLQControlBaseImpl.h"
#include "VTLQControlReference.h"
#include "VTLQControlRegistry.h"
#include "VTLQControlSample.h"
#include "VTLQDescriptionLoader.h"
#include "VTLQGeometryCheck.h"
#include "VTLQImageLookup.h"
#include "VTLQJson.h"
#include "VTLQJsonKinds.h"
#include "VTLQLimits.h"
#include "VTLQNearNames.h"
#include "VTLQResourceManager.h"
#include "VTLQScrollBar.h"
#include "VTLQTextDecoding_p.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QHash>
#include <QWidget>

#include <json/value.h>

#include <algorithm>
#include <map>
#include <memory>

namespace VTLQtTools {

namespace {

using namespace VTLQtLib;

constexpr CheckReport::Severity kError = CheckReport::Error;
constexpr CheckReport::Severity kWarning = CheckReport::Warning;

// Names come in the registry's iteration order.
QStringList registeredTypes()
{
    QStringList names;
    for (const auto& entry : VTLQControlRegistry::instance().types())
        names << QString::fromStdString(entry.first);
    return names;
}

// A registered name that differs from `type` only in letter case, or an empty text.
QString caseTwin(const QString& type)
{
    // Called only after an exact lookup failed, so a match here differs in letter case alone; the
    // first match in registry order wins.
    for (const QString& name : registeredTypes()) {
        if (name.compare(type, Qt::CaseInsensitive) == 0)
            return name;
    }
    return QString();
}

// The "style" slots and "attr" keys a control type reads, taken from the tables of a
// control built for the purpose.
struct ControlTables {
    VTLQStyleSlotTable styleSlots; // only slot numbers and record kinds are used: the records are gone
    QStringList attributeKeys;
    QVector<KeyShape> attributeShapes; // by the place of the key in attributeKeys
    bool known = false;
    bool interactive = false;     // takes clicks or keys, by the role assistive technology hears
    bool hostsScrollBars = false; // reads its "qtscrollbar" children into skinned bars
};

// The interface assistive technology gets for `widget`; null for none.
QAccessibleInterface* accessibleOf(QWidget* widget)
{
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

// Building the sample is the costly step; callers go through tablesFor so it happens once per
// type.
ControlTables tablesOf(const std::string& type)
{
    ControlTables tables;
    const ControlSample sample(type);
    if (!sample.widget())
        return tables;
    tables.styleSlots = sample.impl()->styleSlots();
    const VTLQKeyTable attributes = sample.impl()->attributes();
    tables.attributeKeys = keysOf(attributes);
    for (const VTLQKey& row : attributes)
        tables.attributeShapes << KeyShape{row.kind, row.range};
    const QAccessibleInterface* accessible = accessibleOf(sample.widget());
    // Interactivity is judged from the role the sample control reports, not from the element.
    tables.interactive = accessible && VTLQAccessibleControl::isInteractive(accessible->role());
    const auto* scrollArea = qobject_cast<QAbstractScrollArea*>(sample.widget());
    // Only the vertical bar is inspected: a scroll area counts as a host when that bar is a
    // VTLQScrollBar.
    tables.hostsScrollBars = scrollArea && qobject_cast<VTLQScrollBar*>(scrollArea->verticalScrollBar());
    tables.known = true;
    return tables;
}

// Text whose bytes are multi-byte UTF-8: captions are decoded as GBK, so it shows garbled.
bool isMultiByteUtf8(const std::string& bytes)
{
    // Pure ASCII reads the same in UTF-8 and GBK, so it never earns a warning.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
    if (ascii)
        return false;
    // Decoding replaces each malformed sequence, so only valid UTF-8 encodes back to its bytes.
    const QByteArray utf8 = QByteArray::fromStdString(bytes);
    // For example the bytes C3 A9 survive the round trip, while a lone C3 is replaced by U+FFFD
    // and comes back as EF BF BD, so it is not counted as UTF-8.
    return QString::fromUtf8(utf8).toUtf8() == utf8;
}

class DescriptionCheck {
public:
    // The report is held by reference and must outlive the check; `haveStyleSheet` decides whether
    // style names are looked up or only counted.
    DescriptionCheck(bool haveStyleSheet, CheckReport& report) : m_haveStyleSheet(haveStyleSheet), m_report(report) {}

    void run(const Json::Value& root)
    {
        // A root that is not an object gets one error and nothing else is checked.
        if (!root.isObject()) {
            add(kError, root, QString(),
                QStringLiteral("expected an object, found %1; nothing is built").arg(found(root)));
            return;
        }
        checkMembers(root, QString(), windowKeys(), m_report);
        // Read before any element is walked, since every caption check depends on it.
        jsonReadBool(root, "utf8", m_utf8Captions);
        // Root-level problems must not carry a previous element's label.
        m_report.setElement(QString());
        const Json::Value* elements = jsonMember(root, "elements");
        if (!elements)
            add(kWarning, root, QStringLiteral("elements"), QStringLiteral("missing; the window stays empty"));
        else if (elements->isArray())
            checkList(*elements, QStringLiteral("elements"), 0, extentOf(root), false);
        checkWindowGeometry(root, m_report);
        // One line for what the unread style sheet hides, not one per name.
        m_report.setElement(QString());
        if (m_uncheckedStyleNames > 0)
            add(kWarning, root, QString(),
                QStringLiteral("%1 style names not checked: no style sheet was read (see above)")
                    .arg(m_uncheckedStyleNames));
    }

private:
    void add(CheckReport::Severity severity, const Json::Value& value, const QString& path, const QString& message)
    {
        m_report.add(severity, &value, path, message);
    }

    static QString join(const QString& path, const QString& key)
    {
        // "" and "elements" give "elements"; "elements[0]" and "child" give "elements[0].child".
        return path.isEmpty() ? key : path + QLatin1Char('.') + key;
    }

    static QString join(const QString& path, const char* key) { return join(path, QString::fromLatin1(key)); }

    // The explicit "w" and "h" of an object; invalid when either is missing.
    static QSize extentOf(const Json::Value& object)
    {
        int width = -1;
        int height = -1;
        // The && stops at a missing "w", so both must be readable for a valid size; the -1 start
        // values are never returned.
        return jsonReadInt(object, "w", width) && jsonReadInt(object, "h", height) ? QSize(width, height) : QSize();
    }

    // `inScrollBarHost`: the list is the children of a control that reads scroll bar elements.
    void checkList(const Json::Value& list, const QString& path, int depth, const QSize& parentExtent,
                   bool inScrollBarHost)
    {
        const Json::ArrayIndex count = list.size();
        // One warning on the list itself; elements past the limit are then never checked.
        if (count > Json::ArrayIndex(kMaxChildrenPerParent))
            add(kWarning, list, path,
                QStringLiteral("%1 elements; only the first %2 are built").arg(count).arg(kMaxChildrenPerParent));
        for (Json::ArrayIndex i = 0; i < count && i < Json::ArrayIndex(kMaxChildrenPerParent); ++i)
            checkElement(list[i], QStringLiteral("%1[%2]").arg(path).arg(i), depth, parentExtent, inScrollBarHost);
    }

    // Depth counts from 0 for top-level elements; the depth test comes first, so elements skipped
    // for depth do not count toward the description's total.
    bool withinLimits(const Json::Value& element, const QString& path, int depth)
    {
        if (depth >= kMaxElementDepth) {
            add(kWarning, element, path,
                QStringLiteral("nested deeper than %1 elements; skipped with its children").arg(kMaxElementDepth));
            return false;
        }
        if (++m_elements > kMaxElementsPerDescription) {
            // Only the first element over the limit is reported; later ones are still counted but
            // skipped silently.
            if (m_elements == kMaxElementsPerDescription + 1)
                add(kWarning, element, path,
                    QStringLiteral("more than %1 elements in the description; this one and all later ones are skipped")
                        .arg(kMaxElementsPerDescription));
            return false;
        }
        return true;
    }

    void checkElement(const Json::Value& element, const QString& path, int depth, const QSize& parentExtent,
                      bool inScrollBarHost)
    {
        // A non-object gets an empty label so the previous element's label does not appear beside
        // its error.
        m_report.setElement(element.isObject() ? CheckReport::labelOf(element) : QString());
        if (!element.isObject()) {
            add(kError, element, path,
                QStringLiteral("expected an element object, found %1; skipped").arg(found(element)));
            return;
        }
        // Placed after the object test, so non-objects do not count toward the element limit.
        if (!withinLimits(element, path, depth))
            return;
        checkMembers(element, path, VTLQControlBase::elementKeys(), m_report);
        const Json::Value* layout = jsonMember(element, "layout");
        if (layout && layout->isObject())
            checkMembers(*layout, join(path, "layout"), VTLQControlBase::layoutKeys(), m_report);
        checkZeroExtent(element, path, "w");
        checkZeroExtent(element, path, "h");
        checkGeometry(element, path, parentExtent);
        checkText(element, "tooltip", join(path, "tooltip"));
        checkNameIsOwn(element, path);
        // Name, tooltip and geometry are checked even for an element whose type fails; styles,
        // attributes, accessibility and children are not, since the loader skips them.
        if (!checkType(element, path, inScrollBarHost))
            return;
        checkStyles(element, path);
        checkAttributes(element, path);
        checkAccessibleName(element, path);
        // Children take this element's explicit "w"/"h" as parent extent, and this type's tables
        // decide whether "qtscrollbar" children are accepted.
        checkList(jsonArray(element, "child"), join(path, "child"), depth + 1, extentOf(element),
                  tablesFor(element["type"].asString()).hostsScrollBars);
    }

    // Code finds a control by its name: a second control of that name is never found.
    void checkNameIsOwn(const Json::Value& element, const QString& path)
    {
        const Json::Value* name = jsonMember(element, "name");
        // Missing, non-string and empty names take no part in the check.
        if (!name || !name->isString() || name->asString().empty())
            return;
        const QString text = QString::fromUtf8(name->asCString());
        const auto first = m_names.constFind(text);
        // Only the first path of each name is kept, so every later duplicate is reported against
        // it: "ok" at elements[0] and again at elements[3].child[1] warns at the second, citing
        // elements[0].
        if (first == m_names.cend())
            m_names.insert(text, path);
        else
            add(kWarning, *name, join(path, "name"),
                QStringLiteral("\"%1\" also names %2; a lookup by name finds only one of them: give each its own")
                    .arg(text, first.value()));
    }

    const ControlTables& tablesFor(const std::string& type)
    {
        auto found = m_tables.find(type);
        if (found == m_tables.end())
            found = m_tables.emplace(type, tablesOf(type)).first;
        return found->second;
    }

    void checkStyles(const Json::Value& element, const QString& path)
    {
        const std::string type = element["type"].asString();
        const ControlTables& tables = tablesFor(type);
        const Json::Value& styles = jsonArray(element, "style");
        for (Json::ArrayIndex i = 0; i < styles.size(); ++i) {
            const QString entryPath = QStringLiteral("%1[%2]").arg(join(path, "style")).arg(i);
            QString name;
            int slot = 0;
            // The branches run in order: a malformed entry is an error; a slot the type does not
            // read is an error listing its slots; only then is the name looked up, or, with no
            // style sheet, counted for the closing summary.
            if (!readStyleEntry(styles[i], name, slot))
                add(kError, styles[i], entryPath,
                    QStringLiteral("expected [style name, 0, slot], found %1; ignored").arg(found(styles[i])));
            else if (tables.known && !tableReadsSlot(tables.styleSlots, slot))
                add(kError, styles[i], entryPath,
                    QStringLiteral("\"%1\" reads no style slot %2; ignored (it reads %3)")
                        .arg(QString::fromStdString(type))
                        .arg(slot)
                        .arg(slotsSummary(tables.styleSlots)));
            else if (tables.known && m_haveStyleSheet)
                checkStyleName(styles[i], entryPath, tables.styleSlots, name, slot);
            else if (tables.known)
                ++m_uncheckedStyleNames;
        }
    }

    // The slot's rows say whether it takes an image style, a font style or both.
    void checkStyleName(const Json::Value& entry, const QString& path, const VTLQStyleSlotTable& table,
                        const QString& name, int slot)
    {
        // A slot may match several rows, so the image and font wishes are OR-ed over all of them.
        bool wantsImage = false;
        bool wantsFont = false;
        for (const VTLQStyleSlot& row : table) {
            wantsImage = wantsImage || (row.matches(slot) && row.images);
            wantsFont = wantsFont || (row.matches(slot) && row.fonts);
        }
        const VTLQStyleSheet& sheet = VTLQResourceManager::instance().styleSheet();
        VTLQImageStyle image;
        VTLQFontStyle font;
        // A slot that takes both kinds is checked against image styles only; the font lookup
        // happens only for slots taking fonts and no images. Either error says when the name
        // exists as the other kind.
        if (wantsImage && !sheet.findImageStyle(name, image))
            add(kError, entry[0], path + QStringLiteral("[0]"),
                undefinedStyle(name, QStringLiteral("image"), sheet.imageStyles().keys(),
                               sheet.fontStyles().contains(name) ? QStringLiteral("a font style") : QString()));
        else if (wantsFont && !wantsImage && !sheet.findFontStyle(name, font))
            add(kError, entry[0], path + QStringLiteral("[0]"),
                undefinedStyle(name, QStringLiteral("font"), sheet.fontStyles().keys(),
                               sheet.imageStyles().contains(name) ? QStringLiteral("an image style") : QString()));
    }

    // `kind` is "image" or "font"; `otherKind` names what the name is instead, when anything.
    static QString undefinedStyle(const QString& name, const QString& kind, const QStringList& defined,
                                  const QString& otherKind)
    {
        // For "btn" wanted as a font but defined as an image style: "\"btn\" is an image style,
        // but this slot takes a font style; ignored". Otherwise a spelling suggestion from the
        // defined names is appended.
        if (!otherKind.isEmpty())
            return QStringLiteral("\"%1\" is %2, but this slot takes %3 %4 style; ignored")
                .arg(name, otherKind, kind == QLatin1String("image") ? QStringLiteral("an") : QStringLiteral("a"),
                     kind);
        return QStringLiteral("style.json defines no %1 style \"%2\"%3; ignored")
            .arg(kind, name, didYouMean(name, defined));
    }

    // Assistive technology names a control by its text, else its tooltip: the control built
    // from the element says what it would hear.
    void checkAccessibleName(const Json::Value& element, const QString& path)
    {
        const std::string type = element["type"].asString();
        // Only types whose sample is interactive are checked, as building a real control from the
        // element costs a widget per element.
        if (!tablesFor(type).interactive)
            return;
        // The control is built from this very element with no parent and destroyed when `widget`
        // goes out of scope; a failed build yields no interface and so no warning.
        const std::unique_ptr<QWidget> widget(VTLQControlRegistry::instance().create(type, element, nullptr).widget);
        const QAccessibleInterface* accessible = accessibleOf(widget.get());
        if (accessible && accessible->text(QAccessible::Name).isEmpty())
            add(kWarning, element, path,
                QStringLiteral("\"%1\" takes clicks or keys but has neither text nor tooltip: assistive technology "
                               "has no name for it; give it a \"tooltip\"")
                    .arg(QString::fromStdString(type)));
    }

    void checkAttributes(const Json::Value& element, const QString& path)
    {
        const std::string type = element["type"].asString();
        const ControlTables& tables = tablesFor(type);
        const Json::Value* attr = jsonMember(element, "attr");
        if (!attr || !attr->isObject())
            return;
        for (const std::string& key : attr->getMemberNames()) {
            const QString name = QString::fromStdString(key);
            const QString keyPath = join(join(path, "attr"), name);
            const int row = int(tables.attributeKeys.indexOf(name));
            // An unknown key on a known type is an error and skipped, which also keeps the -1 row
            // from reaching attributeShapes.at.
            if (tables.known && row < 0) {
                add(kError, (*attr)[key], keyPath,
                    QStringLiteral("\"%1\" reads no such \"attr\" key%2; ignored (it reads %3)")
                        .arg(QString::fromStdString(type), didYouMeanKey(name, tables.attributeKeys),
                             tables.attributeKeys.isEmpty() ? QStringLiteral("none")
                                                            : tables.attributeKeys.join(QStringLiteral(", "))));
                continue;
            }
            // attributeShapes lines up with attributeKeys because tablesOf filled both from the
            // same rows. For an unknown type the shape test is skipped and the value goes straight
            // to checkAttributeValue; for a known type only a value that passes the shape test
            // goes on.
            if (!tables.known || checkValue((*attr)[key], keyPath, tables.attributeShapes.at(row), m_report))
                checkAttributeValue((*attr)[key], keyPath);
        }
    }

    // An attribute naming an image file must resolve; other texts are captions.
    void checkAttributeValue(const Json::Value& value, const QString& path)
    {
        if (!value.isString())
            return;
        const QString text = QString::fromUtf8(value.asCString());
        // A string that does not look like an image path is treated as a caption.
        if (!ImageLookup::looksLikeImagePath(text)) {
            checkTextValue(value, path);
            return;
        }
        const QString problem = ImageLookup::problem(text);
        // A non-empty text from ImageLookup::problem is the error message itself.
        if (!problem.isEmpty())
            add(kError, value, path, problem);
    }

    void checkText(const Json::Value& object, const char* key, const QString& path)
    {
        const Json::Value* value = jsonMember(object, key);
        if (value && value->isString())
            checkTextValue(*value, path);
    }

    void checkTextValue(const Json::Value& value, const QString& path)
    {
        const std::string bytes = value.asString();
        // Warns only when the root did not declare "utf8" and the bytes are valid multi-byte
        // UTF-8, showing what decodeText makes of them.
        if (!m_utf8Captions && isMultiByteUtf8(bytes))
            add(kWarning, value, path,
                QStringLiteral("text is multi-byte UTF-8, but captions are decoded as GBK: it shows as \"%1\"; "
                               "declare the captions UTF-8 with \"utf8\": true at the root, or save the "
                               "description in GBK")
                    .arg(decodeText(bytes.c_str())));
    }

    // Values beyond the range are said by checkMembers.
    void checkZeroExtent(const Json::Value& element, const QString& path, const char* key)
    {
        int extent = 0;
        // Only an exact 0 is warned about here.
        if (jsonReadInt(element, key, extent) && extent == 0)
            add(kWarning, element[key], join(path, key),
                QStringLiteral("the control's %1 is 0; it cannot be seen")
                    .arg(QLatin1String(key) == QLatin1String("w") ? QStringLiteral("width")
                                                                  : QStringLiteral("height")));
    }

    // Fixed geometry (no "layout") against the parent's fixed size.
    void checkGeometry(const Json::Value& element, const QString& path, const QSize& parentExtent)
    {
        int x = 0;
        int y = 0;
        const QSize size = extentOf(element);
        // Skipped for laid-out elements, an unknown parent extent, a missing or empty own extent
        // (width or height 0 or less) and a missing "x" or "y".
        if (jsonHas(element, "layout") || !parentExtent.isValid() || !size.isValid() || size.isEmpty() ||
            !jsonReadInt(element, "x", x) || !jsonReadInt(element, "y", y))
            return;
        // Within the loader's bounds, as the loader places the control: sums cannot overflow.
        const QSize largest(kMaxControlExtent, kMaxControlExtent);
        // With a parent of 100x50, a control at (90, 10) of 20x20 spans x 90..109 and is reported
        // as partly outside; at (200, 0) it is wholly outside. The message shows the unclamped
        // values.
        const QRect rect(
            QPoint(std::clamp(x, -kMaxCoordinate, kMaxCoordinate), std::clamp(y, -kMaxCoordinate, kMaxCoordinate)),
            size.boundedTo(largest));
        const QRect parent(QPoint(0, 0), parentExtent.boundedTo(largest));
        if (parent.contains(rect))
            return;
        add(kWarning, element, path,
            QStringLiteral("the control (%1, %2, %3x%4) lies %5 outside its parent (%6x%7)")
                .arg(x)
                .arg(y)
                .arg(size.width())
                .arg(size.height())
                .arg(parent.intersects(rect) ? QStringLiteral("partly") : QStringLiteral("wholly"))
                .arg(parentExtent.width())
                .arg(parentExtent.height()));
    }

    // False when the loader skips the element and its children.
    bool checkType(const Json::Value& element, const QString& path, bool inScrollBarHost)
    {
        // A missing "type" is an error, and the element and its children are skipped.
        const Json::Value* value = jsonMember(element, "type");
        if (!value) {
            add(kError, element, path, QStringLiteral("no \"type\"; skipped with its children"));
            return false;
        }
        if (!value->isString())
            return false; // said by checkMembers
        const std::string type = value->asString();
        // Scroll bar elements belong to the control that holds them; the loader builds none.
        if (type == "qtscrollbar") {
            if (!inScrollBarHost)
                add(kWarning, *value, join(path, "type"),
                    QStringLiteral("a \"qtscrollbar\" is read only as a scroll bar of the scrollable control that "
                                   "holds it (a list, table, tree, text edit, scroll view or map view); skipped"));
            return false;
        }
        if (VTLQControlRegistry::instance().isRegistered(type.c_str()))
            return true;
        const QString name = QString::fromStdString(type);
        const QString twin = caseTwin(name);
        // A case twin is suggested before the nearest registered names, as it is the likelier
        // slip.
        add(kError, *value, join(path, "type"),
            QStringLiteral("unknown type \"%1\"%2; skipped with its children")
                .arg(name, twin.isEmpty() ? didYouMean(name, registeredTypes())
                                          : QStringLiteral(" (names are case-sensitive: \"%1\"?)").arg(twin)));
        return false;
    }

    const bool m_haveStyleSheet;
    CheckReport& m_report;
    // Elements counted by withinLimits across the whole description.
    int m_elements = 0;
    bool m_utf8Captions = false;     // the root's "utf8"
    QHash<QString, QString> m_names; // the path of the first element of each name
    // Style entries left unchecked for want of a style sheet, reported as one line at the end of
    // run.
    int m_uncheckedStyleNames = 0;
    std::map<std::string, ControlTables> m_tables;
};

} // namespace

void checkDescription(const Json::Value& root, bool haveStyleSheet, CheckReport& report)
{
    // A fresh checker per call, so names, counts and the per-type cache start empty each time.
    DescriptionCheck(haveStyleSheet, report).run(root);
}

} // namespace VTLQtTools
