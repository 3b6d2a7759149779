// The digital graph: one paint of the demo's graph with the 64 samples it
// holds on its page, and with 100,000 samples spread over its width.

#include <benchmark/benchmark.h>

#include "graphs/qxDGraph.hpp"
#include "platform/Forms.hpp"
#include "platform/SysUtils.hpp"
#include "platform/System.hpp"

namespace {

// The demo's graph (425 x 169, eight labelled bands, vpFullWidth) holding
// Count random samples.
void PaintDemoGraph(benchmark::State& State) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 480, 200);
    form.Show();
    auto* graph = new TqxDGraph(&form);
    graph->SetParent(&form);
    graph->SetBounds(48, 8, 425, 169);
    graph->SetNumTraces(8);
    graph->SetTraceLabels("D0;D1;D2;D3;D4;D5;D6;D7");
    graph->SetValuePosition(qxDGraph::vpFullWidth);
    graph->SetLeftMargin(35);
    for (std::int64_t i = 0; i < State.range(0); ++i) {
        String sample;
        for (int bit = 0; bit < 8; ++bit) sample += IntToStr(Random(2));
        graph->AddValues(sample, false);
    }
    for (auto _ : State) {
        graph->Paint();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PaintDemoGraph)->Arg(64)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
