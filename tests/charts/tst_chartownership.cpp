// Chart controls own what they create: once a control is deleted, no object it made is left.
#include "VTLQColumnChart.h"
#include "VTLQPieChart.h"

#include <QSet>
#include <QtTest>

#include <algorithm>
#include <functional>

QT_BEGIN_NAMESPACE
// Qt's table of debugging hooks (exported by QtCore; declared in its private qhooks_p.h).
extern Q_CORE_EXPORT quintptr qtHookData[];
QT_END_NAMESPACE

using namespace VTLQtLib;

Q_DECLARE_METATYPE(std::function<void()>)

namespace {

// Indexes in qtHookData of the callbacks run by every QObject constructor and destructor.
enum { AddQObjectHook = 3, RemoveQObjectHook = 4 };

QSet<QObject*> liveObjects;

void objectAdded(QObject* object)
{
    liveObjects.insert(object);
}

void objectRemoved(QObject* object)
{
    liveObjects.remove(object);
}

// The number of QObjects that `makeAndDelete` constructs and leaves alive without an owner.
int objectsLeftBehind(const std::function<void()>& makeAndDelete)
{
    const quintptr previousAdd = qtHookData[AddQObjectHook];
    const quintptr previousRemove = qtHookData[RemoveQObjectHook];
    liveObjects.clear();
    qtHookData[AddQObjectHook] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[RemoveQObjectHook] = reinterpret_cast<quintptr>(&objectRemoved);
    makeAndDelete();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qtHookData[AddQObjectHook] = previousAdd;
    qtHookData[RemoveQObjectHook] = previousRemove;
    // Objects that Qt's own managers keep (a gesture manager's gestures) have an owner.
    return int(std::count_if(liveObjects.cbegin(), liveObjects.cend(),
                             [](const QObject* object) { return !object->parent(); }));
}

template <class Chart>
void showAndDelete()
{
    auto* chart = new Chart;
    chart->resize(240, 160);
    chart->show();
    chart->grab();
    delete chart;
}

} // namespace

class TestChartOwnership : public QObject {
    Q_OBJECT
private slots:
    void nothingLeftBehind_data();
    void nothingLeftBehind();
};

void TestChartOwnership::nothingLeftBehind_data()
{
    QTest::addColumn<std::function<void()>>("makeAndDelete");
    QTest::newRow("pie chart") << std::function<void()>(showAndDelete<VTLQPieChart>);
    QTest::newRow("column chart") << std::function<void()>(showAndDelete<VTLQColumnChart>);
}

void TestChartOwnership::nothingLeftBehind()
{
    QFETCH(std::function<void()>, makeAndDelete);
    // The first control creates what Qt keeps for the whole process (themes, fonts, styles).
    makeAndDelete();
    QCOMPARE(objectsLeftBehind(makeAndDelete), 0);
}

QTEST_MAIN(TestChartOwnership)
#include "tst_chartownership.moc"
