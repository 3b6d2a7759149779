#include "platform/raster/Polygons.hpp"

#include <algorithm>

#include "platform/raster/WidePen.hpp"

namespace raster {

namespace {

// Calls Out(y, x1, x2) for the interior spans of the rows inside Clip,
// top down and left to right.
template <class Emit>
void InteriorSpans(const Box& Clip, std::span<const Point> Points, Emit&& Out) {
    const auto [low, high] = std::minmax_element(Points.begin(), Points.end(),
                                                 [](Point a, Point b) { return a.Y < b.Y; });
    thread_local EdgeScan scan;
    thread_local std::vector<Coord> columns;
    scan.Reset(Points);
    for (Coord y = std::max(low->Y, Clip.Top); y < std::min(high->Y, Clip.Bottom); ++y) {
        scan.Row(y, columns);
        for (std::size_t i = 0; i + 1 < columns.size(); i += 2) {
            const Coord x1 = std::max(columns[i], Clip.Left), x2 = std::min(columns[i + 1], Clip.Right);
            if (x1 < x2) Out(y, x1, x2);
        }
    }
}

}  // namespace

void DrawPolygon(const Device& Target, std::span<const Point> Points, const ShapePaint& Paint) {
    if (Points.size() < 2 || Target.Clip.Empty()) return;
    const Stroke* pen = Paint.Pen ? &*Paint.Pen : nullptr;
    if (pen && pen->Width > 1) {
        if (CoversClip(Target.Clip, Points, pen->Width)) return FillBox(Target, Target.Clip, pen->Ink);
        // The pen's pixels are cut out of the fill.
        Coverage fill(Target.Clip);
        if (Paint.Fill) InteriorSpans(Target.Clip, Points, [&](Coord y, Coord x1, Coord x2) { fill.Add(y, x1, x2); });
        WideStroke stroke(Target.Clip, pen->Width);
        stroke.AddPath(Points, true);
        return PaintShape(Target, fill, Paint.Fill, stroke.Pixels(), pen->Ink);
    }
    // A one-pixel pen paints over the fill: the fill's spans go straight
    // to the target.
    if (Paint.Fill)
        InteriorSpans(Target.Clip, Points, [&](Coord y, Coord x1, Coord x2) {
            PaintSpan(Target.Row(y) + x1, static_cast<std::size_t>(x2 - x1), *Paint.Fill);
        });
    if (!pen) return;
    if (pen->Pattern)
        PaintRuns(Target, TracePath(Points, true, Target.Clip), *pen);
    else
        PaintSolidPath(Target, Points, true, pen->Ink);
}

}  // namespace raster
