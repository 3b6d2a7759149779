#pragma once
// Pens as the raster engine sees them, and how a traced one-pixel path is
// painted with one: one-pixel pens paint the path's runs with their dash
// pattern; wide pens are traced by WideStroke.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/raster/Spans.hpp"

namespace raster {

// Pixels From..To (inclusive, traversed in that order) of row Y; Index is
// the pattern position of From along the path.
struct PathRun {
    Coord Y = 0;
    Coord From = 0;
    Coord To = 0;
    std::int64_t Index = 0;
};

// On/off lengths, starting "on".
struct DashPattern {
    std::array<int, 6> Lengths{};
    int Count = 0;
    int Period = 0;
};

// The pattern of a styled pen; nullptr for the solid styles.
const DashPattern* DashOf(TPenStyle Style);

struct Stroke {
    Rop Ink;
    std::optional<Rop> Gap;  // gaps of styled pens, when the brush is solid
    int Width = 1;           // > 1: a wide pen, always solid
    const DashPattern* Pattern = nullptr;
    bool InsideFrame = false;
};

// One-pixel runs with the pen's pattern (solid when it has none).
void PaintRuns(const Device& Target, const std::vector<PathRun>& Runs, const Stroke& Pen);
// A closed shape: the fill (when FillOp is given), then the pen over it. A
// wide pen's pixels are cut out of the fill first, so that each pixel is
// painted once; a one-pixel pen paints over the fill, as GDI does.
void PaintShape(const Device& Target, Coverage& Fill, std::optional<Rop> FillOp, const std::vector<PathRun>& Runs,
                const Stroke& Pen);
void PaintShape(const Device& Target, Coverage& Fill, std::optional<Rop> FillOp, Coverage& Footprint, Rop Ink);

}  // namespace raster
