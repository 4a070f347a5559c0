// Every standard registry name, primary and short, and the control class it makes.
#include "VTLQTestSupport.h"

#include "IVTLQControlBase.h"
#include "VTLQControlRegistry.h"
#include "VTLQLibrary.h"

#include <QSlider>
#include <QtTest>

#include <memory>

using namespace VTLQtLib;

// Qt Test runs each private slot as a test function, initTestCase first and the rest in
// declaration order; a slot named X_data supplies the rows that X runs once each.
class TestTypeNames : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void namesGiveTheirClasses_data();
    void namesGiveTheirClasses();
    void namesAreCaseSensitive();
};

void TestTypeNames::initTestCase()
{
    // Runs once before any test function, so whatever the library sets up is in place before the
    // first registry lookup in every row.
    initializeLibrary();
}

void TestTypeNames::namesGiveTheirClasses_data()
{
    // The registry name to look up, the class name expected with its namespace (as className()
    // reports it), and the name the control gives for itself, which for a short name is the
    // primary one: "image" expects VTLQtLib::VTLQImage and "qtpicture".
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QString>("typeName");

    // Primary names first, then short ones; several short names share one class, such as "radio"
    // and "radiobox", and "canvas" is the only row whose typeName lacks the qt prefix.
    const struct {
        const char* type;
        const char* className;
        const char* typeName;
    } names[] = {
        {"qtcontainer", "VTLQtLib::VTLQContainer", "qtcontainer"},
        {"qtpicture", "VTLQtLib::VTLQImage", "qtpicture"},
        {"qtbutton", "VTLQtLib::VTLQPushButton", "qtbutton"},
        {"qtmenubar", "VTLQtLib::VTLQMenuBar", "qtmenubar"},
        {"qtlabel", "VTLQtLib::VTLQLabel", "qtlabel"},
        {"qtcheckbox", "VTLQtLib::VTLQCheckBox", "qtcheckbox"},
        {"qtlistview", "VTLQtLib::VTLQListView", "qtlistview"},
        {"qtprogressbar", "VTLQtLib::VTLQProgressBar", "qtprogressbar"},
        {"qtradiobox", "VTLQtLib::VTLQRadioButton", "qtradiobox"},
        {"qtslider", "VTLQtLib::VTLQSlider", "qtslider"},
        {"qttab", "VTLQtLib::VTLQTabWidget", "qttab"},
        {"qtdedit", "VTLQtLib::VTLQLineEdit", "qtdedit"},
        {"qtcombobox", "VTLQtLib::VTLQComboBox", "qtcombobox"},
        {"qtlist", "VTLQtLib::VTLQList", "qtlist"},
        {"qttree", "VTLQtLib::VTLQTreeView", "qttree"},
        {"qtdatagrid", "VTLQtLib::VTLQTableView", "qtdatagrid"},
        {"qtgroupbox", "VTLQtLib::VTLQGroupBox", "qtgroupbox"},
        {"qtspinbox", "VTLQtLib::VTLQSpinBox", "qtspinbox"},
        {"qtlcdnumber", "VTLQtLib::VTLQLCDNumber", "qtlcdnumber"},
        {"qtsplitter", "VTLQtLib::VTLQSplitter", "qtsplitter"},
        {"qtswitch", "VTLQtLib::VTLQSwitch", "qtswitch"},
        {"qtscrollview", "VTLQtLib::VTLQScrollView", "qtscrollview"},
        {"qtscrollbar", "VTLQtLib::VTLQScrollBar", "qtscrollbar"},
        {"qttext", "VTLQtLib::VTLQTextEdit", "qttext"},
        {"qtlabelex", "VTLQtLib::VTLQLabelEx", "qtlabelex"},
        {"container", "VTLQtLib::VTLQContainer", "qtcontainer"},
        {"scrollview", "VTLQtLib::VTLQScrollView", "qtscrollview"},
        {"picture", "VTLQtLib::VTLQImage", "qtpicture"},
        {"image", "VTLQtLib::VTLQImage", "qtpicture"},
        {"button", "VTLQtLib::VTLQPushButton", "qtbutton"},
        {"menubar", "VTLQtLib::VTLQMenuBar", "qtmenubar"},
        {"label", "VTLQtLib::VTLQLabel", "qtlabel"},
        {"checkbox", "VTLQtLib::VTLQCheckBox", "qtcheckbox"},
        {"listview", "VTLQtLib::VTLQListView", "qtlistview"},
        {"progressbar", "VTLQtLib::VTLQProgressBar", "qtprogressbar"},
        {"radio", "VTLQtLib::VTLQRadioButton", "qtradiobox"},
        {"radiobox", "VTLQtLib::VTLQRadioButton", "qtradiobox"},
        {"slider", "VTLQtLib::VTLQSlider", "qtslider"},
        {"tab", "VTLQtLib::VTLQTabWidget", "qttab"},
        {"dedit", "VTLQtLib::VTLQLineEdit", "qtdedit"},
        {"combobox", "VTLQtLib::VTLQComboBox", "qtcombobox"},
        {"templateList", "VTLQtLib::VTLQListView", "qtlistview"},
        {"list", "VTLQtLib::VTLQList", "qtlist"},
        {"tree", "VTLQtLib::VTLQTreeView", "qttree"},
        {"datagrid", "VTLQtLib::VTLQTableView", "qtdatagrid"},
        {"groupbox", "VTLQtLib::VTLQGroupBox", "qtgroupbox"},
        {"spinbox", "VTLQtLib::VTLQSpinBox", "qtspinbox"},
        {"dnumedit", "VTLQtLib::VTLQSpinBox", "qtspinbox"},
        {"canvas", "VTLQtLib::VTLQCanvas", "canvas"},
        {"splitter", "VTLQtLib::VTLQSplitter", "qtsplitter"},
        {"switch", "VTLQtLib::VTLQSwitch", "qtswitch"},
    };
    // Each row is labelled with its registry name, so a failure names the lookup that failed.
    for (const auto& name : names)
        QTest::newRow(name.type) << QByteArray(name.type) << QByteArray(name.className) << QString(name.typeName);
}

void TestTypeNames::namesGiveTheirClasses()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, className);
    QFETCH(QString, typeName);

    // Created with an empty description and no parent, so the unique_ptr is the widget's only
    // owner and deletes it when the row ends.
    const std::unique_ptr<QWidget> control(
        VTLQControlRegistry::instance().createControl(type.constData(), Json::Value(), nullptr));
    QVERIFY(control);
    // metaObject() gives the most-derived class, so this catches a name that makes a base or
    // sibling class instead.
    QCOMPARE(QByteArray(control->metaObject()->className()), className);
    // controlOf reaches the control interface behind the widget; a short name must report its
    // primary name, e.g. "dnumedit" reports "qtspinbox".
    QCOMPARE(controlOf(control.get())->typeName(), typeName);
    QVERIFY(!control->parent());
    // qobject_cast yields null for anything that is not a QSlider, so only the "qtslider" and
    // "slider" rows check for a horizontal default orientation.
    if (auto* slider = qobject_cast<QSlider*>(control.get()))
        QCOMPARE(slider->orientation(), Qt::Horizontal);
}

// The text edit has no short name, and case matters.
void TestTypeNames::namesAreCaseSensitive()
{
    // Each name must give null: "text" because qttext has no short name, the others because they
    // differ from a registered name only in letter case; QVERIFY2 prints the name on failure.
    for (const char* type : {"text", "Slider", "QtDedit", "spinBox", "Label"})
        QVERIFY2(!VTLQControlRegistry::instance().createControl(type, Json::Value(), nullptr), type);
}

QTEST_MAIN(TestTypeNames)
#include "tst_typenames.moc"
