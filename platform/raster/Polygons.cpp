#include "platform/raster/Polygons.hpp"

#include <algorithm>

namespace raster {

namespace {

// Pixel columns where the row's sample line enters or leaves the polygon:
// the first x at or right of each edge crossing.
void Crossings(std::span<const Point> Points, Coord Y, std::vector<Coord>& Columns) {
    Columns.clear();
    for (std::size_t i = 0; i < Points.size(); ++i) {
        Point a = Points[i];
        Point b = Points[(i + 1) % Points.size()];
        if (a.Y == b.Y) continue;
        if (a.Y > b.Y) std::swap(a, b);
        if (Y < a.Y || Y >= b.Y) continue;
        const Wide height = b.Y - a.Y;
        const Wide x = CeilDiv(Wide{a.X} * height + Wide{Y - a.Y} * (b.X - a.X), height);
        Columns.push_back(static_cast<Coord>(x));
    }
    std::sort(Columns.begin(), Columns.end());
}

Coverage Interior(const Box& Clip, std::span<const Point> Points) {
    Coverage fill(Clip);
    const auto [low, high] = std::minmax_element(Points.begin(), Points.end(),
                                                 [](Point a, Point b) { return a.Y < b.Y; });
    const Coord first = std::max(low->Y, Clip.Top);
    const Coord end = std::min(high->Y, Clip.Bottom);
    std::vector<Coord> columns;
    for (Coord y = first; y < end; ++y) {
        Crossings(Points, y, columns);
        for (std::size_t i = 0; i + 1 < columns.size(); i += 2) fill.Add(y, columns[i], columns[i + 1]);
    }
    return fill;
}

}  // namespace

void DrawPolygon(const Device& Target, std::span<const Point> Points, const ShapePaint& Paint) {
    if (Points.size() < 2 || Target.Clip.Empty()) return;
    Coverage fill = Paint.Fill ? Interior(Target.Clip, Points) : Coverage(Target.Clip);
    if (!Paint.Pen) {
        if (Paint.Fill) fill.Paint(Target, *Paint.Fill);
        return;
    }
    const Stroke& pen = *Paint.Pen;
    const bool wide = pen.Width > 1;
    const Box window = Target.Clip.Inflated(wide ? pen.Reach() : 0);
    const std::vector<PathRun> runs = TracePath(Points, true, wide, window);
    PaintFilledPath(Target, fill, Paint.Fill, runs, pen, true);
}

}  // namespace raster
