/*
 * Gives the running executable's full path, from the Windows module-file-name call or elsewhere
 * from the /proc/self/exe link.
 */
#include "VTLQPlatform.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace VTLQtLib {

namespace {
constexpr int kPathBufferSize = 256;
}

QString executablePath()
{
    char path[kPathBufferSize] = {};
#ifdef Q_OS_WIN
    GetModuleFileNameA(nullptr, path, kPathBufferSize);
    path[kPathBufferSize - 1] = '\0';
#else
    const ssize_t length = readlink("/proc/self/exe", path, kPathBufferSize - 1);
    // readlink writes no terminator, and a failed read returns -1, so that case leaves an empty
    // string.
    path[length > 0 ? length : 0] = '\0';
#endif
    return QString::fromLocal8Bit(path);
}

} // namespace VTLQtLib
