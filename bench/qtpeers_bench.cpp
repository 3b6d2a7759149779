// The controls against their Qt 5 and Qwt peers: each side paints its
// whole picture afresh at the same size (no antialiasing, Qt offscreen),
// and a 1,000,000-line data file is read by LoadDataFromFile and by Qt's
// plainest line-by-line reading. Afterwards a table of ratios (our time /
// the peer's) is printed; run with repetitions and interleaving, it uses
// the medians.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DemoGraph.hpp"
#include "Recorder.hpp"
#include "graphs/qxAGraph.hpp"
#include "indicators/qxSevenSegDisplay.hpp"
#include "inputs/qxKnob.hpp"
#include "inputs/qxSlider.hpp"
#include "inputs/qxSliderGauge.hpp"
#include "meters/qxGauge.hpp"
#include "platform/Forms.hpp"
#include "qtpeers/QtPeers.hpp"

namespace {

using TPaint = qtpeers::TPaint;

// A control of Width x Height on a shown form.
template <class C>
struct TShown {
    TForm Form{nullptr};
    C* Control = new C(&Form);
    TShown(int Width, int Height) {
        Form.SetBounds(0, 0, Width + 32, Height + 32);
        Form.Show();
        Control->SetParent(&Form);
        Control->SetBounds(16, 16, Width, Height);
    }
};

// Every kept picture forgotten, then one paint: the control drawn whole.
template <class C>
TPaint Fresh(std::shared_ptr<TShown<C>> Shown) {
    return [Shown] {
        ForgetKeptPictures();
        Shown->Control->Paint();
    };
}

TPaint Graph(int Samples) {
    auto shown = std::make_shared<TShown<TqxAGraph>>(425, 169);
    MakeDemoGraph(*shown->Control, Samples);
    return Fresh(shown);
}

// The demo's first gauge: multi colour at 75 with its peak line.
TPaint Gauge() {
    auto shown = std::make_shared<TShown<TqxGauge>>(193, 17);
    shown->Control->SetPeakMemory(true);
    shown->Control->SetPosition(90);
    shown->Control->SetPosition(75);
    return Fresh(shown);
}

// A colour change draws the knob whole, body and mark.
TPaint Knob() {
    auto shown = std::make_shared<TShown<TqxKnob>>(49, 49);
    shown->Control->SetPosition(75);
    return [shown] {
        TqxKnob* knob = shown->Control;
        knob->SetActiveColor(knob->ActiveColor() == clMaroon ? clNavy : clMaroon);
    };
}

TPaint SliderGauge() {
    auto shown = std::make_shared<TShown<TqxSliderGauge>>(193, 15);
    shown->Control->SetPosition(75);
    return Fresh(shown);
}

// The fader repaints as the form asks it to: erase, track and thumb.
TPaint Fader() {
    auto shown = std::make_shared<TShown<TqxSlider>>(18, 185);
    shown->Control->SetPosition(75);
    return [shown] {
        ForgetKeptPictures();
        shown->Control->Repaint();
    };
}

// The Display page's 8-digit display: 208 x 34, line segments, zeros shown.
TPaint EightDigitLines() {
    auto shown = std::make_shared<TShown<TqxSevenSegDisplay>>(208, 34);
    TqxSevenSegDisplay* display = shown->Control;
    display->SetBorderColor(clBlack);
    display->SetDigitCount(8);
    display->SetDigitWidth(26);
    display->SetFillWithZero(true);
    display->SetValueInt(7500);
    return Fresh(shown);
}

// Its 2-digit display: 120 x 80, outlined polygons.
TPaint TwoDigitPolygons() {
    auto shown = std::make_shared<TShown<TqxSevenSegDisplay>>(120, 80);
    TqxSevenSegDisplay* display = shown->Control;
    display->SetSegmentOnColor(clLime);
    display->SetSegmentOffColor(clGreen);
    display->SetSegmentBorderColor(clBlack);
    display->SetSegmentType(qxSevenSegDisplay::stPolygon);
    display->SetDigitCount(2);
    display->SetDigitWidth(60);
    display->SetValueInt(75);
    return Fresh(shown);
}

const char* const DataFile = "qtpeers-bench-samples.txt";

// The file of a million four-channel samples, written once.
void WriteDataFile() {
    TqxAGraph graph(nullptr);
    graph.SetMaxItems(0);
    for (int i = 0; i < 1000000; ++i)
        graph.AddValues(RecordingSample(i), false);
    graph.SaveDataToFile(DataFile);
}

TPaint LoadData() {
    auto graph = std::make_shared<TqxAGraph>(nullptr);
    return [graph] { benchmark::DoNotOptimize(graph->LoadDataFromFile(DataFile)); };
}

TPaint ReadByQt() {
    return [] { benchmark::DoNotOptimize(qtpeers::ReadNumbers(DataFile)); };
}

struct TComparison {
    std::string Name;
    std::string Peer;
    double Goal;
    std::function<TPaint()> Ours;
    std::function<TPaint()> Theirs;
};

std::vector<TComparison> Comparisons() {
    return {
        {"analog graph of 64 samples", "QwtPlot", 0.5, [] { return Graph(64); },
         [] { return qtpeers::Plot(425, 169, 64); }},
        {"analog graph of 10^4 samples", "QwtPlot", 0.5, [] { return Graph(10000); },
         [] { return qtpeers::Plot(425, 169, 10000); }},
        {"analog graph of 10^6 samples", "QwtPlot", 0.5, [] { return Graph(1000000); },
         [] { return qtpeers::Plot(425, 169, 1000000); }},
        {"gauge 193 x 17", "QwtThermo", 0.5, Gauge, [] { return qtpeers::Thermo(193, 17, 75); }},
        {"knob 49 x 49 drawn whole", "QwtKnob", 0.5, Knob, [] { return qtpeers::Knob(49, 75); }},
        {"knob 49 x 49 drawn whole", "QDial", 0.5, Knob, [] { return qtpeers::Dial(49, 75); }},
        {"slider gauge 193 x 15", "QwtSlider", 0.5, SliderGauge, [] { return qtpeers::SliderGauge(193, 15, 75); }},
        {"fader 18 x 185", "QSlider", 0.5, Fader, [] { return qtpeers::VerticalSlider(18, 185, 75); }},
        {"seven-segment lines 8 digits", "QLCDNumber flat", 0.5, EightDigitLines,
         [] { return qtpeers::Lcd(208, 34, 8, "00007500", false); }},
        {"seven-segment polygons 2 digits", "QLCDNumber filled", 0.5, TwoDigitPolygons,
         [] { return qtpeers::Lcd(120, 80, 2, "75", true); }},
        {"1M-line file read", "QTextStream", 0.5, LoadData, ReadByQt},
    };
}

// Each side's work is set up once, at its first run, and kept for the
// repetitions that follow.
void Register(const std::string& Name, const std::function<TPaint()>& Make) {
    auto made = std::make_shared<TPaint>();
    benchmark::RegisterBenchmark(Name.c_str(), [Make, made](benchmark::State& State) {
        if (!*made) *made = Make();
        for (auto _ : State) {
            (*made)();
            benchmark::ClobberMemory();
        }
    })->Unit(benchmark::kMicrosecond);
}

void RegisterAll() {
    std::map<std::string, bool> registered;
    for (const TComparison& c : Comparisons()) {
        if (!registered[c.Name]) Register("ours/" + c.Name, c.Ours);
        registered[c.Name] = true;
        Register(c.Peer + "/" + c.Name, c.Theirs);
    }
}

void PrintRatios(const TRecorder& Recorder) {
    std::printf("\n| control | peer | ours (us) | peer (us) | ratio | goal |\n|---|---|---:|---:|---:|---:|\n");
    for (const TComparison& c : Comparisons()) {
        const std::string ours = "ours/" + c.Name;
        const std::string theirs = c.Peer + "/" + c.Name;
        const double ratio = Recorder.Ratio(ours, theirs);
        if (ratio > 0)
            std::printf("| %s | %s | %.2f | %.2f | %.2f | <= %.1f |\n", c.Name.c_str(), c.Peer.c_str(),
                        Recorder.Times.at(ours), Recorder.Times.at(theirs), ratio, c.Goal);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const std::shared_ptr<void> qt = qtpeers::Start();
    WriteDataFile();
    RegisterAll();
    TRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    std::filesystem::remove(DataFile);
    PrintRatios(recorder);
    // The widgets go before the application.
    benchmark::ClearRegisteredBenchmarks();
    return 0;
}
