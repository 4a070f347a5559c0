/*
 * Paints a table header from the table's skin and flips the header's check mark on a press. draw
 * fills the whole header with the first header image style, then hands each visual section in view
 * to drawSection, which works in viewport rectangles from sectionRect. Section 0's title starts
 * past the mark, and the mark is drawn last so it lies over the title. The press handler and
 * drawSection share the table's headerChecked flag, so the flag is flipped before the repaint that
 * shows it.
 */
#include "VTLQTableHeader_p.h"

#include "VTLQControlDefinitions.h"
#include "VTLQPainting.h"
#include "VTLQTableView.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace VTLQtLib {

template class VTLQControl<QHeaderView, VTLQTableHeaderImpl>;

// Spans the section along the header's axis and the whole header across it: a horizontal section
// of size 100 at viewport position 40 in a 24-high header gives (40, 0, 100, 24).
QRect VTLQTableHeaderImpl::sectionRect(int section) const
{
    const QHeaderView* header = owner();
    const int position = header->sectionViewportPosition(section);
    if (header->orientation() == Qt::Horizontal)
        return QRect(position, 0, header->sectionSize(section), header->height());
    return QRect(0, position, header->width(), header->sectionSize(section));
}

bool VTLQTableHeaderImpl::showsCheck() const
{
    return owner()->orientation() == Qt::Horizontal && table->checkStyle;
}

void VTLQTableHeaderImpl::drawSection(QPainter* painter, int section) const
{
    const QHeaderView* header = owner();
    const QRect s = sectionRect(section);
    drawImageStyle(painter, table->headerStyles[0], s);
    const bool check = section == 0 && showsCheck();
    QRect titleRect = s;
    if (check)
        titleRect.setLeft(table->textLeft(s));
    const QAbstractItemModel* model = header->model();
    const QString title =
        model ? model->headerData(section, header->orientation(), Qt::DisplayRole).toString() : QString();
    drawText(painter, title, table->headerFontStyles[0], titleRect);
    if (check)
        table->drawCheck(painter, s, table->headerChecked);
}

void VTLQTableHeaderImpl::draw(QPainter* painter, const QRect&)
{
    const QHeaderView* header = owner();
    drawImageStyle(painter, table->headerStyles[0], header->rect());
    // Only the sections in view: a header can have a section per row of a large model.
    const QWidget* viewport = header->viewport();
    const int extent = header->orientation() == Qt::Horizontal ? viewport->width() : viewport->height();
    // visualIndexAt answers -1 where no section lies, so first is clamped to 0 and a viewport
    // reaching past the last section falls back to count() - 1; an empty header gives first 0 and
    // last -1, and nothing is drawn.
    const int first = std::max(header->visualIndexAt(0), 0);
    const int lastInView = header->visualIndexAt(extent - 1);
    const int last = lastInView < 0 ? header->count() - 1 : lastInView;
    for (int visual = first; visual <= last; ++visual)
        drawSection(painter, header->logicalIndex(visual));
}

void VTLQTableHeaderImpl::onMousePress(QMouseEvent* event)
{
    // With no sections there is no section 0 to carry a mark, and a press outside the mark's
    // rectangle leaves the state alone.
    if (!showsCheck() || owner()->count() == 0 || !table->checkRect(sectionRect(0)).contains(event->pos()))
        return;
    table->headerChecked = !table->headerChecked;
    // Repaints only section 0, at once, with the flipped state.
    owner()->viewport()->repaint(sectionRect(0));
}

VTLQTableHeader::VTLQTableHeader(VTLQTableViewImpl* table, Qt::Orientation orientation, QWidget* parent)
    : VTLQControl(orientation, parent)
{
    // The header reads every style, the mark size and the check state through this skin pointer.
    d()->table = table;
}

} // namespace VTLQtLib
