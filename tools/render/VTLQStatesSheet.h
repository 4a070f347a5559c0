#pragma once

#include <QImage>

class QWidget;

namespace VTLQtTools {

// One picture of every named control below `window` (depth first, in the order they were
// built) in each state: a row per control, a column per state ("normal", "hover", "pressed",
// "disabled", and "toggled" when a control is a checkable toggle: the other check state than
// its own, labelled "checked" or "unchecked"). Each tile has a label "NAME: STATE" on top and
// the control below it, scaled down to 320x240 at most; columns are as wide as the widest
// tile, each row as high as its control's tile. Unnamed controls have no row; they show
// inside the row of a named control that holds them.
// The image's text keys say what it holds: "Columns" the column names separated by spaces,
// "ColumnWidth" in logical pixels, "Rows" a line per row: name, top and height in logical
// pixels, separated by tabs. Every control is back in its own state afterwards. A null
// image when no control is named.
QImage renderStatesSheet(QWidget* window, int scale);

} // namespace VTLQtTools
