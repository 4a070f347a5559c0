#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControlBaseImpl.h"

#include <QAbstractButton>

namespace VTLQtLib {

// The skin that check boxes and radio buttons share: backgrounds by state and checked
// state, a text style per checked state, icons by checked state and hover.
class VTLQTLIB_EXPORT VTLQToggleSkinImpl : public VTLQControlImpl<QAbstractButton> {
public:
    enum Checked { Unchecked = 0, IsChecked = 1 };

    static constexpr unsigned kForwardedEvents = ForwardMouse;

    explicit VTLQToggleSkinImpl(QWidget* owner);

    // "attr" keys both controls read; `ignoreNegativeAlignment` skips an alignment of -1.
    VTLQKeyTable toggleAttributes(bool ignoreNegativeAlignment);
    bool isChecked() const;
    const VTLQImageStyle& background() const;
    const VTLQFontStyle& textStyle() const;
    QString buttonText() const;
    QString caption() const override;

    QString iconName;
    QString hoverIconName;
    QString checkedIconName;
    QString checkedHoverIconName;
    VTLQIconPlacement iconPlacement{0, 0, 0, 1};
    bool showIcon = true;
    bool showText = true;
    std::array<VTLQFontStyle, 2> textStyles;                  // unchecked, checked
    std::array<std::array<VTLQImageStyle, 4>, 2> backgrounds; // unchecked, checked; by state
};

} // namespace VTLQtLib
