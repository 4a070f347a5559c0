// Panoptra: start-up of the library, then the dashboard window until it closes.
#include "VTLQStartup.h"

int main(int argc, char* argv[])
{
    return runPanoptra(argc, argv);
}
