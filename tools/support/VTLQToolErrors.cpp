/*
 * Turns an exception escaping a tool's work into one stderr line and an exit status: runGuarded
 * calls the work and catches anything, and exceptionProblem rethrows the caught exception to sort
 * it by type and build the text.
 */
#include "VTLQToolErrors.h"

#include <cstdio>
#include <stdexcept>

namespace VTLQtTools {

QString exceptionProblem(std::exception_ptr thrown)
{
    try {
        std::rethrow_exception(thrown);
    } catch (const std::exception& e) {
        const QString what = QString::fromLocal8Bit(e.what());
        // Only a message containing "stackLimit" is read as too-deep JSON; the original text is
        // kept in brackets.
        if (what.contains(QLatin1String("stackLimit")))
            return QStringLiteral("nesting too deep: the JSON reader gives up past 1000 levels of arrays and "
                                  "objects (%1)")
                .arg(what);
        return QStringLiteral("the library stopped with an exception: %1").arg(what);
    } catch (...) {
        return QStringLiteral("the library stopped with an exception of an unknown kind");
    }
}

int runGuarded(const char* toolName, int failedExit, int (*run)(int, char**), int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (...) {
        const QString problem = exceptionProblem(std::current_exception());
        std::fprintf(stderr, "%s: error: %s\n", toolName, problem.toUtf8().constData());
        return failedExit;
    }
}

} // namespace VTLQtTools
