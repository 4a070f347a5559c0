// The registry names of the range and text-input controls, with their aliases.
#include "VTLQTestSupport.h"

#include "IVTLQControlBase.h"
#include "VTLQControlRegistry.h"
#include "VTLQLibrary.h"

#include <QSlider>
#include <QtTest>

#include <memory>

using namespace VTLQtLib;

// Same checks as TestTypeNames, limited to the range and text-input controls; Qt Test runs
// initTestCase before the other slots.
class TestInputNames : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void namesGiveTheirClasses_data();
    void namesGiveTheirClasses();
    void namesAreCaseSensitive();
};

void TestInputNames::initTestCase()
{
    // Runs once before any test function, so the library is set up for every lookup below.
    initializeLibrary();
}

void TestInputNames::namesGiveTheirClasses_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QString>("typeName");

    // "qttext" is the only primary name here without a short-name row, and "dnumedit" is a second
    // short name for the spin box.
    const struct {
        const char* type;
        const char* className;
        const char* typeName;
    } names[] = {
        {"qtslider", "VTLQtLib::VTLQSlider", "qtslider"},
        {"slider", "VTLQtLib::VTLQSlider", "qtslider"},
        {"qtprogressbar", "VTLQtLib::VTLQProgressBar", "qtprogressbar"},
        {"progressbar", "VTLQtLib::VTLQProgressBar", "qtprogressbar"},
        {"qtdedit", "VTLQtLib::VTLQLineEdit", "qtdedit"},
        {"dedit", "VTLQtLib::VTLQLineEdit", "qtdedit"},
        {"qttext", "VTLQtLib::VTLQTextEdit", "qttext"},
        {"qtspinbox", "VTLQtLib::VTLQSpinBox", "qtspinbox"},
        {"spinbox", "VTLQtLib::VTLQSpinBox", "qtspinbox"},
        {"dnumedit", "VTLQtLib::VTLQSpinBox", "qtspinbox"},
    };
    for (const auto& name : names)
        QTest::newRow(name.type) << QByteArray(name.type) << QByteArray(name.className) << QString(name.typeName);
}

void TestInputNames::namesGiveTheirClasses()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, className);
    QFETCH(QString, typeName);

    // No parent is given, so the unique_ptr owns the widget and deletes it after the row.
    const std::unique_ptr<QWidget> control(
        VTLQControlRegistry::instance().createControl(type.constData(), Json::Value(), nullptr));
    QVERIFY(control);
    QCOMPARE(QByteArray(control->metaObject()->className()), className);
    QCOMPARE(controlOf(control.get())->typeName(), typeName);
    QVERIFY(!control->parent());
    // Only the two slider rows pass this cast; both expect a horizontal slider by default.
    if (auto* slider = qobject_cast<QSlider*>(control.get()))
        QCOMPARE(slider->orientation(), Qt::Horizontal);
}

// The short name of the text edit is not registered; case matters.
void TestInputNames::namesAreCaseSensitive()
{
    // Each must be refused: "text" is not registered, and "Slider", "QtDedit" and "spinBox" differ
    // from registered names only in letter case.
    for (const char* type : {"text", "Slider", "QtDedit", "spinBox"})
        QVERIFY2(!VTLQControlRegistry::instance().createControl(type, Json::Value(), nullptr), type);
}

QTEST_MAIN(TestInputNames)
#include "tst_inputnames.moc"
