/*
 * Measures and renders 8-bit text through FreeType, caching at three levels: font files by path,
 * sizes by em pixels, and glyphs and pair steps per size. A caller gets a file from FontFile, asks
 * it for a size, and the size loads each glyph or learns each step on first use. The sizes of a
 * file share its one FT_Face, which has a single active size, so loading or kerning must activate
 * its own size first. Release runs the other way round: sizes, then their face, then the library.
 */
#include "platform/text/Faces.hpp"

#include FT_DRIVER_H
#include FT_MODULE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <limits>

namespace text {
namespace {

// Small text must be crisp: the fonts' own TrueType instructions, run by
// the classic (v35) interpreter, snap stems to whole pixels in both
// directions; grey levels only smooth the curves. Slanted stems cannot be
// snapped without uneven spacing, so italic faces get vertical-only hints.
constexpr FT_UInt ClassicInterpreter = TT_INTERPRETER_VERSION_35;

FT_Int32 LoadFlags(FT_Face Face) {
    const bool italic = (Face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    // FT_LOAD_RENDER makes the same call leave a finished bitmap in the glyph slot, which Load
    // reads straight away.
    return FT_LOAD_RENDER | (italic ? FT_LOAD_TARGET_LIGHT : FT_LOAD_TARGET_NORMAL);
}

struct TFreeType {
    FT_Library Library = nullptr;
    std::map<String, std::unique_ptr<TFontFile>> Files;
    TFreeType() {
        if (FT_Init_FreeType(&Library) != 0) throw Exception("FreeType could not be initialised");
        // Without the classic interpreter FreeType keeps its default; text stays legible.
        FT_Property_Set(Library, "truetype", "interpreter-version", &ClassicInterpreter);
    }
    ~TFreeType() {
        Files.clear();  // faces go before the library that owns them
        FT_Done_FreeType(Library);
    }
};

// Built on first use. If the constructor throws, the static stays unbuilt and the next call tries
// again.
TFreeType& FreeType() {
    static TFreeType instance;
    return instance;
}

String FreeTypeError(const String& What, FT_Error Error) {
    return What + " (FreeType error " + std::to_string(Error) + ")";
}

// Rounds up for a numerator of zero or more: 1854 units at 13 pixels and 2048 per em give (24102 +
// 2047) / 2048 = 12, where plain division gives 11.
int CeilDiv(std::int64_t Numerator, std::int64_t Denominator) {
    return static_cast<int>((Numerator + Denominator - 1) / Denominator);
}

TUnitMetrics ReadUnitMetrics(FT_Face Face) {
    TUnitMetrics units;
    // CeilDiv and Pixels divide by this, so it must never be zero.
    units.UnitsPerEm = Face->units_per_EM > 0 ? Face->units_per_EM : 2048;
    units.Ascent = Face->ascender;
    // FreeType counts the descender upward, so it is negative below the baseline; Descent is kept
    // as a positive depth, like usWinDescent.
    units.Descent = -Face->descender;
    units.UnderlinePosition = Face->underline_position;
    units.UnderlineThickness = Face->underline_thickness;
    units.StrikeoutPosition = Face->ascender / 3;
    units.StrikeoutThickness = Face->underline_thickness;
    // The platform sizes the cell from the Windows metrics, which bound every glyph.
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(Face, FT_SFNT_OS2));
    // Version 0xFFFF is FreeType's mark for an absent OS/2 table. A zero sum would give a cell
    // without height, so the values set above stay.
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        units.Ascent = os2->usWinAscent;
        units.Descent = os2->usWinDescent;
        units.StrikeoutPosition = os2->yStrikeoutPosition;
        units.StrikeoutThickness = os2->yStrikeoutSize;
    }
    return units;
}

// Copies FreeType's bitmap (grey or one bit per pixel) into coverage bytes.
std::vector<std::uint8_t> CopyCoverage(const FT_Bitmap& Bitmap) {
    const int width = static_cast<int>(Bitmap.width);
    const int rows = static_cast<int>(Bitmap.rows);
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * rows);
    for (int y = 0; y < rows; ++y) {
        // Rows are pitch bytes apart, not width, since they may be padded or packed.
        const std::uint8_t* row = Bitmap.buffer + static_cast<std::ptrdiff_t>(y) * Bitmap.pitch;
        for (int x = 0; x < width; ++x) {
            // One-bit rows hold the leftmost pixel in the highest bit: x = 10 reads byte 1, bit 5,
            // and becomes 0 or 255.
            const std::uint8_t value = Bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                                           ? ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255
                                           : row[x];
            coverage[static_cast<std::size_t>(y) * width + x] = value;
        }
    }
    return coverage;
}

}  // namespace

// ---- TFontFile ---------------------------------------------------------------

TFontFile::TFontFile(const String& Path) : FPath(Path) {
    const FT_Error error = FT_New_Face(FreeType().Library, Path.c_str(), 0, &FFace);
    if (error != 0) throw Exception(FreeTypeError("Cannot open font file '" + Path + "'", error));
    if (!FT_IS_SCALABLE(FFace)) {
        // The destructor does not run when a constructor throws, so the face is closed here.
        FT_Done_Face(FFace);
        throw Exception("Font file '" + Path + "' has no scalable outlines");
    }
    // Load passes character codes unchanged; Latin-1 codes equal the first 256 Unicode values.
    FT_Select_Charmap(FFace, FT_ENCODING_UNICODE);
    FUnits = ReadUnitMetrics(FFace);
}

TFontFile::~TFontFile() {
    // Each size ends with FT_Done_Size, which needs the face still open.
    FSizes.clear();
    FT_Done_Face(FFace);
}

int TFontFile::AscentPixels(int EmPixels) const {
    return CeilDiv(std::int64_t{FUnits.Ascent} * EmPixels, FUnits.UnitsPerEm);
}

int TFontFile::DescentPixels(int EmPixels) const {
    return CeilDiv(std::int64_t{FUnits.Descent} * EmPixels, FUnits.UnitsPerEm);
}

TFontSize& TFontFile::Size(int EmPixels) {
    // If the constructor throws, the entry stays null and the next request tries again. Map
    // entries don't move, so returned references survive later additions.
    auto& size = FSizes[EmPixels];
    if (!size) size = std::make_unique<TFontSize>(*this, EmPixels);
    return *size;
}

TFontFile& FontFile(const String& Path) {
    auto& file = FreeType().Files[Path];
    if (!file) file = std::make_unique<TFontFile>(Path);
    return *file;
}

// ---- TFontSize ---------------------------------------------------------------

TFontSize::TFontSize(TFontFile& File, int EmPixels)
    : FFile(File), FEmPixels(EmPixels), FAscent(File.AscentPixels(EmPixels)),
      FDescent(File.DescentPixels(EmPixels)) {
    FT_Error error = FT_New_Size(FFile.FFace, &FSize);
    if (error == 0) {
        // FT_New_Size does not activate the new size, and FT_Set_Pixel_Sizes changes whichever is
        // active; without this it would resize another TFontSize.
        Activate();
        error = FT_Set_Pixel_Sizes(FFile.FFace, 0, static_cast<FT_UInt>(EmPixels));
    }
    if (error != 0)
        throw Exception(FreeTypeError("Cannot size font '" + FFile.FPath + "' to " + std::to_string(EmPixels) +
                                          " pixels",
                                      error));
}

TFontSize::~TFontSize() {
    FT_Done_Size(FSize);
}

void TFontSize::Activate() {
    FT_Activate_Size(FSize);
}

int TFontSize::Pixels(int Units) const {
    return static_cast<int>(std::lround(static_cast<double>(Units) * FEmPixels / FFile.FUnits.UnitsPerEm));
}

TBand TFontSize::Underline() const {
    const int thickness = std::max(1, Pixels(FFile.FUnits.UnderlineThickness));
    // The position is the stroke's centre, negative below the baseline, so half the thickness is
    // taken off to reach the top row. With -217 and 150 units of 2048 at 32 pixels, the centre is
    // 3, the thickness 2 and the offset 2.
    return {Pixels(-FFile.FUnits.UnderlinePosition) - thickness / 2, thickness};
}

TBand TFontSize::Strikeout() const {
    return {-Pixels(FFile.FUnits.StrikeoutPosition), std::max(1, Pixels(FFile.FUnits.StrikeoutThickness))};
}

// The cache slot is filled only at the end, so a failed load leaves it empty.
void TFontSize::Load(unsigned char Code) {
    Activate();
    FT_Face face = FFile.FFace;
    const FT_Error error = FT_Load_Char(face, Code, LoadFlags(face));
    if (error != 0)
        throw Exception(FreeTypeError("Cannot render character " + std::to_string(Code) + " of '" + FFile.FPath + "'",
                                      error));
    const FT_GlyphSlot slot = face->glyph;
    TGlyph glyph;
    glyph.Code = Code;
    glyph.Index = FT_Get_Char_Index(face, Code);
    glyph.Left = slot->bitmap_left;
    glyph.Top = slot->bitmap_top;
    glyph.Width = static_cast<int>(slot->bitmap.width);
    glyph.Height = static_cast<int>(slot->bitmap.rows);
    // Advances come in 64ths of a pixel; adding 32 rounds to the nearest: 480 (7.5 pixels) becomes
    // 8.
    glyph.Advance = static_cast<int>((slot->advance.x + 32) >> 6);
    glyph.Coverage = CopyCoverage(slot->bitmap);
    // A glyph without ink, such as a space, must not widen the bound.
    if (glyph.Width > 0 && glyph.Height > 0) FLeastLeft = std::min(FLeastLeft, glyph.Left);
    FGlyphs[Code] = std::move(glyph);
}

int TFontSize::Kerning(const TGlyph& Left, const TGlyph& Right) {
    if (!FT_HAS_KERNING(FFile.FFace)) return 0;
    Activate();
    FT_Vector delta{};
    return FT_Get_Kerning(FFile.FFace, Left.Index, Right.Index, FT_KERNING_DEFAULT, &delta) != 0
               ? 0
               : static_cast<int>((delta.x + 32) >> 6);
}

int TFontSize::LearnStep(unsigned char Left, unsigned char Right) {
    const TGlyph& left = Glyph(Left);
    // Loading the right glyph leaves the left reference valid, because FGlyphs is a fixed array.
    const int step = left.Advance + Kerning(left, Glyph(Right));
    FLeastStep = std::min(FLeastStep, step);
    // The left code is the high byte: 'A' (65) and 'V' (86) share slot 65 * 256 + 86 = 16726.
    return FSteps[std::size_t{Left} << 8 | Right] = step;
}

// One pass over the text, the loop kept tight: captions may be megabytes.
template <bool BreakLines>
TFontSize::TLines TFontSize::Walk(std::string_view Text) {
    TLines lines;
    const int* steps = FSteps.data();  // learning fills it in, never moves it
    std::int64_t pen = 0;
    int left = -1;  // the line's last character so far
    const auto endLine = [&] {
        // The last character has no successor, so its plain advance counts. This also loads the
        // glyph of a one-character line, bringing it into FLeastLeft.
        if (left >= 0) pen += Glyph(static_cast<unsigned char>(left)).Advance;
        lines.Longest = std::max(lines.Longest, pen);
        ++lines.Count;
        pen = 0;
        left = -1;
    };
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const auto right = static_cast<unsigned char>(Text[i]);
        // One comparison for most characters: both breaks lie below 14.
        if (BreakLines && right <= '\r' && (right == '\r' || right == '\n')) {
            endLine();
            // CR LF is one break, so the LF is skipped.
            if (right == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
            continue;
        }
        if (left >= 0) {
            const int step = steps[static_cast<std::size_t>(left) << 8 | right];
            pen += step != UnknownStep ? step : LearnStep(static_cast<unsigned char>(left), right);
        }
        left = right;
    }
    // The text's end closes a line too: empty text counts one line, and "A\n" counts two.
    endLine();
    return lines;
}

std::int64_t TFontSize::Travel(std::string_view Text) {
    return Walk<false>(Text).Longest;
}

TFontSize::TLines TFontSize::TravelLines(std::string_view Text) {
    return Walk<true>(Text);
}

}  // namespace text
