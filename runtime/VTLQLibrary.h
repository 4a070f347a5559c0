#pragma once

#include <QString>

namespace VTLQtLib {

// One-time start-up of the library, before the QApplication exists: installs the
// application style, registers the standard control types, detects designer mode and
// draws the built-in images. A second call changes nothing.
void initializeLibrary();
bool isLibraryInitialized();

// True when the executable belongs to the design tool or its emulator.
bool isDesignerMode();
// The designer-mode test applied to `executablePath`; a path that matches switches the
// mode on, any other leaves it as it was.
void detectDesignerMode(const QString& executablePath);

// Registers the standard control types in the registry (the registration table).
void registerStandardControls();

} // namespace VTLQtLib
