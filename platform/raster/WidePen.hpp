#pragma once
// Wide pens as GDI draws them: a disc of the pen's width at every vertex
// of the path (round caps and joins), and along every segment a band of
// the pen's width whose corners are the segment's ends moved sideways by
// half the width, rounded to whole pixels. An even width puts its extra
// pixel on the top/left side.

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "platform/raster/Quadrant.hpp"
#include "platform/raster/Spans.hpp"

namespace raster {

// One row of a wide pen's disc: offsets around the centre, inclusive.
struct DiscRow {
    Coord Dy, Lo, Hi;
};

// The disc of a pen width, row by row, top row first. The rows of narrow
// discs are kept; those of wide ones are worked out when asked for, in
// constant time, so that a pen costs only the rows that are painted.
class Disc {
public:
    explicit Disc(Coord Width);
    // The top row's offset from the centre.
    Coord Top() const { return -(FWidth / 2); }
    // The row through the centre, the widest: each row lies within every
    // row nearer to it.
    Coord Middle() const { return FWidth / 2; }
    Coord Rows() const { return FWidth; }
    // Row Index (0 .. Rows() - 1).
    DiscRow Row(Coord Index) const;
    // Rows First .. End - 1, worked out together (cheaper than one by one).
    void RowsOf(Coord First, Coord End, std::vector<DiscRow>& Rows) const;

private:
    void WorkOut(Coord First, Coord End, std::vector<DiscRow>& Rows) const;
    Coord FWidth;
    Quadrant FQuarter;
    std::vector<DiscRow> FKept;
};
// The disc of a width (recent ones are kept).
std::shared_ptr<const Disc> DiscOf(Coord Width);

// A pen so wide that its disc around one of the path's points OnPath
// covers the whole clip paints every pixel of the clip, however much wider
// it is: such a pen is drawn as the clip filled, in time of the clip's area.
bool CoversClip(const Box& Clip, std::span<const Point> OnPath, Coord Width);

// A single segment with a disc at each end (a wide pen's LineTo), painted
// row by row: per row the union of the band's span and the discs' spans,
// so the spans come out sorted and apart. The same pixels as a WideStroke
// of the two points, without gathering and sorting them.
void PaintWideSegment(const Device& Target, Point From, Point To, Coord Width, Rop Ink);

// Gathers the pixels of a wide pen's strokes; only rows near the clip are
// worked out, so far-away paths cost nothing.
class WideStroke {
public:
    WideStroke(const Box& Clip, Coord Width);
    // How far a pen of Width reaches from its path: its disc and its bands'
    // rounded sides lie within half the width and a pixel.
    static constexpr Coord ReachOf(Coord Width) { return Width / 2 + 2; }
    // The rows worth tracing a path in: the clip widened by the reach.
    Box Window() const { return FWindow; }
    // Whether the pen reaches the clip from some path point inside Points.
    bool ReachesFrom(const Box& Points) const;
    // Whether the pen covers the whole clip from some point inside Points:
    // from the one nearest the clip's middle, if from any.
    bool CoversFromSome(const Box& Points) const;
    // Every pixel of the clip is covered: what is added later changes nothing.
    void CoverClip() { FCoversClip = true; }
    bool CoversClip() const { return FCoversClip; }

    // Discs at the pixels X1..X2 (either order) of row Y.
    void AddDiscs(Coord Y, Coord X1, Coord X2);
    // The band of the segment From -> To; nothing for a single point.
    void AddBand(Point From, Point To);
    // Discs at every vertex and the bands between them; a closed path
    // returns to its first point.
    void AddPath(std::span<const Point> Points, bool Closed);

    // The covered pixels, merged.
    Coverage& Pixels();

private:
    template <class Emit>
    void BandRows(Point From, Point To, const Box& Area, Emit&& Out);
    const std::vector<Span>& StepBand(Coord Dx, Coord Dy);
    // What huge discs add to a row of the clip: how far their spans from
    // its left and right edges reach, and the change in how many of them
    // span it whole from the row above.
    struct ClipRow {
        Coord FromLeft, FromRight, FullChange;
    };
    DiscRow RowOfDisc(Coord Index);
    ClipRow& RowOfClip(Coord Y);
    void AddFullRows(Coord First, Coord End);
    void AddPartRow(Coord Y, Coord X1, Coord X2);
    void Compact();

    Coord FWidth;
    Box FClip;
    Box FWindow;
    std::shared_ptr<const Disc> FDisc;
    Coverage FCover;
    std::vector<DiscRow> FDiscRows;  // a wide disc's rows from FDiscFirst on
    Coord FDiscFirst = 0;
    std::vector<ClipRow> FClipRows;  // the clip's rows and one below, once a huge disc adds to them
    std::size_t FCompactAt = 0;     // merge the spans once there are this many
    bool FMerged = false;
    bool FCoversClip = false;
    std::vector<Coord> FColumns;  // scratch: a band row's crossings
    EdgeScan FScan;
    std::array<std::vector<Span>, 9> FSteps;
    std::array<bool, 9> FStepReady{};
};

}  // namespace raster
