// Start-up to the first painted frame: the dashboard against the same charts and map in
// plain Qt widgets, both as whole processes on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <cstdio>

namespace {

struct Run {
    double seconds = 0;
    long peakKb = 0;
};

Run runToFirstPaint(const char* program)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QStringLiteral(VTLQ_BIN_DIR));
    QElapsedTimer timer;
    timer.start();
    process.start(QString::fromLatin1(program), QStringList());
    process.waitForFinished(60000);
    Run run;
    run.seconds = timer.nsecsElapsed() / 1e9;
    run.peakKb = process.readAllStandardOutput().trimmed().toLong();
    return run;
}

double dashboardSeconds = 0;
double referenceSeconds = 0;

void measure(benchmark::State& state, const char* program, double& total)
{
    long peak = 0;
    for (auto _ : state) {
        const Run run = runToFirstPaint(program);
        state.SetIterationTime(run.seconds);
        total += run.seconds;
        peak = run.peakKb;
    }
    total /= double(state.iterations());
    state.counters["peak_MB"] = double(peak) / 1024.0;
}

void BM_ReferenceToFirstPaint(benchmark::State& state)
{
    measure(state, VTLQ_REFERENCE_PROGRAM, referenceSeconds);
}

void BM_DashboardToFirstPaint(benchmark::State& state)
{
    measure(state, VTLQ_DASHBOARD_PROGRAM, dashboardSeconds);
}

BENCHMARK(BM_ReferenceToFirstPaint)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DashboardToFirstPaint)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (referenceSeconds > 0)
        std::printf("start-up to first paint: dashboard / reference = %.2f (target at most 1.3)\n",
                    dashboardSeconds / referenceSeconds);
    return 0;
}
