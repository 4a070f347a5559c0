// vtlq-check: every problem of a skin (package or folder) and its window descriptions at
// once, one line each, for designers and CI.
#include "VTLQApplicationTypes.h"
#include "VTLQCheckReport.h"
#include "VTLQControlReference.h"
#include "VTLQControlRegistry.h"
#include "VTLQGuardedCheck.h"
#include "VTLQLibrary.h"
#include "VTLQNearNames.h"
#include "VTLQPackageReader.h"
#include "VTLQResourceManager.h"
#include "VTLQSkinCheck.h"
#include "VTLQToolErrors.h"
#include "VTLQToolMessages.h"

#include <QApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

using namespace VTLQtTools;

// kUsageError also covers a package or folder that cannot be read.
enum ExitCode { kClean = 0, kProblems = 1, kUsageError = 2 };

const char kUsage[] = "usage: vtlq-check [--package FILE | --dir FOLDER] [--strict] [DESCRIPTION...]\n"
                      "       vtlq-check --reference [TYPE]\n";

const char kHelp[] = "Checks a skin and its window descriptions as the program would load them and prints every\n"
                     "problem on stdout, one line each: FILE:LINE:COLUMN: JSON.PATH: error|warning: message\n"
                     "(problems of a package as a whole: FILE: error|warning: message). A clean skin prints nothing.\n"
                     "\n"
                     "  --package FILE   the resource package (default: Panoptra.data in the working directory)\n"
                     "  --dir FOLDER     the working directory; without a Panoptra.data in it, a folder holding\n"
                     "                   style.json is itself the skin, packed in memory as the build packs it\n"
                     "  --strict         warnings count as errors for the exit status; also reports siblings\n"
                     "                   that overlap and captions cut short\n"
                     "  DESCRIPTION      window descriptions to check (default: every .json of the package but\n"
                     "                   style.json)\n"
                     "  --reference      print, in Markdown, every key a description and style.json can hold and,\n"
                     "                   per control type (or only TYPE), its style slots and \"attr\" keys\n"
                     "\n"
                     "Exit status: 0 no errors; 1 errors (with --strict: any problem); 2 usage error, or a package\n"
                     "or folder that cannot be read.\n";

struct CheckOptions {
    SkinSource source;
    bool strict = false;
    bool reference = false;
    QStringList descriptions; // with --reference: the type, when one is named
};

// Answers -1 to run, else the exit code.
int parseArguments(const QStringList& arguments, CheckOptions& options)
{
    // Arguments are taken in order: --help met before any bad option prints usage and help and
    // ends with status 0.
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Computed before the branches, so a --package or --dir with no value after it falls to
        // the option error and says it needs a value; a repeated one replaces the earlier value.
        const bool takesValue = argument == QLatin1String("--package") || argument == QLatin1String("--dir");
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            std::fputs(kUsage, stdout);
            std::fputs(kHelp, stdout);
            return kClean;
        } else if (argument == QLatin1String("--strict")) {
            options.strict = true;
        } else if (argument == QLatin1String("--reference")) {
            options.reference = true;
        } else if (takesValue && i + 1 < arguments.size()) {
            (argument == QLatin1String("--package") ? options.source.packagePath : options.source.folder) =
                arguments.at(++i);
        } else if (argument.startsWith(QLatin1Char('-'))) {
            std::fprintf(stderr, "vtlq-check: %s %s\n%s", qPrintable(argument),
                         takesValue ? "needs a value" : "is an unknown option", kUsage);
            return kUsageError;
        } else {
            // Anything not starting with "-" is a description name or, with --reference, the
            // control type.
            options.descriptions << argument;
        }
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (!options.source.packagePath.isEmpty() && !options.source.folder.isEmpty()) {
        std::fprintf(stderr, "vtlq-check: --package and --dir exclude each other\n%s", kUsage);
        return kUsageError;
    }
    if (options.reference && options.descriptions.size() > 1) {
        std::fprintf(stderr, "vtlq-check: --reference takes at most one TYPE\n%s", kUsage);
        return kUsageError;
    }
    // Every exit code is 0 or more, so -1 cannot clash with one; checkSkin tests parsed >= 0.
    return -1;
}

// By their names as stored (as on disk, for a folder): the keys are lower-cased.
QStringList packagedDescriptions()
{
    // Filtered by the lower-cased key but returned by stored name, cleaned by the package reader;
    // a stored "Style.JSON" has the key "style.json" and is left out.
    QStringList names;
    for (const auto& file : VTLQtLib::VTLQResourceManager::instance().files()) {
        const QString key = QString::fromStdString(file.first);
        if (key.endsWith(QLatin1String(".json")) && key != QLatin1String("style.json"))
            names << QString::fromStdString(VTLQtLib::VTLQPackageReader::cleanedName(file.second.storedName));
    }
    return names;
}

int runCheck(const CheckOptions& options)
{
    CheckReport report;
    report.setStrict(options.strict);
    GuardedSkinCheck check(report);
    const SkinCheck::LoadResult loaded = check.load(options.source);
    // An unreadable source checks no descriptions; SheetInvalid still goes on to them.
    if (loaded != SkinCheck::Unreadable) {
        // Names given on the command line replace the package's own list entirely.
        const QStringList descriptions = options.descriptions.isEmpty() ? packagedDescriptions() : options.descriptions;
        for (const QString& description : descriptions)
            check.checkDescription(description);
    }
    // Lines are printed only after every check has run, in the order the report gives them.
    for (const QString& line : report.lines())
        std::printf("%s\n", line.toUtf8().constData());
    // An unreadable source gives 2 whatever the report holds; otherwise the report decides, with
    // warnings counted when strict was set.
    return loaded == SkinCheck::Unreadable ? kUsageError : report.exitCode();
}

int printReference(const QStringList& types)
{
    if (types.isEmpty()) {
        std::fputs(controlsReference().toUtf8().constData(), stdout);
        return kClean;
    }
    // An empty section means no such type; the registered names are then listed with a near-name
    // suggestion.
    const QString section = controlReference(types.first());
    if (section.isEmpty()) {
        QStringList registered;
        for (const auto& entry : VTLQtLib::VTLQControlRegistry::instance().types())
            registered << QString::fromStdString(entry.first);
        std::fprintf(stderr, "vtlq-check: --reference: no control type \"%s\"%s; the types: %s\n",
                     qPrintable(types.first()), qPrintable(didYouMean(types.first(), registered)),
                     qPrintable(registered.join(QStringLiteral(", "))));
        return kUsageError;
    }
    std::fputs(section.toUtf8().constData(), stdout);
    return kClean;
}

int checkSkin(int argc, char* argv[])
{
    // A QT_QPA_PLATFORM already set is kept; otherwise the offscreen platform lets the check run
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before QApplication is built, so Qt's messages from its start pass through the
    // filter.
    VTLQtTools::installToolMessageFilter("vtlq-check");
    QStringList arguments;
    // argv[0] is skipped; each argument is decoded with the local file-name encoding.
    for (int i = 1; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    CheckOptions options;
    const int parsed = parseArguments(arguments, options);
    // Help and usage errors return before the library and QApplication are set up.
    if (parsed >= 0)
        return parsed;
    // The library is started and the application's control types registered before the application
    // and any check.
    VTLQtLib::initializeLibrary();
    registerApplicationTypes();
    // The check builds a control of each type to read its tables, so it needs the application.
    QApplication application(argc, argv);
    return options.reference ? printReference(options.descriptions) : runCheck(options);
}

} // namespace

int main(int argc, char* argv[])
{
    return VTLQtTools::runGuarded("vtlq-check", kProblems, checkSkin, argc, argv);
}
