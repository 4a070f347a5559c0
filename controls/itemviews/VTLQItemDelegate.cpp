/*
 * Paints and sizes the items of a skinned item view. Each valid item gets its state's background
 * and the text of its lowest-numbered role. Item sizes follow the size rule of the skin's view
 * kind.
 */
#include "VTLQItemDelegate_p.h"

#include "VTLQItemViewSkin.h"

#include <QPainter>

namespace VTLQtLib {

VTLQItemDelegate::VTLQItemDelegate(const VTLQItemViewSkin* skin) : QItemDelegate(nullptr), m_skin(skin) {}

void VTLQItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    // Any painter state that the skin's drawing changes stays within this item.
    painter->save();
    m_skin->paintItem(painter, m_skin->itemState(option), option.rect, firstRoleValue(index), option.rect);
    painter->restore();
}

QSize VTLQItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Under the OptionWidth rule the toolkit's hint would go unused, so it is not computed and an
    // empty size is passed instead.
    const bool fromToolkit = itemViewRule(m_skin->kind).itemSize != VTLQItemViewRule::OptionWidth;
    return m_skin->itemSize(fromToolkit ? QItemDelegate::sizeHint(option, index) : QSize(), option);
}

} // namespace VTLQtLib
