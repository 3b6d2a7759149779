// The gauge and the demo's Vumeter and Gauge page: one gauge paint, one tick
// of the page (nine controls repainted) and a repaint of the whole form.

#include <benchmark/benchmark.h>

#include <memory>

#include "demo/frmMain.hpp"
#include "meters/qxGauge.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/Forms.hpp"
#include "platform/backends/Headless.hpp"

namespace {

// The demo's first gauge: multi colour at 75 with its peak line.
void GaugeMultiColor193x17(benchmark::State& State) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 240, 60);
    form.Show();
    auto* gauge = new TqxGauge(&form);
    gauge->SetParent(&form);
    gauge->SetBounds(16, 16, 193, 17);
    gauge->SetPeakMemory(true);
    gauge->SetPosition(90);
    gauge->SetPosition(75);
    for (auto _ : State) {
        gauge->Paint();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(GaugeMultiColor193x17);

// The demo's main form, shown on the Vumeter and Gauge page.
TfmMain* VumeterPage() {
    static TfmMain* form = [] {
        RegisterGlowpanelClasses();
        Application->SetBackend(std::make_unique<THeadlessBackend>());
        Application->CreateForm(fmMain);
        fmMain->Show();
        fmMain->PageControl1->SetActivePage(fmMain->tsVumeter);
        fmMain->PaintInvalidated();
        return fmMain;
    }();
    return form;
}

// Nine random levels set (each setter repaints at once) and the LED toggled.
void VumeterPageTick(benchmark::State& State) {
    TfmMain* form = VumeterPage();
    for (auto _ : State) {
        form->Timer1Timer(form->Timer1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(VumeterPageTick);

// Everything on the form painted again, as after an expose.
void VumeterPageFullRepaint(benchmark::State& State) {
    TfmMain* form = VumeterPage();
    for (auto _ : State) {
        form->InvalidateArea(form->ClientRect());
        form->PaintInvalidated();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(VumeterPageFullRepaint);

}  // namespace

BENCHMARK_MAIN();
