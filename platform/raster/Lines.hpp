#pragma once
// One-pixel Bresenham lines: the start pixel is drawn, exact half-pixel
// ties go to the smaller minor coordinate whatever the direction, and lines
// are clipped analytically so that far-away coordinates cost nothing.

#include <span>
#include <vector>

#include "platform/raster/Pens.hpp"

namespace raster {

struct Point {
    Coord X = 0;
    Coord Y = 0;
};

// Appends the runs of the line From -> To that fall inside Window; the end
// point is included only when IncludeEnd. Pixel i along the major axis gets
// pattern index FirstIndex + i. Returns the number of major-axis steps.
Coord TraceLine(Point From, Point To, bool IncludeEnd, const Box& Window, std::int64_t FirstIndex,
                std::vector<PathRun>& Runs);
// The runs of a polyline (closed: back to the first point), the pattern
// carried across the vertices; wide pens include every end point.
std::vector<PathRun> TracePath(std::span<const Point> Points, bool Closed, bool IncludeEnds,
                               const Box& Window);

// LineTo: a one-pixel pen leaves out the end point, a wide pen caps it.
void DrawLine(const Device& Target, Point From, Point To, const Stroke& Pen);
void DrawPolyline(const Device& Target, std::span<const Point> Points, const Stroke& Pen);

}  // namespace raster
