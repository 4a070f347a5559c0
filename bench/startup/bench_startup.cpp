// Start-up to the first painted frame: the dashboard against the same charts and map in
// plain Qt widgets, both as whole processes, on the offscreen platform and on an X server
// (Xvfb when no display is given), and there also against the plain-Qt program without the
// OpenGL stack, as the dashboard runs. Each repetition starts one process; the time compared is
// the child process's CPU time. The peak resident memory of each side follows the ratios. A
// start-up that fails (a non-zero exit, a crash, no first paint within a minute) fails its
// repetition, which is reported with the reason and left out of the ratios.
#include "VTLQBenchDisplay.h"
#include "VTLQBenchRatio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

// CPU time of all children this process has waited for, in seconds.
double childrenCpuSeconds()
{
    rusage usage = {};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// On an X server, Qt opens the OpenGL stack for the first window unless told not to.
enum class Platform { Offscreen, Display, DisplayWithoutOpenGl };

// The peak resident memory of every repetition, in MiB, by benchmark name.
std::map<std::string, std::vector<double>> peaks;

// One start-up of `program` to its first paint; the run failed unless the program ended by
// itself with status 0 after printing its peak memory.
struct Run {
    double cpuSeconds = 0;
    double wallSeconds = 0;
    long peakKb = 0;
    QString failure; // empty when the run counts
};

Run runToFirstPaint(const char* program, Platform platform)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (platform == Platform::Offscreen)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    else
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (platform == Platform::DisplayWithoutOpenGl)
        environment.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QStringLiteral(VTLQ_BIN_DIR));
    const double cpuBefore = childrenCpuSeconds();
    QElapsedTimer timer;
    timer.start();
    process.start(QString::fromLatin1(program), QStringList());
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
    }
    Run run;
    run.wallSeconds = timer.nsecsElapsed() / 1e9;
    run.cpuSeconds = childrenCpuSeconds() - cpuBefore;
    bool isNumber = false;
    run.peakKb = process.readAllStandardOutput().trimmed().toLong(&isNumber);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        run.failure = QStringLiteral("%1 did not reach its first paint (exit status %2, code %3): %4")
                          .arg(QString::fromLatin1(program))
                          .arg(process.exitStatus() == QProcess::NormalExit ? QStringLiteral("normal")
                                                                            : QStringLiteral("crashed or timed out"))
                          .arg(process.exitCode())
                          .arg(QString::fromLocal8Bit(process.readAllStandardError()).trimmed().right(300));
    else if (!isNumber || run.peakKb <= 0)
        run.failure = QStringLiteral("%1 ended without printing its peak memory").arg(QString::fromLatin1(program));
    return run;
}

// A failed start-up fails the repetition, which the ratios then leave out.
void measure(benchmark::State& state, const char* name, const char* program, Platform platform)
{
    Run run;
    for (auto _ : state) {
        run = runToFirstPaint(program, platform);
        if (!run.failure.isEmpty()) {
            state.SkipWithError(qPrintable(run.failure));
            return;
        }
        state.SetIterationTime(run.cpuSeconds);
    }
    state.counters["wall_ms"] = run.wallSeconds * 1e3;
    state.counters["peak_MiB"] = double(run.peakKb) / 1024.0;
    peaks[name].push_back(double(run.peakKb) / 1024.0);
}

// The median of the peaks of a benchmark's repetitions.
double medianPeak(const std::string& name)
{
    std::vector<double> values = peaks[name];
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Side {
    const char* name;
    const char* program;
    Platform platform;
};

const Side kSides[] = {
    {"BM_ReferenceToFirstPaint", VTLQ_REFERENCE_PROGRAM, Platform::Offscreen},
    {"BM_DashboardToFirstPaint", VTLQ_DASHBOARD_PROGRAM, Platform::Offscreen},
    {"BM_ReferenceToFirstPaintDisplay", VTLQ_REFERENCE_PROGRAM, Platform::Display},
    {"BM_DashboardToFirstPaintDisplay", VTLQ_DASHBOARD_PROGRAM, Platform::Display},
    {"BM_ReferenceToFirstPaintDisplayNoGl", VTLQ_REFERENCE_PROGRAM, Platform::DisplayWithoutOpenGl},
};

} // namespace

int main(int argc, char** argv)
{
    const VTLQBenchDisplay display;
    QCoreApplication application(argc, argv);
    for (const Side& side : kSides) {
        benchmark::RegisterBenchmark(side.name, measure, side.name, side.program, side.platform)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    VTLQBench::initialize(&argc, argv, 15);
    VTLQBench::runAndPrintRatios({{"startup_plainqt", "start-up to first paint, offscreen: dashboard / plain Qt",
                                   "BM_DashboardToFirstPaint", "BM_ReferenceToFirstPaint", "at most 1.3"},
                                  {"startup_plainqt_display", "start-up to first paint on X: dashboard / plain Qt",
                                   "BM_DashboardToFirstPaintDisplay", "BM_ReferenceToFirstPaintDisplay", "at most 0.8"},
                                  {"startup_plainqt_display_nogl", "the same against plain Qt also without OpenGL",
                                   "BM_DashboardToFirstPaintDisplay", "BM_ReferenceToFirstPaintDisplayNoGl",
                                   "none: where the project stands once Qt's share is the same"}},
                                 VTLQBench::Clock::Manual);
    for (const Side& side : kSides)
        std::printf("peak %s %.1f MiB (median of the repetitions)\n", side.name, medianPeak(side.name));
    return 0;
}
