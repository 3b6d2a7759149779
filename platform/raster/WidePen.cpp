#include "platform/raster/WidePen.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

#include "platform/raster/Quadrant.hpp"

namespace raster {

namespace {

// Discs and step bands of pens up to this width are worked out once and kept.
constexpr Coord kKeptDiscRows = 4096;
// A stroke merges its spans once they outgrow twice their last merged count
// by this many: a long path near the clip adds far more spans than pixels.
constexpr std::size_t kCompactSlack = std::size_t{1} << 20;

// The disc rows First .. End - 1 passing Holds, a test that a row passes
// whenever a narrower one does: one range around the disc's Middle row,
// found by halving on either side of it (an empty range at First when none).
template <class Rows, class Test>
std::pair<Coord, Coord> RowsWhere(Coord Middle, Coord First, Coord End, Rows&& Row, Test&& Holds) {
    if (First >= End) return {First, First};
    const Coord widest = std::clamp(Middle, First, End - 1);
    if (!Holds(Row(widest))) return {First, First};
    Coord from = First, hi = widest;
    while (from < hi) {
        const Coord mid = from + (hi - from) / 2;
        if (Holds(Row(mid)))
            hi = mid;
        else
            from = mid + 1;
    }
    Coord lo = widest + 1, to = End;
    while (lo < to) {
        const Coord mid = lo + (to - lo) / 2;
        if (Holds(Row(mid)))
            lo = mid + 1;
        else
            to = mid;
    }
    return {from, to};
}

// The rows, inclusive and widened by one, in which the convex polygon
// Corners holds sample points of the columns Left .. Right - 1 (first >
// last: none). The polygon's part between them is bounded by its corners
// there and by its edges' crossings of the two columns.
std::pair<Coord, Coord> RowsWithin(const std::array<Point, 4>& Corners, Coord Left, Coord Right) {
    const double x1 = static_cast<double>(Left), x2 = static_cast<double>(Right - 1);
    double top = HUGE_VAL, bottom = -HUGE_VAL;
    for (std::size_t i = 0; i < Corners.size(); ++i) {
        Point a = Corners[i], b = Corners[(i + 1) % Corners.size()];
        if (a.X > b.X) std::swap(a, b);
        const double ax = static_cast<double>(a.X), ay = static_cast<double>(a.Y);
        const double bx = static_cast<double>(b.X), by = static_cast<double>(b.Y);
        const double from = std::max(ax, x1), to = std::min(bx, x2);
        if (from > to) continue;
        // A column's edge holds its whole length.
        const auto at = [&](double X) { return ay + (X - ax) * (by - ay) / (bx - ax); };
        const double y1 = ax == bx ? ay : at(from), y2 = ax == bx ? by : at(to);
        top = std::min({top, y1, y2});
        bottom = std::max({bottom, y1, y2});
    }
    if (top > bottom) return {1, 0};
    return {static_cast<Coord>(std::floor(top)) - 1, static_cast<Coord>(std::ceil(bottom)) + 1};
}

// Rounds half up, as GDI does the band's half widths.
Coord RoundHalfUp(double Value) { return static_cast<Coord>(std::floor(Value + 0.5)); }

// The corners of the band of a segment that is neither horizontal nor
// vertical. Its sides run parallel to the segment, half the width away;
// the halves across x and y are rounded separately, the wider one first.
std::array<Point, 4> BandCorners(Point From, Point To, Coord Width) {
    const Coord dx = To.X - From.X, dy = To.Y - From.Y;
    const double length = std::hypot(static_cast<double>(dx), static_cast<double>(dy));
    const double acrossX = static_cast<double>(Width) * std::abs(static_cast<double>(dy)) / length;
    const double acrossY = static_cast<double>(Width) * std::abs(static_cast<double>(dx)) / length;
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
    return {{{From.X - narrow.X, From.Y + narrow.Y},
             {From.X + wide.X, From.Y - wide.Y},
             {To.X + wide.X, To.Y - wide.Y},
             {To.X - narrow.X, To.Y + narrow.Y}}};
}


// The band of an axis-aligned segment: a box (empty for a single point).
Box AxisBand(Point From, Point To, Coord Width) {
    const Coord dx = To.X - From.X, dy = To.Y - From.Y;
    const Coord half = Width / 2;
    const Coord left = dy == 0 ? std::min(From.X, To.X) : From.X - half;
    const Coord right = dy == 0 ? std::max(From.X, To.X) : left + Width;
    const Coord top = dx == 0 ? std::min(From.Y, To.Y) : From.Y - half;
    const Coord bottom = dx == 0 ? std::max(From.Y, To.Y) : top + Width;
    return left == right || top == bottom ? Box{} : Box{left, top, right, bottom};
}

// Half-open column span of a row; empty when X1 >= X2.
struct RowSpan {
    Coord X1, X2;
};

// The band of a segment row by row. An axis-aligned band is a box. A
// slanted band's parallelogram is the overlap of two slabs (between the
// sides, and between the ends), each bounded by two parallel lines; a
// row's span runs from the inner of the two lower bounds to the inner of
// the two upper ones. Away from the ends only the sides bound it.
class BandWalk {
public:
    BandWalk(Point From, Point To, Coord Width) : FSlanted(From.X != To.X && From.Y != To.Y) {
        if (!FSlanted) {
            FBox = AxisBand(From, To, Width);
            return;
        }
        FCorners = BandCorners(From, To, Width);
        const auto [low, high] = std::minmax_element(FCorners.begin(), FCorners.end(),
                                                     [](Point a, Point b) { return a.Y < b.Y; });
        FBox = {0, low->Y, 0, high->Y};
    }
    Coord Top() const { return FBox.Top; }
    Coord Bottom() const { return FBox.Bottom; }
    bool Empty() const { return FBox.Top >= FBox.Bottom; }
    // The rows (inclusive) the end edge at From (To) spans; none when axis-aligned.
    std::pair<Coord, Coord> EndRows(bool AtFrom) const {
        if (!FSlanted) return {FBox.Bottom, FBox.Top - 1};
        const Point a = FCorners[AtFrom ? 0 : 3], b = FCorners[AtFrom ? 1 : 2];
        return std::minmax(a.Y, b.Y);
    }

    // The span of row Y (rows asked for top down).
    RowSpan At(Coord Y) {
        if (!FSlanted) return {FBox.Left, FBox.Right};
        MoveTo(Y);
        return {std::max(std::min(FSides[0].Value, FSides[1].Value), std::min(FEnds[0].Value, FEnds[1].Value)),
                std::min(std::max(FSides[0].Value, FSides[1].Value), std::max(FEnds[0].Value, FEnds[1].Value))};
    }
    // The same for a row that no end edge reaches.
    RowSpan AwayFromTheEnds(Coord Y) {
        if (!FSlanted) return {FBox.Left, FBox.Right};
        MoveTo(FSides, FSidesRow, Y, 1, 0);
        return {std::min(FSides[0].Value, FSides[1].Value), std::max(FSides[0].Value, FSides[1].Value)};
    }

private:
    void MoveTo(Coord Y) {
        MoveTo(FSides, FSidesRow, Y, 1, 0);
        MoveTo(FEnds, FEndsRow, Y, 0, 3);
    }
    // Lines through corners A and B, parallel to the corner pair's edge
    // from A: the sides run along the segment, the ends across it (never
    // horizontal: the wider half across y is at least one pixel).
    void MoveTo(std::array<SteppedCeil, 2>& Lines, Coord& Row, Coord Y, std::size_t A, std::size_t B) {
        if (Row == Y) return;
        if (Row + 1 == Y) {
            for (SteppedCeil& line : Lines) line.Next();
        } else {
            const Point from = FCorners[A], to = FCorners[A == 1 ? 2 : 1];
            Point direction{to.X - from.X, to.Y - from.Y};
            if (direction.Y < 0) direction = {-direction.X, -direction.Y};
            for (std::size_t i = 0; i < 2; ++i) {
                const Point through = FCorners[i == 0 ? A : B];
                Lines[i].Start(Wide{through.X} * direction.Y + Wide{Y - through.Y} * direction.X, direction.X,
                               direction.Y);
            }
        }
        Row = Y;
    }
    bool FSlanted;
    Box FBox;  // the rows; the columns too when axis-aligned
    std::array<Point, 4> FCorners{};
    std::array<SteppedCeil, 2> FSides, FEnds;
    Coord FSidesRow = INT64_MIN, FEndsRow = INT64_MIN;
};

// Paints the union of up to three spans of one row, each pixel once.
void PaintUnion(const Device& Target, Coord Y, std::array<RowSpan, 3>& Spans, std::size_t Count, Rop Ink) {
    for (std::size_t i = 1; i < Count; ++i)
        for (std::size_t j = i; j > 0 && Spans[j].X1 < Spans[j - 1].X1; --j) std::swap(Spans[j], Spans[j - 1]);
    std::uint32_t* row = Target.Row(Y);
    const auto paint = [&](RowSpan s) {
        s.X1 = std::max(s.X1, Target.Clip.Left);
        s.X2 = std::min(s.X2, Target.Clip.Right);
        if (s.X1 < s.X2) PaintSpan(row + s.X1, static_cast<std::size_t>(s.X2 - s.X1), Ink);
    };
    RowSpan open = Spans[0];
    for (std::size_t i = 1; i < Count; ++i) {
        if (Spans[i].X1 <= open.X2) {
            open.X2 = std::max(open.X2, Spans[i].X2);
        } else {
            paint(open);
            open = Spans[i];
        }
    }
    paint(open);
}

}  // namespace

// The disc is the interior of a Width x Width ellipse, centred so that an
// even width has its extra pixel on the top/left side.
Disc::Disc(Coord Width) : FWidth(std::max<Coord>(Width, 1)), FQuarter(std::max<Coord>(FWidth, 2), std::max<Coord>(FWidth, 2)) {
    if (FWidth <= kKeptDiscRows) WorkOut(0, FWidth, FKept);
}

DiscRow Disc::Row(Coord Index) const {
    if (!FKept.empty()) return FKept[static_cast<std::size_t>(Index)];
    thread_local std::vector<DiscRow> one;
    WorkOut(Index, Index + 1, one);
    return one.front();
}

void Disc::RowsOf(Coord First, Coord End, std::vector<DiscRow>& Rows) const {
    if (FKept.empty()) return WorkOut(First, End, Rows);
    Rows.assign(FKept.begin() + First, FKept.begin() + End);
}

void Disc::WorkOut(Coord First, Coord End, std::vector<DiscRow>& Rows) const {
    Rows.clear();
    if (First >= End) return;
    // Row K of the quarter lies InteriorRows() - 1 - K rows from the disc's
    // edge; the rows asked for take the quarter's rows from the one nearest
    // the middle to the one nearest an edge.
    const auto quarterRow = [&](Coord Index) { return FQuarter.InteriorRows() - 1 - std::min(Index, FWidth - 1 - Index); };
    const Coord nearest = quarterRow(std::clamp(Middle(), First, End - 1));
    const Coord farthest = std::max(quarterRow(First), quarterRow(End - 1));
    thread_local std::vector<QuarterRow> quarter;
    FQuarter.RowsOf(nearest, farthest + 1, quarter);
    Rows.reserve(static_cast<std::size_t>(End - First));
    for (Coord i = First; i < End; ++i) {
        const Coord k = quarterRow(i);
        const Coord inset = FWidth >= 2 && k > 0 ? quarter[static_cast<std::size_t>(k - nearest)].Inset : 0;
        Rows.push_back({Top() + i, Top() + inset, Top() + FWidth - 1 - inset});
    }
}

std::shared_ptr<const Disc> DiscOf(Coord Width) {
    // A few widths at a time: pens rarely change, and a picture of many
    // widths must not keep all their rows.
    constexpr std::size_t kKeptDiscs = 32;
    thread_local std::map<Coord, std::shared_ptr<const Disc>> discs;
    if (const auto found = discs.find(Width); found != discs.end()) return found->second;
    if (discs.size() >= kKeptDiscs) discs.clear();
    return discs.emplace(Width, std::make_shared<const Disc>(Width)).first->second;
}

bool CoversClip(const Box& Clip, std::span<const Point> OnPath, Coord Width) {
    if (Clip.Empty()) return false;
    // A disc covers at least the points within (Width - 8) / 2 of its
    // centre; the clip's farthest pixel from P is one of its corners.
    const double reach = (static_cast<double>(Width) - 8) / 2;
    return std::any_of(OnPath.begin(), OnPath.end(), [&](Point P) {
        const double across = static_cast<double>(std::max(Clip.Right - 1 - P.X, P.X - Clip.Left));
        const double down = static_cast<double>(std::max(Clip.Bottom - 1 - P.Y, P.Y - Clip.Top));
        return std::hypot(across, down) <= reach;
    });
}

void PaintWideSegment(const Device& Target, Point From, Point To, Coord Width, Rop Ink) {
    const std::shared_ptr<const Disc> disc = DiscOf(Width);
    const Coord discTop = disc->Top(), discRows = disc->Rows();
    const Box& clip = Target.Clip;
    BandWalk band(From, To, Width);
    Coord top = std::min(From.Y, To.Y) + discTop, bottom = std::max(From.Y, To.Y) + discTop + discRows;
    if (!band.Empty()) {
        top = std::min(top, band.Top());
        bottom = std::max(bottom, band.Bottom());
    }
    top = std::max(top, clip.Top);
    bottom = std::min(bottom, clip.Bottom);
    if (top >= bottom) return;

    // Rows near an end: the band's span and the discs', merged.
    std::array<RowSpan, 3> spans{};
    const auto rowNearEnd = [&](Coord Y) {
        std::size_t count = 0;
        if (Y >= band.Top() && Y < band.Bottom()) {
            spans[count] = band.At(Y);
            if (spans[count].X1 < spans[count].X2) ++count;
        }
        for (Point end : {From, To}) {
            const Coord d = Y - end.Y - discTop;
            if (d >= 0 && d < discRows) {
                const DiscRow r = disc->Row(d);
                spans[count++] = {end.X + r.Lo, end.X + r.Hi + 1};
            }
        }
        if (count > 0) PaintUnion(Target, Y, spans, count, Ink);
    };
    // Rows between the ends (their discs and end edges) hold the band
    // between its sides alone.
    const bool fromAbove = From.Y <= To.Y;
    const Point upper = fromAbove ? From : To, lower = fromAbove ? To : From;
    const Coord middleTop = std::clamp(std::max(upper.Y + discTop + discRows, band.EndRows(fromAbove).second + 1),
                                       top, bottom);
    const Coord middleBottom = std::clamp(std::min(lower.Y + discTop, band.EndRows(!fromAbove).first),
                                          middleTop, bottom);
    for (Coord y = top; y < middleTop; ++y) rowNearEnd(y);
    for (Coord y = std::max(middleTop, band.Top()); y < std::min(middleBottom, band.Bottom()); ++y) {
        const RowSpan s = band.AwayFromTheEnds(y);
        const Coord x1 = std::max(s.X1, clip.Left), x2 = std::min(s.X2, clip.Right);
        if (x1 < x2) PaintSpan(Target.Row(y) + x1, static_cast<std::size_t>(x2 - x1), Ink);
    }
    for (Coord y = middleBottom; y < bottom; ++y) rowNearEnd(y);
}

WideStroke::WideStroke(const Box& Clip, Coord Width)
    : FWidth(Width), FClip(Clip), FWindow(Clip.Inflated(ReachOf(Width))), FDisc(DiscOf(Width)), FCover(Clip),
      FCompactAt(kCompactSlack) {}

bool WideStroke::ReachesFrom(const Box& Points) const {
    // The least distance between the pixels Lo1..Hi1 and Lo2..Hi2 of one axis.
    const auto gap = [](Coord Lo1, Coord Hi1, Coord Lo2, Coord Hi2) {
        return static_cast<double>(std::max<Coord>({0, Lo2 - Hi1, Lo1 - Hi2}));
    };
    const double nearest = std::hypot(gap(Points.Left, Points.Right - 1, FClip.Left, FClip.Right - 1),
                                      gap(Points.Top, Points.Bottom - 1, FClip.Top, FClip.Bottom - 1));
    return nearest <= static_cast<double>(ReachOf(FWidth) + 1);
}

bool WideStroke::CoversFromSome(const Box& Points) const {
    if (Points.Empty()) return false;
    // The farthest corner of the clip is nearest from the point closest to
    // the clip's middle, along each axis apart.
    const Point middle{FClip.Left + (FClip.Right - 1 - FClip.Left) / 2, FClip.Top + (FClip.Bottom - 1 - FClip.Top) / 2};
    const Point nearest{std::clamp(middle.X, Points.Left, Points.Right - 1),
                        std::clamp(middle.Y, Points.Top, Points.Bottom - 1)};
    return raster::CoversClip(FClip, std::span<const Point>(&nearest, 1), FWidth);
}

void WideStroke::AddDiscs(Coord Y, Coord X1, Coord X2) {
    if (Y < FWindow.Top || Y >= FWindow.Bottom) return;
    const Coord lo = std::min(X1, X2), hi = std::max(X1, X2);
    // Only the disc's rows inside the clip can add pixels: those that meet
    // its columns, of which those spanning them all are only counted. A
    // huge disc thus costs the rows its edge crosses the clip in; a few
    // rows are cheaper added than searched.
    const Coord top = Y + FDisc->Top();
    const Coord first = std::max<Coord>(0, FClip.Top - top), end = std::min(FDisc->Rows(), FClip.Bottom - top);
    constexpr Coord kFewRows = 64;
    const bool few = end - first <= kFewRows;
    const auto row = [&](Coord Index) { return RowOfDisc(Index); };
    const Coord middle = FDisc->Middle();
    const auto [meetFirst, meetEnd] = few ? std::pair{first, end} : RowsWhere(middle, first, end, row, [&](DiscRow D) {
        return lo + D.Lo < FClip.Right && hi + D.Hi >= FClip.Left;
    });
    const auto [fullFirst, fullEnd] =
        few ? std::pair{first, first} : RowsWhere(middle, meetFirst, meetEnd, row, [&](DiscRow D) {
            return lo + D.Lo <= FClip.Left && hi + D.Hi + 1 >= FClip.Right;
        });
    const auto add = [&](Coord Index) {
        const DiscRow d = RowOfDisc(Index);
        if (few) return FCover.Add(Y + d.Dy, lo + d.Lo, hi + d.Hi + 1);
        AddPartRow(Y + d.Dy, lo + d.Lo, hi + d.Hi + 1);
    };
    for (Coord i = meetFirst; i < fullFirst; ++i) add(i);
    for (Coord i = fullEnd; i < meetEnd; ++i) add(i);
    AddFullRows(top + fullFirst, top + fullEnd);
    Compact();
    FMerged = false;
}

// A wide disc's rows are worked out together, a clip's height and more on
// either side of the one asked for: the path's next points ask for nearly
// the same rows.
DiscRow WideStroke::RowOfDisc(Coord Index) {
    if (FWidth <= kKeptDiscRows) return FDisc->Row(Index);
    if (Index < FDiscFirst || Index >= FDiscFirst + static_cast<Coord>(FDiscRows.size())) {
        const Coord margin = FClip.Height() + 64;
        FDiscFirst = std::max<Coord>(0, Index - margin);
        FDisc->RowsOf(FDiscFirst, std::min(FDisc->Rows(), Index + margin + 1), FDiscRows);
    }
    return FDiscRows[static_cast<std::size_t>(Index - FDiscFirst)];
}

WideStroke::ClipRow& WideStroke::RowOfClip(Coord Y) {
    if (FClipRows.empty())
        FClipRows.assign(static_cast<std::size_t>(FClip.Height()) + 1, {FClip.Left, FClip.Right, 0});
    return FClipRows[static_cast<std::size_t>(Y - FClip.Top)];
}

void WideStroke::AddFullRows(Coord First, Coord End) {
    if (First >= End) return;
    ++RowOfClip(First).FullChange;
    --RowOfClip(End).FullChange;
}

// Many huge discs cross a row from the same edge of the clip: only the
// farthest reach from each edge is kept.
void WideStroke::AddPartRow(Coord Y, Coord X1, Coord X2) {
    if (X1 > FClip.Left && X2 < FClip.Right) return FCover.Add(Y, X1, X2);
    if (X1 >= X2 || X2 <= FClip.Left || X1 >= FClip.Right) return;
    ClipRow& row = RowOfClip(Y);
    if (X1 <= FClip.Left) row.FromLeft = std::max(row.FromLeft, X2);
    if (X2 >= FClip.Right) row.FromRight = std::min(row.FromRight, X1);
}

void WideStroke::Compact() {
    if (FCover.Spans().size() < FCompactAt) return;
    FCover.Normalize();
    FCompactAt = 2 * FCover.Spans().size() + kCompactSlack;
}

// The band's pixel spans in the rows of Area, to Emit(y, x1, x2); a
// slanted band's only in the rows where it meets Area's columns.
template <class Emit>
void WideStroke::BandRows(Point From, Point To, const Box& Area, Emit&& Out) {
    if (From.X == To.X || From.Y == To.Y) {
        const Box box = AxisBand(From, To, FWidth);
        for (Coord y = std::max(box.Top, Area.Top); y < std::min(box.Bottom, Area.Bottom); ++y)
            Out(y, box.Left, box.Right);
        return;
    }
    const std::array<Point, 4> corners = BandCorners(From, To, FWidth);
    const auto [low, high] = std::minmax_element(corners.begin(), corners.end(),
                                                 [](Point a, Point b) { return a.Y < b.Y; });
    const auto [first, last] = RowsWithin(corners, Area.Left, Area.Right);
    FScan.Reset(corners);
    for (Coord y = std::max({low->Y, Area.Top, first}); y < std::min({high->Y, Area.Bottom, last + 1}); ++y) {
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
    // The bands of steps are kept for pens of a kept disc's size; a wider
    // pen's band is worked out for the clip's rows alone.
    if (dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1 && FWidth <= kKeptDiscRows) {
        if (From.Y < FWindow.Top || From.Y >= FWindow.Bottom) return;
        // The step's rows run top down; only those inside the clip add pixels.
        const std::vector<Span>& band = StepBand(dx, dy);
        const auto byRow = [](const Span& s, Coord Y) { return s.Y < Y; };
        const auto first = std::lower_bound(band.begin(), band.end(), FClip.Top - From.Y, byRow);
        const auto end = std::lower_bound(first, band.end(), FClip.Bottom - From.Y, byRow);
        for (auto s = first; s != end; ++s) FCover.Add(From.Y + s->Y, From.X + s->X1, From.X + s->X2);
    } else {
        BandRows(From, To, FClip, [&](Coord Y, Coord X1, Coord X2) { FCover.Add(Y, X1, X2); });
    }
    Compact();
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
    if (FMerged) return FCover;
    if (FCoversClip) {
        FCover = Coverage(FClip);
        for (Coord y = FClip.Top; y < FClip.Bottom; ++y) FCover.Add(y, FClip.Left, FClip.Right);
    } else {
        Coord spanning = 0;
        for (std::size_t i = 0; i + 1 < FClipRows.size(); ++i) {
            const ClipRow& row = FClipRows[i];
            const Coord y = FClip.Top + static_cast<Coord>(i);
            spanning += row.FullChange;
            if (spanning > 0) {
                FCover.Add(y, FClip.Left, FClip.Right);
                continue;
            }
            FCover.Add(y, FClip.Left, row.FromLeft);
            FCover.Add(y, row.FromRight, FClip.Right);
        }
        FClipRows.clear();
        FCover.Normalize();
    }
    FMerged = true;
    return FCover;
}

}  // namespace raster
