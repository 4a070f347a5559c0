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
#include "VTLQItemViewImpl.h"
#include "VTLQJson.h"
#include "VTLQLCDNumber.h"
#include "VTLQLabel.h"
#include "VTLQLabelEx.h"
#include "VTLQLimits.h"
#include "VTLQPainting.h"
#include "VTLQPushButton.h"
#include "VTLQResourceManager.h"
#include "VTLQScrollBar.h"
#include "VTLQSlider.h"
#include "VTLQSwitch.h"
#include "VTLQTabWidget.h"

#include <QHash>
#include <QImage>
#include <QLCDNumber>
#include <QWidget>

#include <json/value.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <queue>
#include <vector>

namespace VTLQtTools {

namespace {

using namespace VTLQtLib;

constexpr CheckReport::Severity kError = CheckReport::Error;
constexpr CheckReport::Severity kWarning = CheckReport::Warning;

// An image this many times larger than where it is painted, in both sides, is reported.
constexpr int kFarLarger = 4;

// A caption as messages quote it: a long one cut to its start.
QString shortened(const QString& text)
{
    constexpr int kQuoted = 40;
    return text.size() <= kQuoted ? text : text.left(kQuoted) + QChar(0x2026);
}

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

// True for a character that a seven-segment display draws (as itself, or as a mark): asked
// of QLCDNumber itself, which draws none beyond ASCII.
bool lcdDraws(QChar character)
{
    if (character.unicode() > 0x7f)
        return false;
    static QHash<QChar, bool> known;
    const auto found = known.constFind(character);
    if (found != known.cend())
        return found.value();
    auto picture = [](const QString& text) {
        QLCDNumber lcd(1);
        lcd.resize(20, 30);
        lcd.display(text);
        return lcd.grab().toImage();
    };
    static const QImage blank = picture(QStringLiteral(" "));
    return *known.insert(character, character == QLatin1Char(' ') || picture(QString(character)) != blank);
}

// A control built from its element and placed in a parent of the parent's described size.
struct Control {
    const Json::Value& element;
    QString path;
    std::unique_ptr<QWidget> parent;
    QWidget* widget = nullptr;
    VTLQControlBaseImpl* impl = nullptr;
    QSize size; // invalid when it depends on a size the description does not give

    int width() const { return size.width(); }
    int height() const { return size.height(); }
};

// A sibling with fixed geometry, for the overlap sweep.
struct Placed {
    QRect rect;
    const Json::Value* element;
    QString path;
    QString label;
};

// The vertical spans of the rectangles that a sweep from left to right has open, in a tree
// of the lowest bottom edge over the ranks of their top edges: which open rectangle meets
// the rows of a new one, in logarithmic time however many are open.
class OpenSpans {
public:
    explicit OpenSpans(const std::vector<Placed>& placed) : m_placed(placed), m_size(placed.size())
    {
        std::vector<std::size_t> byTop(m_size);
        std::iota(byTop.begin(), byTop.end(), std::size_t(0));
        std::stable_sort(byTop.begin(), byTop.end(), [&placed](std::size_t a, std::size_t b) {
            return placed[a].rect.top() < placed[b].rect.top();
        });
        m_rank.resize(m_size);
        for (std::size_t rank = 0; rank < m_size; ++rank) {
            m_rank[byTop[rank]] = rank;
            m_tops.push_back(placed[byTop[rank]].rect.top());
        }
        m_tree.resize(2 * m_size);
    }

    void open(std::size_t index) { set(index, {bottomOf(m_placed[index].rect), index}); }
    void close(std::size_t index) { set(index, Span()); }

    // An open rectangle whose rows meet those of `rect`.
    std::optional<std::size_t> meeting(const QRect& rect) const
    {
        // The open ones that start above the rect's bottom; the lowest of them reaches it if any does.
        std::size_t from = m_size;
        std::size_t to =
            m_size + std::size_t(std::lower_bound(m_tops.cbegin(), m_tops.cend(), bottomOf(rect)) - m_tops.cbegin());
        Span lowest;
        for (; from < to; from /= 2, to /= 2) {
            if (from % 2 == 1)
                lowest = std::max(lowest, m_tree[from++]);
            if (to % 2 == 1)
                lowest = std::max(lowest, m_tree[--to]);
        }
        return lowest.bottom > rect.top() ? std::optional<std::size_t>(lowest.index) : std::nullopt;
    }

private:
    struct Span {
        qint64 bottom = std::numeric_limits<qint64>::min();
        std::size_t index = 0;
        bool operator<(const Span& other) const { return bottom < other.bottom; }
    };

    static qint64 bottomOf(const QRect& rect) { return qint64(rect.top()) + rect.height(); }

    void set(std::size_t index, const Span& span)
    {
        std::size_t node = m_size + m_rank[index];
        m_tree[node] = span;
        for (node /= 2; node > 0; node /= 2)
            m_tree[node] = std::max(m_tree[2 * node], m_tree[2 * node + 1]);
    }

    const std::vector<Placed>& m_placed;
    const std::size_t m_size;
    std::vector<std::size_t> m_rank; // by index in m_placed
    std::vector<int> m_tops;         // by rank
    std::vector<Span> m_tree;        // leaves by rank from m_size on
};

template <class Impl>
bool isA(const VTLQControlBaseImpl* impl)
{
    return dynamic_cast<const Impl*>(impl) != nullptr;
}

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
            const Control control = build(element, elementPath, parentSize);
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

    static Control build(const Json::Value& element, const QString& path, const QSize& parentSize)
    {
        Control control{element, path, std::make_unique<QWidget>(), nullptr, nullptr, QSize()};
        control.parent->resize(parentSize.isValid() ? parentSize : QSize(0, 0));
        const VTLQCreatedControl created =
            VTLQControlRegistry::instance().create(element["type"].asString(), element, control.parent.get());
        if (!created.control)
            return control;
        control.widget = created.widget;
        control.impl = created.control->impl();
        VTLQControlBase* base = created.control->controlBase();
        base->applyLayout();
        if (sizeIsKnown(*base, parentSize.isValid()))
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

    void checkElement(const Control& control)
    {
        checkLayoutAgainstGeometry(control.element, control.path);
        if (!control.impl || !control.size.isValid() || control.size.isEmpty())
            return;
        checkImages(control.element, control.path, control.impl->styleSlots(), control.size, QString());
        checkParts(control);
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

    // Parts that the control's geometry makes vanish, by the kind of control.
    void checkParts(const Control& control)
    {
        using Rule = void (GeometryCheck::*)(const Control&);
        static const std::pair<bool (*)(const VTLQControlBaseImpl*), Rule> rules[] = {
            {isA<VTLQSliderImpl>, &GeometryCheck::checkSlider},
            {isA<VTLQSwitchImpl>, &GeometryCheck::checkSwitch},
            {isA<VTLQTabWidgetImpl>, &GeometryCheck::checkTabs},
            {isA<VTLQItemViewImpl>, &GeometryCheck::checkItemRows},
            {isA<VTLQLCDNumberImpl>, &GeometryCheck::checkLcdText},
        };
        for (const auto& rule : rules) {
            if (rule.first(control.impl))
                (this->*rule.second)(control);
        }
    }

    void checkSlider(const Control& control)
    {
        const auto* impl = static_cast<const VTLQSliderImpl*>(control.impl);
        const bool horizontal = qobject_cast<QSlider*>(control.widget)->orientation() == Qt::Horizontal;
        const int along = horizontal ? control.width() : control.height();
        const int across = horizontal ? control.height() : control.width();
        const int knob = horizontal ? impl->thumbW : impl->thumbH;
        const QString kind = horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical");
        if (along <= knob)
            add(kError, control.element, control.path,
                QStringLiteral("the %1 slider is %2 pixels long and its knob %3: the knob cannot move")
                    .arg(kind)
                    .arg(along)
                    .arg(knob));
        else if (along < across)
            add(kWarning, control.element, control.path,
                QStringLiteral("a %1 slider in a %2x%3 box runs along its short side (%4 pixels); set \"isHor\": "
                               "%5, or swap \"w\" and \"h\"")
                    .arg(kind)
                    .arg(control.width())
                    .arg(control.height())
                    .arg(along)
                    .arg(horizontal ? QStringLiteral("false") : QStringLiteral("true")));
    }

    void checkSwitch(const Control& control)
    {
        const auto* impl = static_cast<const VTLQSwitchImpl*>(control.impl);
        const QSize knob = impl->knobSize;
        if (control.width() - 2 * impl->margin - knob.width() <= 0)
            add(kError, control.element, control.path,
                QStringLiteral("the switch is %1 pixels wide and its knob %2 with a margin of %3 at each side: the "
                               "knob cannot slide, so on and off look alike")
                    .arg(control.width())
                    .arg(knob.width())
                    .arg(impl->margin));
        else if (knob.height() + 2 * impl->margin > control.height())
            add(kWarning, control.element, control.path,
                QStringLiteral("the knob is %1 pixels high with a margin of %2 above and below, but the switch only "
                               "%3: the knob is cut")
                    .arg(knob.height())
                    .arg(impl->margin)
                    .arg(control.height()));
    }

    void checkTabs(const Control& control)
    {
        const auto* impl = static_cast<const VTLQTabWidgetImpl*>(control.impl);
        const int length = impl->vertical ? control.height() : control.width();
        const int tabs = int(impl->items.size());
        if (tabs == 0)
            return;
        if (impl->itemSize <= 0) {
            add(kError, control.element, control.path,
                QStringLiteral("tabs of length %1 (\"itemSize\") cannot be seen").arg(impl->itemSize));
            return;
        }
        const int step = impl->itemSize + impl->itemSpace;
        const int shown = step > 0 ? std::min(tabs, (length + step - 1) / step) : tabs;
        if (shown < tabs)
            add(kError, control.element, control.path,
                QStringLiteral("%1 of %2 tabs (from \"%3\" on) lie beyond the strip's %4 pixels: they never show")
                    .arg(tabs - shown)
                    .arg(tabs)
                    .arg(shortened(impl->items.at(shown)))
                    .arg(length));
        else if (qint64(tabs - 1) * step + impl->itemSize > length)
            add(kWarning, control.element, control.path,
                QStringLiteral("the last tab, \"%1\", is cut by the strip's end at %2 pixels")
                    .arg(shortened(impl->items.last()))
                    .arg(length));
    }

    void checkItemRows(const Control& control)
    {
        const int row = static_cast<const VTLQItemViewImpl*>(control.impl)->skin.effectiveItemHeight();
        if (row < 0)
            add(kError, control.element, control.path,
                QStringLiteral("items of height %1 (\"itemHeight\") cannot be seen").arg(row));
        else if (row > control.height())
            add(kWarning, control.element, control.path,
                QStringLiteral("an item (\"itemHeight\" %1) is higher than the view (%2): none shows whole")
                    .arg(row)
                    .arg(control.height()));
    }

    void checkLcdText(const Control& control)
    {
        const Json::Value* attr = jsonMember(control.element, "attr");
        const Json::Value* value = attr ? jsonMember(*attr, "text") : nullptr;
        if (!value || !value->isString())
            return;
        const QString text = QString::fromStdString(value->asString());
        const QString path = control.path + QStringLiteral(".attr.text");
        QString undrawn;
        for (const QChar character : text) {
            if (!lcdDraws(character) && !undrawn.contains(character))
                undrawn += character;
        }
        if (!undrawn.isEmpty())
            add(kWarning, *value, path,
                QStringLiteral("a seven-segment display cannot draw \"%1\" of \"%2\" and leaves it blank")
                    .arg(undrawn, shortened(text)));
        const auto* lcd = qobject_cast<QLCDNumber*>(control.widget);
        const int places = int(text.size() - (lcd->smallDecimalPoint() ? text.count(QLatin1Char('.')) : 0));
        if (places > lcd->digitCount())
            add(kWarning, *value, path,
                QStringLiteral("\"%1\" takes %2 digits, but the display has %3 (\"digitCount\"): only \"%4\" shows")
                    .arg(shortened(text))
                    .arg(places)
                    .arg(lcd->digitCount())
                    .arg(shortened(text.right(lcd->digitCount()))));
    }

    // The captions the control shows and the width each has, in the font of its text slot.
    void checkCaptions(const Control& control)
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
    static std::vector<std::pair<QString, int>> captionsOf(const Control& control)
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

    // Siblings with fixed geometry that overlap, found in one sweep from left to right: each
    // rectangle is reported with one of the open rectangles (begun at or left of it, not yet
    // ended) that it meets, so every one that overlaps an earlier one in the sweep is named.
    void checkOverlaps(std::vector<Placed>& placed)
    {
        placed.erase(std::remove_if(placed.begin(), placed.end(), [](const Placed& p) { return p.rect.isEmpty(); }),
                     placed.end());
        std::stable_sort(placed.begin(), placed.end(),
                         [](const Placed& a, const Placed& b) { return a.rect.left() < b.rect.left(); });
        OpenSpans open(placed);
        using Ending = std::pair<int, std::size_t>;
        std::priority_queue<Ending, std::vector<Ending>, std::greater<Ending>> endings; // right edge, index
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const QRect& rect = placed[i].rect;
            for (; !endings.empty() && endings.top().first <= rect.left(); endings.pop())
                open.close(endings.top().second);
            if (const auto met = open.meeting(rect))
                reportOverlap(placed[i], placed[*met]);
            open.open(i);
            endings.emplace(rect.left() + rect.width(), i);
        }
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
