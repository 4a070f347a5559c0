/*
 * Implements the skinned table: the skin reads its style slots and attributes, paints the
 * background, keeps a hidden check box that stamps check marks, and tracks the hovered row. The
 * view is built with a skinned item delegate and two skinned headers that share this skin, then
 * hides the grid and the vertical header and selects single whole rows. Cells and the header both
 * place marks and text through checkRect, textLeft and drawCheck, so they line up. Mouse moves
 * reaching the delegate feed hoverRowOf, and a Leave on the viewport clears the hover.
 */
#include "VTLQTableView.h"

#include "VTLQCheckBox.h"
#include "VTLQControlDefinitions.h"
#include "VTLQCornerWidget_p.h"
#include "VTLQDesignerMode.h"
#include "VTLQItemViewSamples_p.h"
#include "VTLQJson.h"
#include "VTLQPainting.h"
#include "VTLQResourceManager.h"
#include "VTLQTableHeader_p.h"
#include "VTLQTableViewItemDelegate_p.h"

#include <QImage>
#include <QPainter>

namespace VTLQtLib {

template class VTLQControl<QTableView, VTLQTableViewImpl>;

namespace {
constexpr int kCheckInset = 5; // from the cell's left edge to the mark
constexpr int kCheckGap = 10;  // the mark's width plus this is the text's indent
} // namespace

VTLQTableViewImpl::VTLQTableViewImpl(QWidget* owner)
    : VTLQControlImpl(owner, VTLQItemViewKind::TableView, kTableViewScrollBars), checkBox(new VTLQCheckBox(owner))
{
    for (VTLQImageStyle& style : skin.itemStyles)
        style.draw = false;
    // The mark is only drawn into cells and the header, never shown as a widget.
    checkBox->hide();
    // The check box paints only its box; the text beside a mark belongs to the cell or section.
    checkBox->d()->showText = false;
}

VTLQStyleSlotTable VTLQTableViewImpl::styleSlots()
{
    VTLQStyleSlotTable table = VTLQItemViewImpl::styleSlots();
    // The header image and font style groups come after the base item view's slots; slot 18 is a
    // single font style whose colour alone drawCheck uses.
    table.push_back(VTLQStyleSlot::group(10, headerStyles).described("header section"));
    table.push_back(VTLQStyleSlot::group(14, headerFontStyles).described("header text"));
    table.push_back(VTLQStyleSlot::single(18, markStyle).described("check mark colour (optional)"));
    return table;
}

VTLQKey VTLQTableViewImpl::checkImageKey(const char* key, QString& name)
{
    // Reading the attribute stores the image name and, when the resource manager has that image,
    // its size in checkSize, which sizes every mark; a non-string value changes neither, and an
    // unknown name keeps the previous size.
    return {key, VTLQJsonKind::Text, [this, &name](const Json::Value& value) {
                if (!value.isString())
                    return;
                name = QString::fromStdString(value.asString());
                if (const QImage* image = VTLQResourceManager::instance().image(name))
                    checkSize = image->size();
            }};
}

VTLQKeyTable VTLQTableViewImpl::attributes()
{
    QTableView* table = owner();
    // Here "itemHeight" sets the fixed height of the horizontal header, not a row height, and a
    // negative value is reported as an error.
    auto headerHeight = [table](int height) { table->horizontalHeader()->setFixedHeight(height); };
    return {{"multiselect", VTLQJsonKind::Boolean, [table](const Json::Value& value) { readMultiSelect(table, value); },
             false, "false", "several rows can be selected"},
            VTLQKey::extentWith("itemHeight", headerHeight)
                .described("", "header height")
                .atLeast(0, "the header is not shown", VTLQRangeSeverity::Error),
            VTLQKey::boolean("checkstyle", checkStyle).described("false", "rows have check boxes"),
            checkImageKey("checkedImg", checkedImageName).described("", "image of a checked box"),
            checkImageKey("uncheckImg", uncheckedImageName).described("", "image of an unchecked box")};
}

void VTLQTableViewImpl::draw(QPainter* painter, const QRect& rect)
{
    drawImageStyle(painter, skin.backgroundStyle, rect);
}

void VTLQTableViewImpl::onChildrenLoaded()
{
    if (isDesignerMode())
        fillTableSamples(owner());
}

void VTLQTableViewImpl::onLeave(QEvent*)
{
    // No row was hovered, so there is nothing to repaint.
    if (hoverRow == -1)
        return;
    hoverRow = -1;
    view()->viewport()->repaint();
}

// The mark is as wide as the check image is high.
QRect VTLQTableViewImpl::checkRect(const QRect& section) const
{
    // Uses the image height for the mark's width: with checkSize 24x20 and a section at (0, 30,
    // 120, 24) the mark gets (5, 30, 20, 24).
    return QRect(section.x() + kCheckInset, section.y(), checkSize.height(), section.height());
}

int VTLQTableViewImpl::textLeft(const QRect& section) const
{
    // With the default 24-wide image and a section at x 0, text starts at 34, just past a mark
    // that ends at 29.
    return section.x() + checkSize.width() + kCheckGap;
}

void VTLQTableViewImpl::drawCheck(QPainter* painter, const QRect& section, bool checked) const
{
    checkBox->setChecked(checked);
    const QRect area = checkRect(section);
    // Without a valid colour the check box paints straight into the target in its images' own
    // colours.
    if (!markStyle.colour.isValid()) {
        checkBox->d()->draw(painter, area);
        return;
    }
    // The mark alone at the device's resolution, then the colour wherever it covers.
    const qreal ratio = painter->device()->devicePixelRatioF();
    // Built in device pixels so that the tinted mark stays sharp: a 20x24 area at ratio 2 becomes
    // a 40x48 image drawn back at 20x24.
    QImage mark(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    mark.setDevicePixelRatio(ratio);
    mark.fill(Qt::transparent);
    QPainter markPainter(&mark);
    const QRect markArea(QPoint(), area.size());
    checkBox->d()->draw(&markPainter, markArea);
    // SourceIn keeps the fill only where the mark has coverage, with the mark's alpha, so the
    // box's shape survives in the new colour.
    markPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    markPainter.fillRect(markArea, markStyle.colour);
    // The painter on the image is finished before the image is drawn onto the target.
    markPainter.end();
    painter->drawImage(area.topLeft(), mark);
}

void VTLQTableViewImpl::hoverRowOf(const QModelIndex& index)
{
    // A move to another column of the same row repaints nothing, and hoverIndex keeps the earlier
    // cell.
    if (index.row() == hoverRow)
        return;
    const int previous = hoverRow;
    hoverRow = index.row();
    hoverIndex = index;
    // previous is -1 when no row was hovered; repaintRow skips negative rows.
    repaintRow(previous);
    repaintRow(hoverRow);
}

void VTLQTableViewImpl::repaintRow(int row)
{
    QTableView* table = owner();
    if (row < 0)
        return;
    const int top = table->rowViewportPosition(row);
    // The full viewport width, so every column of the row is repainted at once.
    table->viewport()->repaint(0, top, table->viewport()->width(), table->rowHeight(row));
}

VTLQTableView::VTLQTableView(QWidget* parent) : VTLQControl(parent)
{
    VTLQTableViewImpl* impl = d();
    // The delegate and both headers receive this skin, so all of them read the same styles, hover
    // row and check state.
    impl->setUpView(this, new VTLQTableViewItemDelegate(impl));
    setHorizontalHeader(new VTLQTableHeader(impl, Qt::Horizontal, this));
    setVerticalHeader(new VTLQTableHeader(impl, Qt::Vertical, this));
    verticalHeader()->hide();
    setShowGrid(false);
    setCornerWidget(new VTLQCornerWidget(&impl->skin.backgroundStyle, this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

bool VTLQTableView::viewportEvent(QEvent* event)
{
    // The skin sees the Leave first, then the view still handles it as usual.
    if (event->type() == QEvent::Leave)
        d()->onLeave(event);
    return QTableView::viewportEvent(event);
}

} // namespace VTLQtLib
