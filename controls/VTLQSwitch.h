#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControl.h"
#include "VTLQControlBaseImpl.h"

#include <QSize>
#include <QWidget>

#include <array>

class QVariantAnimation;

namespace VTLQtLib {

class VTLQSwitch;

// A track with a knob that slides to the other end when pressed, and a caption on the side
// the knob has left. The on/off state changes when the knob arrives.
class VTLQTLIB_EXPORT VTLQSwitchImpl : public VTLQControlImpl<VTLQSwitch> {
public:
    static constexpr unsigned kForwardedEvents =
        ForwardPress | ForwardRelease | ForwardEnter | ForwardLeave | ForwardKeyPress | ForwardResize;
    static constexpr unsigned kSuppressedQtEvents = kForwardedEvents;
    static constexpr QAccessible::Role kAccessibleRole = QAccessible::Button;

    explicit VTLQSwitchImpl(QWidget* owner);

    VTLQStyleSlotTable styleSlots() override;
    VTLQKeyTable attributes() override;
    void draw(QPainter* painter, const QRect& rect) override;
    void onMousePress(QMouseEvent* event) override;
    // Space slides the knob as a press does; other keys go to the parent.
    void onKeyPress(QKeyEvent* event) override;
    // Outside a slide the knob stays at the end of the state, whatever the width.
    void onResize(QResizeEvent* event) override;
    // The caption shown: the one on the side the knob has left.
    QString caption() const override;
    // A toggle: checkable, checked while on.
    void addAccessibleState(QAccessible::State& state) const override;

    bool isSliding() const;
    // How far the knob travels between its two ends.
    int travel() const;
    QRect knobRect() const;
    QRect leftCaptionRect() const;
    QRect rightCaptionRect() const;
    // Ends a running slide and puts the knob at the end of the new state at once.
    void setOn(bool newOn);

    int knobOffset = -1; // from the left margin; -1 until the first paint places the knob
    int margin = 2;
    bool showText = true;
    bool on = true;     // knob at the right end
    int duration = 300; // of a slide, in milliseconds
    QString leftText = QStringLiteral("On");
    QString rightText = QStringLiteral("Off");
    QSize knobSize{25, 25};
    VTLQImageStyle track;
    std::array<VTLQImageStyle, 4> knobStyles; // by control state
    VTLQFontStyle leftTextStyle;
    VTLQFontStyle rightTextStyle;
    QVariantAnimation* animation; // a child of the switch widget

private:
    void slide();
    // Emits toggled and tells assistive technology that the checked state changed.
    void announceToggle();
    void knobMoved(const QVariant& offset);
    void knobArrived();
};

class VTLQTLIB_EXPORT VTLQSwitch : public VTLQControl<QWidget, VTLQSwitchImpl> {
    Q_OBJECT
public:
    explicit VTLQSwitch(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qtswitch"); }

    bool isOn() const;
    // Switches without a slide; toggled follows when the state changes.
    void setOn(bool on);

signals:
    // The knob has arrived at the other end, or setOn changed the state.
    void toggled(bool on);
};

} // namespace VTLQtLib
