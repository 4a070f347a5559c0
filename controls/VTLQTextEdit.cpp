#include "VTLQTextEdit.h"

#include "VTLQControlDefinitions.h"

#include <QKeyEvent>

namespace VTLQtLib {

template class VTLQControl<QTextEdit, VTLQTextEditImpl>;

VTLQTextEditImpl::VTLQTextEditImpl(QWidget* owner) : VTLQControlImpl(owner) {}

bool VTLQTextEditImpl::readElement(const Json::Value& element)
{
    const bool loaded = VTLQEditorSkinImpl::readElement(element);
    scrollBars.readSubObjects(element, kTextEditScrollBars);
    return loaded;
}

VTLQKeyTable VTLQTextEditImpl::attributes()
{
    using Key = VTLQKey;
    return withMarginAttributes({
        Key::utf8With("text", [this](const QString& text) { owner()->setText(text); }).described("", "initial text"),
        Key::text("tip", tip).described("", "hint shown while the editor is empty"),
    });
}

// The margins start at 0, so an "attr" without them resets all four, as a description means.
void VTLQTextEditImpl::elementRead()
{
    owner()->setTextMargins(margins());
}

bool VTLQTextEditImpl::takeKeyPress(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Tab || event->modifiers() != Qt::ControlModifier || owner()->isReadOnly())
        return false;
    owner()->insertPlainText(QStringLiteral("\t"));
    return true;
}

bool VTLQTextEditImpl::isEmpty() const
{
    return owner()->document()->isEmpty();
}

// No style sheet makes the viewport transparent: a sheet on the text edit would reach its
// skinned bars too.
VTLQTextEdit::VTLQTextEdit(QWidget* parent) : VTLQControl(parent)
{
    setFrameStyle(QFrame::NoFrame);
    setTabChangesFocus(true);
    viewport()->setAutoFillBackground(false);
    d()->scrollBars = VTLQScrollBarPair::install(this);
    connect(this, &QTextEdit::textChanged, d(), [this] { d()->textChanged(); });
}

void VTLQTextEdit::setTextMargins(const QMargins& margins)
{
    setViewportMargins(margins);
}

} // namespace VTLQtLib
