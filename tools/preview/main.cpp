// vtlq-preview: shows a window description as the program would, on the display, and builds
// it again whenever its skin folder changes, for skin designers at work.
#include "VTLQApplicationTypes.h"
#include "VTLQDesignerMode.h"
#include "VTLQLibrary.h"
#include "VTLQPreviewSession.h"
#include "VTLQQtCompat.h"
#include "VTLQToolErrors.h"
#include "VTLQToolMessages.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

namespace {

const char kUsage[] = "usage: vtlq-preview [--package FILE | --dir FOLDER] [--designer] DESCRIPTION\n";

const char kHelp[] = "Starts the control library as the program does, loads the resource package and shows the\n"
                     "window description DESCRIPTION in a frameless window, as the program would show it.\n"
                     "\n"
                     "  --package FILE   the resource package (default: Panoptra.data in the working directory,\n"
                     "                   when there is one)\n"
                     "  --dir FOLDER     the skin folder: loose files (and Panoptra.data) are found there, and a\n"
                     "                   folder with a style.json and no Panoptra.data is the skin itself. The\n"
                     "                   folder is watched: any change to a file in it or below it builds the\n"
                     "                   window again, where it was and, when you resized it, at its size\n"
                     "  --designer       designer mode, as in the design tool: views, menus and charts show samples\n"
                     "\n"
                     "Every build prints the report of vtlq-check on stderr and a line saying whether the window\n"
                     "was built. A description or style sheet that cannot be built keeps the last good window.\n"
                     "Escape, Ctrl+W, Ctrl+Q and the skin's own close button (\"btnClose\") close it.\n"
                     "Exit status: 0 when the window was closed; 1 the first build failed and no folder is\n"
                     "watched; 2 usage error.\n";

// What the command line chose: the skin source (package or folder), the description path and
// designer mode.
struct PreviewOptions {
    VTLQtTools::SkinSource source;
    QString description;
    bool designer = false;
};

// Answers 0 to run, 1 for help, 2 for a usage error (said on stderr).
int parseArguments(int argc, char* argv[], PreviewOptions& options)
{
    // --help or -h returns at once, unless an earlier argument has already failed.
    for (int i = 1; i < argc; ++i) {
        const QString argument = QFile::decodeName(argv[i]);
        // --package or --dir as the last argument has no value, so it falls through to the error
        // branch: a trailing "--dir" reports "unexpected argument --dir".
        const bool hasValue = i + 1 < argc;
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return 1;
        if (argument == QLatin1String("--designer"))
            options.designer = true;
        else if (argument == QLatin1String("--package") && hasValue)
            options.source.packagePath = QFile::decodeName(argv[++i]);
        else if (argument == QLatin1String("--dir") && hasValue)
            options.source.folder = QFile::decodeName(argv[++i]);
        else if (!argument.startsWith(QLatin1Char('-')) && options.description.isEmpty())
            options.description = argument;
        else {
            // Reached by an unknown option, a value option with no value, or a second description.
            // The raw argv text is printed.
            std::fprintf(stderr, "vtlq-preview: unexpected argument %s\n", argv[i]);
            return 2;
        }
    }
    // A repeated --package or --dir simply overwrites the earlier value; only giving both kinds is
    // an error.
    const bool both = !options.source.packagePath.isEmpty() && !options.source.folder.isEmpty();
    // A missing description is found only after every argument has been read.
    if (options.description.isEmpty() || both) {
        std::fputs(both ? "vtlq-preview: --package and --dir exclude each other\n"
                        : "vtlq-preview: no DESCRIPTION given\n",
                   stderr);
        return 2;
    }
    return 0;
}

void printLines(const QStringList& lines)
{
    // Connected to the session's reported signal, so each build's report is written once, line by
    // line, to stderr.
    for (const QString& line : lines)
        std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    // Flushed so that each rebuild's report appears while the event loop waits for the next
    // change.
    std::fflush(stderr);
}

int preview(int argc, char* argv[])
{
    PreviewOptions options;
    const int parsed = parseArguments(argc, argv, options);
    if (parsed != 0) {
        // Help goes to stdout with exit 0; a usage error puts the usage line on stderr after the
        // message, with exit 2.
        std::fputs(kUsage, parsed == 1 ? stdout : stderr);
        if (parsed == 1)
            std::fputs(kHelp, stdout);
        return parsed == 1 ? 0 : 2;
    }
    // The message filter is installed only after the arguments have been accepted, before the
    // library starts.
    VTLQtTools::installToolMessageFilter("vtlq-preview");
    // As the program starts: high-DPI scaling, the library, the application's types.
    VTLQtLib::enableHighDpiScaling();
    VTLQtLib::initializeLibrary();
    // Designer mode is switched on after the library has started and before the application types
    // are registered.
    if (options.designer)
        VTLQtLib::switchOnDesignerMode();
    registerApplicationTypes();
    // The application object is created after the library set-up; the session below needs it to
    // exist.
    QApplication application(argc, argv);
    VTLQtTools::VTLQPreviewSession session(options.source, options.description);
    QObject::connect(&session, &VTLQtTools::VTLQPreviewSession::reported, printLines);
    // Exit 1 only when the first build failed and no folder is watched. With a folder, a later
    // save can still bring a good build, so the event loop runs even with no window.
    if (!session.start() && options.source.folder.isEmpty())
        return 1;
    // The event loop's status becomes the exit status once the window is closed.
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    return VTLQtTools::runGuarded("vtlq-preview", 1, preview, argc, argv);
}
