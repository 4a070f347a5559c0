#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace VTLQBench {

// A ratio printed after the runs: subject time / reference time per iteration, from the
// fastest repetitions (min) and from the middle ones (median).
struct Ratio {
    std::string name;      // for the machine-readable "ratio NAME MIN MEDIAN" line; empty: none
    std::string label;     // for people
    std::string subject;   // benchmark name
    std::string reference; // benchmark name
    std::string target;    // what the ratio should be, as text
    // Empty: time is compared. Else the benchmarks' user counter of that name (a count per
    // iteration, such as instructions), where both reported it.
    std::string counter = {};
};

// Which time a benchmark's repetitions are compared by.
enum class Clock {
    Cpu,    // the process's CPU time
    Manual, // the time the benchmark reports itself (SetIterationTime), e.g. a child's CPU time
};

// The console output of the summary rows, plus the time per iteration of every repetition.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal.
    RatioReporter();
    void ReportRuns(const std::vector<Run>& runs) override;
    // Seconds per iteration of each repetition, sorted; empty when the benchmark did not run.
    std::vector<double> repetitionTimes(const std::string& name, Clock clock) const;
    // The user counter `counter` of each repetition, sorted; empty when none reported it.
    std::vector<double> repetitionCounters(const std::string& name, const std::string& counter) const;

private:
    struct Times {
        std::vector<double> cpu;
        std::vector<double> real;
        std::map<std::string, std::vector<double>> counters;
    };
    std::map<std::string, Times> m_times;
};

// Benchmark's own initialisation, with interleaved repetitions as the default: the
// repetitions of all benchmarks run in a shuffled order, so that load on a shared machine
// falls on subject and reference alike. Flags given on the command line win.
void initialize(int* argc, char** argv, int repetitions);

// Runs the registered benchmarks (after initialize) and prints each ratio, then one line
// "ratio NAME MIN MEDIAN" for each named ratio, then what `printMore` prints from the runs.
void runAndPrintRatios(const std::vector<Ratio>& ratios, Clock clock = Clock::Cpu,
                       const std::function<void(const RatioReporter&)>& printMore = {});

} // namespace VTLQBench
