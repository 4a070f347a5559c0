// The registry names of labels, check boxes, radio buttons and scroll bars, with their aliases.
#include "VTLQTestSupport.h"

#include "IVTLQControlBase.h"
#include "VTLQControlRegistry.h"
#include "VTLQLibrary.h"

#include <QtTest>

#include <memory>

using namespace VTLQtLib;

// Each row pairs a registry name, possibly an alias, with the class the registry must build for it
// and the primary type name the built control must report.
class TestTypeNames : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void namesGiveTheirClasses_data();
    void namesGiveTheirClasses();
};

void TestTypeNames::initTestCase()
{
    // Runs once before any row; every row then creates its control through the registry singleton
    // in the state this leaves.
    initializeLibrary();
}

void TestTypeNames::namesGiveTheirClasses_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QString>("typeName");

    const struct {
        const char* type;
        const char* className;
        const char* typeName;
    } names[] = {
        {"qtlabel", "VTLQtLib::VTLQLabel", "qtlabel"},
        {"label", "VTLQtLib::VTLQLabel", "qtlabel"},
        {"qtlabelex", "VTLQtLib::VTLQLabelEx", "qtlabelex"},
        {"qtcheckbox", "VTLQtLib::VTLQCheckBox", "qtcheckbox"},
        {"checkbox", "VTLQtLib::VTLQCheckBox", "qtcheckbox"},
        {"qtradiobox", "VTLQtLib::VTLQRadioButton", "qtradiobox"},
        {"radio", "VTLQtLib::VTLQRadioButton", "qtradiobox"},
        {"radiobox", "VTLQtLib::VTLQRadioButton", "qtradiobox"},
        {"qtscrollbar", "VTLQtLib::VTLQScrollBar", "qtscrollbar"},
    };
    // The type string is also the row name, so a failing row names the alias that broke; "radio"
    // and "radiobox" must give the same class and primary name as "qtradiobox".
    for (const auto& name : names)
        QTest::newRow(name.type) << QByteArray(name.type) << QByteArray(name.className) << QString(name.typeName);
}

void TestTypeNames::namesGiveTheirClasses()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, className);
    QFETCH(QString, typeName);

    // Built from a null element with no parent, so the unique_ptr alone owns the control and
    // deletes it at the end of the row.
    const std::unique_ptr<QWidget> control(
        VTLQControlRegistry::instance().createControl(type.constData(), Json::Value(), nullptr));
    QVERIFY(control);
    QCOMPARE(QByteArray(control->metaObject()->className()), className);
    // For an alias the reported name is still the primary one: "label" gives "qtlabel".
    QCOMPARE(controlOf(control.get())->typeName(), typeName);
    QVERIFY(!control->parent());
}

QTEST_MAIN(TestTypeNames)
#include "tst_typenames.moc"
