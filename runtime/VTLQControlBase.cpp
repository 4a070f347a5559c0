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

int clampExtent(int value)
{
    return std::clamp(value, 0, kMaxControlExtent);
}

void readCoordinate(const Json::Value& object, const char* key, int& out)
{
    if (jsonReadInt(object, key, out))
        out = clampCoordinate(out);
}

// The four keys into out[0..3], 0 for a missing key.
void readFourCoordinates(const Json::Value& object, const std::array<const char*, 4>& keys, int* out)
{
    for (int i = 0; i < 4; ++i) {
        out[i] = 0;
        readCoordinate(object, keys[i], out[i]);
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
bool layoutPlaces(const Json::Value* layout, const QWidget* widget)
{
    if (!widget->parentWidget())
        return false;
    int kind = VTLQControlBase::FixedLayout;
    if (layout) {
        kind = VTLQControlBase::AnchorLayout;
        jsonReadInt(*layout, "type", kind);
    }
    return kind == VTLQControlBase::AnchorLayout || kind == VTLQControlBase::MarginLayout ||
           kind == VTLQControlBase::FixedLayout;
}

} // namespace

IVTLQControlBase* controlOf(QObject* object)
{
    return dynamic_cast<IVTLQControlBase*>(object);
}

VTLQControlBase::VTLQControlBase(QWidget* owner) : widget(owner) {}

void VTLQControlBase::readCommonAttributes(const Json::Value& element)
{
    if (element.isNull())
        return;
    QString text;
    if (jsonReadUtf8(element, "name", text))
        widget->setObjectName(text);
    if (jsonReadText(element, "tooltip", text))
        widget->setToolTip(text);
    bool flag = true;
    // Qt sizes a child that was never resized to its size hint when it is first shown, which
    // for a control with text means laying the text out. When the layout sets the geometry
    // anyway that is wasted (a quarter of the loader's time for a window of buttons).
    const Json::Value* layout = jsonMember(element, "layout");
    if (layoutPlaces(layout, widget))
        widget->setAttribute(Qt::WA_Resized);
    widget->setVisible(true);
    if (jsonReadBool(element, "visibility", flag))
        widget->setVisible(flag);
    if (jsonReadBool(element, "enable", flag))
        widget->setEnabled(flag);
    if (layout) {
        readLayout(element, *layout);
        return;
    }
    layoutKind = FixedLayout;
    readFourCoordinates(element, {"x", "y", "w", "h"}, params);
}

void VTLQControlBase::readLayout(const Json::Value& element)
{
    static const Json::Value noLayout;
    const Json::Value* member = jsonMember(element, "layout");
    readLayout(element, member ? *member : noLayout);
}

void VTLQControlBase::readLayout(const Json::Value& element, const Json::Value& layout)
{
    layoutKind = AnchorLayout;
    jsonReadInt(layout, "type", layoutKind);
    switch (layoutKind) {
    case AnchorLayout:
        readAnchorLayout(element, layout);
        break;
    case MarginLayout:
        readFourCoordinates(layout, {"x", "y", "r", "b"}, params);
        break;
    case FixedLayout:
        applyFixedGeometry();
        break;
    default:
        break;
    }
}

void VTLQControlBase::readAnchorLayout(const Json::Value& element, const Json::Value& layout)
{
    params[WType] = params[HType] = 0;
    params[WOrR] = params[HOrB] = 0;
    readCoordinate(element, "w", params[WOrR]);
    readCoordinate(element, "h", params[HOrB]);
    readCoordinate(layout, "x", params[X]);
    readCoordinate(layout, "y", params[Y]);
    if (jsonHas(layout, "r")) {
        readCoordinate(layout, "r", params[WOrR]);
        params[WType] = 1;
    }
    if (jsonHas(layout, "b")) {
        readCoordinate(layout, "b", params[HOrB]);
        params[HType] = 1;
    }
    jsonReadInt(layout, "hor", params[Hor]);
    jsonReadInt(layout, "ver", params[Ver]);
    // Read last: an explicit size type overrides what "r" and "b" set.
    jsonReadInt(layout, "wType", params[WType]);
    jsonReadInt(layout, "hType", params[HType]);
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
    case AnchorLayout:
        applyAnchorLayout(pw, ph);
        break;
    case MarginLayout:
        widget->setGeometry(params[0], params[1], clampExtent(pw - params[2] - params[0]),
                            clampExtent(ph - params[3] - params[1]));
        break;
    case FixedLayout:
        applyFixedGeometry();
        break;
    default:
        break;
    }
    applyLayoutToChildren(widget);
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
