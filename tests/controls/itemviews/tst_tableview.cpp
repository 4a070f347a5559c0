// The table view: the check-mark column and the header mark, cell icons, the hover of the
// whole row under the pointer, the header skin and height, selection modes.
#include "VTLQTestSupport.h"

#include "VTLQDescriptionLoader.h"
#include "VTLQLibrary.h"
#include "VTLQResourceManager.h"
#include "VTLQTableView.h"
#include "VTLQWindow.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QStandardItemModel>
#include <QtTest>

using namespace VTLQtLib;

namespace {

// Each colour is the clr of the matching style added in initTestCase; kText is the tvText colour.
const QColor kCellNormal(200, 0, 0);
const QColor kCellHover(0, 200, 0);
const QColor kCellSelected(0, 0, 200);
const QColor kHeader(90, 90, 90);
const QColor kIcon(255, 0, 255);
const QColor kText(0, 0, 0);

// A 400 x 300 table with `attr` and the cell skins of kinds 2, 3 and 4 unless `style` says otherwise.
QByteArray tableElement(const QByteArray& attr, const QByteArray& style = R"([["tvCell", 0, 2], ["tvCellHover", 0, 3],
                                                                          ["tvCellSelected", 0, 4]])")
{
    // attr and style are pasted in raw, so each must be valid JSON; the default style gives the
    // cell skins of kinds 2, 3 and 4.
    return R"([{"type": "qtdatagrid", "name": "table", "x": 0, "y": 0, "w": 400, "h": 300, "style": )" + style +
           R"(, "attr": )" + attr + "}]";
}

// Built fresh in each test: a 420 x 320 window, a 6 x 2 model with headers A and B, and a table
// made from the given elements.
struct TableWindow {
    VTLQWindow window;
    // Six rows at default heights fit in the 300-pixel table, so every row can be hit and painted.
    QStandardItemModel model{6, 2};
    VTLQTableView* table;

    explicit TableWindow(const QByteArray& elements)
    {
        window.resize(420, 320);
        buildElements(VTLQTest::jsonFromText("{\"elements\": " + elements + "}"), &window);
        table = window.findChild<VTLQTableView*>(QStringLiteral("table"));
        model.setHorizontalHeaderLabels({QStringLiteral("A"), QStringLiteral("B")});
        for (int row = 0; row < model.rowCount(); ++row) {
            // Column 0 is checkable and starts unchecked; column 1 gets an empty item so that
            // later setText and setData calls on model.item(row, 1) have an item to work on.
            auto* first = new QStandardItem();
            first->setCheckable(true);
            first->setCheckState(Qt::Unchecked);
            model.setItem(row, 0, first);
            model.setItem(row, 1, new QStandardItem());
        }
        table->setModel(&model);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the test window was not exposed");
    }

    QWidget* viewport() const { return table->viewport(); }
    QRect cell(int row, int column) const { return table->visualRect(model.index(row, column)); }
    QImage picture() const { return VTLQTest::grab(viewport()); }
    // Converts the check state to bool: Unchecked is false, Checked is true, and a partial state
    // would also read as true.
    bool checked(int row) const { return model.index(row, 0).data(Qt::CheckStateRole).toBool(); }
};

// The tvLight and tvMark colours, for the mark colour test.
const QColor kLightRow(255, 255, 255);
const QColor kDarkMark(0x20, 0x20, 0x20);

// `mark` as it shows over `background`, in `colour` wherever it covers when one is given.
QImage markOver(const char* mark, const QColor& background, const QColor& colour = QColor())
{
    // Dereferences the loaded image, so the named resource must be available once
    // initializeLibrary has run.
    QImage shape = *VTLQResourceManager::instance().image(QLatin1String(mark));
    if (colour.isValid()) {
        // Conversion gives the image an alpha channel. SourceIn then repaints every pixel in
        // colour while keeping the shape's alpha, so only covered pixels change.
        shape = shape.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter tint(&shape);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(shape.rect(), colour);
    }
    // Always 16 x 16 and drawn at the origin, matching the square that markIn cuts; any larger
    // mark is clipped the same way.
    QImage expected(16, 16, QImage::Format_ARGB32);
    expected.fill(background);
    QPainter painter(&expected);
    painter.drawImage(0, 0, shape);
    return expected;
}

QImage markIn(const QImage& picture, const QRect& cell)
{
    // The mark's square sits 5 pixels from the cell's left edge and is centred vertically; a
    // 30-pixel cell, for example, gives a top offset of (30 - 16) / 2 = 7.
    return picture.copy(cell.x() + 5, cell.y() + (cell.height() - 16) / 2, 16, 16);
}

} // namespace

class TestTableView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void checkColumnTogglesOnTheMarkOnly();
    void checkImageSetsTheCheckArea();
    void headerMarkFlipsOnlyItself();
    void marksTakeTheMarkColour_data();
    void marksTakeTheMarkColour();
    void rowHoverFollowsThePointer();
    void rowHoverEndsOverTheHeader();
    void tabLeavesTheTable();
    void cellIconBeforeTheText();
    void headerSkinAndHeight();
    void withoutStyleCellsPaintTextOnly();
    void selectionModes_data();
    void selectionModes();
};

void TestTableView::initTestCase()
{
    initializeLibrary();
    // A 12 x 12 icon filled with kIcon, so its painted box can be found by colour.
    QImage icon(12, 12, QImage::Format_ARGB32);
    icon.fill(kIcon);
    // tvcheck.png is 20 wide and 16 high, so the width and height tests in
    // checkImageSetsTheCheckArea can tell the two apart.
    QVERIFY(VTLQTest::loadPackageOf({{"style.json", R"({"style": []})"},
                                     {"tvcheck.png", VTLQTest::pngBytes(QSize(20, 16), Qt::black)},
                                     {"tvicon.png", VTLQTest::pngBytes(icon)}}));
    VTLQTest::addStyles(R"([
        {"name": "tvCell", "type": 1, "drawImg": false, "clr": "ffc80000"},
        {"name": "tvCellHover", "type": 1, "drawImg": false, "clr": "ff00c800"},
        {"name": "tvCellSelected", "type": 1, "drawImg": false, "clr": "ff0000c8"},
        {"name": "tvHeader", "type": 1, "drawImg": false, "clr": "ff5a5a5a"},
        {"name": "tvText", "type": 2, "size": 12, "clr": "ff000000", "hor": 0},
        {"name": "tvLight", "type": 1, "drawImg": false, "clr": "ffffffff"},
        {"name": "tvMark", "type": 2, "clr": "ff202020"}])");
}

void TestTableView::checkColumnTogglesOnTheMarkOnly()
{
    TableWindow w(tableElement(R"({"checkstyle": true})"));
    const QRect cell = w.cell(2, 0);
    // An untouched row shows the unchecked mark over the normal cell colour.
    QCOMPARE(markIn(w.picture(), cell), markOver("IDB_UNCHECK", kCellNormal));

    // (40, 5) in the cell is past the mark's 16 pixels from x 5, so the click selects the row
    // without toggling it.
    QTest::mouseClick(w.viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(40, 5));
    QVERIFY(!w.checked(2));
    // A click toggles once: the toolkit's own check handling does not toggle back.
    QTest::mouseClick(w.viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(5 + 8, cell.height() / 2));
    QVERIFY(w.checked(2));
    // The toggling click also selected the row, so the mark is now drawn over the selected colour;
    // rows 1 and 3 must stay untouched.
    QCOMPARE(markIn(w.picture(), cell), markOver("IDB_CHECKED", kCellSelected));
    QVERIFY(!w.checked(1) && !w.checked(3));
    QTest::mouseClick(w.viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(5 + 8, cell.height() / 2));
    QVERIFY(!w.checked(2));
}

void TestTableView::checkImageSetsTheCheckArea()
{
    TableWindow w(tableElement(R"({"checkstyle": true, "checkedImg": "tvcheck.png"})",
                               R"([["tvCell", 0, 2], ["tvText", 0, 6]])"));
    // Gives the cell text, so its left edge can be found by colour.
    w.model.item(0, 0)->setText(QStringLiteral("Wg"));
    const QRect cell = w.cell(0, 0);
    // The text's left edge moves to the image width plus 10.
    const QRect text = VTLQTest::colourBounds(w.picture().copy(cell), kText, 60);
    // A 20-pixel image plus 10 puts the text at 30; the range allows a few pixels of glyph
    // bearing.
    QVERIFY2(text.left() >= 30 && text.left() < 34, qPrintable(QString::number(text.left())));
    // The area is as wide as the image is high: 16 pixels from x 5.
    QTest::mouseClick(w.viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(5 + 17, 5));
    QVERIFY(!w.checked(0));
    QTest::mouseClick(w.viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(5 + 15, 5));
    QVERIFY(w.checked(0));
}

void TestTableView::headerMarkFlipsOnlyItself()
{
    TableWindow w(tableElement(R"({"checkstyle": true})", R"([["tvHeader", 0, 10]])"));
    QHeaderView* header = w.table->horizontalHeader();
    // The section rectangle is built in header coordinates, so markIn finds the header mark at the
    // same offset as a cell's.
    const QRect section(header->sectionViewportPosition(0), 0, header->sectionSize(0), header->height());
    QCOMPARE(markIn(VTLQTest::grab(header), section), markOver("IDB_UNCHECK", kHeader));
    // Clicking the header mark changes only the header's own mark; the loop confirms that no row
    // was checked along with it.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5 + 8, section.height() / 2));
    QCOMPARE(markIn(VTLQTest::grab(header), section), markOver("IDB_CHECKED", kHeader));
    for (int row = 0; row < w.model.rowCount(); ++row)
        QVERIFY(!w.checked(row));
}

// The built-in marks are light grey, 1.6:1 on a white row; slot 18 draws them in its colour,
// in the cells and the header.
void TestTableView::marksTakeTheMarkColour_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QByteArray>("mark");
    QTest::newRow("unchecked") << false << QByteArray("IDB_UNCHECK");
    QTest::newRow("checked") << true << QByteArray("IDB_CHECKED");
}

void TestTableView::marksTakeTheMarkColour()
{
    QFETCH(bool, checked);
    QFETCH(QByteArray, mark);
    TableWindow w(
        tableElement(R"({"checkstyle": true})", R"([["tvLight", 0, 2], ["tvLight", 0, 10], ["tvMark", 0, 18]])"));
    w.model.item(1, 0)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    QCOMPARE(markIn(w.picture(), w.cell(1, 0)), markOver(mark, kLightRow, kDarkMark));
    QHeaderView* header = w.table->horizontalHeader();
    const QRect section(header->sectionViewportPosition(0), 0, header->sectionSize(0), header->height());
    // No header click happens, so the header still shows the unchecked mark, tinted like the
    // cells.
    QCOMPARE(markIn(VTLQTest::grab(header), section), markOver("IDB_UNCHECK", kLightRow, kDarkMark));
}

void TestTableView::rowHoverFollowsThePointer()
{
    TableWindow w(tableElement("{}"));
    // Takes a fresh picture on each call and samples both cells of the row at (2, 2), so the whole
    // row's hover is checked.
    auto rowColours = [&w](int row) {
        const QImage picture = w.picture();
        return QVector<QColor>{picture.pixel(w.cell(row, 0).topLeft() + QPoint(2, 2)),
                               picture.pixel(w.cell(row, 1).topLeft() + QPoint(2, 2))};
    };
    const QVector<QColor> hover{kCellHover, kCellHover}, normal{kCellNormal, kCellNormal};
    // Pointing at column 1 hovers the whole of row 4, column 0 included.
    QTest::mouseMove(w.viewport(), w.cell(4, 1).center());
    QCOMPARE(rowColours(4), hover);
    QCOMPARE(rowColours(3), normal);
    QTest::mouseMove(w.viewport(), w.cell(5, 0).center());
    QCOMPARE(rowColours(5), hover);
    QCOMPARE(rowColours(4), normal);
    // Below the last row no item takes the move: the last row keeps the hover.
    QTest::mouseMove(w.viewport(), QPoint(50, w.cell(5, 0).bottom() + 30));
    QCOMPARE(rowColours(5), hover);
    // A Leave sent to the table clears the hover that the move below the rows left behind.
    VTLQTest::sendHover(w.table, QEvent::Leave);
    QCOMPARE(rowColours(5), normal);
}

// The pointer moving from a row onto the header, still inside the table, ends the row's
// hover on the screen.
void TestTableView::rowHoverEndsOverTheHeader()
{
    TableWindow w(tableElement("{}"));
    const QPoint inRow = w.cell(0, 1).center();
    QTest::mouseMove(w.viewport(), inRow);
    QCOMPARE(QColor(VTLQTest::screenGrab(w.viewport()).pixel(inRow)), kCellHover);
    QHeaderView* header = w.table->horizontalHeader();
    // The move goes to the header's viewport, a different widget from the rows' viewport, while
    // staying inside the table.
    QTest::mouseMove(header->viewport(), QPoint(inRow.x(), header->height() / 2));
    QCOMPARE(QColor(VTLQTest::screenGrab(w.viewport()).pixel(inRow)), kCellNormal);
}

// Tab and Shift+Tab leave the table; arrows move between its rows; Ctrl+Tab stays out of the
// cells.
void TestTableView::tabLeavesTheTable()
{
    TableWindow w(tableElement("{}"));
    // The only other focusable widget, placed below the table's 300-pixel height, so Tab and
    // Shift+Tab can only move between the two.
    auto* before = new QLineEdit(&w.window);
    before->setGeometry(0, 305, 100, 14);
    before->show();
    w.table->setFocus(Qt::TabFocusReason);
    w.table->setCurrentIndex(w.model.index(0, 0));
    QTest::keyClick(w.table, Qt::Key_Down);
    QCOMPARE(w.table->currentIndex(), w.model.index(1, 0));
    // Ctrl+Tab must not move the current cell.
    QTest::keyClick(w.table, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(w.table->currentIndex(), w.model.index(1, 0));
    QTest::keyClick(w.table, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), before);
    QTest::keyClick(before, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), w.table);
    QTest::keyClick(w.table, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), before);
    // After leaving and coming back, the table keeps the current row that the arrow key set.
    QCOMPARE(w.table->currentIndex(), w.model.index(1, 0));
}

void TestTableView::cellIconBeforeTheText()
{
    TableWindow w(tableElement("{}", R"([["tvCell", 0, 2], ["tvText", 0, 6]])"));
    w.model.item(1, 1)->setText(QStringLiteral("Wg"));
    // The icon's file name is read from UserRole + 100; row 2 names a file that was never loaded.
    w.model.item(1, 1)->setData(QStringLiteral("tvicon.png"), Qt::UserRole + 100);
    w.model.item(2, 1)->setText(QStringLiteral("Wg"));
    w.model.item(2, 1)->setData(QStringLiteral("nosuchicon.png"), Qt::UserRole + 100);
    const QImage picture = w.picture();
    const QRect cell = w.cell(1, 1);
    // Centred in a box of 12 + 10 at the cell's left edge; the text follows at 22.
    QCOMPARE(VTLQTest::colourBounds(picture.copy(cell), kIcon), QRect(5, (cell.height() - 12) / 2, 12, 12));
    const QRect text = VTLQTest::colourBounds(picture.copy(cell), kText, 60);
    // The text starts at 22, the width of the icon box; the range allows for glyph bearing.
    QVERIFY2(text.left() >= 22 && text.left() < 26, qPrintable(QString::number(text.left())));
    const QRect plainText = VTLQTest::colourBounds(picture.copy(w.cell(2, 1)), kText, 60);
    // A missing icon reserves no box, so the text stays at the left edge.
    QVERIFY2(plainText.left() < 4, qPrintable(QString::number(plainText.left())));
}

void TestTableView::headerSkinAndHeight()
{
    TableWindow plain(tableElement("{}"));
    TableWindow tall(tableElement(R"({"itemHeight": 40})", R"([["tvHeader", 0, 10]])"));
    // itemHeight sets the header height to 40 but leaves the row height equal to that of the plain
    // table.
    QCOMPARE(tall.table->horizontalHeader()->height(), 40);
    QCOMPARE(tall.table->rowHeight(0), plain.table->rowHeight(0));
    QHeaderView* header = tall.table->horizontalHeader();
    // The header skin fills the whole header.
    QCOMPARE(VTLQTest::colourBounds(VTLQTest::grab(header), kHeader), QRect(QPoint(0, 0), header->size()));
    // Only the horizontal header is shown.
    QVERIFY(!tall.table->verticalHeader()->isVisible());
}

void TestTableView::withoutStyleCellsPaintTextOnly()
{
    // "datagrid" with no style and no attributes still builds the same view, as the typeName check
    // shows.
    TableWindow w(R"([{"type": "datagrid", "name": "table", "x": 0, "y": 0, "w": 400, "h": 300}])");
    QCOMPARE(w.table->typeName(), QStringLiteral("qtdatagrid"));
    w.model.item(0, 1)->setText(QStringLiteral("Wg"));
    const QImage picture = w.picture();
    // White viewport, no cell background, the text in the default (black) font style.
    QCOMPARE(QColor(picture.pixel(w.cell(0, 1).topLeft() + QPoint(1, 1))), QColor(Qt::white));
    QVERIFY(VTLQTest::containsColour(picture, Qt::black, w.cell(0, 1), 60));
    // The unskinned header shows white from its top-left corner.
    QCOMPARE(VTLQTest::colourBounds(VTLQTest::grab(w.table->horizontalHeader()), Qt::white).topLeft(), QPoint(0, 0));
}

void TestTableView::selectionModes_data()
{
    QTest::addColumn<QByteArray>("attr");
    QTest::addColumn<int>("mode");
    // Only an explicit true gives extended selection; false or absent gives single selection.
    QTest::newRow("multiselect") << QByteArray(R"({"multiselect": true})") << int(QAbstractItemView::ExtendedSelection);
    QTest::newRow("multiselect false") << QByteArray(R"({"multiselect": false})")
                                       << int(QAbstractItemView::SingleSelection);
    QTest::newRow("absent") << QByteArray("{}") << int(QAbstractItemView::SingleSelection);
}

void TestTableView::selectionModes()
{
    QFETCH(QByteArray, attr);
    QFETCH(int, mode);
    TableWindow w(tableElement(attr));
    QCOMPARE(int(w.table->selectionMode()), mode);
    // Whatever the mode, clicks select whole rows.
    QCOMPARE(w.table->selectionBehavior(), QAbstractItemView::SelectRows);
}

QTEST_MAIN(TestTableView)
#include "tst_tableview.moc"
