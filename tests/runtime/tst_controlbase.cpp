// Layout arithmetic, common element keys and "attr" classification of the control base.
#include "VTLQTestSupport.h"

#include "IVTLQControlBase.h"
#include "VTLQControlBase.h"
#include "VTLQControlBaseImpl.h"
#include "VTLQControlRegistry.h"
#include "VTLQLibrary.h"
#include "VTLQLimits.h"
#include "VTLQWindow.h"

#include <QAbstractButton>
#include <QtTest>

#include <optional>

using namespace VTLQtLib;

Q_DECLARE_METATYPE(VTLQPropertyValue::Kind)

namespace {

// A control of `type` created by the registry from the element text, inside `parent`.
QWidget* createControl(const char* type, const char* element, QWidget* parent)
{
    // The registry makes the control named by type from the parsed element and parents it to
    // parent.
    return VTLQControlRegistry::instance().createControl(type, VTLQTest::jsonFromText(element), parent);
}

// Looks name up in the control's recorded "attr" properties and gives null when it is absent; the
// pointer points into the map and belongs to it.
const VTLQPropertyValue* recordedProperty(QWidget* widget, const char* name)
{
    const auto& properties = controlOf(widget)->impl()->properties();
    const auto found = properties.find(name);
    return found == properties.end() ? nullptr : &found->second;
}

} // namespace

class TestControlBase : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void layoutInParent_data();
    void layoutInParent();
    void fixedLayoutCannotBeResized();
    void marginLayoutFollowsContainerButNotCanvas_data();
    void marginLayoutFollowsContainerButNotCanvas();
    void layoutOperations();
    void unparentedControlIsNotPlaced();

    void visibilityAndEnabling_data();
    void visibilityAndEnabling();
    void nameAndTooltip();
    void longCaptionsAreCut_data();
    void longCaptionsAreCut();

    void propertyClassification_data();
    void propertyClassification();
    void stringListProperty();
    void unclassifiedPropertiesDoNotDisturbOthers();
    void nullElementIsNotLoaded();
    void laterAttributesReplaceEarlierOnes();
    void readingsAnswerForTheirElementWhileTheyLive();
    void everyControlReadingADroppedElementKeepsItsAttr();
};

void TestControlBase::initTestCase()
{
    // Run once before every other slot, so the registry can make controls.
    initializeLibrary();
}

// Each element is created in a shown window of parentSize, given the geometry (7, 8, 9, 10),
// laid out as the loader does, then the window grows to grownSize.
void TestControlBase::layoutInParent_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QSize>("parentSize");
    QTest::addColumn<QRect>("placed");
    QTest::addColumn<QSize>("grownSize");
    QTest::addColumn<QRect>("afterGrowth");

    const QSize parent(200, 100);
    const QSize wider(300, 100);
    const QSize larger(300, 150);
    // The geometry given before applyLayout; rows whose layout kind leaves the geometry alone
    // expect it back.
    const QRect untouched(7, 8, 9, 10);

    // Without a layout the control is fixed at x y w h and keeps that rect when the window grows.
    QTest::newRow("no layout: fixed from x y w h") << QByteArray(R"({"x": 10, "y": 20, "w": 100, "h": 30})") << parent
                                                   << QRect(10, 20, 100, 30) << larger << QRect(10, 20, 100, 30);
    // An anchor layout takes its position from the layout object (0 here), not from the element's
    // x and y; only w and h are used.
    QTest::newRow("anchor: size from w h, element x y ignored")
        << QByteArray(R"({"x": 50, "y": 50, "w": 10, "h": 12, "layout": {"type": 0}})") << parent << QRect(0, 0, 10, 12)
        << larger << QRect(0, 0, 10, 12);
    QTest::newRow("anchor: layout without type is anchor")
        << QByteArray(R"({"w": 10, "h": 12, "layout": {"x": 3, "y": 4}})") << parent << QRect(3, 4, 10, 12) << larger
        << QRect(3, 4, 10, 12);
    // With r the width stretches: 200 - 5 - 5 = 190, then 300 - 5 - 5 = 290 after growth.
    QTest::newRow("anchor: r switches width to stretch")
        << QByteArray(R"({"w": 50, "h": 20, "layout": {"type": 0, "x": 5, "r": 5}})") << parent << QRect(5, 0, 190, 20)
        << wider << QRect(5, 0, 290, 20);
    // With b the height stretches: 100 - 6 - 4 = 90, then 150 - 6 - 4 = 140.
    QTest::newRow("anchor: b switches height to stretch")
        << QByteArray(R"({"w": 30, "h": 20, "layout": {"type": 0, "y": 6, "b": 4}})") << parent << QRect(0, 6, 30, 90)
        << larger << QRect(0, 6, 30, 140);
    // Because wType 0 comes after r, the 10 given for r becomes a fixed width, and w 80 is not
    // used.
    QTest::newRow("anchor: wType read after r makes the margin a width")
        << QByteArray(R"({"w": 80, "h": 5, "layout": {"type": 0, "r": 10, "wType": 0}})") << parent
        << QRect(0, 0, 10, 5) << wider << QRect(0, 0, 10, 5);
    // hType 1 turns h into a bottom margin: 100 - 30 = 70, then 150 - 30 = 120.
    QTest::newRow("anchor: hType 1 without b stretches to h as margin")
        << QByteArray(R"({"w": 5, "h": 30, "layout": {"type": 0, "hType": 1}})") << parent << QRect(0, 0, 5, 70)
        << larger << QRect(0, 0, 5, 120);
    // A size type other than 0 or 1 gives size 0 on that axis.
    QTest::newRow("anchor: other size type gives 0")
        << QByteArray(R"({"w": 40, "h": 30, "layout": {"type": 0, "wType": 2, "hType": 7}})") << parent
        << QRect(0, 0, 0, 0) << larger << QRect(0, 0, 0, 0);
    // Centring adds x after halving: (100 - 40) / 2 + 4 = 34, then (200 - 40) / 2 + 4 = 84.
    QTest::newRow("anchor: centred adds x")
        << QByteArray(R"({"w": 40, "h": 10, "layout": {"type": 0, "hor": 1, "x": 4}})") << QSize(100, 50)
        << QRect(34, 0, 40, 10) << QSize(200, 50) << QRect(84, 0, 40, 10);
    // (101 - 40) / 2 truncates 30.5 to 30; (102 - 40) / 2 is 31.
    QTest::newRow("anchor: centring divides as integers")
        << QByteArray(R"({"w": 40, "h": 10, "layout": {"type": 0, "hor": 1}})") << QSize(101, 50)
        << QRect(30, 0, 40, 10) << QSize(102, 50) << QRect(31, 0, 40, 10);
    // End alignment: 100 - 40 - 4 = 56, then 200 - 40 - 4 = 156.
    QTest::newRow("anchor: end alignment counts x from the right")
        << QByteArray(R"({"w": 40, "h": 10, "layout": {"type": 0, "hor": 2, "x": 4}})") << QSize(100, 50)
        << QRect(56, 0, 40, 10) << QSize(200, 50) << QRect(156, 0, 40, 10);
    // (100 - 20) / 2 + 3 = 43, then (150 - 20) / 2 + 3 = 68.
    QTest::newRow("anchor: vertical centre")
        << QByteArray(R"({"w": 10, "h": 20, "layout": {"type": 0, "ver": 1, "y": 3}})") << parent
        << QRect(0, 43, 10, 20) << larger << QRect(0, 68, 10, 20);
    // 100 - 20 - 3 = 77, then 150 - 20 - 3 = 127.
    QTest::newRow("anchor: vertical end")
        << QByteArray(R"({"w": 10, "h": 20, "layout": {"type": 0, "ver": 2, "y": 3}})") << parent
        << QRect(0, 77, 10, 20) << larger << QRect(0, 127, 10, 20);
    // The width is 100 - 6 = 94 without x taken off, the left edge stays at the 7 set before, and
    // the height is 0 since no h is given.
    QTest::newRow("anchor: centred stretch ignores x as margin")
        << QByteArray(R"({"layout": {"type": 0, "hor": 1, "x": 4, "r": 6}})") << QSize(100, 50) << QRect(7, 0, 94, 0)
        << QSize(200, 50) << QRect(7, 0, 194, 0);
    // 200 - 2 - 4 = 194 wide, 100 - 3 - 5 = 92 high; after growth only the width changes, to 294.
    QTest::newRow("margin: x y r b") << QByteArray(R"({"layout": {"type": 1, "x": 2, "y": 3, "r": 4, "b": 5}})")
                                     << parent << QRect(2, 3, 194, 92) << wider << QRect(2, 3, 294, 92);
    // A margin layout uses no w or h, so all-zero margins fill the whole parent.
    QTest::newRow("margin: all zero fills the parent")
        << QByteArray(R"({"w": 3, "h": 3, "layout": {"type": 1}})") << parent << QRect(0, 0, 200, 100) << larger
        << QRect(0, 0, 300, 150);
    // Kind 3 takes nothing from the description, not even the element's x y w h.
    QTest::newRow("fixed kind 3 reads nothing: 0 x 0 at the origin")
        << QByteArray(R"({"x": 10, "y": 20, "w": 100, "h": 30, "layout": {"type": 3}})") << parent << QRect(0, 0, 0, 0)
        << larger << QRect(0, 0, 0, 0);
    QTest::newRow("kind -1 leaves the geometry")
        << QByteArray(R"({"w": 1, "layout": {"type": -1}})") << parent << untouched << larger << untouched;
    QTest::newRow("manual kind 2 leaves the geometry")
        << QByteArray(R"({"w": 1, "layout": {"type": 2, "x": 1}})") << parent << untouched << larger << untouched;
    QTest::newRow("unknown kind leaves the geometry")
        << QByteArray(R"({"layout": {"type": 9}})") << parent << untouched << larger << untouched;
}

void TestControlBase::layoutInParent()
{
    QFETCH(QByteArray, element);
    QFETCH(QSize, parentSize);
    QFETCH(QRect, placed);
    QFETCH(QSize, grownSize);
    QFETCH(QRect, afterGrowth);

    VTLQWindow window;
    window.resize(parentSize);
    window.show();
    QWidget* widget = createControl("canvas", element.constData(), &window);
    QVERIFY(widget);
    // A control fixed at one size (minimum equals maximum) cannot take 9 × 10, so the starting
    // geometry is set only on resizable controls.
    if (widget->minimumSize() != widget->maximumSize())
        widget->setGeometry(7, 8, 9, 10);
    // applyLayout places the control inside the window as it stands now.
    controlOf(widget)->controlBase()->applyLayout();
    QCOMPARE(widget->geometry(), placed);

    // No second applyLayout is made: the control's new rect after growth comes from the window
    // re-placing its controls as it is resized.
    window.resize(grownSize);
    // Confirms the window really took the new size before the child is judged by it.
    QCOMPARE(window.size(), grownSize);
    QCOMPARE(widget->geometry(), afterGrowth);
}

void TestControlBase::fixedLayoutCannotBeResized()
{
    VTLQWindow window;
    QWidget* widget = createControl("canvas", R"({"x": 10, "y": 20, "w": 100, "h": 30})", &window);
    controlOf(widget)->controlBase()->applyLayout();
    // Without a layout the size is fixed at 100 × 30, so resize() has no effect.
    widget->resize(300, 300);
    QCOMPARE(widget->size(), QSize(100, 30));
}

// Containers re-place their subtree when they are resized; other controls do not.
void TestControlBase::marginLayoutFollowsContainerButNotCanvas_data()
{
    QTest::addColumn<QByteArray>("parentType");
    QTest::addColumn<QRect>("childAfterResize");

    // A container re-places its child on resize: 300 - 2 - 4 = 294; under a canvas the width stays
    // 194.
    QTest::newRow("container") << QByteArray("qtcontainer") << QRect(2, 3, 294, 92);
    QTest::newRow("canvas") << QByteArray("canvas") << QRect(2, 3, 194, 92);
}

void TestControlBase::marginLayoutFollowsContainerButNotCanvas()
{
    QFETCH(QByteArray, parentType);
    QFETCH(QRect, childAfterResize);

    VTLQWindow window;
    window.resize(400, 400);
    window.show();
    // Manual kind 2 keeps the parent at the geometry set by hand on the next line.
    QWidget* parent = createControl(parentType.constData(), R"({"layout": {"type": 2}})", &window);
    parent->setGeometry(0, 0, 200, 100);
    QWidget* child = createControl("canvas", R"({"layout": {"type": 1, "x": 2, "y": 3, "r": 4, "b": 5}})", parent);
    // Applying the parent's layout places its child too.
    controlOf(parent)->controlBase()->applyLayout();
    QCOMPARE(child->geometry(), QRect(2, 3, 194, 92));

    parent->resize(300, 100);
    QCOMPARE(child->geometry(), childAfterResize);
}

// The interface's layout setters: only the fixed layout takes effect at once.
void TestControlBase::layoutOperations()
{
    VTLQWindow window;
    window.resize(200, 100);
    // Kind -1 leaves the geometry, so the 7, 8, 9, 10 set below stays until a layout is applied.
    QWidget* widget = createControl("canvas", R"({"layout": {"type": -1}})", &window);
    IVTLQControlBase* control = controlOf(widget);
    widget->setGeometry(7, 8, 9, 10);

    int* params = nullptr;
    // layoutParams writes its pointer through a reference; kind -1 has no parameters, so it stays
    // null.
    control->layoutParams(params);
    QVERIFY2(!params, "kind -1 hands out no parameters");

    const int margins[4] = {1, 2, 3, 4};
    // Setting a margin layout changes the kind at once, but the rect changes only on applyLayout:
    // 200 - 1 - 3 = 196 and 100 - 2 - 4 = 94.
    control->setMarginLayout(margins);
    QCOMPARE(control->layoutKind(), 1);
    QCOMPARE(widget->geometry(), QRect(7, 8, 9, 10));
    control->controlBase()->applyLayout();
    QCOMPARE(widget->geometry(), QRect(1, 2, 196, 94));

    const int anchor[8] = {2, 0, 0, 0, 5, 6, 20, 10};
    // Again nothing moves until applyLayout; then x is 200 - 20 - 5 = 175, the end-aligned
    // placement with x 5 and width 20.
    control->setAnchorLayout(anchor);
    QCOMPARE(widget->geometry(), QRect(1, 2, 196, 94));
    control->controlBase()->applyLayout();
    QCOMPARE(widget->geometry(), QRect(175, 6, 20, 10));
    control->layoutParams(params);
    QVERIFY(params);
    // The parameters handed out are the ones just given: index 6 holds the width 20.
    QCOMPARE(params[6], 20);

    const int fixed[4] = {3, 4, 30, 40};
    // Unlike the margin and anchor setters, the fixed setter places the control at once.
    control->setFixedLayout(fixed);
    QCOMPARE(control->layoutKind(), 3);
    QCOMPARE(widget->geometry(), QRect(3, 4, 30, 40));

    const int manual[6] = {1, 1, 1, 1, 1, 1};
    // Manual kind 2 leaves the rect from the fixed layout even after applyLayout.
    control->setManualLayout(manual);
    control->controlBase()->applyLayout();
    QCOMPARE(control->layoutKind(), 2);
    QCOMPARE(widget->geometry(), QRect(3, 4, 30, 40));
}

// Without a parent widget applyLayout does nothing, not even for the children.
void TestControlBase::unparentedControlIsNotPlaced()
{
    // With no parent widget, applyLayout leaves both top and its child where they were put.
    QWidget* top = createControl("canvas", R"({"layout": {"type": 1, "x": 1}})", nullptr);
    QWidget* child = createControl("canvas", R"({"layout": {"type": 1, "x": 2}})", top);
    top->setGeometry(7, 8, 9, 10);
    child->setGeometry(1, 1, 1, 1);
    controlOf(top)->controlBase()->applyLayout();
    QCOMPARE(top->geometry(), QRect(7, 8, 9, 10));
    QCOMPARE(child->geometry(), QRect(1, 1, 1, 1));
    // Nothing owns top, so it is deleted by hand; as a QObject parent it takes the child with it.
    delete top;
}

void TestControlBase::visibilityAndEnabling_data()
{
    QTest::addColumn<bool>("hiddenBefore");
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("enabled");

    // Loading shows a control that was hidden before, unless "visibility" says false.
    QTest::newRow("hidden control is shown by loading") << true << QByteArray("{}") << false << true;
    QTest::newRow("visibility false wins over the forced show")
        << false << QByteArray(R"({"visibility": false})") << true << true;
    QTest::newRow("visibility true") << true << QByteArray(R"({"visibility": true})") << false << true;
    QTest::newRow("enable false") << false << QByteArray(R"({"enable": false})") << false << false;
    // Values of the wrong type are ignored: the control is shown as if the keys were absent and
    // stays enabled.
    QTest::newRow("wrong-typed keys are ignored")
        << true << QByteArray(R"({"visibility": "no", "enable": [false]})") << false << true;
}

void TestControlBase::visibilityAndEnabling()
{
    QFETCH(bool, hiddenBefore);
    QFETCH(QByteArray, element);
    QFETCH(bool, hidden);
    QFETCH(bool, enabled);

    QWidget parent;
    QWidget* widget = createControl("canvas", "{}", &parent);
    // The starting visibility is set before loading, and the element is then applied to a control
    // that already exists.
    widget->setHidden(hiddenBefore);
    controlOf(widget)->loadElement(VTLQTest::jsonFromText(element.constData()));
    QCOMPARE(widget->isHidden(), hidden);
    QCOMPARE(widget->isEnabled(), enabled);
}

void TestControlBase::nameAndTooltip()
{
    QWidget parent;
    // "name" is UTF-8 (U+540D), "tooltip" is GBK (C4E3 BAC3 = U+4F60 U+597D).
    QWidget* widget =
        createControl("canvas", "{\"name\": \"n\xe5\x90\x8d\", \"tooltip\": \"\xc4\xe3\xba\xc3\"}", &parent);
    QCOMPARE(widget->objectName(), QString::fromUtf8("n\xe5\x90\x8d"));
    QCOMPARE(widget->toolTip(), QString::fromUtf8("\xe4\xbd\xa0\xe5\xa5\xbd"));

    // A name or tooltip that is not a string leaves both empty.
    QWidget* unnamed = createControl("canvas", R"({"name": 5, "tooltip": {}})", &parent);
    QVERIFY(unnamed->objectName().isEmpty());
    QVERIFY(unnamed->toolTip().isEmpty());
}

// Captions and tooltips are cut to kMaxCaptionBytes of their description, never inside a GBK
// character (D6D0 is U+4E2D).
void TestControlBase::longCaptionsAreCut_data()
{
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<QString>("expected");
    const QString han = QString::fromUtf8("\xe4\xb8\xad");
    // A caption exactly at the limit is kept whole; 100 bytes more are cut back to the limit.
    QTest::newRow("ASCII at the limit") << QByteArray(kMaxCaptionBytes, 'a') << QString(kMaxCaptionBytes, 'a');
    QTest::newRow("ASCII over the limit") << QByteArray(kMaxCaptionBytes + 100, 'a') << QString(kMaxCaptionBytes, 'a');
    // For an even limit such as 8, "a" and four 2-byte characters make 9 bytes; the fourth would
    // cross the limit, so "a" and three characters (7 bytes) are kept.
    QTest::newRow("GBK cut before a character that would cross the limit")
        << "a" + QByteArray("\xD6\xD0").repeated(kMaxCaptionBytes / 2) << "a" + han.repeated(kMaxCaptionBytes / 2 - 1);
}

void TestControlBase::longCaptionsAreCut()
{
    QFETCH(QByteArray, caption);
    QFETCH(QString, expected);
    QWidget parent;
    // The same bytes go into both the tooltip and the caption, so the one cut rule is checked on
    // each.
    const QByteArray element = "{\"tooltip\": \"" + caption + "\", \"attr\": {\"text\": \"" + caption + "\"}}";

    auto* button = qobject_cast<QAbstractButton*>(createControl("button", element.constData(), &parent));
    QVERIFY(button);
    QCOMPARE(button->toolTip(), expected);
    QCOMPARE(button->text(), expected);
}

void TestControlBase::propertyClassification_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<VTLQPropertyValue::Kind>("kind");
    QTest::addColumn<QVariant>("expected");

    // Whole numbers in int range are Int, up to 2^32 - 1 are UInt, and beyond either end they are
    // Double; a fraction is always Double.
    QTest::newRow("bool") << QByteArray("true") << VTLQPropertyValue::Bool << QVariant(true);
    QTest::newRow("string as UTF-8") << QByteArray("\"\xe5\x90\x8d\"") << VTLQPropertyValue::String
                                     << QVariant(QString::fromUtf8("\xe5\x90\x8d"));
    QTest::newRow("int") << QByteArray("3") << VTLQPropertyValue::Int << QVariant(3);
    QTest::newRow("negative int") << QByteArray("-2147483648") << VTLQPropertyValue::Int << QVariant(INT_MIN);
    QTest::newRow("largest int") << QByteArray("2147483647") << VTLQPropertyValue::Int << QVariant(INT_MAX);
    // 3.0 is whole and fits int, so it is classed as Int, not Double.
    QTest::newRow("whole double fits int") << QByteArray("3.0") << VTLQPropertyValue::Int << QVariant(3);
    QTest::newRow("2^31 is unsigned") << QByteArray("2147483648") << VTLQPropertyValue::UInt << QVariant(2147483648u);
    QTest::newRow("3e9 is unsigned") << QByteArray("3e9") << VTLQPropertyValue::UInt << QVariant(3000000000u);
    QTest::newRow("2^32 - 1 is unsigned")
        << QByteArray("4294967295") << VTLQPropertyValue::UInt << QVariant(4294967295u);
    QTest::newRow("2^32 is double") << QByteArray("4294967296") << VTLQPropertyValue::Double << QVariant(4294967296.0);
    // Below INT_MIN a value cannot be unsigned, so it goes straight to Double.
    QTest::newRow("below int is double") << QByteArray("-2147483649") << VTLQPropertyValue::Double
                                         << QVariant(-2147483649.0);
    QTest::newRow("fraction is double") << QByteArray("3.5") << VTLQPropertyValue::Double << QVariant(3.5);
    QTest::newRow("huge is double") << QByteArray("1e300") << VTLQPropertyValue::Double << QVariant(1e300);
}

void TestControlBase::propertyClassification()
{
    QFETCH(QByteArray, value);
    QFETCH(VTLQPropertyValue::Kind, kind);
    QFETCH(QVariant, expected);

    QWidget parent;
    // The value text is set under the member "n" of "attr", which the control records as it is
    // made.
    const QByteArray element = "{\"attr\": {\"n\": " + value + "}}";
    QWidget* widget = createControl("canvas", element.constData(), &parent);
    const VTLQPropertyValue* n = recordedProperty(widget, "n");
    QVERIFY(n);
    QCOMPARE(n->kind, kind);
    QCOMPARE(n->value, expected);
}

void TestControlBase::stringListProperty()
{
    QWidget parent;
    QWidget* widget = createControl("canvas", R"({"attr": {"n": ["a", "b"], "mixed": ["a", 1, {"x": 1}]}})", &parent);
    const VTLQPropertyValue* n = recordedProperty(widget, "n");
    QVERIFY(n);
    QCOMPARE(n->kind, VTLQPropertyValue::StringList);
    // count holds the number of elements in the array.
    QCOMPARE(n->count, 2);
    QCOMPARE(n->value.toStringList(), QStringList({"a", "b"}));

    // Every element is read as a string; one that has no string form must not throw.
    const VTLQPropertyValue* mixed = recordedProperty(widget, "mixed");
    QVERIFY(mixed);
    QCOMPARE(mixed->count, 3);
    QCOMPARE(mixed->value.toStringList().mid(0, 2), QStringList({"a", "1"}));
}

void TestControlBase::unclassifiedPropertiesDoNotDisturbOthers()
{
    QWidget parent;
    // Members that are null, objects, empty arrays, mixed arrays or nested arrays are gone over
    // without stopping "z" from being recorded.
    QWidget* widget = createControl(
        "canvas", R"({"attr": {"a": null, "b": {"x": 1}, "c": [], "d": [1, "x"], "e": [[1]], "z": 7}})", &parent);
    const VTLQPropertyValue* z = recordedProperty(widget, "z");
    QVERIFY(z);
    QCOMPARE(z->value, QVariant(7));

    // An "attr" that is not an object records nothing.
    QWidget* noObject = createControl("canvas", R"({"attr": [1, 2]})", &parent);
    QVERIFY(controlOf(noObject)->impl()->properties().empty());
}

// Each "attr" read replaces the members of its names and keeps the others, whether the
// properties were looked at in between or not.
void TestControlBase::laterAttributesReplaceEarlierOnes()
{
    QWidget parent;
    // The second pass reads properties() before reloading, so whatever that call builds must still
    // be brought up to date by the later load.
    for (const bool lookInBetween : {false, true}) {
        QWidget* widget = createControl("canvas", R"({"attr": {"a": 1, "b": "first"}})", &parent);
        VTLQControlBaseImpl* impl = controlOf(widget)->impl();
        // The first load records two members, a and b.
        if (lookInBetween)
            QCOMPARE(impl->properties().size(), std::size_t(2));
        // The second load replaces b with a bool, adds c as a Double and keeps a from the first
        // load.
        QVERIFY(impl->loadProperties(VTLQTest::jsonFromText(R"({"attr": {"b": true, "c": 2.5}})")));
        QCOMPARE(recordedProperty(widget, "a")->value, QVariant(1));
        QCOMPARE(recordedProperty(widget, "b")->kind, VTLQPropertyValue::Bool);
        QCOMPARE(recordedProperty(widget, "b")->value, QVariant(true));
        QCOMPARE(recordedProperty(widget, "c")->value, QVariant(2.5));
    }
}

// The members found by a reading stand for its element only, and only while it lives: an
// element made later where a read one lay is looked at afresh.
void TestControlBase::readingsAnswerForTheirElementWhileTheyLive()
{
    // Gives -1 when "attr" has no "n", and 0 when there is no "attr" at all.
    const auto attrNumber = [](const Json::Value& element) {
        const Json::Value* attr = VTLQControlBase::elementMember(element, VTLQControlBase::AttrMember);
        return attr ? attr->get("n", -1).asInt() : 0;
    };
    const Json::Value outer = VTLQTest::jsonFromText(R"({"attr": {"n": 1}, "child": [{"attr": {"n": 2}}]})");
    const Json::Value& inner = outer["child"][0];
    {
        // A reading registers itself for its element while it lives; of() gives back that reading
        // or null.
        const VTLQElementReading outerReading(outer);
        {
            const VTLQElementReading innerReading(inner);
            // Nested readings each answer for their own element only.
            QCOMPARE(VTLQElementReading::of(outer), &outerReading);
            QCOMPARE(VTLQElementReading::of(inner), &innerReading);
            QCOMPARE(attrNumber(outer), 1);
            QCOMPARE(attrNumber(inner), 2);
        }
        // Once the inner reading is gone, of(inner) is null, but "attr" is still found by reading
        // the element directly.
        QVERIFY(!VTLQElementReading::of(inner));
        QCOMPARE(attrNumber(inner), 2);
    }
    QVERIFY(!VTLQElementReading::of(outer));

    // The optional lets a new element be built in the same storage, at the same address as a read
    // one.
    std::optional<Json::Value> element(VTLQTest::jsonFromText(R"({"attr": {"n": 3}})"));
    const Json::Value* place = &*element;
    {
        const VTLQElementReading reading(*element);
        QCOMPARE(attrNumber(*element), 3);
    }
    // emplace destroys the old element and builds the new one in place, as the address check on
    // the next line confirms.
    element.emplace(VTLQTest::jsonFromText(R"({"style": []})"));
    QCOMPARE(&*element, place);
    // 0 shows that the reading's "attr" did not outlive it and was not mistaken for the new
    // element's, though both sit at one address.
    QCOMPARE(attrNumber(*element), 0);
}

// The first control takes the "attr" of an element its owner drops; a second one reading the
// same element copies it.
void TestControlBase::everyControlReadingADroppedElementKeepsItsAttr()
{
    QWidget parent;
    QWidget* first = createControl("canvas", "{}", &parent);
    QWidget* second = createControl("canvas", "{}", &parent);
    Json::Value element = VTLQTest::jsonFromText(R"({"attr": {"n": 4}})");
    {
        // DroppedAfterReading lets the first control take the element's "attr"; the second load
        // has to copy it instead.
        const VTLQElementReading reading(element, VTLQElementReading::DroppedAfterReading);
        QVERIFY(controlOf(first)->impl()->loadProperties(element));
        QVERIFY(controlOf(second)->impl()->loadProperties(element));
    }
    // Both controls end with n = 4, so the second one did not find the "attr" already taken.
    for (QWidget* widget : {first, second}) {
        const VTLQPropertyValue* n = recordedProperty(widget, "n");
        QVERIFY(n);
        QCOMPARE(n->value, QVariant(4));
    }
}

void TestControlBase::nullElementIsNotLoaded()
{
    QWidget parent;
    QWidget* widget = createControl("canvas", "{}", &parent);
    // A null Json::Value is refused, while an empty object loads.
    QVERIFY(!controlOf(widget)->loadElement(Json::Value()));
    QVERIFY(controlOf(widget)->loadElement(Json::Value(Json::objectValue)));
}

QTEST_MAIN(TestControlBase)
#include "tst_controlbase.moc"
