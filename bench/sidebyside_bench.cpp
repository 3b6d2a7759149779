// The canvas against cairo's image backend (antialiasing off), the same work
// on a form-sized surface; whole-surface fills and copies against memset and
// memcpy. Before timing, both sides draw each primitive once and must agree
// where their pixel rules are the same; afterwards a table of ratios
// (canvas time / other time) is printed.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Recorder.hpp"
#include "platform/Graphics.hpp"

namespace {

// Every shape below has coordinates inside this area, so no comparison depends on clipping at the
// edge; the star reaches furthest, to x 400 and y 300.
constexpr int kWidth = 505;
constexpr int kHeight = 321;
constexpr TColor kPen = clNavy;
constexpr TColor kFill = clYellow;
constexpr const char* kText = "Channel 1: 42.7 dB  peak hold";

// How far the two sides must agree: pixel for pixel, or on the box that
// holds the painted pixels (to one pixel), or not at all (glyph shapes
// come from different rasterisers).
enum class Agreement { Exact, Box, None };

// The members initialise in this order: the surface wraps the vector's memory and the context
// draws on the surface. Copying is deleted because two objects would destroy the same handles.
struct Cairo {
    // White is what PaintedBox counts as unpainted, so the background has to match the white fill
    // in Canvas.
    std::vector<std::uint32_t> Pixels = std::vector<std::uint32_t>(std::size_t{kWidth} * kHeight, 0xFFFFFF);
    // The surface borrows the buffer and does not own it, so Pixels must not be resized while the
    // surface lives. A row is 505 * 4 = 2020 bytes.
    cairo_surface_t* Surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(Pixels.data()), CAIRO_FORMAT_RGB24, kWidth, kHeight, kWidth * 4);
    cairo_t* Cr = cairo_create(Surface);

    Cairo() {
        cairo_set_antialias(Cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_line_width(Cr, 1);
        cairo_select_font_face(Cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        // Cairo's size is in pixels, the canvas font's in points: 8 pt at 96 dots per inch is 8 *
        // 96 / 72 = 10.67, rounded to 11.
        cairo_set_font_size(Cr, 11);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
        cairo_set_font_options(Cr, options);
        cairo_font_options_destroy(options);
    }
    // The context goes before its surface, and both before Pixels, which is released only after
    // this body has run.
    ~Cairo() {
        cairo_destroy(Cr);
        cairo_surface_destroy(Surface);
    }
    Cairo(const Cairo&) = delete;
    Cairo& operator=(const Cairo&) = delete;
};

// C refers to the bitmap's own canvas, so Bitmap must stay declared first. The constructor leaves
// the pen, brush and font that the primitives take for granted.
struct Canvas {
    TBitmap Bitmap;
    TCanvas& C;
    Canvas() : C(*Bitmap.Canvas()) {
        Bitmap.SetSize(kWidth, kHeight);
        // The white brush serves the background only; kFill replaces it below.
        C.Brush()->SetColor(clWhite);
        C.FillRect(Rect(0, 0, kWidth, kHeight));
        C.Pen()->SetColor(kPen);
        C.Brush()->SetColor(kFill);
        C.Font()->SetName("Liberation Sans");
        C.Font()->SetSize(8);
        C.Font()->SetColor(kPen);
    }
};

void SetColor(cairo_t* Cr, TColor Color) {
    cairo_set_source_rgb(Cr, GetRValue(Color) / 255.0, GetGValue(Color) / 255.0, GetBValue(Color) / 255.0);
}

// Cairo's pixel centres are at half coordinates.
void MoveTo(cairo_t* Cr, TPoint P) { cairo_move_to(Cr, P.X + 0.5, P.Y + 0.5); }
void LineTo(cairo_t* Cr, TPoint P) { cairo_line_to(Cr, P.X + 0.5, P.Y + 0.5); }

// cairo_fill_preserve keeps the path for the stroke, and the stroke then consumes it, so the next
// call starts with an empty path. The outline comes second because half its width lies over the
// filled area.
void FillThenOutline(cairo_t* Cr) {
    SetColor(Cr, kFill);
    cairo_fill_preserve(Cr);
    SetColor(Cr, kPen);
    cairo_stroke(Cr);
}

constexpr std::array<TPoint, 8> kStarEnds{{{400, 160}, {390, 260}, {250, 300}, {110, 260},
                                           {100, 160}, {110, 60}, {250, 20}, {390, 60}}};
constexpr TPoint kStarCentre{250, 160};
constexpr std::array<TPoint, 7> kPolygon{{{50, 10}, {90, 30}, {95, 70}, {60, 95}, {20, 80}, {10, 45}, {25, 20}}};

void StarOnCanvas(TCanvas& C) {
    for (TPoint end : kStarEnds) {
        C.MoveTo(kStarCentre.X, kStarCentre.Y);
        C.LineTo(end.X, end.Y);
    }
}

// All eight spokes go into one path and are stroked once. The line width is whatever the context
// holds, which lets the width-2 primitive reuse this.
void StarOnCairo(cairo_t* Cr) {
    SetColor(Cr, kPen);
    for (TPoint end : kStarEnds) {
        MoveTo(Cr, kStarCentre);
        LineTo(Cr, end);
    }
    cairo_stroke(Cr);
}

// The outline runs through pixel centres: for Size 13 the centre is 36.5 and the radius 6, so the
// path spans 30.5 to 42.5, pixels 30 to 42, the same as Ellipse(30, 30, 43, 43).
void EllipseOnCairo(cairo_t* Cr, int Size) {
    cairo_save(Cr);
    cairo_translate(Cr, 30 + Size / 2.0, 30 + Size / 2.0);
    cairo_scale(Cr, (Size - 1) / 2.0, (Size - 1) / 2.0);
    cairo_arc(Cr, 0, 0, 1, 0, 2 * M_PI);
    // Restoring drops the scale but keeps the path. Stroking under the scale would multiply the
    // pen width by the radius.
    cairo_restore(Cr);
    FillThenOutline(Cr);
}

// A 14 x 14 picture (an ellipse) on both sides, for the enlarging copy.
struct Source {
    TBitmap Bitmap;
    // Copied row by row from Bitmap, so both sides enlarge identical pixels and the comparison
    // tests the copy alone.
    std::vector<std::uint32_t> Pixels;
    cairo_surface_t* Surface;
    Source() {
        Bitmap.SetSize(14, 14);
        Bitmap.Canvas()->Brush()->SetColor(kFill);
        Bitmap.Canvas()->Ellipse(0, 0, 14, 14);
        for (int y = 0; y < 14; ++y)
            Pixels.insert(Pixels.end(), Bitmap.ScanLine(y), Bitmap.ScanLine(y) + 14);
        // Created only once the vector is full, since growing it could move the memory the surface
        // points to.
        Surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(Pixels.data()),
                                                      CAIRO_FORMAT_RGB24, 14, 14, 14 * 4);
    }
    ~Source() { cairo_surface_destroy(Surface); }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
};

// Built on first use, which is the CopyRect check in BothSidesAgree, so its construction falls
// outside the timing.
Source& SharedSource() {
    static Source source;
    return source;
}

// A full-size picture, for the whole-surface copy.
TBitmap& FullPicture() {
    static TBitmap picture;
    // Width 0 marks a picture not drawn yet; later calls return the same bitmap untouched.
    if (picture.Width() == 0) {
        picture.SetSize(kWidth, kHeight);
        picture.Canvas()->Brush()->SetColor(kFill);
        picture.Canvas()->Ellipse(0, 0, kWidth, kHeight);
    }
    return picture;
}

struct Primitive {
    std::string Name;
    // Also the prefix PrintRatios looks up. RegisterAll registers the other side of a primitive
    // under "cairo/", so this has to be "cairo" here.
    std::string Other;  // what the ratio is taken against
    // The highest wanted ratio, 0.5 meaning half the other side's time. It is only printed and
    // does not affect the exit code.
    double Goal;
    Agreement Agree;
    // Runs repeatedly on one Canvas, so a pen or brush setting changed inside is put back before
    // returning; the same holds for Theirs and its context.
    std::function<void(TCanvas&)> Ours;
    std::function<void(Cairo&)> Theirs;
};

// The agreement check, the registration and the table each build this list anew and rely on the
// names being the same every time.
std::vector<Primitive> Primitives() {
    return {
        {"1-px lines, 8 directions", "cairo", 0.5, Agreement::Box, StarOnCanvas,
         [](Cairo& k) { StarOnCairo(k.Cr); }},
        {"rectangle outline 100 x 60", "cairo", 0.5, Agreement::Exact,
         [](TCanvas& c) {
             c.Brush()->SetStyle(TBrushStyle::bsClear);
             c.Rectangle(20, 20, 120, 80);
             c.Brush()->SetStyle(TBrushStyle::bsSolid);
         },
         [](Cairo& k) {
             SetColor(k.Cr, kPen);
             // From 20.5, a width of 99 ends at 119.5, so the 1-pixel stroke covers columns 20 to
             // 119, and likewise rows 20 to 79. That is Rectangle(20, 20, 120, 80) with its right
             // and bottom edges excluded.
             cairo_rectangle(k.Cr, 20.5, 20.5, 99, 59);
             cairo_stroke(k.Cr);
         }},
        {"filled rectangle with outline", "cairo", 0.5, Agreement::Exact,
         [](TCanvas& c) { c.Rectangle(20, 20, 120, 80); },
         [](Cairo& k) {
             cairo_rectangle(k.Cr, 20.5, 20.5, 99, 59);
             FillThenOutline(k.Cr);
         }},
        {"ellipse 13 x 13", "cairo", 0.5, Agreement::Box, [](TCanvas& c) { c.Ellipse(30, 30, 43, 43); },
         [](Cairo& k) { EllipseOnCairo(k.Cr, 13); }},
        {"ellipse 45 x 45", "cairo", 0.5, Agreement::Box, [](TCanvas& c) { c.Ellipse(30, 30, 75, 75); },
         [](Cairo& k) { EllipseOnCairo(k.Cr, 45); }},
        {"polygon, 7 vertices", "cairo", 0.5, Agreement::Box, [](TCanvas& c) { c.Polygon(kPolygon); },
         [](Cairo& k) {
             MoveTo(k.Cr, kPolygon[0]);
             for (TPoint p : kPolygon) LineTo(k.Cr, p);
             // Adds the edge from the seventh vertex back to the first, which the stroke would
             // otherwise leave open.
             cairo_close_path(k.Cr);
             FillThenOutline(k.Cr);
         }},
        {"width-2 lines, 8 directions", "cairo", 0.5, Agreement::Box,
         [](TCanvas& c) {
             c.Pen()->SetWidth(2);
             StarOnCanvas(c);
             c.Pen()->SetWidth(1);
         },
         [](Cairo& k) {
             cairo_set_line_width(k.Cr, 2);
             // Round caps carry each line half its width, here one pixel, beyond its end points;
             // butt caps stop at them.
             cairo_set_line_cap(k.Cr, CAIRO_LINE_CAP_ROUND);
             StarOnCairo(k.Cr);
             cairo_set_line_cap(k.Cr, CAIRO_LINE_CAP_BUTT);
             cairo_set_line_width(k.Cr, 1);
         }},
        {"dotted line (3 on, 3 off)", "cairo", 0.5, Agreement::Box,
         [](TCanvas& c) {
             c.Pen()->SetStyle(TPenStyle::psDot);
             c.MoveTo(10, 10);
             c.LineTo(300, 200);
             c.Pen()->SetStyle(TPenStyle::psSolid);
         },
         [](Cairo& k) {
             const double dashes[] = {3, 3};
             cairo_set_dash(k.Cr, dashes, 2, 0);
             SetColor(k.Cr, kPen);
             MoveTo(k.Cr, {10, 10});
             LineTo(k.Cr, {300, 200});
             cairo_stroke(k.Cr);
             // A count of 0 turns dashing off again.
             cairo_set_dash(k.Cr, nullptr, 0, 0);
         }},
        {"CopyRect 14 x 14 -> 20 x 20", "cairo", 0.5, Agreement::Exact,
         [](TCanvas& c) { c.CopyRect(Rect(40, 40, 60, 60), SharedSource().Bitmap.Canvas(), Rect(0, 0, 14, 14)); },
         [](Cairo& k) {
             // The save and restore pair confines the clip, transform, source and operator to one
             // copy; without it the scale would build up from one iteration to the next.
             cairo_save(k.Cr);
             cairo_rectangle(k.Cr, 40, 40, 20, 20);
             // With the SOURCE operator an unclipped paint would also overwrite everything outside
             // the picture with transparent black.
             cairo_clip(k.Cr);
             // The shift comes before the scale so that it counts in surface pixels. Column 41 has
             // its centre at 1.5 from the corner, and 1.5 * 14 / 20 = 1.05 picks source column 1.
             cairo_translate(k.Cr, 40, 40);
             cairo_scale(k.Cr, 20.0 / 14, 20.0 / 14);
             cairo_set_source_surface(k.Cr, SharedSource().Surface, 0, 0);
             // The filter belongs to the pattern that cairo_set_source_surface has just made, so
             // it must be set after that call. Nearest takes whole source pixels, where the
             // default would blend neighbours and break the exact match.
             cairo_pattern_set_filter(cairo_get_source(k.Cr), CAIRO_FILTER_NEAREST);
             cairo_set_operator(k.Cr, CAIRO_OPERATOR_SOURCE);
             cairo_paint(k.Cr);
             cairo_restore(k.Cr);
         }},
        {"8 pt text, 29 characters", "cairo", 0.5, Agreement::None,
         [](TCanvas& c) {
             c.Brush()->SetStyle(TBrushStyle::bsClear);
             c.TextOut(10, 10, kText);
             c.Brush()->SetStyle(TBrushStyle::bsSolid);
         },
         [](Cairo& k) {
             SetColor(k.Cr, kPen);
             // Cairo positions text by its baseline, hence a y 11 pixels below the 10 given to
             // TextOut.
             cairo_move_to(k.Cr, 10, 21);
             cairo_show_text(k.Cr, kText);
         }},
    };
}

// Whole-surface work against the plain memory operation of the same bytes.
struct Baseline {
    std::string Name;
    std::string Other;
    double Goal;
    std::function<void(TCanvas&)> Ours;
    std::function<void(std::uint32_t*)> Plain;
};

std::vector<Baseline> Baselines() {
    // Static, because the memcpy lambda uses it without a capture and runs long after this
    // function has returned.
    static std::vector<std::uint32_t> picture(std::size_t{kWidth} * kHeight, 0x123456);
    return {
        {"FillRect of the whole surface", "memset", 1.2,
         [](TCanvas& c) { c.FillRect(Rect(0, 0, kWidth, kHeight)); },
         [](std::uint32_t* p) { std::memset(p, 0x5A, std::size_t{kWidth} * kHeight * 4); }},
        {"Draw of a whole bitmap", "memcpy", 1.2, [](TCanvas& c) { c.Draw(0, 0, &FullPicture()); },
         [](std::uint32_t* p) { std::memcpy(p, picture.data(), std::size_t{kWidth} * kHeight * 4); }},
    };
}

// ---- agreement ----------------------------------------------------------------------

struct Box {
    // Inverted start values, so the first painted pixel sets all four sides. With nothing painted
    // they remain as they are, and two such boxes count as near.
    int Left = kWidth, Top = kHeight, Right = -1, Bottom = -1;
    bool operator==(const Box&) const = default;
    bool Near(const Box& B) const {
        return std::abs(Left - B.Left) <= 1 && std::abs(Top - B.Top) <= 1 && std::abs(Right - B.Right) <= 1 &&
               std::abs(Bottom - B.Bottom) <= 1;
    }
};

// Right and Bottom are the last painted column and row, not one past them. The top byte is masked
// off because RGB24 leaves it unused.
Box PaintedBox(const std::function<std::uint32_t(int, int)>& Pixel) {
    Box b;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if ((Pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                b.Left = std::min(b.Left, x);
                b.Right = std::max(b.Right, x);
                b.Top = std::min(b.Top, y);
                b.Bottom = std::max(b.Bottom, y);
            }
    return b;
}

// Draws each primitive once on both sides; names those that disagree.
bool BothSidesAgree() {
    bool agree = true;
    for (const Primitive& p : Primitives()) {
        if (p.Agree == Agreement::None) continue;
        // Fresh surfaces for each primitive keep earlier drawing out of its box.
        Canvas ours;
        Cairo theirs;
        p.Ours(ours.C);
        p.Theirs(theirs);
        // Cairo may hold back drawing; the flush completes it before Pixels is read directly.
        cairo_surface_flush(theirs.Surface);
        const auto our = [&](int x, int y) { return ours.Bitmap.ScanLine(y)[x]; };
        const auto their = [&](int x, int y) { return theirs.Pixels[std::size_t(y) * kWidth + x]; };
        // The box test applies to Exact as well; its pixel loop runs only if the boxes are near,
        // and stops at the first difference.
        bool same = PaintedBox(our).Near(PaintedBox(their));
        for (int y = 0; same && p.Agree == Agreement::Exact && y < kHeight; ++y)
            for (int x = 0; same && x < kWidth; ++x)
                if ((our(x, y) & 0xFFFFFF) != (their(x, y) & 0xFFFFFF)) {
                    std::fprintf(stderr, "%s: pixel (%d, %d) is %06X here, %06X in cairo\n", p.Name.c_str(), x, y,
                                 our(x, y) & 0xFFFFFF, their(x, y) & 0xFFFFFF);
                    same = false;
                }
        if (!same) std::fprintf(stderr, "%s: the two sides draw different pixels\n", p.Name.c_str());
        // The loop goes on after a failure, so one run names every primitive that disagrees.
        agree = agree && same;
    }
    return agree;
}

// ---- timing -------------------------------------------------------------------------

void RegisterAll() {
    for (const Primitive& p : Primitives()) {
        // The primitive is captured by value, because the list is gone by the time the benchmarks
        // run.
        benchmark::RegisterBenchmark(("canvas/" + p.Name).c_str(), [p](benchmark::State& state) {
            Canvas canvas;
            for (auto _ : state) {
                p.Ours(canvas.C);
                benchmark::ClobberMemory();
            }
        });
        benchmark::RegisterBenchmark(("cairo/" + p.Name).c_str(), [p](benchmark::State& state) {
            Cairo cairo;
            for (auto _ : state) {
                p.Theirs(cairo);
                // Flushed inside the loop so that work cairo has put off is counted in its time.
                cairo_surface_flush(cairo.Surface);
                benchmark::ClobberMemory();
            }
        });
    }
    for (const Baseline& b : Baselines()) {
        benchmark::RegisterBenchmark(("canvas/" + b.Name).c_str(), [b](benchmark::State& state) {
            Canvas canvas;
            for (auto _ : state) {
                b.Ours(canvas.C);
                benchmark::ClobberMemory();
            }
        });
        benchmark::RegisterBenchmark((b.Other + "/" + b.Name).c_str(), [b](benchmark::State& state) {
            std::vector<std::uint32_t> pixels(std::size_t{kWidth} * kHeight);
            for (auto _ : state) {
                b.Plain(pixels.data());
                // Lets the buffer's address escape, so the compiler must treat the writes as seen
                // and cannot drop the plain fill or copy.
                benchmark::DoNotOptimize(pixels.data());
                benchmark::ClobberMemory();
            }
        });
    }
}

void PrintRatios(const TRecorder& Recorder) {
    std::printf("\n| primitive | against | ratio | goal |\n|---|---|---:|---:|\n");
    const auto row = [&Recorder](const std::string& Name, const std::string& Other, double Goal) {
        // Both names must match those given in RegisterAll, such as "memset/FillRect of the whole
        // surface". A ratio that is not above 0 prints no row.
        const double ratio = Recorder.Ratio("canvas/" + Name, Other + "/" + Name);
        if (ratio > 0) std::printf("| %s | %s | %.2f | <= %.1f |\n", Name.c_str(), Other.c_str(), ratio, Goal);
    };
    for (const Primitive& p : Primitives()) row(p.Name, p.Other, p.Goal);
    for (const Baseline& b : Baselines()) row(b.Name, b.Other, b.Goal);
}

}  // namespace

int main(int argc, char** argv) {
    // Checked before the arguments are even parsed: times for different pictures would not be
    // comparable.
    if (!BothSidesAgree()) return 1;
    benchmark::Initialize(&argc, argv);
    // Initialize has taken its own flags out of argv, so whatever is left is unknown and ends the
    // run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RegisterAll();
    TRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    // Has to follow the run, since the recorder passed to it as reporter supplies the ratios.
    PrintRatios(recorder);
    return 0;
}
