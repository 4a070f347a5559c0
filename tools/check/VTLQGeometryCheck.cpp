#include "VTLQGeometryCheck.h"

#include "IVTLQControlBase.h"
#include "VTLQCheckReport.h"
#include "VTLQContainer.h"
#include "VTLQControlBase.h"
#include "VTLQControlBaseImpl.h"
#include "VTLQControlRegistry.h"
#include "VTLQControlSample.h"
#include "VTLQGroupBox.h"
#include "VTLQImageLookup.h"
#include "VTLQJson.h"
#include "VTLQJsonKinds.h"
#include "VTLQLabel.h"
#include "VTLQLabelEx.h"
#include "VTLQLimits.h"
#include "VTLQPainting.h"
#include "VTLQPartsCheck.h"
#include "VTLQPushButton.h"
#include "VTLQResourceManager.h"
#include "VTLQScrollBar.h"
#include "VTLQSiblingOverlaps.h"
#include "VTLQTabWidget.h"

#include <QWidget>

#include <json/value.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace VTLQtTools {

namespace {

using namespace VTLQtLib;

constexpr CheckReport::Severity kError = CheckReport::Error;
constexpr CheckReport::Severity kWarning = CheckReport::Warning;

// An image this many times larger than where it is painted, in both sides, is reported.
constexpr int kFarLarger = 4;

QString quoted(const QStringList& keys)
{
    return QLatin1Char('"') + keys.join(QStringLiteral("\", \"")) + QLatin1Char('"');
}

// The element keys among `keys` that `element` has.
QStringList presentKeys(const Json::Value& element, std::initializer_list<const char*> keys)
{
    QStringList present;
    for (const char* key : keys) {
        if (jsonHas(element, key))
            present << QLatin1String(key);
    }
    return present;
}

QString ignored(const QStringList& keys, const QString& why)
{
    return QStringLiteral("%1 %2 ignored (%3)")
        .arg(quoted(keys), keys.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"), why);
}

// One side of an anchored layout's size: the element's "w" (or "h") is the size unless the
// layout has a margin "r" (or "b"), which replaces it, or a size type 1, which reads it as
// that margin. Empty when the element's key means what it says.
struct AnchoredSide {
    const char* size;
    const char* margin;
    const char* sizeType;
    const char* extent;
    const char* edge;

    QString fate(const Json::Value& element, const Json::Value& layout) const
    {
        int type = 0;
        jsonReadInt(layout, sizeType, type);
        if (!jsonHas(element, size))
            return QString();
        if (jsonHas(layout, margin))
            return ignored({QLatin1String(size)},
                           QStringLiteral("the layout's \"%1\" sets the %2").arg(margin, extent));
        if (type == 1)
            return QStringLiteral("\"%1\" is read as the margin to the parent's %2 edge (\"%3\": 1 stretches the %4)")
                .arg(size, edge, sizeType, extent);
        return QString();
    }
};

// How a "layout" of `kind` overrides the fixed geometry the element also gives; empty when
// it does not.
QStringList replacedGeometry(const Json::Value& element, const Json::Value& layout, int kind)
{
    if (kind == VTLQControlBase::AnchorLayout) {
        QStringList fates;
        const QStringList position = presentKeys(element, {"x", "y"});
        if (!position.isEmpty())
            fates << ignored(position,
                             QStringLiteral("the layout's \"x\", \"y\", \"hor\" and \"ver\" place the control"));
        fates << AnchoredSide{"w", "r", "wType", "width", "right"}.fate(element, layout)
              << AnchoredSide{"h", "b", "hType", "height", "bottom"}.fate(element, layout);
        fates.removeAll(QString());
        return fates;
    }
    const QStringList fixed = presentKeys(element, {"x", "y", "w", "h"});
    if (fixed.isEmpty())
        return {};
    if (kind == VTLQControlBase::MarginLayout)
        return {ignored(fixed, QStringLiteral("the layout's margins \"x\", \"y\", \"r\", \"b\" place the control"))};
    if (kind == VTLQControlBase::ManualLayout)
        return {ignored(fixed, QStringLiteral("a layout of type 2 leaves the control where program code puts it"))};
    return {};
}

// A sibling with fixed geometry, for the overlap search.
struct Placed {
    QRect rect;
    const Json::Value* element;
    QString path;
    QString label;
};

class GeometryCheck {
public:
    explicit GeometryCheck(CheckReport& report) : m_report(report) {}

    void run(const Json::Value& root)
    {
        int width = -1;
        int height = -1;
        const bool sized = jsonReadInt(root, "w", width) && jsonReadInt(root, "h", height) && width >= 0 &&
                           height >= 0 && width <= kMaxWindowExtent && height <= kMaxWindowExtent;
        checkList(jsonArray(root, "elements"), QStringLiteral("elements"), 0, sized ? QSize(width, height) : QSize(),
                  false);
        m_report.setElement(QString());
    }

private:
    void add(CheckReport::Severity severity, const Json::Value& value, const QString& path, const QString& message)
    {
        m_report.add(severity, &value, path, message);
    }

    // `arranged`: the parent moves its children itself, so their fixed places do not hold.
    void checkList(const Json::Value& list, const QString& path, int depth, const QSize& parentSize, bool arranged)
    {
        if (depth >= kMaxElementDepth)
            return;
        std::vector<Placed> placed;
        const Json::ArrayIndex count = std::min(list.size(), Json::ArrayIndex(kMaxChildrenPerParent));
        for (Json::ArrayIndex i = 0; i < count && m_elements < kMaxElementsPerDescription; ++i) {
            const Json::Value& element = list[i];
            const QString elementPath = QStringLiteral("%1[%2]").arg(path).arg(i);
            if (element.isObject())
                m_report.setElement(CheckReport::labelOf(element));
            if (isScrollBar(element))
                checkScrollBarImages(element, elementPath);
            if (!isBuilt(element))
                continue;
            ++m_elements;
            QWidget parent;
            parent.resize(parentSize.isValid() ? parentSize : QSize(0, 0));
            const PlacedControl control = build(element, elementPath, parent, parentSize.isValid());
            checkElement(control);
            // A hidden sibling covers nothing: pages shown in turn may share one place.
            if (control.size.isValid() && !jsonHas(element, "layout") && !control.widget->isHidden())
                placed.push_back({control.widget->geometry(), &element, elementPath, CheckReport::labelOf(element)});
            checkList(jsonArray(element, "child"), elementPath + QStringLiteral(".child"), depth + 1, control.size,
                      arrangesChildren(control.impl));
        }
        if (m_report.strict() && !arranged)
            checkOverlaps(placed);
    }

    static bool isScrollBar(const Json::Value& element)
    {
        std::string_view type;
        return jsonReadStringView(element, "type", type) && type == "qtscrollbar";
    }

    // The loader builds the element (scroll bar elements belong to the control that holds them).
    static bool isBuilt(const Json::Value& element)
    {
        std::string type;
        return jsonReadString(element, "type", type) && type != "qtscrollbar" &&
               VTLQControlRegistry::instance().isRegistered(type.c_str());
    }

    static bool arrangesChildren(const VTLQControlBaseImpl* impl)
    {
        const auto* container = dynamic_cast<const VTLQContainerImpl*>(impl);
        return container && container->childLayout != VTLQContainerImpl::NoArrangement;
    }

    // The control of `element` built in `parent` and placed there by its layout.
    static PlacedControl build(const Json::Value& element, const QString& path, QWidget& parent, bool parentKnown)
    {
        PlacedControl control{element, path, nullptr, nullptr, QSize()};
        const VTLQCreatedControl created =
            VTLQControlRegistry::instance().create(element["type"].asString(), element, &parent);
        if (!created.control)
            return control;
        control.widget = created.widget;
        control.impl = created.control->impl();
        VTLQControlBase* base = created.control->controlBase();
        base->applyLayout();
        if (sizeIsKnown(*base, parentKnown))
            control.size = created.widget->size();
        return control;
    }

    static bool sizeIsKnown(const VTLQControlBase& base, bool parentKnown)
    {
        switch (base.layoutKind) {
        case VTLQControlBase::FixedLayout: return true;
        case VTLQControlBase::AnchorLayout: return parentKnown || (base.params[2] == 0 && base.params[3] == 0);
        case VTLQControlBase::MarginLayout: return parentKnown;
        default: return false;
        }
    }

    void checkElement(const PlacedControl& control)
    {
        checkLayoutAgainstGeometry(control.element, control.path);
        if (!control.impl || !control.size.isValid())
            return;
        if (control.size.isEmpty()) {
            checkLaidOutEmpty(control);
            return;
        }
        checkImages(control.element, control.path, control.impl->styleSlots(), control.size, QString());
        checkParts(control, m_report);
        if (m_report.strict())
            checkCaptions(control);
    }

    void checkLayoutAgainstGeometry(const Json::Value& element, const QString& path)
    {
        const Json::Value* layout = jsonMember(element, "layout");
        if (!layout || !layout->isObject())
            return;
        int kind = VTLQControlBase::AnchorLayout;
        jsonReadInt(*layout, "type", kind);
        const QString layoutPath = path + QStringLiteral(".layout");
        if (kind == VTLQControlBase::FixedLayout) {
            add(kError, *layout, layoutPath,
                QStringLiteral("a layout of type 3 reads no geometry: the control is 0x0 at (0, 0); leave the "
                               "\"layout\" out to place it by \"x\", \"y\", \"w\", \"h\""));
            return;
        }
        const QStringList replaced = replacedGeometry(element, *layout, kind);
        if (!replaced.isEmpty())
            add(kWarning, *layout, layoutPath,
                QStringLiteral("the layout (type %1) wins over the fixed geometry: %2")
                    .arg(kind)
                    .arg(replaced.join(QStringLiteral("; "))));
    }

    // A side that the layout stretches to the parent and its margins leave at 0 (a "w" or "h"
    // of 0 is reported where it is written; a missing one is the control's choice).
    void checkLaidOutEmpty(const PlacedControl& control)
    {
        const VTLQControlBase* base = controlOf(control.widget)->controlBase();
        const bool margins = base->layoutKind == VTLQControlBase::MarginLayout;
        const bool anchored = base->layoutKind == VTLQControlBase::AnchorLayout;
        const bool widthStretched = margins || (anchored && base->params[2] == 1);
        const bool heightStretched = margins || (anchored && base->params[3] == 1);
        if ((control.width() == 0 && widthStretched) || (control.height() == 0 && heightStretched))
            add(kWarning, control.element["layout"], control.path + QStringLiteral(".layout"),
                QStringLiteral("the layout's margins leave the control %1x%2 at the window's described size; it "
                               "cannot be seen")
                    .arg(control.width())
                    .arg(control.height()));
    }

    // Images of the element's image styles against the size they are painted at; `where`
    // says what that size is when it is not the control's.
    void checkImages(const Json::Value& element, const QString& path, const VTLQStyleSlotTable& table,
                     const QSize& painted, const QString& where)
    {
        const Json::Value& styles = jsonArray(element, "style");
        for (Json::ArrayIndex i = 0; i < styles.size(); ++i) {
            QString name;
            int slot = 0;
            VTLQImageStyle style;
            if (!readStyleEntry(styles[i], name, slot) || !takesImages(table, slot) ||
                !VTLQResourceManager::instance().styleSheet().findImageStyle(name, style) || !style.draw ||
                style.colourOnly || style.imageName.isEmpty())
                continue;
            const QSize image = ImageLookup::size(style.imageName);
            if (image.width() >= kFarLarger * painted.width() && image.height() >= kFarLarger * painted.height())
                add(kWarning, styles[i], QStringLiteral("%1.style[%2]").arg(path).arg(i),
                    QStringLiteral("the image \"%1\" of style \"%2\" is %3x%4 but painted at %5x%6%7: shrunk more "
                                   "than %8 times each way; draw it near the size it is painted at")
                        .arg(style.imageName, name)
                        .arg(image.width())
                        .arg(image.height())
                        .arg(painted.width())
                        .arg(painted.height())
                        .arg(where)
                        .arg(kFarLarger));
        }
    }

    static bool takesImages(const VTLQStyleSlotTable& table, int slot)
    {
        return std::any_of(table.cbegin(), table.cend(),
                           [slot](const VTLQStyleSlot& row) { return row.images && row.matches(slot); });
    }

    // A bar's parts are painted across its thickness: an arrow, or the shortest thumb, is a
    // square of it.
    void checkScrollBarImages(const Json::Value& element, const QString& path)
    {
        bool horizontal = false;
        const Json::Value* attr = jsonMember(element, "attr");
        if (attr)
            jsonReadBool(*attr, "hor", horizontal);
        int thickness = 0;
        if (!jsonReadInt(element, horizontal ? "h" : "w", thickness) || thickness <= 0)
            return;
        const ControlSample bar("qtscrollbar");
        if (auto* impl = dynamic_cast<VTLQScrollBarImpl*>(bar.impl()))
            checkImages(element, path, impl->subObjectSlots(), QSize(thickness, thickness),
                        QStringLiteral(" (a bar %1 pixels thick: its arrows and shortest thumb)").arg(thickness));
    }

    // The captions the control shows and the width each has, in the font of its text slot.
    void checkCaptions(const PlacedControl& control)
    {
        bool shown = true;
        const Json::Value* attr = jsonMember(control.element, "attr");
        if (attr && jsonReadBool(*attr, "showText", shown) && !shown)
            return;
        const VTLQFontStyle* font = captionFont(control.impl->styleSlots());
        if (!font)
            return;
        const Json::Value& at = attr && jsonHas(*attr, "text") ? (*attr)["text"] : control.element;
        const QString path = &at == &control.element ? control.path : control.path + QStringLiteral(".attr.text");
        for (const auto& caption : captionsOf(control)) {
            const int width = textSize(*font, caption.first).width();
            if (!caption.first.isEmpty() && width > caption.second)
                add(kWarning, at, path,
                    QStringLiteral("the caption \"%1\" is %2 pixels wide in its font (%3 px \"%4\"), but the control "
                                   "gives it %5: %6 pixels too many; it shows cut short")
                        .arg(shortened(caption.first))
                        .arg(width)
                        .arg(font->size)
                        .arg(font->family)
                        .arg(caption.second)
                        .arg(width - caption.second));
        }
    }

    // The font record of the first row that takes font styles, as the element left it.
    static const VTLQFontStyle* captionFont(const VTLQStyleSlotTable& table)
    {
        const auto row =
            std::find_if(table.cbegin(), table.cend(), [](const VTLQStyleSlot& slot) { return slot.fonts; });
        return row == table.cend() ? nullptr : row->fonts;
    }

    // Each caption with the room the control gives it: text is elided 2 pixels before the
    // end of the rectangle it is drawn in, and each tab has its own length.
    static std::vector<std::pair<QString, int>> captionsOf(const PlacedControl& control)
    {
        const VTLQControlBaseImpl* impl = control.impl;
        if (const auto* tabs = dynamic_cast<const VTLQTabWidgetImpl*>(impl)) {
            std::vector<std::pair<QString, int>> captions;
            for (const QString& item : tabs->items)
                captions.emplace_back(item, (tabs->vertical ? control.width() : tabs->itemSize) - 2);
            return captions;
        }
        const std::optional<int> room = captionRoom(impl, control.width());
        if (!room)
            return {};
        return {{impl->caption(), *room}};
    }

    // The room of a control's one caption where it is not the elision width of the whole
    // control; none for text that wraps.
    static std::optional<int> captionRoom(const VTLQControlBaseImpl* impl, int width)
    {
        using Room = std::optional<int> (*)(const VTLQControlBaseImpl*, int);
        static const std::pair<bool (*)(const VTLQControlBaseImpl*), Room> rooms[] = {
            {isA<VTLQPushButtonImpl>,
             [](const VTLQControlBaseImpl* button, int w) -> std::optional<int> {
                 return w - 2 - boundedOffset(static_cast<const VTLQPushButtonImpl*>(button)->textX);
             }},
            // QLabel elides at its edge.
            {isA<VTLQLabelImpl>, [](const VTLQControlBaseImpl*, int w) -> std::optional<int> { return w; }},
            // The title sits between the frame's gap at the left and its line at the right.
            {isA<VTLQGroupBoxImpl>, [](const VTLQControlBaseImpl*, int w) -> std::optional<int> { return w - 9; }},
            {isA<VTLQLabelExImpl>, [](const VTLQControlBaseImpl*, int) -> std::optional<int> { return std::nullopt; }},
        };
        for (const auto& room : rooms) {
            if (room.first(impl))
                return room.second(impl, width);
        }
        return width - 2;
    }

    void checkOverlaps(const std::vector<Placed>& placed)
    {
        std::vector<QRect> rects;
        for (const Placed& sibling : placed)
            rects.push_back(sibling.rect);
        for (const auto& pair : overlappingPairs(rects))
            reportOverlap(placed[pair.first], placed[pair.second]);
    }

    // Said at the later of the two in the description: it is drawn over the other.
    void reportOverlap(const Placed& a, const Placed& b)
    {
        const bool aLater = a.element->getOffsetStart() > b.element->getOffsetStart();
        const Placed& over = aLater ? a : b;
        const Placed& under = aLater ? b : a;
        const QRect common = over.rect.intersected(under.rect);
        m_report.setElement(over.label);
        add(kWarning, *over.element, over.path,
            QStringLiteral("covers %1x%2 at (%3, %4) of its sibling %5 (%6)")
                .arg(common.width())
                .arg(common.height())
                .arg(common.x())
                .arg(common.y())
                .arg(under.path, under.label));
    }

    CheckReport& m_report;
    int m_elements = 0;
};

} // namespace

void checkWindowGeometry(const Json::Value& root, CheckReport& report)
{
    if (root.isObject())
        GeometryCheck(report).run(root);
}

} // namespace VTLQtTools
