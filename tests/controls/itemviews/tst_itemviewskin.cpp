// What the item views share: the item state each view paints for the option's flags, the
// "style" groups and their first-kind copies, the background under the items, the skinned
// scroll bars and their dragged thumbs.
#include "VTLQTestSupport.h"

#include "VTLQComboBox.h"
#include "VTLQControlRegistry.h"
#include "VTLQLibrary.h"
#include "VTLQListView.h"
#include "VTLQScrollBar.h"

#include <QAbstractItemView>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

#include <memory>

using namespace VTLQtLib;

namespace {

// These match the fills of ivA, ivB, ivC and ivD, and kD is also the ivBranch font colour.
const QColor kA(200, 0, 0), kB(0, 200, 0), kC(0, 0, 200), kD(200, 200, 0);

// A view built from `element` with one item "Wg" (the combo box: its popup list).
struct BuiltView {
    // Owns the created control. view points into it, or into the combo's popup, and is not owned
    // separately.
    std::unique_ptr<QWidget> control;
    QAbstractItemView* view = nullptr;
    // A one-row, one-column model whose item is set in the constructor. Only the combo and the
    // plain views use it; the list widget keeps its own items.
    QStandardItemModel model{1, 1};

    BuiltView(const char* type, const QByteArray& element)
    {
        // Created by registry type name with no parent, so the control is a top-level widget if
        // shown.
        control.reset(VTLQControlRegistry::instance().createControl(type, VTLQTest::jsonFromText(element), nullptr));
        model.setItem(0, 0, new QStandardItem(QStringLiteral("Wg")));
        // Three cases: the combo takes the model and exposes its popup view; the list widget gets
        // "Wg" added directly; every other type is cast to an item view and given the model.
        if (auto* combo = qobject_cast<QComboBox*>(control.get())) {
            combo->setModel(&model);
            view = combo->view();
        } else if (auto* list = qobject_cast<QListWidget*>(control.get())) {
            list->addItem(QStringLiteral("Wg"));
            view = list;
        } else {
            view = static_cast<QAbstractItemView*>(control.get());
            view->setModel(&model);
        }
    }

    // The item painted by the view's delegate with `flags` into a 100 x 20 picture over grey.
    QImage paintItem(QStyle::State flags, const QModelIndex& index) const
    {
        // The delegate is called directly with State_Enabled plus the given flags, bypassing the
        // view, so only the delegate's own drawing lands in the picture. The grey fill marks any
        // pixel it leaves untouched.
        QImage picture(100, 20, QImage::Format_ARGB32);
        picture.fill(Qt::gray);
        QPainter painter(&picture);
        QStyleOptionViewItem option;
        option.rect = picture.rect();
        option.state = QStyle::State_Enabled | flags;
        view->itemDelegate()->paint(&painter, option, index);
        return picture;
    }
    QImage paintItem(QStyle::State flags) const { return paintItem(flags, view->model()->index(0, 0)); }
    // Sampled at (1, 1), in the item's corner, away from the glyphs of "Wg".
    QColor background(QStyle::State flags) const { return paintItem(flags).pixel(1, 1); }
};

// The "style" kinds of an item group's normal, hover and selected backgrounds, by view.
struct ItemKinds {
    const char* type;
    int normal;
};
// The combo popup's item group starts at kind 13; the others start at kind 2.
const ItemKinds kViews[] = {{"qtdatagrid", 2}, {"qttree", 2}, {"qtlist", 2}, {"qtcombobox", 13}};

// Turns (name, kind) pairs into a style element: {{"ivA", 2}} gives {"style": [["ivA", 0, 2]]}.
QByteArray styled(const QVector<QPair<const char*, int>>& entries)
{
    QByteArrayList list;
    for (const auto& entry : entries)
        list << "[\"" + QByteArray(entry.first) + "\", 0, " + QByteArray::number(entry.second) + "]";
    return "{\"style\": [" + list.join(", ") + "]}";
}

} // namespace

class TestItemViewSkin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void stateOrder_data();
    void stateOrder();
    void styleGroups_data();
    void styleGroups();
    void invalidIndexPaintsNothing_data();
    void invalidIndexPaintsNothing();
    void unstyledViews_data();
    void unstyledViews();
    void itemSizes_data();
    void itemSizes();
    void scrollBarThumbsDrag_data();
    void scrollBarThumbsDrag();
    void treeRowsSpanTheWidth();
    void treeBranchMarks_data();
    void treeBranchMarks();
};

void TestItemViewSkin::initTestCase()
{
    initializeLibrary();
    VTLQTest::addStyles(R"([
        {"name": "ivA", "type": 1, "drawImg": false, "clr": "ffc80000"},
        {"name": "ivB", "type": 1, "drawImg": false, "clr": "ff00c800"},
        {"name": "ivC", "type": 1, "drawImg": false, "clr": "ff0000c8"},
        {"name": "ivD", "type": 1, "drawImg": false, "clr": "ffc8c800"},
        {"name": "ivFontA", "type": 2, "size": 16, "clr": "ffc80000", "hor": 0},
        {"name": "ivFontB", "type": 2, "size": 16, "clr": "ff00c800", "hor": 0},
        {"name": "ivBranch", "type": 2, "size": 16, "clr": "ffc8c800"}])");
}

void TestItemViewSkin::stateOrder_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<int>("firstKind");
    QTest::addColumn<QColor>("selectedAndHovered");

    // Normal kA, hover kB, selected kC.
    QTest::newRow("table view: selected") << QByteArray("qtdatagrid") << 2 << kC;
    QTest::newRow("tree view: selected") << QByteArray("qttree") << 2 << kC;
    QTest::newRow("list: hover") << QByteArray("qtlist") << 2 << kB;
    QTest::newRow("combo popup: hover") << QByteArray("qtcombobox") << 13 << kB;
}

void TestItemViewSkin::stateOrder()
{
    QFETCH(QByteArray, type);
    QFETCH(int, firstKind);
    QFETCH(QColor, selectedAndHovered);
    // ivA, ivB and ivC go to the normal, hover and selected kinds of the view's group.
    const BuiltView built(type, styled({{"ivA", firstKind}, {"ivB", firstKind + 1}, {"ivC", firstKind + 2}}));
    QCOMPARE(built.background(QStyle::State_None), kA);
    QCOMPARE(built.background(QStyle::State_MouseOver), kB);
    QCOMPARE(built.background(QStyle::State_Selected), kC);
    QCOMPARE(built.background(QStyle::State_Selected | QStyle::State_MouseOver), selectedAndHovered);
}

void TestItemViewSkin::styleGroups_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QVector<int>>("kinds"); // of ivA, ivB, ... in this order, relative to the group's first kind
    QTest::addColumn<QVector<QColor>>("backgrounds"); // normal, hover, selected

    // Kinds are offsets from the group's first kind, and entries apply in order. The first kind
    // fills all three states, and later entries override only their own state. So {0, 1} gives kA,
    // kB, kA, while {1, 0} sets hover to kA, then the first kind overwrites all three with kB.
    for (const ItemKinds& view : kViews) {
        const QByteArray type(view.type);
        QTest::newRow(type + ": first kind fills all") << type << QVector<int>{0} << QVector<QColor>{kA, kA, kA};
        QTest::newRow(type + ": first, then hover") << type << QVector<int>{0, 1} << QVector<QColor>{kA, kB, kA};
        QTest::newRow(type + ": hover, then first") << type << QVector<int>{1, 0} << QVector<QColor>{kB, kB, kB};
        QTest::newRow(type + ": first, then selected") << type << QVector<int>{0, 2} << QVector<QColor>{kA, kA, kB};
        QTest::newRow(type + ": the fourth kind is not shown")
            << type << QVector<int>{0, 3} << QVector<QColor>{kA, kA, kA};
        // First kind plus (-normal - 1) is always -1, which is a negative kind for every view.
        QTest::newRow(type + ": negative kinds are ignored")
            << type << QVector<int>{0, -view.normal - 1} << QVector<QColor>{kA, kA, kA};
    }
    // The list view's group has three kinds; kind 5 is not its.
    QTest::newRow("list view: kind 5 is ignored")
        << QByteArray("qtlistview") << QVector<int>{0, 3} << QVector<QColor>{kA, kA, kA};
}

void TestItemViewSkin::styleGroups()
{
    QFETCH(QByteArray, type);
    QFETCH(QVector<int>, kinds);
    QFETCH(QVector<QColor>, backgrounds);
    const char* const names[] = {"ivA", "ivB", "ivC", "ivD"};
    // Stays 2 for types that kViews does not list, such as qtlistview.
    int first = 2;
    for (const ItemKinds& view : kViews)
        first = type == view.type ? view.normal : first;
    QVector<QPair<const char*, int>> entries;
    for (int i = 0; i < kinds.size(); ++i)
        entries.append({names[i], first + kinds[i]});
    if (type == "qtlistview") {
        // The list view's items are its template; its item backgrounds are the template's.
        std::unique_ptr<QWidget> control(VTLQControlRegistry::instance().createControl(
            "qtlistview", VTLQTest::jsonFromText(styled(entries)), nullptr));
        // The list view's item styles are read from its private skin, indexed 0..2 as normal,
        // hover and selected, rather than by painting an item.
        const auto& styles = static_cast<VTLQListView*>(control.get())->d()->skin.itemStyles;
        for (int state = 0; state < 3; ++state)
            QCOMPARE(styles[state].fillColour, backgrounds[state]);
        return;
    }
    const BuiltView built(type, styled(entries));
    QCOMPARE(built.background(QStyle::State_None), backgrounds[0]);
    QCOMPARE(built.background(QStyle::State_MouseOver), backgrounds[1]);
    QCOMPARE(built.background(QStyle::State_Selected), backgrounds[2]);
}

void TestItemViewSkin::invalidIndexPaintsNothing_data()
{
    QTest::addColumn<QByteArray>("type");
    for (const ItemKinds& view : kViews)
        QTest::newRow(view.type) << QByteArray(view.type);
}

void TestItemViewSkin::invalidIndexPaintsNothing()
{
    QFETCH(QByteArray, type);
    // Entries at kinds 2 and 13 give each view type a styled normal background. The invalid index
    // must still leave the whole 100 x 20 picture grey.
    const BuiltView built(type, styled({{"ivA", 2}, {"ivA", 13}}));
    QCOMPARE(VTLQTest::colourBounds(built.paintItem(QStyle::State_None, QModelIndex()), Qt::gray),
             QRect(0, 0, 100, 20));
}

void TestItemViewSkin::unstyledViews_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QColor>("itemBackground");
    QTest::newRow("tree view") << QByteArray("qttree") << QColor(Qt::white);
    QTest::newRow("list") << QByteArray("qtlist") << QColor(Qt::white);
    QTest::newRow("combo popup") << QByteArray("qtcombobox") << QColor(Qt::white);
    // Unstyled, the table view paints no cell background, so the grey shows through; the other
    // views fill their items white.
    QTest::newRow("table view: no cell background") << QByteArray("qtdatagrid") << QColor(Qt::gray);
}

void TestItemViewSkin::unstyledViews()
{
    QFETCH(QByteArray, type);
    QFETCH(QColor, itemBackground);
    const BuiltView built(type, "{}");
    const QImage item = built.paintItem(QStyle::State_None);
    QCOMPARE(QColor(item.pixel(1, 1)), itemBackground);
    // "Wg" in the default font style: black.
    QVERIFY(VTLQTest::containsColour(item, Qt::black, item.rect(), 60));
    // Below the only item the viewport shows its white background.
    if (auto* combo = qobject_cast<QComboBox*>(built.control.get())) {
        combo->showPopup();
    } else {
        built.view->resize(120, 90);
        built.view->show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(built.view->window()));
    QWidget* viewport = built.view->viewport();
    // The pixel two in from the bottom-right corner lies below the single item, so it shows the
    // viewport's own background.
    const QImage painted = VTLQTest::grabOwnPainting(viewport);
    QCOMPARE(QColor(painted.pixel(viewport->width() - 2, viewport->height() - 2)), QColor(Qt::white));
}

void TestItemViewSkin::itemSizes_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<int>("height");
    QTest::newRow("tree view: 20 by default") << QByteArray("qttree") << QByteArray("{}") << 20;
    QTest::newRow("tree view: itemHeight")
        << QByteArray("qttree") << QByteArray(R"({"attr": {"itemHeight": 32}})") << 32;
    QTest::newRow("list: itemHeight") << QByteArray("qtlist") << QByteArray(R"({"attr": {"itemHeight": 30}})") << 30;
    // An itemHeight of 0 falls back to the default of 20.
    QTest::newRow("list: 0 is 20") << QByteArray("qtlist") << QByteArray(R"({"attr": {"itemHeight": 0}})") << 20;
    // The combo popup's items are 25 high even with a kind-17 font set.
    QTest::newRow("combo popup: 25 whatever the font")
        << QByteArray("qtcombobox") << QByteArray(R"({"style": [["ivFontA", 0, 17]]})") << 25;
}

void TestItemViewSkin::itemSizes()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, element);
    QFETCH(int, height);
    const BuiltView built(type, element);
    QStyleOptionViewItem option;
    // The width 77 comes only from the option, so every view except the tree must return the
    // option's width unchanged.
    option.rect = QRect(0, 0, 77, 5);
    const QSize size = built.view->itemDelegate()->sizeHint(option, built.view->model()->index(0, 0));
    QCOMPARE(size.height(), height);
    if (type != "qttree")
        QCOMPARE(size.width(), 77);
}

void TestItemViewSkin::scrollBarThumbsDrag_data()
{
    QTest::addColumn<QByteArray>("type");
    for (const char* type : {"qtlistview", "qtdatagrid", "qttree", "qtlist"})
        QTest::newRow(type) << QByteArray(type);
}

void TestItemViewSkin::scrollBarThumbsDrag()
{
    QFETCH(QByteArray, type);
    // The qtscrollbar child, 16 wide with size 16, becomes the view's vertical bar, as the
    // qobject_cast and width check below confirm.
    const QByteArray element =
        R"({"w": 200, "h": 150, "child": [{"type": "qtscrollbar", "w": 16, "attr": {"size": 16}}]})";
    std::unique_ptr<QWidget> control(
        VTLQControlRegistry::instance().createControl(type, VTLQTest::jsonFromText(element), nullptr));
    auto* view = static_cast<QAbstractItemView*>(control.get());
    // 200 rows in a 150-high view overflow it, so the vertical bar is shown. The list widget gets
    // its 200 items added directly instead.
    QStandardItemModel model(200, 1);
    if (auto* list = qobject_cast<QListWidget*>(view)) {
        for (int i = 0; i < 200; ++i)
            list->addItem(QString::number(i));
    } else {
        view->setModel(&model);
    }
    view->resize(200, 150);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    auto* bar = qobject_cast<VTLQScrollBar*>(view->verticalScrollBar());
    QVERIFY(bar && bar->isVisible());
    QCOMPARE(bar->width(), 16);
    // Pressing at the slider's centre, moving 40 pixels down and releasing must scroll the view,
    // leaving value above 0.
    const QPoint grip = bar->partRect(QStyle::SC_ScrollBarSlider).center();
    VTLQTest::sendMouse(bar, QEvent::MouseButtonPress, grip);
    VTLQTest::sendMouse(bar, QEvent::MouseMove, grip + QPoint(0, 40));
    VTLQTest::sendMouse(bar, QEvent::MouseButtonRelease, grip + QPoint(0, 40));
    QVERIFY2(bar->value() > 0, qPrintable(QString::number(bar->value())));
}

// A tree row is skinned and hovered from its branch indentation to the view's right edge, not
// in a narrow column.
void TestItemViewSkin::treeRowsSpanTheWidth()
{
    // In the tree group, ivA is the normal background (kind 2) and ivB the hover background (kind
    // 3).
    BuiltView built("qttree", styled({{"ivA", 2}, {"ivB", 3}}));
    built.control->resize(300, 100);
    QVERIFY(VTLQTest::showOnScreen(built.control.get()));
    QWidget* viewport = built.view->viewport();
    const int rightEdge = viewport->width() - 1;
    // The normal fill must reach the viewport's last column, not stop at the first column's width.
    QCOMPARE(VTLQTest::colourBounds(VTLQTest::screenGrab(viewport), kA).right(), rightEdge);
    // y 10 falls inside row 0, and x is ten pixels in from the right, far outside a narrow column.
    QTest::mouseMove(viewport, QPoint(rightEdge - 10, 10));
    QCOMPARE(VTLQTest::colourBounds(VTLQTest::screenGrab(viewport), kB).right(), rightEdge);
}

void TestItemViewSkin::treeBranchMarks_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<bool>("skinned");
    // Kind 8 is set to ivBranch, whose colour is kD.
    QTest::newRow("slot 8 colours the marks") << styled({{"ivA", 2}, {"ivBranch", 8}}) << true;
    QTest::newRow("without it the toolkit's marks") << styled({{"ivA", 2}}) << false;
}

// Slot 8 draws the mark of a row with children in its colour, in the indentation before the
// row, collapsed and expanded; the rows without children have none.
void TestItemViewSkin::treeBranchMarks()
{
    QFETCH(QByteArray, element);
    QFETCH(bool, skinned);
    BuiltView built("qttree", element);
    // Giving row 0 a child makes it expandable, so it carries a branch mark.
    built.model.item(0, 0)->appendRow(new QStandardItem(QStringLiteral("child")));
    built.control->resize(300, 100);
    auto* tree = static_cast<QTreeView*>(built.view);
    const QRect row = tree->visualRect(built.model.index(0, 0));
    // The strip from x 0 to the row's left edge, over the row's height, is where the branch mark
    // is drawn.
    const QRect indentation(0, row.top(), row.left(), row.height());
    QWidget* viewport = tree->viewport();
    // kD appears in the collapsed row's indentation exactly when kind 8 is set.
    QCOMPARE(VTLQTest::colourBounds(VTLQTest::screenGrab(viewport).copy(indentation), kD).isEmpty(), !skinned);
    tree->expand(built.model.index(0, 0));
    const QImage expanded = VTLQTest::screenGrab(viewport);
    QCOMPARE(VTLQTest::colourBounds(expanded.copy(indentation), kD).isEmpty(), !skinned);
    const QRect child = tree->visualRect(built.model.index(0, 0, built.model.index(0, 0)));
    // The child row has no children, so its indentation holds no kD even when the marks are
    // skinned.
    QVERIFY(VTLQTest::colourBounds(expanded.copy(0, child.top(), child.left(), child.height()), kD).isEmpty());
}

QTEST_MAIN(TestItemViewSkin)
#include "tst_itemviewskin.moc"
