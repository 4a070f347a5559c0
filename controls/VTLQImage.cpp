#include "VTLQImage.h"

#include "VTLQControl_impl.h"
#include "VTLQJson.h"
#include "VTLQResourceManager.h"

#include <QPainter>

namespace VTLQtLib {

template class VTLQControl<QWidget, VTLQImageImpl>;

namespace {

int alignedOffset(int code, int extent, int size)
{
    switch (code) {
    case 1: return (extent - size) / 2;
    case 2: return extent - size;
    default: return 0;
    }
}

} // namespace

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
    const QPoint origin(alignedOffset(hor, rect.width(), image->width()),
                        alignedOffset(ver, rect.height(), image->height()));
    painter->drawImage(origin, *image);
}

VTLQImage::VTLQImage(QWidget* parent) : VTLQControl(parent) {}

} // namespace VTLQtLib
