/*
 * A header view whose paint event draws nothing, so it always stays blank.
 */
#include "VTLQBlankHeader.h"

namespace VTLQtLib {

VTLQBlankHeader::VTLQBlankHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {}

void VTLQBlankHeader::paintEvent(QPaintEvent*) {}

} // namespace VTLQtLib
