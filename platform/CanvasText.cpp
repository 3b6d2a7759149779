// Text on a TCanvas: the cell is measured and rendered by text/, the canvas
// fills the cell with a solid brush and blends the glyph coverage.

#include "platform/Graphics.hpp"
#include "platform/raster/Blits.hpp"
#include "platform/raster/Spans.hpp"
#include "platform/text/Text.hpp"

void TCanvas::TextOut(int X, int Y, const String& Text) {
    const raster::Device device = raster::DeviceOf(*this);
    const text::TTextMask mask = text::Render(*FFont, Text);
    const raster::Coord x = raster::DeviceX(*this, X);
    const raster::Coord y = raster::DeviceY(*this, Y);
    if (FBrush->Style() == TBrushStyle::bsSolid)
        raster::FillBox(device, {x, y, x + mask.Width, y + mask.Height},
                        raster::CopyRop(ColorToPixel(FBrush->Color())));
    raster::BlendMask(device, x, y, mask.Width, mask.Height, mask.Coverage.data(),
                      ColorToPixel(FFont->Color()));
    // The pen moves to the end of the text, as the platform's canvas does.
    MoveTo(X + mask.Width, Y);
}

int TCanvas::TextWidth(const String& Text) {
    return TextExtent(Text).cx;
}

int TCanvas::TextHeight(const String& Text) {
    return TextExtent(Text).cy;
}

TSize TCanvas::TextExtent(const String& Text) {
    return text::Extent(*FFont, Text);
}
