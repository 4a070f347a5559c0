/*
 * Provides an X display for benchmarks. It reuses DISPLAY when that is set; otherwise it starts a
 * detached Xvfb on the first free display number from 99, waits up to five seconds for its socket
 * and exports DISPLAY. The destructor sends SIGTERM only to a server this object started.
 */
#include "VTLQBenchDisplay.h"

#include <QFile>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <sys/types.h>

namespace {

bool displayTaken(int display)
{
    // A number counts as taken when either its lock file or its socket exists.
    return QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(display)) ||
           QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display));
}

} // namespace

VTLQBenchDisplay::VTLQBenchDisplay()
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        m_available = true;
        return;
    }
    int display = 99;
    // Counts up from 99 past taken numbers, e.g. with 99 and 100 taken the server gets :101.
    while (displayTaken(display))
        ++display;
    const QString name = QStringLiteral(":%1").arg(display);
    qint64 pid = 0;
    if (!QProcess::startDetached(QStringLiteral("Xvfb"),
                                 {name, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1920x1080x24"),
                                  QStringLiteral("-dpi"), QStringLiteral("96"), QStringLiteral("-nolisten"),
                                  QStringLiteral("tcp")},
                                 QString(), &pid)) {
        std::fprintf(stderr, "Xvfb could not be started\n");
        return;
    }
    m_serverPid = pid;
    // The server listens once its socket exists.
    const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(display);
    // 50 polls of 100 ms each make the five-second limit.
    for (int wait = 0; wait < 50 && !m_available; ++wait) {
        m_available = QFile::exists(socket);
        if (!m_available)
            QThread::msleep(100);
    }
    if (!m_available) {
        std::fprintf(stderr, "Xvfb did not start on %s\n", qPrintable(name));
        return;
    }
    QThread::msleep(100);
    qputenv("DISPLAY", name.toLatin1());
}

VTLQBenchDisplay::~VTLQBenchDisplay()
{
    // m_serverPid stays 0 when DISPLAY was given or Xvfb failed to start, so no signal is sent
    // then.
    if (m_serverPid > 0)
        kill(pid_t(m_serverPid), SIGTERM);
}
