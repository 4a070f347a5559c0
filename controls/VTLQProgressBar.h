#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControl.h"
#include "VTLQControlBaseImpl.h"

#include <QProgressBar>

namespace VTLQtLib {

// Progress bar skin: a background, the fill up to the value and the value as "42%". It
// follows no mouse and looks the same when disabled.
class VTLQTLIB_EXPORT VTLQProgressBarImpl : public VTLQControlImpl<QProgressBar> {
public:
    static constexpr bool kShowsDisabledLook = false;

    explicit VTLQProgressBarImpl(QWidget* owner);

    VTLQStyleSlotTable styleSlots() override;
    VTLQKeyTable attributes() override;
    void draw(QPainter* painter, const QRect& rect) override;

    // The filled part of `rect` for the current value.
    QRect fillRect(const QRect& rect) const;

    bool showText = false;
    VTLQFontStyle textStyle;
    VTLQImageStyle backgroundStyle;
    VTLQImageStyle fillStyle;
};

// A QProgressBar drawn entirely from its skin.
class VTLQTLIB_EXPORT VTLQProgressBar : public VTLQControl<QProgressBar, VTLQProgressBarImpl> {
    Q_OBJECT
public:
    explicit VTLQProgressBar(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qtprogressbar"); }
};

} // namespace VTLQtLib
