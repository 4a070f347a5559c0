/*
 * Runs a frameless top-level window whose mouse events go to its Impl, which does the caption
 * drag, the border resize and double-click maximising. A resize re-lays its children unless the
 * layout record already matches the window. Because the window's size is kept fixed, a change to
 * or from the maximised state is followed by hand: the geometry is saved, the size limits are
 * lifted and the screen's available area is set on the platform window, and on restore that
 * geometry and a fixed size come back.
 */
#include "VTLQWindow.h"

#include "VTLQControlBase.h"
#include "VTLQWindowImpl_p.h"

#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

namespace VTLQtLib {

VTLQWindow::VTLQWindow(QWidget* parent) : QWidget(parent), m_impl(std::make_unique<VTLQWindowImpl>(this))
{
    // setWindowFlags replaces every flag, leaving only the frameless hint.
    setWindowFlags(Qt::FramelessWindowHint);
}

VTLQWindow::~VTLQWindow() = default;

void VTLQWindow::setDragEnabled(bool enabled)
{
    m_impl->draggable = enabled;
}

void VTLQWindow::setResizeEnabled(bool enabled)
{
    m_impl->resizable = enabled;
    // Without tracking, moves over a border would arrive only with a button held, and the resize
    // cursor would not appear on hover.
    setMouseTracking(enabled);
}

void VTLQWindow::setMinimumResizeHeight(int height)
{
    m_impl->minHeight = height;
}

void VTLQWindow::setMinimumResizeWidth(int width)
{
    m_impl->minWidth = width;
}

QSize VTLQWindow::minimumResizeSize() const
{
    return QSize(m_impl->minWidth, m_impl->minHeight);
}

void VTLQWindow::setOnlyDragCaption(bool only)
{
    m_impl->onlyDragCaption = only;
}

void VTLQWindow::setCaptionHeight(int height)
{
    m_impl->captionHeight = height;
}

void VTLQWindow::mousePressEvent(QMouseEvent* event)
{
    m_impl->onMousePress(event);
}

void VTLQWindow::mouseReleaseEvent(QMouseEvent* event)
{
    m_impl->onMouseRelease(event);
}

void VTLQWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_impl->onMouseDoubleClick(event);
}

void VTLQWindow::mouseMoveEvent(QMouseEvent* event)
{
    // True means an edge resize took the move, so the base handler is skipped.
    if (m_impl->handleMouseMove(event))
        return;
    QWidget::mouseMoveEvent(event);
}

// Left empty: the window paints nothing of its own.
void VTLQWindow::paintEvent(QPaintEvent*) {}

void VTLQWindow::resizeEvent(QResizeEvent* event)
{
    if (!m_impl->childLayoutRecord.isCurrent(this))
        m_impl->childLayoutRecord.layOutChildren(this);
    QWidget::resizeEvent(event);
}

void VTLQWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
}

void VTLQWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        followWindowState();
}

void VTLQWindow::fitIntoScreen()
{
    if (!screen())
        return;
    const QRect available = screen()->availableGeometry();
    // With an available area of 1920x1040, a 2000x900 window becomes 1920x900, and its size limits
    // are capped the same way.
    setMinimumSize(minimumSize().boundedTo(available.size()));
    setMaximumSize(maximumSize().boundedTo(available.size()));
    resize(size().boundedTo(available.size()));
    // Only a window whose position was set explicitly is moved; otherwise the platform places it.
    if (!testAttribute(Qt::WA_Moved))
        return;
    // right + 1 - width is the largest x that keeps the right edge inside, since QRect::right() is
    // the last pixel column.
    const int x = qBound(available.left(), pos().x(), available.right() + 1 - width());
    const int y = qBound(available.top(), pos().y(), available.bottom() + 1 - height());
    move(x, y);
}

void VTLQWindow::followWindowState()
{
    // Geometry goes through the platform window: resizing the widget itself would drop
    // the maximised state it is taking.
    QWindow* handle = windowHandle();
    // A valid saved geometry marks a maximise this code took over, so repeated state-change events
    // neither save it twice nor restore twice.
    if (isMaximized() && !m_restoreGeometry.isValid()) {
        m_restoreGeometry = geometry();
        // The fixed size would otherwise stop the window from growing to the screen.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (handle)
            handle->setGeometry(screen()->availableGeometry());
    } else if (!isMaximized() && m_restoreGeometry.isValid()) {
        const QRect restored = m_restoreGeometry;
        m_restoreGeometry = QRect();
        if (handle)
            handle->setGeometry(restored);
        // Restores the fixed size the rest of the window relies on.
        setFixedSize(restored.size());
    }
}

} // namespace VTLQtLib
