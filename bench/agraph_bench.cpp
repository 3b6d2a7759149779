// The analog graph: AddValues at the demo's limit of 64 samples and with
// 100,000 held, the data file of 1,000,000 samples saved and loaded, and
// one paint of the demo's graph and of graphs holding 100,000 and
// 1,000,000 samples spread over the full width. Peak memory is the
// process's (run one benchmark at a time with --benchmark_filter to read it
// for that one).

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>

#include "DemoGraph.hpp"
#include "graphs/qxAGraph.hpp"
#include "platform/Forms.hpp"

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
    for (int i = 0; i < Count; ++i) graph->AddValues(RecordingSample(i), false);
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

// The demo's graph (425 x 169, four traces over the full width) on a shown form.
struct TDemoGraph {
    explicit TDemoGraph(int Count) {
        form.SetBounds(0, 0, 480, 200);
        form.Show();
        graph->SetParent(&form);
        graph->SetBounds(48, 8, 425, 169);
        MakeDemoGraph(*graph, Count);
        graph->Paint();  // reads the samples once
    }
    TForm form{nullptr};
    TqxAGraph* graph = new TqxAGraph(&form);
};

void PaintFullWidth(benchmark::State& State) {
    TDemoGraph demo(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        demo.graph->Paint();
        benchmark::ClobberMemory();
    }
    State.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(PaintFullWidth)->Arg(64)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// A tick of the demo's page: one sample in, one out, and a repaint.
void AddValuesAndPaintAtTheDemosLimit(benchmark::State& State) {
    TDemoGraph demo(64);
    demo.graph->SetMaxItems(64);
    for (auto _ : State) benchmark::DoNotOptimize(demo.graph->AddValues("25;49;70;91;", true));
}
BENCHMARK(AddValuesAndPaintAtTheDemosLimit)->Unit(benchmark::kMicrosecond);

// A recorder keeping 100,000 samples, repainted at every new one.
void AddValuesAndPaintOfALongRecording(benchmark::State& State) {
    TDemoGraph demo(100000);
    demo.graph->SetMaxItems(100000);
    for (auto _ : State) benchmark::DoNotOptimize(demo.graph->AddValues("25;49;70;91;", true));
}
BENCHMARK(AddValuesAndPaintOfALongRecording)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
