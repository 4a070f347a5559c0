/*
 * Wraps the high-DPI setup and mouse-position calls whose Qt 5 and Qt 6 forms differ, choosing by
 * QT_VERSION when compiled.
 */
#include "VTLQQtCompat_p.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace VTLQtLib {

void enableHighDpiScaling()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
#endif
}

QPoint globalPositionOf(const QMouseEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event->globalPosition().toPoint();
#else
    return event->globalPos();
#endif
}

} // namespace VTLQtLib
