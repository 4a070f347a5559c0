// The framework on its own, linked without the standard controls: a control type of the
// test's own is registered, built by the loader, laid out and painted from the style sheet.
#include "VTLQControl.h"
#include "VTLQControlBaseImpl.h"
#include "VTLQControlDefinitions.h"
#include "VTLQControlRegistry.h"
#include "VTLQDescriptionLoader.h"
#include "VTLQJson.h"
#include "VTLQPainting.h"
#include "VTLQResourceManager.h"

#include <QImage>
#include <QWidget>
#include <QtTest>

#include <cstring>

namespace VTLQtLib {

class ProbeImpl : public VTLQControlBaseImpl {
public:
    using VTLQControlBaseImpl::VTLQControlBaseImpl;
    // One group at slot 0 spans all four looks, so a style entry at slot 0 fills every state's
    // look and later entries at slots 1 to 3 can change one.
    VTLQStyleSlotTable styleSlots() override { return {VTLQStyleSlot::group(0, looks)}; }
    void draw(QPainter* painter, const QRect& rect) override
    {
        // The state is used directly as an index into looks, so it must lie in 0 to 3.
        drawImageStyle(painter, looks[std::size_t(state)], rect);
    }

    std::array<VTLQImageStyle, 4> looks;
};

class Probe : public VTLQControl<QWidget, ProbeImpl> {
    Q_OBJECT
public:
    explicit Probe(QWidget* parent = nullptr) : VTLQControl(parent) {}
    QString typeName() override { return QStringLiteral("probe"); }
};

// Explicit instantiation compiles every member of the control template for this impl here, so the
// whole template is built in a binary without the standard controls.
template class VTLQControl<QWidget, ProbeImpl>;

} // namespace VTLQtLib

using namespace VTLQtLib;

namespace {
Json::Value parsed(const char* text)
{
    Json::Value value;
    // A parse failure is not reported; the value is returned as parseJson left it.
    parseJson(text, text + std::strlen(text), value);
    return value;
}
} // namespace

class RuntimeAloneTest : public QObject {
    Q_OBJECT
private slots:
    void ownTypeIsBuiltLaidOutAndPainted();
};

void RuntimeAloneTest::ownTypeIsBuiltLaidOutAndPainted()
{
    VTLQResourceManager::instance().loadStyles(
        parsed(R"([{"name": "probeFill", "type": 1, "drawImg": false, "clr": "ff2a4d7a"}])"));
    // The type must be registered under "probe" before buildElements runs, because the description
    // names its element by that string.
    VTLQControlRegistry::instance().registerType("probe", controlTypeOf<Probe>());
    QWidget window;
    window.resize(100, 80);
    const Json::Value description = parsed(R"({"elements": [{"type": "probe", "name": "p",
        "layout": {"type": 1, "x": 10, "y": 20, "r": 30, "b": 5}, "style": [["probeFill", 0, 0]]}]})");

    QWidget* built = buildElements(description, &window);

    QVERIFY(qobject_cast<Probe*>(built));
    QCOMPARE(built->objectName(), QStringLiteral("p"));
    // The 100 x 80 window gives left 10 and top 20, width 100 - 10 - 30 = 60 and height 80 - 20 -
    // 5 = 55, so the r and b values are read as distances from the parent's right and bottom
    // edges.
    QCOMPARE(built->geometry(), QRect(10, 20, 60, 55));
    QImage painted(built->size(), QImage::Format_ARGB32);
    painted.fill(Qt::white);
    built->render(&painted);
    // The point lies inside the 60 x 55 control; in state 0 the control paints looks[0], which the
    // slot-0 group entry filled from probeFill.
    QCOMPARE(painted.pixelColor(30, 27), QColor(0x2a, 0x4d, 0x7a));
}

QTEST_MAIN(RuntimeAloneTest)
#include "tst_runtimealone.moc"
