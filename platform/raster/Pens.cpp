#include "platform/raster/Pens.hpp"

#include <algorithm>

#include "platform/raster/Shapes.hpp"

namespace raster {

namespace {

constexpr DashPattern kDash{{18, 6}, 2, 24};
constexpr DashPattern kDot{{3, 3}, 2, 6};
constexpr DashPattern kDashDot{{9, 6, 3, 6}, 4, 24};
constexpr DashPattern kDashDotDot{{9, 3, 3, 3, 3, 3}, 6, 24};

// Row Dy of a pen disc covers offsets Lo..Hi (inclusive) around a path pixel.
struct DiscRow {
    Coord Dy, Lo, Hi;
};

// The disc of a wide pen is the ellipse of its width; an even width puts
// its extra pixel on the top/left side.
std::vector<DiscRow> Disc(int Width) {
    std::vector<DiscRow> rows;
    const Coord first = -(Width / 2);
    for (Coord k = 0; k < Width; ++k) {
        const Coord inset = EllipseInset(Width, Width, k);
        rows.push_back({first + k, first + inset, first + Width - 1 - inset});
    }
    return rows;
}

void PaintStyledRun(const Device& Target, const PathRun& Run, const Stroke& Pen) {
    const Box& clip = Target.Clip;
    if (Run.Y < clip.Top || Run.Y >= clip.Bottom) return;
    const Coord lo = std::max(std::min(Run.From, Run.To), clip.Left);
    const Coord hi = std::min(std::max(Run.From, Run.To), clip.Right - 1);
    if (lo > hi) return;
    std::uint32_t* row = Target.Row(Run.Y);
    if (!Pen.Pattern) {
        PaintSpan(row + lo, static_cast<std::size_t>(hi - lo + 1), Pen.Ink);
        return;
    }
    const bool ascending = Run.From <= Run.To;
    Coord x = ascending ? lo : hi;
    Coord left = hi - lo + 1;
    const DashPattern& dash = *Pen.Pattern;
    std::int64_t position = (Run.Index + (x > Run.From ? x - Run.From : Run.From - x)) % dash.Period;
    int segment = 0;
    while (position >= dash.Lengths[segment]) position -= dash.Lengths[segment++];
    while (left > 0) {
        const Coord n = std::min<Coord>(left, dash.Lengths[segment] - position);
        const Coord start = ascending ? x : x - n + 1;
        const std::optional<Rop> op = segment % 2 == 0 ? std::optional<Rop>(Pen.Ink) : Pen.Gap;
        if (op) PaintSpan(row + start, static_cast<std::size_t>(n), *op);
        x += ascending ? n : -n;
        left -= n;
        position = 0;
        segment = (segment + 1) % dash.Count;
    }
}

}  // namespace

const DashPattern* DashOf(TPenStyle Style) {
    switch (Style) {
        case TPenStyle::psDash: return &kDash;
        case TPenStyle::psDot: return &kDot;
        case TPenStyle::psDashDot: return &kDashDot;
        case TPenStyle::psDashDotDot: return &kDashDotDot;
        default: return nullptr;
    }
}

Coverage PenFootprint(const Box& Clip, const std::vector<PathRun>& Runs, int Width) {
    Coverage footprint(Clip);
    const std::vector<DiscRow> disc = Disc(std::max(Width, 1));
    for (const PathRun& run : Runs) {
        const Coord lo = std::min(run.From, run.To);
        const Coord hi = std::max(run.From, run.To);
        for (const DiscRow& d : disc) footprint.Add(run.Y + d.Dy, lo + d.Lo, hi + d.Hi + 1);
    }
    footprint.Normalize();
    return footprint;
}

void PaintRuns(const Device& Target, const std::vector<PathRun>& Runs, const Stroke& Pen) {
    for (const PathRun& run : Runs) PaintStyledRun(Target, run, Pen);
}

void PaintFilledPath(const Device& Target, Coverage& Fill, std::optional<Rop> FillOp,
                     const std::vector<PathRun>& Runs, const Stroke& Pen, bool FillMayOverlap) {
    const bool wide = Pen.Width > 1;
    // Where the pen's pixels do not depend on what lies below, the fill may
    // simply be painted over.
    const bool penOverwrites = Pen.Ink.And == 0 && (!Pen.Pattern || (Pen.Gap && Pen.Gap->And == 0));
    const bool cutFill = FillOp && FillMayOverlap && !penOverwrites;
    std::optional<Coverage> footprint;
    if (wide || cutFill) footprint = PenFootprint(Target.Clip, Runs, Pen.Width);
    if (FillOp) {
        if (cutFill) {
            Fill.Normalize();
            Fill.Subtract(*footprint);
        }
        Fill.Paint(Target, *FillOp);
    }
    if (wide)
        footprint->Paint(Target, Pen.Ink);
    else
        PaintRuns(Target, Runs, Pen);
}

}  // namespace raster
