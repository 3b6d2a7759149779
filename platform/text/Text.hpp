#pragma once
// Text for the canvas: font lookup through fontconfig, glyphs from FreeType.
//
// "Arial" and "MS Sans Serif" resolve to Liberation Sans, "Courier New" to
// Liberation Mono; unknown names fall back to the sans face. A font's
// Height follows the platform: negative = character (em) height in pixels,
// positive = cell height (ascent + descent).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/Graphics.hpp"

namespace text {

class TFontSize;

// Half-open box of a text cell, in the cell's own pixels (64 bits: a long
// text's cell is wider than 32 bits can count).
struct TArea {
    std::int64_t Left = 0;
    std::int64_t Top = 0;
    std::int64_t Right = 0;
    std::int64_t Bottom = 0;
    bool Empty() const { return Right <= Left || Bottom <= Top; }
};

// Coverage (0 = background, 255 = full ink) of an area of the cell: its
// rows lie Stride bytes apart, the first byte is the area's top-left pixel.
struct TInk {
    TArea Area;
    const std::uint8_t* Coverage = nullptr;
    std::ptrdiff_t Stride = 0;
};

// What a laid-out text is drawn onto.
class TInkSink {
public:
    // Coverage to blend in the font colour; no two pieces of one text overlap.
    virtual void Ink(const TInk& Piece) = 0;
    // Rows of full ink (underline, strike-out), drawn after every piece.
    virtual void Band(const TArea& Area) = 0;

protected:
    ~TInkSink() = default;
};

// A text measured in a font: the cell's size, and its ink drawn on demand.
class TTextRun {
public:
    // Refers to Text, which must outlive the run.
    TTextRun(const TFont& Font, std::string_view Text);
    // Advance width of the text.
    std::int64_t Width() const { return FWidth; }
    int Height() const { return FCellHeight; }
    // Lays out only the glyphs whose ink can reach Window (cell coordinates)
    // and hands over what of them, and of the bands, lies in it.
    void Draw(const TArea& Window, TInkSink& Sink) const;

private:
    void DrawGlyphs(const TArea& Window, TInkSink& Sink) const;
    void DrawBand(int Offset, int Thickness, const TArea& Window, TInkSink& Sink) const;

    TFontSize* FSize;
    int FAscent;
    int FCellHeight;
    TFontStyles FStyle;
    std::string_view FText;
    std::int64_t FWidth;
};

// Size of the text cell: advance width (at most INT_MAX) and cell height of the font.
TSize Extent(const TFont& Font, std::string_view Text);
// Size of Text broken into lines at CR, LF and CR LF: the widest line's
// width and the cell height times the number of lines (both at most INT_MAX).
TSize LinesExtent(const TFont& Font, std::string_view Text);
// The font file a family name resolves to, for diagnostics and tests.
String ResolveFontFile(const String& Family, TFontStyles Style);

}  // namespace text
