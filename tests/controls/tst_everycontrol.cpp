// Every registered type, built and painted once in each state and given every mouse event:
// catches crashes in controls no other test reaches.
#include "VTLQTestSupport.h"

#include "IVTLQControlBase.h"
#include "VTLQApplicationTypes.h"
#include "VTLQControlBase.h"
#include "VTLQControlBaseImpl.h"
#include "VTLQControlRegistry.h"
#include "VTLQLibrary.h"
#include "VTLQWindow.h"

#include <QtTest>

using namespace VTLQtLib;

class TestEveryControl : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void buildPaintAndPoke_data();
    void buildPaintAndPoke();
};

void TestEveryControl::initTestCase()
{
    initializeLibrary();
    registerApplicationTypes();
}

void TestEveryControl::buildPaintAndPoke_data()
{
    QTest::addColumn<QByteArray>("type");
    for (const auto& entry : VTLQControlRegistry::instance().types())
        QTest::newRow(entry.first.c_str()) << QByteArray(entry.first.c_str());
}

void TestEveryControl::buildPaintAndPoke()
{
    QFETCH(QByteArray, type);

    VTLQWindow window;
    window.resize(200, 100);
    window.show();
    QWidget* widget = VTLQControlRegistry::instance().createControl(
        type.constData(), VTLQTest::jsonFromText(R"({"name": "probe", "w": 120, "h": 60, "attr": {"text": "Probe"},
                                   "style": [["noSuchStyle", 0, 0]]})"),
        &window);
    QVERIFY(widget);
    IVTLQControlBase* control = controlOf(widget);
    if (!control)
        return;
    control->childrenLoaded();
    control->controlBase()->applyLayout();
    QCOMPARE(widget->size(), QSize(120, 60));

    for (int state = 0; state < 4; ++state) {
        widget->setEnabled(state != VTLQControlBaseImpl::Disabled);
        control->impl()->state = state;
        QCOMPARE(VTLQTest::grab(widget).size(), QSize(120, 60));
    }
    widget->setEnabled(true);
    VTLQTest::sendHover(widget, QEvent::Enter);
    VTLQTest::sendMouse(widget, QEvent::MouseButtonPress, QPoint(10, 10));
    VTLQTest::sendMouse(widget, QEvent::MouseMove, QPoint(20, 20));
    VTLQTest::sendMouse(widget, QEvent::MouseButtonRelease, QPoint(20, 20));
    VTLQTest::sendMouse(widget, QEvent::MouseButtonDblClick, QPoint(20, 20));
    VTLQTest::sendMouse(widget, QEvent::MouseButtonRelease, QPoint(500, 500));
    VTLQTest::sendHover(widget, QEvent::Leave);
    VTLQTest::grab(&window);
}

QTEST_MAIN(TestEveryControl)
#include "tst_everycontrol.moc"
