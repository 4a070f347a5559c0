/*
 * Scroll bar style with no base style of its own, so QProxyStyle falls back to the application's
 * default style. Sub-element and sub-control rectangles come straight from QCommonStyle, skipping
 * that base; pixel metrics still go through it.
 */
#include "CScrollBarStyle.h"

namespace VTLQtLib {

CScrollBarStyle::CScrollBarStyle() : QProxyStyle(static_cast<QStyle*>(nullptr)) {}

CScrollBarStyle& CScrollBarStyle::instance()
{
    // Built on first call and shared by every caller for the rest of the process.
    static CScrollBarStyle* const style = new CScrollBarStyle;
    return *style;
}

QRect CScrollBarStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    return QCommonStyle::subElementRect(element, option, widget);
}

QRect CScrollBarStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                      SubControl subControl, const QWidget* widget) const
{
    return QCommonStyle::subControlRect(control, option, subControl, widget);
}

int CScrollBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace VTLQtLib
