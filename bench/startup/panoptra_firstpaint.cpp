// The panoptra start-up, unchanged, ending at the first paint of the dashboard.
#include "FirstPaint.h"
#include "VTLQStartup.h"
#include "VTLQtPanoptra.h"

int main(int argc, char* argv[])
{
    VTLQStartupHooks hooks;
    hooks.beforeShow = [](VTLQtPanoptra& window) { exitOnFirstPaint(&window); };
    return runPanoptra(argc, argv, hooks);
}
