#pragma once
// Polygons: alternate (even-odd) fill taking pixel (x, y) when the point
// (x, y) lies inside, right and bottom edges excluded; the outline is the
// closed one-pixel line through the vertices.

#include <span>

#include "platform/raster/Lines.hpp"
#include "platform/raster/Shapes.hpp"

namespace raster {

void DrawPolygon(const Device& Target, std::span<const Point> Points, const ShapePaint& Paint);

}  // namespace raster
