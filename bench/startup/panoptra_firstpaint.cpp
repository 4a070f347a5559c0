// The panoptra start-up, unchanged, ending at the first paint of the dashboard.
#include "FirstPaint.h"
#include "VTLQApplicationTypes.h"
#include "VTLQLibrary.h"
#include "VTLQResourceManager.h"
#include "VTLQtPanoptra.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    VTLQtLib::initializeLibrary();
    registerApplicationTypes();
    VTLQtLib::VTLQResourceManager::instance().loadPackage(QStringLiteral("Panoptra.data"));
    QApplication application(argc, argv);
    VTLQtPanoptra window(nullptr);
    exitOnFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
