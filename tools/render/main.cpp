// vtlq-render: renders a window description offscreen with the library, as the program
// would build it, for skin designers and CI without a display.
#include "VTLQRenderJob.h"
#include "VTLQRenderOptions.h"
#include "VTLQToolErrors.h"
#include "VTLQToolMessages.h"

#include <QFile>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>

namespace {

// Shown on --help on stdout, and after a parse error on stderr following the error line, so it
// ends in a newline.
const char kUsage[] = "usage: vtlq-render [--package FILE | --dir FOLDER] [--size WxH] [--scale N] "
                      "[--state NAME=hover|pressed|disabled]... [--designer] [--list] [--states-sheet SHEET.png]\n"
                      "                   DESCRIPTION [OUT.png]\n";

// Printed only for --help, right after kUsage.
const char kHelp[] =
    "Starts the control library as the program does, loads the resource package, builds the\n"
    "window description DESCRIPTION in a frameless window offscreen, shows it and writes a PNG\n"
    "of it to OUT.png.\n"
    "\n"
    "  --package FILE   the resource package (default: Panoptra.data in the working directory,\n"
    "                   when there is one)\n"
    "  --dir FOLDER     the working directory, where loose files (and Panoptra.data) are found\n"
    "  --size WxH       resize the window before rendering (default: the description's \"w\", \"h\")\n"
    "  --scale N        render at N device pixels per logical pixel (1 to 4), with the\n"
    "                   images' @Nx variants where the package has them\n"
    "  --state N=S      paint the control named N hovered, pressed or disabled (repeatable)\n"
    "  --designer       designer mode, as in the design tool: views, menus and charts show samples\n"
    "  --list           print the built controls on stdout, one per line, depth first:\n"
    "                   depth type-name object-name x y width height (\"-\" for no name)\n"
    "  --states-sheet SHEET.png\n"
    "                   write one picture of every named control in each state: a row per\n"
    "                   control, columns normal, hover, pressed, disabled and, for toggles,\n"
    "                   toggled (the other check state)\n"
    "\n"
    "Problems go to stderr, one line each. Exit status: 0 rendered; 1 the description is missing\n"
    "or not valid JSON, style.json is not valid JSON, a --state names no control, a states sheet\n"
    "would be empty, or a PNG cannot be written; 2 usage error, a package or folder that cannot be read,\n"
    "or a PNG named like one of the files read (the package, the description, a file of the folder).\n"
    "Each PNG appears whole or not at all: the old file stays as it was until the new one is written.\n";

// Qt reads QT_QPA_PLATFORM and QT_SCALE_FACTOR when the application object is created, so both are
// set here before renderDescription runs.
int render(int argc, char* argv[])
{
    // qEnvironmentVariableIsEmpty is true for an unset or empty variable, so a platform the caller
    // set, such as a real display, is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before arguments are parsed, so messages from every later step carry the tool's
    // name.
    VTLQtTools::installToolMessageFilter("vtlq-render");

    QStringList arguments;
    // Starts at 1 to skip the program name; decodeName uses the local file-name encoding, so
    // non-ASCII paths read correctly.
    for (int i = 1; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);

    VTLQtTools::RenderOptions options;
    QString error;
    switch (VTLQtTools::parseRenderArguments(arguments, options, error)) {
    case VTLQtTools::ParseResult::Help:
        std::fputs(kUsage, stdout);
        std::fputs(kHelp, stdout);
        return 0;
    case VTLQtTools::ParseResult::Error:
        // For example "vtlq-render: <error>" on one line, then the usage text, all on stderr.
        std::fprintf(stderr, "vtlq-render: %s\n%s", error.toUtf8().constData(), kUsage);
        return VTLQtTools::kRenderUsageError;
    case VTLQtTools::ParseResult::Run: break;
    }
    // The screen's pixel ratio is what controls paint for and what picks the image variants.
    if (options.scale > 1)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(options.scale));
    // The streams are passed in so that output such as --list goes to stdout and problems to
    // stderr.
    return VTLQtTools::renderDescription(options, stdout, stderr);
}

} // namespace

int main(int argc, char* argv[])
{
    // An exception escaping render prints "vtlq-render: error: ..." and ends with kRenderFailed
    // instead of terminating.
    return VTLQtTools::runGuarded("vtlq-render", VTLQtTools::kRenderFailed, render, argc, argv);
}
