/*
 * Explicitly instantiates the control template for a header that paints nothing.
 */
#include "VTLQBlankHeader_p.h"

#include "VTLQControlDefinitions.h"

namespace VTLQtLib {

template class VTLQControl<QHeaderView, VTLQBlankHeaderImpl>;

VTLQBlankHeader::VTLQBlankHeader(Qt::Orientation orientation, QWidget* parent) : VTLQControl(orientation, parent) {}

} // namespace VTLQtLib
