// A console reporter that also keeps each benchmark's CPU time per
// iteration, for the ratio tables some benchmarks print at the end. With
// repetitions the median is kept (the only figure left when only
// aggregates are reported).
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class TRecorder : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> Times;
    void ReportRuns(const std::vector<Run>& Runs) override {
        // With repetitions the median stands for the benchmark.
        for (const Run& run : Runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                Times[run.run_name.str()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(Runs);
    }
    // Time of Name over time of Other; 0 when either did not run.
    double Ratio(const std::string& Name, const std::string& Other) const {
        const auto a = Times.find(Name);
        const auto b = Times.find(Other);
        return a == Times.end() || b == Times.end() ? 0 : a->second / b->second;
    }
};
