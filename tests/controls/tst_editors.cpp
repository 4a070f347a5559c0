// Line edit, text edit and spin box: skins by focus and hover, the tip, the text style,
// password and shortcut keys, margins, the text edit's scroll bars.
#include "VTLQTestSupport.h"

#include "IVTLQControlBase.h"
#include "VTLQControlBaseImpl.h"
#include "VTLQControlRegistry.h"
#include "VTLQLibrary.h"
#include "VTLQScrollBar.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTextEdit>
#include <QtTest>

#include <memory>

using namespace VTLQtLib;

// QMargins must be registered as a metatype to serve as a QFETCH column in margins_data.
Q_DECLARE_METATYPE(QMargins)

namespace {

// Each colour equals the fill or text colour of a style registered in initTestCase, so pixel
// checks can recognise which style was painted.
const QColor kNormal(0xff, 0xff, 0xcc);
const QColor kHover(0xcc, 0xff, 0xcc);
const QColor kFocused(0xcc, 0xff, 0xff);
const QColor kDisabled(0xdd, 0xdd, 0xdd);
const QColor kText(0, 0, 0x80);
const QColor kFocusedText(0x80, 0, 0);
const QColor kTip(0xff, 0, 0);

// Style slots used below: 0 normal, 1 hover, 2 focused, 3 disabled, 4 text, 6 focused text and 8
// tip, matching the states that skinFollowsFocusAndHover and textStyleOfTheState expect.
const char kSkin[] = R"("style": [["edNormal", 0, 0], ["edHover", 0, 1], ["edFocused", 0, 2], ["edDisabled", 0, 3],
                                  ["edText", 0, 4], ["edFocusedText", 0, 6], ["edTip", 0, 8]])";

std::unique_ptr<QWidget> create(const QByteArray& type, const QByteArray& element)
{
    // The control is created with no parent, so it is its own top-level widget and the unique_ptr
    // is its only owner.
    std::unique_ptr<QWidget> widget(VTLQControlRegistry::instance().createControl(
        type.constData(), VTLQTest::jsonFromText(element.constData()), nullptr));
    // Called by hand because these controls are made straight from the registry, not through
    // buildElements.
    controlOf(widget.get())->childrenLoaded();
    // Every editor is 200 x 60, so the sample points (100, 30) and (150, 58) used below lie inside
    // it.
    widget->resize(200, 60);
    return widget;
}

QByteArray skinned(const QByteArray& attr)
{
    // Puts the skin's style list beside the given "attr" object in one JSON element.
    return "{" + QByteArray(kSkin) + R"(, "attr": )" + attr + "}";
}

void sendFocus(QWidget* widget, QEvent::Type type)
{
    // The event is sent straight to the widget, so the control sees focus without the window being
    // shown or active, and QApplication's focus widget does not change.
    QFocusEvent event(type, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(widget, &event);
}

// Where `spin`'s style puts its step button `part`.
QRect spinButton(QSpinBox* spin, QStyle::SubControl part)
{
    // initFrom copies the spin box's rectangle and state, so the style computes the button areas
    // at the widget's real size.
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    // Naming the frame and both buttons matches what a spin box asks the style for when it paints.
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
    return spin->style()->subControlRect(QStyle::CC_SpinBox, &option, part, spin);
}

// Slot 1 carries the normal fill and slot 2 the focused text colour. The spin box tests expect the
// first on both buttons and the second on an arrow that can step.
const char kSpinButtons[] = R"({"style": [["edNormal", 0, 1], ["edFocusedText", 0, 2]]})";

} // namespace

class TestEditors : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // Each type is paired with each sequence. Focus shows as the Pressed state with the focused
    // skin, and hover never overrides it.
    void skinFollowsFocusAndHover_data();
    void skinFollowsFocusAndHover();
    void textStyleOfTheState_data();
    void textStyleOfTheState();
    void paintingSchedulesNoFurtherPaint_data();
    void paintingSchedulesNoFurtherPaint();
    void tipShowsWhileEmpty_data();
    void tipShowsWhileEmpty();
    void passwordKeys_data();
    void passwordKeys();
    void shortcutCapture_data();
    void shortcutCapture();
    void margins_data();
    void margins();
    void textEditBarsFromScrollBarChildren_data();
    void textEditBarsFromScrollBarChildren();
    void spinBoxKeepsTheToolkitsDefaults();
    void spinBoxWithoutButtonStylesLooksAsTheToolkits();
    void spinBoxButtonsTakeTheirStyles_data();
    void spinBoxButtonsTakeTheirStyles();
    void spinBoxArrowFollowsTheValueOnScreen();
    void textEditTabLeavesCtrlTabTypes();
};

void TestEditors::initTestCase()
{
    initializeLibrary();
    VTLQTest::addStyles(R"([
        {"name": "edNormal", "type": 1, "drawImg": false, "clr": "ffffffcc"},
        {"name": "edHover", "type": 1, "drawImg": false, "clr": "ffccffcc"},
        {"name": "edFocused", "type": 1, "drawImg": false, "clr": "ffccffff"},
        {"name": "edDisabled", "type": 1, "drawImg": false, "clr": "ffdddddd"},
        {"name": "edText", "type": 2, "clr": "ff000080", "size": 20, "family": "DejaVu Sans"},
        {"name": "edFocusedText", "type": 2, "clr": "ff800000", "size": 26, "family": "DejaVu Serif"},
        {"name": "edTip", "type": 2, "clr": "ffff0000", "size": 20, "bold": true, "family": "DejaVu Sans"}])");
}

// Events in order: "enter", "leave", "focus in", "focus out", "press", "release", "disable".
void TestEditors::skinFollowsFocusAndHover_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArrayList>("events");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("background");

    const struct {
        const char* name;
        QByteArrayList events;
        int state;
        QColor background;
    } sequences[] = {
        {"untouched", {}, VTLQControlBaseImpl::Normal, kNormal},
        {"enter", {"enter"}, VTLQControlBaseImpl::Hover, kHover},
        {"enter, leave", {"enter", "leave"}, VTLQControlBaseImpl::Normal, kNormal},
        {"focus", {"focus in"}, VTLQControlBaseImpl::Pressed, kFocused},
        {"focused, enter", {"focus in", "enter"}, VTLQControlBaseImpl::Pressed, kFocused},
        {"focused, enter, leave", {"focus in", "enter", "leave"}, VTLQControlBaseImpl::Pressed, kFocused},
        {"hovered, focus, focus out", {"enter", "focus in", "focus out"}, VTLQControlBaseImpl::Normal, kNormal},
        {"press and release leave hover", {"enter", "press", "release"}, VTLQControlBaseImpl::Hover, kHover},
        {"press does not focus the skin", {"press"}, VTLQControlBaseImpl::Normal, kNormal},
        {"disabled", {"disable"}, VTLQControlBaseImpl::Disabled, kDisabled},
    };
    // Every sequence runs on both the line edit and the text edit.
    for (const char* type : {"qtdedit", "qttext"}) {
        for (const auto& sequence : sequences)
            QTest::addRow("%s, %s", type, sequence.name)
                << QByteArray(type) << sequence.events << sequence.state << sequence.background;
    }
}

void TestEditors::skinFollowsFocusAndHover()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArrayList, events);
    QFETCH(int, state);
    QFETCH(QColor, background);

    // The text keeps the editor out of its empty state, so the tip cannot affect the skin being
    // checked.
    const auto editor = create(type, skinned(R"({"text": "Some text"})"));
    const QPoint inside(100, 30);
    // Events are replayed in the listed order. Any name other than the six handled ones disables
    // the editor.
    for (const QByteArray& event : events) {
        if (event == "enter" || event == "leave")
            VTLQTest::sendHover(editor.get(), event == "enter" ? QEvent::Enter : QEvent::Leave);
        else if (event == "focus in" || event == "focus out")
            sendFocus(editor.get(), event == "focus in" ? QEvent::FocusIn : QEvent::FocusOut);
        else if (event == "press" || event == "release")
            VTLQTest::sendMouse(editor.get(), event == "press" ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease,
                                inside);
        else
            editor->setEnabled(false);
    }

    // The skin shows at the corners, also behind a text edit's transparent viewport.
    const QImage image = VTLQTest::grab(editor.get());
    // Both the recorded state and the painted skin are checked, so a state change that is not
    // painted also fails.
    QCOMPARE(controlOf(editor.get())->impl()->state, state);
    QCOMPARE(image.pixelColor(1, 1), background);
    QCOMPARE(image.pixelColor(150, 58), background);
}

// Each paint gives the widget the text style of its state: the colour, pixel size and
// family, nothing else of the font style.
void TestEditors::textStyleOfTheState_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QString>("family");

    for (const char* type : {"qtdedit", "qttext"}) {
        QTest::addRow("%s, normal", type) << QByteArray(type) << false << kText << 20 << "DejaVu Sans";
        QTest::addRow("%s, focused", type) << QByteArray(type) << true << kFocusedText << 26 << "DejaVu Serif";
    }
}

void TestEditors::textStyleOfTheState()
{
    QFETCH(QByteArray, type);
    QFETCH(bool, focused);
    QFETCH(QColor, colour);
    QFETCH(int, pixelSize);
    QFETCH(QString, family);

    // "MMMM" gives the text enough pixels of its colour to be found in the grab.
    const auto editor = create(type, skinned(R"({"text": "MMMM"})"));
    if (focused)
        sendFocus(editor.get(), QEvent::FocusIn);
    // The grab paints the editor, and painting is when the state's text style is applied, so the
    // palette and font are read only afterwards.
    VTLQTest::grab(editor.get());

    QCOMPARE(editor->palette().color(QPalette::Text), colour);
    QCOMPARE(editor->font().pixelSize(), pixelSize);
    QCOMPARE(editor->font().family(), family);
    // The registered text styles are not bold, and only the colour, pixel size and family are
    // expected to be taken over.
    QVERIFY(!editor->font().bold());
    // The toolkit draws the text in it, over the skin.
    QVERIFY(VTLQTest::containsColour(VTLQTest::grab(editor.get()), colour, editor->rect(), 8));
}

void TestEditors::paintingSchedulesNoFurtherPaint_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::newRow("line edit") << QByteArray("qtdedit");
    QTest::newRow("text edit") << QByteArray("qttext");
}

void TestEditors::paintingSchedulesNoFurtherPaint()
{
    QFETCH(QByteArray, type);

    const auto editor = create(type, skinned(R"({"text": "MMMM"})"));
    editor->show();
    // The 50 ms wait lets the paints that come with showing run before counting starts.
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    QTest::qWait(50);
    VTLQTest::PaintCounter paints(editor.get());
    // repaint() paints at once, so it accounts for exactly one count. The 100 ms wait that follows
    // would catch any update scheduled from inside that paint as a second count.
    editor->repaint();
    QTest::qWait(100);
    QCOMPARE(paints.paints, 1);
}

// A line edit of 200 x 60 with a tip "Tip": the tip shows in red at the left.
void TestEditors::tipShowsWhileEmpty_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("style");
    QTest::addColumn<QByteArray>("steps"); // characters typed; "\b" erases one
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QColor>("tipColour"); // invalid: no tip shows

    // These style lists carry only the text and tip slots, so no skin colour can be mistaken for
    // the tip or the text.
    const QByteArray tipSlot = R"([["edText", 0, 4], ["edTip", 0, 8]])";
    // Slot 4 also gives the tip its style.
    const QByteArray textSlotOnly = R"([["edText", 0, 4]])";
    for (const char* type : {"qtdedit", "qttext"}) {
        const QByteArray t(type);
        QTest::addRow("%s, empty", type) << t << tipSlot << QByteArray() << false << kTip;
        QTest::addRow("%s, empty and focused", type) << t << tipSlot << QByteArray() << true << kTip;
        QTest::addRow("%s, typed", type) << t << tipSlot << QByteArray("a") << true << QColor();
        // Two characters typed, then both erased while focus remains, so the tip must come back
        // without any change of focus.
        QTest::addRow("%s, emptied while focused", type) << t << tipSlot << QByteArray("ab\b\b") << true << kTip;
        QTest::addRow("%s, tip in the text style", type) << t << textSlotOnly << QByteArray() << false << kText;
    }
}

void TestEditors::tipShowsWhileEmpty()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, style);
    QFETCH(QByteArray, steps);
    QFETCH(bool, focused);
    QFETCH(QColor, tipColour);

    // The tip "WWW" gives a wide, solid shape whose bounding box is easy to compare.
    const auto editor = create(type, R"({"style": )" + style + R"(, "attr": {"tip": "WWW"}})");
    QVERIFY(VTLQTest::showOnScreen(editor.get()));
    if (focused)
        sendFocus(editor.get(), QEvent::FocusIn);
    for (char step : steps)
        QTest::keyClick(editor.get(), step == '\b' ? Qt::Key_Backspace : Qt::Key(QChar(step).toUpper().unicode()));

    // What the screen shows: the whole tip, as a fresh painting has it, repainted away and
    // back as the text changes.
    const QImage image = VTLQTest::screenGrab(editor.get());
    if (tipColour.isValid()) {
        // Compares the tip's bounding box on screen with the one in a fresh grab. A tip left
        // half-painted or not cleared as the text changed would give a different box.
        const QRect tip = VTLQTest::colourBounds(image, tipColour, 8);
        QVERIFY(!tip.isEmpty());
        QCOMPARE(tip, VTLQTest::colourBounds(VTLQTest::grab(editor.get()), tipColour, 8));
    } else {
        // When no tip is expected, a tolerance of 60 around the tip colour must match nowhere in
        // the editor.
        QVERIFY(!VTLQTest::containsColour(image, kTip, editor->rect(), 60));
    }
}

// Keys on a line edit holding "secret" with the clipboard holding "pasted"; Ctrl+C follows
// a select-all by code.
void TestEditors::passwordKeys_data()
{
    QTest::addColumn<bool>("password");
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");

    // In password mode select-all has no effect, so "x" is appended at the end. Paste leaves the
    // text alone, and copy leaves the clipboard's "pasted" in place.
    QTest::newRow("select all, then type") << true << QByteArray("ctrl+a x") << "secretx"
                                           << "pasted";
    QTest::newRow("paste") << true << QByteArray("ctrl+v") << "secret"
                           << "pasted";
    QTest::newRow("copy") << true << QByteArray("select ctrl+c") << "secret"
                          << "pasted";
    QTest::newRow("plain typing still works") << true << QByteArray("x") << "secretx"
                                              << "pasted";
    // The same keys on a normal line edit do their work.
    QTest::newRow("normal, select all, then type") << false << QByteArray("ctrl+a x") << "x"
                                                   << "pasted";
    QTest::newRow("normal, paste") << false << QByteArray("ctrl+v") << "secretpasted"
                                   << "pasted";
    QTest::newRow("normal, copy") << false << QByteArray("select ctrl+c") << "secret"
                                  << "secret";
}

void TestEditors::passwordKeys()
{
    QFETCH(bool, password);
    QFETCH(QByteArray, keys);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);

    const QByteArray attr = password ? R"({"text": "secret", "ispassord": true})" : R"({"text": "secret"})";
    const auto widget = create("qtdedit", "{\"attr\": " + attr + "}");
    auto* edit = static_cast<QLineEdit*>(widget.get());
    QCOMPARE(edit->echoMode(), password ? QLineEdit::Password : QLineEdit::Normal);
    QCOMPARE(edit->contextMenuPolicy(), password ? Qt::NoContextMenu : Qt::DefaultContextMenu);
    // The clipboard is filled before any key is sent, so both paste rows and the copy rows start
    // from the same content.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    // Puts the cursor after "secret" without selecting, so typed characters append unless a key
    // selects first.
    edit->end(false);

    for (const QByteArray& key : keys.split(' ')) {
        // "select" selects by code, "ctrl+" entries send Ctrl with the upper-cased last letter,
        // and anything else is typed as its first character.
        if (key == "select")
            edit->selectAll();
        else if (key.startsWith("ctrl+"))
            QTest::keyClick(edit, Qt::Key(QChar(key.back()).toUpper().unicode()), Qt::ControlModifier);
        else
            QTest::keyClick(edit, key.at(0));
    }
    QCOMPARE(edit->text(), text);
    QCOMPARE(QApplication::clipboard()->text(), clipboard);
}

void TestEditors::shortcutCapture_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");

    const int ctrl = Qt::ControlModifier;
    const int alt = Qt::AltModifier;
    const int shift = Qt::ShiftModifier;
    // Modifiers are written in the order CTRL, ALT, SHIFT before the key. Meta is never written.
    // With a function key, Alt is dropped. Backspace and Delete clear the field. Digits, cursor
    // keys, a lone modifier and Space leave "OLD" untouched.
    QTest::newRow("letter") << int(Qt::Key_S) << 0 << "S";
    QTest::newRow("ctrl") << int(Qt::Key_S) << ctrl << "CTRL+S";
    QTest::newRow("alt, shift") << int(Qt::Key_S) << (alt | shift) << "ALT+SHIFT+S";
    QTest::newRow("ctrl, alt, shift") << int(Qt::Key_S) << (ctrl | alt | shift) << "CTRL+ALT+SHIFT+S";
    QTest::newRow("ctrl, shift, K") << int(Qt::Key_K) << (ctrl | shift) << "CTRL+SHIFT+K";
    QTest::newRow("A") << int(Qt::Key_A) << ctrl << "CTRL+A";
    QTest::newRow("Z") << int(Qt::Key_Z) << 0 << "Z";
    QTest::newRow("meta is not written") << int(Qt::Key_S) << int(Qt::MetaModifier | ctrl) << "CTRL+S";
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << "F1";
    QTest::newRow("alt+F4 writes F4") << int(Qt::Key_F4) << alt << "F4";
    QTest::newRow("F35") << int(Qt::Key_F35) << 0 << "F35";
    QTest::newRow("backspace clears") << int(Qt::Key_Backspace) << 0 << "";
    QTest::newRow("delete clears") << int(Qt::Key_Delete) << 0 << "";
    QTest::newRow("digit") << int(Qt::Key_5) << 0 << "OLD";
    QTest::newRow("ctrl+digit") << int(Qt::Key_5) << ctrl << "OLD";
    QTest::newRow("cursor key") << int(Qt::Key_Left) << 0 << "OLD";
    QTest::newRow("modifier alone") << int(Qt::Key_Control) << ctrl << "OLD";
    QTest::newRow("space") << int(Qt::Key_Space) << 0 << "OLD";
}

void TestEditors::shortcutCapture()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);

    // The field starts with "OLD", so rows expecting "OLD" show that the key was ignored.
    const auto widget = create("dedit", R"({"attr": {"text": "OLD", "shortcut": true}})");
    auto* edit = static_cast<QLineEdit*>(widget.get());
    QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(edit->text(), text);
}

void TestEditors::margins_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("attr");
    QTest::addColumn<QMargins>("margins");

    const QByteArray all = R"({"leftMargin": 3, "topMargin": 4, "rightMargin": 5, "bottomMargin": 6})";
    for (const char* type : {"qtdedit", "qttext"}) {
        QTest::addRow("%s, all four", type) << QByteArray(type) << all << QMargins(3, 4, 5, 6);
        // Only the right margin is given, and the other three are expected to default to 0.
        QTest::addRow("%s, missing ones are 0", type)
            << QByteArray(type) << QByteArray(R"({"rightMargin": 7})") << QMargins(0, 0, 7, 0);
    }
}

// The line edit's text margins; the text edit keeps its text area that far inside, also
// once shown.
void TestEditors::margins()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, attr);
    QFETCH(QMargins, margins);

    const auto widget = create(type, "{\"attr\": " + attr + "}");
    if (auto* edit = qobject_cast<QLineEdit*>(widget.get())) {
        QCOMPARE(edit->textMargins(), margins);
        return;
    }
    auto* edit = static_cast<QTextEdit*>(widget.get());
    // With both bars off, the viewport should equal the widget rectangle minus exactly the given
    // margins.
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Shown and exposed, so the check covers the geometry after the text edit's own layout, not
    // only what was set at creation.
    edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(edit));
    QCOMPARE(edit->viewport()->geometry(), edit->rect().marginsRemoved(margins));
}

void TestEditors::textEditBarsFromScrollBarChildren_data()
{
    QTest::addColumn<QByteArray>("children");
    QTest::addColumn<int>("thickness");

    // A vertical bar child gives the thickness through its width. A horizontal one gives it
    // through its height, and its width of 30 is not used.
    QTest::newRow("vertical sub-object") << QByteArray(R"([{"type": "qtscrollbar", "attr": {"hor": false}, "w": 8}])")
                                         << 8;
    QTest::newRow("horizontal sub-object")
        << QByteArray(R"([{"type": "qtscrollbar", "attr": {"hor": true}, "h": 12, "w": 30}])") << 12;
    // The vertical child of width 8 is followed by a horizontal child of height 14, and both bars
    // are expected to get 14.
    QTest::newRow("the last one decides")
        << QByteArray(R"([{"type": "qtscrollbar", "w": 8}, {"type": "qtscrollbar", "attr": {"hor": true}, "h": 14}])")
        << 14;
}

void TestEditors::textEditBarsFromScrollBarChildren()
{
    QFETCH(QByteArray, children);
    QFETCH(int, thickness);

    const auto widget = create("qttext", R"({"child": )" + children + "}");
    auto* edit = static_cast<QTextEdit*>(widget.get());
    // The casts succeed only if the text edit's bars were replaced by the library's scroll bar
    // type.
    auto* vertical = qobject_cast<VTLQScrollBar*>(edit->verticalScrollBar());
    auto* horizontal = qobject_cast<VTLQScrollBar*>(edit->horizontalScrollBar());
    QVERIFY(vertical);
    QVERIFY(horizontal);
    // Both bars get one identical sheet built from the single thickness.
    const QString sheet = QStringLiteral("QScrollBar::vertical{ width:%1; } QScrollBar::horizontal{ height:%1; } "
                                         "QScrollBar::add-line:vertical{ width:%1px;width:%1px; subcontrol-origin: "
                                         "margin;} QScrollBar::sub-line:vertical{ width:%1px;width:%1px;"
                                         "subcontrol-origin: margin; }")
                              .arg(thickness);
    QCOMPARE(vertical->styleSheet(), sheet);
    QCOMPARE(horizontal->styleSheet(), sheet);

    // Both bars are forced on so their applied thickness can be measured once the edit is shown.
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(edit));
    QCOMPARE(vertical->width(), thickness);
    QCOMPARE(horizontal->height(), thickness);
}

void TestEditors::spinBoxKeepsTheToolkitsDefaults()
{
    // For each spin box type the description's min, max and value are not applied. The values stay
    // at QSpinBox's defaults of 0, 99 and 0.
    for (const char* type : {"qtspinbox", "spinbox", "dnumedit"}) {
        const auto widget = create(type, R"({"attr": {"min": 5, "max": 500, "val": 300},
                                             "style": [["edNormal", 0, 0]]})");
        auto* spin = static_cast<QSpinBox*>(widget.get());
        QCOMPARE(spin->minimum(), 0);
        QCOMPARE(spin->maximum(), 99);
        QCOMPARE(spin->value(), 0);
        // No skin: the toolkit paints it, not in the style named.
        QVERIFY(!VTLQTest::containsColour(VTLQTest::grab(spin), kNormal, spin->rect()));
    }
}

// A description that names no button styles, or only styles of slots the spin box does not
// read, shows the toolkit's spin box pixel for pixel.
void TestEditors::spinBoxWithoutButtonStylesLooksAsTheToolkits()
{
    // Shown, so that both have laid out their text fields, and without focus, so that neither
    // shows a text cursor.
    QSpinBox plain;
    // A plain QSpinBox at the same 200 x 60 serves as the reference image.
    plain.resize(200, 60);
    plain.setFocusPolicy(Qt::NoFocus);
    QVERIFY(VTLQTest::showOnScreen(&plain));
    // An empty element and one with only a slot 0 style must both match the reference pixel for
    // pixel.
    for (const char* element : {"{}", R"({"style": [["edNormal", 0, 0]]})"}) {
        const auto widget = create("qtspinbox", element);
        widget->setFocusPolicy(Qt::NoFocus);
        QVERIFY(VTLQTest::showOnScreen(widget.get()));
        QCOMPARE(VTLQTest::grab(widget.get()), VTLQTest::grab(&plain));
    }
}

// Slot 1 covers both step buttons, slot 2 colours their arrows; an arrow that cannot step
// (at the limit, without wrapping, or read-only) is dimmed.
void TestEditors::spinBoxButtonsTakeTheirStyles_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("wrapping");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("upLive");
    QTest::addColumn<bool>("downLive");
    // The arrow is dimmed at 0 for down and at 99 for up. Wrapping keeps both arrows live at the
    // limit, and read-only dims both.
    QTest::newRow("at the minimum") << 0 << false << false << true << false;
    QTest::newRow("between") << 50 << false << false << true << true;
    QTest::newRow("at the maximum") << 99 << false << false << false << true;
    QTest::newRow("at the minimum, wrapping") << 0 << true << false << true << true;
    QTest::newRow("read-only") << 50 << false << true << false << false;
}

void TestEditors::spinBoxButtonsTakeTheirStyles()
{
    QFETCH(int, value);
    QFETCH(bool, wrapping);
    QFETCH(bool, readOnly);
    QFETCH(bool, upLive);
    QFETCH(bool, downLive);
    const auto widget = create("qtspinbox", kSpinButtons);
    auto* spin = static_cast<QSpinBox*>(widget.get());
    // The value, wrapping and read-only flag are set before the grab, so the painted arrows
    // reflect them.
    spin->setValue(value);
    spin->setWrapping(wrapping);
    spin->setReadOnly(readOnly);
    const QImage image = VTLQTest::grab(spin);
    const QRect up = spinButton(spin, QStyle::SC_SpinBoxUp);
    const QRect down = spinButton(spin, QStyle::SC_SpinBoxDown);
    // The slot 1 fill is expected on both buttons whatever the row, and only the arrow colour
    // varies.
    QVERIFY(VTLQTest::containsColour(image, kNormal, up));
    QVERIFY(VTLQTest::containsColour(image, kNormal, down));
    QCOMPARE(VTLQTest::containsColour(image, kFocusedText, up), upLive);
    QCOMPARE(VTLQTest::containsColour(image, kFocusedText, down), downLive);
}

// The arrows are painted over the toolkit's repaint: stepping off the minimum lights the
// down arrow on the screen.
void TestEditors::spinBoxArrowFollowsTheValueOnScreen()
{
    const auto widget = create("qtspinbox", kSpinButtons);
    auto* spin = static_cast<QSpinBox*>(widget.get());
    QVERIFY(VTLQTest::showOnScreen(spin));
    const QRect down = spinButton(spin, QStyle::SC_SpinBoxDown);
    // At the starting value 0, the down arrow shown on screen is dimmed.
    QVERIFY(!VTLQTest::containsColour(VTLQTest::screenGrab(spin), kFocusedText, down));
    // The window is activated and the spin box focused so that the Up key reaches it and steps the
    // value.
    spin->activateWindow();
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(spin->value(), 1);
    // The screen must show the down arrow lit after the step, so the arrows have to be repainted
    // after the value changes.
    QVERIFY(VTLQTest::containsColour(VTLQTest::screenGrab(spin), kFocusedText, down));
}

// Tab and Shift+Tab leave the text edit; Ctrl+Tab types the tab character instead.
void TestEditors::textEditTabLeavesCtrlTabTypes()
{
    QWidget window;
    // Created before the text edit, so it comes first in the window's tab order and is where Tab
    // from the editor lands.
    auto* other = new QLineEdit(&window);
    auto* editor = static_cast<QTextEdit*>(
        VTLQControlRegistry::instance().createControl("qttext", VTLQTest::jsonFromText("{}"), &window));
    editor->setGeometry(0, 40, 200, 60);
    QVERIFY(VTLQTest::showOnScreen(&window));
    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("a"));
    // Ctrl+Tab types a tab character into the text.
    QTest::keyClick(editor, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(editor->toPlainText(), QStringLiteral("a\t"));
    QTest::keyClick(editor, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), other);
    QTest::keyClick(other, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), editor);
    // Backtab (Shift+Tab) also leaves the editor without typing. The text stays "a" followed by
    // the one tab typed earlier.
    QTest::keyClick(editor, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), other);
    QCOMPARE(editor->toPlainText(), QStringLiteral("a\t"));
}

QTEST_MAIN(TestEditors)
#include "tst_editors.moc"
