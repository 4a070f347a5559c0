#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControl.h"
#include "VTLQToggleSkin.h"

#include <QRadioButton>

namespace VTLQtLib {

// Radio button skin; presses and releases bypass the toolkit's button handling: a click
// checks the button itself and the toolkit's automatic exclusivity unchecks its siblings.
// A click on a checked button changes nothing.
class VTLQTLIB_EXPORT VTLQRadioButtonImpl : public VTLQToggleSkinImpl {
public:
    static constexpr unsigned kSuppressedQtEvents = ForwardPress | ForwardRelease;

    explicit VTLQRadioButtonImpl(QWidget* owner);

    VTLQStyleSlotTable styleSlots() override;
    VTLQKeyTable attributes() override;
    void draw(QPainter* painter, const QRect& rect) override;
    void onMouseRelease(QMouseEvent* event) override;

private:
    QString currentIconName() const;
};

class VTLQTLIB_EXPORT VTLQRadioButton : public VTLQControl<QRadioButton, VTLQRadioButtonImpl> {
    Q_OBJECT
public:
    explicit VTLQRadioButton(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qtradiobox"); }

protected:
    // The whole skinned rectangle takes clicks, not only the toolkit's indicator and text.
    bool hitButton(const QPoint& pos) const override;
};

} // namespace VTLQtLib
