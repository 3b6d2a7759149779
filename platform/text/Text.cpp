#include "platform/text/Text.hpp"

#include <algorithm>
#include <climits>
#include <vector>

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

TSizedFont ResolveFont(const TFont& Font) {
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

// Text is mostly drawn in the font it was drawn in last: that one is kept
// resolved.
TSizedFont Resolve(const TFont& Font) {
    struct TLast {
        String Name;
        TFontStyles Style;
        int Height = 0;
        TSizedFont Sized;
    };
    static TLast last;
    if (!last.Sized.Size || last.Height != Font.Height() || last.Style != Font.Style() || last.Name != Font.Name())
        last = {Font.Name(), Font.Style(), Font.Height(), ResolveFont(Font)};
    return last.Sized;
}

TArea Intersect(const TArea& A, const TArea& B) {
    return {std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
            std::min(A.Bottom, B.Bottom)};
}

// Glyphs whose ink may share pixels. Where two of them cover one pixel,
// their coverage is combined (the larger wins) before it is handed over,
// so that each pixel of a text is blended once; glyphs that share no pixel
// are handed over one by one, straight from their cache.
class TCluster {
public:
    bool Empty() const { return FPieces.empty(); }
    std::int64_t Right() const { return FRight; }
    // The part Shown of a glyph's ink whose top-left pixel lies at (Left, Top).
    void Add(const TGlyph& Glyph, std::int64_t Left, std::int64_t Top, const TArea& Shown) {
        const std::uint8_t* coverage = Glyph.Coverage.data() + (Shown.Top - Top) * Glyph.Width + (Shown.Left - Left);
        FRight = Empty() ? Shown.Right : std::max(FRight, Shown.Right);
        FPieces.push_back({Shown, coverage, Glyph.Width});
    }
    void Flush(TInkSink& Sink) {
        if (FPieces.size() > 1 && SharePixels())
            Sink.Ink(Combined());
        else
            for (const TInk& ink : FPieces) Sink.Ink(ink);
        FPieces.clear();
    }
    void Clear() { FPieces.clear(); }

private:
    static std::uint8_t CoverageAt(const TInk& Ink, std::int64_t X, std::int64_t Y) {
        return Ink.Coverage[(Y - Ink.Area.Top) * Ink.Stride + (X - Ink.Area.Left)];
    }
    static bool SharePixel(const TInk& A, const TInk& B) {
        const TArea both = Intersect(A.Area, B.Area);
        for (std::int64_t y = both.Top; y < both.Bottom; ++y)
            for (std::int64_t x = both.Left; x < both.Right; ++x)
                if (CoverageAt(A, x, y) != 0 && CoverageAt(B, x, y) != 0) return true;
        return false;
    }
    bool SharePixels() const {
        for (std::size_t i = 0; i < FPieces.size(); ++i)
            for (std::size_t j = i + 1; j < FPieces.size(); ++j)
                if (SharePixel(FPieces[i], FPieces[j])) return true;
        return false;
    }
    TInk Combined() {
        TArea all = FPieces.front().Area;
        for (const TInk& ink : FPieces)
            all = {std::min(all.Left, ink.Area.Left), std::min(all.Top, ink.Area.Top),
                   std::max(all.Right, ink.Area.Right), std::max(all.Bottom, ink.Area.Bottom)};
        const std::int64_t width = all.Right - all.Left;
        FCombined.assign(static_cast<std::size_t>(width * (all.Bottom - all.Top)), 0);
        for (const TInk& ink : FPieces) {
            const std::int64_t columns = ink.Area.Right - ink.Area.Left;
            for (std::int64_t y = ink.Area.Top; y < ink.Area.Bottom; ++y) {
                std::uint8_t* cells = FCombined.data() + (y - all.Top) * width + (ink.Area.Left - all.Left);
                const std::uint8_t* coverage = ink.Coverage + (y - ink.Area.Top) * ink.Stride;
                for (std::int64_t x = 0; x < columns; ++x) cells[x] = std::max(cells[x], coverage[x]);
            }
        }
        return {all, FCombined.data(), width};
    }
    std::vector<TInk> FPieces;
    std::int64_t FRight = 0;
    std::vector<std::uint8_t> FCombined;
};

int Saturated(std::int64_t Value) {
    return static_cast<int>(std::min<std::int64_t>(Value, INT_MAX));
}

}  // namespace

TTextRun::TTextRun(const TFont& Font, std::string_view Text) : FStyle(Font.Style()), FText(Text) {
    const TSizedFont font = Resolve(Font);
    FSize = font.Size;
    FAscent = font.Ascent;
    FCellHeight = font.CellHeight;
    FWidth = FSize->Travel(Text);
}

void TTextRun::Draw(const TArea& Window, TInkSink& Sink) const {
    const TArea window = Intersect(Window, {0, 0, FWidth, FCellHeight});
    if (window.Empty()) return;
    DrawGlyphs(window, Sink);
    if (FStyle.Contains(TFontStyle::fsUnderline)) {
        const TBand band = FSize->Underline();
        DrawBand(band.Offset, band.Thickness, window, Sink);
    }
    if (FStyle.Contains(TFontStyle::fsStrikeOut)) {
        const TBand band = FSize->Strikeout();
        DrawBand(band.Offset, band.Thickness, window, Sink);
    }
}

// The run has taken every step of its text, so the size's bounds hold for
// all of them. While the pen only moves forward, no glyph after the next
// one can reach left of the next pen position plus the least step and the
// least bearing: a cluster that lies left of that, and of the next glyph's
// ink, is complete. A glyph whose ink cannot start before the window's
// right edge ends the walk.
void TTextRun::DrawGlyphs(const TArea& Window, TInkSink& Sink) const {
    thread_local TCluster cluster;
    cluster.Clear();  // of what a sink that threw left
    const bool forward = FSize->LeastStep() >= 0;
    const std::int64_t reach = std::int64_t{FSize->LeastStep()} + FSize->LeastLeft();
    std::int64_t pen = 0;
    for (std::size_t i = 0; i < FText.size(); ++i) {
        const auto code = static_cast<unsigned char>(FText[i]);
        if (i > 0) pen += FSize->Step(static_cast<unsigned char>(FText[i - 1]), code);
        if (forward && pen + FSize->LeastLeft() >= Window.Right) break;
        const TGlyph& glyph = FSize->Glyph(code);
        const std::int64_t left = pen + glyph.Left;
        const std::int64_t top = FAscent - glyph.Top;
        const TArea shown = Intersect({left, top, left + glyph.Width, top + glyph.Height}, Window);
        if (forward && !cluster.Empty() && cluster.Right() <= pen + reach &&
            (shown.Empty() || cluster.Right() <= shown.Left))
            cluster.Flush(Sink);
        if (!shown.Empty()) cluster.Add(glyph, left, top, shown);
    }
    cluster.Flush(Sink);
}

// A band of rows, moved inside the cell if the font puts it outside.
void TTextRun::DrawBand(int Offset, int Thickness, const TArea& Window, TInkSink& Sink) const {
    const int thickness = std::min(Thickness, FCellHeight);
    const int top = std::clamp(FAscent + Offset, 0, FCellHeight - thickness);
    const TArea band = Intersect({0, top, FWidth, top + thickness}, Window);
    if (!band.Empty()) Sink.Band(band);
}

TSize Extent(const TFont& Font, std::string_view Text) {
    const TTextRun run(Font, Text);
    return {Saturated(run.Width()), run.Height()};
}

TSize LinesExtent(const TFont& Font, std::string_view Text) {
    const TSizedFont font = Resolve(Font);
    const TFontSize::TLines lines = font.Size->TravelLines(Text);
    return {Saturated(lines.Longest), Saturated(lines.Count * font.CellHeight)};
}

}  // namespace text
