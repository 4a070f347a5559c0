// Menu bar: its actions painted as skinned entries, per entry in the look of its mouse state,
// styles from code, and the toolkit's menus still opening.
#include "VTLQTestSupport.h"

#include "VTLQControlRegistry.h"
#include "VTLQLibrary.h"
#include "VTLQMenuBar.h"

#include <QMenu>
#include <QtTest>

#include <memory>

using namespace VTLQtLib;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kGreen(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kCyan(0, 255, 255);
const QColor kRed(255, 0, 0);
const QSize kSize(300, 30);

VTLQImageStyle fill(const QColor& colour)
{
    VTLQImageStyle style;
    style.fillColour = colour;
    return style;
}

// Entries "File" and "Edit", the first with a menu.
std::unique_ptr<VTLQMenuBar> makeMenuBar()
{
    QWidget* widget =
        VTLQControlRegistry::instance().createControl("qtmenubar", Json::Value(Json::objectValue), nullptr);
    std::unique_ptr<VTLQMenuBar> bar(qobject_cast<VTLQMenuBar*>(widget));
    if (!bar)
        return bar;
    bar->resize(kSize);
    bar->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Quit"));
    bar->addAction(QStringLiteral("Edit"));
    return bar;
}

// Green entries, yellow hovered, cyan pressed.
void skin(VTLQMenuBar* bar)
{
    bar->setEntryBackground(4, fill(kGreen));
    bar->setEntryBackground(1, fill(kYellow));
    bar->setEntryBackground(2, fill(kCyan));
}

QRect entry(VTLQMenuBar* bar, int index)
{
    return bar->actionGeometry(bar->actions().at(index));
}

QRect bounds(VTLQMenuBar* bar, const QColor& colour)
{
    return VTLQTest::colourBounds(VTLQTest::grabOwnPainting(bar), colour);
}

const QColor kMenuBackground(0x20, 0x30, 0x40);
const QColor kMenuText(0x80, 0xff, 0x80);

// A "File" menu with "Quit", added to a bar described by `element` before or after the bar
// reads it.
std::unique_ptr<VTLQMenuBar> describedBarWithMenu(const char* element, bool menuFirst)
{
    auto bar = std::make_unique<VTLQMenuBar>();
    auto addMenu = [&bar] { bar->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Quit")); };
    if (menuFirst)
        addMenu();
    bar->loadElement(VTLQTest::jsonFromText(element));
    if (!menuFirst)
        addMenu();
    return bar;
}

QImage menuOf(VTLQMenuBar* bar)
{
    QMenu* menu = bar->actions().at(0)->menu();
    menu->adjustSize();
    return VTLQTest::grab(menu);
}

void move(QWidget* widget, const QPoint& at)
{
    VTLQTest::sendMouse(widget, QEvent::MouseMove, at, Qt::NoButton);
}

} // namespace

class TestMenuBar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void defaultEntriesAreWhite();
    void entryLooks();
    void textStyleFromCode();
    void entriesFollowTheActions();
    void pressedLookFollowsTheHeldButton();
    void menusStillOpen();
    void menusTakeTheDescribedColours_data();
    void menusTakeTheDescribedColours();
    void menusWithoutColoursLookAsTheToolkits();
};

void TestMenuBar::initTestCase()
{
    initializeLibrary();
    VTLQTest::addStyles(R"([
        {"name": "mbMenu", "type": 1, "drawImg": false, "clr": "ff203040"},
        {"name": "mbMenuText", "type": 2, "clr": "ff80ff80", "size": 14}])");
}

// Without styles every entry is a white fill with its text in the default font, and nothing
// is painted outside the entries.
void TestMenuBar::defaultEntriesAreWhite()
{
    const auto bar = makeMenuBar();
    const QRect file = entry(bar.get(), 0);
    const QRect edit = entry(bar.get(), 1);
    QVERIFY(file.isValid() && edit.isValid());
    QVERIFY(file.right() < edit.left());
    const QImage painted = VTLQTest::grabOwnPainting(bar.get());
    QCOMPARE(VTLQTest::colourBounds(painted, kWhite), file | edit);
    QVERIFY(VTLQTest::containsColour(painted, Qt::black, file));
    QVERIFY(VTLQTest::containsColour(painted, Qt::black, edit));
    QCOMPARE(painted.pixelColor(kSize.width() - 1, kSize.height() - 1).alpha(), 0);
}

// Hover follows the pointer and stays on the last entry touched off the entries; a press
// shows the pressed look until the release; leaving the bar clears the hover.
void TestMenuBar::entryLooks()
{
    const auto bar = makeMenuBar();
    skin(bar.get());
    const QRect file = entry(bar.get(), 0);
    const QRect edit = entry(bar.get(), 1);
    QCOMPARE(bounds(bar.get(), kGreen), file | edit);

    move(bar.get(), edit.center());
    QCOMPARE(bounds(bar.get(), kYellow), edit);
    QCOMPARE(bounds(bar.get(), kGreen), file);
    move(bar.get(), QPoint(kSize.width() - 5, 15));
    QCOMPARE(bounds(bar.get(), kYellow), edit);

    VTLQTest::sendMouse(bar.get(), QEvent::MouseButtonPress, edit.center());
    QCOMPARE(bounds(bar.get(), kCyan), edit);
    VTLQTest::sendMouse(bar.get(), QEvent::MouseButtonRelease, edit.center());
    QCOMPARE(bounds(bar.get(), kCyan), QRect());
    QCOMPARE(bounds(bar.get(), kYellow), edit);

    VTLQTest::sendHover(bar.get(), QEvent::Leave);
    QCOMPARE(bounds(bar.get(), kYellow), QRect());
    QCOMPARE(bounds(bar.get(), kGreen), file | edit);
}

void TestMenuBar::textStyleFromCode()
{
    const auto bar = makeMenuBar();
    VTLQFontStyle red;
    red.colour = kRed;
    red.bold = true;
    red.family = QStringLiteral("DejaVu Sans");
    bar->setEntryTextStyle(1, red);
    QCOMPARE(bounds(bar.get(), kRed), QRect());
    const QRect edit = entry(bar.get(), 1);
    move(bar.get(), edit.center());
    const QRect text = bounds(bar.get(), kRed);
    QVERIFY(!text.isEmpty());
    QVERIFY(edit.contains(text));
}

void TestMenuBar::entriesFollowTheActions()
{
    const auto bar = makeMenuBar();
    skin(bar.get());
    QAction* view = bar->addAction(QStringLiteral("View"));
    const QRect third = entry(bar.get(), 2);
    move(bar.get(), third.center());
    QCOMPARE(bounds(bar.get(), kYellow), third);

    bar->removeAction(view);
    QCOMPARE(bounds(bar.get(), kYellow), QRect());
    QCOMPARE(bounds(bar.get(), kGreen), entry(bar.get(), 0) | entry(bar.get(), 1));
    move(bar.get(), third.center()); // now off the entries
    QCOMPARE(bounds(bar.get(), kYellow), QRect());
}

// Moving from one entry to the next with the button held, as when running along the menus,
// the entry under the pointer shows the pressed look on the screen and the one left does not.
void TestMenuBar::pressedLookFollowsTheHeldButton()
{
    const auto bar = makeMenuBar();
    bar->removeAction(bar->actions().at(0)); // no menu pops up to take the mouse
    bar->addAction(QStringLiteral("View"));
    skin(bar.get());
    QVERIFY(VTLQTest::showOnScreen(bar.get()));
    const QRect edit = entry(bar.get(), 0);
    const QRect view = entry(bar.get(), 1);
    VTLQTest::sendMouse(bar.get(), QEvent::MouseButtonPress, edit.center());
    QCOMPARE(VTLQTest::colourBounds(VTLQTest::screenGrab(bar.get()), kCyan), edit);
    VTLQTest::sendMouse(bar.get(), QEvent::MouseMove, view.center(), Qt::LeftButton);
    const QImage shown = VTLQTest::screenGrab(bar.get());
    QCOMPARE(VTLQTest::colourBounds(shown, kCyan), view);
    QCOMPARE(VTLQTest::colourBounds(shown, kGreen), edit);
}

void TestMenuBar::menusStillOpen()
{
    QWidget window;
    window.resize(400, 200);
    const auto bar = makeMenuBar();
    bar->setParent(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QMenu* file = bar->actions().at(0)->menu();
    QVERIFY(file);

    QTest::mouseClick(bar.get(), Qt::LeftButton, Qt::NoModifier, entry(bar.get(), 0).center());
    QTRY_VERIFY(file->isVisible());
    file->close();
}

// Slot 0 gives the drop-down menus their background, slot 1 their text colour, whether a
// menu came before the description was read or after.
void TestMenuBar::menusTakeTheDescribedColours_data()
{
    QTest::addColumn<bool>("menuFirst");
    QTest::newRow("menu added after reading") << false;
    QTest::newRow("menu added before reading") << true;
}

void TestMenuBar::menusTakeTheDescribedColours()
{
    QFETCH(bool, menuFirst);
    const auto bar = describedBarWithMenu(R"({"style": [["mbMenu", 0, 0], ["mbMenuText", 0, 1]]})", menuFirst);
    const QImage menu = menuOf(bar.get());
    // The toolkit's style lightens the background a little.
    const QRect margin(menu.width() - 6, 4, 4, menu.height() - 8);
    QVERIFY(VTLQTest::containsColour(menu, kMenuBackground, margin, 8));
    QVERIFY(!VTLQTest::containsColour(menu, kMenuText, margin, 8));
    QVERIFY(VTLQTest::containsColour(menu, kMenuText, menu.rect(), 8));
}

void TestMenuBar::menusWithoutColoursLookAsTheToolkits()
{
    QMenu plain;
    plain.addAction(QStringLiteral("Quit"));
    plain.adjustSize();
    const auto bar = describedBarWithMenu("{}", false);
    QCOMPARE(menuOf(bar.get()), VTLQTest::grab(&plain));
}

QTEST_MAIN(TestMenuBar)
#include "tst_menubar.moc"
