#pragma once

#include <QByteArray>
#include <QSize>
#include <QVector>

namespace VTLQtLib {

// The pixel sizes that the images inside an ICO or CUR file claim in their own headers (an
// embedded PNG's IHDR, an embedded bitmap's info header). An image reader reports the
// directory's one-byte sizes for such a file, at most 256, and then decodes each embedded
// image at the size its own header claims. Empty for anything that is no icon directory.
QVector<QSize> embeddedIconSizes(const QByteArray& bytes);

} // namespace VTLQtLib
