// The knob: one paint of the demo's large and small knobs (each renders into
// a bitmap of its own paint and copies it), and one turn by the pointer.

#include <benchmark/benchmark.h>

#include "inputs/qxKnob.hpp"
#include "platform/Forms.hpp"

namespace {

// A knob of Size × Size at 85 on a shown form.
struct Scene {
    TForm Form{nullptr};
    TqxKnob* Knob;
    Scene(int Size, qxKnob::TMarkStyle Style) : Knob(new TqxKnob(&Form)) {
        Form.SetBounds(0, 0, 120, 120);
        Form.Show();
        Knob->SetParent(&Form);
        Knob->SetBounds(16, 16, Size, Size);
        Knob->SetMarkStyle(Style);
        Knob->SetPosition(85);
    }
};

void Run(benchmark::State& State, Scene& Scene) {
    for (auto _ : State) {
        Scene.Knob->Paint();
        benchmark::ClobberMemory();
    }
}

void KnobDot49x49(benchmark::State& State) {
    Scene scene(49, qxKnob::msCircle);
    Run(State, scene);
}
BENCHMARK(KnobDot49x49);

void KnobLine25x25(benchmark::State& State) {
    Scene scene(25, qxKnob::msLine);
    Run(State, scene);
}
BENCHMARK(KnobLine25x25);

// A drag step between three and nine o'clock: the angle mapped, the value
// set (a repaint and OnChange), and the repaint the mapping asks for.
void KnobDragStep49x49(benchmark::State& State) {
    Scene scene(49, qxKnob::msCircle);
    scene.Form.MouseInput(true, false, TMouseButton::mbLeft, {}, 16 + 24, 16);
    bool right = false;
    for (auto _ : State) {
        right = !right;
        scene.Form.MouseInput(false, false, TMouseButton::mbLeft, {}, 16 + (right ? 48 : 0), 16 + 24);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(KnobDragStep49x49);

}  // namespace

BENCHMARK_MAIN();
