#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQDesignerMode.h"

namespace VTLQtLib {

// One-time start-up of the library, before the QApplication exists: installs the
// application style, registers the standard control types, detects designer mode and
// draws the built-in images. A second call changes nothing.
VTLQTLIB_EXPORT void initializeLibrary();
VTLQTLIB_EXPORT bool isLibraryInitialized();

// Registers the standard control types in the registry (the registration table).
VTLQTLIB_EXPORT void registerStandardControls();

} // namespace VTLQtLib
