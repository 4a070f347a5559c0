#pragma once

#include "VTLQControl.h"
#include "VTLQToggleSkin.h"

#include <QRadioButton>

namespace VTLQtLib {

// Radio button skin; a mouse click sets the opposite checked state itself, so the
// toolkit's automatic exclusivity decides what changes.
class VTLQRadioButtonImpl : public VTLQToggleSkinImpl {
public:
    explicit VTLQRadioButtonImpl(QWidget* owner);

    bool readElement(const Json::Value& element) override;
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

protected:
    // Presses and releases bypass the toolkit's button handling.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace VTLQtLib
