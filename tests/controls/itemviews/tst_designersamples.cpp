// Designer-mode sample content: the item views and the menu bar are empty until designer mode is on, and then
// fill themselves once their children are built. Designer mode never turns off again, so the
// empty case runs first.
#include "VTLQTestSupport.h"

#include "VTLQControlRegistry.h"
#include "VTLQDescriptionLoader.h"
#include "VTLQLibrary.h"
#include "VTLQWindow.h"

#include <QComboBox>
#include <QListWidget>
#include <QMenuBar>
#include <QTableView>
#include <QTreeView>
#include <QtTest>

using namespace VTLQtLib;

namespace {

// Builds one element of each type that can carry sample content, plus a template list view, all
// without position. The window is never shown, because the tests only inspect models, counts and
// texts.
struct SampleWindow {
    VTLQWindow window;

    SampleWindow()
    {
        buildElements(VTLQTest::jsonFromText(R"({"elements": [
            {"type": "datagrid", "name": "table", "w": 200, "h": 100},
            {"type": "tree", "name": "tree", "w": 200, "h": 100},
            {"type": "list", "name": "list", "w": 200, "h": 100},
            {"type": "combobox", "name": "combo", "w": 200, "h": 30},
            {"type": "listview", "name": "listview", "w": 200, "h": 100},
            {"type": "menubar", "name": "menu", "w": 200, "h": 30}]})"),
                      &window);
    }
    // Finds a child by the element's "name". It is null when the name or the class T does not
    // match, so the call that follows crashes instead of failing cleanly.
    template <class T>
    T* find(const char* name) const
    {
        return window.findChild<T*>(QLatin1String(name));
    }
};

} // namespace

class TestDesignerSamples : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void emptyOutsideDesignerMode();
    void samplesInDesignerMode();
};

void TestDesignerSamples::initTestCase()
{
    initializeLibrary();
    // Designer mode must start off: emptyOutsideDesignerMode depends on it, and the slots run in
    // declaration order.
    QVERIFY(!isDesignerMode());
}

void TestDesignerSamples::emptyOutsideDesignerMode()
{
    SampleWindow w;
    QCOMPARE(w.find<QTableView>("table")->model(), nullptr);
    QCOMPARE(w.find<QTreeView>("tree")->model(), nullptr);
    QCOMPARE(w.find<QListWidget>("list")->count(), 0);
    QCOMPARE(w.find<QComboBox>("combo")->count(), 0);
    QVERIFY(w.find<QMenuBar>("menu")->actions().isEmpty());
}

void TestDesignerSamples::samplesInDesignerMode()
{
    // Once switched on, designer mode stays on for the rest of the process, which is why this slot
    // comes after the empty case.
    switchOnDesignerMode();
    QVERIFY(isDesignerMode());
    SampleWindow w;

    const QAbstractItemModel* table = w.find<QTableView>("table")->model();
    QVERIFY(table);
    // The table sample is 100 x 5, with headers "Col1".."Col5" and cells "item <row> <column>";
    // row 37, column 4 gives "item 37 4".
    QCOMPARE(table->rowCount(), 100);
    QCOMPARE(table->columnCount(), 5);
    for (int column = 0; column < 5; ++column)
        QCOMPARE(table->headerData(column, Qt::Horizontal).toString(), QStringLiteral("Col%1").arg(column + 1));
    QCOMPARE(table->index(0, 0).data().toString(), QStringLiteral("item 0 0"));
    QCOMPARE(table->index(37, 4).data().toString(), QStringLiteral("item 37 4"));

    const QAbstractItemModel* tree = w.find<QTreeView>("tree")->model();
    QVERIFY(tree);
    QCOMPARE(tree->rowCount(), 100);
    // The last top-level row, 99, reads "item1" and is checkable. Its single child row holds
    // "item2" in column 0 and "item3" in column 1.
    const QModelIndex last = tree->index(99, 0);
    QCOMPARE(last.data().toString(), QStringLiteral("item1"));
    QVERIFY(last.flags() & Qt::ItemIsUserCheckable);
    QCOMPARE(tree->rowCount(last), 1);
    QCOMPARE(tree->index(0, 0, last).data().toString(), QStringLiteral("item2"));
    QCOMPARE(tree->index(0, 1, last).data().toString(), QStringLiteral("item3"));

    auto* list = w.find<QListWidget>("list");
    // The list sample has 20 items, "item 0" through "item 19".
    QCOMPARE(list->count(), 20);
    for (int i = 0; i < 20; ++i)
        QCOMPARE(list->item(i)->text(), QStringLiteral("item %1").arg(i));

    auto* combo = w.find<QComboBox>("combo");
    // The combo sample has three items, "Item1" to "Item3", with the first one current.
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(0), QStringLiteral("Item1"));
    QCOMPARE(combo->itemText(2), QStringLiteral("Item3"));
    QCOMPARE(combo->currentIndex(), 0);

    // The menu bar gets three top-level entries, "Menu1" first and "Menu3" last.
    const QList<QAction*> entries = w.find<QMenuBar>("menu")->actions();
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.first()->text(), QStringLiteral("Menu1"));
    QCOMPARE(entries.last()->text(), QStringLiteral("Menu3"));

    // The template list view has no sample content.
    QCOMPARE(w.find<QListView>("listview")->model(), nullptr);
}

QTEST_MAIN(TestDesignerSamples)
#include "tst_designersamples.moc"
