#pragma once

#include "VTLQControl.h"
#include "VTLQToggleSkin.h"

#include <QRadioButton>

namespace VTLQtLib {

// Radio button skin; presses and releases bypass the toolkit's button handling: a click
// sets the opposite checked state itself, so the toolkit's automatic exclusivity decides
// what changes.
class VTLQRadioButtonImpl : public VTLQToggleSkinImpl {
public:
    static constexpr unsigned kSuppressedQtEvents = ForwardPress | ForwardRelease;

    explicit VTLQRadioButtonImpl(QWidget* owner);

    VTLQStyleSlotTable styleSlots() override;
    VTLQAttributeTable attributes() override;
    void draw(QPainter* painter, const QRect& rect) override;
    void onMouseRelease(QMouseEvent* event) override;

private:
    QString currentIconName() const;
};

class VTLQRadioButton : public VTLQControl<QRadioButton, VTLQRadioButtonImpl> {
    Q_OBJECT
public:
    explicit VTLQRadioButton(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qtradiobox"); }
};

} // namespace VTLQtLib
