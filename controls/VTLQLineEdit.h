#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControl.h"
#include "VTLQEditorSkin.h"

#include <QLineEdit>

namespace VTLQtLib {

// Line edit skin, with a password mode and a shortcut-capture mode in which typing a key
// combination writes its name (CTRL+ALT+S, F5) instead of editing.
class VTLQTLIB_EXPORT VTLQLineEditImpl : public VTLQControlImpl<QLineEdit, VTLQEditorSkinImpl> {
public:
    static constexpr bool kImplMayTakeKeyPress = true;

    explicit VTLQLineEditImpl(QWidget* owner);

    VTLQKeyTable attributes() override;
    // Takes the keys a hidden text blocks, and every key in shortcut mode.
    bool takeKeyPress(QKeyEvent* event) override;

    bool shortcutMode = false;

protected:
    bool isEmpty() const override;
    void elementRead() override;

private:
    void captureShortcut(const QKeyEvent* event);
};

class VTLQTLIB_EXPORT VTLQLineEdit : public VTLQControl<QLineEdit, VTLQLineEditImpl> {
    Q_OBJECT
public:
    explicit VTLQLineEdit(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qtdedit"); }
};

} // namespace VTLQtLib
