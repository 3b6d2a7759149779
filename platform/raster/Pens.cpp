/*
 * Paints traced one-pixel runs, solid or dashed, and combines a shape's fill with its outline.
 * Each run is clipped to the target, then split into dash segments for PaintSpan. The pattern
 * position comes from the run's own Index, so dashes carry on from one run to the next.
 */
#include "platform/raster/Pens.hpp"

#include <algorithm>

namespace raster {

namespace {

constexpr DashPattern kDash{{18, 6}, 2, 24};
constexpr DashPattern kDot{{3, 3}, 2, 6};
constexpr DashPattern kDashDot{{9, 6, 3, 6}, 4, 24};
constexpr DashPattern kDashDotDot{{9, 3, 3, 3, 3, 3}, 6, 24};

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
    // x is the first visible pixel in drawing order; adding its distance from Run.From keeps the
    // dashes in place when the clip cuts the run's start.
    std::int64_t position = (Run.Index + (x > Run.From ? x - Run.From : Run.From - x)) % dash.Period;
    // The lengths add up to Period, so segment stays below Count. With kDashDot, position 40
    // becomes 16, then 7, then 1 in segment 2, leaving two pixels of that dash.
    int segment = 0;
    while (position >= dash.Lengths[segment]) position -= dash.Lengths[segment++];
    while (left > 0) {
        const Coord n = std::min<Coord>(left, dash.Lengths[segment] - position);
        // A leftward piece ends at x: x = 10 and n = 3 start at 8.
        const Coord start = ascending ? x : x - n + 1;
        // Odd segments are gaps; without a Gap operation their pixels stay untouched.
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

void PaintRuns(const Device& Target, const std::vector<PathRun>& Runs, const Stroke& Pen) {
    for (const PathRun& run : Runs) PaintStyledRun(Target, run, Pen);
}

void PaintShape(const Device& Target, Coverage& Fill, std::optional<Rop> FillOp, const std::vector<PathRun>& Runs,
                const Stroke& Pen) {
    if (FillOp) Fill.Paint(Target, *FillOp);
    PaintRuns(Target, Runs, Pen);
}

void PaintShape(const Device& Target, Coverage& Fill, std::optional<Rop> FillOp, Coverage& Footprint, Rop Ink) {
    if (FillOp) {
        Fill.Normalize();
        // Cut before painting: an operation that reads the destination would otherwise combine
        // twice under the pen.
        Fill.Subtract(Footprint);
        Fill.Paint(Target, *FillOp);
    }
    Footprint.Paint(Target, Ink);
}

}  // namespace raster
