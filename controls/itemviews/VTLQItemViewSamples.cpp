/*
 * Fills the item views with fixed sample content for designer mode and reads the "multiselect"
 * attribute they share. The table and tree fillers create models parented to the view, so each
 * model lives as long as its view. Every filler adds to whatever the view already holds.
 */
#include "VTLQItemViewSamples.h"

#include "VTLQJson.h"

#include <QComboBox>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>

namespace VTLQtLib {

namespace {
constexpr int kSampleRows = 100;
constexpr int kSampleColumns = 5;
constexpr int kSampleListItems = 20;
} // namespace

void fillTableSamples(QTableView* view)
{
    // The model is sized and set on the view before it is filled: 5 header items, then 100 × 5
    // cells, so row 3, column 1 reads "item 3 1".
    auto* model = new QStandardItemModel(kSampleRows, kSampleColumns, view);
    view->setModel(model);
    for (int column = 0; column < kSampleColumns; ++column)
        model->setHorizontalHeaderItem(column, new QStandardItem(QObject::tr("Col%1").arg(column + 1)));
    for (int row = 0; row < kSampleRows; ++row) {
        for (int column = 0; column < kSampleColumns; ++column)
            model->setItem(row, column, new QStandardItem(QStringLiteral("item %1 %2").arg(row).arg(column)));
    }
}

void fillTreeSamples(QTreeView* view)
{
    // Unlike the table's, this model is filled before it is set on the view.
    auto* model = new QStandardItemModel(view);
    for (int row = 0; row < kSampleRows; ++row) {
        auto* parent = new QStandardItem(QStringLiteral("item1"));
        parent->setCheckable(true);
        // Each top-level row gets one child row of two columns.
        parent->appendRow({new QStandardItem(QStringLiteral("item2")), new QStandardItem(QStringLiteral("item3"))});
        model->appendRow(parent);
    }
    view->setModel(model);
}

void fillListSamples(QListWidget* list)
{
    for (int i = 0; i < kSampleListItems; ++i)
        list->addItem(QStringLiteral("item %1").arg(i));
}

void fillComboSamples(QComboBox* combo)
{
    // Each item has no icon and no user data.
    for (const char* text : {"Item1", "Item2", "Item3"})
        combo->addItem(QIcon(), QString::fromLatin1(text), QVariant());
    combo->setCurrentIndex(0);
}

void readMultiSelect(QAbstractItemView* view, const Json::Value& value)
{
    bool multiple = false;
    // The mode changes only when the value converts to a bool; otherwise the view keeps its
    // current selection mode.
    if (jsonToBool(value, multiple))
        view->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

} // namespace VTLQtLib
