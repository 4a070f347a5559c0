/*
 * Builds one image of every named control of a window in each state: one row per control, one
 * column per state, plus a "toggled" column when any control is a toggle. SheetRows walks the
 * controls in build order and grabs each tile. After each grab it puts back the control's state,
 * enabled flag and checked value. layoutOf sizes the columns and stacks the rows, and
 * renderStatesSheet paints a label above each tile at the requested scale. It also stores the
 * columns and the row positions as text in the image. A window without named controls yields a
 * null image.
 */
#include "VTLQStatesSheet.h"

#include "IVTLQControlBase.h"
#include "VTLQControlBaseImpl.h"
#include "VTLQControlTree.h"
#include "VTLQSwitch.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace VTLQtTools {

namespace {

// A tile larger than this in either direction is scaled down to fit, keeping its aspect ratio.
// Smaller controls keep their own size.
const QSize kLargestTile(320, 240);
constexpr int kPadding = 4;
constexpr int kLabelPixelSize = 11;
const QColor kSheetBackground(0xdc, 0xdc, 0xdc);
const QColor kLabelColour(0x20, 0x20, 0x20);

// One column per state, in kStateNames' order, then this one for toggles.
const char kToggledColumn[] = "toggled";

QAbstractButton* checkableButton(QWidget* control)
{
    auto* button = qobject_cast<QAbstractButton*>(control);
    return button && button->isCheckable() ? button : nullptr;
}

// How each kind of toggle is recognised, read and switched.
struct ToggleKind {
    // is must answer true before isChecked or setChecked is called, since those cast without
    // checking.
    bool (*is)(QWidget*);
    bool (*isChecked)(QWidget*);
    void (*setChecked)(QWidget*, bool);
};

const ToggleKind kToggleKinds[] = {
    {[](QWidget* control) { return checkableButton(control) != nullptr; },
     [](QWidget* control) { return checkableButton(control)->isChecked(); },
     [](QWidget* control, bool checked) {
         // Without exclusivity a radio button changes alone, and can be unchecked again.
         QAbstractButton* button = checkableButton(control);
         // The old exclusivity is put back afterwards, so the window behaves as before once the
         // tile is grabbed.
         const bool exclusive = button->autoExclusive();
         button->setAutoExclusive(false);
         button->setChecked(checked);
         button->setAutoExclusive(exclusive);
     }},
    {[](QWidget* control) { return qobject_cast<VTLQtLib::VTLQSwitch*>(control) != nullptr; },
     [](QWidget* control) { return static_cast<VTLQtLib::VTLQSwitch*>(control)->isOn(); },
     [](QWidget* control, bool on) { static_cast<VTLQtLib::VTLQSwitch*>(control)->setOn(on); }},
};

// The first matching kind wins. nullptr means the control is not a toggle and gets no toggled
// tile.
const ToggleKind* toggleKindOf(QWidget* control)
{
    for (const ToggleKind& kind : kToggleKinds) {
        if (kind.is(control))
            return &kind;
    }
    return nullptr;
}

struct Tile {
    QString label;
    QPixmap picture;
};

QPixmap grabInState(QWidget* control, StateRequest::State state)
{
    VTLQtLib::VTLQControlBaseImpl* impl = VTLQtLib::controlOf(control)->impl();
    // The state and enabled flag are put back after the grab, so each column starts from the
    // control's own state.
    const int ownState = impl->state;
    const bool enabled = control->isEnabled();
    putInState(control, state);
    const QPixmap picture = control->grab();
    control->setEnabled(enabled);
    impl->previewState(ownState);
    return picture;
}

QPixmap grabToggled(QWidget* control, const ToggleKind& kind, QString& label)
{
    const bool checked = kind.isChecked(control);
    // The label names what the tile shows, the opposite of the current value: a checked box yields
    // an "unchecked" tile.
    label = checked ? QStringLiteral("unchecked") : QStringLiteral("checked");
    kind.setChecked(control, !checked);
    const QPixmap picture = control->grab();
    kind.setChecked(control, checked);
    return picture;
}

// One row: the control in each state, and toggled when it is a toggle.
QVector<Tile> rowOf(QWidget* control)
{
    QVector<Tile> row;
    const QString name = control->objectName();
    // Every state gets a tile, including normal, even though --state refuses that name.
    for (const StateName& column : kStateNames)
        row.append({name + QStringLiteral(": ") + QLatin1String(column.name), grabInState(control, column.state)});
    if (const ToggleKind* kind = toggleKindOf(control)) {
        QString state;
        QPixmap picture = grabToggled(control, *kind, state);
        row.append({name + QStringLiteral(": ") + state, picture});
    }
    return row;
}

QSize tileSize(const QWidget* control)
{
    const QSize size = control->size();
    // Example: 640x480 becomes 320x240, 400x100 becomes 320x80, and 200x100 stays as it is.
    return size.boundedTo(kLargestTile) == size ? size : size.scaled(kLargestTile, Qt::KeepAspectRatio);
}

// Columns as wide as the widest tile or label; each row as high as its control's tile.
struct SheetLayout {
    QFont font;
    int tileWidth = 0;
    int labelHeight = 0;  // of one line of label text
    QVector<int> rowTops; // the last entry is the sheet's height
    int columnWidth() const { return tileWidth + 2 * kPadding; }
};

SheetLayout layoutOf(const QVector<QWidget*>& controls, const QVector<QVector<Tile>>& rows)
{
    SheetLayout layout;
    layout.font.setPixelSize(kLabelPixelSize);
    const QFontMetrics metrics(layout.font);
    layout.labelHeight = metrics.height();
    layout.rowTops << 0;
    for (int row = 0; row < rows.size(); ++row) {
        const QSize tile = tileSize(controls.at(row));
        // A label widens the column only up to kLargestTile's width. A longer label is elided in
        // paintTile.
        layout.tileWidth = qMax(layout.tileWidth, tile.width());
        for (const Tile& cell : rows.at(row))
            layout.tileWidth =
                qMax(layout.tileWidth, qMin(metrics.horizontalAdvance(cell.label), kLargestTile.width()));
        // Row height is the tile, one label line and three paddings (above the label, between
        // label and tile, below the tile). A tile 80 high with a 13-pixel label gives 80 + 13 + 12
        // = 105.
        layout.rowTops << layout.rowTops.last() + tile.height() + layout.labelHeight + 3 * kPadding;
    }
    return layout;
}

void paintTile(QPainter& painter, const SheetLayout& layout, QPoint origin, const Tile& tile, QSize size)
{
    const QRect labelRect(origin + QPoint(kPadding, kPadding), QSize(layout.tileWidth, layout.labelHeight));
    const QString label = QFontMetrics(layout.font).elidedText(tile.label, Qt::ElideRight, labelRect.width());
    painter.drawText(labelRect, Qt::AlignLeft | Qt::AlignVCenter, label);
    // The picture is drawn at the tile size, so a control larger than kLargestTile is scaled into
    // it.
    painter.drawPixmap(QRect(origin + QPoint(kPadding, 2 * kPadding + layout.labelHeight), size), tile.picture);
}

QStringList columnNames(bool withToggles)
{
    QStringList names;
    for (const StateName& column : kStateNames)
        names << QLatin1String(column.name);
    if (withToggles)
        names << QLatin1String(kToggledColumn);
    return names;
}

// The named controls' rows, in the order they were built.
struct SheetRows {
    QVector<QWidget*> controls;
    QVector<QVector<Tile>> tiles;
    bool withToggles = false;

    explicit SheetRows(QWidget* window)
    {
        forEachControl(window, [this](QWidget* control, int) {
            if (control->objectName().isEmpty())
                return;
            controls << control;
            tiles << rowOf(control);
            // A row longer than the state count holds a toggled tile. One toggle adds the column
            // to the whole sheet, and rows without a toggle leave that cell as background.
            withToggles = withToggles || tiles.last().size() > int(std::size(kStateNames));
        });
    }

    // One line per row: name, top and height, separated by tabs.
    QString listing(const SheetLayout& layout) const
    {
        QStringList lines;
        for (int row = 0; row < controls.size(); ++row)
            lines << QStringLiteral("%1\t%2\t%3")
                         .arg(controls.at(row)->objectName())
                         .arg(layout.rowTops.at(row))
                         .arg(layout.rowTops.at(row + 1) - layout.rowTops.at(row));
        return lines.join(QLatin1Char('\n'));
    }
};

} // namespace

QImage renderStatesSheet(QWidget* window, int scale)
{
    const SheetRows rows(window);
    const QStringList columns = columnNames(rows.withToggles);
    const SheetLayout layout = layoutOf(rows.controls, rows.tiles);
    // The layout is in logical pixels and the image in device pixels. Four columns 108 wide at
    // scale 2 give 864 pixels across, and the device pixel ratio lets painting use logical
    // coordinates.
    QImage sheet(QSize(layout.columnWidth() * columns.size(), layout.rowTops.last()) * scale, QImage::Format_ARGB32);
    // With no named control the height is 0, so the image is null and is returned for the caller
    // to report.
    if (sheet.isNull())
        return sheet;
    sheet.setDevicePixelRatio(scale);
    sheet.fill(kSheetBackground);
    QPainter painter(&sheet);
    // Smooth transformation matters where a grab is scaled down to a smaller tile, or scaled up at
    // scale above 1.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setFont(layout.font);
    painter.setPen(kLabelColour);
    for (int row = 0; row < rows.tiles.size(); ++row) {
        for (int column = 0; column < rows.tiles.at(row).size(); ++column)
            paintTile(painter, layout, QPoint(column * layout.columnWidth(), layout.rowTops.at(row)),
                      rows.tiles.at(row).at(column), tileSize(rows.controls.at(row)));
    }
    painter.end();
    // Text keys travel with the image and record where each column and row lies, in logical
    // pixels.
    sheet.setText(QStringLiteral("Columns"), columns.join(QLatin1Char(' ')));
    sheet.setText(QStringLiteral("ColumnWidth"), QString::number(layout.columnWidth()));
    sheet.setText(QStringLiteral("Rows"), rows.listing(layout));
    return sheet;
}

} // namespace VTLQtTools
