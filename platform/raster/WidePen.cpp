#include "platform/raster/WidePen.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/raster/Quadrant.hpp"

namespace raster {

namespace {

// GDI rounds the band's half widths half up.
Coord RoundHalfUp(double Value) { return static_cast<Coord>(std::floor(Value + 0.5)); }

}  // namespace

WideStroke::WideStroke(const Box& Clip, int Width)
    : FWidth(Width), FWindow(Clip.Inflated(Width)), FDisc(DiscOf(Width)), FCover(Clip) {}

// The disc is the interior of a Width x Width ellipse, centred so that an
// even width has its extra pixel on the top/left side.
std::vector<WideStroke::DiscRow> WideStroke::DiscOf(int Width) {
    std::vector<DiscRow> rows;
    const Coord w = std::max(Width, 1), first = -(w / 2);
    const Quadrant disc(std::max<Coord>(w, 2), std::max<Coord>(w, 2));
    std::vector<QuarterRow> quarter;
    disc.RowsOf(0, disc.InteriorRows(), quarter);
    for (Coord d = 0; d < w; ++d) {
        // Row K of the quarter lies InteriorRows() - 1 - K rows from the disc's edge.
        const Coord k = disc.InteriorRows() - 1 - std::min(d, w - 1 - d);
        const Coord inset = w < 2 || k <= 0 ? 0 : quarter[static_cast<std::size_t>(k)].Inset;
        rows.push_back({first + d, first + inset, first + w - 1 - inset});
    }
    return rows;
}

void WideStroke::AddDiscs(Coord Y, Coord X1, Coord X2) {
    if (Y < FWindow.Top || Y >= FWindow.Bottom) return;
    const Coord lo = std::min(X1, X2), hi = std::max(X1, X2);
    for (const DiscRow& d : FDisc) FCover.Add(Y + d.Dy, lo + d.Lo, hi + d.Hi + 1);
    FMerged = false;
}

// The band's pixel spans in the rows of Rows, to Emit(y, x1, x2).
template <class Emit>
void WideStroke::BandRows(Point From, Point To, const Box& Rows, Emit&& Out) {
    const Coord dx = To.X - From.X, dy = To.Y - From.Y;
    const Coord half = FWidth / 2;
    if (dy == 0 || dx == 0) {
        const Coord left = dy == 0 ? std::min(From.X, To.X) : From.X - half;
        const Coord right = dy == 0 ? std::max(From.X, To.X) : left + FWidth;
        const Coord top = dx == 0 ? std::min(From.Y, To.Y) : From.Y - half;
        const Coord bottom = dx == 0 ? std::max(From.Y, To.Y) : top + FWidth;
        if (left == right || top == bottom) return;
        for (Coord y = std::max(top, Rows.Top); y < std::min(bottom, Rows.Bottom); ++y) Out(y, left, right);
        return;
    }
    // The sides run parallel to the segment, half the width away; the
    // halves across x and y are rounded separately, the wider one first.
    const double length = std::hypot(static_cast<double>(dx), static_cast<double>(dy));
    const double acrossX = FWidth * std::abs(static_cast<double>(dy)) / length;
    const double acrossY = FWidth * std::abs(static_cast<double>(dx)) / length;
    Point narrow{RoundHalfUp(acrossX / 2), RoundHalfUp(acrossY / 2)};
    Point wide{RoundHalfUp((acrossX + 1) / 2), RoundHalfUp((acrossY + 1) / 2)};
    if (dx < 0) {
        narrow.Y = -narrow.Y;
        wide.Y = -wide.Y;
    }
    if (dy < 0) {
        std::swap(narrow, wide);
        narrow.X = -narrow.X;
        wide.X = -wide.X;
    }
    const Point corners[4] = {{From.X - narrow.X, From.Y + narrow.Y},
                              {From.X + wide.X, From.Y - wide.Y},
                              {To.X + wide.X, To.Y - wide.Y},
                              {To.X - narrow.X, To.Y + narrow.Y}};
    const auto [low, high] = std::minmax_element(std::begin(corners), std::end(corners),
                                                 [](Point a, Point b) { return a.Y < b.Y; });
    FScan.Reset(corners);
    for (Coord y = std::max(low->Y, Rows.Top); y < std::min(high->Y, Rows.Bottom); ++y) {
        FScan.Row(y, FColumns);
        for (std::size_t i = 0; i + 1 < FColumns.size(); i += 2) Out(y, FColumns[i], FColumns[i + 1]);
    }
}

// Steps to a neighbouring pixel make up the outlines of ellipses: their
// bands are worked out once per direction, around a step from (0, 0).
const std::vector<Span>& WideStroke::StepBand(Coord Dx, Coord Dy) {
    const auto index = static_cast<std::size_t>((Dy + 1) * 3 + Dx + 1);
    if (!FStepReady[index]) {
        const Box everything{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
        BandRows({0, 0}, {Dx, Dy}, everything,
                 [&](Coord Y, Coord X1, Coord X2) { FSteps[index].push_back({Y, X1, X2}); });
        FStepReady[index] = true;
    }
    return FSteps[index];
}

void WideStroke::AddBand(Point From, Point To) {
    const Coord dx = To.X - From.X, dy = To.Y - From.Y;
    if (dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1) {
        if (From.Y < FWindow.Top || From.Y >= FWindow.Bottom) return;
        for (const Span& s : StepBand(dx, dy)) FCover.Add(From.Y + s.Y, From.X + s.X1, From.X + s.X2);
    } else {
        BandRows(From, To, FWindow, [&](Coord Y, Coord X1, Coord X2) { FCover.Add(Y, X1, X2); });
    }
    FMerged = false;
}

void WideStroke::AddPath(std::span<const Point> Points, bool Closed) {
    const std::size_t n = Points.size();
    for (std::size_t i = 0; i < n; ++i) {
        AddDiscs(Points[i].Y, Points[i].X, Points[i].X);
        if (i + 1 < n || (Closed && n > 1)) AddBand(Points[i], Points[(i + 1) % n]);
    }
}

Coverage& WideStroke::Pixels() {
    if (!FMerged) FCover.Normalize();
    FMerged = true;
    return FCover;
}

}  // namespace raster
