/*
 * Runs the library's start-up steps once, guarded by a file-local flag that is set only after
 * every step has run; isLibraryInitialized reports that flag.
 */
#include "VTLQLibrary.h"

#include "CScrollBarStyle.h"
#include "VTLQAccessibleControl_p.h"
#include "VTLQPlatform.h"
#include "VTLQResourceManager.h"

#include <QApplication>

namespace VTLQtLib {

namespace {
bool libraryInitialized = false;
} // namespace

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
    // Set last, so isLibraryInitialized answers true only once the default images exist.
    libraryInitialized = true;
}

} // namespace VTLQtLib
