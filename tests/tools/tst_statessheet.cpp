// vtlq-render --states-sheet: one row per named control, one column per state, each tile
// labelled and painted in its state; the toggled column only holds toggles.
#include "VTLQTestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QColor kSheetBackground(0xdc, 0xdc, 0xdc);
const QColor kLabel(0x20, 0x20, 0x20);
constexpr int kPadding = 4;

const char kStyles[] = R"({"style": [
    {"name": "back", "type": 1, "drawImg": false, "clr": "ff102030"},
    {"name": "normal", "type": 1, "drawImg": false, "clr": "ff0000ff"},
    {"name": "hover", "type": 1, "drawImg": false, "clr": "ff00ff00"},
    {"name": "pressed", "type": 1, "drawImg": false, "clr": "ffff0000"},
    {"name": "disabled", "type": 1, "drawImg": false, "clr": "ff800080"},
    {"name": "checked", "type": 1, "drawImg": false, "clr": "ffffff00"}]})";

// A named panel holding an unnamed canvas, a push button and a check box with a look per
// state; the check box's checked looks are all yellow.
const char kWindow[] = R"({"w": 300, "h": 200, "elements": [
    {"type": "qtcontainer", "name": "panel", "x": 0, "y": 0, "w": 300, "h": 200, "style": [["back", 0, 0]],
     "child": [{"type": "canvas", "x": 200, "y": 150, "w": 20, "h": 10}]},
    {"type": "qtbutton", "name": "ok", "tooltip": "ok", "x": 10, "y": 10, "w": 40, "h": 20,
     "style": [["normal", 0, 0], ["hover", 0, 1], ["pressed", 0, 2], ["disabled", 0, 3]]},
    {"type": "qtcheckbox", "name": "agree", "tooltip": "agree", "x": 10, "y": 40, "w": 30, "h": 16,
     "style": [["normal", 0, 0], ["hover", 0, 1], ["pressed", 0, 2], ["disabled", 0, 3],
               ["checked", 0, 4], ["checked", 0, 5], ["checked", 0, 6], ["checked", 0, 7]]}]})";

struct SheetRow {
    QString name;
    int top;
    int height;
};

QVector<SheetRow> rowsOf(const QImage& sheet)
{
    QVector<SheetRow> rows;
    for (const QString& line : sheet.text(QStringLiteral("Rows")).split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() == 3)
            rows.append({fields.at(0), fields.at(1).toInt(), fields.at(2).toInt()});
    }
    return rows;
}

} // namespace

class TestStatesSheet : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void gridOfNamedControls();
    void tilesShowEachState_data();
    void tilesShowEachState();
    void toggledColumnOnlyForToggles();
    void noNamedControl();

private:
    QTemporaryDir m_dir;
    QImage m_sheet;
    QVector<SheetRow> m_rows;
    int m_columnWidth = 0;

    QRect cell(int row, int column) const;
    // Where the control lies in a cell: below the label, at the cell's bottom padding.
    QRect tile(int row, int column, QSize controlSize) const;
};

void TestStatesSheet::initTestCase()
{
    QFile styles(m_dir.filePath(QStringLiteral("style.json")));
    QFile window(m_dir.filePath(QStringLiteral("Main.json")));
    QVERIFY(styles.open(QIODevice::WriteOnly) && styles.write(kStyles) > 0);
    QVERIFY(window.open(QIODevice::WriteOnly) && window.write(kWindow) > 0);
    styles.close();
    window.close();
    const QString sheetPath = m_dir.filePath(QStringLiteral("sheet.png"));
    const VTLQTest::ToolRun run = VTLQTest::runTool(QStringLiteral(VTLQ_RENDER_TOOL),
                                                    {"--dir", m_dir.path(), "--states-sheet", sheetPath, "Main.json"});
    QCOMPARE(run.errors, QString());
    QCOMPARE(run.exitCode, 0);
    QVERIFY(m_sheet.load(sheetPath));
    m_rows = rowsOf(m_sheet);
    m_columnWidth = m_sheet.text(QStringLiteral("ColumnWidth")).toInt();
}

QRect TestStatesSheet::cell(int row, int column) const
{
    return QRect(column * m_columnWidth, m_rows.at(row).top, m_columnWidth, m_rows.at(row).height);
}

QRect TestStatesSheet::tile(int row, int column, QSize controlSize) const
{
    const QRect area = cell(row, column);
    return QRect(QPoint(area.left() + kPadding, area.bottom() + 1 - kPadding - controlSize.height()), controlSize);
}

void TestStatesSheet::gridOfNamedControls()
{
    QCOMPARE(m_sheet.text(QStringLiteral("Columns")), QStringLiteral("normal hover pressed disabled toggled"));
    // The unnamed canvas has no row; the panel's row is its tile's 240 pixels and the label.
    QCOMPARE(m_rows.size(), 3);
    QCOMPARE(m_rows.at(0).name, QStringLiteral("panel"));
    QCOMPARE(m_rows.at(1).name, QStringLiteral("ok"));
    QCOMPARE(m_rows.at(2).name, QStringLiteral("agree"));
    const int labelRow = m_rows.at(1).height - 20;
    QCOMPARE(m_rows.at(0).height, 200 + labelRow);
    QCOMPARE(m_rows.at(2).height, 16 + labelRow);
    QCOMPARE(m_rows.at(1).top, m_rows.at(0).height);
    QCOMPARE(m_rows.at(2).top, m_rows.at(1).top + m_rows.at(1).height);
    // Five columns as wide as the widest tile (the panel, 300) with padding on both sides.
    QCOMPARE(m_columnWidth, 300 + 2 * kPadding);
    QCOMPARE(m_sheet.size(), QSize(5 * m_columnWidth, m_rows.at(2).top + m_rows.at(2).height));
}

void TestStatesSheet::tilesShowEachState_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("fillsTile"); // the check box leaves a margin around its look

    const QSize button(40, 20);
    const QSize box(30, 16);
    QTest::newRow("ok normal") << 1 << 0 << button << QColor(0, 0, 255) << true;
    QTest::newRow("ok hover") << 1 << 1 << button << QColor(0, 255, 0) << true;
    QTest::newRow("ok pressed") << 1 << 2 << button << QColor(255, 0, 0) << true;
    QTest::newRow("ok disabled") << 1 << 3 << button << QColor(0x80, 0, 0x80) << true;
    QTest::newRow("agree normal") << 2 << 0 << box << QColor(0, 0, 255) << false;
    QTest::newRow("agree pressed") << 2 << 2 << box << QColor(255, 0, 0) << false;
    QTest::newRow("agree checked") << 2 << 4 << box << QColor(255, 255, 0) << false;
    QTest::newRow("panel hover") << 0 << 1 << QSize(300, 200) << QColor(0x10, 0x20, 0x30) << true;
}

void TestStatesSheet::tilesShowEachState()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QSize, size);
    QFETCH(QColor, colour);
    QFETCH(bool, fillsTile);

    const QRect area = tile(row, column, size);
    // The state's colour lies in the control's tile only, and fills its middle; the button and
    // the panel fill all of it.
    const QRect painted =
        VTLQTest::colourBounds(m_sheet.copy(cell(row, column)), colour).translated(cell(row, column).topLeft());
    QVERIFY(area.contains(painted));
    QCOMPARE(m_sheet.pixelColor(area.center()), colour);
    if (fillsTile)
        QCOMPARE(painted, area);
    // Above it, the label in dark text on the sheet's background.
    const QRect label(cell(row, column).left(), cell(row, column).top(), m_columnWidth,
                      area.top() - cell(row, column).top());
    QVERIFY(VTLQTest::containsColour(m_sheet, kLabel, label, 40));
}

void TestStatesSheet::toggledColumnOnlyForToggles()
{
    // The panel and the button are no toggles: their toggled cells are empty sheet.
    for (int row : {0, 1}) {
        const QImage empty = m_sheet.copy(cell(row, 4));
        QCOMPARE(VTLQTest::colourBounds(empty, kSheetBackground), empty.rect());
        QVERIFY(!VTLQTest::containsColour(empty, kLabel, empty.rect(), 40));
    }
    // The check box's toggled tile is labelled and shows its checked look.
    QVERIFY(VTLQTest::containsColour(m_sheet, QColor(255, 255, 0), cell(2, 4)));
}

void TestStatesSheet::noNamedControl()
{
    QFile window(m_dir.filePath(QStringLiteral("Unnamed.json")));
    QVERIFY(window.open(QIODevice::WriteOnly) &&
            window.write(R"({"w": 50, "h": 50, "elements": [{"type": "canvas"}]})"));
    window.close();
    const VTLQTest::ToolRun run = VTLQTest::runTool(
        QStringLiteral(VTLQ_RENDER_TOOL),
        {"--dir", m_dir.path(), "--states-sheet", m_dir.filePath(QStringLiteral("none.png")), "Unnamed.json"});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.errors,
             QStringLiteral(
                 "vtlq-render: --states-sheet: no named control in Unnamed.json; unnamed controls have no row\n"));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("none.png"))));
}

QTEST_MAIN(TestStatesSheet)
#include "tst_statessheet.moc"
