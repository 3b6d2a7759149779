// The analog graph's sample store: AddValues at the demo's limit of 64
// samples and with 100,000 held, and the data file of 1,000,000 samples
// saved and loaded. Peak memory is the process's (run one benchmark at a
// time with --benchmark_filter to read it for that one).

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>

#include "graphs/qxAGraph.hpp"

namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// A graph holding Count samples of the demo's kind.
std::unique_ptr<TqxAGraph> GraphHolding(int Count, int MaxItems) {
    auto graph = std::make_unique<TqxAGraph>(nullptr);
    graph->SetMaxItems(MaxItems);
    for (int i = 0; i < Count; ++i) graph->AddValues(std::to_string(20 + i % 17) + ";51;70;9" + std::to_string(i % 10) + ";", false);
    return graph;
}

// Appending to a full graph: one sample in, the oldest out.
void AddValuesAtTheLimit(benchmark::State& State) {
    const int held = static_cast<int>(State.range(0));
    auto graph = GraphHolding(held, held);
    for (auto _ : State) benchmark::DoNotOptimize(graph->AddValues("25;49;70;91;", false));
}
BENCHMARK(AddValuesAtTheLimit)->Arg(64)->Arg(100000);

const char* const DataFile = "agraph-bench-samples.txt";

void SaveDataOfAMillionSamples(benchmark::State& State) {
    auto graph = GraphHolding(1000000, 0);
    for (auto _ : State) benchmark::DoNotOptimize(graph->SaveDataToFile(DataFile));
    State.counters["peak_MB"] = PeakMegabytes();
    State.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(DataFile)) / 1e6;
}
BENCHMARK(SaveDataOfAMillionSamples)->Unit(benchmark::kMillisecond)->Iterations(3);

void LoadDataOfAMillionSamples(benchmark::State& State) {
    GraphHolding(1000000, 0)->SaveDataToFile(DataFile);
    TqxAGraph graph(nullptr);
    for (auto _ : State) benchmark::DoNotOptimize(graph.LoadDataFromFile(DataFile));
    State.counters["peak_MB"] = PeakMegabytes();
    std::filesystem::remove(DataFile);
}
BENCHMARK(LoadDataOfAMillionSamples)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
