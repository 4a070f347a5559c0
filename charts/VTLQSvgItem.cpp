#include "VTLQSvgItem.h"

#include <QSvgRenderer>

namespace VTLQtLib {

VTLQSvgItem::VTLQSvgItem(QObject* rendererParent) : m_renderer(new QSvgRenderer(rendererParent)) {}

bool VTLQSvgItem::loadSvg(const QString& path)
{
    if (!m_renderer->load(path))
        return false;
    prepareGeometryChange();
    m_bounds = QRectF(QPointF(0, 0), QSizeF(m_renderer->defaultSize()));
    update();
    return true;
}

QRectF VTLQSvgItem::boundingRect() const
{
    return m_bounds;
}

void VTLQSvgItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    m_renderer->render(painter, m_bounds);
}

} // namespace VTLQtLib
