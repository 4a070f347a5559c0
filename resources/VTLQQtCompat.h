#pragma once

// What differs between Qt 5.15 and Qt 6 where the public headers or the applications meet it;
// VTLQQtCompat_p.h has the library's own helpers.

#include <VTLQtLib/vtlqtlib_export.h>

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QEnterEvent;
class QEvent;
QT_END_NAMESPACE

namespace VTLQtLib {

// What QWidget::enterEvent receives: a plain QEvent under Qt 5, a QEnterEvent under Qt 6.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
using VTLQEnterEvent = QEnterEvent;
#else
using VTLQEnterEvent = QEvent;
#endif

// Scales windows by the screens' device pixel ratio; call it before the QApplication exists.
// Qt 6 always scales, Qt 5 only with this.
VTLQTLIB_EXPORT void enableHighDpiScaling();

} // namespace VTLQtLib
