#pragma once

// Sample content the item views show in designer mode, and readers of "attr" keys they share.

class QAbstractItemView;
class QComboBox;
class QListWidget;
class QTableView;
class QTreeView;
namespace Json {
class Value;
}

namespace VTLQtLib {

// "Col1" to "Col5" over 100 rows of "item R C".
void fillTableSamples(QTableView* view);
// 100 checkable rows "item1", each holding a row "item2", "item3".
void fillTreeSamples(QTreeView* view);
// "item 0" to "item 19".
void fillListSamples(QListWidget* list);
// "Item1" to "Item3", the first current.
void fillComboSamples(QComboBox* combo);

// "multiselect": true extended selection, false single selection.
void readMultiSelect(QAbstractItemView* view, const Json::Value& value);

} // namespace VTLQtLib
