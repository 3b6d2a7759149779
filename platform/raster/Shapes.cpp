#include "platform/raster/Shapes.hpp"

#include <algorithm>
#include <array>

#include "platform/raster/Lines.hpp"
#include "platform/raster/Quadrant.hpp"
#include "platform/raster/WidePen.hpp"

namespace raster {

namespace {

// The box a pen outlines: an inside-frame pen moves it inwards so that
// its outer edge stays inside the bounds.
Box PenBox(const Box& Bounds, const std::optional<Stroke>& Pen) {
    if (!Pen || !Pen->InsideFrame) return Bounds;
    const Coord w = Pen->Width;
    return {Bounds.Left + w / 2, Bounds.Top + w / 2, Bounds.Right - (w - 1) / 2, Bounds.Bottom - (w - 1) / 2};
}

// A round rectangle: the corner's quarter copied into the four corners,
// mirrored, its walk joined by straight edges into the outline. The path
// runs anti-clockwise from the right end of the middle row: up the
// top-right corner, left along the top edge, down the left side, right
// along the bottom and up the right side. Where a mirrored copy meets the
// original (an odd corner as wide or as high as the box), the shared pixel
// is drawn once. Only the quarter's rows near a window are worked out.
class RoundShape {
public:
    RoundShape(const Quadrant& Quarter, const Box& Rect, Coord CornerW, const Box& Window)
        : FQuarter(Quarter), FRect(Rect), FCornerW(CornerW), FRise(Quarter.InteriorRows() - 1),
          FLastRow(Quarter.Rows() - 1), FLastX(Quarter.LastX()), FPoints(Quarter.Points()) {
        FTopEdge = RightX(FLastX) - LeftX(FLastX);
        FSideEdge = LowerRow(0) - UpperRow(0);
        FLeftStart = 2 * (FPoints - 1) + FTopEdge;
        FBottomStart = FLeftStart + FSideEdge + (FPoints - 1);
        LoadRows(Window);
    }

    // The interior's rows inside Clip.
    void AddInterior(Coverage& Fill, const Box& Clip) const {
        const Coord first = std::max(FRect.Top, Clip.Top), end = std::min(FRect.Bottom, Clip.Bottom);
        for (Coord y = first; y < end; ++y) {
            const Coord k = std::max(FRise - (y - FRect.Top), y - (FRect.Bottom - 1 - FRise));
            const Coord inset = k <= 0 ? 0 : Row(k).Inset;
            Fill.Add(y, FRect.Left + inset, FRect.Right - inset);
        }
    }

    // The one-pixel runs of the rows inside Window, with their places
    // along the path.
    void TraceRuns(const Box& Window, std::vector<PathRun>& Runs) const {
        ForWalkRows(Window, [&](Coord K, bool Upper) { AddRowRuns(K, Upper, Runs); }, [](const Box&) { return true; });
        const Coord top = UpperRow(FLastRow), bottom = LowerRow(FLastRow);
        const Coord right = FRect.Right - 1, left = FRect.Left;
        // Each edge from its first pixel after the corner's.
        if (FTopEdge >= 2) TraceLine({RightX(FLastX) - 1, top}, {LeftX(FLastX), top}, Window, FPoints, Runs);
        if (FSideEdge >= 2) TraceLine({left, UpperRow(0) + 1}, {left, LowerRow(0)}, Window, FLeftStart + 1, Runs);
        if (FTopEdge >= 2)
            TraceLine({LeftX(FLastX) + 1, bottom}, {RightX(FLastX), bottom}, Window, FBottomStart + 1, Runs);
        if (FSideEdge >= 2)
            TraceLine({right, LowerRow(0) - 1}, {right, UpperRow(0)}, Window, FBottomStart + FTopEdge + FPoints,
                      Runs);
    }

    // Pixels of the path at its top, bottom and sides.
    std::array<Point, 4> Extremes() const {
        const Coord middle = Row(0).Enter;
        return {{{RightX(FLastX), UpperRow(FLastRow)},
                 {RightX(FLastX), LowerRow(FLastRow)},
                 {RightX(middle), UpperRow(0)},
                 {LeftX(middle), UpperRow(0)}}};
    }

    // A disc at every pixel of the path and the bands between them.
    void Stroke(WideStroke& Pen) const {
        const Box window = Pen.Window().Inflated(1);
        // A pen that covers the clip from any one point of the path settles
        // the picture. That point is looked for first, passing over by
        // halving the stretches from none of whose points it could, so that
        // no walk near the clip is worked out for nothing.
        if (CoversFromSome(window, Pen)) return Pen.CoverClip();
        ForWalkRows(window, [&](Coord K, bool Upper) { AddRowStrokes(K, Upper, Pen); },
                    [&](const Box& Runs) { return Pen.ReachesFrom(Runs); });
        const std::array<Box, 4> edges = Edges();
        Pen.AddBand({edges[0].Right - 1, edges[0].Top}, {edges[0].Left, edges[0].Top});
        Pen.AddBand({edges[1].Left, edges[1].Top}, {edges[1].Left, edges[1].Bottom - 1});
        Pen.AddBand({edges[2].Left, edges[2].Top}, {edges[2].Right - 1, edges[2].Top});
        Pen.AddBand({edges[3].Left, edges[3].Bottom - 1}, {edges[3].Left, edges[3].Top});
    }

private:
    Coord UpperRow(Coord K) const { return FRect.Top + FRise - K; }
    Coord LowerRow(Coord K) const { return FRect.Bottom - 1 - FRise + K; }
    Coord RightX(Coord X) const { return FRect.Right - FCornerW + X; }
    Coord LeftX(Coord X) const { return FRect.Left + FCornerW - 1 - X; }
    // The straight edges from corner to corner, each from its end to the
    // other's (one pixel where the corners meet): top, left, bottom, right.
    std::array<Box, 4> Edges() const {
        const Coord top = UpperRow(FLastRow), bottom = LowerRow(FLastRow);
        const Coord right = FRect.Right - 1, left = FRect.Left;
        const Coord edgeLeft = LeftX(FLastX), edgeRight = RightX(FLastX) + 1;
        return {{{edgeLeft, top, edgeRight, top + 1},
                 {left, UpperRow(0), left + 1, LowerRow(0) + 1},
                 {edgeLeft, bottom, edgeRight, bottom + 1},
                 {right, UpperRow(0), right + 1, LowerRow(0) + 1}}};
    }

    // Whether Pen covers its clip from a point of the path: of an edge, or
    // of a corner's run in the rows near Window.
    bool CoversFromSome(const Box& Window, const WideStroke& Pen) const {
        const std::array<Box, 4> edges = Edges();
        if (std::any_of(edges.begin(), edges.end(), [&](const Box& Edge) { return Pen.CoversFromSome(Edge); }))
            return true;
        bool covers = false;
        ForWalkRows(
            Window,
            [&](Coord K, bool Upper) {
                const QuarterRow run = Row(K);
                const Coord y = Upper ? UpperRow(K) : LowerRow(K);
                covers = covers || Pen.CoversFromSome({RightX(run.Exit), y, RightX(run.Enter) + 1, y + 1}) ||
                         Pen.CoversFromSome({LeftX(run.Enter), y, LeftX(run.Exit) + 1, y + 1});
            },
            [&](const Box& Runs) { return !covers && Pen.CoversFromSome(Runs); });
        return covers;
    }

    // Row K of the quarter: loaded, or worked out on its own.
    QuarterRow Row(Coord K) const {
        if (K >= FFirst && K < FFirst + static_cast<Coord>(FRows.size())) return FRows[static_cast<std::size_t>(K - FFirst)];
        thread_local std::vector<QuarterRow> one;
        FQuarter.RowsOf(K, K + 1, one);
        return one.front();
    }

    // The quarter's rows for the device rows of Window, and one more for
    // the steps between rows. A window reaching into both halves holds
    // the middle row (K = 0) too.
    void LoadRows(const Box& Window) {
        const Coord first = std::max(Window.Top, FRect.Top), end = std::min(Window.Bottom, FRect.Bottom);
        const Coord rows = FQuarter.InteriorRows(), lowerMiddle = FRect.Bottom - 1 - FRise;
        const Coord upperLo = std::max<Coord>(0, FRise - (end - 1 - FRect.Top));
        const Coord upperHi = std::min(rows - 1, FRise - (first - FRect.Top));
        const Coord lowerLo = std::max<Coord>(0, first - lowerMiddle);
        const Coord lowerHi = std::min(rows - 1, end - 1 - lowerMiddle);
        const bool upper = first < end && upperLo <= upperHi, lower = first < end && lowerLo <= lowerHi;
        if (!upper && !lower) return;
        FFirst = std::min(upper ? upperLo : lowerLo, lower ? lowerLo : upperLo);
        const Coord last = std::max(upper ? upperHi : lowerHi, lower ? lowerHi : upperHi);
        // A shape far larger than the window keeps a screenful of rows; the
        // others are worked out when asked for.
        constexpr Coord kKeptRows = Coord{1} << 16;
        FQuarter.RowsOf(FFirst, std::min({rows, last + 2, FFirst + kKeptRows}), FRows);
    }

    // Calls Visit(K, upper half?) for the walk rows whose device row lies in
    // Window and whose run in either corner meets Window's columns, but for
    // the stretches of rows Near finds too far by the box of their runs.
    template <class Visitor, class Nearness>
    void ForWalkRows(const Box& Window, Visitor&& Visit, Nearness&& Near) const {
        const auto visit = [&](Coord First, Coord End, bool Upper) {
            const auto each = [&](std::pair<Coord, Coord> Rows) { VisitNear(Rows.first, Rows.second, Upper, Visit, Near); };
            const auto right = CornerRows(First, End, Window, true), left = CornerRows(First, End, Window, false);
            // Each row once: the ranges apart, or as one.
            if (right.first >= right.second || left.first >= left.second || right.second < left.first ||
                left.second < right.first) {
                each(right);
                each(left);
            } else {
                each({std::min(right.first, left.first), std::max(right.second, left.second)});
            }
        };
        const Coord end = FLastRow + 1;
        visit(std::max<Coord>(0, UpperRow(0) - (Window.Bottom - 1)), std::min(end, UpperRow(0) - Window.Top + 1), true);
        visit(std::max<Coord>(0, Window.Top - LowerRow(0)), std::min(end, Window.Bottom - LowerRow(0)), false);
    }

    // Visits the rows First .. End - 1 of one half, halving away each
    // stretch whose runs' boxes (the two corners') Near finds too far: a far
    // part of a large curve costs one test.
    template <class Visitor, class Nearness>
    void VisitNear(Coord First, Coord End, bool Upper, Visitor& Visit, Nearness& Near) const {
        if (First >= End) return;
        const QuarterRow first = Row(First), last = Row(End - 1);
        const Coord top = Upper ? UpperRow(End - 1) : LowerRow(First);
        const Coord bottom = (Upper ? UpperRow(First) : LowerRow(End - 1)) + 1;
        const Box right{RightX(last.Exit), top, RightX(first.Enter) + 1, bottom};
        const Box left{LeftX(first.Enter), top, LeftX(last.Exit) + 1, bottom};
        if (!Near(right) && !Near(left)) return;
        constexpr Coord kStretch = 16;
        if (End - First <= kStretch) {
            for (Coord k = First; k < End; ++k) Visit(k, Upper);
            return;
        }
        const Coord middle = First + (End - First) / 2;
        VisitNear(First, middle, Upper, Visit, Near);
        VisitNear(middle, End, Upper, Visit, Near);
    }

    // The walk rows First <= K < End whose run in the right (left) corner
    // meets Window's columns. Going up the corner the runs move towards the
    // middle column, so those rows are one range, found by halving.
    std::pair<Coord, Coord> CornerRows(Coord First, Coord End, const Box& Window, bool Right) const {
        if (First >= End) return {First, First};
        // Columns of row K's run, nearest the middle first.
        const auto inner = [&](Coord K) { const QuarterRow r = Row(K); return Right ? RightX(r.Exit) : LeftX(r.Exit); };
        const auto outer = [&](Coord K) { const QuarterRow r = Row(K); return Right ? RightX(r.Enter) : LeftX(r.Enter); };
        // Right corner: runs move left as K grows; the window is met from the
        // first row whose inner end lies left of its right edge to the last
        // row whose outer end lies right of its left edge. Mirrored on the left.
        const auto firstWhere = [&](auto&& Holds) {  // Holds turns true once and stays
            Coord lo = First, hi = End;
            while (lo < hi) {
                const Coord mid = lo + (hi - lo) / 2;
                if (Holds(mid))
                    hi = mid;
                else
                    lo = mid + 1;
            }
            return lo;
        };
        const Coord from = firstWhere([&](Coord K) { return Right ? inner(K) < Window.Right : inner(K) >= Window.Left; });
        const Coord to = firstWhere([&](Coord K) { return Right ? outer(K) < Window.Left : outer(K) >= Window.Right; });
        return {from, std::max(from, to)};
    }

    // Row K's runs in the two corners of one half, in path order within
    // each corner; places: top-right p, top-left mirrored backwards,
    // bottom-left p again, bottom-right backwards.
    void AddRowRuns(Coord K, bool Upper, std::vector<PathRun>& Runs) const {
        const QuarterRow run = Row(K);
        const std::int64_t enter = FQuarter.Position(K, run.Enter), exit = enter + (run.Enter - run.Exit);
        // The pixels a mirrored copy shares with the original are left out of the copy.
        const bool sharesLast = FTopEdge == 0 && K == FLastRow;
        const bool sharesFirst = FSideEdge == 0 && K == 0;
        if (Upper) {
            const Coord y = UpperRow(K);
            Runs.push_back({y, RightX(run.Enter), RightX(run.Exit), enter});
            const Coord skip = sharesLast ? 1 : 0;
            if (run.Exit + skip <= run.Enter)
                Runs.push_back({y, LeftX(run.Exit + skip), LeftX(run.Enter), FLeftStart - exit + skip});
            return;
        }
        const Coord y = LowerRow(K);
        const Coord leftSkip = sharesFirst ? 1 : 0, leftCut = sharesLast ? 1 : 0;
        if (run.Enter - leftSkip >= run.Exit + leftCut)
            Runs.push_back({y, LeftX(run.Enter - leftSkip), LeftX(run.Exit + leftCut),
                            FLeftStart + FSideEdge + enter + leftSkip});
        const Coord rightCut = sharesFirst ? 1 : 0;
        if (run.Enter - rightCut >= run.Exit)
            Runs.push_back({y, RightX(run.Exit), RightX(run.Enter - rightCut),
                            FBottomStart + FTopEdge + (FPoints - 1 - exit)});
    }

    // Row K's discs in the two corners of one half and the bands of the
    // diagonal steps to row K + 1, each in the path's direction. The bands
    // along the row and of the straight steps up lie within the discs: a
    // disc's middle column and middle row are as long as such a band.
    void AddRowStrokes(Coord K, bool Upper, WideStroke& Pen) const {
        const QuarterRow run = Row(K);
        const Coord y = Upper ? UpperRow(K) : LowerRow(K);
        Pen.AddDiscs(y, RightX(run.Enter), RightX(run.Exit));
        Pen.AddDiscs(y, LeftX(run.Enter), LeftX(run.Exit));
        if (K >= FLastRow) return;
        const QuarterRow next = Row(K + 1);
        if (next.Enter == run.Exit) return;
        const Coord ny = Upper ? UpperRow(K + 1) : LowerRow(K + 1);
        // Up the top-right and bottom-right corners, down the others.
        if (Upper) {
            Pen.AddBand({RightX(run.Exit), y}, {RightX(next.Enter), ny});
            Pen.AddBand({LeftX(next.Enter), ny}, {LeftX(run.Exit), y});
        } else {
            Pen.AddBand({LeftX(run.Exit), y}, {LeftX(next.Enter), ny});
            Pen.AddBand({RightX(next.Enter), ny}, {RightX(run.Exit), y});
        }
    }

    const Quadrant& FQuarter;
    Box FRect;
    Coord FCornerW;
    Coord FRise;  // rows from the box's top to the corner's middle row
    Coord FLastRow;
    Coord FLastX;
    std::int64_t FPoints;
    Coord FTopEdge = 0;   // length of the top and bottom edges (0: the corners meet)
    Coord FSideEdge = 0;  // length of the left and right edges
    std::int64_t FLeftStart = 0;    // place of the top-left corner's last pixel
    std::int64_t FBottomStart = 0;  // place of the bottom-left corner's last pixel
    Coord FFirst = 0;               // quarter row of FRows[0]
    std::vector<QuarterRow> FRows;
};

// The outline a solid one-pixel pen traces around a box at least two
// pixels each way, as four boxes that cover each pixel once.
void SolidOutline(const Device& Target, const Box& Outline, Rop Ink) {
    const Coord right = Outline.Right - 1, bottom = Outline.Bottom - 1;
    FillBox(Target, {Outline.Left, Outline.Top, Outline.Right, Outline.Top + 1}, Ink);
    FillBox(Target, {Outline.Left, bottom, Outline.Right, Outline.Bottom}, Ink);
    // The sides, one row at a time: both pixels of a row in one pass.
    const Box& clip = Target.Clip;
    const bool left = Outline.Left >= clip.Left && Outline.Left < clip.Right;
    const bool rightSide = right >= clip.Left && right < clip.Right;
    for (Coord y = std::max(Outline.Top + 1, clip.Top); y < std::min(bottom, clip.Bottom); ++y) {
        std::uint32_t* row = Target.Row(y);
        if (left) row[Outline.Left] = Ink.Apply(row[Outline.Left]);
        if (rightSide) row[right] = Ink.Apply(row[right]);
    }
}

}  // namespace

void DrawRectangle(const Device& Target, const Box& Bounds, const ShapePaint& Paint) {
    if (Bounds.Empty() || Target.Clip.Empty() || (!Paint.Pen && !Paint.Fill)) return;
    const Box rect = PenBox(Bounds, Paint.Pen);
    const Coord right = rect.Right - 1, bottom = rect.Bottom - 1;
    if (!Paint.Pen) return FillBox(Target, {rect.Left, rect.Top, right, bottom}, *Paint.Fill);
    const Stroke& pen = *Paint.Pen;
    const Point corners[4] = {{right, rect.Top}, {rect.Left, rect.Top}, {rect.Left, bottom}, {right, bottom}};
    if (pen.Width > 1) {
        // The fill takes the box less the pen's pixels.
        const Box inside = Box::Normalized(rect.Left, rect.Top, right, bottom);
        if (CoversClip(Target.Clip, corners, pen.Width)) return FillBox(Target, Target.Clip, pen.Ink);
        Coverage fill(Target.Clip);
        if (Paint.Fill)
            for (Coord y = std::max(inside.Top, Target.Clip.Top); y < std::min(inside.Bottom, Target.Clip.Bottom); ++y)
                fill.Add(y, inside.Left, inside.Right);
        WideStroke stroke(Target.Clip, pen.Width);
        stroke.AddPath(corners, true);
        return PaintShape(Target, fill, Paint.Fill, stroke.Pixels(), pen.Ink);
    }
    // A one-pixel pen's fill stays inside its outline; where both have one
    // ink, they cover the box once between them (an LED, a bar).
    const bool outlined = !pen.Pattern && right > rect.Left && bottom > rect.Top;
    if (outlined && Paint.Fill && Paint.Fill->And == pen.Ink.And && Paint.Fill->Xor == pen.Ink.Xor)
        return FillBox(Target, {rect.Left, rect.Top, right + 1, bottom + 1}, pen.Ink);
    if (Paint.Fill) FillBox(Target, {rect.Left + 1, rect.Top + 1, right, bottom}, *Paint.Fill);
    if (outlined)
        return SolidOutline(Target, {rect.Left, rect.Top, right + 1, bottom + 1}, pen.Ink);
    PaintRuns(Target, TracePath(corners, true, Target.Clip), pen);
}

void DrawRoundRect(const Device& Target, const Box& Bounds, Coord CornerW, Coord CornerH,
                   const ShapePaint& Paint) {
    if (Bounds.Empty() || Target.Clip.Empty() || (!Paint.Pen && !Paint.Fill)) return;
    const Box rect = PenBox(Bounds, Paint.Pen);
    const Coord w = std::min({CornerW < 0 ? -CornerW : CornerW, rect.Width(), kMaxCorner});
    const Coord h = std::min({CornerH < 0 ? -CornerH : CornerH, rect.Height(), kMaxCorner});
    if (w <= 2 || h <= 2) return DrawRectangle(Target, Bounds, Paint);
    const Quadrant quarter(w, h);
    const Stroke* pen = Paint.Pen ? &*Paint.Pen : nullptr;
    const bool wide = pen && pen->Width > 1;
    const RoundShape shape(quarter, rect, w, Target.Clip.Inflated(wide ? WideStroke::ReachOf(pen->Width) + 1 : 0));
    if (wide && CoversClip(Target.Clip, shape.Extremes(), pen->Width)) return FillBox(Target, Target.Clip, pen->Ink);
    Coverage fill(Target.Clip);
    if (Paint.Fill) shape.AddInterior(fill, Target.Clip);
    if (!pen) return fill.Paint(Target, *Paint.Fill);
    if (wide) {
        WideStroke stroke(Target.Clip, pen->Width);
        shape.Stroke(stroke);
        return PaintShape(Target, fill, Paint.Fill, stroke.Pixels(), pen->Ink);
    }
    std::vector<PathRun> runs;
    shape.TraceRuns(Target.Clip, runs);
    PaintShape(Target, fill, Paint.Fill, runs, *pen);
}

void DrawEllipse(const Device& Target, const Box& Bounds, const ShapePaint& Paint) {
    DrawRoundRect(Target, Bounds, Bounds.Width(), Bounds.Height(), Paint);
}

}  // namespace raster
