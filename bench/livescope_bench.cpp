// The live scope's work for one second of data, without its thread: 10 000
// samples of eight channels in batches of 100 to an analog graph holding
// 100 000 and a digital graph of every 50th, and 60 frames painted. Its
// time is the CPU a second of data costs the loop (goal: 5 % of a core).

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "graphs/qxAGraph.hpp"
#include "graphs/qxDGraph.hpp"
#include "platform/Forms.hpp"

namespace {

constexpr int kChannels = 8;
constexpr int kRate = 10000;
constexpr int kFrames = 60;

struct Scope {
    TForm Form{nullptr};
    TqxAGraph* Graph = new TqxAGraph(&Form);
    TqxDGraph* Bits = new TqxDGraph(&Form);
    long Index = 0;
    Scope() {
        Form.SetBounds(0, 0, 640, 404);
        Form.Show();
        Graph->SetParent(&Form);
        Graph->SetBounds(8, 8, 560, 240);
        Graph->SetValuePosition(qxAGraph::vpFullWidth);
        Graph->SetTraces({qxAGraph::Trace1, qxAGraph::Trace2, qxAGraph::Trace3, qxAGraph::Trace4, qxAGraph::Trace5,
                          qxAGraph::Trace6, qxAGraph::Trace7, qxAGraph::Trace8});
        Graph->SetMaxItems(100000);
        Bits->SetParent(&Form);
        Bits->SetBounds(8, 256, 560, 140);
        Bits->SetNumTraces(kChannels);
        Bits->SetValuePosition(qxDGraph::vpFullWidth);
        Bits->SetMaxItems(2000);
        for (int i = 0; i < 100000; ++i) Add();
    }
    void Add() {
        std::array<double, kChannels> values{};
        std::array<bool, kChannels> above{};
        const double t = static_cast<double>(Index) / kRate;
        for (int c = 0; c < kChannels; ++c) {
            values[c] = 50 + 40 * std::sin(2 * std::numbers::pi * (c + 1) * t);
            above[c] = values[c] > 50;
        }
        Graph->AddValues(values, false);
        if (++Index % 50 == 0) Bits->AddValues(above, false);
    }
};

void LiveScopeSecondOfData(benchmark::State& State) {
    Scope scope;
    double seconds = 0;
    for (auto _ : State) {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFrames; ++frame) {
            for (int i = 0; i < kRate / kFrames; ++i) scope.Add();
            scope.Graph->Paint();
            scope.Bits->Paint();
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // The share of one core that a second of data takes.
    State.counters["core_percent"] = benchmark::Counter(100 * seconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(LiveScopeSecondOfData)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
