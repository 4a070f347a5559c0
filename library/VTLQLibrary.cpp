#include "VTLQLibrary.h"

#include "CScrollBarStyle.h"
#include "VTLQAccessibleControl.h"
#include "VTLQPlatform.h"
#include "VTLQResourceManager.h"

#include <QApplication>

namespace VTLQtLib {

namespace {
bool libraryInitialized = false;
bool designerMode = false;

const char* const kDesignerExecutables[] = {"VantrelQtEmulator", "Corvantix"};
} // namespace

void detectDesignerMode(const QString& executablePath)
{
    for (const char* name : kDesignerExecutables) {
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

bool isLibraryInitialized()
{
    return libraryInitialized;
}

void initializeLibrary()
{
    if (libraryInitialized)
        return;
    QApplication::setStyle(&CScrollBarStyle::instance());
    registerStandardControls();
    QAccessible::installFactory(&VTLQAccessibleControl::create);
    detectDesignerMode(executablePath());
    VTLQResourceManager::instance().createDefaultImages();
    libraryInitialized = true;
}

} // namespace VTLQtLib
