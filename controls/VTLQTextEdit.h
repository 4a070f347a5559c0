#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControl.h"
#include "VTLQEditorSkin.h"
#include "VTLQScrollBarPair.h"

#include <QTextEdit>

namespace VTLQtLib {

class VTLQTextEdit;

// Text edit skin: painted on the text edit itself, under its transparent viewport, where
// the toolkit draws the text; the two skinned scroll bars come from "scrollbar" children.
class VTLQTLIB_EXPORT VTLQTextEditImpl : public VTLQControlImpl<VTLQTextEdit, VTLQEditorSkinImpl> {
public:
    // The skin is the text edit's own painting; the viewport shows the toolkit's text.
    static constexpr VTLQPaintTarget kPaintTarget = VTLQPaintTarget::Frame;
    static constexpr bool kImplMayTakeKeyPress = true;

    explicit VTLQTextEditImpl(QWidget* owner);

    // The element, then its scroll bar sub-objects.
    bool readElement(const Json::Value& element) override;
    VTLQKeyTable attributes() override;
    // Tab moves the focus on, so Ctrl+Tab types the tab character.
    bool takeKeyPress(QKeyEvent* event) override;

    VTLQScrollBarPair scrollBars;

protected:
    bool isEmpty() const override;
    void elementRead() override;
};

class VTLQTLIB_EXPORT VTLQTextEdit : public VTLQControl<QTextEdit, VTLQTextEditImpl> {
    Q_OBJECT
public:
    explicit VTLQTextEdit(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qttext"); }

    // Keeps the text this far inside the skin. Contents margins would not do: a frame resets
    // them to its own width whenever it lays itself out.
    void setTextMargins(const QMargins& margins);
};

} // namespace VTLQtLib
