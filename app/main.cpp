// Panoptra: start-up of the library, then the dashboard window until it closes.
#include "VTLQApplicationTypes.h"
#include "VTLQLibrary.h"
#include "VTLQResourceManager.h"
#include "VTLQtPanoptra.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    VTLQtLib::initializeLibrary();
    registerApplicationTypes();
    // Without a package every lookup falls back to loose files in the working directory.
    VTLQtLib::VTLQResourceManager::instance().loadPackage(QStringLiteral("Panoptra.data"));

    QApplication application(argc, argv);
    VTLQtPanoptra window(nullptr);
    window.show();
    return QApplication::exec();
}
