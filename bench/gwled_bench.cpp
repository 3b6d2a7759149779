// One paint of the composite LED: the demo's square lamp and a round one.

#include <benchmark/benchmark.h>

#include "indicators/qxgwLed.hpp"
#include "platform/Forms.hpp"

namespace {

void Run(benchmark::State& State, TqxgwBasicLed& Led) {
    for (auto _ : State) {
        Led.Paint();
        benchmark::ClobberMemory();
    }
}

// The lamp at the bottom of the demo: a 7 x 7 light on a raised 13 x 13 support.
void CompositeLedSquare13x13(benchmark::State& State) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 120, 80);
    form.Show();
    auto* led = new TqxgwBasicLed(&form);
    led->SetParent(&form);
    led->SetBounds(16, 16, 13, 13);
    led->Light()->SetWidth(7);
    led->Light()->SetHeight(7);
    led->SetActive(true);
    Run(State, *led);
}
BENCHMARK(CompositeLedSquare13x13);

// A lowered circular light on a circular support, 22 x 22.
void CompositeLedCircle22x22(benchmark::State& State) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 120, 80);
    form.Show();
    auto* led = new TqxgwBasicLed(&form);
    led->SetParent(&form);
    led->SetBounds(16, 16, 22, 22);
    led->Support()->SetShape(TShapeType::stCircle);
    led->Light()->SetShape(TShapeType::stCircle);
    led->Light()->SetBorderStyle(qxBase::bsLowered);
    led->Light()->SetWidth(12);
    led->Light()->SetHeight(12);
    led->SetActive(true);
    Run(State, *led);
}
BENCHMARK(CompositeLedCircle22x22);

}  // namespace

BENCHMARK_MAIN();
