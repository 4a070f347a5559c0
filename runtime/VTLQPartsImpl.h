#pragma once

#include "VTLQControlBaseImpl.h"
#include "VTLQPartStates.h"

#include <QMouseEvent>

namespace VTLQtLib {

// The Impl layer of a control whose mouse states belong to hit-tested parts rather than to
// the whole control: presses, releases, moves and leaving go to `parts`. A control overrides
// a handler only where it does more.
template <class Owner>
class VTLQPartsImpl : public VTLQControlImpl<Owner> {
public:
    explicit VTLQPartsImpl(QWidget* owner, VTLQPartStates::HoverRule hoverRule = VTLQPartStates::HoverOnlyInside)
        : VTLQControlImpl<Owner>(owner), parts(owner, hoverRule)
    {
    }

    void onMousePress(QMouseEvent* event) override { parts.mousePress(event->pos()); }
    void onMouseRelease(QMouseEvent* event) override { parts.mouseRelease(event->pos()); }
    void onMouseMove(QMouseEvent* event) override { parts.mouseMove(event->pos()); }
    void onLeave(QEvent*) override { parts.leave(); }

    VTLQPartStates parts;
};

} // namespace VTLQtLib
