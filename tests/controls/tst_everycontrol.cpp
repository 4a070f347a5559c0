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

private:
    static void addRegisteredTypes();
};

void TestEveryControl::initTestCase()
{
    initializeLibrary();
    registerApplicationTypes();
}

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
    QWidget* widget = VTLQTest::makeControl(type.constData(), R"({"name": "probe", "w": 120, "h": 60,
        "attr": {"text": "Probe"}, "style": [["noSuchStyle", 0, 0]]})",
                                            &window);
    QVERIFY(widget);
    if (!controlOf(widget))
        return;
    QCOMPARE(widget->size(), QSize(120, 60));

    for (int state = 0; state < 4; ++state)
        QCOMPARE(VTLQTest::paintInState(widget, state).size(), QSize(120, 60));
    widget->setEnabled(true);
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
    if (!control || !control->impl())
        return;
    QSet<QByteArray> keys;
    for (const VTLQKey& row : control->impl()->attributes()) {
        QVERIFY2(row.meaning && *row.meaning, row.key);
        QVERIFY2(!keys.contains(row.key), row.key);
        keys.insert(row.key);
    }
}

QTEST_MAIN(TestEveryControl)
#include "tst_everycontrol.moc"
