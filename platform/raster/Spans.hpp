#pragma once
// Spans: the unit every primitive is reduced to. A Coverage is a set of
// pixels held as row spans, clipped to the device as they are added and
// merged before painting, so each pixel is painted once per primitive
// part (this matters for the xor-like pen modes).

#include <span>
#include <vector>

#include "platform/raster/Device.hpp"
#include "platform/raster/Rop.hpp"

namespace raster {

// Half-open span X1 <= x < X2 of row Y.
struct Span {
    Coord Y = 0;
    Coord X1 = 0;
    Coord X2 = 0;
};

class Coverage {
public:
    explicit Coverage(const Box& Clip) : FClip(Clip) {}
    // Adds the pixels X1 <= x < X2 of row Y that lie inside the clip.
    void Add(Coord Y, Coord X1, Coord X2);
    void Reserve(std::size_t Spans) { FSpans.reserve(Spans); }
    // Sorts the spans and merges overlapping or touching ones.
    void Normalize();
    // Removes the pixels of Other (both normalised).
    void Subtract(const Coverage& Other);
    void Paint(const Device& Target, Rop Op) const;
    bool Empty() const { return FSpans.empty(); }
    const std::vector<Span>& Spans() const { return FSpans; }

private:
    Box FClip;
    std::vector<Span> FSpans;
};

// The columns, sorted, where a row of sample points enters or leaves a
// polygon: pixel x lies inside between a pair when the point (x, Y) does,
// left and top edges in, right and bottom edges out. Rows are asked for
// from the top down: edges join an active list (kept sorted by column)
// when the rows reach them and leave it below their end, and an active
// edge steps on to its next row without dividing.
class EdgeScan {
public:
    // Starts over with Polygon (kept capacity: no allocation once warm).
    void Reset(std::span<const Point> Polygon);
    void Row(Coord Y, std::vector<Coord>& Columns);

private:
    struct Edge {
        Point Upper;
        Coord Bottom = 0;  // first row below the edge
        Coord Dx = 0;
        SteppedCeil At;
        Coord Row = 0;     // the row At belongs to
        bool Started = false;
    };
    static Coord Advance(Edge& E, Coord Y);
    void JoinAndLeave(Coord Y);
    std::vector<Edge> FEdges;      // by top row
    std::size_t FWaiting = 0;      // first edge not yet reached
    std::vector<Edge> FActive;     // edges crossing the last row, by column
    Coord FChange = 0;             // the next row where an edge joins or leaves
};

// Fills a device box (clipped) with one operation.
void FillBox(const Device& Target, const Box& Area, Rop Op);

}  // namespace raster
