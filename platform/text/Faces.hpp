#pragma once
// FreeType faces and their glyphs, cached per font file and pixel size.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Classes.hpp"

namespace text {

// A rendered glyph: coverage rows with the origin at the pen position on
// the baseline; Top counts up from the baseline.
struct TGlyph {
    unsigned char Code = 0;
    unsigned Index = 0;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int Advance = 0;
    std::vector<std::uint8_t> Coverage;
};

// A horizontal band of the cell, rows counted down from the baseline.
struct TBand {
    int Offset = 0;
    int Thickness = 1;
};

// Vertical metrics in font units, the same at every size.
struct TUnitMetrics {
    int UnitsPerEm = 2048;
    int Ascent = 0;
    int Descent = 0;
    int UnderlinePosition = 0;
    int UnderlineThickness = 0;
    int StrikeoutPosition = 0;
    int StrikeoutThickness = 0;
};

class TFontSize;

// One font file opened by FreeType.
class TFontFile {
public:
    explicit TFontFile(const String& Path);
    ~TFontFile();
    TFontFile(const TFontFile&) = delete;
    TFontFile& operator=(const TFontFile&) = delete;

    const TUnitMetrics& Units() const { return FUnits; }
    // Whole pixels of ascent and descent at an em size, rounded outward so
    // no ink leaves the cell.
    int AscentPixels(int EmPixels) const;
    int DescentPixels(int EmPixels) const;
    TFontSize& Size(int EmPixels);

private:
    friend class TFontSize;
    FT_Face FFace = nullptr;
    String FPath;
    TUnitMetrics FUnits;
    std::map<int, std::unique_ptr<TFontSize>> FSizes;
};

// A font file at one em size in pixels, with its glyph cache.
class TFontSize {
public:
    TFontSize(TFontFile& File, int EmPixels);
    ~TFontSize();
    TFontSize(const TFontSize&) = delete;
    TFontSize& operator=(const TFontSize&) = delete;

    int Ascent() const { return FAscent; }
    int Descent() const { return FDescent; }
    TBand Underline() const;
    TBand Strikeout() const;
    // The glyph of a character code (8-bit text is read as Latin-1).
    const TGlyph& Glyph(unsigned char Code) {
        auto& glyph = FGlyphs[Code];
        if (!glyph) Load(Code);
        return *glyph;
    }
    // How far the pen moves from character Left to the next one, Right:
    // Left's advance with the pair's adjustment.
    int Step(unsigned char Left, unsigned char Right) {
        const int step = FSteps[std::size_t{Left} << 8 | Right];
        return step != UnknownStep ? step : LearnStep(Left, Right);
    }
    // The pen's travel over Text: its steps and the last advance, in 64
    // bits (no text overflows them); 0 if that would move it back.
    std::int64_t Travel(std::string_view Text);
    // The travel over the longest line of Text (CR, LF and CR LF end a
    // line), and the number of lines.
    struct TLines {
        std::int64_t Longest = 0;
        std::int64_t Count = 0;
    };
    TLines TravelLines(std::string_view Text);
    // Bounds over the glyphs and steps met so far, so that a text whose
    // steps were all taken can be laid out only where a window shows it:
    // the smallest left bearing of a glyph with ink (at most 0), and the
    // smallest step (below 0 the pen can move back; INT_MAX before any).
    int LeastLeft() const { return FLeastLeft; }
    int LeastStep() const { return FLeastStep; }

private:
    static constexpr int UnknownStep = std::numeric_limits<int>::min();
    int Pixels(int Units) const;
    void Activate();
    void Load(unsigned char Code);
    int Kerning(const TGlyph& Left, const TGlyph& Right);
    int LearnStep(unsigned char Left, unsigned char Right);
    template <bool BreakLines>
    TLines Walk(std::string_view Text);

    TFontFile& FFile;
    FT_Size FSize = nullptr;
    int FEmPixels;
    int FAscent;
    int FDescent;
    int FLeastLeft = 0;
    int FLeastStep = std::numeric_limits<int>::max();
    std::array<std::optional<TGlyph>, 256> FGlyphs;
    // Steps asked for so far, by left and right character.
    std::vector<int> FSteps = std::vector<int>(256 * 256, UnknownStep);
};

// The cached file object for a path; raises Exception when FreeType cannot open it.
TFontFile& FontFile(const String& Path);

}  // namespace text
