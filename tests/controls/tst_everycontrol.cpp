// Every registered type, built and painted once in each state and given every mouse event:
// catches crashes in controls no other test reaches. Every type's "attr" table says what each
// key means, once.
#include "VTLQTestSupport.h"

#include "IVTLQControlBase.h"
#include "VTLQApplicationTypes.h"
#include "VTLQControlBase.h"
#include "VTLQControlBaseImpl.h"
#include "VTLQControlRegistry.h"
#include "VTLQLibrary.h"
#include "VTLQWindow.h"

#include <QSet>
#include <QtTest>
#include <json/value.h>

#include <climits>
#include <memory>

using namespace VTLQtLib;

class TestEveryControl : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void buildPaintAndPoke_data();
    void buildPaintAndPoke();
    void attrKeysDescribedOnce_data();
    void attrKeysDescribedOnce();
    void extremeIntegerAttributes_data();
    void extremeIntegerAttributes();

private:
    static void addRegisteredTypes();
};

void TestEveryControl::initTestCase()
{
    initializeLibrary();
    // The registry must be filled here: QtTest builds each test's data table after initTestCase,
    // and addRegisteredTypes reads the registry at that moment, so a type registered later would
    // get no row.
    registerApplicationTypes();
}

// Names each row after the registry key as well as storing it in the "type" column, so a failing
// row names the type that failed.
void TestEveryControl::addRegisteredTypes()
{
    QTest::addColumn<QByteArray>("type");
    for (const auto& entry : VTLQControlRegistry::instance().types())
        QTest::newRow(entry.first.c_str()) << QByteArray(entry.first.c_str());
}

void TestEveryControl::buildPaintAndPoke_data()
{
    addRegisteredTypes();
}

void TestEveryControl::buildPaintAndPoke()
{
    QFETCH(QByteArray, type);

    VTLQWindow window;
    window.resize(200, 100);
    window.show();
    // The element sets a 120 x 60 size and a text; "noSuchStyle" names no registered style, so
    // loading must also get through an unknown style name.
    QWidget* widget = VTLQTest::makeControl(type.constData(), R"({"name": "probe", "w": 120, "h": 60,
        "attr": {"text": "Probe"}, "style": [["noSuchStyle", 0, 0]]})",
                                            &window);
    QVERIFY(widget);
    // A widget the registry built that is not a library control passes once it exists; the size
    // and painting checks below apply only to controls.
    if (!controlOf(widget))
        return;
    QCOMPARE(widget->size(), QSize(120, 60));

    // Each of the states 0 to 3 must paint an image of the control's full 120 x 60 size.
    for (int state = 0; state < 4; ++state)
        QCOMPARE(VTLQTest::paintInState(widget, state).size(), QSize(120, 60));
    // Qt delivers no mouse events to a disabled widget, so enabling it here makes sure the
    // handlers below receive the events.
    widget->setEnabled(true);
    // The last release lands at (500, 500), far outside the 120 x 60 control, so a handler must
    // cope with a pointer beyond its bounds.
    VTLQTest::playEvents(widget, {{QEvent::Enter, {}},
                                  {QEvent::MouseButtonPress, {10, 10}},
                                  {QEvent::MouseMove, {20, 20}},
                                  {QEvent::MouseButtonRelease, {20, 20}},
                                  {QEvent::MouseButtonDblClick, {20, 20}},
                                  {QEvent::MouseButtonRelease, {500, 500}},
                                  {QEvent::Leave, {}}});
    VTLQTest::grab(&window);
}

void TestEveryControl::attrKeysDescribedOnce_data()
{
    addRegisteredTypes();
}

// A key listed twice would be applied twice; one without a meaning leaves tools guessing.
void TestEveryControl::attrKeysDescribedOnce()
{
    QFETCH(QByteArray, type);
    const std::unique_ptr<QWidget> widget(
        VTLQControlRegistry::instance().createControl(type.constData(), Json::Value(), nullptr));
    IVTLQControlBase* control = controlOf(widget.get());
    // Only a control with an impl() has an attributes table; other types pass without a check.
    if (!control || !control->impl())
        return;
    QSet<QByteArray> keys;
    for (const VTLQKey& row : control->impl()->attributes()) {
        // The key is the failure message; a meaning that is null or starts with a null character
        // fails.
        QVERIFY2(row.meaning && *row.meaning, row.key);
        QVERIFY2(!keys.contains(row.key), row.key);
        keys.insert(row.key);
    }
}

void TestEveryControl::extremeIntegerAttributes_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<int>("value");
    // Three rows per type, named by the type and "max", "min" or "-1", each carrying one extreme
    // value.
    const std::pair<const char*, int> extremes[] = {{"max", INT_MAX}, {"min", INT_MIN}, {"-1", -1}};
    for (const auto& entry : VTLQControlRegistry::instance().types()) {
        for (const auto& extreme : extremes)
            QTest::addRow("%s %s", entry.first.c_str(), extreme.first)
                << QByteArray(entry.first.c_str()) << extreme.second;
    }
}

// Every integer "attr" key of the type at once at an extreme: under the sanitizers an overflow
// in laying out, painting, resizing or handling input ends the run.
void TestEveryControl::extremeIntegerAttributes()
{
    QFETCH(QByteArray, type);
    QFETCH(int, value);
    // Built only to read the attributes table and then discarded; the control under test is built
    // later, inside a window, from the element assembled below.
    const std::unique_ptr<QWidget> probe(
        VTLQControlRegistry::instance().createControl(type.constData(), Json::Value(), nullptr));
    IVTLQControlBase* probeControl = controlOf(probe.get());
    if (!probeControl || !probeControl->impl())
        return;
    Json::Value element(Json::objectValue);
    element["name"] = "probe";
    element["w"] = 120;
    element["h"] = 60;
    element["attr"] = Json::Value(Json::objectValue);
    element["attr"]["text"] = "Probe";
    // Every key of kind Integer gets the same extreme value; a key named "text" of that kind would
    // replace "Probe".
    for (const VTLQKey& row : probeControl->impl()->attributes()) {
        if (row.kind == VTLQJsonKind::Integer)
            element["attr"][row.key] = value;
    }

    VTLQWindow window;
    window.resize(200, 100);
    window.show();
    QWidget* widget = VTLQTest::makeControl(type.constData(), element.toStyledString().c_str(), &window);
    QVERIFY(widget);
    // The element's own size, a 1 x 1 size, and a 300 x 20 size wider than the 200 x 100 window;
    // each state's painting must match the size in force.
    for (const QSize& size : {QSize(120, 60), QSize(1, 1), QSize(300, 20)}) {
        widget->setFixedSize(size);
        for (int state = 0; state < 4; ++state)
            QCOMPARE(VTLQTest::paintInState(widget, state).size(), widget->size());
    }
    widget->setEnabled(true);
    // The widget still has its last fixed size, 300 x 20, so the drag to (200, 15) stays inside
    // it.
    VTLQTest::playEvents(widget, {{QEvent::Enter, {}},
                                  {QEvent::MouseButtonPress, {10, 10}},
                                  {QEvent::MouseMove, {200, 15}},
                                  {QEvent::MouseButtonRelease, {200, 15}},
                                  {QEvent::Leave, {}}});
    QTest::keyClick(widget, Qt::Key_End);
    QTest::keyClick(widget, Qt::Key_PageUp);
    VTLQTest::grab(&window);
}

QTEST_MAIN(TestEveryControl)
#include "tst_everycontrol.moc"
