#pragma once

#include "VTLQRenderOptions.h"

#include <QVector>

#include <functional>

class QString;
class QWidget;

namespace VTLQtTools {

// Visits the controls below `widget` depth first in child order (the order they were built
// in), with their depth among controls (0 for the top-level ones).
void forEachControl(QWidget* widget, const std::function<void(QWidget* control, int depth)>& visit);

// The controls below `widget` named `name`.
QVector<QWidget*> controlsNamed(QWidget* widget, const QString& name);

// Shows `control` in `state`: Disabled through the widget, the others as a preview of its
// skin, until its events change it again.
void putInState(QWidget* control, StateRequest::State state);

} // namespace VTLQtTools
