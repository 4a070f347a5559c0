#include "VTLQCanvas.h"

#include "VTLQControl_impl.h"

namespace VTLQtLib {

template class VTLQControl<QWidget, VTLQCanvasImpl>;

VTLQCanvas::VTLQCanvas(QWidget* parent) : VTLQControl(parent) {}

} // namespace VTLQtLib
