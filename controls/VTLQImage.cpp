/*
 * Image skin that fetches the image for the painter's device by path. It either stretches the
 * image over the whole rectangle or draws it at its logical size, placed by hor and ver.
 */
#include "VTLQImage.h"

#include "VTLQControlDefinitions.h"
#include "VTLQPainting.h"

#include <QPainter>

namespace VTLQtLib {

template class VTLQControl<QWidget, VTLQImageImpl>;

VTLQImageImpl::VTLQImageImpl(QWidget* owner) : VTLQControlBaseImpl(owner) {}

VTLQKeyTable VTLQImageImpl::attributes()
{
    return {VTLQKey::utf8("path", path).described("", "image shown"),
            VTLQKey::boolean("fill", fill).described("true", "the image is scaled to the control")};
}

void VTLQImageImpl::draw(QPainter* painter, const QRect& rect)
{
    const QImage* image = deviceImage(painter, path);
    // A missing or unloadable path draws nothing.
    if (!image || image->isNull())
        return;
    if (fill) {
        painter->drawImage(rect, *image);
        return;
    }
    const QSize size = logicalSize(*image);
    // Alignment is worked out separately on each axis from the logical image size and the
    // rectangle size.
    const QPoint origin(alignedPosition(hor, 0, rect.width(), size.width()),
                        alignedPosition(ver, 0, rect.height(), size.height()));
    painter->drawImage(origin, *image);
}

VTLQImage::VTLQImage(QWidget* parent) : VTLQControl(parent) {}

} // namespace VTLQtLib
