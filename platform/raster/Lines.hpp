#pragma once
// One-pixel Bresenham lines: the start pixel is drawn, exact half-pixel
// ties go to the smaller minor coordinate whatever the direction, and lines
// are clipped analytically so that far-away coordinates cost nothing.

#include <span>
#include <vector>

#include "platform/raster/Pens.hpp"

namespace raster {

// Appends the runs of the line From -> To, its end point left out, that
// fall inside Window. Pixel i along the major axis gets pattern index
// FirstIndex + i. Returns the number of major-axis steps.
Coord TraceLine(Point From, Point To, const Box& Window, std::int64_t FirstIndex, std::vector<PathRun>& Runs);
// The runs of a polyline (closed: back to the first point), the pattern
// carried across the vertices.
std::vector<PathRun> TracePath(std::span<const Point> Points, bool Closed, const Box& Window);

// LineTo: a one-pixel pen leaves out the end point, a wide pen caps both
// ends with its disc.
void DrawLine(const Device& Target, Point From, Point To, const Stroke& Pen);
void DrawPolyline(const Device& Target, std::span<const Point> Points, const Stroke& Pen);
// A solid one-pixel line down or up column X from row FromY to ToY, ToY
// left out, as the walk would paint it.
void PaintColumn(const Device& Target, Coord X, Coord FromY, Coord ToY, Rop Ink);
// A solid one-pixel path painted as it is walked: the same pixels as
// painting the runs of TracePath, without gathering them.
void PaintSolidPath(const Device& Target, std::span<const Point> Points, bool Closed, Rop Ink);

}  // namespace raster
