#pragma once
// A console reporter that also prints how many times slower some benchmarks ran than others.

#include <benchmark/benchmark.h>

#include <iostream>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

/// Each ratio is a pair of benchmark names: the measured one, then the one it is compared with.
using BenchmarkRatios = std::vector<std::pair<std::string, std::string>>;

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(BenchmarkRatios ratios) : ratios_(std::move(ratios)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions the median, reported after the single runs, has the last word.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                times_[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    /// "measured / floor = Nx" for each pair, none for a pair of which either did not run.
    void PrintRatios(std::ostream& out) const {
        for (const auto& [measured, floor] : ratios_) {
            const auto measuredTime = times_.find(measured);
            const auto floorTime = times_.find(floor);
            if (measuredTime == times_.end() || floorTime == times_.end() || floorTime->second <= 0) continue;
            out << measured << " / " << floor << " = " << measuredTime->second / floorTime->second << "x\n";
        }
    }

private:
    BenchmarkRatios ratios_;
    std::map<std::string, double> times_;
};

/// A benchmark program's main: runs the benchmarks the arguments select, then prints the ratios.
/// 1 for unrecognised arguments.
inline int RunBenchmarksWithRatios(int argc, char** argv, BenchmarkRatios ratios) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(std::cout);
    benchmark::Shutdown();
    return 0;
}

/// The same with one ratio.
inline int RunBenchmarksWithRatio(int argc, char** argv, std::string measured, std::string floor) {
    return RunBenchmarksWithRatios(argc, argv, {{std::move(measured), std::move(floor)}});
}
