/*
 * Turns shapes into row spans and paints them through PaintSpan. Coverage gathers clipped spans in
 * any order; Normalize must run before Subtract, which relies on sorted rows, and before Paint, or
 * overlapping pixels take the operation twice. EdgeScan yields a polygon's crossings row by row:
 * Reset loads the edges, then Row is called with increasing Y.
 */
#include "platform/raster/Spans.hpp"

#include <algorithm>
#include <limits>

namespace raster {

void Coverage::Add(Coord Y, Coord X1, Coord X2) {
    if (Y < FClip.Top || Y >= FClip.Bottom) return;
    X1 = std::max(X1, FClip.Left);
    X2 = std::min(X2, FClip.Right);
    if (X1 < X2) FSpans.push_back({Y, X1, X2});
}

void Coverage::Normalize() {
    auto before = [](const Span& a, const Span& b) { return a.Y != b.Y ? a.Y < b.Y : a.X1 < b.X1; };
    if (!std::is_sorted(FSpans.begin(), FSpans.end(), before))
        std::sort(FSpans.begin(), FSpans.end(), before);
    std::vector<Span> merged;
    merged.reserve(FSpans.size());
    for (const Span& s : FSpans) {
        // X2 is exclusive, so 2..5 and 5..9 touch and become 2..9; the max keeps a longer span
        // that already contains s.
        if (!merged.empty() && merged.back().Y == s.Y && s.X1 <= merged.back().X2)
            merged.back().X2 = std::max(merged.back().X2, s.X2);
        else
            merged.push_back(s);
    }
    FSpans.swap(merged);
}

void Coverage::Subtract(const Coverage& Other) {
    std::vector<Span> kept;
    kept.reserve(FSpans.size());
    // Both lists are sorted, so cut only moves forward; c runs ahead separately because one
    // cutting span may also reach the next s.
    auto cut = Other.FSpans.begin();
    for (Span s : FSpans) {
        while (cut != Other.FSpans.end() && (cut->Y < s.Y || (cut->Y == s.Y && cut->X2 <= s.X1))) ++cut;
        // Walk the cutting spans of this row that overlap s.
        for (auto c = cut; c != Other.FSpans.end() && c->Y == s.Y && c->X1 < s.X2; ++c) {
            // Cutting 0..10 by 3..5 and 8..12 keeps 0..3 and 5..8; X1 then stands at 12, so no
            // tail is left.
            if (c->X1 > s.X1) kept.push_back({s.Y, s.X1, c->X1});
            s.X1 = std::max(s.X1, c->X2);
        }
        if (s.X1 < s.X2) kept.push_back(s);
    }
    FSpans.swap(kept);
}

void Coverage::Paint(const Device& Target, Rop Op) const {
    for (const Span& s : FSpans)
        PaintSpan(Target.Row(s.Y) + s.X1, static_cast<std::size_t>(s.X2 - s.X1), Op);
}

void EdgeScan::Reset(std::span<const Point> Polygon) {
    FEdges.clear();
    FActive.clear();
    FWaiting = 0;
    // The lowest value makes the first Row call join edges, whatever its Y.
    FChange = std::numeric_limits<Coord>::min();
    for (std::size_t i = 0; i < Polygon.size(); ++i) {
        Point a = Polygon[i];
        Point b = Polygon[(i + 1) % Polygon.size()];
        if (a.Y == b.Y) continue;
        if (a.Y > b.Y) std::swap(a, b);
        // The lower end's row is excluded, so a corner where one edge ends and the next begins
        // counts once.
        FEdges.push_back({a, b.Y, b.X - a.X, SteppedCeil{}});
    }
    std::sort(FEdges.begin(), FEdges.end(), [](const Edge& a, const Edge& b) { return a.Upper.Y < b.Upper.Y; });
}

// The first column at or right of the edge's crossing with row Y.
inline Coord EdgeScan::Advance(Edge& E, Coord Y) {
    // Stepping is valid only for the very next row; otherwise the crossing is computed afresh.
    // From (2, 0) to (5, 2), row 1 gives 7 / 2, hence column 4.
    if (E.Started && E.Row + 1 == Y)
        E.At.Next();
    else
        E.At.Start(Wide{E.Upper.X} * (E.Bottom - E.Upper.Y) + Wide{Y - E.Upper.Y} * E.Dx, E.Dx,
                   E.Bottom - E.Upper.Y);
    E.Started = true;
    E.Row = Y;
    return E.At.Value;
}

void EdgeScan::JoinAndLeave(Coord Y) {
    std::erase_if(FActive, [&](const Edge& e) { return e.Bottom <= Y; });
    // Edges that ended within skipped rows are passed over without joining.
    for (; FWaiting < FEdges.size() && FEdges[FWaiting].Upper.Y <= Y; ++FWaiting)
        if (FEdges[FWaiting].Bottom > Y) FActive.push_back(FEdges[FWaiting]);
    FChange = FWaiting < FEdges.size() ? FEdges[FWaiting].Upper.Y : std::numeric_limits<Coord>::max();
    for (const Edge& e : FActive) FChange = std::min(FChange, e.Bottom);
}

void EdgeScan::Row(Coord Y, std::vector<Coord>& Columns) {
    if (Y >= FChange) JoinAndLeave(Y);
    // Edges keep their order from row to row unless they cross: an
    // insertion sort does little work.
    Columns.resize(FActive.size());
    for (std::size_t i = 0; i < FActive.size(); ++i) {
        const Coord column = Advance(FActive[i], Y);
        std::size_t j = i;
        // Edges and columns shift together, so the next row starts from this order.
        for (; j > 0 && Columns[j - 1] > column; --j) {
            std::swap(FActive[j], FActive[j - 1]);
            Columns[j] = Columns[j - 1];
        }
        Columns[j] = column;
    }
}

void FillBox(const Device& Target, const Box& Area, Rop Op) {
    const Box visible = Intersect(Area, Target.Clip);
    if (visible.Empty()) return;
    // Whole rows of the plane lie next to each other: one span covers them.
    if (visible.Width() == Target.Stride)
        return PaintSpan(Target.Row(visible.Top), static_cast<std::size_t>(visible.Width() * visible.Height()), Op);
    for (Coord y = visible.Top; y < visible.Bottom; ++y)
        PaintSpan(Target.Row(y) + visible.Left, static_cast<std::size_t>(visible.Width()), Op);
}

}  // namespace raster
