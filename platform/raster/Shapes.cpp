#include "platform/raster/Shapes.hpp"

#include <algorithm>
#include <cmath>

namespace raster {

namespace {

__extension__ typedef unsigned __int128 UWide;

// floor(sqrt(N)) for N < 2^128.
std::uint64_t IntegerSqrt(UWide N) {
    const long double estimate = std::sqrt(static_cast<long double>(N));
    std::uint64_t root =
        estimate >= 18446744073709551615.0L ? UINT64_MAX : static_cast<std::uint64_t>(estimate);
    while (root > 0 && UWide{root} * root > N) --root;
    while (root < UINT64_MAX && UWide{root + 1} <= N / (root + 1)) ++root;
    return root;
}

// One row of a shape: pixels L..R inclusive.
struct RowSpan {
    Coord L = 0;
    Coord R = -1;
    bool Exists() const { return L <= R; }
};

RowSpan RowOf(const RoundedBox& Shape, Coord Y) {
    if (Y < Shape.Bounds.Top || Y >= Shape.Bounds.Bottom) return {};
    const Coord inset = Shape.InsetOfRow(Y);
    return {Shape.Bounds.Left + inset, Shape.Bounds.Right - 1 - inset};
}

// Pattern positions along the outline, walked clockwise from the left end
// of the top row. Counting follows the local major axis: a run of the flat
// part counts its pixels, each row of the steep part counts one; the rows
// of one side up to the split between the two parts telescope, so any
// position comes out in constant time however large the shape.
class Contour {
public:
    explicit Contour(const RoundedBox& Shape)
        : FShape(Shape), FHeight(Shape.Bounds.Height()), FUpperLast((FHeight - 1) / 2) {
        FTopLength = Shape.Bounds.Width() - 2 * Inset(0);
        FSplit = FindSplit();
        FSide = Climb(FUpperLast + 1) + Climb(FHeight / 2);
    }
    std::int64_t Top(Coord X) const { return X - (FShape.Bounds.Left + Inset(0)); }
    std::int64_t Bottom(Coord X) const { return FTopLength + FSide + (RightOf(0) - X); }
    std::int64_t Right(Coord X, Coord Y) const { return FTopLength + Side(X, Y - FShape.Bounds.Top); }
    std::int64_t Left(Coord X, Coord Y) const {
        const Box& b = FShape.Bounds;
        return 2 * FTopLength + FSide + Side(b.Left + b.Right - 1 - X, b.Bottom - 1 - Y);
    }

private:
    Coord Inset(Coord K) const { return FShape.Inset(K); }
    Coord RightOf(Coord K) const { return FShape.Bounds.Right - 1 - Inset(K); }
    Coord Drop(Coord J) const { return Inset(J - 1) - Inset(J); }
    // Position within the right side of pixel X of side row R (1..H-2).
    std::int64_t Side(Coord X, Coord R) const {
        if (R <= FUpperLast) return Climb(R) + (X - std::min(RightOf(R), RightOf(R - 1) + 1));
        const Coord k = FHeight - 1 - R;
        return FSide - Climb(k + 1) + (RightOf(k) - X);
    }
    // Pixels of side rows 1..K-1 of the upper half.
    std::int64_t Climb(Coord K) const {
        if (K <= FSplit) return Inset(0) - Inset(K - 1);
        return Inset(0) - Inset(FSplit - 1) + (K - FSplit);
    }
    // A row from which on every drop is at most one, and before which every
    // drop is at least one: estimated where the corner's slope is 45 degrees,
    // then settled on the exact drops.
    Coord FindSplit() const {
        const long double w = static_cast<long double>(std::min(FShape.CornerW, FShape.Bounds.Width()));
        const long double h = static_cast<long double>(std::min(FShape.CornerH, FHeight));
        Coord split = 1;
        if (w > 0 && h > 0) {
            const long double k = (h - 1 - h * h / std::sqrt(w * w + h * h)) / 2;
            split = std::clamp<Coord>(std::llround(k) + 1, 1, FUpperLast + 1);
        }
        while (split > 1 && Drop(split - 1) == 0) --split;
        while (split <= FUpperLast && Drop(split) >= 2) ++split;
        return split;
    }

    RoundedBox FShape;
    Coord FHeight;
    Coord FUpperLast;  // last row of the upper half, the middle row included
    Coord FTopLength = 0;
    Coord FSplit = 1;
    std::int64_t FSide = 0;  // pixels of one side
};

// Pen path and interior of the shape, row by row, over the rows of Window.
class ShapeTracer {
public:
    ShapeTracer(const RoundedBox& Shape, const Stroke* Pen, Coverage& Fill, std::vector<PathRun>& Runs)
        : FShape(Shape), FFill(Fill), FRuns(Runs) {
        if (Pen && Pen->Pattern) FContour.emplace(Shape);
    }

    void TraceRows(Coord First, Coord End) {
        const auto rows = static_cast<std::size_t>(std::max<Coord>(End - First, 0));
        FRuns.reserve(FRuns.size() + 2 * rows);
        FFill.Reserve(rows);
        RowSpan above = RowOf(FShape, First - 1);
        RowSpan here = RowOf(FShape, First);
        for (Coord y = First; y < End; ++y) {
            const RowSpan below = RowOf(FShape, y + 1);
            TraceRow(y, above, here, below);
            above = here;
            here = below;
        }
    }

private:
    void TraceRow(Coord Y, RowSpan Above, RowSpan Here, RowSpan Below) {
        const Box& b = FShape.Bounds;
        if (b.Width() == 1) {
            FRuns.push_back({Y, Here.L, Here.L, Y - b.Top});
            return;
        }
        if (Y == b.Top) {
            FRuns.push_back({Y, Here.L, Here.R, 0});
            return;
        }
        if (Y == b.Bottom - 1) {
            FRuns.push_back({Y, Here.R, Here.L, FContour ? FContour->Bottom(Here.R) : 0});
            return;
        }
        // A side row: the pixels that the narrower neighbour row leaves open.
        const Coord leftEnd = std::max(Here.L, std::max(Above.L, Below.L) - 1);
        const Coord rightStart = std::min(Here.R, std::min(Above.R, Below.R) + 1);
        // Going down the right side runs outwards in the upper half; going up
        // the left side is the same walk turned half round, so the middle row
        // of an odd height runs outwards on the right and inwards on the left.
        const Coord upperLast = (b.Height() - 1) / 2;
        const bool rightOutwards = Y - b.Top <= upperLast;
        const bool leftOutwards = b.Bottom - 1 - Y > upperLast;
        const Coord rightFrom = rightOutwards ? rightStart : Here.R;
        const Coord leftFrom = leftOutwards ? Here.L : leftEnd;
        const Coord rightTo = rightOutwards ? Here.R : rightStart;
        const Coord leftTo = leftOutwards ? leftEnd : Here.L;
        FRuns.push_back({Y, rightFrom, rightTo, FContour ? FContour->Right(rightFrom, Y) : 0});
        FRuns.push_back({Y, leftFrom, leftTo, FContour ? FContour->Left(leftFrom, Y) : 0});
        FFill.Add(Y, leftEnd + 1, rightStart);
    }

    const RoundedBox& FShape;
    Coverage& FFill;
    std::vector<PathRun>& FRuns;
    std::optional<Contour> FContour;
};

// The path of a wide inside-frame pen runs so that the pen's outer edge
// follows the bounds; the pen is never wider than the shape.
RoundedBox FramedInside(RoundedBox Shape, Stroke& Pen) {
    const Coord width = std::min<Coord>({Pen.Width, Shape.Bounds.Width(), Shape.Bounds.Height()});
    Pen.Width = static_cast<int>(width);
    const Coord before = width / 2;
    const Coord after = width - before - 1;
    Box& b = Shape.Bounds;
    b = {b.Left + before, b.Top + before, b.Right - after, b.Bottom - after};
    Shape.CornerW = std::max<Coord>(0, Shape.CornerW - (width - 1));
    Shape.CornerH = std::max<Coord>(0, Shape.CornerH - (width - 1));
    return Shape;
}

void DrawShape(const Device& Target, RoundedBox Shape, const ShapePaint& Paint) {
    if (Shape.Bounds.Empty() || Target.Clip.Empty() || (!Paint.Pen && !Paint.Fill)) return;
    std::optional<Stroke> pen = Paint.Pen;
    if (pen && pen->InsideFrame && pen->Width > 1) Shape = FramedInside(Shape, *pen);
    const Coord reach = pen ? pen->Reach() : 0;
    const Coord first = std::max(Shape.Bounds.Top, Target.Clip.Top - reach);
    const Coord end = std::min(Shape.Bounds.Bottom, Target.Clip.Bottom + reach);
    Coverage fill(Target.Clip);
    if (!pen) {
        fill.Reserve(static_cast<std::size_t>(std::max<Coord>(end - first, 0)));
        for (Coord y = first; y < end; ++y) {
            const RowSpan row = RowOf(Shape, y);
            fill.Add(y, row.L, row.R + 1);
        }
        fill.Paint(Target, *Paint.Fill);
        return;
    }
    std::vector<PathRun> runs;
    ShapeTracer(Shape, &*pen, fill, runs).TraceRows(first, end);
    PaintFilledPath(Target, fill, Paint.Fill, runs, *pen, pen->Width > 1);
}

}  // namespace

Coord EllipseInset(Coord W, Coord H, Coord K) {
    const Coord y = 2 * K + 1 - H;  // doubled distance of the row's centre from the middle
    if (y >= -1 && y <= 1) return 0;
    // Largest x (same parity as W - 1) with x^2 H^2 + y^2 W^2 <= W^2 H^2.
    // W^2 and H^2 - y^2 each fit 64 bits for any box of 32-bit coordinates.
    const auto w = static_cast<std::uint64_t>(W);
    const std::uint64_t rowSpan = static_cast<std::uint64_t>(H - y) * static_cast<std::uint64_t>(H + y);
    const UWide n = UWide{w * w} * rowSpan;
    Coord x = static_cast<Coord>(IntegerSqrt(n) / static_cast<std::uint64_t>(H));
    const Coord parity = (W + 1) & 1;
    if ((x & 1) != parity) --x;
    x = std::max(x, parity);
    return (W - 1 - x) / 2;
}

Coord RoundedBox::Inset(Coord K) const {
    if (CornerW <= 0 || CornerH <= 0 || 2 * K >= CornerH) return 0;
    return EllipseInset(CornerW, CornerH, K);
}

void DrawRectangle(const Device& Target, const Box& Bounds, const ShapePaint& Paint) {
    if (Paint.Pen) return DrawShape(Target, {Bounds}, Paint);
    // Without a pen the fill stops one pixel short on the right and bottom.
    const Box shortOfEdges{Bounds.Left, Bounds.Top, Bounds.Right - 1, Bounds.Bottom - 1};
    if (Paint.Fill) FillBox(Target, shortOfEdges, *Paint.Fill);
}

void DrawEllipse(const Device& Target, const Box& Bounds, const ShapePaint& Paint) {
    DrawShape(Target, {Bounds, Bounds.Width(), Bounds.Height()}, Paint);
}

void DrawRoundRect(const Device& Target, const Box& Bounds, Coord CornerW, Coord CornerH,
                   const ShapePaint& Paint) {
    const Coord w = std::min(CornerW < 0 ? -CornerW : CornerW, Bounds.Width());
    const Coord h = std::min(CornerH < 0 ? -CornerH : CornerH, Bounds.Height());
    DrawShape(Target, {Bounds, w, h}, Paint);
}

}  // namespace raster
