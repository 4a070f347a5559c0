/*
 * Container skin that paints its background, grey by default and the disabled style while
 * disabled. On resize it runs the base layout and then, if childLayout picks an arrangement, moves
 * each child control's top-left corner into a row, a column or a wrapping flow spaced by `space`.
 * After moving the children it lays out again. Each child is placed through its own layout kind:
 * anchor parameters, fixed parameters or direct geometry. Positions are clamped to kMaxCoordinate
 * and sizes to kMaxControlExtent.
 */
#include "VTLQContainer.h"

#include "VTLQControlDefinitions.h"
#include "VTLQJson.h"
#include "VTLQLimits.h"
#include "VTLQPainting.h"

#include <algorithm>

namespace VTLQtLib {

template class VTLQControl<QWidget, VTLQContainerImpl>;

namespace {

// Bit flags; BothAxes sets both bits.
enum Axis { HorizontalAxis = 1, VerticalAxis = 2, BothAxes = 3 };

int boundedCoordinate(int value)
{
    // Keeps a position within plus or minus kMaxCoordinate.
    return std::clamp(value, -kMaxCoordinate, kMaxCoordinate);
}

// `pos` moved by (dx, dy), kept within the layout coordinate limits. Callers keep every
// term within a few times the limits, so the sums cannot overflow.
QPoint advanced(const QPoint& pos, int dx, int dy)
{
    return QPoint(boundedCoordinate(pos.x() + dx), boundedCoordinate(pos.y() + dy));
}

// A never-laid-out child keeps its right and bottom edges; its size stays within the control limits.
QRect withTopLeftEdges(QRect geometry, const QPoint& pos, int axes)
{
    if (axes & HorizontalAxis)
        geometry.setLeft(pos.x());
    if (axes & VerticalAxis)
        geometry.setTop(pos.y());
    // If the new left or top passes the kept right or bottom edge, the negative size becomes 0.
    geometry.setWidth(std::clamp(geometry.width(), 0, kMaxControlExtent));
    geometry.setHeight(std::clamp(geometry.height(), 0, kMaxControlExtent));
    return geometry;
}

// Puts a child control's top-left corner at `pos` on the given axes, by its layout kind.
void placeChild(IVTLQControlBase* control, QWidget* child, const QPoint& pos, int axes)
{
    VTLQControlBase* base = control->controlBase();
    switch (base->layoutKind) {
    case VTLQControlBase::AnchorLayout: {
        int params[8];
        // The whole set of eight parameters is copied so that setAnchorLayout receives all of
        // them, with only entries 4 and 5 replaced by x and y.
        std::copy(base->params, base->params + 8, params);
        if (axes & HorizontalAxis)
            params[4] = pos.x();
        if (axes & VerticalAxis)
            params[5] = pos.y();
        control->setAnchorLayout(params);
        break;
    }
    case VTLQControlBase::FixedLayout:
        // Only the stored parameters change here; the next applyLayout puts them into effect.
        if (axes & HorizontalAxis)
            base->params[0] = pos.x();
        if (axes & VerticalAxis)
            base->params[1] = pos.y();
        break;
    case VTLQControlBase::NoLayout: child->setGeometry(withTopLeftEdges(child->geometry(), pos, axes)); break;
    // Children with any other layout kind stay where they are.
    default: break;
    }
}

} // namespace

VTLQContainerImpl::VTLQContainerImpl(QWidget* owner) : VTLQControlBaseImpl(owner)
{
    normalStyle.fillColour = QColor(128, 128, 128, 255);
}

VTLQStyleSlotTable VTLQContainerImpl::styleSlots()
{
    return {VTLQStyleSlot::any(normalStyle).described("background; the last entry wins")};
}

VTLQKeyTable VTLQContainerImpl::attributes()
{
    // Any value outside Row to ColumnFlow, negative ones included, becomes NoArrangement.
    auto arrangement = [this](int kind) { childLayout = kind < Row || kind > ColumnFlow ? NoArrangement : kind; };
    return {VTLQKey::integerWith("childLayout", arrangement)
                .described("", "how children are arranged; out of range, not at all")
                .within(Row, ColumnFlow, "the children are not arranged", VTLQRangeSeverity::Warning),
            VTLQKey::extent("space", space)
                .described("0", "gap between arranged children")
                .atLeast(0, "arranged children overlap", VTLQRangeSeverity::Warning)};
}

void VTLQContainerImpl::draw(QPainter* painter, const QRect& rect)
{
    drawImageStyle(painter, *backgroundStyle(), rect);
}

const VTLQImageStyle* VTLQContainerImpl::backgroundStyle() const
{
    return widget->isEnabled() ? &normalStyle : &disabledStyle;
}

void VTLQContainerImpl::arrangeChildren()
{
    const int s = space;
    // Arrangement starts one gap in from the top-left corner.
    QPoint pos(s, s);
    const QObjectList children = widget->children();
    for (QObject* object : children) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child)
            continue;
        const int cw = child->width();
        const int ch = child->height();
        // The flows test for a wrap at every child widget, controls or not.
        if (childLayout == RowFlow && pos.x() + cw + s > widget->width())
            pos = advanced(QPoint(s, pos.y()), 0, ch + s);
        if (childLayout == ColumnFlow && pos.y() + ch + s > widget->height())
            pos = advanced(QPoint(pos.x(), s), cw + s, 0);
        IVTLQControlBase* control = controlOf(child);
        // Plain widgets that are not controls count in the wrap test but are not moved and do not
        // advance pos.
        if (!control)
            continue;
        switch (childLayout) {
        case Row:
            placeChild(control, child, pos, HorizontalAxis);
            pos = advanced(pos, cw + s, 0);
            break;
        case Column:
            // Column places children at x 0, not one gap in.
            placeChild(control, child, QPoint(0, pos.y()), VerticalAxis);
            pos = advanced(pos, 0, ch + s);
            break;
        case RowFlow:
            placeChild(control, child, pos, BothAxes);
            pos = advanced(pos, cw + s, 0);
            break;
        case ColumnFlow:
            placeChild(control, child, pos, BothAxes);
            pos = advanced(pos, 0, ch + s);
            break;
        // NoArrangement ends the loop at the first control child.
        default: return;
        }
    }
}

void VTLQContainerImpl::onResize(QResizeEvent*)
{
    VTLQControlBase* layout = controlOf(widget)->controlBase();
    // With no arrangement and a current layout record, nothing needs laying out again.
    if (childLayout == NoArrangement && layout->childLayoutRecord.isCurrent(widget))
        return;
    // Applying first gives arrangeChildren the laid-out child sizes; applying again puts the
    // arranged positions into effect.
    layout->applyLayout();
    if (childLayout != NoArrangement) {
        arrangeChildren();
        layout->applyLayout();
    }
}

VTLQContainer::VTLQContainer(QWidget* parent) : VTLQControl(parent)
{
    // Mouse tracking delivers move events even when no button is pressed.
    setMouseTracking(true);
}

} // namespace VTLQtLib
