#include "platform/raster/Lines.hpp"

#include <algorithm>

#include "platform/raster/WidePen.hpp"

namespace raster {

namespace {

// The line in major/minor terms: pixel i lies at major A0 + SA*i and minor
// B0 + SB*k(i), k(i) = floor((2*i*DB + DA - C) / (2*DA)); C = 1 when the
// minor axis steps forward, so that ties land on the smaller coordinate.
struct Walk {
    Coord A0, B0, SA, SB, DA, DB, C;

    Wide Numerator(Coord I) const { return Wide{2} * I * DB + DA - C; }
    // First step i >= 0 with k(i) >= K (Limit when there is none before it).
    Coord FirstStepReaching(Coord K, Coord Limit) const {
        if (K <= 0) return 0;
        if (DB == 0) return Limit;
        const Wide i = CeilDiv(Wide{2} * DA * K - DA + C, Wide{2} * DB);
        return static_cast<Coord>(std::min<Wide>(i, Limit));
    }
};

// Steps i with A0 + SA*i inside [Lo, Hi).
void StepsInside(Coord A0, Coord SA, Coord Lo, Coord Hi, Coord& First, Coord& End) {
    First = SA > 0 ? Lo - A0 : A0 - Hi + 1;
    End = SA > 0 ? Hi - A0 : A0 - Lo + 1;
}

Coord StepTo(Coord From, Coord To) { return To >= From ? 1 : -1; }

// The coordinates From up to To, To left out, inside [Lo, Hi): [First, End).
void AxisRun(Coord From, Coord To, Coord Lo, Coord Hi, Coord& First, Coord& End) {
    First = std::max(From <= To ? From : To + 1, Lo);
    End = std::min(From <= To ? To : From + 1, Hi);
}

// Calls Visit(i, x, y) for the pixels of the line From -> To inside
// Window, its end point left out, i counting major-axis steps from From.
// Returns the step count.
template <class Visitor>
Coord WalkLine(Point From, Point To, const Box& Window, Visitor&& Visit) {
    const Coord dx = To.X >= From.X ? To.X - From.X : From.X - To.X;
    const Coord dy = To.Y >= From.Y ? To.Y - From.Y : From.Y - To.Y;
    const bool xMajor = dx >= dy;
    const Coord steps = std::max(dx, dy);
    if (steps == 0 || Window.Empty()) return steps;

    Walk w{};
    w.A0 = xMajor ? From.X : From.Y;
    w.B0 = xMajor ? From.Y : From.X;
    w.SA = xMajor ? StepTo(From.X, To.X) : StepTo(From.Y, To.Y);
    w.SB = xMajor ? StepTo(From.Y, To.Y) : StepTo(From.X, To.X);
    w.DA = std::max<Coord>(steps, 1);
    w.DB = std::min(dx, dy);
    w.C = w.SB > 0 ? 1 : 0;

    // A line inside the window, most lines, starts at its first step with
    // no division (those in 128 bits cost more than a short line's pixels).
    Coord first = 0, end = steps, k = 0, error = w.DA - w.C;
    if (!Window.Contains(From.X, From.Y) || !Window.Contains(To.X, To.Y)) {
        Coord kLo, kHi;
        StepsInside(w.A0, w.SA, xMajor ? Window.Left : Window.Top, xMajor ? Window.Right : Window.Bottom,
                    first, end);
        StepsInside(w.B0, w.SB, xMajor ? Window.Top : Window.Left, xMajor ? Window.Bottom : Window.Right,
                    kLo, kHi);
        // Steps 0..steps-1: the end point is left out.
        first = std::max({first, Coord{0}, w.FirstStepReaching(kLo, steps)});
        end = std::min({end, steps, w.FirstStepReaching(kHi, steps)});
        if (first >= end) return steps;
        const Wide twoDA = Wide{2} * w.DA;
        const Wide numerator = w.Numerator(first);
        k = static_cast<Coord>(FloorDiv(numerator, twoDA));
        error = static_cast<Coord>(numerator - twoDA * k);
    }
    const Coord errorStep = 2 * w.DB;
    const Coord errorLimit = 2 * w.DA;
    for (Coord i = first; i < end; ++i) {
        const Coord a = w.A0 + w.SA * i;
        const Coord b = w.B0 + w.SB * k;
        if (xMajor)
            Visit(i, a, b);
        else
            Visit(i, b, a);
        error += errorStep;
        if (error >= errorLimit) {
            error -= errorLimit;
            ++k;
        }
    }
    return steps;
}

// The runs of an axis-parallel line, as the walk gives them: one for a row,
// one a pixel for a column; false for other lines.
bool TraceAxisLine(Point From, Point To, const Box& Window, std::int64_t FirstIndex, std::vector<PathRun>& Runs) {
    const bool row = From.Y == To.Y;
    if (!row && From.X != To.X) return false;
    const Coord a0 = row ? From.X : From.Y;
    const Coord b = row ? From.Y : From.X;
    if (b < (row ? Window.Top : Window.Left) || b >= (row ? Window.Bottom : Window.Right)) return true;
    const Coord sa = StepTo(a0, row ? To.X : To.Y);
    const Coord steps = row ? (To.X - From.X) * sa : (To.Y - From.Y) * sa;
    Coord first = 0, end = 0;
    StepsInside(a0, sa, row ? Window.Left : Window.Top, row ? Window.Right : Window.Bottom, first, end);
    first = std::max(first, Coord{0});
    end = std::min(end, steps);
    if (row && first < end) Runs.push_back({b, a0 + sa * first, a0 + sa * (end - 1), FirstIndex + first});
    for (Coord i = first; !row && i < end; ++i) Runs.push_back({a0 + sa * i, b, b, FirstIndex + i});
    return true;
}

}  // namespace

Coord TraceLine(Point From, Point To, const Box& Window, std::int64_t FirstIndex, std::vector<PathRun>& Runs) {
    if (TraceAxisLine(From, To, Window, FirstIndex, Runs))
        return std::max(To.X - From.X, From.X - To.X) + std::max(To.Y - From.Y, From.Y - To.Y);
    const std::size_t before = Runs.size();
    // Pixels of one row follow each other, so they join the previous run.
    return WalkLine(From, To, Window, [&](Coord i, Coord x, Coord y) {
        if (Runs.size() > before && Runs.back().Y == y)
            Runs.back().To = x;
        else
            Runs.push_back({y, x, x, FirstIndex + i});
    });
}

std::vector<PathRun> TracePath(std::span<const Point> Points, bool Closed, const Box& Window) {
    std::vector<PathRun> runs;
    std::int64_t index = 0;
    const std::size_t n = Points.size();
    const std::size_t segments = Closed ? n : n - 1;
    for (std::size_t i = 0; n > 1 && i < segments; ++i)
        index += TraceLine(Points[i], Points[(i + 1) % n], Window, index, runs);
    return runs;
}

void DrawLine(const Device& Target, Point From, Point To, const Stroke& Pen) {
    const Point points[] = {From, To};
    DrawPolyline(Target, points, Pen);
}

namespace {

// The pixels of a styled one-pixel column, as the runs of its walk paint
// them (a run a pixel, pixel i taking the pattern at i), without gathering
// the runs: the graphs' dotted grids. The rows are visited top down, the
// pattern followed forward or back.
void PaintStyledColumn(const Device& Target, Point From, Point To, const Stroke& Pen) {
    const Box& clip = Target.Clip;
    if (From.X < clip.Left || From.X >= clip.Right) return;
    Coord first = 0, end = 0;
    AxisRun(From.Y, To.Y, clip.Top, clip.Bottom, first, end);
    if (first >= end) return;
    const DashPattern& dash = *Pen.Pattern;
    const Coord step = StepTo(From.Y, To.Y);
    // Where the top row lies in the pattern: its segment and the pixels of
    // it before the top row, counted the way the rows go.
    std::int64_t position = (first - From.Y) * step % dash.Period;
    int segment = 0;
    while (position >= dash.Lengths[static_cast<std::size_t>(segment)])
        position -= dash.Lengths[static_cast<std::size_t>(segment++)];
    if (step < 0) position = dash.Lengths[static_cast<std::size_t>(segment)] - 1 - position;
    std::uint32_t* pixel = Target.Row(first) + From.X;
    for (Coord y = first; y < end; ++y, pixel += Target.Stride) {
        if (segment % 2 == 0)
            *pixel = Pen.Ink.Apply(*pixel);
        else if (Pen.Gap)
            *pixel = Pen.Gap->Apply(*pixel);
        if (++position < dash.Lengths[static_cast<std::size_t>(segment)]) continue;
        position = 0;
        segment = (segment + (step > 0 ? 1 : dash.Count - 1)) % dash.Count;
    }
}

}  // namespace

void DrawPolyline(const Device& Target, std::span<const Point> Points, const Stroke& Pen) {
    if (Target.Clip.Empty()) return;
    if (Pen.Width > 1 && CoversClip(Target.Clip, Points, Pen.Width)) {
        FillBox(Target, Target.Clip, Pen.Ink);
    } else if (Pen.Width > 1 && Points.size() == 2) {
        PaintWideSegment(Target, Points[0], Points[1], Pen.Width, Pen.Ink);
    } else if (Pen.Width > 1) {
        WideStroke stroke(Target.Clip, Pen.Width);
        stroke.AddPath(Points, false);
        stroke.Pixels().Paint(Target, Pen.Ink);
    } else if (Pen.Pattern && Points.size() == 2 && Points[0].X == Points[1].X) {
        PaintStyledColumn(Target, Points[0], Points[1], Pen);
    } else if (Pen.Pattern) {
        PaintRuns(Target, TracePath(Points, false, Target.Clip), Pen);
    } else {
        PaintSolidPath(Target, Points, false, Pen.Ink);
    }
}

namespace {

// The pixels of an axis-parallel segment (outlines, tracks, grids, most
// lines drawn), as the walk gives them, without walking; false for others.
bool PaintAxisSegment(const Device& Target, Point From, Point To, Rop Ink) {
    const Box& clip = Target.Clip;
    Coord first = 0, end = 0;
    if (From.Y == To.Y) {
        if (From.Y < clip.Top || From.Y >= clip.Bottom) return true;
        AxisRun(From.X, To.X, clip.Left, clip.Right, first, end);
        if (first < end) PaintSpan(Target.Row(From.Y) + first, static_cast<std::size_t>(end - first), Ink);
        return true;
    }
    if (From.X != To.X) return false;
    PaintColumn(Target, From.X, From.Y, To.Y, Ink);
    return true;
}

}  // namespace

void PaintColumn(const Device& Target, Coord X, Coord FromY, Coord ToY, Rop Ink) {
    const Box& clip = Target.Clip;
    if (X < clip.Left || X >= clip.Right) return;
    Coord first = 0, end = 0;
    AxisRun(FromY, ToY, clip.Top, clip.Bottom, first, end);
    if (first >= end) return;
    std::uint32_t* pixel = Target.Row(first) + X;
    // A plain colour is stored without reading the pixels first.
    if (Ink.And == 0)
        for (Coord y = first; y < end; ++y, pixel += Target.Stride) *pixel = Ink.Xor;
    else
        for (Coord y = first; y < end; ++y, pixel += Target.Stride) *pixel = Ink.Apply(*pixel);
}

namespace {

// A line one column across, steeper than a diagonal (a graph's trace from
// column to column): two column runs, the second from the first step at
// which the walk moves over.
bool PaintColumnPair(const Device& Target, Point From, Point To, Rop Ink) {
    const Coord dx = To.X - From.X, dy = To.Y - From.Y;
    if ((dx != 1 && dx != -1) || (dy > -2 && dy < 2)) return false;
    const Coord steps = dy > 0 ? dy : -dy;
    const Walk walk{From.Y, From.X, StepTo(From.Y, To.Y), dx, steps, 1, dx > 0 ? 1 : 0};
    const Coord middle = From.Y + walk.SA * walk.FirstStepReaching(1, steps);
    PaintColumn(Target, From.X, From.Y, middle, Ink);
    PaintColumn(Target, To.X, middle, To.Y, Ink);
    return true;
}

}  // namespace

void PaintSolidPath(const Device& Target, std::span<const Point> Points, bool Closed, Rop Ink) {
    const std::size_t n = Points.size();
    const std::size_t segments = Closed ? n : n - 1;
    for (std::size_t i = 0; n > 1 && i < segments; ++i) {
        const Point from = Points[i], to = Points[(i + 1) % n];
        if (PaintAxisSegment(Target, from, to, Ink) || PaintColumnPair(Target, from, to, Ink)) continue;
        WalkLine(from, to, Target.Clip, [&](Coord, Coord x, Coord y) {
            std::uint32_t& pixel = Target.Row(y)[x];
            pixel = Ink.Apply(pixel);
        });
    }
}

}  // namespace raster
