// Keyboard focus shows on a control as a frame in the palette's highlight; focus from a
// click does not. The frame comes back with the focus after a popup or another window.
#include "VTLQTestSupport.h"

#include "VTLQLibrary.h"
#include "VTLQWindow.h"

#include <QMenu>
#include <QtTest>

using namespace VTLQtLib;

namespace {

// Set as the window's highlight so the focus frame can be picked out of grabbed images by this
// colour alone.
const QColor kHighlight(0xff12c4a7);

// An active window holding two buttons, "first" and "second", whose palette's highlight is
// kHighlight; the second has the focus.
struct FocusWindow {
    FocusWindow()
    {
        window.resize(300, 100);
        // makeControl can give null; `active` below counts a missing button as a failed setup.
        first = VTLQTest::makeControl("button", R"({"name": "first", "x": 10, "y": 10, "w": 80, "h": 40})", &window);
        second = VTLQTest::makeControl("button", R"({"name": "second", "x": 150, "y": 10, "w": 80, "h": 40})", &window);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Highlight, kHighlight);
        window.setPalette(palette);
        window.show();
        // Tests QVERIFY `active` before touching the buttons, so a window that never activates or
        // a missing control stops the test there.
        active = QTest::qWaitForWindowActive(&window) && first && second;
        if (active)
            second->setFocus(Qt::OtherFocusReason);
    }
    VTLQWindow window;
    QWidget* first = nullptr;
    QWidget* second = nullptr;
    bool active = false;
};

} // namespace

class TestFocus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void outlineFollowsTheFocusReason_data();
    void outlineFollowsTheFocusReason();
    void outlineComesBack_data();
    void outlineComesBack();
};

void TestFocus::initTestCase()
{
    initializeLibrary();
}

void TestFocus::outlineFollowsTheFocusReason_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("outlined");
    QTest::newRow("tab") << int(Qt::TabFocusReason) << true;
    QTest::newRow("backtab") << int(Qt::BacktabFocusReason) << true;
    QTest::newRow("shortcut") << int(Qt::ShortcutFocusReason) << true;
    QTest::newRow("click") << int(Qt::MouseFocusReason) << false;
    QTest::newRow("window activation") << int(Qt::ActiveWindowFocusReason) << false;
}

void TestFocus::outlineFollowsTheFocusReason()
{
    QFETCH(int, reason);
    QFETCH(bool, outlined);
    FocusWindow w;
    QVERIFY(w.active);
    QWidget* first = w.first;
    QWidget* second = w.second;
    first->setFocus(Qt::FocusReason(reason));
    QVERIFY(first->hasFocus());
    const QColor highlight = kHighlight;
    const QImage painted = VTLQTest::grabOwnPainting(first);
    // With a frame, the highlight covers the button's full 80 x 40 rectangle; without one it
    // appears nowhere.
    QCOMPARE(VTLQTest::colourBounds(painted, highlight), outlined ? QRect(0, 0, 80, 40) : QRect());
    if (outlined) {
        // At mid-height the left edge is two pixels wide: columns 0 and 1 are highlighted, column
        // 2 is not.
        QCOMPARE(painted.pixelColor(1, 20), highlight);
        QVERIFY(painted.pixelColor(2, 20) != highlight);
    }
    // The button that lost the focus shows no frame.
    QVERIFY(VTLQTest::colourBounds(VTLQTest::grabOwnPainting(second), highlight).isEmpty());
}

void TestFocus::outlineComesBack_data()
{
    QTest::addColumn<bool>("popup"); // else another window
    QTest::newRow("after a popup") << true;
    QTest::newRow("after another window") << false;
}

void TestFocus::outlineComesBack()
{
    QFETCH(bool, popup);
    FocusWindow w;
    QVERIFY(w.active);
    QWidget* button = w.first;
    const QColor highlight = kHighlight;
    button->setFocus(Qt::TabFocusReason);
    // screenGrab reads what is on screen, so the frame must really be shown, not only painted on
    // request.
    QCOMPARE(VTLQTest::screenGrab(button).pixelColor(1, 20), highlight);

    QMenu menu;
    menu.addAction(QStringLiteral("item"));
    // Declared outside the branch so it lives until the end of the test.
    QWidget other;
    if (popup) {
        menu.popup(w.window.mapToGlobal(QPoint(150, 10)));
        QTRY_VERIFY(menu.isVisible()); // the focus went out to the popup
        menu.close();
    } else {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // While another window is active the frame is not shown.
        QVERIFY(VTLQTest::screenGrab(button).pixelColor(1, 20) != highlight);
        w.window.activateWindow();
    }
    // The focus comes back asynchronously, so the test waits for it before grabbing.
    QTRY_VERIFY(button->hasFocus());
    QCOMPARE(VTLQTest::screenGrab(button).pixelColor(1, 20), highlight);
}

QTEST_MAIN(TestFocus)
#include "tst_focus.moc"
