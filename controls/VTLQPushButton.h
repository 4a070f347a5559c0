/*
 * Declares the push button's skin. The Impl holds the per-state styles and the icon settings that
 * attributes() binds to a description and draw() reads.
 */
#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControl.h"
#include "VTLQControlBaseImpl.h"

#include <QPushButton>

namespace VTLQtLib {

// Push button skin: one image and one font style per state, an icon and a hover icon.
class VTLQTLIB_EXPORT VTLQPushButtonImpl : public VTLQControlImpl<QPushButton> {
public:
    static constexpr unsigned kForwardedEvents = ForwardMouse;

    explicit VTLQPushButtonImpl(QWidget* owner);

    VTLQStyleSlotTable styleSlots() override;
    VTLQKeyTable attributes() override;
    void draw(QPainter* painter, const QRect& rect) override;
    QString caption() const override;

    bool hasIcon = true;
    bool showText = true;
    QString iconPath;
    QString hotIconPath;
    VTLQIconPlacement iconPlacement;
    // Caption offsets, passed through boundedOffset before drawing.
    int textX = 0;
    int textY = 0;
    // Indexed by the button's state; index 3 starts with an empty image style.
    std::array<VTLQImageStyle, 4> imageStyles;
    std::array<VTLQFontStyle, 4> fontStyles;
};

class VTLQTLIB_EXPORT VTLQPushButton : public VTLQControl<QPushButton, VTLQPushButtonImpl> {
    Q_OBJECT
public:
    explicit VTLQPushButton(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qtbutton"); }
};

} // namespace VTLQtLib
