#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControl.h"
#include "VTLQToggleSkin.h"

#include <QCheckBox>

namespace VTLQtLib {

// Check box skin; clicks go through the toolkit's check box handling.
class VTLQTLIB_EXPORT VTLQCheckBoxImpl : public VTLQToggleSkinImpl {
public:
    explicit VTLQCheckBoxImpl(QWidget* owner);

    VTLQStyleSlotTable styleSlots() override;
    VTLQKeyTable attributes() override;
    void draw(QPainter* painter, const QRect& rect) override;

    std::array<QString, 2> disabledIconNames; // unchecked, checked

protected:
    void elementRead() override;

private:
    QString currentIconName() const;
    int iconSpace(QPainter* painter) const;
};

class VTLQTLIB_EXPORT VTLQCheckBox : public VTLQControl<QCheckBox, VTLQCheckBoxImpl> {
    Q_OBJECT
public:
    explicit VTLQCheckBox(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qtcheckbox"); }

protected:
    // The whole skinned rectangle takes clicks, not only the toolkit's indicator and text.
    bool hitButton(const QPoint& pos) const override;
};

} // namespace VTLQtLib
