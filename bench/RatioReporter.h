#pragma once
// A console reporter that also prints how many times slower one benchmark ran than another.

#include <benchmark/benchmark.h>

#include <iostream>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter(std::string measured, std::string floor) : measured_(std::move(measured)), floor_(std::move(floor)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions the median, reported after the single runs, has the last word.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                times_[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    /// "measured / floor = Nx", or nothing when either did not run.
    void PrintRatio(std::ostream& out) const {
        const auto measured = times_.find(measured_);
        const auto floor = times_.find(floor_);
        if (measured == times_.end() || floor == times_.end() || floor->second <= 0) return;
        out << measured_ << " / " << floor_ << " = " << measured->second / floor->second << "x\n";
    }

private:
    std::string measured_;
    std::string floor_;
    std::map<std::string, double> times_;
};

/// A benchmark program's main: runs the benchmarks the arguments select, then prints the ratio of the
/// two. 1 for unrecognised arguments.
inline int RunBenchmarksWithRatio(int argc, char** argv, std::string measured, std::string floor) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(std::move(measured), std::move(floor));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio(std::cout);
    benchmark::Shutdown();
    return 0;
}
