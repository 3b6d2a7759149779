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

// A trace's column strokes as a graph draws them: short vertical runs
// across the picture, Arg pixels long, one column after another.
void OnePixelColumns(benchmark::State& State) {
    const int length = static_cast<int>(State.range(0));
    int x = 0;
    Repeat(State, [&](TCanvas& c) {
        const int y = 10 + x % 200;
        c.MoveTo(x % 500, y);
        c.LineTo(x % 500, y + length);
        ++x;
    });
}
BENCHMARK(OnePixelColumns)->Arg(1)->Arg(8)->Arg(40);

void FilledRectangle(benchmark::State& State) {
    Repeat(State, [](TCanvas& c) { c.Rectangle(20, 20, 120, 80); });
}
BENCHMARK(FilledRectangle);

void Ellipse(benchmark::State& State) {
    const int size = static_cast<int>(State.range(0));
    Repeat(State, [size](TCanvas& c) { c.Ellipse(30, 30, 30 + size, 30 + size); });
}
BENCHMARK(Ellipse)->Arg(13)->Arg(45);

// A 45 x 45 ellipse outlined with a pen of the given width.
void WideEllipse(benchmark::State& State) {
    const int width = static_cast<int>(State.range(0));
    Repeat(State, [width](TCanvas& c) {
        c.Pen()->SetWidth(width);
        c.Ellipse(30, 30, 75, 75);
    });
}
BENCHMARK(WideEllipse)->Arg(2)->Arg(3);

void RoundRect(benchmark::State& State) {
    Repeat(State, [](TCanvas& c) { c.RoundRect(20, 20, 120, 80, 20, 16); });
}
BENCHMARK(RoundRect);

// An ellipse two billion pixels wide whose top edge crosses the bitmap:
// only the rows inside it are worked out.
void HugeEllipseEdge(benchmark::State& State) {
    Repeat(State, [](TCanvas& c) {
        c.Pen()->SetWidth(3);
        c.Ellipse(-(1 << 30), 100, 1 << 30, 1 << 30);
    });
}
BENCHMARK(HugeEllipseEdge);

// A ring round a tall, narrow bitmap whose widest pen's inner edge crosses
// it from thousands of the ring's rows: each disc adds the rows its edge
// crosses the bitmap in, the others are counted.
void HugePenRingEdge(benchmark::State& State) {
    TBitmap bitmap;
    bitmap.SetSize(24, 10000);
    TCanvas& c = *bitmap.Canvas();
    c.Pen()->SetWidth(2147483600);
    constexpr int kRadius = 536875912;
    for (auto _ : State) {
        c.Ellipse(12 - kRadius, 5000 - kRadius, 12 + kRadius, 5000 + kRadius);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(HugePenRingEdge)->Unit(benchmark::kMillisecond);

void WideLine(benchmark::State& State) {
    Repeat(State, [](TCanvas& c) {
        c.Pen()->SetWidth(3);
        c.MoveTo(10, 10);
        c.LineTo(300, 200);
    });
}
BENCHMARK(WideLine);

void SevenVertexPolygon(benchmark::State& State) {
    const std::array<TPoint, 7> points{{{50, 10}, {90, 30}, {95, 70}, {60, 95}, {20, 80}, {10, 45}, {25, 20}}};
    Repeat(State, [&points](TCanvas& c) { c.Polygon(points); });
}
BENCHMARK(SevenVertexPolygon);

void TextLine8pt(benchmark::State& State) {
    Repeat(State, [](TCanvas& c) { c.TextOut(10, 10, "Channel 1: 42.7 dB  peak hold"); });
}
BENCHMARK(TextLine8pt);

// A source ellipse copied into a 20 x 20 block: enlarged from 14 x 14,
// shrunk from 45 x 45.
void CopyRectScaled(benchmark::State& State) {
    const int size = static_cast<int>(State.range(0));
    TBitmap source;
    source.SetSize(size, size);
    source.Canvas()->Ellipse(0, 0, size, size);
    Repeat(State, [&source, size](TCanvas& c) {
        c.CopyRect(Rect(40, 40, 60, 60), source.Canvas(), Rect(0, 0, size, size));
    });
}
BENCHMARK(CopyRectScaled)->Arg(14)->Arg(45);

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
