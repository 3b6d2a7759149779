// The graphs' samples: AddValues (text and numbers) at MaxItems 10^3, 10^5
// and 10^6 (one sample in, the oldest out) on both graphs, with the heap bytes each held
// sample takes; loading a file of 10^6 samples, with the heap's peak above
// what it held before; a fresh paint (the picture drawn again, not only
// shown) of both graphs holding 10^3 to 10^6 samples spread over 200 to
// 3200 pixels. The table at the end gives the digital graph's paint over
// the analog graph's for each size.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <type_traits>

#include "Recorder.hpp"
#include "graphs/qxAGraph.hpp"
#include "graphs/qxDGraph.hpp"
#include "platform/Forms.hpp"
#include "platform/SysUtils.hpp"
#include "platform/System.hpp"

// ---- heap counting ----------------------------------------------------------------

namespace {

std::atomic<std::int64_t> HeapBytes{0};
std::atomic<std::int64_t> HeapPeak{0};

[[gnu::noinline]] void* Counted(void* Block) {
    if (!Block) throw std::bad_alloc();
    const std::int64_t now = HeapBytes += static_cast<std::int64_t>(malloc_usable_size(Block));
    std::int64_t peak = HeapPeak;
    while (now > peak && !HeapPeak.compare_exchange_weak(peak, now)) {
    }
    return Block;
}

[[gnu::noinline]] void Uncounted(void* Block) {
    if (!Block) return;
    HeapBytes -= static_cast<std::int64_t>(malloc_usable_size(Block));
    std::free(Block);
}

// The heap's peak from now on, above what it holds now.
struct TPeakWatch {
    std::int64_t Start = HeapBytes;
    TPeakWatch() { HeapPeak = Start; }
    std::int64_t Rise() const { return HeapPeak - Start; }
};

}  // namespace

void* operator new(std::size_t Size) { return Counted(std::malloc(Size)); }
void* operator new[](std::size_t Size) { return Counted(std::malloc(Size)); }
void operator delete(void* Block) noexcept { Uncounted(Block); }
void operator delete[](void* Block) noexcept { Uncounted(Block); }
void operator delete(void* Block, std::size_t) noexcept { Uncounted(Block); }
void operator delete[](void* Block, std::size_t) noexcept { Uncounted(Block); }

namespace {

// ---- samples ----------------------------------------------------------------------

// The demo's kind of analog sample: four traces, two digits each.
String AnalogSample(std::int64_t I) {
    return IntToStr(22 + I % 16) + ";" + IntToStr(42 + I * 7 % 16) + ";" + IntToStr(62 + I * 5 % 16) + ";" +
           IntToStr(82 + I * 3 % 16) + ";";
}

String DigitalSample() {
    String sample;
    for (int bit = 0; bit < 8; ++bit) sample += static_cast<char>('0' + Random(2));
    return sample;
}

template <class G>
void Fill(G& Graph, std::int64_t Count) {
    for (std::int64_t i = 0; i < Count; ++i) {
        if constexpr (std::is_same_v<G, TqxAGraph>)
            Graph.AddValues(AnalogSample(i), false);
        else
            Graph.AddValues(DigitalSample(), false);
    }
}

// Appending to a full graph. The heap bytes per held sample are read
// while it is filled.
template <class G>
void AddValuesText(benchmark::State& State) {
    const std::int64_t held = State.range(0);
    G graph(nullptr);
    graph.SetMaxItems(static_cast<int>(held));
    const std::int64_t before = HeapBytes;
    Fill(graph, held);
    State.counters["B_per_sample"] = static_cast<double>(HeapBytes - before) / static_cast<double>(held);
    const String sample = std::is_same_v<G, TqxAGraph> ? String("25;49;70;91;") : String("01101001");
    for (auto _ : State) benchmark::DoNotOptimize(graph.AddValues(sample, false));
}
BENCHMARK(AddValuesText<TqxAGraph>)->Arg(1000)->Arg(100000)->Arg(1000000);
BENCHMARK(AddValuesText<TqxDGraph>)->Arg(1000)->Arg(100000)->Arg(1000000);

// The same with samples of numbers: four values, or eight levels.
template <class G>
void AddValuesNumbers(benchmark::State& State) {
    const std::int64_t held = State.range(0);
    G graph(nullptr);
    graph.SetMaxItems(static_cast<int>(held));
    Fill(graph, held);
    if constexpr (std::is_same_v<G, TqxAGraph>) {
        const double sample[] = {25, 49.5, 70.25, 91};
        for (auto _ : State) benchmark::DoNotOptimize(graph.AddValues(sample, false));
    } else {
        const bool sample[] = {false, true, true, false, true, false, false, true};
        for (auto _ : State) benchmark::DoNotOptimize(graph.AddValues(sample, false));
    }
}
BENCHMARK(AddValuesNumbers<TqxAGraph>)->Arg(1000)->Arg(100000)->Arg(1000000);
BENCHMARK(AddValuesNumbers<TqxDGraph>)->Arg(1000)->Arg(100000)->Arg(1000000);

const char* const DataFile = "samples-bench.txt";

// Loading 10^6 analog samples into an empty graph; peak_x_file is the
// heap's peak above what the graph then holds, over the file's size.
void LoadDataFile(benchmark::State& State) {
    {
        TqxAGraph graph(nullptr);
        Fill(graph, 1000000);
        graph.SaveDataToFile(DataFile);
    }
    const auto fileSize = static_cast<double>(std::filesystem::file_size(DataFile));
    double peakOverFile = 0;
    for (auto _ : State) {
        State.PauseTiming();
        {
            TqxAGraph graph(nullptr);
            const TPeakWatch watch;
            State.ResumeTiming();
            graph.LoadDataFromFile(DataFile);
            graph.Paint();  // the samples read as numbers too
            State.PauseTiming();
            const std::int64_t held = HeapBytes - watch.Start;
            peakOverFile = static_cast<double>(watch.Rise() - held) / fileSize;
        }
        State.ResumeTiming();
    }
    State.counters["peak_x_file"] = peakOverFile;
    std::filesystem::remove(DataFile);
}
BENCHMARK(LoadDataFile)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- paint ------------------------------------------------------------------------

// The demo's graph layout (169 high, a 35-pixel left margin, spread over
// the full width), a graph area Width pixels wide, holding Count samples:
// four analog traces, or eight digital bands.
template <class G>
void Paint(benchmark::State& State) {
    const int count = static_cast<int>(State.range(0));
    const int width = static_cast<int>(State.range(1));
    TForm form(nullptr);
    form.SetBounds(0, 0, width + 80, 200);
    form.Show();
    auto* graph = new G(&form);
    graph->SetParent(&form);
    graph->SetBounds(8, 8, width + 35 + 4, 169);
    graph->SetLeftMargin(35);
    if constexpr (std::is_same_v<G, TqxAGraph>) {
        graph->SetVertDiv(5);
        graph->SetValuePosition(qxAGraph::vpFullWidth);
    } else {
        graph->SetNumTraces(8);
        graph->SetTraceLabels("D0;D1;D2;D3;D4;D5;D6;D7");
        graph->SetValuePosition(qxDGraph::vpFullWidth);
    }
    Fill(*graph, count);
    graph->Paint();
    bool grey = false;
    for (auto _ : State) {
        // A new background makes the picture be drawn again.
        grey = !grey;
        graph->SetBGColor(grey ? clGray : clSilver);
        graph->Paint();
        benchmark::ClobberMemory();
    }
    // Time per sample held ("9n": 9 ns).
    State.counters["per_sample"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void PaintSizes(benchmark::internal::Benchmark* Bench) {
    Bench->ArgsProduct({{1000, 10000, 100000, 1000000}, {200, 400, 800, 1600, 3200}})->Unit(benchmark::kMicrosecond);
}
BENCHMARK(Paint<TqxAGraph>)->Apply(PaintSizes);
BENCHMARK(Paint<TqxDGraph>)->Apply(PaintSizes);

void PrintRatios(const TRecorder& Recorder) {
    std::printf("\nDigital paint over analog paint (samples x width):\n");
    for (const int count : {1000, 10000, 100000, 1000000})
        for (const int width : {200, 400, 800, 1600, 3200}) {
            const std::string size = "/" + std::to_string(count) + "/" + std::to_string(width);
            const double ratio = Recorder.Ratio("Paint<TqxDGraph>" + size, "Paint<TqxAGraph>" + size);
            if (ratio > 0) std::printf("  %8d x %4d: %6.2f\n", count, width, ratio);
        }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    PrintRatios(recorder);
    return 0;
}
