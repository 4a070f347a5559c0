// The control registry: names and aliases of the standard types, exact lookup, replacement.
#include "VTLQTestSupport.h"

#include "IVTLQControlBase.h"
#include "VTLQControlBase.h"
#include "VTLQControlRegistry.h"
#include "VTLQLibrary.h"

#include <QtTest>

#include <memory>

using namespace VTLQtLib;

namespace {

// Creators of plain widgets told apart by their object name.
template <int Tag>
QWidget* createTagged()
{
    // Each value of Tag makes a separate creator function, so registering createTagged<1> and then
    // createTagged<2> under one name lets a test tell from the object name, "tagged1" or
    // "tagged2", which creator the registry called.
    auto* widget = new QWidget;
    widget->setObjectName(QStringLiteral("tagged%1").arg(Tag));
    return widget;
}

// A creator that yields no widget, used to check that the registry hands the null back instead of
// parenting or loading it.
QWidget* createNothing()
{
    return nullptr;
}

// An application's control that implements the interface itself, without VTLQControl.
class OwnControl : public QWidget, public IVTLQControlBase {
public:
    // Hands out the member base; layoutParams and layoutKind below read that base's fields rather
    // than fields of their own.
    VTLQControlBase* controlBase() override { return &m_base; }
    bool loadElement(const Json::Value&) override
    {
        // Set when the registry loads the element, so controlsOfTheirOwnAreFound can see that
        // loadElement ran on a control outside the library.
        loaded = true;
        return true;
    }
    void setMarginLayout(const int[4]) override {}
    void setManualLayout(const int[6]) override {}
    void setFixedLayout(const int[4]) override {}
    void setAnchorLayout(const int[8]) override {}
    // Points the caller at m_base.params itself, so writes through the pointer change the base's
    // stored parameters.
    void layoutParams(int*& out) override { out = m_base.params; }
    int layoutKind() override { return m_base.layoutKind; }
    QString typeName() override { return QStringLiteral("test-own"); }
    // There is no Impl behind this control.
    VTLQControlBaseImpl* impl() override { return nullptr; }
    void childrenLoaded() override {}

    bool loaded = false;

private:
    // Built after the QWidget and IVTLQControlBase bases, since bases are constructed before
    // members, so `this` already names a complete widget object when the base receives it.
    VTLQControlBase m_base{this};
};

QWidget* createOwnControl()
{
    return new OwnControl;
}

// Owns the result so each test deletes its widget; a test passing a parent must release() the
// pointer, because the parent deletes its children too. The element text defaults to an empty JSON
// object.
std::unique_ptr<QWidget> create(const char* typeName, const char* element = "{}", QWidget* parent = nullptr)
{
    return std::unique_ptr<QWidget>(
        VTLQControlRegistry::instance().createControl(typeName, VTLQTest::jsonFromText(element), parent));
}

} // namespace

class TestControlRegistry : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void namesOfTheStandardTypes_data();
    void namesOfTheStandardTypes();
    void everyNameAgreesWithItsPrimaryName();
    void lookupIsExact_data();
    void lookupIsExact();
    void registeringReplaces();
    void createdControlIsParentedAndLoaded();
    void creatorReturningNull();
    void scrollBarIsCreatedByTheRegistry();
    void controlsOfTheirOwnAreFound();
};

void TestControlRegistry::initTestCase()
{
    // Runs once before the first test; every test below looks up the library's type names in the
    // registry.
    initializeLibrary();
}

void TestControlRegistry::namesOfTheStandardTypes_data()
{
    // Columns: the name asked for, the primary name the created control reports, and the class the
    // registry builds, so one alias row checks both the mapping and the class.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QByteArray>("className");

    QTest::newRow("qtcontainer") << QByteArray("qtcontainer") << "qtcontainer" << QByteArray("VTLQtLib::VTLQContainer");
    // An alias gives the primary's class and reports the primary name: "container" builds
    // VTLQContainer, which answers "qtcontainer".
    QTest::newRow("container") << QByteArray("container") << "qtcontainer" << QByteArray("VTLQtLib::VTLQContainer");
    QTest::newRow("qtpicture") << QByteArray("qtpicture") << "qtpicture" << QByteArray("VTLQtLib::VTLQImage");
    QTest::newRow("picture") << QByteArray("picture") << "qtpicture" << QByteArray("VTLQtLib::VTLQImage");
    QTest::newRow("image") << QByteArray("image") << "qtpicture" << QByteArray("VTLQtLib::VTLQImage");
    QTest::newRow("qtbutton") << QByteArray("qtbutton") << "qtbutton" << QByteArray("VTLQtLib::VTLQPushButton");
    QTest::newRow("button") << QByteArray("button") << "qtbutton" << QByteArray("VTLQtLib::VTLQPushButton");
    QTest::newRow("qtgroupbox") << QByteArray("qtgroupbox") << "qtgroupbox" << QByteArray("VTLQtLib::VTLQGroupBox");
    QTest::newRow("groupbox") << QByteArray("groupbox") << "qtgroupbox" << QByteArray("VTLQtLib::VTLQGroupBox");
    // canvas has no alias row here, so it is its own primary name.
    QTest::newRow("canvas") << QByteArray("canvas") << "canvas" << QByteArray("VTLQtLib::VTLQCanvas");
}

void TestControlRegistry::namesOfTheStandardTypes()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, typeName);
    QFETCH(QByteArray, className);

    const auto widget = create(name.constData());
    QVERIFY(widget);
    // className() includes the namespace, hence the "VTLQtLib::" prefix in the expected names.
    QCOMPARE(QByteArray(widget->metaObject()->className()), className);
    QCOMPARE(controlOf(widget.get())->typeName(), typeName);
}

// Whatever name a description uses, the control answers its primary name, and that name
// creates the same class.
void TestControlRegistry::everyNameAgreesWithItsPrimaryName()
{
    const VTLQControlRegistry& registry = VTLQControlRegistry::instance();
    // QtTest runs slots in declaration order, so this loop sees no "test-nothing" entry yet; were
    // creatorReturningNull moved above it, the QVERIFY2 on that name would fail.
    for (const auto& entry : registry.types()) {
        const auto widget = create(entry.first.c_str());
        QVERIFY2(widget, entry.first.c_str());
        IVTLQControlBase* control = controlOf(widget.get());
        // A plain widget from a creator has no control interface and no primary name to compare,
        // so it is skipped.
        if (!control)
            continue;
        const QByteArray primary = control->typeName().toUtf8();
        QVERIFY2(registry.isRegistered(primary.constData()), primary.constData());
        const auto byPrimary = create(primary.constData());
        // QCOMPARE compares two C strings by content, not by pointer.
        QCOMPARE(byPrimary->metaObject()->className(), widget->metaObject()->className());
    }
}

void TestControlRegistry::lookupIsExact_data()
{
    QTest::addColumn<QByteArray>("name");

    // Each row differs from a registered name only by case, a trailing space or being empty, and
    // none may create anything: lookup neither folds case nor trims.
    QTest::newRow("Button") << QByteArray("Button");
    QTest::newRow("QtLabel") << QByteArray("QtLabel");
    QTest::newRow("QTCONTAINER") << QByteArray("QTCONTAINER");
    QTest::newRow("trailing space") << QByteArray("canvas ");
    QTest::newRow("empty") << QByteArray("");
}

void TestControlRegistry::lookupIsExact()
{
    QFETCH(QByteArray, name);
    QVERIFY(!create(name.constData()));
}

void TestControlRegistry::registeringReplaces()
{
    VTLQControlRegistry& registry = VTLQControlRegistry::instance();
    registry.registerType("test-swap", createTagged<1>);
    QCOMPARE(create("test-swap")->objectName(), QStringLiteral("tagged1"));

    // Registering an existing name replaces its creator instead of adding a second entry.
    registry.registerType("test-swap", createTagged<2>);
    QCOMPARE(create("test-swap")->objectName(), QStringLiteral("tagged2"));

    // Count taken so the next two registrations can be shown to add nothing.
    const std::size_t count = registry.types().size();
    registry.registerType(nullptr, createTagged<3>);
    // A null creator neither removes nor replaces the entry: the name still yields "tagged2" after
    // it.
    registry.registerType("test-swap", nullptr);
    QCOMPARE(registry.types().size(), count);
    QCOMPARE(create("test-swap")->objectName(), QStringLiteral("tagged2"));
    // A null type name creates nothing.
    QVERIFY(!create(nullptr));
}

// The registry parents every widget; only a control reads the element.
void TestControlRegistry::createdControlIsParentedAndLoaded()
{
    QWidget parent;
    // Released because the parent deletes it; the canvas, a control, took its object name from the
    // element's "name".
    QWidget* control = create("canvas", R"({"name": "loaded"})", &parent).release();
    QCOMPARE(control->parentWidget(), &parent);
    QCOMPARE(control->objectName(), QStringLiteral("loaded"));

    VTLQControlRegistry::instance().registerType("test-plain", createTagged<4>);
    QWidget* plain = create("test-plain", R"({"name": "loaded"})", &parent).release();
    QCOMPARE(plain->parentWidget(), &parent);
    // Still parented, but the element's "name" is not applied to a plain widget, so its creator's
    // "tagged4" stays.
    QCOMPARE(plain->objectName(), QStringLiteral("tagged4"));
}

void TestControlRegistry::creatorReturningNull()
{
    VTLQControlRegistry::instance().registerType("test-nothing", createNothing);
    // The null from the creator comes back as null, not as a failure.
    QVERIFY(!create("test-nothing"));
}

// Only the loader refuses scroll bar elements.
void TestControlRegistry::scrollBarIsCreatedByTheRegistry()
{
    const auto widget = create("qtscrollbar");
    QVERIFY(widget);
    // The registry builds it and the control answers its own primary name.
    QCOMPARE(controlOf(widget.get())->typeName(), QStringLiteral("qtscrollbar"));
}

// The library's controls answer through qobject_cast; a class of an application's own that
// implements the interface directly is still found, and plain objects are no controls.
void TestControlRegistry::controlsOfTheirOwnAreFound()
{
    VTLQControlRegistry::instance().registerType("test-own", createOwnControl);
    const auto widget = create("test-own", R"({"name": "own"})");
    // OwnControl has no Q_OBJECT, so dynamic_cast is used to reach the concrete class.
    auto* own = dynamic_cast<OwnControl*>(widget.get());
    QVERIFY(own);
    QVERIFY(own->loaded);
    // controlOf finds the interface base of a class that is not a VTLQControl, returning the same
    // pointer a static_cast gives.
    QCOMPARE(controlOf(own), static_cast<IVTLQControlBase*>(own));
    QCOMPARE(controlOf(own)->typeName(), QStringLiteral("test-own"));

    QWidget plain;
    QObject object;
    // A widget without the interface, a non-widget object and a null pointer all give null.
    QVERIFY(!controlOf(&plain));
    QVERIFY(!controlOf(&object));
    QVERIFY(!controlOf(nullptr));
}

QTEST_MAIN(TestControlRegistry)
#include "tst_controlregistry.moc"
