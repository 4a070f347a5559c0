#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include <QPoint>
#include <QRect>

#include <functional>
#include <vector>

class QWidget;

namespace VTLQtLib {

// Mouse states (normal, hover, pressed) of the hit-tested parts of one control: a scroll
// bar's thumb and arrows, a slider's handle, a combo box's arrow, tab items, menu entries. Every part
// gives its rectangle as a function, used for painting and hit tests alike; a change of a
// part's state repaints only that part.
class VTLQTLIB_EXPORT VTLQPartStates {
public:
    enum State { Normal = 0, Hover = 1, Pressed = 2 };

    struct Part {
        std::function<QRect()> rect;
        // A pressed part stays pressed while the pointer is outside it (a dragged thumb).
        bool keepsPressOutside = false;
        int state = Normal;
    };

    // Where the hover look goes when the pointer moves off every part.
    enum HoverRule {
        HoverOnlyInside,   // it goes
        HoverKeptOffParts, // it stays on the last part touched until the pointer leaves the widget
    };

    explicit VTLQPartStates(QWidget* widget, HoverRule hoverRule = HoverOnlyInside);

    // Adds a part and returns its index; parts are hit-tested in the order they were added.
    int addPart(std::function<QRect()> rect, bool keepsPressOutside = false);
    // Makes the parts a list of `partCount` whose part i lies at rectOf(i): parts beyond the
    // count go, new ones start normal, the others keep their states.
    void setPartCount(int partCount, const std::function<QRect(int)>& rectOf);
    int count() const { return int(m_parts.size()); }
    int state(int part) const;
    QRect rect(int part) const;
    // The first part under `pos`, or -1: the one that takes the hover and the press where
    // parts overlap.
    int partAt(const QPoint& pos) const;

    void mouseMove(const QPoint& pos);
    void mousePress(const QPoint& pos);
    void mouseRelease(const QPoint& pos);
    void leave();
    // Sets a part's state, repainting the part when it changed.
    void setState(int part, int state);

private:
    int stateOutside(const Part& part) const;
    int stateAfterRelease(const Part& part, bool underPointer, bool offParts) const;
    bool keepsHoverAt(const QPoint& pos) const;

    QWidget* m_widget;
    HoverRule m_hoverRule;
    std::vector<Part> m_parts;
};

} // namespace VTLQtLib
