// The registry names of tab widget, menu bar, switch, scroll view, splitter and LCD number,
// with their aliases.
#include "VTLQTestSupport.h"

#include "IVTLQControlBase.h"
#include "VTLQControlRegistry.h"
#include "VTLQLibrary.h"

#include <QtTest>

#include <memory>

using namespace VTLQtLib;

class TestWidgetNames : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void namesGiveTheirClasses_data();
    void namesGiveTheirClasses();
};

void TestWidgetNames::initTestCase()
{
    // Called once before any row, since every row creates controls through the registry.
    initializeLibrary();
}

void TestWidgetNames::namesGiveTheirClasses_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QString>("typeName");

    // Each alias and its qt-prefixed name must give the same class and the same typeName. For
    // example, "tab" must report "qttab".
    const struct {
        const char* type;
        const char* className;
        const char* typeName;
    } names[] = {
        {"qttab", "VTLQtLib::VTLQTabWidget", "qttab"},
        {"tab", "VTLQtLib::VTLQTabWidget", "qttab"},
        {"qtmenubar", "VTLQtLib::VTLQMenuBar", "qtmenubar"},
        {"menubar", "VTLQtLib::VTLQMenuBar", "qtmenubar"},
        {"qtswitch", "VTLQtLib::VTLQSwitch", "qtswitch"},
        {"switch", "VTLQtLib::VTLQSwitch", "qtswitch"},
        {"qtscrollview", "VTLQtLib::VTLQScrollView", "qtscrollview"},
        {"scrollview", "VTLQtLib::VTLQScrollView", "qtscrollview"},
        {"qtsplitter", "VTLQtLib::VTLQSplitter", "qtsplitter"},
        {"splitter", "VTLQtLib::VTLQSplitter", "qtsplitter"},
        {"qtlcdnumber", "VTLQtLib::VTLQLCDNumber", "qtlcdnumber"},
    };
    // The type string doubles as the row's name.
    for (const auto& name : names)
        QTest::newRow(name.type) << QByteArray(name.type) << QByteArray(name.className) << QString(name.typeName);
}

void TestWidgetNames::namesGiveTheirClasses()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, className);
    QFETCH(QString, typeName);

    // The control is created from an empty Json::Value with no parent, so the unique_ptr owns it
    // and deletes it at the end of the row.
    const std::unique_ptr<QWidget> control(
        VTLQControlRegistry::instance().createControl(type.constData(), Json::Value(), nullptr));
    QVERIFY(control);
    QCOMPARE(QByteArray(control->metaObject()->className()), className);
    // The reported typeName is the qt-prefixed name even when the control was created by its
    // alias.
    QCOMPARE(controlOf(control.get())->typeName(), typeName);
    // Confirms that creation attached no parent, which the unique_ptr ownership relies on.
    QVERIFY(!control->parent());
}

QTEST_MAIN(TestWidgetNames)
#include "tst_widgetnames.moc"
