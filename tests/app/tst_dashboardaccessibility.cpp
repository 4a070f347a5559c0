// What assistive technology hears from the dashboard built from its real package: the
// window's title, and a name and a role for every control it describes.
#include "IVTLQControlBase.h"
#include "VTLQApplicationTypes.h"
#include "VTLQLibrary.h"
#include "VTLQResourceManager.h"
#include "VTLQtPanoptra.h"

#include <QAccessible>
#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace VTLQtLib;

namespace {

// One row per control: its object name, the accessible name it must report in UTF-8 (empty when it
// has none) and the role it must report.
struct Heard {
    const char* objectName;
    const char* name; // UTF-8
    QAccessible::Role role;
};

// Captions from MainFrame.json, chart titles from the dashboard, the map's from its document.
const Heard kControls[] = {
    {"background", "", QAccessible::Pane},
    {"gridLayer", "", QAccessible::Pane},
    {"captionBar", "", QAccessible::Pane},
    {"logo", "", QAccessible::Graphic},
    {"brand", "PANOPTRA", QAccessible::StaticText},
    {"titlePlate", "", QAccessible::Graphic},
    {"title", "华东地区经济运行监测 · Panoptra", QAccessible::StaticText},
    {"radMenu1", "总览", QAccessible::RadioButton},
    {"radMenu2", "经济", QAccessible::RadioButton},
    {"radMenu3", "能源", QAccessible::RadioButton},
    {"radMenu4", "地图", QAccessible::RadioButton},
    {"cbkMax", "最大化", QAccessible::CheckBox},
    {"btnClose", "关闭", QAccessible::Button},
    {"body", "", QAccessible::Pane},
    {"leftColumn", "", QAccessible::Pane},
    {"pieCard", "", QAccessible::Pane},
    {"pieHeader", "", QAccessible::Pane},
    {"pieCaption", "经济结构", QAccessible::StaticText},
    {"pieChart", "国内生产总值", QAccessible::Chart},
    {"investCard", "", QAccessible::Pane},
    {"investHeader", "", QAccessible::Pane},
    {"investCaption", "投资监测", QAccessible::StaticText},
    {"column1", "国内固定资产投资完成情况", QAccessible::Chart},
    {"mapCard", "", QAccessible::Pane},
    {"mapHeader", "", QAccessible::Pane},
    {"mapCaption", "华东区域地图", QAccessible::StaticText},
    {"mapHint", "滚轮缩放 · 拖动平移", QAccessible::StaticText},
    {"svgview", "East China - provinces, capitals and cities", QAccessible::Graphic},
    {"rightColumn", "", QAccessible::Pane},
    {"powerCard", "", QAccessible::Pane},
    {"powerHeader", "", QAccessible::Pane},
    {"powerCaption", "用电监测", QAccessible::StaticText},
    {"column2", "社会用电量", QAccessible::Chart},
    {"salesCard", "", QAccessible::Pane},
    {"salesHeader", "", QAccessible::Pane},
    {"salesCaption", "售电监测", QAccessible::StaticText},
    {"column3", "五省市售电量及增长率", QAccessible::Chart},
};

} // namespace

// The window is built once, in initTestCase, and shared by every test function.
class TestDashboardAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowIsCalledByItsCaption();
    void everyControlIsTabled();
    void nameAndRole_data();
    void nameAndRole();
    void mapScrollBarsAreScrollBars();

private:
    // An empty directory made current, so only the package can supply the description and its
    // resources.
    QTemporaryDir m_emptyDirectory;
    std::unique_ptr<VTLQtPanoptra> m_window;
};

void TestDashboardAccessibility::initTestCase()
{
    initializeLibrary();
    registerApplicationTypes();
    // Nothing loose beside the package: everything comes from it.
    QVERIFY(m_emptyDirectory.isValid());
    QVERIFY(QDir::setCurrent(m_emptyDirectory.path()));
    // The package has to be loaded before the window is constructed, since the window is built
    // from the description it holds.
    QVERIFY(VTLQResourceManager::instance().loadPackage(QStringLiteral(VTLQ_PACKAGE)));
    m_window = std::make_unique<VTLQtPanoptra>();
    QVERIFY(m_window->missingElements().isEmpty());
}

void TestDashboardAccessibility::cleanupTestCase()
{
    // The window goes before the directory it was built in.
    m_window.reset();
}

void TestDashboardAccessibility::windowIsCalledByItsCaption()
{
    const QString caption = QStringLiteral("华东地区经济运行监测 · Panoptra");
    QCOMPARE(m_window->windowTitle(), caption);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(m_window.get());
    QVERIFY(accessible);
    // The accessible name of the window is its title, the caption from the description.
    QCOMPARE(accessible->text(QAccessible::Name), caption);
}

// The map's scroll bars are parts of the map view, not elements of their own.
void TestDashboardAccessibility::everyControlIsTabled()
{
    // Both lists are sorted so order does not matter; a named control missing from the table, or a
    // table entry that was never built, makes the comparison fail.
    QStringList tabled;
    for (const Heard& control : kControls)
        tabled << QString::fromLatin1(control.objectName);
    QStringList built;
    for (QWidget* widget : m_window->findChildren<QWidget*>()) {
        // Only widgets that are library controls and have an object name are counted.
        if (controlOf(widget) && !widget->objectName().isEmpty())
            built << widget->objectName();
    }
    tabled.sort();
    built.sort();
    QCOMPARE(built, tabled);
}

void TestDashboardAccessibility::nameAndRole_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    // One data row per table entry, named after the control's object name, which is ASCII and so
    // read as Latin-1.
    for (const Heard& control : kControls)
        QTest::newRow(control.objectName)
            << QString::fromLatin1(control.objectName) << QString::fromUtf8(control.name) << int(control.role);
}

void TestDashboardAccessibility::nameAndRole()
{
    QFETCH(QString, objectName);
    QFETCH(QString, name);
    QFETCH(int, role);
    auto* control = m_window->findChild<QWidget*>(objectName);
    QVERIFY(control);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY(accessible);
    // Compared exactly, so an empty expected name means the control must report no name at all.
    QCOMPARE(accessible->text(QAccessible::Name), name);
    // Roles are compared as integers, so a failure prints both role numbers.
    QCOMPARE(int(accessible->role()), role);
}

void TestDashboardAccessibility::mapScrollBarsAreScrollBars()
{
    auto* map = m_window->findChild<QWidget*>(QStringLiteral("svgview"));
    QVERIFY(map);
    const QList<QScrollBar*> bars = map->findChildren<QScrollBar*>();
    // Exactly two scroll bars under the map view; each is a library control, yet reports the
    // standard scroll bar role.
    QCOMPARE(bars.size(), 2);
    for (QScrollBar* bar : bars) {
        QVERIFY(controlOf(bar));
        QCOMPARE(int(QAccessible::queryAccessibleInterface(bar)->role()), int(QAccessible::ScrollBar));
    }
}

QTEST_MAIN(TestDashboardAccessibility)
#include "tst_dashboardaccessibility.moc"
