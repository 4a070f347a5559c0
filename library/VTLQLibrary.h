#pragma once

#include <QString>

namespace VTLQtLib {

// One-time start-up of the library, before the QApplication exists: installs the
// application style, registers the standard control types, detects designer mode and
// draws the built-in images. A second call changes nothing.
void initializeLibrary();
bool isLibraryInitialized();

// True when the executable belongs to the design tool or its emulator, or a tool asked for
// designer mode; controls that offer sample content fill themselves with it then.
bool isDesignerMode();
// Switches designer mode on for the rest of the process (it is never switched off), as
// when the executable is the design tool's. Tools that preview designs call it before
// building windows.
void switchOnDesignerMode();
// The designer-mode test applied to `executablePath`; a path that matches switches the
// mode on, any other leaves it as it was.
void detectDesignerMode(const QString& executablePath);

// Registers the standard control types in the registry (the registration table).
void registerStandardControls();

} // namespace VTLQtLib
