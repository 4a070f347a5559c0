#include "VTLQSvgView.h"

#include "VTLQSvgItem.h"

#include <VTLQtLib/VTLQControlDefinitions.h>

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace VTLQtLib {

template class VTLQControl<QGraphicsView, VTLQSvgViewImpl>;

bool VTLQSvgViewImpl::readElement(const Json::Value& element)
{
    const bool loaded = VTLQBackgroundSkinImpl::readElement(element);
    scrollBars.readSubObjects(element, kSvgViewScrollBars);
    return loaded;
}

QString VTLQSvgViewImpl::caption() const
{
    return owner()->item()->title();
}

VTLQSvgView::VTLQSvgView(QWidget* parent) : VTLQControl(parent)
{
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setDragMode(QGraphicsView::ScrollHandDrag);
    viewport()->setBackgroundRole(QPalette::NoRole);
    VTLQScrollBarPair::setTransparentBackground(this);
    m_scene = new QGraphicsScene(this);
    setScene(m_scene);
    m_item = new VTLQSvgItem(this);
    m_scene->addItem(m_item);
    d()->scrollBars = VTLQScrollBarPair::install(this);
    setFrameStyle(QFrame::NoFrame);
}

bool VTLQSvgView::loadSvg(const QString& path)
{
    return m_item->loadSvg(path);
}

void VTLQSvgView::setScale(double scale)
{
    m_scale = scale;
    setTransform(QTransform::fromScale(scale, scale));
    emit scaleChanged(int(scale * 1000));
}

void VTLQSvgView::wheelEvent(QWheelEvent* event)
{
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    // The single delta of Qt 4: the larger of the two angle deltas.
    const QPoint angle = event->angleDelta();
    const int delta = qAbs(angle.x()) > qAbs(angle.y()) ? angle.x() : angle.y();
    const double zoomed = delta > 0 ? m_scale * kZoomStep : m_scale / kZoomStep;
    const QPoint pointer = event->position().toPoint();
    const QPointF pointed = mapToScene(pointer);
    setScale(std::max(std::min(zoomed, kMaximumScale), kMinimumScale));
    keepUnder(pointed, pointer);
    event->accept();
}

// The view anchors under the mouse by the last mouse move it saw, which it sees only once
// the anchor is set, and not at all for wheel events: scroll by what is left over.
void VTLQSvgView::keepUnder(const QPointF& scenePoint, const QPoint& viewportPoint)
{
    const QPointF shift = viewportTransform().map(scenePoint) - QPointF(viewportPoint);
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + qRound(shift.x()));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + qRound(shift.y()));
}

} // namespace VTLQtLib
