#pragma once

#include "VTLQControl.h"
#include "VTLQEditorSkin.h"
#include "VTLQScrollBarPair.h"

#include <QTextEdit>

namespace VTLQtLib {

class VTLQTextEdit;

// Text edit skin: painted on the text edit itself, under its transparent viewport, where
// the toolkit draws the text; the two skinned scroll bars come from "scrollbar" children.
class VTLQTextEditImpl : public VTLQControlImpl<VTLQTextEdit, VTLQEditorSkinImpl> {
public:
    // The viewport shows the toolkit's text only; the skin is the widget's own painting.
    static constexpr VTLQPaintMode kPaintMode = VTLQPaintMode::Toolkit;

    explicit VTLQTextEditImpl(QWidget* owner);

    // The element, then its scroll bar sub-objects.
    bool readElement(const Json::Value& element) override;
    VTLQKeyTable attributes() override;

    VTLQScrollBarPair scrollBars;

protected:
    bool isEmpty() const override;
    void elementRead() override;
};

class VTLQTextEdit : public VTLQControl<QTextEdit, VTLQTextEditImpl> {
    Q_OBJECT
public:
    explicit VTLQTextEdit(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qttext"); }

    // Keeps the text this far inside the skin. Contents margins would not do: a frame resets
    // them to its own width whenever it lays itself out.
    void setTextMargins(const QMargins& margins);

protected:
    // The widget's own paint events, which a scroll area does not pass to paintEvent.
    bool event(QEvent* event) override;
};

} // namespace VTLQtLib
