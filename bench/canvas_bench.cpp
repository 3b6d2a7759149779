// Canvas primitives on a form-sized bitmap.

#include <benchmark/benchmark.h>

#include <array>
#include <functional>

#include "platform/Graphics.hpp"

namespace {

struct Scene {
    TBitmap Bitmap;
    TCanvas& Canvas;
    Scene() : Canvas(*Bitmap.Canvas()) {
        Bitmap.SetSize(505, 321);
        Canvas.Pen()->SetColor(clNavy);
        Canvas.Brush()->SetColor(clYellow);
        Canvas.Font()->SetSize(8);
    }
};

// Repeats one drawing on a fresh scene for the benchmark's iterations.
void Repeat(benchmark::State& State, const std::function<void(TCanvas&)>& Draw) {
    Scene scene;
    for (auto _ : State) {
        Draw(scene.Canvas);
        benchmark::ClobberMemory();
    }
}

void OnePixelLines(benchmark::State& State) {
    int i = 0;
    Repeat(State, [&i](TCanvas& c) {
        c.MoveTo(10 + i % 7, 10);
        c.LineTo(300, 200 + i % 11);
        ++i;
    });
}
BENCHMARK(OnePixelLines);

void FilledRectangle(benchmark::State& State) {
    Repeat(State, [](TCanvas& c) { c.Rectangle(20, 20, 120, 80); });
}
BENCHMARK(FilledRectangle);

void Ellipse(benchmark::State& State) {
    const int size = static_cast<int>(State.range(0));
    Repeat(State, [size](TCanvas& c) { c.Ellipse(30, 30, 30 + size, 30 + size); });
}
BENCHMARK(Ellipse)->Arg(13)->Arg(45);

void SevenVertexPolygon(benchmark::State& State) {
    const std::array<TPoint, 7> points{{{50, 10}, {90, 30}, {95, 70}, {60, 95}, {20, 80}, {10, 45}, {25, 20}}};
    Repeat(State, [&points](TCanvas& c) { c.Polygon(points); });
}
BENCHMARK(SevenVertexPolygon);

void TextLine8pt(benchmark::State& State) {
    Repeat(State, [](TCanvas& c) { c.TextOut(10, 10, "Channel 1: 42.7 dB  peak hold"); });
}
BENCHMARK(TextLine8pt);

void CopyRectEnlarge(benchmark::State& State) {
    TBitmap source;
    source.SetSize(14, 14);
    source.Canvas()->Ellipse(0, 0, 14, 14);
    Repeat(State, [&source](TCanvas& c) {
        c.CopyRect(Rect(40, 40, 60, 60), source.Canvas(), Rect(0, 0, 14, 14));
    });
}
BENCHMARK(CopyRectEnlarge);

void FormFillAndDraw(benchmark::State& State) {
    TBitmap back;
    back.SetSize(505, 321);
    Repeat(State, [&back](TCanvas& c) {
        back.Canvas()->FillRect(Rect(0, 0, 505, 321));
        c.Draw(0, 0, &back);
    });
}
BENCHMARK(FormFillAndDraw);

}  // namespace

BENCHMARK_MAIN();
