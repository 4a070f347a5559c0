/*
 * Reads a chart skin's properties and one image style from a JSON element, then paints that image.
 */
#include "VTLQChartSkin.h"

#include "VTLQPainting.h"

namespace VTLQtLib {

VTLQChartSkinImpl::VTLQChartSkinImpl(QWidget* owner) : VTLQControlBaseImpl(owner) {}

bool VTLQChartSkinImpl::readElement(const Json::Value& element)
{
    const bool loaded = loadProperties(element);
    readStyles(element, {VTLQStyleSlot::single(0, imageStyle)});
    // Only property loading decides the result.
    return loaded;
}

void VTLQChartSkinImpl::draw(QPainter* painter, const QRect& rect)
{
    drawImageStyle(painter, imageStyle, rect);
}

} // namespace VTLQtLib
