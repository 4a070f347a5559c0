#include "VTLQSpinBox.h"

#include "VTLQControlDefinitions.h"

namespace VTLQtLib {

template class VTLQControl<QSpinBox, VTLQSpinBoxImpl>;

VTLQSpinBox::VTLQSpinBox(QWidget* parent) : VTLQControl(parent) {}

} // namespace VTLQtLib
