// What assistive technology hears from each kind of control: its caption, else its tooltip,
// as its name, and a role that says what it is.
#include "VTLQTestSupport.h"

#include "VTLQLibrary.h"
#include "VTLQTabWidget.h"

#include <QAccessible>
#include <QtTest>

#include <memory>

using namespace VTLQtLib;

namespace {

// A null widget gives null without asking Qt, so a control that was not made fails the tests'
// QVERIFY on the interface instead of being passed to the query.
QAccessibleInterface* interfaceOf(QWidget* widget)
{
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

} // namespace

// Qt Test runs initTestCase once before the other private slots, so every test below starts with
// the library set up.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void nameAndRole_data();
    void nameAndRole();
    void ownInterfaceReadsTheCaptionWhenAsked();
    void switchTellsItsState();
    void tabStripHasPageTabs();
    void currentTabFollowsTheKeys();
};

void TestAccessibility::initTestCase()
{
    // The library is set up before any control is made, because makeControl builds every control
    // through it.
    initializeLibrary();
}

// Captions are GBK bytes; the ASCII used here reads the same.
void TestAccessibility::nameAndRole_data()
{
    // type is the name the control is made by; element is its description as JSON text; name is
    // the accessible name expected.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("name");
    // The role is kept as an int and compared with the interface's role cast to int.
    QTest::addColumn<int>("role");
    // Shared by the plain button rows and the switch rows, which also report the Button role.
    const int button = QAccessible::Button;
    // With both a caption and a tooltip, the caption wins: "OK", not "Confirm".
    QTest::newRow("button: text before tooltip") << "qtbutton"
                                                 << R"({"tooltip": "Confirm", "attr": {"text": "OK"}})"
                                                 << "OK" << button;
    // An empty caption counts as none, so the tooltip names the button.
    QTest::newRow("button: tooltip without text") << "qtbutton"
                                                  << R"({"tooltip": "Close", "attr": {"text": ""}})"
                                                  << "Close" << button;
    // Hiding the caption with showText false changes only what is drawn, not the name.
    QTest::newRow("button: hidden text still names it") << "qtbutton"
                                                        << R"({"attr": {"text": "Max", "showText": false}})"
                                                        << "Max" << button;
    // With neither a caption nor a tooltip the name is empty, and the role is still Button.
    QTest::newRow("button: nothing") << "qtbutton"
                                     << R"({})"
                                     << "" << button;
    QTest::newRow("check box") << "qtcheckbox"
                               << R"({"attr": {"text": "Grid"}})"
                               << "Grid" << int(QAccessible::CheckBox);
    // The radio box has no text, so its tooltip is its name.
    QTest::newRow("radio: tooltip") << "qtradiobox"
                                    << R"({"tooltip": "Energy", "attr": {"showText": false}})"
                                    << "Energy" << int(QAccessible::RadioButton);
    // A label, like a button, is named by its text before its tooltip.
    QTest::newRow("label") << "qtlabel"
                           << R"({"tooltip": "tip", "attr": {"text": "Sales"}})"
                           << "Sales" << int(QAccessible::StaticText);
    // The newline stays in the name; multi-line text is not joined or cut.
    QTest::newRow("extended label") << "qtlabelex"
                                    << R"({"attr": {"text": "Two\nlines"}})"
                                    << "Two\nlines" << int(QAccessible::StaticText);
    QTest::newRow("group box: title") << "qtgroupbox"
                                      << R"({"attr": {"text": "Totals"}})"
                                      << "Totals" << int(QAccessible::Grouping);
    // The "tip" attribute names a line edit ahead of both the tooltip "t" and the typed text
    // "typed"; what is typed is never its name.
    QTest::newRow("line edit: tip, not the typed text")
        << "qtdedit"
        << R"({"tooltip": "t", "attr": {"text": "typed", "tip": "Search"}})"
        << "Search" << int(QAccessible::EditableText);
    // Without a tip, the tooltip "Year" names the edit, not the typed "2020".
    QTest::newRow("line edit: tooltip") << "qtdedit"
                                        << R"({"tooltip": "Year", "attr": {"text": "2020"}})"
                                        << "Year" << int(QAccessible::EditableText);
    QTest::newRow("text edit: tip") << "qttext"
                                    << R"({"attr": {"tip": "Notes"}})"
                                    << "Notes" << int(QAccessible::EditableText);
    QTest::newRow("slider") << "qtslider"
                            << R"({"tooltip": "Zoom"})"
                            << "Zoom" << int(QAccessible::Slider);
    QTest::newRow("progress bar") << "qtprogressbar"
                                  << R"({"tooltip": "Loading"})"
                                  << "Loading" << int(QAccessible::ProgressBar);
    QTest::newRow("spin box") << "qtspinbox"
                              << R"({"tooltip": "Year"})"
                              << "Year" << int(QAccessible::SpinBox);
    // Qt names a combo box by the item it shows.
    QTest::newRow("combo box: its item") << "qtcombobox"
                                         << R"({"tooltip": "Region", "attr": {"text": "East"}})"
                                         << "East" << int(QAccessible::ComboBox);
    // With no items there is nothing shown, so the name falls back to the tooltip.
    QTest::newRow("combo box: tooltip while empty") << "qtcombobox"
                                                    << R"({"tooltip": "Region"})"
                                                    << "Region" << int(QAccessible::ComboBox);
    QTest::newRow("list") << "qtlist"
                          << R"({"tooltip": "Cities"})"
                          << "Cities" << int(QAccessible::List);
    QTest::newRow("list view") << "qtlistview"
                               << R"({"tooltip": "Cards"})"
                               << "Cards" << int(QAccessible::List);
    QTest::newRow("table") << "qtdatagrid"
                           << R"({"tooltip": "Figures"})"
                           << "Figures" << int(QAccessible::Table);
    QTest::newRow("tree") << "qttree"
                          << R"({"tooltip": "Regions"})"
                          << "Regions" << int(QAccessible::Tree);
    // The strip is named by its current item, the first one "Day" by default, ahead of its tooltip
    // "t".
    QTest::newRow("tab strip: current item") << "qttab"
                                             << R"({"tooltip": "t", "attr": {"items": ["Day", "Week"]}})"
                                             << "Day" << int(QAccessible::PageTabList);
    // A switch is on unless "on" says otherwise, so the left caption "Live" names it.
    QTest::newRow("switch: caption shown while on") << "qtswitch"
                                                    << R"({"attr": {"leftText": "Live", "rightText": "Paused"}})"
                                                    << "Live" << button;
    // Once off, the name changes to the right caption "Paused".
    QTest::newRow("switch: caption shown while off")
        << "qtswitch"
        << R"({"attr": {"leftText": "Live", "rightText": "Paused", "on": false}})"
        << "Paused" << button;
    QTest::newRow("menu bar") << "qtmenubar"
                              << R"({"tooltip": "Menu"})"
                              << "Menu" << int(QAccessible::MenuBar);
    QTest::newRow("container") << "qtcontainer"
                               << R"({"tooltip": "Panel"})"
                               << "Panel" << int(QAccessible::Pane);
    // A container without a tooltip has an empty name but keeps the Pane role.
    QTest::newRow("container: nothing") << "qtcontainer"
                                        << R"({})"
                                        << "" << int(QAccessible::Pane);
    // A canvas reports the same Pane role as a container.
    QTest::newRow("canvas") << "canvas"
                            << R"({})"
                            << "" << int(QAccessible::Pane);
    QTest::newRow("image") << "qtpicture"
                           << R"({"tooltip": "Logo"})"
                           << "Logo" << int(QAccessible::Graphic);
    QTest::newRow("splitter") << "qtsplitter"
                              << R"({})"
                              << "" << int(QAccessible::Splitter);
    QTest::newRow("scroll bar") << "qtscrollbar"
                                << R"({"tooltip": "Pages"})"
                                << "Pages" << int(QAccessible::ScrollBar);
}

// Runs once per row of nameAndRole_data, creating the control fresh in a local parent.
void TestAccessibility::nameAndRole()
{
    QFETCH(QString, type);
    QFETCH(QString, element);
    QFETCH(QString, name);
    QFETCH(int, role);
    // The stack parent owns the control, so Qt deletes the control when the parent goes out of
    // scope at the end of the row.
    QWidget parent;
    // The pointers from qPrintable live only until the end of this statement, so makeControl has
    // to use them within the call.
    QWidget* control = VTLQTest::makeControl(qPrintable(type), qPrintable(element), &parent);
    QAccessibleInterface* accessible = interfaceOf(control);
    QVERIFY(accessible);
    // The name is read the way assistive technology asks for it, through text(QAccessible::Name).
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(int(accessible->role()), role);
}

// A control with an interface of its own follows later changes of its caption and tooltip.
void TestAccessibility::ownInterfaceReadsTheCaptionWhenAsked()
{
    QWidget parent;
    QWidget* tabs = VTLQTest::makeControl("qttab", R"({"attr": {"items": ["Day", "Week"]}})", &parent);
    QWidget* image = VTLQTest::makeControl("qtpicture", R"({})", &parent);
    // Both interfaces are fetched before anything changes, so the checks below show that they read
    // the caption each time they are asked rather than keeping the one they started with.
    QAccessibleInterface* tabsAccessible = interfaceOf(tabs);
    QAccessibleInterface* imageAccessible = interfaceOf(image);
    QVERIFY(tabsAccessible && imageAccessible);
    QCOMPARE(imageAccessible->text(QAccessible::Name), QString());
    // The cast relies on "qttab" making a VTLQTabWidget; moving to index 1 makes "Week" current.
    static_cast<VTLQTabWidget*>(tabs)->setCurrentIndex(1);
    image->setToolTip(QStringLiteral("Logo"));
    QCOMPARE(tabsAccessible->text(QAccessible::Name), QStringLiteral("Week"));
    QCOMPARE(imageAccessible->text(QAccessible::Name), QStringLiteral("Logo"));
    // An accessible name set on the widget wins over its tooltip: "Brand" replaces "Logo".
    image->setAccessibleName(QStringLiteral("Brand"));
    QCOMPARE(imageAccessible->text(QAccessible::Name), QStringLiteral("Brand"));
}

void TestAccessibility::switchTellsItsState()
{
    QWidget parent;
    QWidget* on = VTLQTest::makeControl("qtswitch", R"({})", &parent);
    QWidget* off = VTLQTest::makeControl("qtswitch", R"({"attr": {"on": false}})", &parent);
    QWidget* button = VTLQTest::makeControl("qtbutton", R"({})", &parent);
    // All three interfaces are checked for null first, because the lines below use them without
    // checking.
    QVERIFY(interfaceOf(on) && interfaceOf(off) && interfaceOf(button));
    // A switch is checkable, and it is checked while it is on.
    QVERIFY(interfaceOf(on)->state().checkable);
    QVERIFY(interfaceOf(on)->state().checked);
    QVERIFY(interfaceOf(off)->state().checkable);
    QVERIFY(!interfaceOf(off)->state().checked);
    // A plain button is the contrast: it does not report itself as checkable at all.
    QVERIFY(!interfaceOf(button)->state().checkable);
}

// The strip's items are page tabs named by their captions, where the strip shows them, the
// current one selected.
void TestAccessibility::tabStripHasPageTabs()
{
    QWidget parent;
    // Three items with itemSize 50 fill the 150-pixel strip: Day at x 0, Week at 50, Month at 100.
    QWidget* tabs = VTLQTest::makeControl(
        "qttab", R"({"w": 150, "h": 30, "attr": {"itemSize": 50, "items": ["Day", "Week", "Month"]}})", &parent);
    // The strip is resized to 150 by 30 so that the tab rectangles checked below are known.
    tabs->resize(150, 30);
    QAccessibleInterface* strip = interfaceOf(tabs);
    QVERIFY(strip);
    // One child for each item.
    QCOMPARE(strip->childCount(), 3);
    QAccessibleInterface* week = strip->child(1);
    QVERIFY(week && week->isValid());
    QCOMPARE(week->role(), QAccessible::PageTab);
    QCOMPARE(week->text(QAccessible::Name), QStringLiteral("Week"));
    // A tab points back to its strip, its index matches, and asking for child 1 again gives the
    // same interface pointer.
    QCOMPARE(week->parent(), strip);
    QCOMPARE(strip->indexOfChild(week), 1);
    QCOMPARE(strip->child(1), week);
    // Week starts at 1 × 50 = 50 and is 50 wide and the full 30 high; it is mapped to global
    // coordinates because QAccessibleInterface::rect() reports screen coordinates.
    const QRect weekOnScreen(tabs->mapToGlobal(QPoint(50, 0)), QSize(50, 30));
    QCOMPARE(week->rect(), weekOnScreen);
    // childAt also takes screen coordinates: Week's centre, local (75, 15), finds Week.
    QCOMPARE(strip->childAt(weekOnScreen.center().x(), weekOnScreen.center().y()), week);
    // Index 0 is current when nothing else has been chosen, so Day is selected and Week is not.
    QVERIFY(strip->child(0)->state().selected);
    QVERIFY(!week->state().selected);
    // Index 3 is past the last of the three tabs and gives null.
    QCOMPARE(strip->child(3), nullptr);

    // Cutting the items to one leaves a single child; the interface held for Week still answers,
    // but isValid() now returns false.
    static_cast<VTLQTabWidget*>(tabs)->setItems({QStringLiteral("Day")});
    QCOMPARE(strip->childCount(), 1);
    QVERIFY(!week->isValid());
}

// Arrows on the focused strip move the selection and the focus from tab to tab.
void TestAccessibility::currentTabFollowsTheKeys()
{
    QWidget window;
    auto* tabs = static_cast<VTLQTabWidget*>(VTLQTest::makeControl(
        "qttab", R"({"w": 150, "h": 30, "attr": {"itemSize": 50, "items": ["Day", "Week", "Month"]}})", &window));
    // The window is put on screen first because Qt gives keyboard focus only to a shown widget;
    // the QVERIFY stops the test if that fails.
    QVERIFY(VTLQTest::showOnScreen(&window));
    tabs->setFocus(Qt::TabFocusReason);
    // Right moves the current tab from Day (0) to Week (1), and both the selection and the focus
    // move with it.
    QTest::keyClick(tabs, Qt::Key_Right);
    QAccessibleInterface* strip = interfaceOf(tabs);
    QVERIFY(strip->child(1)->state().selected);
    QVERIFY(strip->child(1)->state().focused);
    QVERIFY(!strip->child(0)->state().selected);
    QVERIFY(!strip->child(0)->state().focused);
    // The strip's own name follows the new current item.
    QCOMPARE(strip->text(QAccessible::Name), QStringLiteral("Week"));
}

// QTEST_MAIN supplies main(), which creates the application and runs every slot; the .moc include
// is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
