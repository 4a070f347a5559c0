#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include <QString>

namespace VTLQtLib {

// True when the executable belongs to the design tool or its emulator, or a tool asked for
// designer mode; controls that offer sample content fill themselves with it then.
VTLQTLIB_EXPORT bool isDesignerMode();
// Switches designer mode on for the rest of the process (it is never switched off), as
// when the executable is the design tool's. Tools that preview designs call it before
// building windows.
VTLQTLIB_EXPORT void switchOnDesignerMode();
// The designer-mode test applied to `executablePath`; a path that matches switches the
// mode on, any other leaves it as it was.
VTLQTLIB_EXPORT void detectDesignerMode(const QString& executablePath);

} // namespace VTLQtLib
