#pragma once
// Pens as the raster engine sees them, and how a traced one-pixel path is
// painted with one: wide pens stamp a disc along the path (round caps and
// joins), one-pixel pens paint the path's runs with their dash pattern.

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
    // How far the pen reaches from its path.
    Coord Reach() const { return Width; }
};

// The pixels a pen of Width covers along the runs, merged.
Coverage PenFootprint(const Box& Clip, const std::vector<PathRun>& Runs, int Width);
// Paints Fill with FillOp (when given) and the traced pen path over it,
// each pixel once: where they may overlap, the pen's pixels are cut out of
// the fill first.
void PaintFilledPath(const Device& Target, Coverage& Fill, std::optional<Rop> FillOp,
                     const std::vector<PathRun>& Runs, const Stroke& Pen, bool FillMayOverlap);
// One-pixel runs with the pen's pattern (solid when it has none).
void PaintRuns(const Device& Target, const std::vector<PathRun>& Runs, const Stroke& Pen);

}  // namespace raster
