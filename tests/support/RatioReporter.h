#pragma once

// The benchmarks' reporter: the console table, then one "ratio:" line per pair of benchmarks of
// the same run (ours against the reference). Header only: tests do not link the benchmark library.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace support {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<std::pair<std::string, std::string>> pairs) : pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.iterations > 0) nanosPerCall_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [ours, plain] : pairs_) printRatio(ours, plain);
    }

    // Runs the benchmarks named on the command line with this reporter.
    static int runMain(int argc, char** argv, std::vector<std::pair<std::string, std::string>> pairs) {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
        RatioReporter reporter(std::move(pairs));
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        return 0;
    }

private:
    void printRatio(const std::string& ours, const std::string& plain) {
        auto a = nanosPerCall_.find(ours);
        auto b = nanosPerCall_.find(plain);
        if (a == nanosPerCall_.end() || b == nanosPerCall_.end() || b->second <= 0) return;
        std::printf("ratio: %s / %s = %.2f\n", ours.c_str(), plain.c_str(), a->second / b->second);
    }

    std::vector<std::pair<std::string, std::string>> pairs_;
    std::map<std::string, double> nanosPerCall_;
};

}  // namespace support
