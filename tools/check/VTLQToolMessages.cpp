/*
 * Routes Qt's log messages through one handler that drops two kinds of platform notes by prefix,
 * discards debug and info messages and prints the rest to stderr under the tool name given at
 * install time.
 */
#include "VTLQToolMessages.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace VTLQtTools {

namespace {

const char* g_toolName = "";

void filterQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    static const char* const kPlatformNoise[] = {"This plugin does not support", "QStandardPaths: "};
    for (const char* noise : kPlatformNoise) {
        if (message.startsWith(QLatin1String(noise)))
            return;
    }
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s: Qt: %s\n", g_toolName, message.toUtf8().constData());
}

} // namespace

void installToolMessageFilter(const char* toolName)
{
    g_toolName = toolName;
    qInstallMessageHandler(filterQtMessages);
}

} // namespace VTLQtTools
