/*
 * Fills a polygon row by row and draws its closed outline. Interior gathers the spans between edge
 * crossings inside the clip. DrawPolygon passes them to PaintShape with a wide pen's footprint or
 * the traced one-pixel runs, or paints them alone when there is no pen.
 */
#include "platform/raster/Polygons.hpp"

#include <algorithm>

#include "platform/raster/WidePen.hpp"

namespace raster {

namespace {

Coverage Interior(const Box& Clip, std::span<const Point> Points) {
    Coverage fill(Clip);
    const auto [low, high] = std::minmax_element(Points.begin(), Points.end(),
                                                 [](Point a, Point b) { return a.Y < b.Y; });
    const Coord first = std::max(low->Y, Clip.Top);
    // The lowest vertex's row is left out, so a polygon of zero height fills nothing.
    const Coord end = std::min(high->Y, Clip.Bottom);
    std::vector<Coord> columns;
    EdgeScan scan;
    scan.Reset(Points);
    for (Coord y = first; y < end; ++y) {
        scan.Row(y, columns);
        // Crossings pair up as start and end: 2, 5, 9, 12 give the spans 2 to 5 and 9 to 12.
        for (std::size_t i = 0; i + 1 < columns.size(); i += 2) fill.Add(y, columns[i], columns[i + 1]);
    }
    return fill;
}

}  // namespace

void DrawPolygon(const Device& Target, std::span<const Point> Points, const ShapePaint& Paint) {
    if (Points.size() < 2 || Target.Clip.Empty()) return;
    // Without a fill, an empty Coverage still serves as PaintShape's argument.
    Coverage fill = Paint.Fill ? Interior(Target.Clip, Points) : Coverage(Target.Clip);
    if (!Paint.Pen) {
        if (Paint.Fill) fill.Paint(Target, *Paint.Fill);
        return;
    }
    const Stroke& pen = *Paint.Pen;
    if (pen.Width > 1) {
        WideStroke stroke(Target.Clip, pen.Width);
        stroke.AddPath(Points, true);
        PaintShape(Target, fill, Paint.Fill, stroke.Pixels(), pen.Ink);
    } else {
        PaintShape(Target, fill, Paint.Fill, TracePath(Points, true, Target.Clip), pen);
    }
}

}  // namespace raster
