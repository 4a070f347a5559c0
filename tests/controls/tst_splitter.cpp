// Splitter: its skin (nothing without one) and the mouse events it swallows.
#include "VTLQTestSupport.h"

#include "IVTLQControlBase.h"
#include "VTLQControlBaseImpl.h"
#include "VTLQControlRegistry.h"
#include "VTLQLibrary.h"

#include <QtTest>

#include <memory>

using namespace VTLQtLib;

namespace {

// One style, sp_skin, a green colour fill with no image; initTestCase registers it once, so any
// row's element can name it in a style slot.
const char* const kStyles = R"([{"type": 1, "name": "sp_skin", "drawImg": false, "clr": "ff00ff00"}])";
const QColor kGreen(0, 255, 0);
// Every child gets this geometry, so each painting is 60 x 40 and the skin rows compare against a
// rectangle of that size at the origin.
const QRect kArea(10, 10, 60, 40);

// Counts the mouse events that reach its own handlers.
class Recorder : public QWidget {
public:
    // Each handler call adds one. A child that passes all four events of poke on leaves 4 here,
    // and one that keeps them all leaves 0.
    int seen = 0;

protected:
    // The handlers only count and call no base handler, so the parent's count is exactly the
    // number of events that reached it.
    void mousePressEvent(QMouseEvent*) override { ++seen; }
    void mouseReleaseEvent(QMouseEvent*) override { ++seen; }
    void mouseMoveEvent(QMouseEvent*) override { ++seen; }
    void mouseDoubleClickEvent(QMouseEvent*) override { ++seen; }
};

// Builds the control named by type from the JSON text in element. With a null parent the caller
// owns the widget, which is why skin wraps it in a unique_ptr; with a parent, the parent deletes
// it.
QWidget* makeChild(const QByteArray& type, const char* element, QWidget* parent)
{
    QWidget* child =
        VTLQControlRegistry::instance().createControl(type.constData(), VTLQTest::jsonFromText(element), parent);
    child->setGeometry(kArea);
    return child;
}

// Sends press, move, release and double click, in that order, at points inside the 60 x 40 child.
// The counts in swallowsTheMouse_data are out of these four.
void poke(QWidget* widget)
{
    VTLQTest::sendMouse(widget, QEvent::MouseButtonPress, QPoint(5, 5));
    VTLQTest::sendMouse(widget, QEvent::MouseMove, QPoint(6, 6));
    VTLQTest::sendMouse(widget, QEvent::MouseButtonRelease, QPoint(6, 6));
    VTLQTest::sendMouse(widget, QEvent::MouseButtonDblClick, QPoint(6, 6));
}

} // namespace

class TestSplitter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void skin_data();
    void skin();
    void swallowsTheMouse_data();
    void swallowsTheMouse();
};

// The library is set up once before any style is added or any control is created, and the styles
// then serve every row of every test.
void TestSplitter::initTestCase()
{
    initializeLibrary();
    VTLQTest::addStyles(kStyles);
}

// A style entry is [name, 0, slot]. Only slot 0 gives the splitter a skin, a disabled splitter
// still paints it, and a name with no registered style paints nothing.
void TestSplitter::skin_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("painted");

    QTest::newRow("no style: nothing") << QByteArray("{}") << true << false;
    QTest::newRow("slot 0") << QByteArray(R"({"style": [["sp_skin", 0, 0]]})") << true << true;
    QTest::newRow("slot 0, disabled") << QByteArray(R"({"style": [["sp_skin", 0, 0]]})") << false << true;
    QTest::newRow("slot 1 is ignored") << QByteArray(R"({"style": [["sp_skin", 0, 1]]})") << true << false;
    QTest::newRow("unknown name") << QByteArray(R"({"style": [["nosuch", 0, 0]]})") << true << false;
}

void TestSplitter::skin()
{
    QFETCH(QByteArray, element);
    QFETCH(bool, enabled);
    QFETCH(bool, painted);

    std::unique_ptr<QWidget> splitter(makeChild("qtsplitter", element.constData(), nullptr));
    splitter->setEnabled(enabled);
    const QImage image = VTLQTest::grabOwnPainting(splitter.get());
    // Painted means green covers the whole 60 x 40 area. Otherwise the bounds of fully transparent
    // pixels cover that same area, so nothing was drawn anywhere.
    if (painted)
        QCOMPARE(VTLQTest::colourBounds(image, kGreen), QRect(QPoint(), kArea.size()));
    else
        QCOMPARE(VTLQTest::colourBounds(image, QColor(0, 0, 0, 0)), QRect(QPoint(), kArea.size()));
}

// Presses, moves, releases and double clicks stop at the splitter; a plain widget passes
// them on to its parent. The splitter's state never leaves normal.
void TestSplitter::swallowsTheMouse_data()
{
    // parentSees counts how many of poke's four events reach the Recorder parent.
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<int>("parentSees");

    QTest::newRow("splitter") << QByteArray("qtsplitter") << 0;
    QTest::newRow("switch: only moves pass on") << QByteArray("qtswitch") << 1;
    QTest::newRow("canvas passes them on") << QByteArray("canvas") << 4;
}

void TestSplitter::swallowsTheMouse()
{
    QFETCH(QByteArray, type);
    QFETCH(int, parentSees);

    // The child is parented to this stack object and is deleted with it, so no unique_ptr is
    // needed here.
    Recorder parent;
    parent.resize(100, 100);
    QWidget* child = makeChild(type, R"({"attr": {"speed": 0}})", &parent);
    parent.show();
    // The parent must be exposed before the hover and mouse events are sent, so they reach a shown
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // The Enter comes before the presses, so the state check below covers hover and presses
    // together.
    VTLQTest::sendHover(child, QEvent::Enter);
    poke(child);
    QCOMPARE(parent.seen, parentSees);
    // Only the splitter's internal state is read here, through controlOf and impl().
    if (type == "qtsplitter")
        QCOMPARE(controlOf(child)->impl()->state, int(VTLQControlBaseImpl::Normal));
}

QTEST_MAIN(TestSplitter)
#include "tst_splitter.moc"
