// Item views painting one full viewport:
// - the template list view (a container holding an image, two labels and a button, drawn
//   into ten visible rows) against a QListView whose QStyledItemDelegate paints the same five
//   pieces with QPainter;
// - the list view and the table view over 1,000,000 rows against the same views over 1,000
//   rows: nothing may walk the model per paint;
// - the table view over 1,000,000 x 5 cells against a plain QTableView on the same model;
// - one scroll step (40 pixels down, then what the window repaints) of the shown template list
//   view and table view over 1,000,000 rows against QListView and QTableView styled with Qt
//   Style Sheets (the list's delegate painting the template's pieces directly).
#include "VTLQBenchRatio.h"

#include "VTLQDescriptionLoader.h"
#include "VTLQLibrary.h"
#include "VTLQListView.h"
#include "VTLQResourceManager.h"
#include "VTLQTableView.h"
#include "VTLQWindow.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>

#include <json/reader.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kRowHeight = 40;
constexpr int kVisibleRows = 10;
const QSize kViewSize(400, kRowHeight* kVisibleRows);
constexpr int kPaintsPerIteration = 20;
constexpr int kManyRows = 1000000;
constexpr int kFewRows = 1000;
constexpr int kColumns = 5;
constexpr int kScrollStep = 40;
constexpr int kStepsPerIteration = 20;

// What the QSS peers look like: white views without frames, grey bars, light header sections
// and cells.
const char kPeerStyleSheet[] = R"(
QListView, QTableView { background: #ffffff; border: none; gridline-color: #d0d0d0; }
QTableView::item { background: #f4f4f4; color: #202020; }
QTableView::item:selected { background: #3070c0; color: #ffffff; }
QHeaderView::section { background: #e8e8e8; border: none; padding-left: 4px; }
QScrollBar:vertical { background: #e0e0e0; width: 12px; }
QScrollBar:horizontal { background: #e0e0e0; height: 12px; }
QScrollBar::handle { background: #a0a0a0; min-height: 20px; min-width: 20px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; })";

// Rows whose texts are made when asked for, so that a million rows cost no memory.
class GeneratedModel : public QAbstractTableModel {
public:
    GeneratedModel(int rows, int columns) : m_rows(rows), m_columns(columns) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_columns;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return QVariant();
        return QStringLiteral("row %1 column %2").arg(index.row()).arg(index.column());
    }

private:
    int m_rows;
    int m_columns;
};

// The template: a 400 x 40 container with a 16 x 16 image, two labels and a button.
const char kListViewDescription[] = R"({"elements": [
    {"type": "qtlistview", "name": "list", "x": 0, "y": 0, "w": 400, "h": 400, "attr": {"itemHeight": 40},
     "style": [["benchItem", 0, 2]],
     "child": [{"type": "qtcontainer", "x": 0, "y": 0, "w": 400, "h": 40, "child": [
        {"type": "qtpicture", "x": 8, "y": 12, "w": 16, "h": 16, "attr": {"path": "IDB_CHECKED"}},
        {"type": "qtlabel", "x": 32, "y": 4, "w": 150, "h": 16, "attr": {"text": "Province"}},
        {"type": "qtlabel", "x": 32, "y": 20, "w": 150, "h": 16, "attr": {"text": "Output"}},
        {"type": "qtbutton", "x": 300, "y": 6, "w": 70, "h": 28, "attr": {"text": "Open"},
         "style": [["benchButton", 0, 0]]}]}]}]})";

// The same five pieces painted straight with QPainter.
class DirectDelegate : public QStyledItemDelegate {
public:
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        const QRect r = option.rect;
        painter->fillRect(r, QColor(128, 128, 128));
        painter->drawImage(r.topLeft() + QPoint(8, 12), *m_image);
        painter->drawText(QRect(r.x() + 32, r.y() + 4, 150, 16), Qt::AlignLeft | Qt::AlignVCenter,
                          QStringLiteral("Province"));
        painter->drawText(QRect(r.x() + 32, r.y() + 20, 150, 16), Qt::AlignLeft | Qt::AlignVCenter,
                          QStringLiteral("Output"));
        const QRect button(r.x() + 300, r.y() + 6, 70, 28);
        painter->fillRect(button, Qt::white);
        painter->drawText(button, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Open"));
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return QSize(option.rect.width(), kRowHeight);
    }

private:
    const QImage* m_image = VTLQtLib::VTLQResourceManager::instance().image(QStringLiteral("IDB_CHECKED"));
};

// The items' grey background and the button's white.
void addItemStyle()
{
    const char styles[] = R"([{"name": "benchItem", "type": 1, "drawImg": false, "clr": "ff808080"},
                               {"name": "benchButton", "type": 1, "drawImg": false, "clr": "ffffffff"}])";
    Json::Value parsed;
    Json::Reader().parse(styles, parsed);
    VTLQtLib::VTLQResourceManager::instance().loadStyles(parsed);
}

struct TemplateList {
    VTLQtLib::VTLQWindow window;
    GeneratedModel model;
    VTLQtLib::VTLQListView* view = nullptr;

    explicit TemplateList(int rows) : model(rows, 1)
    {
        Json::Value description;
        Json::Reader().parse(kListViewDescription, description);
        window.resize(kViewSize);
        VTLQtLib::buildElements(description, &window);
        view = window.findChild<VTLQtLib::VTLQListView*>(QStringLiteral("list"));
        view->setUniformItemSizes(true);
        view->setModel(&model);
        view->doItemsLayout();
    }
};

struct DirectList {
    QListView view;
    DirectDelegate delegate;
    GeneratedModel model{kFewRows, 1};

    DirectList()
    {
        view.setItemDelegate(&delegate);
        view.setSpacing(1);
        view.setUniformItemSizes(true);
        view.setModel(&model);
        view.resize(kViewSize);
        view.doItemsLayout();
    }
};

struct Tables {
    GeneratedModel many{kManyRows, kColumns};
    GeneratedModel few{kFewRows, kColumns};
};

Tables& tables()
{
    static Tables instance;
    return instance;
}

template <class View>
void prepare(View& view, QAbstractItemModel& model)
{
    view.setModel(&model);
    view.resize(kViewSize);
}

void paintViewport(benchmark::State& state, QWidget* viewport)
{
    QImage target(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        for (int i = 0; i < kPaintsPerIteration; ++i)
            viewport->render(&target);
    }
}

void BM_TemplateListView(benchmark::State& state)
{
    TemplateList list(kFewRows);
    paintViewport(state, list.view->viewport());
}

void BM_DirectListView(benchmark::State& state)
{
    DirectList list;
    paintViewport(state, list.view.viewport());
}

void BM_TemplateListViewMillion(benchmark::State& state)
{
    TemplateList list(kManyRows);
    paintViewport(state, list.view->viewport());
}

void BM_TableView(benchmark::State& state)
{
    VTLQtLib::VTLQTableView view;
    prepare(view, tables().few);
    paintViewport(state, view.viewport());
}

void BM_TableViewMillion(benchmark::State& state)
{
    VTLQtLib::VTLQTableView view;
    prepare(view, tables().many);
    paintViewport(state, view.viewport());
}

void BM_PlainTableViewMillion(benchmark::State& state)
{
    QTableView view;
    prepare(view, tables().many);
    paintViewport(state, view.viewport());
}

// One scroll step of each view as the wheel makes it: its bar moves 40 pixels (back to the top
// at the end) and its window repaints what the step exposed.
void scrollSteps(benchmark::State& state, const std::vector<QAbstractItemView*>& views)
{
    for (QAbstractItemView* view : views) {
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view->window()->show();
    }
    QCoreApplication::processEvents();
    for (auto _ : state) {
        for (int i = 0; i < kStepsPerIteration; ++i) {
            for (QAbstractItemView* view : views) {
                QScrollBar* bar = view->verticalScrollBar();
                bar->setValue(bar->value() < bar->maximum() ? bar->value() + kScrollStep : 0);
                QCoreApplication::processEvents();
            }
        }
    }
}

struct PeerList {
    DirectList list;
    GeneratedModel model{kManyRows, 1};

    PeerList()
    {
        list.view.setStyleSheet(QString::fromLatin1(kPeerStyleSheet));
        list.view.setModel(&model);
    }
};

struct PeerTable {
    QTableView view;

    PeerTable()
    {
        view.setStyleSheet(QString::fromLatin1(kPeerStyleSheet));
        view.verticalHeader()->hide();
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        prepare(view, tables().many);
    }
};

struct TemplateTable {
    VTLQtLib::VTLQTableView view;

    TemplateTable() { prepare(view, tables().many); }
};

void BM_ScrollTemplateList(benchmark::State& state)
{
    TemplateList list(kManyRows);
    scrollSteps(state, {list.view});
}

void BM_ScrollPeerList(benchmark::State& state)
{
    PeerList peer;
    scrollSteps(state, {&peer.list.view});
}

void BM_ScrollTemplateTable(benchmark::State& state)
{
    TemplateTable table;
    scrollSteps(state, {&table.view});
}

void BM_ScrollPeerTable(benchmark::State& state)
{
    PeerTable table;
    scrollSteps(state, {&table.view});
}

BENCHMARK(BM_TemplateListView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectListView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TemplateListViewMillion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableViewMillion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainTableViewMillion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollTemplateList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollPeerList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollTemplateTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollPeerTable)->Unit(benchmark::kMillisecond);

// The template list view must show its template in every visible row, or the comparison
// means nothing: the button's white shows at the same place in the first and the tenth row.
bool templateIsDrawn()
{
    TemplateList list(kFewRows);
    QImage picture(list.view->viewport()->size(), QImage::Format_ARGB32);
    list.view->viewport()->render(&picture);
    for (int row : {0, kVisibleRows - 1}) {
        const QRect item = list.view->visualRect(list.model.index(row, 0));
        if (picture.pixel(item.topLeft() + QPoint(302, 8)) != qRgb(255, 255, 255) ||
            picture.pixel(item.topLeft() + QPoint(2, 2)) != qRgb(128, 128, 128)) {
            std::fprintf(stderr, "bench_itemviews: the template is not drawn in row %d (%d,%d %dx%d: %08x %08x)\n", row,
                         item.x(), item.y(), item.width(), item.height(),
                         picture.pixel(item.topLeft() + QPoint(302, 8)), picture.pixel(item.topLeft() + QPoint(2, 2)));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    VTLQtLib::initializeLibrary();
    QApplication application(argc, argv);
    VTLQBench::initialize(&argc, argv, 7);
    addItemStyle();
    if (!templateIsDrawn())
        return 1;
    VTLQBench::runAndPrintRatios({
        {"listview_template_direct", "template list view / QListView painting the pieces directly",
         "BM_TemplateListView", "BM_DirectListView", "at most 1.2"},
        {"listview_1m_1k", "list view: 1,000,000 rows / 1,000 rows", "BM_TemplateListViewMillion",
         "BM_TemplateListView", "at most 1.2"},
        {"tableview_1m_1k", "table view: 1,000,000 rows / 1,000 rows", "BM_TableViewMillion", "BM_TableView",
         "at most 1.2"},
        {"tableview_plain", "table view / plain QTableView, 1,000,000 x 5", "BM_TableViewMillion",
         "BM_PlainTableViewMillion", "at most 1.5"},
        {"scroll_1m", "scroll step: template list view / QSS-styled QListView", "BM_ScrollTemplateList",
         "BM_ScrollPeerList", "at most 1.0"},
        {"scroll_1m_table", "scroll step: table view / QSS-styled QTableView", "BM_ScrollTemplateTable",
         "BM_ScrollPeerTable", "at most 1.0"},
    });
    return 0;
}
