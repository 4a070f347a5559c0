/*
 * Tracks a Normal, Hover or Pressed state for each rectangular part of one widget and repaints a
 * part's rectangle whenever its state changes. The widget feeds in mouse moves, presses, releases
 * and leaves; each of these finds the part under the pointer with partAt and then sets the state
 * of every part. Rectangles are stored as functions and evaluated on every hit test, so they
 * follow the widget's current geometry.
 */
#include "VTLQPartStates.h"

#include <QWidget>

#include <algorithm>

namespace VTLQtLib {

VTLQPartStates::VTLQPartStates(QWidget* widget, HoverRule hoverRule) : m_widget(widget), m_hoverRule(hoverRule) {}

int VTLQPartStates::addPart(std::function<QRect()> rect, bool keepsPressOutside)
{
    m_parts.push_back({std::move(rect), keepsPressOutside, Normal});
    return count() - 1;
}

void VTLQPartStates::setPartCount(int partCount, const std::function<QRect(int)>& rectOf)
{
    // Shrinking cuts parts from the end, and a negative count clears them all. Growing adds parts
    // whose rect calls rectOf with their index: going from 2 to 4 adds parts 2 and 3.
    if (partCount < count())
        m_parts.erase(m_parts.begin() + std::max(partCount, 0), m_parts.end());
    for (int part = count(); part < partCount; ++part)
        addPart([rectOf, part] { return rectOf(part); });
}

int VTLQPartStates::state(int part) const
{
    return part >= 0 && part < count() ? m_parts[part].state : Normal;
}

QRect VTLQPartStates::rect(int part) const
{
    return part >= 0 && part < count() ? m_parts[part].rect() : QRect();
}

int VTLQPartStates::partAt(const QPoint& pos) const
{
    for (int i = 0; i < count(); ++i) {
        // The first match wins, so lower indices take overlapping areas; -1 means no part contains
        // pos.
        if (m_parts[i].rect().contains(pos))
            return i;
    }
    return -1;
}

int VTLQPartStates::stateOutside(const Part& part) const
{
    // Away from the pointer, a press survives only on a part that keeps it outside; every other
    // state drops to Normal.
    return part.keepsPressOutside && part.state == Pressed ? Pressed : Normal;
}

// The pointer over no part keeps the hover look where it is.
bool VTLQPartStates::keepsHoverAt(const QPoint& pos) const
{
    return m_hoverRule == HoverKeptOffParts && partAt(pos) < 0;
}

int VTLQPartStates::stateAfterRelease(const Part& part, bool underPointer, bool offParts) const
{
    // Example: released over no part under HoverKeptOffParts, a Pressed part turns Hover and the
    // others keep their states; otherwise the part under the pointer turns Hover and every other
    // part Normal.
    if (offParts)
        return part.state == Pressed ? Hover : part.state;
    return underPointer ? Hover : Normal;
}

void VTLQPartStates::setState(int part, int newState)
{
    if (part < 0 || part >= count() || m_parts[part].state == newState)
        return;
    m_parts[part].state = newState;
    // repaint, not update: the part is redrawn at once, and only within its rectangle.
    m_widget->repaint(m_parts[part].rect());
}

// Where parts overlap, the first one under the pointer takes the hover and the press.
void VTLQPartStates::mouseMove(const QPoint& pos)
{
    if (keepsHoverAt(pos))
        return;
    const int hit = partAt(pos);
    for (int i = 0; i < count(); ++i) {
        const Part& part = m_parts[i];
        // A part under the pointer that is already Hover or Pressed keeps its state.
        if (i != hit)
            setState(i, stateOutside(part));
        else if (part.state == Normal)
            setState(i, Hover);
    }
}

void VTLQPartStates::mousePress(const QPoint& pos)
{
    // Off all parts, partAt gives -1, which setState ignores.
    setState(partAt(pos), Pressed);
}

void VTLQPartStates::mouseRelease(const QPoint& pos)
{
    const bool offParts = keepsHoverAt(pos);
    const int hit = partAt(pos);
    for (int i = 0; i < count(); ++i)
        setState(i, stateAfterRelease(m_parts[i], i == hit, offParts));
}

void VTLQPartStates::leave()
{
    for (int i = 0; i < count(); ++i)
        setState(i, stateOutside(m_parts[i]));
}

} // namespace VTLQtLib
