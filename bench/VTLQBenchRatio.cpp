/*
 * Benchmark runs flow through RatioReporter::ReportRuns, which passes only summary rows, single
 * runs and failures to the console. It also keeps, per benchmark function name, each successful
 * repetition's CPU time, real time and user counters per iteration. initialize adds default
 * repetition and interleaving flags before benchmark's own initialisation. runAndPrintRatios then
 * runs everything through one reporter and reads back sorted values for each ratio's subject and
 * reference. It divides their minima and medians and prints the human lines first and the
 * machine-readable lines after. The reporter holds values only after RunSpecifiedBenchmarks has
 * fed it, so earlier lookups come back empty.
 */
#include "VTLQBenchRatio.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace VTLQBench {

RatioReporter::RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

// Only the summaries reach the console: one line per repetition would bury them.
void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    std::vector<Run> shown;
    for (const Run& run : runs) {
        if (run.run_type == Run::RT_Aggregate || run.repetitions <= 1 || run.error_occurred)
            shown.push_back(run);
        // Aggregate rows are skipped here so that a mean or median row is not counted as another
        // repetition; a zero iteration count would divide by zero.
        if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations == 0)
            continue;
        // Repetitions of one benchmark share this key, so each appends to the same vectors.
        Times& times = m_times[run.run_name.function_name];
        // Accumulated time divided by iterations: 0.5 s of CPU over 100 iterations is recorded as
        // 0.005 s.
        times.cpu.push_back(run.cpu_accumulated_time / double(run.iterations));
        times.real.push_back(run.real_accumulated_time / double(run.iterations));
        for (const auto& counter : run.counters)
            times.counters[counter.first].push_back(counter.second.value);
    }
    if (!shown.empty())
        ConsoleReporter::ReportRuns(shown);
}

std::vector<double> RatioReporter::repetitionTimes(const std::string& name, Clock clock) const
{
    const auto found = m_times.find(name);
    if (found == m_times.end())
        return {};
    // A copy is sorted, so front() is the fastest repetition. Any clock other than Cpu reads the
    // real times.
    std::vector<double> times = clock == Clock::Cpu ? found->second.cpu : found->second.real;
    std::sort(times.begin(), times.end());
    return times;
}

std::vector<double> RatioReporter::repetitionCounters(const std::string& name, const std::string& counter) const
{
    const auto found = m_times.find(name);
    if (found == m_times.end())
        return {};
    const auto values = found->second.counters.find(counter);
    if (values == found->second.counters.end())
        return {};
    std::vector<double> sorted = values->second;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

namespace {

bool hasFlag(int argc, char** argv, const char* flag)
{
    for (int i = 1; i < argc; ++i) {
        // A prefix match, so "--benchmark_repetitions" also finds "--benchmark_repetitions=3".
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0)
            return true;
    }
    return false;
}

double median(const std::vector<double>& sorted)
{
    const std::size_t middle = sorted.size() / 2;
    // Expects a non-empty sorted list: with 7 values it takes index 3, and with 4 the mean of
    // indices 1 and 2.
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

struct Figures {
    double min = 0;
    double median = 0;
};

void printRatio(const Ratio& ratio, const Figures& subject, const Figures& reference)
{
    if (!ratio.counter.empty()) {
        // Counters are counts, not seconds, so they print whole with no unit.
        std::printf("%s: min %.3f, median %.3f (%s %.0f / %.0f, %s %.0f / %.0f %s; target %s)\n", ratio.label.c_str(),
                    subject.min / reference.min, subject.median / reference.median, ratio.subject.c_str(), subject.min,
                    subject.median, ratio.reference.c_str(), reference.min, reference.median, ratio.counter.c_str(),
                    ratio.target.c_str());
        return;
    }
    // Times are kept in seconds and shown in milliseconds: 0.0042 s prints as 4.200 ms.
    std::printf("%s: min %.2f, median %.2f (%s %.3f / %.3f ms, %s %.3f / %.3f ms; target %s)\n", ratio.label.c_str(),
                subject.min / reference.min, subject.median / reference.median, ratio.subject.c_str(),
                subject.min * 1e3, subject.median * 1e3, ratio.reference.c_str(), reference.min * 1e3,
                reference.median * 1e3, ratio.target.c_str());
}

} // namespace

void initialize(int* argc, char** argv, int repetitions)
{
    // Static, because argv receives pointers into these strings and the vector, and they must
    // outlive this call.
    static std::string repetitionFlag = "--benchmark_repetitions=" + std::to_string(repetitions);
    static char interleaveFlag[] = "--benchmark_enable_random_interleaving=true";
    static std::vector<char*> arguments;
    arguments.assign(argv, argv + *argc);
    // Defaults go first, so that the same flags given by the user override them.
    if (!hasFlag(*argc, argv, "--benchmark_enable_random_interleaving"))
        arguments.insert(arguments.begin() + 1, interleaveFlag);
    if (!hasFlag(*argc, argv, "--benchmark_repetitions"))
        arguments.insert(arguments.begin() + 1, &repetitionFlag[0]);
    int count = int(arguments.size());
    // The terminating null keeps the argv convention; the copy below includes it (count + 1).
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    // Hand back what benchmark left unrecognised.
    *argc = count;
    std::copy(arguments.begin(), arguments.begin() + count + 1, argv);
}

void runAndPrintRatios(const std::vector<Ratio>& ratios, Clock clock,
                       const std::function<void(const RatioReporter&)>& printMore)
{
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    std::vector<std::string> lines;
    for (const Ratio& ratio : ratios) {
        const bool counted = !ratio.counter.empty();
        const std::vector<double> subject = counted ? reporter.repetitionCounters(ratio.subject, ratio.counter)
                                                    : reporter.repetitionTimes(ratio.subject, clock);
        const std::vector<double> reference = counted ? reporter.repetitionCounters(ratio.reference, ratio.counter)
                                                      : reporter.repetitionTimes(ratio.reference, clock);
        // Lists are sorted, so a non-positive minimum means a division by zero or a meaningless
        // ratio.
        if (subject.empty() || reference.empty() || reference.front() <= 0) {
            std::printf("%s: not measured (%s or %s did not run%s)\n", ratio.label.c_str(), ratio.subject.c_str(),
                        ratio.reference.c_str(), counted ? ", or could not count" : "");
            continue;
        }
        const Figures s{subject.front(), median(subject)}, r{reference.front(), median(reference)};
        printRatio(ratio, s, r);
        if (!ratio.name.empty()) {
            // snprintf truncates at 255 characters rather than overrun.
            char line[256];
            std::snprintf(line, sizeof line, "ratio %s %.3f %.3f", ratio.name.c_str(), s.min / r.min,
                          s.median / r.median);
            lines.emplace_back(line);
        }
    }
    // The named lines are printed after every human line, so they form one block at the end.
    for (const std::string& line : lines)
        std::printf("%s\n", line.c_str());
    if (printMore)
        printMore(reporter);
}

} // namespace VTLQBench
