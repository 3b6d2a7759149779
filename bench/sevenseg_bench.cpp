// One Paint of the demo's seven-segment displays, on a shown form.

#include <benchmark/benchmark.h>

#include "indicators/qxSevenSegDisplay.hpp"
#include "platform/Forms.hpp"

namespace {

// The Display page's 8-digit display: 208 x 34, line segments, zeros shown.
void EightDigitLines(TqxSevenSegDisplay& Display) {
    Display.SetBorderColor(clBlack);
    Display.SetDigitCount(8);
    Display.SetDigitWidth(26);
    Display.SetFillWithZero(true);
    Display.SetValueInt(7500);
}

// Its 2-digit display: 120 x 80, outlined polygons.
void TwoDigitPolygons(TqxSevenSegDisplay& Display) {
    Display.SetSegmentOnColor(clLime);
    Display.SetSegmentOffColor(clGreen);
    Display.SetSegmentBorderColor(clBlack);
    Display.SetSegmentType(qxSevenSegDisplay::stPolygon);
    Display.SetDigitCount(2);
    Display.SetDigitWidth(60);
    Display.SetValueInt(75);
}

void Paint(benchmark::State& State, void (*Configure)(TqxSevenSegDisplay&)) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 120);
    form.Show();
    auto* display = new TqxSevenSegDisplay(&form);
    display->SetParent(&form);
    display->SetBounds(8, 8, display->Width(), display->Height());
    Configure(*display);
    for (auto _ : State) {
        display->Paint();
        benchmark::ClobberMemory();
    }
    State.counters["width"] = display->Width();
    State.counters["height"] = display->Height();
}
BENCHMARK_CAPTURE(Paint, EightDigitLines, EightDigitLines);
BENCHMARK_CAPTURE(Paint, TwoDigitPolygons, TwoDigitPolygons);

}  // namespace

BENCHMARK_MAIN();
