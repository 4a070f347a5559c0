#pragma once

#include <QString>

namespace VTLQtLib {

// The full path of the running executable, read into a 256-byte buffer as the Windows
// module-file-name call does: a longer path arrives cut to 255 bytes.
QString executablePath();

} // namespace VTLQtLib
