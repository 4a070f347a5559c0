/*
 * Instantiates the control template for canvases and defines the canvas constructor.
 */
#include "VTLQCanvas.h"

#include "VTLQControlDefinitions.h"

namespace VTLQtLib {

template class VTLQControl<QWidget, VTLQCanvasImpl>;

VTLQCanvas::VTLQCanvas(QWidget* parent) : VTLQControl(parent) {}

} // namespace VTLQtLib
