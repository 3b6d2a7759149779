// Text on a TCanvas: the cell is measured and laid out by text/, the canvas
// fills the cell with a solid brush and blends the glyph coverage.

#include <algorithm>
#include <climits>

#include "platform/Graphics.hpp"
#include "platform/raster/Blits.hpp"
#include "platform/raster/Spans.hpp"
#include "platform/text/Text.hpp"

namespace {

// Ink of a text cell whose top-left pixel lies at (X, Y) of the device.
class TDeviceInk final : public text::TInkSink {
public:
    TDeviceInk(const raster::Device& Device, raster::Coord X, raster::Coord Y, std::uint32_t Color)
        : FDevice(Device), FX(X), FY(Y), FColor(Color) {}
    void Ink(const text::TInk& Piece) override {
        const text::TArea& a = Piece.Area;
        raster::BlendMask(FDevice, FX + a.Left, FY + a.Top, a.Right - a.Left, a.Bottom - a.Top, Piece.Coverage,
                          Piece.Stride, FColor);
    }
    void Band(const text::TArea& Area) override {
        raster::FillBox(FDevice, DeviceBox(Area), raster::CopyRop(FColor));
    }

private:
    raster::Box DeviceBox(const text::TArea& A) const {
        return {FX + A.Left, FY + A.Top, FX + A.Right, FY + A.Bottom};
    }
    const raster::Device& FDevice;
    raster::Coord FX;
    raster::Coord FY;
    std::uint32_t FColor;
};

}  // namespace

void TCanvas::TextOut(int X, int Y, std::string_view Text) {
    const raster::Device device = raster::DeviceOf(*this);
    const text::TTextRun run(*FFont, Text);
    const raster::Coord x = raster::DeviceX(*this, X);
    const raster::Coord y = raster::DeviceY(*this, Y);
    const raster::Box cell{x, y, x + run.Width(), y + run.Height()};
    if (FBrush->Style() == TBrushStyle::bsSolid)
        raster::FillBox(device, cell, raster::CopyRop(ColorToPixel(FBrush->Color())));
    const raster::Box shown = raster::Intersect(cell, device.Clip);
    if (!shown.Empty()) {
        TDeviceInk ink(device, x, y, ColorToPixel(FFont->Color()));
        run.Draw({shown.Left - x, shown.Top - y, shown.Right - x, shown.Bottom - y}, ink);
    }
    // The pen moves to the end of the text, as the platform's canvas does.
    MoveTo(static_cast<int>(std::min<std::int64_t>(std::int64_t{X} + run.Width(), INT_MAX)), Y);
}

int TCanvas::TextWidth(std::string_view Text) {
    return TextExtent(Text).cx;
}

int TCanvas::TextHeight(std::string_view Text) {
    return TextExtent(Text).cy;
}

TSize TCanvas::TextExtent(std::string_view Text) {
    return text::Extent(*FFont, Text);
}
