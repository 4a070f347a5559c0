#include "VTLQPartStates.h"

#include <QWidget>

namespace VTLQtLib {

VTLQPartStates::VTLQPartStates(QWidget* widget) : m_widget(widget) {}

int VTLQPartStates::addPart(std::function<QRect()> rect, bool keepsPressOutside)
{
    m_parts.push_back({std::move(rect), keepsPressOutside, Normal});
    return count() - 1;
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
        if (m_parts[i].rect().contains(pos))
            return i;
    }
    return -1;
}

int VTLQPartStates::stateOutside(const Part& part) const
{
    return part.keepsPressOutside && part.state == Pressed ? Pressed : Normal;
}

void VTLQPartStates::setState(int part, int newState)
{
    if (part < 0 || part >= count() || m_parts[part].state == newState)
        return;
    m_parts[part].state = newState;
    m_widget->repaint(m_parts[part].rect());
}

void VTLQPartStates::mouseMove(const QPoint& pos)
{
    for (int i = 0; i < count(); ++i) {
        const Part& part = m_parts[i];
        if (part.rect().contains(pos)) {
            if (part.state == Normal)
                setState(i, Hover);
        } else {
            setState(i, stateOutside(part));
        }
    }
}

void VTLQPartStates::mousePress(const QPoint& pos)
{
    for (int i = 0; i < count(); ++i) {
        if (m_parts[i].rect().contains(pos))
            setState(i, Pressed);
    }
}

void VTLQPartStates::mouseRelease(const QPoint& pos)
{
    for (int i = 0; i < count(); ++i)
        setState(i, m_parts[i].rect().contains(pos) ? Hover : Normal);
}

void VTLQPartStates::leave()
{
    for (int i = 0; i < count(); ++i)
        setState(i, stateOutside(m_parts[i]));
}

} // namespace VTLQtLib
