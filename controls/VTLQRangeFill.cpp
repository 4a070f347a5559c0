#include "VTLQRangeFill_p.h"

#include <QtGlobal>

namespace VTLQtLib {

int rangeFillLength(int length, int value, int minimum, int maximum)
{
    const qint64 span = qint64(maximum) - minimum;
    if (span <= 0 || length <= 0)
        return 0;
    const qint64 reached = qBound<qint64>(0, qint64(value) - minimum, span);
    // Integer arithmetic truncates the exact product, where floating point could fall short.
    return int(qint64(length) * reached / span);
}

} // namespace VTLQtLib
