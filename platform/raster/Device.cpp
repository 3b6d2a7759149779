/*
 * Does the divisions once, so that each later step only adds.
 */
#include "platform/raster/Device.hpp"

#include <algorithm>

namespace raster {

void SteppedCeil::Start(Wide Numerator, Coord Slope, Coord Rows) {
    Height = Rows;
    // Floored, so StepRest stays in 0..Height-1: slope -7 over 3 gives -3, rest 2.
    Step = static_cast<Coord>(FloorDiv(Slope, Height));
    StepRest = Slope - Step * Height;
    const Wide value = CeilDiv(Numerator, Height);
    Value = static_cast<Coord>(value);
    // At most Height - 1, so Next wraps once at most.
    Rest = static_cast<Coord>(value * Height - Numerator);
}

}  // namespace raster
