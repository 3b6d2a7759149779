#include "platform/raster/Quadrant.hpp"

#include <algorithm>
#include <cmath>

namespace raster {

// The walk in doubled coordinates from the centre: column x is u = 2x - a,
// row y is v = 2y - b (a = W - 1, b = H - 1), and the ellipse is
// F(u, v) = b²u² + a²v² - a²b² = 0. From pixel (u, v) the walk steps left
// when F(u - 2, v + 2) + F(u, v + 2) >= 0 and up when
// F(u - 2, v + 2) + F(u - 2, v) <= 0 (both: a diagonal step). Solving
// these for u row by row gives the closed forms below. With corners of at
// most 2^30 every term stays below 2^124.

namespace {

__extension__ typedef unsigned __int128 UWide;

constexpr Wide kNone = -(Wide{1} << 100);  // no such column

// floor(sqrt(N)) for 0 <= N < 2^126; small values in double precision.
Wide IntegerSqrt(Wide N) {
    if (N < (Wide{1} << 52)) {
        const auto n = static_cast<std::uint64_t>(N);
        auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
        while (root * root > n) --root;
        while ((root + 1) * (root + 1) <= n) ++root;
        return root;
    }
    const auto n = static_cast<UWide>(N);
    auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<long double>(n)));
    while (root > 0 && UWide{root} * root > n) --root;
    while (UWide{root + 1} * (root + 1) <= n) ++root;
    return root;
}

// The largest value <= U whose parity is that of A.
Wide WithParityOf(Wide U, Wide A) { return ((U - A) & 1) != 0 ? U - 1 : U; }

}  // namespace

Quadrant::Quadrant(Coord W, Coord H)
    : FW(W), FH(H), FA(W - 1), FB(H - 1), FA2(FA * FA), FB2(FB * FB), FA2B2(FA2 * FB2), FV0((H - 1) % 2),
      FUMin(2 * (W / 2) - (W - 1)), FInteriorRows(H - 1 - H / 2 + 1) {
    if (W < 3 || H < 3) return;  // no walk: only the interior's middle row
    FRows = CountRows();
    FFlatStart = FindFlatStart();
    if (FFlatStart < FRows) FFlatEnter = ToX(EnterColumn(RowV(FFlatStart)));
}

Wide Quadrant::F(Wide U, Wide V) const { return FB2 * U * U + FA2 * V * V - FA2B2; }

// The rightmost column of row V from which the walk steps up (kNone: it
// never does, the row runs off the quarter).
Wide Quadrant::EdgeColumn(Wide V) const {
    const Wide room = 2 * FA2B2 - FA2 * ((V + 2) * (V + 2) + V * V);
    if (room < 0) return kNone;
    return WithParityOf(2 + IntegerSqrt(room / (2 * FB2)), FA);
}

// Where a walk that changes rows one pixel at a time settles in row V:
// the rightmost column whose left neighbour's midpoint lies inside
// (kNone: no midpoint of the row does).
Wide Quadrant::TrackedColumn(Wide V) const {
    const Wide inside = FA2 * (FB2 - V * V) - FB2;
    if (inside <= 0) return kNone;
    return std::min(WithParityOf(1 + IntegerSqrt((inside - 1) / FB2), FA), FA);
}

// The column a walk that never ran along a row would reach in row V: it
// tracks the ellipse while rows have an inside midpoint and moves one
// column per row above that.
Wide Quadrant::Chain(Wide V) const {
    if (V == FV0) return FA;
    const Wide tracked = TrackedColumn(V);
    if (tracked != kNone) return tracked;
    // The last row with an inside midpoint: a²v² < a²b² - b².
    const Wide limit = FB2 * (FA2 - 1);
    Wide last = limit > 0 ? IntegerSqrt((limit - 1) / FA2) : -1;
    if (((last - FV0) & 1) != 0) --last;
    if (last < FV0) return FA - (V - FV0);
    return (last == FV0 ? FA : TrackedColumn(last)) - (V - last);
}

// Where the walk leaves row V, before the quarter's left end cuts it.
Wide Quadrant::ExitColumn(Wide V) const {
    const Wide edge = EdgeColumn(V);
    return edge == kNone ? kNone : std::min(Chain(V), edge);
}

// The column in row V after stepping up from column U of the row below.
Wide Quadrant::Step(Wide U, Wide V) const { return F(U - 1, V) + FB2 >= 0 ? U - 2 : U; }

Wide Quadrant::EnterColumn(Wide V) const {
    if (V == FV0) return FA;
    const Wide below = ExitColumn(V - 2);
    return below == kNone ? kNone : Step(below, V);
}

// The walk goes on while it stays in the right half: rows are visited as
// long as they are entered there.
Coord Quadrant::CountRows() const {
    Coord lo = 0, hi = static_cast<Coord>((FB - FV0) / 2);  // the last visited row lies in lo..hi
    while (lo < hi) {
        const Coord mid = lo + (hi - lo + 1) / 2;
        if (EnterColumn(RowV(mid)) >= FUMin)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo + 1;
}

// Before the ellipse's 45-degree point every row has one pixel; from the
// row nearest to it on, every change of row is diagonal.
Coord Quadrant::FindFlatStart() const {
    const long double a = static_cast<long double>(FA), b = static_cast<long double>(FB);
    const long double y45 = (b * b / std::sqrt(a * a + b * b) + b) / 2;
    return std::clamp<Coord>(std::llround(y45) - FH / 2, 0, FRows);
}

// The interior's rows are set while the walk, carried one column further
// for even widths, is still in the right half.
void Quadrant::RowsOf(Coord First, Coord End, std::vector<QuarterRow>& Rows) const {
    Rows.clear();
    if (First >= End) return;
    if (FW < 3 || FH < 3) {  // no walk: the interior's full middle row
        Rows.assign(static_cast<std::size_t>(End - First), {});
        return;
    }
    Rows.reserve(static_cast<std::size_t>(End - First));
    const Wide interiorMin = FW % 2 == 0 ? FUMin - 2 : FUMin;
    Wide below = First == 0 ? kNone : ExitColumn(RowV(First - 1));
    for (Coord k = First; k < End; ++k) {
        const Wide v = RowV(k);
        const Wide enter = k == 0 ? FA : below == kNone ? kNone : Step(below, v);
        const bool interior = k == 0 || (below != kNone && below >= interiorMin);
        const Wide exit = ExitColumn(v);
        const Coord enterX = ToX(std::max(enter, FUMin)), exitX = ToX(std::clamp(exit, FUMin, std::max(enter, FUMin)));
        Rows.push_back({enterX, exitX, interior ? static_cast<Coord>((FA - enter) / 2) : FW});
        below = exit;
    }
}

}  // namespace raster
