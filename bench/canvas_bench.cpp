// Canvas primitives on a form-sized bitmap.

#include <benchmark/benchmark.h>

#include <array>

#include "Graphics.hpp"

namespace {

struct Scene {
    TBitmap Bitmap;
    TCanvas& Canvas;
    Scene() : Canvas(*Bitmap.Canvas()) {
        Bitmap.SetSize(505, 321);
        Canvas.Pen()->SetColor(clNavy);
        Canvas.Brush()->SetColor(clYellow);
    }
};

void OnePixelLines(benchmark::State& State) {
    Scene scene;
    int i = 0;
    for (auto _ : State) {
        scene.Canvas.MoveTo(10 + i % 7, 10);
        scene.Canvas.LineTo(300, 200 + i % 11);
        ++i;
        benchmark::ClobberMemory();
    }
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(OnePixelLines);

void FilledRectangle(benchmark::State& State) {
    Scene scene;
    for (auto _ : State) {
        scene.Canvas.Rectangle(20, 20, 120, 80);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FilledRectangle);

void Ellipse(benchmark::State& State) {
    Scene scene;
    const int size = static_cast<int>(State.range(0));
    for (auto _ : State) {
        scene.Canvas.Ellipse(30, 30, 30 + size, 30 + size);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Ellipse)->Arg(13)->Arg(45);

void SevenVertexPolygon(benchmark::State& State) {
    Scene scene;
    const std::array<TPoint, 7> points{{{50, 10}, {90, 30}, {95, 70}, {60, 95}, {20, 80}, {10, 45}, {25, 20}}};
    for (auto _ : State) {
        scene.Canvas.Polygon(points);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SevenVertexPolygon);

void TextLine8pt(benchmark::State& State) {
    Scene scene;
    scene.Canvas.Font()->SetName("MS Sans Serif");
    scene.Canvas.Font()->SetSize(8);
    for (auto _ : State) {
        scene.Canvas.TextOut(10, 10, "Channel 1: 42.7 dB  peak hold");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(TextLine8pt);

void CopyRectEnlarge(benchmark::State& State) {
    Scene scene;
    TBitmap source;
    source.SetSize(14, 14);
    source.Canvas()->Ellipse(0, 0, 14, 14);
    for (auto _ : State) {
        scene.Canvas.CopyRect(Rect(40, 40, 60, 60), source.Canvas(), Rect(0, 0, 14, 14));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CopyRectEnlarge);

void FormFillAndDraw(benchmark::State& State) {
    Scene scene;
    TBitmap back;
    back.SetSize(505, 321);
    for (auto _ : State) {
        back.Canvas()->FillRect(Rect(0, 0, 505, 321));
        scene.Canvas.Draw(0, 0, &back);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FormFillAndDraw);

}  // namespace

BENCHMARK_MAIN();
