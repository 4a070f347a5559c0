/*
 * Draws plain text through a QTextDocument laid out to the control's size, and lets the mouse
 * select a span when the label allows text interaction. A press stores selectionStart, each move
 * updates selectionEnd and repaints, and a double click selects from the start to the end. draw()
 * then fills the span on the first paragraph's lines before painting the text over it.
 */
#include "VTLQLabelEx.h"

#include "VTLQControlDefinitions.h"
#include "VTLQPainting.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace VTLQtLib {

template class VTLQControl<QLabel, VTLQLabelExImpl>;

namespace {

const QColor kHighlight(155, 202, 239, 255);
constexpr int kHighlightShift = 5;

void fillLine(QPainter* painter, const QTextLine& line, int x, int width)
{
    // Each highlight band is shifted kHighlightShift pixels right and down from the line's own
    // position.
    painter->fillRect(QRectF(x + kHighlightShift, line.y() + kHighlightShift, width, line.height()), kHighlight);
}

int cursorX(const QTextLine& line, int cursor)
{
    return int(line.cursorToX(cursor));
}

} // namespace

VTLQLabelExImpl::VTLQLabelExImpl(QWidget* owner) : VTLQControlImpl(owner)
{
    document.setPlainText(QStringLiteral("label"));
}

VTLQStyleSlotTable VTLQLabelExImpl::styleSlots()
{
    return {VTLQStyleSlot::single(0, fontStyle).described("text")};
}

VTLQKeyTable VTLQLabelExImpl::attributes()
{
    return {VTLQKey::textWith("text", [this](const QString& text) {
                document.setPlainText(text);
            }).described("", "text, wrapped")};
}

void VTLQLabelExImpl::elementRead()
{
    document.setDefaultFont(fontOf(fontStyle));
}

bool VTLQLabelExImpl::interactive() const
{
    return owner()->textInteractionFlags() != Qt::NoTextInteraction;
}

VTLQLabelExImpl::TextPosition VTLQLabelExImpl::hitTest(const QPointF& point) const
{
    int blockIndex = 0;
    // Blocks and lines are scanned in order, and the first line whose rectangle holds the point
    // wins. With no hit, the result stays unset, with -1 in every field.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next(), ++blockIndex) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (line.rect().contains(point))
                return {blockIndex, i, line.xToCursor(point.x())};
        }
    }
    return {};
}

void VTLQLabelExImpl::onMousePress(QMouseEvent* event)
{
    if (!interactive())
        return;
    selectionStart = hitTest(event->pos());
}

void VTLQLabelExImpl::onMouseMove(QMouseEvent* event)
{
    if (!interactive())
        return;
    const TextPosition hit = hitTest(event->pos());
    // Repaints only when the position under the pointer changes, not on every move.
    if (hit == selectionEnd)
        return;
    selectionEnd = hit;
    widget->repaint();
}

void VTLQLabelExImpl::onMouseRelease(QMouseEvent*)
{
    if (!interactive())
        return;
    widget->setMouseTracking(false);
    widget->repaint();
}

void VTLQLabelExImpl::onMouseDoubleClick(QMouseEvent*)
{
    if (!interactive())
        return;
    selectionStart = {0, 0, 0};
    // Uses the same page size as draw(), so the line count read below matches the lines that will
    // be painted.
    document.setPageSize(QSizeF(widget->width() + 20, widget->height() + 10));
    const QTextLayout* firstLayout = document.firstBlock().layout();
    const int lines = firstLayout ? firstLayout->lineCount() : 0;
    QTextCursor end(&document);
    end.movePosition(QTextCursor::End);
    // The selection ends on the last line of the first paragraph, at the document's end position.
    // With no laid-out lines, the -1 values leave selectionEnd unset, so nothing is highlighted.
    selectionEnd = {document.blockCount(), lines > 0 ? lines - 1 : -1, lines > 0 ? end.position() : -1};
    widget->repaint();
}

void VTLQLabelExImpl::drawHighlight(QPainter* painter) const
{
    if (!selectionStart.isSet() || !selectionEnd.isSet())
        return;
    // The highlight follows the lines of the first paragraph.
    const QTextLayout* layout = document.firstBlock().layout();
    // Both lines must fall inside the current layout's line count, since the stored positions
    // index lines of the first paragraph only.
    if (!layout || selectionStart.line >= layout->lineCount() || selectionEnd.line >= layout->lineCount())
        return;
    const QTextLine first = layout->lineAt(selectionStart.line);
    const QTextLine last = layout->lineAt(selectionEnd.line);
    const int startX = cursorX(first, selectionStart.cursor);
    const int endX = cursorX(last, selectionEnd.cursor);
    if (selectionStart.line == selectionEnd.line) {
        if (!document.isEmpty())
            fillLine(painter, first, startX, endX - startX);
        return;
    }
    // Across several lines, the first line is filled from the start position to its end, the last
    // line from its left edge to the end position, and every line between them in full.
    fillLine(painter, first, startX, int(first.horizontalAdvance()) - startX);
    fillLine(painter, last, 0, endX);
    for (int i = selectionStart.line + 1; i < selectionEnd.line; ++i) {
        const QTextLine line = layout->lineAt(i);
        fillLine(painter, line, 0, int(line.horizontalAdvance()));
    }
}

void VTLQLabelExImpl::draw(QPainter* painter, const QRect& rect)
{
    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->translate(rect.x(), rect.y());
    // The page is 20 pixels wider and 10 taller than rect, so wrapping follows the control's
    // width. The highlight is painted before the layout draws, so the text lies over it.
    document.setPageSize(QSizeF(rect.width() + 20, rect.height() + 10));
    drawHighlight(painter);
    QAbstractTextDocumentLayout::PaintContext context;
    // A cursor position of -1 keeps the layout from drawing a text cursor.
    context.cursorPosition = -1;
    QPalette palette;
    palette.setBrush(QPalette::All, QPalette::Text, QBrush(fontStyle.colour));
    context.palette = palette;
    document.documentLayout()->draw(painter, context);
    painter->restore();
}

QString VTLQLabelExImpl::caption() const
{
    return document.toPlainText();
}

VTLQLabelEx::VTLQLabelEx(QWidget* parent) : VTLQControl(parent) {}

} // namespace VTLQtLib
