/*
 * Paints a table header from the table impl's header skin and handles a check mark in the first
 * horizontal section. paintEvent fills the background, then draws only the sections in view: each
 * visual index is mapped to its logical section, which gets its style, its title from the model
 * and, for section 0, the mark. A press inside the mark flips headerChecked, which the header
 * shares with the impl.
 */
#include "VTLQTableHeader.h"

#include "VTLQPainting.h"
#include "VTLQTableView.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace VTLQtLib {

VTLQTableHeader::VTLQTableHeader(VTLQTableViewImpl* impl, Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent), m_impl(impl)
{
}

QRect VTLQTableHeader::sectionRect(int section) const
{
    // sectionViewportPosition already takes scrolling into account.
    if (orientation() == Qt::Horizontal)
        return QRect(sectionViewportPosition(section), 0, sectionSize(section), height());
    return QRect(0, sectionViewportPosition(section), width(), sectionSize(section));
}

bool VTLQTableHeader::showsCheck() const
{
    return orientation() == Qt::Horizontal && m_impl->checkStyle;
}

void VTLQTableHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const VTLQImageStyle& style = m_impl->headerStyles[0];
    drawImageStyle(&painter, style, rect());
    // Only the sections in view: a header can have a section per row of a large model.
    const int extent = orientation() == Qt::Horizontal ? viewport()->width() : viewport()->height();
    // visualIndexAt returns -1 where there is no section, so a missing first index becomes 0.
    const int first = std::max(visualIndexAt(0), 0);
    // If the sections end before the far edge, painting runs to the last section.
    const int last = visualIndexAt(extent - 1) < 0 ? count() - 1 : visualIndexAt(extent - 1);
    for (int visual = first; visual <= last; ++visual) {
        const int section = logicalIndex(visual);
        const QRect s = sectionRect(section);
        drawImageStyle(&painter, style, s);
        QRect titleRect = s;
        // The title starts after the mark, at textLeft.
        if (section == 0 && showsCheck())
            titleRect.setLeft(m_impl->textLeft(s));
        // Without a model the title is empty.
        const QString title =
            model() ? model()->headerData(section, orientation(), Qt::DisplayRole).toString() : QString();
        drawText(&painter, title, m_impl->headerFontStyles[0], titleRect);
        if (section == 0 && showsCheck())
            m_impl->drawCheck(&painter, s, m_impl->headerChecked);
    }
}

void VTLQTableHeader::mousePressEvent(QMouseEvent* event)
{
    // count() > 0 makes sure section 0 exists before its rect is used.
    if (showsCheck() && count() > 0 && m_impl->checkRect(sectionRect(0)).contains(event->pos())) {
        m_impl->headerChecked = !m_impl->headerChecked;
        viewport()->repaint(sectionRect(0));
    }
    // The base press handling still runs, so a press on the mark also counts as a section press.
    QHeaderView::mousePressEvent(event);
}

} // namespace VTLQtLib
