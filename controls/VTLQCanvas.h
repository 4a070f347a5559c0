/*
 * Declares the canvas implementation, which keeps the base skin behaviour and reports itself to
 * accessibility as a pane. It also declares the QWidget control built on that implementation,
 * whose type name is "canvas".
 */
#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControl.h"
#include "VTLQControlBaseImpl.h"

#include <QWidget>

namespace VTLQtLib {

// An invisible holder of other controls.
class VTLQTLIB_EXPORT VTLQCanvasImpl : public VTLQControlBaseImpl {
public:
    static constexpr QAccessible::Role kAccessibleRole = QAccessible::Pane;
    using VTLQControlBaseImpl::VTLQControlBaseImpl;
};

class VTLQTLIB_EXPORT VTLQCanvas : public VTLQControl<QWidget, VTLQCanvasImpl> {
    Q_OBJECT
public:
    explicit VTLQCanvas(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("canvas"); }
};

} // namespace VTLQtLib
