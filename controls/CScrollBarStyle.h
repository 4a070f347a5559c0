#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include <QProxyStyle>

#include <QSize>

namespace VTLQtLib {

// Implemented by the skinned slider: the size of its thumb skin, which the style gives
// the slider's handle.
class VTLQTLIB_EXPORT VTLQSliderThumbSource {
public:
    virtual ~VTLQSliderThumbSource() = default;
    virtual QSize thumbSize() const = 0;
};

// The application style: sub-control and sub-element rectangles come from QCommonStyle's
// generic layout, so skinned scroll bars have the same geometry on every platform style,
// a skinned slider's handle takes the size of its thumb skin, and a control with skinned
// scroll bars makes room for them by their own thickness.
class VTLQTLIB_EXPORT CScrollBarStyle : public QProxyStyle {
    Q_OBJECT
public:
    // The one instance, created on first request; QApplication::setStyle takes ownership.
    static CScrollBarStyle& instance();

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;

private:
    CScrollBarStyle();
};

} // namespace VTLQtLib
