// How check boxes and radio buttons answer the mouse and the keyboard: checked state,
// signals and the control state.
#include "VTLQTestSupport.h"

#include "IVTLQControlBase.h"
#include "VTLQControlBaseImpl.h"
#include "VTLQControlRegistry.h"
#include "VTLQLibrary.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace VTLQtLib;

namespace {

// Both sizes are widget coordinates: a 100 x 24 control has x 99 and y 23 as its last pixels, so
// (100, 12) is the first column just outside it.
const QSize kControlSize(100, 24);
// On the indicator at the left, which the toolkit's check box hit test accepts.
const QPoint kOnIndicator(6, 12);
// Far right on a check box without text, outside the toolkit's own hit test.
const QPoint kOffIndicator(90, 12);

// Creates the control by type name from the registry with an empty JSON object, sizes it so the
// click points land inside, and casts to QAbstractButton unchecked; every caller here passes a
// check box or radio button type name.
QAbstractButton* createToggle(const QByteArray& type, QWidget* parent = nullptr)
{
    QWidget* widget =
        VTLQControlRegistry::instance().createControl(type.constData(), Json::Value(Json::objectValue), parent);
    widget->resize(kControlSize);
    return static_cast<QAbstractButton*>(widget);
}

// Reads the state field of the control's implementation, which the tests compare with
// VTLQControlBaseImpl values such as Normal, Hover, Pressed and Disabled.
int stateOf(QWidget* control)
{
    return controlOf(control)->impl()->state;
}

// A press and a release at the same point, with no move between them, is the whole click the tests
// send.
void click(QWidget* control, const QPoint& at)
{
    VTLQTest::sendMouse(control, QEvent::MouseButtonPress, at);
    VTLQTest::sendMouse(control, QEvent::MouseButtonRelease, at);
}

// The signal spies of one button.
struct ButtonSpies {
    // The spies connect when constructed, so only signals emitted afterwards are counted; callers
    // build them after setChecked so that setting the starting state is not recorded.
    explicit ButtonSpies(QAbstractButton* button)
        : toggled(button, &QAbstractButton::toggled), clicked(button, &QAbstractButton::clicked),
          pressed(button, &QAbstractButton::pressed)
    {
    }
    // Gives each recorded toggled emission's bool argument in emission order, e.g. a single
    // uncheck yields {false} and no emission yields an empty list.
    QList<bool> toggledValues() const
    {
        QList<bool> values;
        for (const QList<QVariant>& arguments : toggled)
            values << arguments.at(0).toBool();
        return values;
    }
    QSignalSpy toggled;
    QSignalSpy clicked;
    QSignalSpy pressed;
};

} // namespace

class TestToggleInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void clickAndKey_data();
    void clickAndKey();
    void radioClickUnchecksSiblings();
    void radioAloneStaysChecked();
    void radioButtonsOfOtherParentsAreIndependent();
    void controlState_data();
    void controlState();
};

void TestToggleInput::initTestCase()
{
    initializeLibrary();
}

// Each row gives the type, the action, the click point, the checked state before and after, the
// toggled arguments expected, and how many clicked and pressed signals are expected.
void TestToggleInput::clickAndKey_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("action"); // "click" at `at`, or "space"
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("checkedBefore");
    QTest::addColumn<bool>("checkedAfter");
    QTest::addColumn<QList<bool>>("toggled");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("pressed");

    const QByteArray box = "qtcheckbox";
    const QByteArray radio = "qtradiobox";
    const QByteArray click = "click";
    const QByteArray space = "space";
    using Toggles = QList<bool>;

    // The check box goes through the toolkit's button handling.
    QTest::newRow("box, click checks") << box << click << kOnIndicator << false << true << Toggles{true} << 1 << 1;
    // Unchecking still emits toggled once, now with false, and counts one click and one press.
    QTest::newRow("box, click unchecks") << box << click << kOnIndicator << true << false << Toggles{false} << 1 << 1;
    // The whole control takes clicks, not only the toolkit's indicator and text.
    QTest::newRow("box, click far from the indicator")
        << box << click << kOffIndicator << false << true << Toggles{true} << 1 << 1;
    // This row and the next cover the top row (y 0) and the last pixel (99, 23) of the 100 x 24
    // control.
    QTest::newRow("box, click in its top row")
        << box << click << QPoint(50, 0) << false << true << Toggles{true} << 1 << 1;
    QTest::newRow("box, click in its bottom right corner")
        << box << click << QPoint(99, 23) << false << true << Toggles{true} << 1 << 1;
    // One pixel right of the control: the check box stays unchecked and emits nothing.
    QTest::newRow("box, click just beside it")
        << box << click << QPoint(100, 12) << false << false << Toggles{} << 0 << 0;
    // The key goes through QTest::keyClick, a press then a release, which the toolkit counts as
    // one press and one click.
    QTest::newRow("box, space checks") << box << space << QPoint() << false << true << Toggles{true} << 1 << 1;

    // The radio button's mouse handling bypasses the toolkit: only toggled.
    QTest::newRow("radio, click checks") << radio << click << kOnIndicator << false << true << Toggles{true} << 0 << 0;
    // kOffIndicator lies outside the toolkit's own hit test, yet the radio button still checks.
    QTest::newRow("radio, click anywhere on it")
        << radio << click << kOffIndicator << false << true << Toggles{true} << 0 << 0;
    // A click on a checked radio button keeps it checked and emits no toggled at all.
    QTest::newRow("radio, click on a checked one")
        << radio << click << kOnIndicator << true << true << Toggles{} << 0 << 0;
    // The keyboard goes through the toolkit as usual.
    QTest::newRow("radio, space checks") << radio << space << QPoint() << false << true << Toggles{true} << 1 << 1;
    // The key on a checked radio button changes nothing and emits no toggled, but still counts one
    // press and one click.
    QTest::newRow("radio, space on a checked one") << radio << space << QPoint() << true << true << Toggles{} << 1 << 1;
}

void TestToggleInput::clickAndKey()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, action);
    QFETCH(QPoint, at);
    QFETCH(bool, checkedBefore);
    QFETCH(bool, checkedAfter);
    QFETCH(QList<bool>, toggled);
    QFETCH(int, clicked);
    QFETCH(int, pressed);

    // A sibling of the same type: a radio button alone in its parent is not exclusive.
    QWidget parent;
    // The control the row acts on; the second control made next only serves as its sibling of the
    // same type.
    QAbstractButton* button = createToggle(type, &parent);
    createToggle(type, &parent);
    // Set before the spies exist so that this change is not counted among the expected signals.
    button->setChecked(checkedBefore);
    const ButtonSpies spies(button);

    // Any action other than "click" sends the space key.
    if (action == "click")
        click(button, at);
    else
        QTest::keyClick(button, Qt::Key_Space);

    QCOMPARE(button->isChecked(), checkedAfter);
    QCOMPARE(spies.toggledValues(), toggled);
    QCOMPARE(spies.clicked.count(), clicked);
    QCOMPARE(spies.pressed.count(), pressed);
    // After the full press and release the control is back to Normal, not left at Pressed or
    // Hover.
    QCOMPARE(stateOf(button), int(VTLQControlBaseImpl::Normal));
}

// The three type names are expected to make radio buttons in one group, since clicking the second
// must uncheck the first.
void TestToggleInput::radioClickUnchecksSiblings()
{
    QWidget parent;
    QAbstractButton* first = createToggle("radio", &parent);
    QAbstractButton* second = createToggle("radiobox", &parent);
    QAbstractButton* third = createToggle("qtradiobox", &parent);
    first->setChecked(true);
    const ButtonSpies firstSpies(first);
    const ButtonSpies secondSpies(second);
    const ButtonSpies thirdSpies(third);

    // Clicking the second one checks it and unchecks the first, which was checked.
    click(second, kOnIndicator);

    QVERIFY(!first->isChecked());
    QVERIFY(second->isChecked());
    QVERIFY(!third->isChecked());
    QCOMPARE(firstSpies.toggledValues(), QList<bool>{false});
    QCOMPARE(secondSpies.toggledValues(), QList<bool>{true});
    // The third was already unchecked, so exclusivity emits nothing for it.
    QCOMPARE(thirdSpies.toggled.count(), 0);
}

void TestToggleInput::radioAloneStaysChecked()
{
    // Without siblings the toolkit's exclusivity would let a click uncheck it.
    QWidget parent;
    QAbstractButton* radio = createToggle("qtradiobox", &parent);
    radio->setChecked(true);
    const ButtonSpies spies(radio);
    // One click on the indicator and one far from it; neither may uncheck the lone radio button.
    click(radio, kOnIndicator);
    click(radio, kOffIndicator);
    QVERIFY(radio->isChecked());
    // No toggled emission at all: the state never changed, not even briefly.
    QVERIFY(spies.toggledValues().isEmpty());
}

// Exclusivity is by parent: radio buttons under different parents do not uncheck each other.
void TestToggleInput::radioButtonsOfOtherParentsAreIndependent()
{
    QWidget left;
    QWidget right;
    QAbstractButton* leftRadio = createToggle("qtradiobox", &left);
    QAbstractButton* rightRadio = createToggle("qtradiobox", &right);
    leftRadio->setChecked(true);

    // Checking the right one must leave the left one, in another parent, checked.
    click(rightRadio, kOnIndicator);

    QVERIFY(leftRadio->isChecked());
    QVERIFY(rightRadio->isChecked());
}

// Events in order: "enter", "leave", "press", "release", "release outside", "disable".
void TestToggleInput::controlState_data()
{
    // Every event sequence below is run for both the check box and the radio button.
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArrayList>("events");
    QTest::addColumn<int>("state");

    // Each entry pairs a row name, the events in order and the expected control state as an int.
    const struct {
        const char* name;
        QByteArrayList events;
        int state;
    } sequences[] = {
        {"enter: hover", {"enter"}, VTLQControlBaseImpl::Hover},
        {"enter, leave: normal", {"enter", "leave"}, VTLQControlBaseImpl::Normal},
        {"enter, press: pressed", {"enter", "press"}, VTLQControlBaseImpl::Pressed},
        {"release over it: normal, not hover", {"enter", "press", "release"}, VTLQControlBaseImpl::Normal},
        {"release outside: normal", {"enter", "press", "release outside"}, VTLQControlBaseImpl::Normal},
        {"leave while disabled: disabled", {"enter", "disable", "leave"}, VTLQControlBaseImpl::Disabled},
    };
    // Rows are named by type then sequence, e.g. "qtcheckbox, enter: hover".
    for (const QByteArray& type : {QByteArray("qtcheckbox"), QByteArray("qtradiobox")}) {
        for (const auto& sequence : sequences)
            QTest::newRow(type + ", " + sequence.name) << type << sequence.events << sequence.state;
    }
}

void TestToggleInput::controlState()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArrayList, events);
    QFETCH(int, state);

    QWidget parent;
    QAbstractButton* button = createToggle(type, &parent);
    // Events are applied in list order; an unknown name would be skipped silently.
    for (const QByteArray& event : events) {
        if (event == "enter")
            VTLQTest::sendHover(button, QEvent::Enter);
        else if (event == "leave")
            VTLQTest::sendHover(button, QEvent::Leave);
        else if (event == "press")
            VTLQTest::sendMouse(button, QEvent::MouseButtonPress, kOnIndicator);
        else if (event == "release")
            VTLQTest::sendMouse(button, QEvent::MouseButtonRelease, kOnIndicator);
        else if (event == "release outside")
            VTLQTest::sendMouse(button, QEvent::MouseButtonRelease, QPoint(-20, 40));
        else if (event == "disable")
            button->setEnabled(false);
    }
    QCOMPARE(stateOf(button), state);
}

// QTEST_MAIN supplies main, and the moc include is needed because this Q_OBJECT class is declared
// in the .cpp file.
QTEST_MAIN(TestToggleInput)
#include "tst_toggleinput.moc"
