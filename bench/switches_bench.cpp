// One paint of each switch control (the commutator included) and of the
// simple LED, on a shown form.

#include <benchmark/benchmark.h>

#include "indicators/qxLed.hpp"
#include "inputs/qxCommutator.hpp"
#include "inputs/qxSwitch.hpp"
#include "inputs/qxSwitchLed.hpp"
#include "platform/Forms.hpp"

namespace {

// A control of class T at (16, 16) on a shown form.
template <class T>
struct Scene {
    TForm Form{nullptr};
    T* Control;
    Scene() : Control(new T(&Form)) {
        Form.SetBounds(0, 0, 240, 160);
        Form.Show();
        Control->SetParent(&Form);
        Control->SetBounds(16, 16, Control->Width(), Control->Height());
    }
};

template <class T>
void Run(benchmark::State& State, Scene<T>& Scene) {
    for (auto _ : State) {
        Scene.Control->Paint();
        benchmark::ClobberMemory();
    }
}

// The demo's vertical slide switch, on: frame, knob and both 3D edges.
void SwitchSlide16x29(benchmark::State& State) {
    Scene<TqxSwitch> scene;
    scene.Control->SetSwitchOn(true);
    Run(State, scene);
}
BENCHMARK(SwitchSlide16x29);

// The default switch with LED, on: face, edges, LED and caption text.
void SwitchLed89x23(benchmark::State& State) {
    Scene<TqxSwitchLed> scene;
    scene.Control->SetSwitchOn(true);
    Run(State, scene);
}
BENCHMARK(SwitchLed89x23);

// The Switches page's grid: 12 x 8 cells scaled from the shapes, LEDs on top.
void Commutator12x8(benchmark::State& State) {
    Scene<TqxCommutator> scene;
    scene.Control->SetSpacing(1);
    scene.Control->SetLineCount(8);
    scene.Control->SetSwitchIndex(41);
    Run(State, scene);
}
BENCHMARK(Commutator12x8);

// One LED of the Display page's bars: lit, raised border.
void Led13x13(benchmark::State& State) {
    Scene<TqxLed> scene;
    scene.Control->SetBGColor(clBlack);
    scene.Control->SetLedOn(true);
    Run(State, scene);
}
BENCHMARK(Led13x13);

}  // namespace

BENCHMARK_MAIN();
