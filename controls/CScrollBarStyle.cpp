/*
 * Lays out complex controls and sub-elements with QCommonStyle's generic geometry instead of the
 * proxied platform style's, then adjusts two cases. A slider that implements VTLQSliderThumbSource
 * gets a handle rectangle and a slider length equal to its thumb size, with the handle centred
 * across the groove. A scroll area whose vertical bar is a VTLQScrollBar reports that bar's
 * size-hint width as the scroll-bar extent. Every other metric goes to QProxyStyle, and instance()
 * creates the single style lazily.
 */
#include "CScrollBarStyle.h"

#include "VTLQScrollBar.h"

#include <QAbstractScrollArea>
#include <QSlider>

namespace VTLQtLib {

// A null base style makes QProxyStyle use the application's default style as its base.
CScrollBarStyle::CScrollBarStyle() : QProxyStyle(static_cast<QStyle*>(nullptr)) {}

CScrollBarStyle& CScrollBarStyle::instance()
{
    // The function-local static creates the style once, on the first call, and this code never
    // deletes it.
    static CScrollBarStyle* const style = new CScrollBarStyle;
    return *style;
}

QRect CScrollBarStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    // Calls QCommonStyle directly, skipping QProxyStyle's forwarding to the base style, so
    // rectangles match on every platform.
    return QCommonStyle::subElementRect(element, option, widget);
}

namespace {

const VTLQSliderThumbSource* thumbSourceOf(const QWidget* widget)
{
    // The interface is not a QObject, so dynamic_cast is used; the result is null for widgets that
    // don't implement it.
    return dynamic_cast<const VTLQSliderThumbSource*>(widget);
}

bool isHorizontalSlider(const QWidget* widget)
{
    const auto* slider = qobject_cast<const QSlider*>(widget);
    // Anything that is not a QSlider counts as horizontal.
    return !slider || slider->orientation() == Qt::Horizontal;
}

// The skinned vertical bar of a scrollable control, or null.
const QScrollBar* skinnedBarOf(const QWidget* widget)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget);
    return area ? qobject_cast<const VTLQScrollBar*>(area->verticalScrollBar()) : nullptr;
}

} // namespace

QRect CScrollBarStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                      const QWidget* widget) const
{
    QRect rect = QCommonStyle::subControlRect(control, option, subControl, widget);
    const VTLQSliderThumbSource* source = thumbSourceOf(widget);
    // Only a slider's handle is changed, and only when the slider supplies a thumb size.
    if (control != CC_Slider || subControl != SC_SliderHandle || !source)
        return rect;
    const QSize thumb = source->thumbSize();
    // Example: a horizontal slider 30 high with a 10x20 thumb gets a handle at top (30-20)/2 = 5,
    // keeping the generic x.
    if (isHorizontalSlider(widget))
        rect.setRect(rect.x(), (widget->height() - thumb.height()) / 2, thumb.width(), thumb.height());
    else
        rect.setRect((widget->width() - thumb.width()) / 2, rect.y(), thumb.width(), thumb.height());
    return rect;
}

int CScrollBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const VTLQSliderThumbSource* source = thumbSourceOf(widget);
    if (metric == PM_SliderLength && source)
        return isHorizontalSlider(widget) ? source->thumbSize().width() : source->thumbSize().height();
    // Views measure the room their bars take with this metric: a skinned bar takes its own thickness.
    const QScrollBar* skinnedBar = metric == PM_ScrollBarExtent ? skinnedBarOf(widget) : nullptr;
    if (skinnedBar)
        return skinnedBar->sizeHint().width();
    return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace VTLQtLib
