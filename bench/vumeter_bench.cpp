// One paint of the demo's VU meters, on a shown form.

#include <benchmark/benchmark.h>

#include "meters/qxVumeter.hpp"
#include "platform/Forms.hpp"

namespace {

struct Scene {
    TForm Form{nullptr};
    TqxVuMeter* Meter;
    Scene(int Width, int Height) : Meter(new TqxVuMeter(&Form)) {
        Form.SetBounds(0, 0, 240, 60);
        Form.Show();
        Meter->SetParent(&Form);
        Meter->SetBounds(16, 16, Width, Height);
        Meter->SetLeftValue(85);
        Meter->SetRightValue(80);
    }
};

void Run(benchmark::State& State, Scene& Scene) {
    for (auto _ : State) {
        Scene.Meter->Paint();
        benchmark::ClobberMemory();
    }
}

// The default stereo column, lying down: 2 x 16 LEDs of 10 pixels.
void StereoHorizontal196x20(benchmark::State& State) {
    Scene scene(196, 20);
    scene.Meter->SetOrientation(qxVumeter::voHorizontal);
    Run(State, scene);
}
BENCHMARK(StereoHorizontal196x20);

// The demo's aqua meter: 2 x 64 LEDs of 2 pixels.
void AquaTwoPixelLeds196x25(benchmark::State& State) {
    Scene scene(196, 25);
    scene.Meter->SetOrientation(qxVumeter::voHorizontal);
    for (auto set : {&TqxVuMeter::SetLevel1Color, &TqxVuMeter::SetLevel2Color, &TqxVuMeter::SetLevel3Color})
        (scene.Meter->*set)(clAqua);
    scene.Meter->SetLedLength(2);
    scene.Meter->SetLedSpacing(1);
    Run(State, scene);
}
BENCHMARK(AquaTwoPixelLeds196x25);

}  // namespace

BENCHMARK_MAIN();
