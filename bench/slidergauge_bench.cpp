// The slider gauge: one paint of the default gauge and of one of the
// Analog graph page's four, and one step of a drag (a new position: paint
// and OnChange, then the drag's own paint).

#include <benchmark/benchmark.h>

#include "inputs/qxSliderGauge.hpp"
#include "platform/Forms.hpp"

namespace {

struct TShownGauge {
    TShownGauge() {
        form.SetBounds(0, 0, 240, 60);
        form.Show();
        gauge->SetParent(&form);
        gauge->SetBounds(16, 16, gauge->Width(), gauge->Height());
    }
    TForm form{nullptr};
    TqxSliderGauge* gauge = new TqxSliderGauge(&form);
};

void PaintDefault193x15(benchmark::State& State) {
    TShownGauge shown;
    for (auto _ : State) {
        shown.gauge->Paint();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PaintDefault193x15);

void PaintDemoBand41x15(benchmark::State& State) {
    TShownGauge shown;
    TqxSliderGauge* gauge = shown.gauge;
    gauge->SetBounds(16, 16, 41, 15);
    gauge->SetBGColor(clBlack);
    gauge->SetInactiveColor(clBlack);
    gauge->SetActiveColor(clYellow);
    gauge->SetActiveZone3D(false);
    gauge->SetBorderMargin(2);
    gauge->SetMaxValue(100);
    gauge->SetMinValue(80);
    gauge->SetPosition(90);
    for (auto _ : State) {
        gauge->Paint();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PaintDemoBand41x15);

void DragStep(benchmark::State& State) {
    TShownGauge shown;
    shown.gauge->MouseDown(TMouseButton::mbLeft, {}, 100, 7);
    int x = 20;
    for (auto _ : State) {
        x = x == 20 ? 170 : 20;
        shown.gauge->MouseMove({}, x, 7);
    }
}
BENCHMARK(DragStep);

}  // namespace

BENCHMARK_MAIN();
