/*
 * Holds one process-wide designer-mode flag, set by detectDesignerMode when the executable path
 * contains either of two names, or set directly by switchOnDesignerMode.
 */
#include "VTLQDesignerMode.h"

namespace VTLQtLib {

namespace {
bool designerMode = false;

const char* const kDesignerExecutables[] = {"VantrelQtEmulator", "Corvantix"};
} // namespace

void detectDesignerMode(const QString& executablePath)
{
    for (const char* name : kDesignerExecutables) {
        // A case-sensitive substring test, so the name may appear anywhere in the path.
        if (executablePath.contains(QLatin1String(name), Qt::CaseSensitive)) {
            switchOnDesignerMode();
            return;
        }
    }
}

bool isDesignerMode()
{
    return designerMode;
}

void switchOnDesignerMode()
{
    designerMode = true;
}

} // namespace VTLQtLib
