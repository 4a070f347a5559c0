#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace VTLQBench {

// A ratio printed after the runs: subject time / reference time per iteration.
struct Ratio {
    std::string label;
    std::string subject;   // benchmark name
    std::string reference; // benchmark name
    std::string target;    // what the ratio should be, as text
};

// Mean times of one iteration of a benchmark, in seconds.
struct IterationTime {
    double real = 0;
    double cpu = 0;
};

// The console output, plus the mean time per iteration of every benchmark run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal.
    RatioReporter();
    void ReportRuns(const std::vector<Run>& runs) override;
    // False when the benchmark did not run (or failed).
    bool iterationTime(const std::string& name, IterationTime& time) const;

private:
    struct Total {
        double real = 0;
        double cpu = 0;
        double iterations = 0;
    };
    std::map<std::string, Total> m_totals;
};

// Runs the registered benchmarks (after benchmark::Initialize) and prints each ratio.
void runAndPrintRatios(const std::vector<Ratio>& ratios);

} // namespace VTLQBench
