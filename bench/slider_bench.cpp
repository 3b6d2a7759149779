// The fader: one paint (track and thumb), one thumb move (the sprite's two
// copies and the thumb's lines), and the Display page following a fader move.

#include <benchmark/benchmark.h>

#include <memory>

#include "demo/frmMain.hpp"
#include "inputs/qxSlider.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/Forms.hpp"
#include "platform/backends/Headless.hpp"

namespace {

// The Display page's fader, 18 x 185 at 75, on a shown form.
struct Scene {
    TForm Form{nullptr};
    TqxSlider* Slider;
    Scene() : Slider(new TqxSlider(&Form)) {
        Form.SetBounds(0, 0, 120, 240);
        Form.Show();
        Slider->SetParent(&Form);
        Slider->SetBounds(16, 16, 18, 185);
        Slider->SetThumbCenterLineColor(clBlue);
        Slider->SetPosition(75);
        Slider->Paint();
    }
};

void SliderPaint18x185(benchmark::State& State) {
    Scene scene;
    for (auto _ : State) {
        scene.Slider->Paint();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SliderPaint18x185);

// Between 74 and 75: the old thumb restored, the new place saved and drawn.
void SliderThumbMove18x185(benchmark::State& State) {
    Scene scene;
    int position = 75;
    for (auto _ : State) {
        position = position == 75 ? 74 : 75;
        scene.Slider->SetPosition(position);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SliderThumbMove18x185);

// The demo's main form on the Display page, in fader mode.
TfmMain* DisplayPage() {
    static TfmMain* form = [] {
        RegisterGlowpanelClasses();
        Application->SetBackend(std::make_unique<THeadlessBackend>());
        Application->CreateForm(fmMain);
        fmMain->Show();
        fmMain->PageControl1->SetActivePage(fmMain->tsDisplay);
        fmMain->cbDisplayRandom->SetChecked(false);
        fmMain->PaintInvalidated();
        return fmMain;
    }();
    return form;
}

// A fader step: three displays and 32 LEDs set (each repaints at once).
void DisplayPageFaderStep(benchmark::State& State) {
    TfmMain* form = DisplayPage();
    int position = 75;
    for (auto _ : State) {
        position = position == 75 ? 74 : 75;
        form->qxSliderGlow->SetPosition(position);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(DisplayPageFaderStep);

}  // namespace

BENCHMARK_MAIN();
