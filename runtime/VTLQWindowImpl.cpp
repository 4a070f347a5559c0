/*
 * Drives a frameless window's resize and caption drag from mouse events. Pointer positions are
 * tested against border bands b pixels wide, through ordered tables, to pick the grabbed region
 * and the hover cursor. A press records the region, whether a caption drag starts, and the global
 * position; each move either updates the hover cursor, takes one resize step, or drags the window;
 * a release ends both. Resize steps apply the delta from the last global position, move the window
 * for left and top edges so the opposite edge stays put, and advance that position on an axis only
 * when the step was not clamped.
 */
#include "VTLQWindowImpl_p.h"

#include "VTLQQtCompat_p.h"

#include <QMouseEvent>
#include <QWidget>

namespace VTLQtLib {

namespace {

// With b = 5 on a 400x300 window, (398, 297) is BottomRight, while (395, 150) is no region because
// the tests are strict.
struct RegionTest {
    int region;
    bool (*test)(int x, int y, int w, int h, int b);
};

// First match wins: corners before edges.
const RegionTest kRegionTests[] = {
    {VTLQWindowImpl::BottomRight, [](int x, int y, int w, int h, int b) { return y > h - b && x > w - b; }},
    {VTLQWindowImpl::TopLeft, [](int x, int y, int, int, int b) { return y < b && x < b; }},
    {VTLQWindowImpl::BottomLeft, [](int x, int y, int, int h, int b) { return y > h - b && x < b; }},
    {VTLQWindowImpl::TopRight, [](int x, int y, int w, int, int b) { return y < b && x > w - b; }},
    {VTLQWindowImpl::Left, [](int x, int, int, int, int b) { return x < b; }},
    {VTLQWindowImpl::Right, [](int x, int, int w, int, int b) { return x > w - b; }},
    {VTLQWindowImpl::Top, [](int, int y, int, int, int b) { return y < b; }},
    {VTLQWindowImpl::Bottom, [](int, int y, int, int h, int b) { return y > h - b; }},
};

struct CursorTest {
    Qt::CursorShape shape;
    bool (*test)(int x, int y, int w, int h, int b);
};

// Diagonals come first so that corners show the diagonal cursor rather than a horizontal or
// vertical one.
const CursorTest kCursorTests[] = {
    {Qt::SizeFDiagCursor,
     [](int x, int y, int w, int h, int b) { return (y < b && x < b) || (y > h - b && x > w - b); }},
    {Qt::SizeBDiagCursor,
     [](int x, int y, int w, int h, int b) { return (y > h - b && x < b) || (y < b && x > w - b); }},
    {Qt::SizeHorCursor, [](int x, int, int w, int, int b) { return x < b || x > w - b; }},
    {Qt::SizeVerCursor, [](int, int y, int, int h, int b) { return y > h - b || y < b; }},
};

} // namespace

VTLQWindowImpl::VTLQWindowImpl(QWidget* owner) : VTLQControlBaseImpl(owner) {}

int VTLQWindowImpl::regionAt(const QPoint& pos, const QSize& size, int b)
{
    for (const RegionTest& entry : kRegionTests) {
        if (entry.test(pos.x(), pos.y(), size.width(), size.height(), b))
            return entry.region;
    }
    return NoRegion;
}

int VTLQWindowImpl::cursorShapeAt(const QPoint& pos, const QSize& size, int b)
{
    for (const CursorTest& entry : kCursorTests) {
        if (entry.test(pos.x(), pos.y(), size.width(), size.height(), b))
            return entry.shape;
    }
    // -1 means the pointer is on no border; callers test for a value of at least 0.
    return -1;
}

void VTLQWindowImpl::onMousePress(QMouseEvent* event)
{
    // A maximised window cannot be resized; a grabbed region lasts until release.
    if (resizable && !widget->isMaximized()) {
        const int region = regionAt(event->pos(), widget->size(), borderWidth);
        if (region != NoRegion)
            resizeRegion = region;
    }
    // A caption drag needs the left button pressed above captionHeight; resizing takes any button.
    if (draggable && event->button() == Qt::LeftButton && event->pos().y() < captionHeight) {
        captionDrag = true;
        event->accept();
    }
    // Updated on every press as the base for both drag and resize deltas.
    lastGlobalPos = globalPositionOf(event);
}

void VTLQWindowImpl::onMouseRelease(QMouseEvent*)
{
    if (resizable && resizeRegion != NoRegion) {
        resizeRegion = NoRegion;
        // The cursor is reset only when a resize was in progress.
        widget->setCursor(Qt::ArrowCursor);
    }
    captionDrag = false;
}

void VTLQWindowImpl::onMouseDoubleClick(QMouseEvent* event)
{
    if (!doubleClickMaximise || event->pos().y() >= captionHeight)
        return;
    if (widget->isMaximized())
        widget->showNormal();
    else
        widget->showMaximized();
}

void VTLQWindowImpl::updateHoverCursor(const QPoint& pos)
{
    const int shape = cursorShapeAt(pos, widget->size(), borderWidth);
    if (shape >= 0) {
        widget->setCursor(Qt::CursorShape(shape));
        cursorChanged = true;
    } else if (cursorChanged && !captionDrag) {
        widget->setCursor(Qt::ArrowCursor);
        cursorChanged = false;
    }
}

bool VTLQWindowImpl::handleMouseMove(QMouseEvent* event)
{
    if (resizable && !widget->isMaximized()) {
        // Corner steps return false and fall through, but the drag below needs no region, so a
        // corner resize never also moves the window.
        if (resizeRegion == NoRegion)
            updateHoverCursor(event->pos());
        else if (resizeStep(globalPositionOf(event)))
            return true;
    }
    if (resizeRegion == NoRegion && draggable && captionDrag && event->buttons() != Qt::NoButton) {
        const QPoint global = globalPositionOf(event);
        // Moves by the change in global position, so the window follows the pointer even as its
        // own coordinates shift.
        widget->move(widget->pos() + (global - lastGlobalPos));
        lastGlobalPos = global;
        event->accept();
    }
    return false;
}

bool VTLQWindowImpl::widenFromRight(int dx)
{
    // Width 300, minWidth 200, dx -150: the new width 150 is clamped to 200 and false is returned,
    // so the caller keeps its old base position.
    const int newWidth = widget->width() + dx;
    widget->setFixedWidth(newWidth < minWidth ? minWidth : newWidth);
    return newWidth >= minWidth;
}

bool VTLQWindowImpl::widenFromLeft(int dx, int& x)
{
    // A positive dx narrows from the left: width 300 with dx 20 gives 280 and x + 20, so the right
    // edge stays fixed.
    const int newWidth = widget->width() - dx;
    if (newWidth < minWidth) {
        widget->setFixedWidth(minWidth);
        return false;
    }
    widget->setFixedWidth(newWidth);
    x += dx;
    return true;
}

bool VTLQWindowImpl::heightenFromBottom(int dy)
{
    const int newHeight = widget->height() + dy;
    widget->setFixedHeight(newHeight < minHeight ? minHeight : newHeight);
    return newHeight >= minHeight;
}

bool VTLQWindowImpl::heightenFromTop(int dy, int& y)
{
    const int newHeight = widget->height() - dy;
    if (newHeight < minHeight) {
        widget->setFixedHeight(minHeight);
        return false;
    }
    widget->setFixedHeight(newHeight);
    y += dy;
    return true;
}

// One resize step for the grabbed region; true for the single-edge regions, which end the
// move handling. A step below the minimum snaps to it without moving that edge.
bool VTLQWindowImpl::resizeStep(const QPoint& g)
{
    // After a clamp the base is not advanced, so the next delta counts from the old point and the
    // edge grows again only once the pointer returns past it.
    const QPoint d = g - lastGlobalPos;
    int x = widget->x();
    int y = widget->y();
    switch (resizeRegion) {
    case Left:
        if (widenFromLeft(d.x(), x)) {
            lastGlobalPos = g;
            widget->move(x, y);
        }
        return true;
    case Right:
        if (widenFromRight(d.x()))
            lastGlobalPos = g;
        return true;
    case Top:
        if (heightenFromTop(d.y(), y)) {
            lastGlobalPos = g;
            widget->move(x, y);
        }
        return true;
    case Bottom:
        if (heightenFromBottom(d.y()))
            lastGlobalPos = g;
        return true;
    case BottomRight:
        if (widenFromRight(d.x()))
            lastGlobalPos.setX(g.x());
        if (heightenFromBottom(d.y()))
            lastGlobalPos.setY(g.y());
        return false;
    case TopRight:
        if (widenFromRight(d.x()))
            lastGlobalPos.setX(g.x());
        if (heightenFromTop(d.y(), y)) {
            lastGlobalPos.setY(g.y());
            widget->move(x, y);
        }
        return false;
    case TopLeft:
        if (widenFromLeft(d.x(), x))
            lastGlobalPos.setX(g.x());
        if (heightenFromTop(d.y(), y))
            lastGlobalPos.setY(g.y());
        // TopLeft moves on every step, with x and y left unchanged on any axis that was clamped.
        widget->move(x, y);
        return false;
    case BottomLeft:
        if (widenFromLeft(d.x(), x)) {
            lastGlobalPos.setX(g.x());
            widget->move(x, y);
        }
        if (heightenFromBottom(d.y()))
            lastGlobalPos.setY(g.y());
        return false;
    // No region, or any value not listed, takes no step and lets the move handling go on.
    default: return false;
    }
}

} // namespace VTLQtLib
