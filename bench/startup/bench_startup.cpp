// Start-up to the first painted frame: the dashboard against the same charts and map in
// plain Qt widgets, both as whole processes on the offscreen platform. Each repetition
// starts one process; the time compared is the child process's CPU time.
#include "VTLQBenchRatio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <sys/resource.h>

namespace {

struct Run {
    double cpuSeconds = 0;
    double wallSeconds = 0;
    long peakKb = 0;
};

// CPU time of all children this process has waited for, in seconds.
double childrenCpuSeconds()
{
    rusage usage = {};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

Run runToFirstPaint(const char* program)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QStringLiteral(VTLQ_BIN_DIR));
    const double cpuBefore = childrenCpuSeconds();
    QElapsedTimer timer;
    timer.start();
    process.start(QString::fromLatin1(program), QStringList());
    process.waitForFinished(60000);
    Run run;
    run.wallSeconds = timer.nsecsElapsed() / 1e9;
    run.cpuSeconds = childrenCpuSeconds() - cpuBefore;
    run.peakKb = process.readAllStandardOutput().trimmed().toLong();
    return run;
}

void measure(benchmark::State& state, const char* program)
{
    Run run;
    for (auto _ : state) {
        run = runToFirstPaint(program);
        state.SetIterationTime(run.cpuSeconds);
    }
    state.counters["wall_ms"] = run.wallSeconds * 1e3;
    state.counters["peak_MB"] = double(run.peakKb) / 1024.0;
}

void BM_ReferenceToFirstPaint(benchmark::State& state)
{
    measure(state, VTLQ_REFERENCE_PROGRAM);
}

void BM_DashboardToFirstPaint(benchmark::State& state)
{
    measure(state, VTLQ_DASHBOARD_PROGRAM);
}

BENCHMARK(BM_ReferenceToFirstPaint)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DashboardToFirstPaint)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    VTLQBench::initialize(&argc, argv, 15);
    VTLQBench::runAndPrintRatios({{"startup_plainqt", "start-up to first paint: dashboard / plain Qt",
                                   "BM_DashboardToFirstPaint", "BM_ReferenceToFirstPaint", "at most 1.3"}},
                                 VTLQBench::Clock::Manual);
    return 0;
}
