#pragma once
// Where the raster engine draws: a pixel plane and a clip box, in device
// (surface) coordinates. Geometry is carried in 64 bits so that canvas
// coordinates plus an origin, and their differences, never overflow.

#include <algorithm>
#include <cstdint>

#include "platform/Graphics.hpp"

namespace raster {

using Coord = std::int64_t;
__extension__ typedef __int128 Wide;  // products of two Coords

// Floor and ceiling of N / D for D > 0; 64-bit division when both fit,
// which is the common case and far cheaper.
constexpr Wide FloorDiv(Wide N, Wide D) {
    constexpr Wide limit = Wide{1} << 62;
    if (N > -limit && N < limit && D < limit) {
        const auto n = static_cast<std::int64_t>(N), d = static_cast<std::int64_t>(D);
        return n >= 0 ? n / d : -((-n + d - 1) / d);
    }
    return N >= 0 ? N / D : -((-N + D - 1) / D);
}
constexpr Wide CeilDiv(Wide N, Wide D) { return -FloorDiv(-N, D); }

// The ceilings of (Numerator + i * Slope) / Height for i = 0, 1, 2, ...
// (Height > 0), one after the other without dividing.
struct SteppedCeil {
    Coord Value = 0, Rest = 0;     // Value * Height - Rest = the current numerator
    Coord Step = 0, StepRest = 0;  // Slope = Step * Height + StepRest
    Coord Height = 1;
    void Start(Wide Numerator, Coord Slope, Coord Rows);
    // Moves to the next i. Without a branch: whether the remainder wraps
    // follows the slope's digits, which a processor cannot predict.
    void Next() {
        Rest -= StepRest;
        const Coord wrap = Rest >> 63;  // -1 when the remainder went below 0
        Value += Step - wrap;
        Rest += Height & wrap;
    }
};

struct Point {
    Coord X = 0;
    Coord Y = 0;
};

// Half-open box: Left <= x < Right, Top <= y < Bottom.
struct Box {
    Coord Left = 0;
    Coord Top = 0;
    Coord Right = 0;
    Coord Bottom = 0;
    constexpr Coord Width() const { return Right - Left; }
    constexpr Coord Height() const { return Bottom - Top; }
    constexpr bool Empty() const { return Right <= Left || Bottom <= Top; }
    constexpr bool Contains(Coord X, Coord Y) const {
        return X >= Left && X < Right && Y >= Top && Y < Bottom;
    }
    constexpr Box Inflated(Coord By) const { return {Left - By, Top - By, Right + By, Bottom + By}; }
    constexpr Box Offset(Coord DX, Coord DY) const { return {Left + DX, Top + DY, Right + DX, Bottom + DY}; }
    // Right/bottom exclusive box from two corners given in any order.
    static constexpr Box Normalized(Coord X1, Coord Y1, Coord X2, Coord Y2) {
        return {std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2)};
    }
};

// Inline: every primitive clips its pieces, many of them a few pixels.
constexpr Box Intersect(const Box& A, const Box& B) {
    const Box r{std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
                std::min(A.Bottom, B.Bottom)};
    return r.Empty() ? Box{} : r;
}

struct Device {
    std::uint32_t* Pixels = nullptr;
    Coord Stride = 0;
    Box Clip;  // inside the surface; empty when nothing may be drawn
    std::uint32_t* Row(Coord Y) const { return Pixels + Y * Stride; }
};

// The device of a canvas: its surface, clipped to the canvas's clip.
// An unbound canvas yields an empty clip. Inline: every stroke asks.
inline Device DeviceOf(const TCanvas& Canvas) {
    const TSurface& surface = Canvas.Surface();
    const TRect clip = Canvas.SurfaceClip();
    Device device;
    if (!surface.Pixels || clip.IsEmpty()) return device;
    device.Pixels = surface.Pixels;
    device.Stride = surface.Width;
    device.Clip = {clip.Left, clip.Top, clip.Right, clip.Bottom};
    return device;
}
// Canvas coordinates to device coordinates.
inline Coord DeviceX(const TCanvas& Canvas, int X) { return Coord{X} + Canvas.Origin().X; }
inline Coord DeviceY(const TCanvas& Canvas, int Y) { return Coord{Y} + Canvas.Origin().Y; }

}  // namespace raster
