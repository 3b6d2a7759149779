#pragma once
// Copies between pixel planes: unscaled or nearest-pixel scaled, mirrored
// when the two rectangles run in opposite directions, with a copy mode;
// and coverage masks (text) blended in one colour.

#include <cstdint>

#include "platform/raster/Device.hpp"
#include "platform/raster/Rop.hpp"

namespace raster {

// A readable pixel plane.
struct Source {
    const std::uint32_t* Pixels = nullptr;
    Coord Stride = 0;
    Coord Width = 0;
    Coord Height = 0;
};

// Position and size; a negative size runs the other way (mirrors).
struct Extent {
    Coord X = 0;
    Coord Y = 0;
    Coord W = 0;
    Coord H = 0;
};

// Destination pixels whose source sample lies outside the source plane
// are left alone. Source and target may be the same plane.
void Blit(const Device& Target, const Extent& Dest, const Source& From, const Extent& Area, BlitRop Op);

// Blends Color into the target with the coverage (0..255) of a W x H mask
// whose top-left pixel goes to (X, Y); its rows lie Stride bytes apart.
void BlendMask(const Device& Target, Coord X, Coord Y, Coord W, Coord H, const std::uint8_t* Coverage,
               Coord Stride, std::uint32_t Color);

}  // namespace raster
