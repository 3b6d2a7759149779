#include "platform/raster/Device.hpp"

#include <algorithm>

namespace raster {

Device DeviceOf(const TCanvas& Canvas) {
    const TSurface& surface = Canvas.Surface();
    const TRect clip = Canvas.SurfaceClip();
    Device device;
    if (!surface.Pixels || clip.IsEmpty()) return device;
    device.Pixels = surface.Pixels;
    device.Stride = surface.Width;
    device.Clip = {clip.Left, clip.Top, clip.Right, clip.Bottom};
    return device;
}

void SteppedCeil::Start(Wide Numerator, Coord Slope, Coord Rows) {
    Height = Rows;
    Step = static_cast<Coord>(FloorDiv(Slope, Height));
    StepRest = Slope - Step * Height;
    const Wide value = CeilDiv(Numerator, Height);
    Value = static_cast<Coord>(value);
    Rest = static_cast<Coord>(value * Height - Numerator);
}

}  // namespace raster
