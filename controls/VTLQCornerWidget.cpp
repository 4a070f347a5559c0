/*
 * Paints the whole widget with the image style it was given, which it does not own and which must
 * outlive it.
 */
#include "VTLQCornerWidget.h"

#include "VTLQPainting.h"

#include <QPainter>

namespace VTLQtLib {

VTLQCornerWidget::VTLQCornerWidget(const VTLQImageStyle* style, QWidget* parent) : QWidget(parent), m_style(style) {}

void VTLQCornerWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawImageStyle(&painter, *m_style, QRect(0, 0, width(), height()));
}

} // namespace VTLQtLib
