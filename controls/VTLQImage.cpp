#include "VTLQImage.h"

#include "VTLQControlDefinitions.h"
#include "VTLQJson.h"
#include "VTLQPainting.h"
#include "VTLQResourceManager.h"

#include <QPainter>

namespace VTLQtLib {

template class VTLQControl<QWidget, VTLQImageImpl>;

VTLQImageImpl::VTLQImageImpl(QWidget* owner) : VTLQControlBaseImpl(owner) {}

bool VTLQImageImpl::readElement(const Json::Value& element)
{
    const bool loaded = loadProperties(element);
    if (const Json::Value* attr = jsonMember(element, "attr")) {
        jsonReadUtf8(*attr, "path", path);
        jsonReadBool(*attr, "fill", fill);
    }
    return loaded;
}

void VTLQImageImpl::onPaint(QWidget* target, QPaintEvent*)
{
    QPainter painter(target);
    draw(&painter, QRect(0, 0, target->width(), target->height()));
}

void VTLQImageImpl::draw(QPainter* painter, const QRect& rect)
{
    const QImage* image = VTLQResourceManager::instance().image(path);
    if (!image || image->isNull())
        return;
    if (fill) {
        painter->drawImage(rect, *image);
        return;
    }
    const QPoint origin(alignedPosition(hor, 0, rect.width(), image->width()),
                        alignedPosition(ver, 0, rect.height(), image->height()));
    painter->drawImage(origin, *image);
}

VTLQImage::VTLQImage(QWidget* parent) : VTLQControl(parent) {}

} // namespace VTLQtLib
