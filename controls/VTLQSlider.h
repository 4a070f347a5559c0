#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "CScrollBarStyle.h"
#include "VTLQControl.h"
#include "VTLQPartsImpl.h"

#include <QSlider>

namespace VTLQtLib {

class VTLQSlider;

// Slider skin: a groove, the fill before the value and a thumb with a skin per state. The
// thumb follows the mouse as one hit-tested part; the control itself is only ever normal
// or disabled.
class VTLQTLIB_EXPORT VTLQSliderImpl : public VTLQPartsImpl<VTLQSlider> {
public:
    static constexpr unsigned kForwardedEvents =
        ForwardPress | ForwardRelease | ForwardMove | ForwardEnter | ForwardLeave;

    explicit VTLQSliderImpl(QWidget* owner);

    VTLQStyleSlotTable styleSlots() override;
    VTLQKeyTable attributes() override;
    void draw(QPainter* painter, const QRect& rect) override;
    void onEnter(VTLQEnterEvent* event) override;
    void onLeave(QEvent* event) override;
    void previewState(int state) override;

    // The thumb's state: its mouse state, or Disabled.
    int thumbState() const;

    VTLQImageStyle grooveStyle;
    VTLQImageStyle fillStyle;
    std::array<VTLQImageStyle, 4> thumbStyles;
    int channelSize = 10;
    int thumbW = 20;
    int thumbH = 20;

private:
    void drawChannel(QPainter* painter, const QRect& rect);
};

// A QSlider drawn entirely from its skin; the application style gives its handle the
// thumb's size.
class VTLQTLIB_EXPORT VTLQSlider : public VTLQControl<QSlider, VTLQSliderImpl>, public VTLQSliderThumbSource {
    Q_OBJECT
public:
    explicit VTLQSlider(QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Horizontal);
    QString typeName() override { return QStringLiteral("qtslider"); }

    QSize thumbSize() const override;
    // The handle as the current style places it for the current position.
    QRect handleRect() const;
};

} // namespace VTLQtLib
