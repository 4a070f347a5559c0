#pragma once

#include "VTLQRenderOptions.h"

#include <cstdio>

namespace VTLQtTools {

// Starts the library as the program does, loads the package, builds the window description
// offscreen in a VTLQWindow, shows it and writes the picture and/or the control listing
// (to `out`). Every problem goes to `err`, one line each. Answers the exit code.
int renderDescription(const RenderOptions& options, std::FILE* out, std::FILE* err);

} // namespace VTLQtTools
