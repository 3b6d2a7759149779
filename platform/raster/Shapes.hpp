#pragma once
// Rectangles, round rectangles and ellipses as GDI draws them.
//
// A rectangle's outline is the closed path through the corners of its box
// less one pixel on the right and bottom, anti-clockwise from the top-right
// corner. A round rectangle's outline copies the quarter walk of its
// corner ellipse into the four corners and joins them with straight
// edges; an ellipse is the round rectangle whose corner is the whole box.
// Corners of 2 pixels or less draw the rectangle. The fill is the
// interior GDI sizes from the same walk; a one-pixel pen draws over it, a
// wide pen's pixels are cut out of it.

#include <optional>

#include "platform/raster/Pens.hpp"

namespace raster {

// What a closed shape is drawn with: no pen = clear pen, no fill = clear brush.
struct ShapePaint {
    std::optional<Stroke> Pen;
    std::optional<Rop> Fill;
};

// Bounds are normalised; an empty box draws nothing.
void DrawRectangle(const Device& Target, const Box& Bounds, const ShapePaint& Paint);
void DrawEllipse(const Device& Target, const Box& Bounds, const ShapePaint& Paint);
void DrawRoundRect(const Device& Target, const Box& Bounds, Coord CornerW, Coord CornerH,
                   const ShapePaint& Paint);

}  // namespace raster
