#pragma once
// The quarter ellipse behind ellipses and the corners of round rectangles.
//
// GDI walks the top-right quarter of a W x H ellipse from the middle row
// up, one pixel per step, choosing each step with an error term, and it
// sizes the rows of the interior from the same walk. This class gives the
// walk in closed form: any row's pixels, its interior inset and a pixel's
// place along the walk come out in constant time, however large the
// ellipse, so that far-away shapes cost only their visible rows.
//
// Coordinates are the quarter's own: x runs 0..W-1 across the whole
// ellipse's width, rows K count up from the middle row (K = 0).

#include <cstdint>
#include <vector>

#include "platform/raster/Device.hpp"

namespace raster {

// Larger corners exceed GDI's own coordinate space and the exact
// arithmetic below; shapes clamp their corners to this.
constexpr Coord kMaxCorner = Coord{1} << 30;

// One row of the quarter: the walk's pixels Exit..Enter (when the walk
// visits the row) and the interior's inset: the interior's row spans
// x = Inset .. W - 1 - Inset. Rows the walk never reaches (narrow, tall
// ellipses) have an empty interior (Inset = W).
struct QuarterRow {
    Coord Enter = 0;
    Coord Exit = 0;
    Coord Inset = 0;
};

class Quadrant {
public:
    // 2 <= W, H <= kMaxCorner; the walk itself needs W, H >= 3.
    Quadrant(Coord W, Coord H);

    // Rows the walk visits: K = 0 .. Rows() - 1. A narrow ellipse's walk
    // may stop short of its top row.
    Coord Rows() const { return FRows; }
    // Rows of the interior's upper half: K = 0 .. InteriorRows() - 1; row K
    // lies InteriorRows() - 1 - K rows below the ellipse's top.
    Coord InteriorRows() const { return FInteriorRows; }
    // Rows First .. End - 1, each worked out from the one below.
    void RowsOf(Coord First, Coord End, std::vector<QuarterRow>& Rows) const;
    // The walk's last pixel (row Rows() - 1, column LastX()).
    Coord LastX() const { return FW / 2; }
    // Place of pixel X of walk row K along the walk (0 = the first pixel).
    std::int64_t Position(Coord K, Coord X) const {
        return K < FFlatStart ? K : FFlatStart + (FFlatEnter - X);
    }
    // Pixels of the walk.
    std::int64_t Points() const { return Position(FRows - 1, LastX()) + 1; }

private:
    Wide F(Wide U, Wide V) const;
    Wide EdgeColumn(Wide V) const;
    Wide TrackedColumn(Wide V) const;
    Wide Chain(Wide V) const;
    Wide ExitColumn(Wide V) const;
    Wide Step(Wide U, Wide V) const;
    Wide EnterColumn(Wide V) const;
    Wide RowV(Coord K) const { return FV0 + 2 * Wide{K}; }
    Coord ToX(Wide U) const { return static_cast<Coord>((U + FA) / 2); }
    Coord CountRows() const;
    Coord FindFlatStart() const;

    Coord FW, FH;
    Wide FA, FB;             // W - 1, H - 1
    Wide FA2, FB2, FA2B2;    // a², b², a²b²
    Wide FV0;                // doubled offset of row 0 from the centre: H's parity
    Wide FUMin;              // leftmost column of the walk, doubled from the centre
    Coord FInteriorRows = 1;
    Coord FRows = 0;
    Coord FFlatStart = 0;    // first row from which on every row change is diagonal
    Coord FFlatEnter = 0;    // where the walk enters that row
};

}  // namespace raster
