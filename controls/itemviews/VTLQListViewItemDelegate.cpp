/*
 * Draws the list view's item template into each item and tracks the pointer over the drawn
 * template controls. setTemplate flattens the template into a list whose first entry is the
 * container. Each paint lays the template out at the item's size and draws the container with the
 * state's background. It then draws every other control at its place and records those places by
 * row. editorEvent looks the places up to emit pressCtrl and repaint hover, and the viewport
 * filter follows the pointer.
 */
#include "VTLQListViewItemDelegate_p.h"

#include "VTLQContainer.h"
#include "VTLQListView.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

namespace VTLQtLib {

namespace {

// `impl` drawn as if its widget were at `place`, whatever origin its draw assumes.
void drawAt(QPainter* painter, VTLQControlBaseImpl* impl, const QRect& place)
{
    // The impl draws at origin 0,0; translating there and back leaves the painter's transform as
    // it was.
    painter->translate(place.topLeft());
    impl->draw(painter, QRect(QPoint(0, 0), place.size()));
    painter->translate(-place.topLeft());
}

} // namespace

VTLQListViewItemDelegate::VTLQListViewItemDelegate(VTLQListView* view) : QItemDelegate(nullptr), m_view(view)
{
    view->viewport()->installEventFilter(this);
}

bool VTLQListViewItemDelegate::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove: m_pointer = static_cast<QMouseEvent*>(event)->pos(); break;
    // Entering is rare, and a window shown under a still pointer sends no move.
    case QEvent::Enter: m_pointer = m_view->viewport()->mapFromGlobal(QCursor::pos()); break;
    case QEvent::Leave: forgetPointer(); break;
    default: break;
    }
    return QItemDelegate::eventFilter(watched, event);
}

// The control that showed hover under the pointer shows its normal look again.
void VTLQListViewItemDelegate::forgetPointer()
{
    // A repaint is needed only when a control was marked hovered.
    m_pointer.reset();
    if (!m_hoveredChild)
        return;
    m_hoveredChild = nullptr;
    m_view->viewport()->update();
}

void VTLQListViewItemDelegate::setTemplate(QWidget* templateWidget)
{
    // Controls of any earlier template are dropped first.
    m_templateControls.clear();
    collectControls(templateWidget);
}

// What is no control is passed over with everything below it.
void VTLQListViewItemDelegate::collectControls(QObject* object)
{
    // Depth-first, the object before its children, so entry 0 is the container. If the container
    // is no control the list stays empty and no item is drawn.
    IVTLQControlBase* control = controlOf(object);
    if (!control)
        return;
    m_templateControls.append({control->impl(), static_cast<QWidget*>(object)});
    for (QObject* child : object->children())
        collectControls(child);
}

void VTLQListViewItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    // Without a template nothing is drawn for the item, not even its background.
    if (!index.isValid() || m_templateControls.isEmpty())
        return;
    painter->save();
    // ReplaceClip keeps template drawing inside the item even where a control reaches past it.
    painter->setClipRect(option.rect, Qt::ReplaceClip);
    drawTemplate(painter, option, index);
    painter->restore();
}

void VTLQListViewItemDelegate::drawTemplate(QPainter* painter, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    VTLQListViewImpl* impl = m_view->d();
    const QRect r = option.rect;
    // The container's normal style is overwritten for each item, so it keeps the background of the
    // last item drawn.
    auto* container = static_cast<VTLQContainerImpl*>(m_templateControls.first().impl);
    container->normalStyle = impl->skin.itemStyles[impl->skin.itemState(option)];
    drawAt(painter, container, r);
    // The hook runs after the container is drawn but before the layout, so changes it makes to
    // this row's controls are laid out and drawn.
    if (impl->fillHook)
        impl->fillHook(m_view, impl->templateWidget, index);
    layOutTemplate(r.size());
    QVector<QRect> places;
    places.reserve(m_templateControls.size() - 1);
    for (int i = 1; i < m_templateControls.size(); ++i) {
        const TemplateControl& control = m_templateControls.at(i);
        const QRect place = placeInItem(control, r.topLeft());
        places.append(place);
        // A control is drawn hovered when the last pointer position lies in its place in this
        // item. Its state is then set back to Normal.
        const bool hovered = m_pointer && place.contains(*m_pointer);
        if (hovered)
            control.impl->state = VTLQControlBaseImpl::Hover;
        drawAt(painter, control.impl, place);
        if (hovered)
            control.impl->state = VTLQControlBaseImpl::Normal;
    }
    // Stored for controlAt: entry i holds the place of template control i + 1.
    impl->childRects.insert(index.row(), places);
}

void VTLQListViewItemDelegate::layOutTemplate(const QSize& size) const
{
    QWidget* templateWidget = m_view->d()->templateWidget;
    IVTLQControlBase* control = controlOf(templateWidget);
    // Rows of one size (most lists) lay the template out once.
    if (templateWidget->size() == size && control->controlBase()->childLayoutRecord.isCurrent(templateWidget))
        return;
    templateWidget->resize(size);
    // The fixed layout gets 0, 0 and the item's width and height.
    const int fixed[4] = {0, 0, size.width(), size.height()};
    control->setFixedLayout(fixed);
    control->controlBase()->applyLayout();
}

QRect VTLQListViewItemDelegate::placeInItem(const TemplateControl& control, const QPoint& origin) const
{
    // Geometry is relative to the parent. Adding every ancestor's position up to the template
    // gives template coordinates, then the item origin is added. A control at (5,5) in a panel at
    // (10,20), in an item at (0,100), lands at (15,125).
    QRect place = control.widget->geometry();
    const QWidget* templateWidget = m_view->d()->templateWidget;
    for (QWidget* ancestor = control.widget->parentWidget(); ancestor && ancestor != templateWidget;
         ancestor = ancestor->parentWidget())
        place.translate(ancestor->pos());
    return place.translated(origin);
}

QSize VTLQListViewItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const VTLQListViewImpl* impl = m_view->d();
    // The size hook applies only once a template exists; otherwise the fixed sizes apply.
    if (impl->sizeHook && !m_templateControls.isEmpty())
        return impl->sizeHook(m_view, option, index);
    const int height = impl->skin.effectiveItemHeight();
    if (m_view->viewMode() == QListView::IconMode)
        return QSize(impl->itemWidth == 0 ? 20 : impl->itemWidth, height);
    return QSize(offeredItemWidth(option), height);
}

int VTLQListViewItemDelegate::controlAt(int row, const QPoint& pos) const
{
    const QVector<QRect> places = m_view->d()->childRects.value(row);
    // Searching from the last control down finds the one drawn last, on top, where places overlap.
    // The bound skips entries beyond the current template's controls. The result is a template
    // index from 1 up, or -1.
    for (int i = std::min(places.size(), m_templateControls.size() - 1); i-- > 0;) {
        if (places.at(i).contains(pos))
            return i + 1;
    }
    return -1;
}

bool VTLQListViewItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                           const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonPress)
        onPress(static_cast<QMouseEvent*>(event)->pos(), option, index);
    else if (event->type() == QEvent::MouseMove)
        onMove(static_cast<QMouseEvent*>(event)->pos(), option, index);
    // The base class's handling runs for every event as well.
    return QItemDelegate::editorEvent(event, model, option, index);
}

void VTLQListViewItemDelegate::onPress(const QPoint& pos, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // Painting first records where the controls are now, also right after a resize.
    m_view->viewport()->repaint();
    if (!option.rect.contains(pos))
        return;
    const int hit = controlAt(index.row(), pos);
    // The widget reported is the template's own control, the same widget for every row.
    if (hit > 0)
        emit m_view->pressCtrl(m_templateControls.at(hit).widget, index);
}

void VTLQListViewItemDelegate::onMove(const QPoint& pos, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!option.rect.contains(pos))
        return;
    const int hit = controlAt(index.row(), pos);
    if (hit > 0) {
        QWidget* hovered = m_templateControls.at(hit).widget;
        // Moving onto a new control repaints only this item. Leaving all controls repaints the
        // whole viewport, since the control last hovered may be in another item.
        if (hovered != m_hoveredChild) {
            m_hoveredChild = hovered;
            m_view->viewport()->repaint(option.rect);
        }
    } else if (m_hoveredChild) {
        m_hoveredChild = nullptr;
        m_view->viewport()->repaint();
    }
}

} // namespace VTLQtLib
