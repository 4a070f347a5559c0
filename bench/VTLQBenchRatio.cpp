#include "VTLQBenchRatio.h"

#include <cstdio>
#include <unistd.h>

namespace VTLQBench {

RatioReporter::RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred || run.run_type != Run::RT_Iteration)
            continue;
        Total& total = m_totals[run.run_name.function_name];
        total.real += run.real_accumulated_time;
        total.cpu += run.cpu_accumulated_time;
        total.iterations += double(run.iterations);
    }
}

bool RatioReporter::iterationTime(const std::string& name, IterationTime& time) const
{
    const auto found = m_totals.find(name);
    if (found == m_totals.end() || found->second.iterations == 0)
        return false;
    time.real = found->second.real / found->second.iterations;
    time.cpu = found->second.cpu / found->second.iterations;
    return time.real > 0 && time.cpu > 0;
}

namespace {

// The CPU-time ratio comes first: on a shared machine it is the steadier of the two.
void printRatio(const Ratio& ratio, const IterationTime& subject, const IterationTime& reference)
{
    std::printf("%s: %.2f by CPU time, %.2f by real time (%s %.2f ms / %s %.2f ms CPU; target %s)\n",
                ratio.label.c_str(), subject.cpu / reference.cpu, subject.real / reference.real,
                ratio.subject.c_str(), subject.cpu * 1e3, ratio.reference.c_str(), reference.cpu * 1e3,
                ratio.target.c_str());
}

} // namespace

void runAndPrintRatios(const std::vector<Ratio>& ratios)
{
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    for (const Ratio& ratio : ratios) {
        IterationTime subject, reference;
        if (reporter.iterationTime(ratio.subject, subject)
            && reporter.iterationTime(ratio.reference, reference))
            printRatio(ratio, subject, reference);
        else
            std::printf("%s: not measured (%s or %s did not run)\n", ratio.label.c_str(),
                        ratio.subject.c_str(), ratio.reference.c_str());
    }
}

} // namespace VTLQBench
