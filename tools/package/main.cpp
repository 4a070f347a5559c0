// vtlq-package: a package doctor for skin designers. Loads a resource package as the
// program does, lists what it holds and says what was left out and why.
#include "VTLQPackageDoctor.h"
#include "VTLQToolErrors.h"

#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

// Goes to stdout after --help and to stderr after the error line.
const char kUsage[] = "usage: vtlq-package [--styles] PACKAGE\n";

// Printed only for --help or -h, after the usage line.
const char kHelp[] = "Loads a resource package as the program does and lists its loaded entries, one per line\n"
                     "sorted by key: key, length in bytes and SHA-256 (hex), separated by tabs. Entries left out,\n"
                     "and why loading failed, go to stderr.\n"
                     "\n"
                     "  --styles   also list the image and font styles read from style.json, and (on stderr)\n"
                     "             the definitions that were ignored\n"
                     "\n"
                     "Exit status: 0 loaded, 1 loadPackage returned false, 2 usage error or unreadable file.\n";

// The three outcomes of parsing: go on, print help and exit 0, or report a usage error.
enum class Parse { Run, Help, Error };

// Reads the command line into `options`; `error` says what is wrong when it answers Error.
Parse parseArguments(const QStringList& arguments, VTLQtTools::DoctorOptions& options, QString& error)
{
    QStringList packages;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        // An argument is a package path when options have ended, when it has no leading '-', or
        // when it is "-" alone. So "-- --styles" names a package called "--styles".
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-"))
            packages << argument;
        else if (argument == QLatin1String("--"))
            optionsEnded = true;
        else if (argument == QLatin1String("--styles"))
            options.listStyles = true;
        else if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return Parse::Help;
        else {
            // Parsing stops at the first unknown option, so "--bogus --help" is an error while
            // "--help --bogus" prints help.
            error = QStringLiteral("unknown option %1").arg(argument);
            return Parse::Error;
        }
    }
    // Exactly one path is required; for example, two paths give "one PACKAGE expected, 2 given".
    if (packages.size() != 1) {
        error = packages.isEmpty() ? QStringLiteral("no PACKAGE given")
                                   : QStringLiteral("one PACKAGE expected, %1 given").arg(packages.size());
        return Parse::Error;
    }
    options.packagePath = packages.first();
    return Parse::Run;
}

int examine(int argc, char* argv[])
{
    QStringList arguments;
    // argv[0] is skipped; decodeName turns each argument into a QString as file names are decoded.
    for (int i = 1; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);

    VTLQtTools::DoctorOptions options;
    QString error;
    switch (parseArguments(arguments, options, error)) {
    case Parse::Help:
        std::fputs(kUsage, stdout);
        std::fputs(kHelp, stdout);
        // Help is not an error: exit status 0.
        return 0;
    case Parse::Error:
        // The error line and then the usage line both go to stderr, and the exit status is
        // kUsageError.
        std::fprintf(stderr, "vtlq-package: %s\n%s", error.toUtf8().constData(), kUsage);
        return VTLQtTools::kUsageError;
    case Parse::Run: break;
    }
    return VTLQtTools::examinePackage(options, stdout, stderr);
}

} // namespace

int main(int argc, char* argv[])
{
    return VTLQtTools::runGuarded("vtlq-package", VTLQtTools::kPackageNotLoaded, examine, argc, argv);
}
