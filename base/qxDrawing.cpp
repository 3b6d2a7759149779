/*
 * Draws a two-colour edge just inside a rectangle as one continuous path.
 */
#include "base/qxDrawing.hpp"

namespace qxBase {

void DrawEdge3D(TCanvas* Canvas, const TRect& Rect, TColor First, TColor Second) {
    // Right and Bottom are exclusive; subtracting in 64 bits avoids overflow at the lowest int.
    const int right = ToInt(std::int64_t{Rect.Right} - 1);
    const int bottom = ToInt(std::int64_t{Rect.Bottom} - 1);
    Canvas->Pen()->SetColor(First);
    Canvas->MoveTo(Rect.Left, bottom);
    Canvas->LineTo(Rect.Left, Rect.Top);
    Canvas->LineTo(right, Rect.Top);
    Canvas->Pen()->SetColor(Second);
    Canvas->LineTo(right, bottom);
    Canvas->LineTo(Rect.Left, bottom);
}

}  // namespace qxBase
