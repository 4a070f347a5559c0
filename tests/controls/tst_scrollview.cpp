// Scroll view: the first container child as content, the skin behind it, scrollPosChanged
// with the pixel deltas, and the skinned bars from the "scrollbar" children.
#include "VTLQTestSupport.h"

#include "VTLQDescriptionLoader.h"
#include "VTLQLibrary.h"
#include "VTLQScrollBar.h"
#include "VTLQScrollView.h"
#include "VTLQWindow.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using namespace VTLQtLib;

namespace {

// Fill records for the view's skin, a second skin, the content and the thumb; the colours below
// are what painted pixels are compared with.
const char* const kStyles = R"([
  {"type": 1, "name": "sv_skin", "drawImg": false, "clr": "ff808080"},
  {"type": 1, "name": "sv_other", "drawImg": false, "clr": "ffff0000"},
  {"type": 1, "name": "sv_content", "drawImg": false, "clr": "ff0000ff"},
  {"type": 1, "name": "sv_thumb", "drawImg": false, "clr": "ff00ff00"}
])";

const QColor kGrey(128, 128, 128);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 255, 0);
const QColor kWhite(255, 255, 255);

// A 200 x 100 view; its children and "style" entries come from the test.
struct Fixture {
    explicit Fixture(const QByteArray& keys)
    {
        // keys is spliced into the view element after its geometry, so it must be JSON members
        // with no leading comma, and callers end any "style" member with ", " before "child". The
        // window matches the view's 200 x 100 so the view fills it.
        const QByteArray root = R"({"elements": [{"type": "qtscrollview", "name": "view", "x": 0, "y": 0,
                                   "w": 200, "h": 100, )" +
                                keys + "}]}";
        window.resize(200, 100);
        buildElements(VTLQTest::jsonFromText(root.constData()), &window);
        view = window.findChild<VTLQScrollView*>(QStringLiteral("view"));
        window.show();
        // Kept rather than asserted, so only tests that read the screen depend on the exposure.
        exposed = QTest::qWaitForWindowExposed(&window);
    }
    QImage painted() { return VTLQTest::grab(view); }

    VTLQWindow window;
    VTLQScrollView* view = nullptr;
    bool exposed = false;
};

QByteArray container(const char* name, const QSize& size)
{
    // A container of the given size at the viewport origin, skinned blue through slot 0 so its
    // painted area can be found.
    return QStringLiteral(R"({"type": "qtcontainer", "name": "%1", "x": 0, "y": 0, "w": %2, "h": %3,
                             "style": [["sv_content", 0, 0]]})")
        .arg(QLatin1String(name))
        .arg(size.width())
        .arg(size.height())
        .toUtf8();
}

// kLarge exceeds the 200 x 100 view in both directions so both bars can scroll; kSmall fits inside
// it.
const QSize kLarge(400, 300);
const QSize kSmall(50, 40);

} // namespace

class TestScrollView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void contentIsTheFirstContainer();
    void withoutContainerNoContent();
    void skinBehindTheContent_data();
    void skinBehindTheContent();
    void transparentContentShowsTheSkin();
    void scrollPosChangedDeltas();
    void barsFromScrollBarChildren();
};

void TestScrollView::initTestCase()
{
    initializeLibrary();
    VTLQTest::addStyles(kStyles);
}

void TestScrollView::contentIsTheFirstContainer()
{
    // The label comes first, so the view must pass over non-containers; only the first container
    // becomes the content, moved into the viewport with its size kept, while the label and the
    // second container stay direct children of the view.
    Fixture fixture(R"("child": [{"type": "qtlabel", "name": "caption", "x": 0, "y": 0, "w": 50, "h": 20}, )" +
                    container("first", kLarge) + ", " + container("second", kSmall) + "]");
    VTLQScrollView* view = fixture.view;
    QVERIFY(view);
    QWidget* first = view->findChild<QWidget*>(QStringLiteral("first"));
    QVERIFY(first);
    QCOMPARE(view->widget(), first);
    QCOMPARE(view->d()->content, first);
    QCOMPARE(first->parentWidget(), view->viewport());
    QCOMPARE(first->size(), kLarge);
    QCOMPARE(view->findChild<QWidget*>(QStringLiteral("caption"))->parentWidget(), view);
    QCOMPARE(view->findChild<QWidget*>(QStringLiteral("second"))->parentWidget(), view);
}

void TestScrollView::withoutContainerNoContent()
{
    Fixture fixture(R"("child": [{"type": "qtlabel", "name": "caption", "w": 50, "h": 20}])");
    QVERIFY(!fixture.view->widget());
    QVERIFY(!fixture.view->d()->content);
}

void TestScrollView::skinBehindTheContent_data()
{
    QTest::addColumn<QByteArray>("style");
    QTest::addColumn<QColor>("skin");

    QTest::newRow("no style: white") << QByteArray() << kWhite;
    QTest::newRow("slot 0") << QByteArray(R"("style": [["sv_skin", 0, 0]], )") << kGrey;
    // The skin comes from "style" entries in any slot 0 or above; an unknown name is skipped, so
    // the grey from slot 7 is the last one found.
    QTest::newRow("any slot from 0 on, the last found wins")
        << QByteArray(R"("style": [["sv_other", 0, 0], ["sv_skin", 0, 7], ["nosuch", 0, 1]], )") << kGrey;
    QTest::newRow("negative slots are ignored") << QByteArray(R"("style": [["sv_skin", 0, -1]], )") << kWhite;
}

void TestScrollView::skinBehindTheContent()
{
    QFETCH(QByteArray, style);
    QFETCH(QColor, skin);

    Fixture fixture(style + R"("child": [)" + container("content", kSmall) + "]");
    const QImage painted = fixture.painted();
    // The blue content covers exactly 50 x 40 at the origin, and the skin shows at the view's far
    // corner (199, 99) and just past the content's right and bottom edges.
    QCOMPARE(VTLQTest::colourBounds(painted, kBlue), QRect(QPoint(), kSmall));
    QCOMPARE(painted.pixelColor(199, 99), skin);
    QCOMPARE(painted.pixelColor(kSmall.width(), 0), skin);
    QCOMPARE(painted.pixelColor(0, kSmall.height()), skin);
}

// Content without a skin of its own lets the view's skin show through, on the screen too.
void TestScrollView::transparentContentShowsTheSkin()
{
    Fixture fixture(R"("style": [["sv_skin", 0, 0]], "child": [{"type": "qtcontainer", "name": "content",
                       "x": 0, "y": 0, "w": 50, "h": 40}])");
    QVERIFY(fixture.exposed);
    QVERIFY(fixture.view->widget());
    // The container has no style and does not fill its background, so the screen shows the grey
    // skin through it at both inner corners.
    QVERIFY(!fixture.view->widget()->autoFillBackground());
    const QImage shown = VTLQTest::screenGrab(fixture.view);
    QCOMPARE(shown.pixelColor(10, 10), kGrey);
    QCOMPARE(shown.pixelColor(49, 39), kGrey);
}

void TestScrollView::scrollPosChangedDeltas()
{
    Fixture fixture(R"("child": [)" + container("content", kLarge) + "]");
    VTLQScrollView* view = fixture.view;
    QSignalSpy scrolls(view, &VTLQScrollView::scrollPosChanged);
    QWidget* content = view->widget();

    // Each delta is the old bar value minus the new: 0 to 30 gives (0, −30), 30 to 10 gives (0,
    // 20), the repeated 10 emits nothing because the value does not change, and 0 to 25
    // horizontally gives (−25, 0). The content ends at minus the bar values, (−25, −10).
    view->verticalScrollBar()->setValue(30);
    view->verticalScrollBar()->setValue(10);
    view->verticalScrollBar()->setValue(10);
    view->horizontalScrollBar()->setValue(25);
    QCOMPARE(scrolls.count(), 3);
    QCOMPARE(scrolls.at(0), (QList<QVariant>{0, -30}));
    QCOMPARE(scrolls.at(1), (QList<QVariant>{0, 20}));
    QCOMPARE(scrolls.at(2), (QList<QVariant>{-25, 0}));
    QCOMPARE(content->pos(), QPoint(-25, -10));
}

void TestScrollView::barsFromScrollBarChildren()
{
    // The scrollbar child has no hor attribute, so it skins the vertical bar: w 14 sets its width,
    // and kind 10 paints the thumb green.
    Fixture fixture(R"("child": [)" + container("content", kLarge) +
                    R"(, {"type": "qtscrollbar", "w": 14, "style": [["sv_thumb", 0, 10]]}])");
    VTLQScrollView* view = fixture.view;
    auto* vertical = qobject_cast<VTLQScrollBar*>(view->verticalScrollBar());
    QVERIFY(vertical);
    QVERIFY(qobject_cast<VTLQScrollBar*>(view->horizontalScrollBar()));
    QCOMPARE(vertical->width(), 14);
    QVERIFY(VTLQTest::containsColour(VTLQTest::grab(vertical), kGreen, vertical->rect()));
    // The loader does not build the sub-object as a control.
    QCOMPARE(view->findChildren<VTLQScrollBar*>().size(), 2);
}

QTEST_MAIN(TestScrollView)
#include "tst_scrollview.moc"
