#pragma once

// Shared by the feature browser's benchmark programs: size arguments of their own, and a
// console report that also prints the ratio of two benchmarks' times and a benchmark's counter.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// Takes "--<name>=<number>" out of the arguments (before Google Benchmark reads them) and
// answers the number, or `fallback` when it is not given.
inline long takeSizeArgument(int& argc, char** argv, const char* name, long fallback) {
    std::string const prefix = std::string("--") + name + "=";
    long value = fallback;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0)
            value = std::strtol(argv[i] + prefix.size(), nullptr, 10);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return value > 0 ? value : fallback;
}

// The console report, keeping the real time of each benchmark (the mean when repeated).
class TimesReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(std::vector<Run> const& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (Run const& run : runs) {
            bool const mean = run.run_type == Run::RT_Aggregate;
            if (mean && run.aggregate_name != "mean")
                continue;
            std::string const name = run.run_name.function_name;
            if (mean || !hasMean_[name]) {
                times_[name] = run.GetAdjustedRealTime();
                for (auto const& counter : run.counters)
                    counters_[name][counter.first] = counter.second.value;
            }
            if (mean)
                hasMean_[name] = true;
        }
    }

    // Prints numerator / denominator when both ran.
    void printRatio(std::string const& numerator, std::string const& denominator,
                    const char* aim) const {
        auto n = times_.find(numerator);
        auto d = times_.find(denominator);
        if (n == times_.end() || d == times_.end() || d->second <= 0)
            return;
        char line[256];
        std::snprintf(line, sizeof line, "ratio %s / %s: %.2f (%s)\n", numerator.c_str(),
                      denominator.c_str(), n->second / d->second, aim);
        // After the table, on the stream the report writes to.
        GetOutputStream() << line << std::flush;
    }

    // Prints a counter of a benchmark when it ran.
    void printCounter(std::string const& benchmark, std::string const& counter,
                      const char* aim) const {
        auto b = counters_.find(benchmark);
        if (b == counters_.end() || !b->second.count(counter))
            return;
        char line[256];
        std::snprintf(line, sizeof line, "%s of %s: %.2f (%s)\n", counter.c_str(),
                      benchmark.c_str(), b->second.at(counter), aim);
        GetOutputStream() << line << std::flush;
    }

  private:
    std::map<std::string, double> times_;
    std::map<std::string, std::map<std::string, double>> counters_;
    std::map<std::string, bool> hasMean_;
};

// Runs the registered benchmarks with the report above; `ratios` prints from it afterwards.
template <typename Ratios>
int runBenchmarks(int& argc, char** argv, Ratios ratios) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    ratios(reporter);
    benchmark::Shutdown();
    return 0;
}
