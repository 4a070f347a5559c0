/*
 * Implements the skinned tree: the skin reads its slots and row height and paints the background.
 * The view gets a hidden blank header, single whole-row selection, the shared item delegate and
 * expansion on double click. When the branch style has a colour, the view draws its own branch
 * triangles. In designer mode, sample items are filled in once the children are loaded.
 */
#include "VTLQTreeView.h"

#include "VTLQBlankHeader_p.h"
#include "VTLQControlDefinitions.h"
#include "VTLQCornerWidget_p.h"
#include "VTLQDesignerMode.h"
#include "VTLQItemDelegate_p.h"
#include "VTLQItemViewSamples_p.h"
#include "VTLQPainting.h"

#include <QHeaderView>

namespace VTLQtLib {

template class VTLQControl<QTreeView, VTLQTreeViewImpl>;

VTLQTreeViewImpl::VTLQTreeViewImpl(QWidget* owner)
    : VTLQControlImpl(owner, VTLQItemViewKind::TreeView, kTreeViewScrollBars, true)
{
    // The row height starts at 0 until the "itemHeight" attribute gives one; a negative value is
    // reported as an error.
    skin.itemHeight = 0;
}

// Kinds 6 and 7 are the normal and hover fonts; kind 6 also gives the selected one.
VTLQStyleSlotTable VTLQTreeViewImpl::styleSlots()
{
    return {VTLQStyleSlot::single(0, skin.backgroundStyle).described("background"),
            VTLQStyleSlot::group(2, skin.itemStyles).described("item", "normal,hover,selected,unused"),
            VTLQStyleSlot::group(6, skin.itemFontStyles, 2).described("item text", "normal,hover,selected,unused"),
            VTLQStyleSlot::single(8, branchStyle).described("branch marks (their colour)")};
}

VTLQKeyTable VTLQTreeViewImpl::attributes()
{
    return {VTLQKey::extent("itemHeight", skin.itemHeight)
                .described("20", "row height")
                .atLeast(0, kItemsNotDrawn, VTLQRangeSeverity::Error)};
}

void VTLQTreeViewImpl::draw(QPainter* painter, const QRect& rect)
{
    drawImageStyle(painter, skin.backgroundStyle, rect);
}

void VTLQTreeViewImpl::onChildrenLoaded()
{
    if (isDesignerMode())
        fillTreeSamples(owner());
}

VTLQTreeView::VTLQTreeView(QWidget* parent) : VTLQControl(parent)
{
    setHeader(new VTLQBlankHeader(Qt::Horizontal, this));
    header()->setStretchLastSection(true); // as QTreeView's own header does
    setHeaderHidden(true);
    setCornerWidget(new VTLQCornerWidget(&d()->skin.backgroundStyle, this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    d()->setUpView(this, new VTLQItemDelegate(&d()->skin));
    setExpandsOnDoubleClick(true);
}

// A row with children shows a triangle in the branch style's colour, pointing right while
// collapsed and down while expanded, centred in the last indentation step.
void VTLQTreeView::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    const QColor colour = d()->branchStyle.colour;
    // Without a valid colour the toolkit draws its own branches, lines included.
    if (!colour.isValid()) {
        QTreeView::drawBranches(painter, rect, index);
        return;
    }
    // Rows without children get no mark; no branch lines are drawn either, since the toolkit's
    // drawing is skipped.
    if (!model()->hasChildren(index))
        return;
    // The box is the last indentation step before the row's content: with rect.right() 59 and
    // indentation 20 it spans x 40 to 59, and its centre is at x 50.
    const QPointF centre = QRectF(rect.right() + 1 - indentation(), rect.top(), indentation(), rect.height()).center();
    // The triangle scales with the indentation, 4 at an indentation of 20.
    drawArrowMark(painter, centre, indentation() / 5.0, isExpanded(index) ? Qt::DownArrow : Qt::RightArrow, colour);
}

} // namespace VTLQtLib
