/*
 * Checks which font file a family and style lead to, how large text is and which pixels it covers.
 * Width measures through text::Extent, while Render draws on a bitmap of just that size and turns
 * the pixels back into coverage. InkedRows and SolidRows reduce such a mask to row numbers, which
 * the tests compare with the baseline and the letter heights. The last test instead fetches single
 * glyphs from the font file and works out for itself what the drawn cell should hold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>

#include "TestSupport.hpp"
#include "platform/text/Faces.hpp"
#include "platform/text/Text.hpp"

namespace {

using Styles = TFontStyles;
constexpr TFontStyle Bold = TFontStyle::fsBold;
constexpr TFontStyle Italic = TFontStyle::fsItalic;

// A negative Height is the size of the em and a positive one the height of the whole cell; most
// tests use -11.
std::unique_ptr<TFont> MakeFont(const String& Name, int Height, TFontStyles Style = {}) {
    auto font = std::make_unique<TFont>();
    font->SetName(Name);
    font->SetHeight(Height);
    font->SetStyle(Style);
    return font;
}

// Coverage of a text cell, row-major, 0 = background, 255 = full ink.
struct TMask {
    int Width = 0;
    int Height = 0;
    // The pixel in column x and row y is at y * Width + x, so the size is exactly Width * Height,
    // and an empty text has no entries.
    std::vector<std::uint8_t> Coverage;
};

// The cell of Text in Font, read back from black text drawn on white: a
// coverage a blends each channel to 255 - a.
TMask Render(const TFont& Font, const String& Text) {
    const TSize size = text::Extent(Font, Text);
    TBitmap cell;
    cell.SetSize(size.cx, size.cy);
    TCanvas* canvas = cell.Canvas();
    canvas->Font()->Assign(const_cast<TFont*>(&Font));
    // Black is set after Assign, so that no colour taken from Font can disturb the reading below.
    canvas->Font()->SetColor(clBlack);
    canvas->Brush()->SetStyle(TBrushStyle::bsClear);
    canvas->TextOut(0, 0, Text);
    TMask mask{size.cx, size.cy, {}};
    // Black on white gives equal channels, so the lowest byte is enough: a pixel of 191 means a
    // coverage of 64. Going through the rows first gives the row-major order of the mask.
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            mask.Coverage.push_back(static_cast<std::uint8_t>(255 - (cell.ScanLine(y)[x] & 0xFF)));
    return mask;
}

// Rows of the mask (top to bottom) that carry any ink.
std::vector<int> InkedRows(const TMask& Mask, std::uint8_t Threshold = 1) {
    std::vector<int> rows;
    for (int y = 0; y < Mask.Height; ++y) {
        // Taking the address of the row's first pixel needs a mask at least one pixel wide.
        const auto* row = &Mask.Coverage[static_cast<std::size_t>(y) * Mask.Width];
        // The default threshold counts the faintest trace of ink. Tests that measure letters pass
        // 128, so that the pale rows of smoothed edges are left out.
        if (std::any_of(row, row + Mask.Width, [&](std::uint8_t c) { return c >= Threshold; })) rows.push_back(y);
    }
    return rows;
}

// Rows fully covered from the left edge to the right edge.
std::vector<int> SolidRows(const TMask& Mask) {
    std::vector<int> rows;
    for (int y = 0; y < Mask.Height; ++y) {
        const auto* row = &Mask.Coverage[static_cast<std::size_t>(y) * Mask.Width];
        if (std::all_of(row, row + Mask.Width, [](std::uint8_t c) { return c == 255; })) rows.push_back(y);
    }
    return rows;
}

int Width(const String& Name, const String& Text, int Height = -11, TFontStyles Style = {}) {
    return text::Extent(*MakeFont(Name, Height, Style), Text).cx;
}

}  // namespace

TEST(TextFonts, PlatformNamesResolveToLiberationFaces) {
    // Case does not matter in a family name, and an unknown family falls back to the sans face but
    // keeps its style. Underline and strike-out pick no other file, as they are lines added to the
    // regular face.
    const struct {
        const char* Family;
        Styles Style;
        const char* File;
    } cases[] = {
        {"MS Sans Serif", {}, "LiberationSans-Regular.ttf"},
        {"Arial", {}, "LiberationSans-Regular.ttf"},
        {"arial", {}, "LiberationSans-Regular.ttf"},
        {"Courier New", {}, "LiberationMono-Regular.ttf"},
        {"No Such Family 42", {}, "LiberationSans-Regular.ttf"},
        {"Arial", {Bold}, "LiberationSans-Bold.ttf"},
        {"Arial", {Italic}, "LiberationSans-Italic.ttf"},
        {"MS Sans Serif", {Bold, Italic}, "LiberationSans-BoldItalic.ttf"},
        {"Courier New", {Bold}, "LiberationMono-Bold.ttf"},
        {"No Such Family 42", {Bold}, "LiberationSans-Bold.ttf"},
        {"Arial", {TFontStyle::fsUnderline, TFontStyle::fsStrikeOut}, "LiberationSans-Regular.ttf"},
    };
    for (const auto& c : cases) {
        const String file = text::ResolveFontFile(c.Family, c.Style);
        // Only the file name is compared, since the folder of the fonts differs between systems.
        EXPECT_EQ(std::filesystem::path(file).filename(), c.File) << c.Family << " style " << c.Style.Mask();
    }
}

TEST(TextFonts, UnreadableFontFilesRaiseNamingTheFile) {
    const String garbage = TempPath("not-a-font.ttf");
    std::ofstream(garbage) << "this is no font";
    // One path does not exist and the other leads to a readable file that holds no font; both
    // errors must name the path.
    for (const String& path : {String("/nonexistent/font.ttf"), garbage}) {
        try {
            text::FontFile(path);
            ADD_FAILURE() << path << " opened";
        } catch (const Exception& e) {
            EXPECT_NE(e.Message().find(path), String::npos) << e.Message();
        }
    }
}

TEST(TextSize, EightPointIsAnElevenPixelEm) {
    TFont font;
    font.SetSize(8);
    // At 96 pixels to the inch, 8 points are 8 * 96 / 72 = 10.67 pixels, rounded to 11. The minus
    // sign marks it as an em size.
    EXPECT_EQ(font.Height(), -11);
    // Liberation Sans: cell = ceil(0.905 em) + ceil(0.212 em); capitals are 0.688 em tall.
    EXPECT_EQ(text::Extent(font, "H").cy, 13);
    EXPECT_EQ(InkedRows(Render(font, "H"), 128).size(), 8u);
    // For an em of 22 the cell is ceil(19.91) + ceil(4.66) = 20 + 5 = 25 rows, and a capital is
    // 0.688 * 22 = 15.1, so 15 rows.
    font.SetHeight(-22);
    EXPECT_EQ(text::Extent(font, "H").cy, 25);
    EXPECT_EQ(InkedRows(Render(font, "H"), 128).size(), 15u);
    font.SetHeight(0);  // the default size
    EXPECT_EQ(text::Extent(font, "H").cy, 13);
}

TEST(TextSize, PositiveHeightIsTheCellHeight) {
    // 13 is the natural cell of the 11-pixel em, so both draw the same text.
    EXPECT_EQ(Width("Arial", "Start Random generator", 13), Width("Arial", "Start Random generator", -11));
    int previousWidth = 0;
    for (int height = 1; height <= 60; ++height) {
        const TSize size = text::Extent(*MakeFont("Arial", height), "Random");
        EXPECT_EQ(size.cy, height);
        // Neighbouring heights may give the same width, but a taller cell must never give a
        // narrower text.
        EXPECT_GE(size.cx, previousWidth) << "height " << height;
        previousWidth = size.cx;
    }
}

TEST(TextSize, ExtremeHeightsAreClamped) {
    EXPECT_GT(text::Extent(*MakeFont("Arial", INT_MIN), "x").cx, 0);
    // INT_MIN cannot be negated within an int, so the height has to be limited before its sign is
    // turned. It ends up with the same size as -1000.
    EXPECT_EQ(text::Extent(*MakeFont("Arial", INT_MIN), "x"), text::Extent(*MakeFont("Arial", -1000), "x"));
    const TMask tiny = Render(*MakeFont("Arial", 1), "Hello");
    EXPECT_EQ(tiny.Height, 1);
    EXPECT_EQ(tiny.Coverage.size(), static_cast<std::size_t>(tiny.Width));
}

TEST(TextExtent, GrowsWithTheTextAndFollowsTheFace) {
    const String line = "qxGlowpanel 0123456789 Start";
    // Each added character, the blanks included, must widen the text; the first step compares one
    // character with the empty text.
    for (std::size_t n = 1; n <= line.size(); ++n)
        EXPECT_GT(Width("MS Sans Serif", line.substr(0, n)), Width("MS Sans Serif", line.substr(0, n - 1)))
            << "prefix " << n;
    EXPECT_EQ(Width("MS Sans Serif", ""), 0);
    EXPECT_EQ(Width("Courier New", "iiii"), Width("Courier New", "MMMM"));
    EXPECT_EQ(Width("Courier New", "iiii"), 4 * Width("Courier New", "i"));
    EXPECT_GT(Width("Arial", "Random", -11, {Bold}), Width("Arial", "Random"));
    // Liberation Sans kerns "AV" closer than its two letters apart.
    EXPECT_LT(Width("Arial", "AV", -40), Width("Arial", "A", -40) + Width("Arial", "V", -40));
}

TEST(TextRender, MaskIsTheCellWithInkOnTheBaseline) {
    const auto font = MakeFont("MS Sans Serif", -11);
    const TMask mask = Render(*font, "Hg");
    const TSize extent = text::Extent(*font, "Hg");
    ASSERT_EQ(mask.Width, extent.cx);
    ASSERT_EQ(mask.Height, extent.cy);
    ASSERT_EQ(mask.Coverage.size(), static_cast<std::size_t>(mask.Width * mask.Height));
    // The baseline is at row 10 (the ascent): "H" stands on it, "g" hangs below.
    const std::vector<int> capital = InkedRows(Render(*font, "H"), 128);
    // With the baseline at row 10, row 9 is the last one above it, so "H" must end there.
    EXPECT_EQ(capital.back(), 9);
    EXPECT_GT(InkedRows(mask).back(), 9);
    EXPECT_EQ(*std::max_element(mask.Coverage.begin(), mask.Coverage.end()), 255);
}

TEST(TextRender, UnderlineAndStrikeOutAreSolidRows) {
    const auto plain = MakeFont("Arial", -11);
    // Letters alone leave gaps in each row, so a solid row found below can only be the added line.
    EXPECT_TRUE(SolidRows(Render(*plain, "Start")).empty());
    const auto underline = SolidRows(Render(*MakeFont("Arial", -11, {TFontStyle::fsUnderline}), "Start"));
    ASSERT_EQ(underline.size(), 1u);
    EXPECT_GE(underline[0], 10);  // below the baseline
    const auto strike = SolidRows(Render(*MakeFont("Arial", -11, {TFontStyle::fsStrikeOut}), "Start"));
    ASSERT_EQ(strike.size(), 1u);
    // The strict limits allow rows 5 to 9, which lie above the baseline at row 10.
    EXPECT_GT(strike[0], 4);  // through the lower-case letters
    EXPECT_LT(strike[0], 10);
}

TEST(TextRender, EmptyTextAndEightBitCharacters) {
    const auto font = MakeFont("Arial", -11, {TFontStyle::fsUnderline});
    // The font is underlined, yet without width there is nothing to underline; the cell keeps its
    // full height of 13 rows.
    const TMask empty = Render(*font, "");
    EXPECT_EQ(empty.Width, 0);
    EXPECT_EQ(empty.Height, 13);
    EXPECT_TRUE(empty.Coverage.empty());
    // Bytes are Latin-1: 0xE9 is "e" with an acute accent above it.
    const auto plain = InkedRows(Render(*font, "e"));
    const auto accented = InkedRows(Render(*font, "\xE9"));
    // Only the topmost inked rows are compared, so the underline, present in both at the bottom,
    // has no effect. A smaller row number means higher up.
    EXPECT_LT(accented.front(), plain.front());
    EXPECT_EQ(Width("Arial", "\xE9"), Width("Arial", "e"));
}

// Glyph boxes overlap in slanted and kerned pairs: where both glyphs cover
// a pixel the cell holds the larger coverage, so that each pixel is blended
// once; elsewhere each glyph's own coverage shows.
TEST(TextRender, OverlappingGlyphsTakeTheLargerCoverage) {
    const struct {
        const char* Family;
        Styles Style;
        const char* Pair;
        bool SharePixels;
    } cases[] = {{"Arial", {Italic}, "ff", true}, {"Times New Roman", {Italic}, "fj", false}, {"Arial", {}, "AV", false}};
    for (const auto& c : cases) {
        const auto font = MakeFont(c.Family, -40, c.Style);
        // An em of 40 matches the height of -40 given to MakeFont, so these glyphs are the ones
        // Render draws.
        text::TFontSize& size = text::FontFile(text::ResolveFontFile(c.Family, c.Style)).Size(40);
        const unsigned char first = c.Pair[0], second = c.Pair[1];
        const text::TGlyph* glyphs[] = {&size.Glyph(first), &size.Glyph(second)};
        // The first glyph starts at 0 and the second at the step between this pair.
        const int pens[] = {0, size.Step(first, second)};
        // The second box must begin left of the first one's right edge, or the case would not test
        // an overlap.
        ASSERT_LT(pens[1] + glyphs[1]->Left, glyphs[0]->Left + glyphs[0]->Width) << c.Pair << ": no overlap";
        // Gives one glyph's coverage at a point of the cell, and 0 outside its box. Left counts
        // from the pen and Top upwards from the baseline: with an ascent of 37 and a Top of 30,
        // the box starts at row 7.
        const auto coverage = [&](int Index, int X, int Y) -> int {
            const text::TGlyph& g = *glyphs[Index];
            const int gx = X - pens[Index] - g.Left, gy = Y - (size.Ascent() - g.Top);
            if (gx < 0 || gy < 0 || gx >= g.Width || gy >= g.Height) return 0;
            return g.Coverage[static_cast<std::size_t>(gy * g.Width + gx)];
        };
        const TMask mask = Render(*font, c.Pair);
        bool shared = false;
        for (int y = 0; y < mask.Height; ++y)
            for (int x = 0; x < mask.Width; ++x) {
                shared |= coverage(0, x, y) != 0 && coverage(1, x, y) != 0;
                // Coverages of 100 and 180 must give 180. Blending the two in turn would leave a
                // darker pixel of about 209.
                ASSERT_EQ(mask.Coverage[static_cast<std::size_t>(y * mask.Width + x)],
                          std::max(coverage(0, x, y), coverage(1, x, y)))
                    << c.Pair << " at (" << x << ", " << y << ")";
            }
        // Overlapping boxes need not share ink: only the slanted "ff" has pixels that both glyphs
        // cover.
        EXPECT_EQ(shared, c.SharePixels) << c.Pair;
    }
}
