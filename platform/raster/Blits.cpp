#include "platform/raster/Blits.hpp"

#include <emmintrin.h>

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

// Copies Count pixels. Most rows a control copies are a few dozen pixels
// long, where a call into the C library costs more than the copy: four at
// a time, the last four ending at the row's end.
inline void CopyPixels(std::uint32_t* To, const std::uint32_t* From, Coord Count) {
    if (Count > 64) {
        std::memcpy(To, From, static_cast<std::size_t>(Count) * sizeof(std::uint32_t));
        return;
    }
    if (Count < 4) {
        for (Coord i = 0; i < Count; ++i) To[i] = From[i];
        return;
    }
    const auto load = [From](Coord I) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(From + I)); };
    const auto store = [To](Coord I, __m128i V) { _mm_storeu_si128(reinterpret_cast<__m128i*>(To + I), V); };
    const __m128i last = load(Count - 4);
    for (Coord i = 0; i < Count - 4; i += 4) store(i, load(i));
    store(Count - 4, last);
}

// The destination columns First .. End - 1 of an unscaled row whose source
// columns lie inside the source plane (the others leave their destination
// alone), and how far the source's columns lie from them.
struct UnscaledColumns {
    Coord First = 0;
    Coord End = 0;
    Coord Shift = 0;
    UnscaledColumns(const Axis& X, Coord Left, Coord Right, Coord SourceWidth)
        : First(std::max(Left, X.DestStart - X.SourceStart)),
          End(std::min(Right, SourceWidth - (X.SourceStart - X.DestStart))),
          Shift(X.SourceStart - X.DestStart) {}
    bool Empty() const { return First >= End; }
};

void CopyRowUnscaled(std::uint32_t* Row, const std::uint32_t* SourceRow, const UnscaledColumns& Columns,
                     BlitRop Op) {
    if (Op.IsCopy) return CopyPixels(Row + Columns.First, SourceRow + Columns.First + Columns.Shift,
                                     Columns.End - Columns.First);
    for (Coord x = Columns.First; x < Columns.End; ++x) Row[x] = Op.Apply(SourceRow[x + Columns.Shift], Row[x]);
}

// Unscaled both ways: the source rows follow the destination's one for one.
void CopyUnscaled(const Device& Target, const Box& Visible, const Source& From, const Axis& X, const Axis& Y,
                  BlitRop Op) {
    const Coord shift = Y.SourceStart - Y.DestStart;
    const Coord top = std::max(Visible.Top, -shift);
    const Coord bottom = std::min(Visible.Bottom, From.Height - shift);
    const UnscaledColumns columns(X, Visible.Left, Visible.Right, From.Width);
    if (columns.Empty()) return;
    for (Coord y = top; y < bottom; ++y)
        CopyRowUnscaled(Target.Row(y), From.Pixels + (y + shift) * From.Stride, columns, Op);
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

// Text blending in SSE2 (every x86-64 processor has it): four pixels at a
// time, each channel in a 16-bit lane.
struct InkLanes {
    explicit InkLanes(std::uint32_t Color)
        : Ink(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(Color)), _mm_setzero_si128())) {}
    __m128i Ink;  // the colour's channels, two pixels' worth
    __m128i Full = _mm_set1_epi16(255);
    __m128i Half = _mm_set1_epi16(127);
    __m128i Reciprocal = _mm_set1_epi16(static_cast<short>(0x8081));
    __m128i Rgb = _mm_set1_epi32(static_cast<int>(kRgbMask));
};

// Dest * (255 - A) / 255 + Ink * A / 255 per lane, rounded to nearest: v
// below 65536 over 255 is (v * 0x8081) >> 23. With no coverage that gives
// back the channels.
inline __m128i BlendLanes(__m128i Dest, __m128i A, const InkLanes& Ink) {
    const __m128i v = _mm_add_epi16(
        _mm_add_epi16(_mm_mullo_epi16(Dest, _mm_sub_epi16(Ink.Full, A)), _mm_mullo_epi16(Ink.Ink, A)), Ink.Half);
    return _mm_srli_epi16(_mm_mulhi_epu16(v, Ink.Reciprocal), 7);
}

// Each coverage byte of Alpha (the lowest is the first pixel's) once per
// channel of its pixel.
inline __m128i SpreadAlpha(std::uint32_t Alpha) {
    __m128i a = _mm_cvtsi32_si128(static_cast<int>(Alpha));
    a = _mm_unpacklo_epi8(a, a);
    return _mm_unpacklo_epi16(a, a);
}

// The blended channels packed back into pixels: a pixel without coverage
// is left as it was (top byte and all); the others lose their top byte.
inline __m128i Settle(__m128i Blended, __m128i Pixels, __m128i A, const InkLanes& Ink) {
    const __m128i uncovered = _mm_cmpeq_epi8(A, _mm_setzero_si128());
    return _mm_or_si128(_mm_and_si128(Blended, Ink.Rgb), _mm_and_si128(_mm_andnot_si128(Ink.Rgb, Pixels), uncovered));
}

// Four pixels with their coverage bytes. No branch: glyph edges are too
// irregular to predict.
inline __m128i BlendFour(__m128i Pixels, std::uint32_t Alpha, const InkLanes& Ink) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i a = SpreadAlpha(Alpha);
    const __m128i low = BlendLanes(_mm_unpacklo_epi8(Pixels, zero), _mm_unpacklo_epi8(a, zero), Ink);
    const __m128i high = BlendLanes(_mm_unpackhi_epi8(Pixels, zero), _mm_unpackhi_epi8(a, zero), Ink);
    return Settle(_mm_packus_epi16(low, high), Pixels, a, Ink);
}

// The first two (or one) of them: half the lanes.
inline __m128i BlendTwo(__m128i Pixels, std::uint32_t Alpha, const InkLanes& Ink) {
    const __m128i a = SpreadAlpha(Alpha);
    const __m128i low = BlendLanes(_mm_unpacklo_epi8(Pixels, _mm_setzero_si128()),
                                   _mm_unpacklo_epi8(a, _mm_setzero_si128()), Ink);
    return Settle(_mm_packus_epi16(low, low), Pixels, a, Ink);
}

// A group of N (4, 2, 1 or none) neighbouring pixels: loads, stores and
// their coverage.
template <Coord N>
struct Group {
    static constexpr Coord Size = N;
    static __m128i Load(const std::uint32_t* P) {
        if constexpr (N == 4)
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(P));
        else if constexpr (N == 2)
            return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(P));
        else if constexpr (N == 1)
            return _mm_cvtsi32_si128(static_cast<int>(*P));
        else
            return _mm_setzero_si128();
    }
    static void Store(std::uint32_t* P, __m128i V) {
        if constexpr (N == 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(P), V);
        if constexpr (N == 2) _mm_storel_epi64(reinterpret_cast<__m128i*>(P), V);
        if constexpr (N == 1) *P = static_cast<std::uint32_t>(_mm_cvtsi128_si32(V));
    }
    static std::uint32_t Alpha(const std::uint8_t* A) {
        std::uint32_t a = 0;
        std::memcpy(&a, A, N);
        return a;
    }
    static __m128i Blend(__m128i P, std::uint32_t A, const InkLanes& Ink) {
        if constexpr (N == 4)
            return BlendFour(P, A, Ink);
        else if constexpr (N == 0)
            return P;
        else
            return BlendTwo(P, A, Ink);
    }
};
using Four = Group<4>;
using Two = Group<2>;
using One = Group<1>;
using NoTail = Group<0>;

template <class Step>
inline __m128i BlendAt(const std::uint32_t* Row, const std::uint8_t* Alpha, Coord X, const InkLanes& Ink) {
    return Step::Blend(Step::Load(Row + X), Step::Alpha(Alpha + X), Ink);
}

// Rows of one width, in groups of Main up to MainEnd and a last group of
// Tail at TailAt. The last group is blended first, from the row as it
// was: where it overlaps the group before, both give the same values, so
// no pixel is blended twice.
template <class Main, class Tail>
void BlendRows(std::uint32_t* Row, Coord Stride, const std::uint8_t* Alpha, Coord AlphaStride, Coord Rows,
               Coord MainEnd, Coord TailAt, const InkLanes& Ink) {
    for (; Rows > 0; --Rows, Row += Stride, Alpha += AlphaStride) {
        const __m128i tail = BlendAt<Tail>(Row, Alpha, TailAt, Ink);
        for (Coord x = 0; x < MainEnd; x += Main::Size) Main::Store(Row + x, BlendAt<Main>(Row, Alpha, x, Ink));
        Tail::Store(Row + TailAt, tail);
    }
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
    if (ax.Identity() && ay.Identity()) return CopyUnscaled(Target, visible, src, ax, ay, Op);

    // Scaled: a sample table per axis, in buffers kept from call to call.
    thread_local std::vector<Coord> columns, rows;
    ay.Samples(visible.Top - ay.DestStart, visible.Bottom - ay.DestStart, rows);
    if (!ax.Identity()) ax.Samples(visible.Left - ax.DestStart, visible.Right - ax.DestStart, columns);
    // Samples run monotonically: those inside the source are one stretch.
    const auto inside = [&](Coord s) { return s >= 0 && s < src.Width; };
    const auto firstInside = std::find_if(columns.begin(), columns.end(), inside);
    const auto endInside = std::find_if_not(firstInside, columns.end(), inside);
    const Coord left = visible.Left + (firstInside - columns.begin());
    const UnscaledColumns unscaled(ax, visible.Left, visible.Right, src.Width);
    for (Coord y = visible.Top; y < visible.Bottom; ++y) {
        const Coord sy = rows[static_cast<std::size_t>(y - visible.Top)];
        if (sy < 0 || sy >= src.Height) continue;
        std::uint32_t* row = Target.Row(y);
        const std::uint32_t* sourceRow = src.Pixels + sy * src.Stride;
        if (ax.Identity()) {
            if (!unscaled.Empty()) CopyRowUnscaled(row, sourceRow, unscaled, Op);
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
               Coord Stride, std::uint32_t Color) {
    const Box visible = Intersect({X, Y, X + W, Y + H}, Target.Clip);
    if (visible.Empty()) return;
    const InkLanes ink(Color);
    std::uint32_t* row = Target.Row(visible.Top) + visible.Left;
    const std::uint8_t* alpha = Coverage + (visible.Top - Y) * Stride + (visible.Left - X);
    const Coord rows = visible.Height(), width = visible.Width(), rest = width % 4;
    const auto blend = [&]<class Main, class Tail>(Main, Tail, Coord MainEnd, Coord TailAt) {
        BlendRows<Main, Tail>(row, Target.Stride, alpha, Stride, rows, MainEnd, TailAt, ink);
    };
    // Text is mostly a few pixels wide: every width takes the fewest groups.
    if (width == 1) return blend(One{}, NoTail{}, 1, 0);
    if (width == 2) return blend(Two{}, NoTail{}, 2, 0);
    if (width == 3) return blend(Two{}, Two{}, 1, 1);
    if (rest == 0) return blend(Four{}, NoTail{}, width, 0);
    if (rest == 3) return blend(Four{}, Four{}, width - 3, width - 4);
    blend(Four{}, Two{}, width - rest, width - 2);
}

}  // namespace raster
