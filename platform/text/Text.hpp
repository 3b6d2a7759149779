#pragma once
// Text for the canvas: font lookup through fontconfig, glyphs from FreeType.
//
// "Arial" and "MS Sans Serif" resolve to Liberation Sans, "Courier New" to
// Liberation Mono; unknown names fall back to the sans face. A font's
// Height follows the platform: negative = character (em) height in pixels,
// positive = cell height (ascent + descent).

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Graphics.hpp"

namespace text {

// Coverage of a text cell, row-major, 0 = background, 255 = full ink.
struct TTextMask {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Coverage;
};

// Size of the text cell: advance width and cell height of the font.
TSize Extent(const TFont& Font, std::string_view Text);
// The cell of Text drawn in Font (underline and strike-out included).
TTextMask Render(const TFont& Font, std::string_view Text);
// The font file a family name resolves to, for diagnostics and tests.
String ResolveFontFile(const String& Family, TFontStyles Style);

}  // namespace text
