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

// The columns, sorted, where row Y of sample points enters or leaves the
// polygon: pixel x lies inside between a pair when the point (x, Y) does,
// left and top edges in, right and bottom edges out.
void RowCrossings(std::span<const Point> Polygon, Coord Y, std::vector<Coord>& Columns);

// Fills a device box (clipped) with one operation.
void FillBox(const Device& Target, const Box& Area, Rop Op);

}  // namespace raster
