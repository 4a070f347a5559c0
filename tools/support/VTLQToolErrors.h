#pragma once

#include <QString>

#include <exception>

namespace VTLQtTools {

// What an exception that a library threw means to the designer: JSON nested too deep for the
// reader (jsoncpp gives up past 1000 levels of arrays and objects by throwing), or the
// exception's own text. `thrown` must hold an exception.
QString exceptionProblem(std::exception_ptr thrown);

// Runs main's work `run`: any exception that escapes it is said on stderr as
// "TOOL: error: ..." and the tool ends with `failedExit` instead of terminating.
int runGuarded(const char* toolName, int failedExit, int (*run)(int, char**), int argc, char** argv);

} // namespace VTLQtTools
