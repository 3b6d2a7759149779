#include "platform/raster/Device.hpp"

#include <algorithm>

namespace raster {

Box Box::Normalized(Coord X1, Coord Y1, Coord X2, Coord Y2) {
    return {std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2)};
}

Box Intersect(const Box& A, const Box& B) {
    Box r{std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
          std::min(A.Bottom, B.Bottom)};
    if (r.Empty()) return {};
    return r;
}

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
