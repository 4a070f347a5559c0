/*
 * Skins a QLineEdit whose description can hide the text as a password or turn the editor into a
 * shortcut recorder. takeKeyPress() sees each key first. Hidden text swallows select-all, copy and
 * paste. In shortcut mode every key is swallowed, and captureShortcut() writes the key's name into
 * the text instead of editing.
 */
#include "VTLQLineEdit.h"

#include "VTLQControlDefinitions.h"
#include "VTLQJson.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace VTLQtLib {

template class VTLQControl<QLineEdit, VTLQLineEditImpl>;

namespace {

// What a hidden text must not give away or take in.
const QKeySequence::StandardKey kPasswordBlockedKeys[] = {QKeySequence::SelectAll, QKeySequence::Paste,
                                                          QKeySequence::Copy};

struct ModifierName {
    Qt::KeyboardModifier modifier;
    const char* name;
};

// In the order they are written; Meta is never written.
const ModifierName kShortcutModifiers[] = {
    {Qt::ControlModifier, "CTRL"}, {Qt::AltModifier, "ALT"}, {Qt::ShiftModifier, "SHIFT"}};

bool isBlockedForPasswords(const QKeyEvent* event)
{
    for (QKeySequence::StandardKey key : kPasswordBlockedKeys) {
        if (event->matches(key))
            return true;
    }
    return false;
}

QString letterShortcut(const QKeyEvent* event)
{
    QStringList parts;
    for (const ModifierName& entry : kShortcutModifiers) {
        if (event->modifiers() & entry.modifier)
            parts << QLatin1String(entry.name);
    }
    parts << QChar('A' + (event->key() - Qt::Key_A));
    return parts.join(QLatin1Char('+'));
}

} // namespace

VTLQLineEditImpl::VTLQLineEditImpl(QWidget* owner) : VTLQControlImpl(owner) {}

VTLQKeyTable VTLQLineEditImpl::attributes()
{
    using Key = VTLQKey;
    auto password = [this](bool hidden) {
        if (hidden) {
            // Hidden text also loses its context menu. A false value changes nothing, so the
            // editor keeps its current echo mode.
            owner()->setContextMenuPolicy(Qt::NoContextMenu);
            owner()->setEchoMode(QLineEdit::Password);
        }
    };
    return withMarginAttributes({
        Key::utf8With("text", [this](const QString& text) { owner()->setText(text); }).described("", "initial text"),
        Key::booleanWith("ispassord", password).described("false", "the text is hidden as a password"),
        Key::text("tip", tip).described("", "hint shown while the editor is empty"),
        Key::boolean("shortcut", shortcutMode).described("false", "the editor records a key sequence"),
    });
}

// The margins start at 0, so an "attr" without them resets all four, as a description means.
void VTLQLineEditImpl::elementRead()
{
    owner()->setTextMargins(margins());
}

bool VTLQLineEditImpl::isEmpty() const
{
    return owner()->text().isEmpty();
}

bool VTLQLineEditImpl::takeKeyPress(QKeyEvent* event)
{
    // The password check comes first, so blocked keys are swallowed in either mode. Outside
    // shortcut mode, every other key goes on to the editor.
    if (owner()->echoMode() != QLineEdit::Normal && isBlockedForPasswords(event))
        return true;
    if (!shortcutMode)
        return false;
    captureShortcut(event);
    return true;
}

// Letters with their modifiers, function keys alone; Backspace and Delete clear; any other
// key changes nothing.
void VTLQLineEditImpl::captureShortcut(const QKeyEvent* event)
{
    const int key = event->key();
    // Letters and F-keys are consecutive Qt key codes, so offsets give the name. Ctrl+Shift+S
    // writes "CTRL+SHIFT+S", and Qt::Key_F5 writes "F5".
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        owner()->setText(letterShortcut(event));
    else if (key == Qt::Key_Backspace || key == Qt::Key_Delete)
        owner()->clear();
    else if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        owner()->setText(QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1));
}

VTLQLineEdit::VTLQLineEdit(QWidget* parent) : VTLQControl(parent)
{
    setFrame(false);
    // With d() as the context object, the connection ends when the Impl is destroyed.
    connect(this, &QLineEdit::textChanged, d(), [this] { d()->textChanged(); });
}

} // namespace VTLQtLib
