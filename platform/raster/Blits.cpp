#include "platform/raster/Blits.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

namespace raster {

namespace {

// One axis of a blit, as GDI's colour-on-colour stretching samples it.
// Enlarging, destination offset d takes the source pixel under its centre,
// ties to the lower one. Shrinking maps source pixel s to destination
// floor(((2s + 1) D - 1) / 2S); where several source pixels land on one
// destination pixel, the last column but the first row wins, and a
// destination one column wide takes the last column but one.
struct Axis {
    Coord DestStart = 0;
    Coord Size = 0;
    Coord SourceStart = 0;
    Coord SourceSize = 0;
    bool DestFlipped = false;    // counted from the right (bottom) end
    bool SourceFlipped = false;
    bool Columns = true;

    Coord Sample(Coord D) const {
        Coord s = Offset(DestFlipped ? Size - 1 - D : D);
        if (SourceFlipped) s = SourceSize - 1 - s;
        return SourceStart + s;
    }
    // The samples of destination offsets First .. End - 1, in order,
    // stepped from one to the next instead of divided out.
    void Samples(Coord First, Coord End, std::vector<Coord>& Out) const {
        Out.resize(static_cast<std::size_t>(End - First));
        if (Out.empty()) return;
        // Offsets are taken in increasing order of the undone flip.
        const Coord low = DestFlipped ? Size - End : First;
        const auto [slope, base, divisor] = Line();
        SteppedCeil offset;
        offset.Start(Wide{slope} * low + base - divisor + 1, slope, divisor);  // floor as a ceiling
        for (std::size_t i = 0; i < Out.size(); ++i, offset.Next()) {
            const Coord s = SourceStart + (SourceFlipped ? SourceSize - 1 - offset.Value : offset.Value);
            Out[DestFlipped ? Out.size() - 1 - i : i] = s;
        }
    }
    bool Identity() const { return SourceSize == Size && DestFlipped == SourceFlipped; }

private:
    // Offset(D) = floor((Slope * D + Base) / Divisor).
    struct LinearFloor {
        Coord Slope;
        Wide Base;
        Coord Divisor;
    };
    LinearFloor Line() const {
        const Coord src = SourceSize, dst = Size;
        if (src == dst) return {1, 0, 1};
        if (src < dst) return {2 * src, Wide{src} - 1, 2 * dst};
        if (!Columns) return {2 * src, Wide{dst}, 2 * dst};
        if (dst == 1) return {0, Wide{SourceSize} - 2, 1};
        return {2 * src, Wide{2} * src - dst, 2 * dst};
    }
    Coord Offset(Coord D) const {
        const LinearFloor line = Line();
        return static_cast<Coord>(FloorDiv(Wide{line.Slope} * D + line.Base, line.Divisor));
    }
};

// Normalises a possibly negative extent along one axis; true if it was
// flipped. A negative extent covers the pixels Start + Size + 1 .. Start.
bool Normalize(Coord& Start, Coord& Size) {
    if (Size >= 0) return false;
    Start += Size + 1;
    Size = -Size;
    return true;
}

Axis MakeAxis(Coord DestStart, Coord DestSize, Coord SourceStart, Coord SourceSize, bool Columns) {
    const bool destFlipped = Normalize(DestStart, DestSize);
    const bool sourceFlipped = Normalize(SourceStart, SourceSize);
    return {DestStart, DestSize, SourceStart, SourceSize, destFlipped, sourceFlipped, Columns};
}

// A private copy of the source pixels when they are also the target's.
struct SourceSnapshot {
    std::vector<std::uint32_t> Pixels;
    Source View;
    SourceSnapshot(const Source& From, const Device& Target) : View(From) {
        if (From.Pixels != Target.Pixels) return;
        Pixels.resize(static_cast<std::size_t>(From.Width * From.Height));
        for (Coord y = 0; y < From.Height; ++y)
            std::copy_n(From.Pixels + y * From.Stride, From.Width, Pixels.begin() + y * From.Width);
        View = {Pixels.data(), From.Width, From.Width, From.Height};
    }
};

void CopyRowUnscaled(std::uint32_t* Row, const std::uint32_t* SourceRow, const Axis& X, Coord First,
                     Coord End, Coord SourceWidth, BlitRop Op) {
    // Source columns outside the plane leave their destination alone.
    const Coord shift = X.SourceStart - X.DestStart;
    First = std::max(First, -shift);
    End = std::min(End, SourceWidth - shift);
    if (First >= End) return;
    if (Op.IsCopy) {
        std::copy_n(SourceRow + First + shift, End - First, Row + First);
        return;
    }
    for (Coord x = First; x < End; ++x) Row[x] = Op.Apply(SourceRow[x + shift], Row[x]);
}

// An unscaled copy of whole rows into whole rows of the same width: the
// rows lie next to each other on both sides, so one copy moves them all.
bool CopyWholeRows(const Device& Target, const Box& Visible, const Source& From, const Axis& X, const Axis& Y) {
    if (Visible.Width() != Target.Stride || From.Stride != Target.Stride || From.Width != Target.Stride ||
        X.SourceStart != X.DestStart || !X.Identity() || !Y.Identity())
        return false;
    const Coord firstRow = Y.Sample(Visible.Top - Y.DestStart);
    if (firstRow < 0 || firstRow + Visible.Height() > From.Height) return false;
    std::copy_n(From.Pixels + firstRow * From.Stride, Visible.Width() * Visible.Height(), Target.Row(Visible.Top));
    return true;
}

// The three colour channels of a pixel in 16-bit lanes, so that one
// multiplication weighs them all.
std::uint64_t Spread(std::uint32_t Pixel) {
    return (Pixel & 0xFFu) | (std::uint64_t{Pixel & 0xFF00u} << 8) | (std::uint64_t{Pixel & 0xFF0000u} << 16);
}

// Dest * (255 - A) / 255 + Ink * A / 255 per channel, rounded to nearest.
// Each lane stays below 65536, where (v + 1 + v / 256) / 256 is v / 255.
std::uint32_t Blend(std::uint32_t Dest, std::uint64_t Ink, std::uint32_t A) {
    constexpr std::uint64_t lanes = 0x00FF00FF00FFu, ones = 0x000100010001u;
    const std::uint64_t v = Spread(Dest) * (255 - A) + Ink * A + 127 * ones;
    const std::uint64_t q = ((v + ones + ((v >> 8) & lanes)) >> 8) & lanes;
    return static_cast<std::uint32_t>((q & 0xFFu) | ((q >> 8) & 0xFF00u) | ((q >> 16) & 0xFF0000u));
}

// Two pixels' channels (the top byte too) as eight 16-bit lanes: the
// same blend for both in one pass of vector operations.
typedef std::uint16_t Lanes __attribute__((vector_size(16)));
typedef std::uint8_t Bytes __attribute__((vector_size(8)));

Lanes LanesOf(std::uint32_t Pixel) {
    const std::uint32_t pair[2] = {Pixel, Pixel};
    Bytes bytes;
    std::memcpy(&bytes, pair, sizeof bytes);
    return __builtin_convertvector(bytes, Lanes);
}

// Blends two pixels with their coverages: a pixel without coverage is
// left as it was (top byte and all); the others lose their top byte, as
// with Blend. No branch: glyph edges are too irregular to predict.
void BlendPair(std::uint32_t* Pixels, const Lanes& Ink, const std::uint8_t* Alpha) {
    Bytes bytes;
    std::memcpy(&bytes, Pixels, sizeof bytes);
    const Lanes dest = __builtin_convertvector(bytes, Lanes);
    const std::uint16_t a0 = Alpha[0], a1 = Alpha[1];
    const Lanes a = {a0, a0, a0, a0, a1, a1, a1, a1};
    const Lanes v = dest * (255 - a) + Ink * a + 127;
    // v < 65536 - 384, so v / 255 = (v + 1 + v / 256) / 256 without overflow.
    bytes = __builtin_convertvector((v + 1 + (v >> 8)) >> 8, Bytes);
    std::uint32_t blended[2];
    std::memcpy(blended, &bytes, sizeof blended);
    Pixels[0] = a0 != 0 ? blended[0] & kRgbMask : Pixels[0];
    Pixels[1] = a1 != 0 ? blended[1] & kRgbMask : Pixels[1];
}

bool NoCoverage(const std::uint8_t* Alpha) {
    std::uint64_t eight;
    std::memcpy(&eight, Alpha, sizeof eight);
    return eight == 0;
}

}  // namespace

void Blit(const Device& Target, const Extent& Dest, const Source& From, const Extent& Area, BlitRop Op) {
    if (Dest.W == 0 || Dest.H == 0 || Area.W == 0 || Area.H == 0 || !From.Pixels) return;
    const Axis ax = MakeAxis(Dest.X, Dest.W, Area.X, Area.W, true);
    const Axis ay = MakeAxis(Dest.Y, Dest.H, Area.Y, Area.H, false);
    const Box visible = Intersect({ax.DestStart, ay.DestStart, ax.DestStart + ax.Size, ay.DestStart + ay.Size},
                                  Target.Clip);
    if (visible.Empty()) return;
    const SourceSnapshot source(From, Target);
    const Source& src = source.View;
    if (Op.IsCopy && CopyWholeRows(Target, visible, src, ax, ay)) return;

    // Scaled: a sample table per axis, in buffers kept from call to call.
    thread_local std::vector<Coord> columns, rows;
    ay.Samples(visible.Top - ay.DestStart, visible.Bottom - ay.DestStart, rows);
    if (!ax.Identity()) ax.Samples(visible.Left - ax.DestStart, visible.Right - ax.DestStart, columns);
    // Samples run monotonically: those inside the source are one stretch.
    const auto inside = [&](Coord s) { return s >= 0 && s < src.Width; };
    const auto firstInside = std::find_if(columns.begin(), columns.end(), inside);
    const auto endInside = std::find_if_not(firstInside, columns.end(), inside);
    const Coord left = visible.Left + (firstInside - columns.begin());
    for (Coord y = visible.Top; y < visible.Bottom; ++y) {
        const Coord sy = rows[static_cast<std::size_t>(y - visible.Top)];
        if (sy < 0 || sy >= src.Height) continue;
        std::uint32_t* row = Target.Row(y);
        const std::uint32_t* sourceRow = src.Pixels + sy * src.Stride;
        if (ax.Identity()) {
            CopyRowUnscaled(row, sourceRow, ax, visible.Left, visible.Right, src.Width, Op);
            continue;
        }
        std::uint32_t* out = row + left;
        if (Op.IsCopy)
            for (auto c = firstInside; c != endInside; ++c) *out++ = sourceRow[*c];
        else
            for (auto c = firstInside; c != endInside; ++c, ++out) *out = Op.Apply(sourceRow[*c], *out);
    }
}

void BlendMask(const Device& Target, Coord X, Coord Y, Coord W, Coord H, const std::uint8_t* Coverage,
               std::uint32_t Color) {
    const Box visible = Intersect({X, Y, X + W, Y + H}, Target.Clip);
    const std::uint64_t ink = Spread(Color);
    const Lanes inkLanes = LanesOf(Color);
    for (Coord y = visible.Top; y < visible.Bottom; ++y) {
        std::uint32_t* row = Target.Row(y);
        const std::uint8_t* alpha = Coverage + (y - Y) * W - X;
        Coord x = visible.Left;
        while (x + 2 <= visible.Right) {
            // Much of a text cell is background: eight of its pixels at a time.
            if (x + 8 <= visible.Right && NoCoverage(alpha + x)) {
                x += 8;
                continue;
            }
            if ((alpha[x] | alpha[x + 1]) != 0) BlendPair(row + x, inkLanes, alpha + x);
            x += 2;
        }
        for (; x < visible.Right; ++x)
            if (alpha[x] != 0) row[x] = Blend(row[x], ink, alpha[x]);
    }
}

}  // namespace raster
