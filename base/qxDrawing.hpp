#pragma once
// What the controls' drawing shares: the darkened colour, geometry worked
// out in 64 bits and clamped for the canvas, and the raised or lowered edge.

#include <cstdint>

#include "platform/Graphics.hpp"

namespace qxBase {

// The darkened form of a colour for unlit LEDs and empty tracks: every byte
// of the value shifted right by one (meant for plain RGB colours).
constexpr TColor DarkColor(TColor Color) {
    return static_cast<TColor>((static_cast<std::uint32_t>(Color) >> 1) & 0x7F7F7F7Fu);
}

// Geometry worked out in 64 bits, handed to the canvas clamped to its range.
constexpr int ToInt(std::int64_t Value) { return ClampCoord(Value); }

// A rectangle worked out in 64 bits, each side clamped to the canvas's range.
constexpr TRect ToRect(std::int64_t Left, std::int64_t Top, std::int64_t Right, std::int64_t Bottom) {
    return Rect(ToInt(Left), ToInt(Top), ToInt(Right), ToInt(Bottom));
}

// The raised or lowered look of a frame: one polyline over Rect's outer
// pixels, First up the left edge and along the top, Second down the right
// edge and back along the bottom (so the top-right corner takes First and
// the bottom-left one Second).
void DrawEdge3D(TCanvas* Canvas, const TRect& Rect, TColor First, TColor Second);

// The edge a unit's border type asks for (every unit declares its own
// TBorderType): btRaised light over dark, btLowered dark over light, the
// others none.
template <class TBorderType>
void DrawBorderEdge(TCanvas* Canvas, const TRect& Rect, TBorderType Border) {
    if (Border == TBorderType::btRaised)
        DrawEdge3D(Canvas, Rect, clWhite, clGray);
    else if (Border == TBorderType::btLowered)
        DrawEdge3D(Canvas, Rect, clGray, clWhite);
}

}  // namespace qxBase
