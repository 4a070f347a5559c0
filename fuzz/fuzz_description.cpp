// Window description bytes through the program's loader into a frameless window on the
// offscreen platform, with every control type registered; the window is shown and painted.
#include "VTLQFuzzSupport.h"

#include "VTLQDescriptionLoader.h"
#include "VTLQWindow.h"

#include <QCoreApplication>

using namespace VTLQtLib;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    VTLQFuzz::startLibrary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    VTLQWindow window;
    loadWindowDescription(&window, VTLQFuzz::scratchFile(data, size));
    window.show();
    window.grab();
    QCoreApplication::processEvents();
    return 0;
}
