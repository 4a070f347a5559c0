#include "VTLQControlBase.h"

#include "IVTLQControlBase.h"
#include "VTLQJson.h"
#include "VTLQLimits.h"

#include <QWidget>

#include <algorithm>
#include <array>

namespace VTLQtLib {

namespace {

enum AnchorParam { Hor, Ver, WType, HType, X, Y, WOrR, HOrB };

int clampCoordinate(int value)
{
    return std::clamp(value, -kMaxCoordinate, kMaxCoordinate);
}

// The rows of the element and layout key tables, each object read in one pass over its
// members instead of one look-up by name per key.
enum ElementKey {
    ElementTypeKey,
    NameKey,
    TooltipKey,
    VisibilityKey,
    EnableKey,
    LayoutKey,
    XKey,
    YKey,
    WKey,
    HKey,
    AttrKey,
    StyleKey,
    ChildKey,
    ElementKeys
};
enum LayoutKey { TypeKey, LayoutXKey, LayoutYKey, RKey, BKey, HorKey, VerKey, WTypeKey, HTypeKey, LayoutKeys };

template <std::size_t N>
using Members = std::array<const Json::Value*, N>;
static_assert(std::is_same_v<Members<ElementKeys>, std::array<const Json::Value*, 13>>, "ElementMembers");
static_assert(std::is_same_v<Members<LayoutKeys>, std::array<const Json::Value*, 9>>, "LayoutMembers");

// The members of `object` named by the rows of the table `index` was made of, null where there
// is none (or no object).
template <std::size_t N>
Members<N> findMembers(const Json::Value& object, const VTLQKeyIndex& index)
{
    Q_ASSERT(index.size() == N);
    Members<N> found;
    index.find(object, found.data());
    return found;
}

// A key read as a coordinate, clamped to +-kMaxCoordinate.
VTLQKey coordinate(const char* key, const char* defaultText, const char* meaning)
{
    return VTLQKey::ownedBy(key, VTLQJsonKind::Integer, defaultText, meaning).within(-kMaxCoordinate, kMaxCoordinate);
}

void readCoordinate(const Json::Value* member, int& out)
{
    if (readMember(member, out))
        out = clampCoordinate(out);
}

int clampExtent(int value)
{
    return std::clamp(value, 0, kMaxControlExtent);
}

// The four members into out[0..3], 0 for a missing one.
void readFourCoordinates(const std::array<const Json::Value*, 4>& members, int* out)
{
    for (int i = 0; i < 4; ++i) {
        out[i] = 0;
        readCoordinate(members[std::size_t(i)], out[i]);
    }
}

// Start of a span of `size` in `extent` for an alignment code (0 start, 1 centre, 2 end).
int alignedStart(int code, int extent, int size, int offset, int startOffset)
{
    switch (code) {
    case 1: return (extent - size) / 2 + offset;
    case 2: return extent - offset - size;
    default: return startOffset;
    }
}

int anchoredSize(int sizeType, int value, int parentExtent, int startOffset)
{
    switch (sizeType) {
    case 0: return value;
    case 1: return parentExtent - value - startOffset;
    default: return 0;
    }
}

// True when applyLayout will give the control its geometry: layout kinds 0, 1 and 3 (also
// the fixed geometry of an element without "layout"), once the control has a parent.
bool layoutPlaces(const Json::Value* layout, const Json::Value* layoutType, const QWidget* widget)
{
    if (!widget->parentWidget())
        return false;
    int kind = VTLQControlBase::FixedLayout;
    if (layout) {
        kind = VTLQControlBase::AnchorLayout;
        readMember(layoutType, kind);
    }
    return kind == VTLQControlBase::AnchorLayout || kind == VTLQControlBase::MarginLayout ||
           kind == VTLQControlBase::FixedLayout;
}

} // namespace

const VTLQKeyTable& VTLQControlBase::elementKeys()
{
    using Kind = VTLQJsonKind;
    // In the order of ElementKey.
    static const VTLQKeyTable keys = {
        VTLQKey::ownedBy("type", Kind::Text, "", "registered name of the control to build"),
        VTLQKey::ownedBy("name", Kind::Text, "", "object name of the control"),
        VTLQKey::ownedBy("tooltip", Kind::Text, "", "tooltip, also the name assistive technology hears"),
        VTLQKey::ownedBy("visibility", Kind::Boolean, "true", "shown"),
        VTLQKey::ownedBy("enable", Kind::Boolean, "true", "takes input"),
        VTLQKey::ownedBy("layout", Kind::Object, "", "placement in the parent; without it x, y, w and h are fixed"),
        coordinate("x", "0", "left edge in the parent"),
        coordinate("y", "0", "top edge in the parent"),
        VTLQKey::ownedBy("w", Kind::Integer, "0", "width").within(0, kMaxControlExtent),
        VTLQKey::ownedBy("h", Kind::Integer, "0", "height").within(0, kMaxControlExtent),
        VTLQKey::ownedBy("attr", Kind::Object, "{}", "the control type's own keys"),
        VTLQKey::ownedBy("style", Kind::Array, "[]", "[style name, 0, slot] entries naming the control's skins"),
        VTLQKey::ownedBy("child", Kind::Array, "[]", "elements built inside the control"),
    };
    Q_ASSERT(keys.size() == ElementKeys);
    return keys;
}

const VTLQKeyTable& VTLQControlBase::layoutKeys()
{
    using Kind = VTLQJsonKind;
    // In the order of LayoutKey.
    static const VTLQKeyTable keys = {
        VTLQKey::ownedBy("type", Kind::Integer, "0", "0 anchored, 1 margins, 2 placed by hand, 3 fixed")
            .within(AnchorLayout, FixedLayout, "nothing places the control", VTLQRangeSeverity::Error),
        coordinate("x", "0", "offset from the aligned edge, or the left margin"),
        coordinate("y", "0", "offset from the aligned edge, or the top margin"),
        coordinate("r", "", "right margin; anchored, the width follows the parent"),
        coordinate("b", "", "bottom margin; anchored, the height follows the parent"),
        VTLQKey::ownedBy("hor", Kind::Integer, "0", "0 left, 1 centred, 2 right")
            .within(0, 2, "placed at the left edge without \"x\"", VTLQRangeSeverity::Warning),
        VTLQKey::ownedBy("ver", Kind::Integer, "0", "0 top, 1 centred, 2 bottom")
            .within(0, 2, "placed at the top edge without \"y\"", VTLQRangeSeverity::Warning),
        VTLQKey::ownedBy("wType", Kind::Integer, "", "0 the width is \"w\", 1 it follows the parent")
            .within(0, 1, "the width is 0: the control vanishes", VTLQRangeSeverity::Error),
        VTLQKey::ownedBy("hType", Kind::Integer, "", "0 the height is \"h\", 1 it follows the parent")
            .within(0, 1, "the height is 0: the control vanishes", VTLQRangeSeverity::Error),
    };
    Q_ASSERT(keys.size() == LayoutKeys);
    return keys;
}

namespace {

const VTLQKeyIndex& elementIndex()
{
    static const VTLQKeyIndex index(VTLQControlBase::elementKeys());
    return index;
}

const VTLQKeyIndex& layoutIndex()
{
    static const VTLQKeyIndex index(VTLQControlBase::layoutKeys());
    return index;
}

thread_local VTLQElementReading* t_innermostReading = nullptr;

// The members of `element`, from the reading of it where one lives.
Members<ElementKeys> elementMembers(const Json::Value& element)
{
    if (const VTLQElementReading* reading = VTLQElementReading::of(element))
        return reading->members();
    return findMembers<ElementKeys>(element, elementIndex());
}

} // namespace

VTLQElementReading::VTLQElementReading(const Json::Value& element)
    : m_element(element), m_members(elementMembers(element)), m_outer(t_innermostReading)
{
    t_innermostReading = this;
}

VTLQElementReading::VTLQElementReading(Json::Value& element, Dropped) : VTLQElementReading(element)
{
    const Json::Value* attr = m_members[AttrKey];
    if (attr && attr->isObject())
        m_droppedAttr = const_cast<Json::Value*>(attr); // a member of the element, which is not const
}

VTLQElementReading::~VTLQElementReading()
{
    t_innermostReading = m_outer;
    if (m_attrKeeper)
        *m_attrKeeper = std::make_unique<Json::Value>(std::move(*m_droppedAttr));
}

bool VTLQElementReading::handOverAttr(const Json::Value& element, std::unique_ptr<Json::Value>* keeper)
{
    for (VTLQElementReading* reading = t_innermostReading; reading; reading = reading->m_outer) {
        if (&reading->m_element == &element && reading->m_droppedAttr) {
            // One keeper takes it over; any other control reading the same element copies it.
            if (reading->m_attrKeeper && reading->m_attrKeeper != keeper)
                return false;
            reading->m_attrKeeper = keeper;
            return true;
        }
    }
    return false;
}

const VTLQElementReading* VTLQElementReading::of(const Json::Value& element)
{
    for (const VTLQElementReading* reading = t_innermostReading; reading; reading = reading->m_outer) {
        if (&reading->m_element == &element)
            return reading;
    }
    return nullptr;
}

const Json::Value* VTLQControlBase::elementMember(const Json::Value& element, ReadMember member)
{
    static constexpr ElementKey kRows[] = {ElementTypeKey, AttrKey, StyleKey, ChildKey}; // by ReadMember
    if (const VTLQElementReading* reading = VTLQElementReading::of(element))
        return reading->members()[kRows[member]];
    return jsonMember(element, elementKeys()[kRows[member]].key);
}

IVTLQControlBase* controlOf(QObject* object)
{
    if (auto* control = qobject_cast<IVTLQControlBase*>(object))
        return control;
    // A class of an application's own may implement the interface without VTLQControl.
    return dynamic_cast<IVTLQControlBase*>(object);
}

VTLQControlBase::VTLQControlBase(QWidget* owner) : widget(owner) {}

void VTLQControlBase::readCommonAttributes(const Json::Value& element)
{
    if (element.isNull())
        return;
    const Members<ElementKeys> members = elementMembers(element);
    const Json::Value* layout = members[LayoutKey];
    static const Json::Value noLayout;
    const Members<LayoutKeys> layoutMembers = findMembers<LayoutKeys>(layout ? *layout : noLayout, layoutIndex());
    QString text;
    if (members[NameKey] && jsonToUtf8(*members[NameKey], text))
        widget->setObjectName(text);
    if (members[TooltipKey] && jsonToText(*members[TooltipKey], text))
        widget->setToolTip(text);
    bool flag = true;
    // Qt sizes a child that was never resized to its size hint when it is first shown, which
    // for a control with text means laying the text out. When the layout sets the geometry
    // anyway that is wasted (a quarter of the loader's time for a window of buttons).
    if (layoutPlaces(layout, layoutMembers[TypeKey], widget))
        widget->setAttribute(Qt::WA_Resized);
    widget->setVisible(true);
    if (readMember(members[VisibilityKey], flag))
        widget->setVisible(flag);
    if (readMember(members[EnableKey], flag))
        widget->setEnabled(flag);
    if (layout) {
        readLayout(members, layoutMembers);
        return;
    }
    layoutKind = FixedLayout;
    readFourCoordinates({members[XKey], members[YKey], members[WKey], members[HKey]}, params);
}

void VTLQControlBase::readLayout(const Json::Value& element)
{
    static const Json::Value noLayout;
    const Members<ElementKeys> members = elementMembers(element);
    const Json::Value* layout = members[LayoutKey];
    readLayout(members, findMembers<LayoutKeys>(layout ? *layout : noLayout, layoutIndex()));
}

void VTLQControlBase::readLayout(const ElementMembers& element, const LayoutMembers& layout)
{
    layoutKind = AnchorLayout;
    readMember(layout[TypeKey], layoutKind);
    switch (layoutKind) {
    case AnchorLayout: readAnchorLayout(element, layout); break;
    case MarginLayout:
        readFourCoordinates({layout[LayoutXKey], layout[LayoutYKey], layout[RKey], layout[BKey]}, params);
        break;
    case FixedLayout: applyFixedGeometry(); break;
    default: break;
    }
}

void VTLQControlBase::readAnchorLayout(const ElementMembers& element, const LayoutMembers& layout)
{
    params[WType] = params[HType] = 0;
    params[WOrR] = params[HOrB] = 0;
    readCoordinate(element[WKey], params[WOrR]);
    readCoordinate(element[HKey], params[HOrB]);
    readCoordinate(layout[LayoutXKey], params[X]);
    readCoordinate(layout[LayoutYKey], params[Y]);
    if (layout[RKey]) {
        readCoordinate(layout[RKey], params[WOrR]);
        params[WType] = 1;
    }
    if (layout[BKey]) {
        readCoordinate(layout[BKey], params[HOrB]);
        params[HType] = 1;
    }
    readMember(layout[HorKey], params[Hor]);
    readMember(layout[VerKey], params[Ver]);
    // Read last: an explicit size type overrides what "r" and "b" set.
    readMember(layout[WTypeKey], params[WType]);
    readMember(layout[HTypeKey], params[HType]);
}

void VTLQControlBase::setLayout(int kind, const int* values, int count)
{
    layoutKind = kind;
    for (int i = 0; i < count && i < 8; ++i)
        params[i] = clampCoordinate(values[i]);
}

void VTLQControlBase::applyFixedGeometry()
{
    const int w = clampExtent(params[2]);
    const int h = clampExtent(params[3]);
    // The size is set twice on purpose: the geometry places the control, the fixed sizes
    // keep Qt from resizing it later.
    widget->setGeometry(params[0], params[1], w, h);
    widget->setFixedHeight(h);
    widget->setFixedWidth(w);
}

void VTLQControlBase::applyAnchorLayout(int pw, int ph)
{
    const int x0 = params[Hor] == 0 ? params[X] : 0;
    const int y0 = params[Ver] == 0 ? params[Y] : 0;
    const int width = clampExtent(anchoredSize(params[WType], params[WOrR], pw, x0));
    const int height = clampExtent(anchoredSize(params[HType], params[HOrB], ph, y0));
    const int left = alignedStart(params[Hor], pw, width, params[X], x0);
    const int top = alignedStart(params[Ver], ph, height, params[Y], y0);
    widget->setGeometry(clampCoordinate(left), clampCoordinate(top), width, height);
}

void VTLQControlBase::applyLayout()
{
    const QWidget* parent = widget->parentWidget();
    if (!parent)
        return;
    const int pw = parent->width();
    const int ph = parent->height();
    switch (layoutKind) {
    case AnchorLayout: applyAnchorLayout(pw, ph); break;
    case MarginLayout:
        widget->setGeometry(params[0], params[1], clampExtent(pw - params[2] - params[0]),
                            clampExtent(ph - params[3] - params[1]));
        break;
    case FixedLayout: applyFixedGeometry(); break;
    default: break;
    }
    childLayoutRecord.layOutChildren(widget);
}

void VTLQChildLayoutRecord::layOutChildren(QWidget* widget)
{
    applyLayoutToChildren(widget);
    recordLaidOut(widget);
}

void VTLQChildLayoutRecord::recordLaidOut(const QWidget* widget)
{
    m_size = widget->size();
    m_children = widget->children();
    m_layouts = childLayoutsKey(widget);
}

bool VTLQChildLayoutRecord::isCurrent(const QWidget* widget) const
{
    // Comparing the lists is cheap while they share their data, which they do until a child
    // comes or goes.
    return widget->size() == m_size && widget->children() == m_children && childLayoutsKey(widget) == m_layouts;
}

quint64 VTLQChildLayoutRecord::childLayoutsKey(const QWidget* widget)
{
    quint64 key = 14695981039346656037ull;
    for (QObject* child : widget->children()) {
        IVTLQControlBase* control = controlOf(child);
        if (!control)
            continue;
        const VTLQControlBase* base = control->controlBase();
        key = (key ^ quint64(uint(base->layoutKind))) * 1099511628211ull;
        for (int param : base->params)
            key = (key ^ quint64(uint(param))) * 1099511628211ull;
    }
    return key;
}

void applyLayoutToChildren(QWidget* widget)
{
    // Copy: placing a child may not change the list, but a layout step must never see it change.
    const QObjectList children = widget->children();
    for (QObject* child : children) {
        if (IVTLQControlBase* control = controlOf(child))
            control->controlBase()->applyLayout();
    }
}

} // namespace VTLQtLib
