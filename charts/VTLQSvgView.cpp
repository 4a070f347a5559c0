#include "VTLQSvgView.h"

#include "VTLQSvgItem.h"

#include <VTLQtLib/VTLQControlDefinitions.h>

#include <QKeyEvent>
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
    const bool loaded = m_item->loadSvg(path);
    if (loaded && m_fitted)
        fitToView();
    return loaded;
}

void VTLQSvgView::setScale(double scale)
{
    m_fitted = false;
    applyScale(scale);
}

void VTLQSvgView::applyScale(double scale)
{
    m_scale = scale;
    setTransform(QTransform::fromScale(scale, scale));
    emit scaleChanged(int(scale * 1000));
}

double VTLQSvgView::fittedScale() const
{
    const QSizeF document = m_item->boundingRect().size();
    const QSize room = maximumViewportSize();
    if (document.isEmpty() || room.isEmpty())
        return kMinimumScale;
    // A hair under the exact ratio, so that rounding never makes the bars appear.
    const double fit = std::min(room.width() / document.width(), room.height() / document.height()) * (1 - 1e-9);
    return std::max(std::min(fit, kMaximumScale), kMinimumScale);
}

void VTLQSvgView::fitToView()
{
    m_fitted = true;
    applyScale(fittedScale());
}

void VTLQSvgView::wheelEvent(QWheelEvent* event)
{
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    // The single delta of Qt 4: the larger of the two angle deltas.
    const QPoint angle = event->angleDelta();
    const int delta = qAbs(angle.x()) > qAbs(angle.y()) ? angle.x() : angle.y();
    const double zoomed = delta > 0 ? m_scale * kZoomStep : m_scale / kZoomStep;
    event->accept();
    if (zoomed <= fittedScale()) {
        fitToView();
        return;
    }
    const QPoint pointer = event->position().toPoint();
    const QPointF pointed = mapToScene(pointer);
    setScale(std::min(zoomed, kMaximumScale));
    keepUnder(pointed, pointer);
}

void VTLQSvgViewImpl::onMouseDoubleClick(QMouseEvent* event)
{
    VTLQControlImpl::onMouseDoubleClick(event);
    owner()->fitToView();
}

void VTLQSvgView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Home || event->modifiers() != Qt::NoModifier)
        return VTLQControl::keyPressEvent(event);
    event->accept();
    fitToView();
}

void VTLQSvgView::resizeEvent(QResizeEvent* event)
{
    VTLQControl::resizeEvent(event);
    // A view grown beyond the user's zoom shows the whole document again.
    if (m_fitted || m_scale < fittedScale())
        fitToView();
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
