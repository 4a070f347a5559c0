#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include <QString>

namespace VTLQtLib {

// The full path of the running executable, read into a 256-byte buffer as the Windows
// module-file-name call does: a longer path arrives cut to 255 bytes.
VTLQTLIB_EXPORT QString executablePath();

} // namespace VTLQtLib
