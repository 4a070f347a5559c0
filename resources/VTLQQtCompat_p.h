#pragma once

// The library's helpers for what Qt 5.15 and Qt 6 spell differently, so that the rest of it
// reads the same for both.

#include "VTLQQtCompat.h"

#include <QHash>
#include <QPoint>

QT_BEGIN_NAMESPACE
class QMouseEvent;
QT_END_NAMESPACE

namespace VTLQtLib {

// What a qHash overload returns and takes as its seed: uint under Qt 5, size_t under Qt 6.
using VTLQHashValue = decltype(qHash(0));

// Where the mouse was on the screen when `event` happened.
QPoint globalPositionOf(const QMouseEvent* event);

} // namespace VTLQtLib
