#pragma once

#include <QString>

#include <cstdio>

namespace VTLQtTools {

// Exit codes of vtlq-package.
enum ExitCode {
    kPackageLoaded = 0,    // loadPackage returned true
    kPackageNotLoaded = 1, // loadPackage returned false
    kUsageError = 2,       // bad command line, or a file that cannot be read
};

struct DoctorOptions {
    QString packagePath;
    bool listStyles = false;
};

// Why the library could not read `path` as a package file, or an empty text when it can.
QString unreadableReason(const QString& path);

// Loads the package as the program does and writes the listing to `out` and every problem
// to `err`. Answers the exit code.
int examinePackage(const DoctorOptions& options, std::FILE* out, std::FILE* err);

} // namespace VTLQtTools
