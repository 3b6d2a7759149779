#include "platform/text/Text.hpp"

#include <algorithm>
#include <climits>

#include "platform/text/Faces.hpp"

namespace text {
namespace {

// Height 0 asks for the default font, 8 points.
constexpr int DefaultEmPixels = 11;
// Larger requests are clamped: a glyph cache at thousands of pixels per em
// would only exhaust memory.
constexpr int MaxEmPixels = 1000;

int ClampEm(std::int64_t Pixels) {
    return static_cast<int>(std::clamp<std::int64_t>(Pixels, 1, MaxEmPixels));
}

// The largest whole em size whose natural cell fits CellHeight; the cell
// then grows by at most one row (each pixel of em adds under a pixel to
// ascent and to descent), which goes below the descent.
int EmForCell(const TFontFile& File, int CellHeight) {
    int em = 1;
    while (em < MaxEmPixels && File.AscentPixels(em + 1) + File.DescentPixels(em + 1) <= CellHeight) ++em;
    return em;
}

// A font resolved to a sized face and the cell it draws in.
struct TSizedFont {
    TFontSize* Size = nullptr;
    int Ascent = 0;
    int CellHeight = 0;
};

TSizedFont Resolve(const TFont& Font) {
    TFontFile& file = FontFile(ResolveFontFile(Font.Name(), Font.Style()));
    const int height = Font.Height();
    TSizedFont sized;
    if (height > 0) {
        sized.Size = &file.Size(EmForCell(file, height));
        sized.CellHeight = std::min(height, sized.Size->Ascent() + sized.Size->Descent() + 1);
    } else {
        sized.Size = &file.Size(height == 0 ? DefaultEmPixels : ClampEm(-std::int64_t{height}));
        sized.CellHeight = sized.Size->Ascent() + sized.Size->Descent();
    }
    sized.Ascent = std::min(sized.Size->Ascent(), sized.CellHeight);
    return sized;
}

// Calls Place(glyph, pen x) for each character, advancing with kerning.
template <class F>
int Layout(TFontSize& Size, std::string_view Text, F Place) {
    int pen = 0;
    const TGlyph* previous = nullptr;
    for (char c : Text) {
        const TGlyph& glyph = Size.Glyph(static_cast<unsigned char>(c));
        if (previous) pen += Size.Kerning(*previous, glyph);
        Place(glyph, pen);
        pen += glyph.Advance;
        previous = &glyph;
    }
    return std::max(pen, 0);
}

void DrawGlyph(TTextMask& Mask, const TGlyph& Glyph, int PenX, int Ascent) {
    const int left = PenX + Glyph.Left;
    const int top = Ascent - Glyph.Top;
    const int first = std::max(0, -left), end = std::min(Glyph.Width, Mask.Width - left);
    for (int y = std::max(0, -top); y < Glyph.Height && top + y < Mask.Height; ++y) {
        // Row pointers and fixed bounds: the compiler takes many bytes at a time.
        std::uint8_t* cells = Mask.Coverage.data() + static_cast<std::size_t>(top + y) * Mask.Width + left;
        const std::uint8_t* ink = Glyph.Coverage.data() + static_cast<std::size_t>(y) * Glyph.Width;
        for (int x = first; x < end; ++x) cells[x] = std::max(cells[x], ink[x]);
    }
}

// Fills a band of rows, moved inside the cell if the font puts it outside.
void DrawBand(TTextMask& Mask, TBand Band, int Ascent) {
    const int thickness = std::min(Band.Thickness, Mask.Height);
    const int top = std::clamp(Ascent + Band.Offset, 0, Mask.Height - thickness);
    std::fill_n(Mask.Coverage.begin() + static_cast<std::ptrdiff_t>(top) * Mask.Width,
                static_cast<std::size_t>(thickness) * Mask.Width, std::uint8_t{255});
}

}  // namespace

TSize Extent(const TFont& Font, std::string_view Text) {
    const TSizedFont font = Resolve(Font);
    const int width = Layout(*font.Size, Text, [](const TGlyph&, int) {});
    return {width, font.CellHeight};
}

TTextMask Render(const TFont& Font, std::string_view Text) {
    const TSizedFont font = Resolve(Font);
    TTextMask mask;
    mask.Width = Layout(*font.Size, Text, [](const TGlyph&, int) {});
    mask.Height = font.CellHeight;
    mask.Coverage.assign(static_cast<std::size_t>(mask.Width) * mask.Height, 0);
    Layout(*font.Size, Text, [&](const TGlyph& glyph, int pen) { DrawGlyph(mask, glyph, pen, font.Ascent); });
    if (mask.Width > 0 && Font.Style().Contains(TFontStyle::fsUnderline))
        DrawBand(mask, font.Size->Underline(), font.Ascent);
    if (mask.Width > 0 && Font.Style().Contains(TFontStyle::fsStrikeOut))
        DrawBand(mask, font.Size->Strikeout(), font.Ascent);
    return mask;
}

}  // namespace text
