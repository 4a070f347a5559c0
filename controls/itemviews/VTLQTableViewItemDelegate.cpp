/*
 * Paints table cells for the table's skin and handles presses and moves over them. paint chooses
 * the item state from the option and from whether the row is the skin's hover row. It draws that
 * state's background and text, an optional icon box between the mark and the text, and column 0's
 * mark last. editorEvent toggles the model's check state on a press inside the mark and hands the
 * hover to the row under each move.
 */
#include "VTLQTableViewItemDelegate_p.h"

#include "VTLQPainting.h"
#include "VTLQTableView.h"

#include <QMouseEvent>
#include <QPainter>

namespace VTLQtLib {

namespace {
constexpr int kIconPadding = 10; // the icon's box is this much wider than the icon
} // namespace

VTLQTableViewItemDelegate::VTLQTableViewItemDelegate(VTLQTableViewImpl* impl)
    : VTLQItemDelegate(&impl->skin), m_impl(impl)
{
}

bool VTLQTableViewItemDelegate::showsCheck(const QModelIndex& index) const
{
    return m_impl->checkStyle && index.column() == 0;
}

void VTLQTableViewItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    painter->save();
    const QRect r = option.rect;
    QRect textRect = r;
    if (showsCheck(index))
        textRect.setLeft(m_impl->textLeft(r));
    // One state indexes both the image and the font style arrays, so background and text always
    // match.
    const int state = skin()->itemState(option, index.row() == m_impl->hoverRow);
    drawImageStyle(painter, skin()->itemStyles[state], r);
    const QString iconName = index.data(kIconRole).toString();
    const QImage* icon = iconName.isEmpty() ? nullptr : deviceImage(painter, iconName);
    // A 16-wide icon gives a 26-wide box at the text's left, pushing the text 26 further right;
    // without an icon the box is 0 wide and the text stays put.
    const QRect iconRect(textRect.topLeft(),
                         QSize(icon ? logicalSize(*icon).width() + kIconPadding : 0, textRect.height()));
    textRect.setLeft(textRect.left() + iconRect.width());
    drawText(painter, index.data(Qt::DisplayRole).toString(), skin()->itemFontStyles[state], textRect);
    if (icon) {
        // The icon's clip is reset to the whole cell.
        painter->setClipRect(r, Qt::ReplaceClip);
        drawIcon(painter, iconName, VTLQIconPlacement{0, 0, 1, 1}, iconRect);
    }
    if (showsCheck(index))
        m_impl->drawCheck(painter, r, index.data(Qt::CheckStateRole).toBool());
    painter->restore();
}

bool VTLQTableViewItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                            const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // The cast is only read after the event type is known to be a press.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonPress && showsCheck(index) &&
        m_impl->checkRect(option.rect).contains(mouse->pos()))
        model->setData(index, !index.data(Qt::CheckStateRole).toBool(), Qt::CheckStateRole);
    else if (event->type() == QEvent::MouseMove)
        m_impl->hoverRowOf(index);
    // The toolkit's own check handling would toggle marks it does not show.
    return QAbstractItemDelegate::editorEvent(event, model, option, index);
}

} // namespace VTLQtLib
