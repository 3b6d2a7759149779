#pragma once
// Rectangles, round rectangles and ellipses: shapes symmetric about both
// centre lines whose rows are single spans, widest in the middle. One pixel
// rule serves all three: row k of a W x H ellipse takes the pixels whose
// centres lie inside the ellipse inscribed in the box, every row keeps at
// least its middle pixel(s) and the middle row(s) span the full width.

#include <optional>

#include "platform/raster/Pens.hpp"

namespace raster {

// Pixels cut off at each end of row K (0 = top) of a W x H ellipse.
Coord EllipseInset(Coord W, Coord H, Coord K);

// A box with elliptic corners of CornerW x CornerH (0: square corners;
// the box's own size: an ellipse).
struct RoundedBox {
    Box Bounds;
    Coord CornerW = 0;
    Coord CornerH = 0;
    // Inset of a row K rows away from the nearer horizontal edge.
    Coord Inset(Coord K) const;
    Coord InsetOfRow(Coord Y) const { return Inset(std::min(Y - Bounds.Top, Bounds.Bottom - 1 - Y)); }
};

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
