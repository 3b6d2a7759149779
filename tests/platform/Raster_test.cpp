// The raster engine below the canvas: the walk of styled outlines, and the
// row-by-row wide segment against the gathered stroke, text coverage blending.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "platform/Graphics.hpp"
#include "platform/raster/Blits.hpp"
#include "platform/raster/Lines.hpp"
#include "platform/raster/Polygons.hpp"
#include "platform/raster/Shapes.hpp"
#include "platform/raster/WidePen.hpp"

namespace {

using Pixel = std::pair<int, int>;
using Outline = std::function<void(const raster::Device&, const raster::ShapePaint&)>;

// The pixels a pen draws on a white board, given a dash pattern (none: solid).
std::set<Pixel> Inked(const Outline& Draw, const raster::DashPattern* Pattern) {
    TBitmap board;
    board.SetSize(80, 60);
    raster::ShapePaint paint;
    paint.Pen = raster::Stroke{raster::CopyRop(0), std::nullopt, 1, Pattern, false};
    Draw(raster::DeviceOf(*board.Canvas()), paint);
    std::set<Pixel> inked;
    for (int y = 0; y < board.Height(); ++y)
        for (int x = 0; x < board.Width(); ++x)
            if (board.ScanLine(y)[x] == 0) inked.insert({x, y});
    return inked;
}

// Position of every outline pixel along the pattern: a pattern inking the
// first M positions adds exactly the pixel at position M - 1.
std::map<int, Pixel> ContourOrder(const Outline& Draw) {
    const int length = static_cast<int>(Inked(Draw, nullptr).size());
    std::map<int, Pixel> order;
    std::set<Pixel> before;
    for (int m = 1; m <= length; ++m) {
        const raster::DashPattern first{{m, 1 << 20}, 2, m + (1 << 20)};
        const std::set<Pixel> now = Inked(Draw, &first);
        std::vector<Pixel> added;
        for (Pixel p : now)
            if (!before.count(p)) added.push_back(p);
        EXPECT_EQ(added.size(), 1u) << "position " << m - 1;
        if (added.size() == 1) order[m - 1] = added.front();
        before = now;
    }
    return order;
}

bool Touching(Pixel A, Pixel B) {
    return std::abs(A.first - B.first) <= 1 && std::abs(A.second - B.second) <= 1;
}

// The path starts at the right end of the upper middle row (the top-right
// corner of a rectangle) and runs anti-clockwise, one touching pixel after
// another.
TEST(RasterStyledOutline, WalksTheWholeContourAntiClockwiseOnePixelAtATime) {
    struct Shape {
        const char* Name;
        Outline Draw;
        Pixel Start;
    };
    const std::vector<Shape> shapes{
        {"ellipse 13 x 13", [](auto& d, auto& p) { raster::DrawEllipse(d, {2, 2, 15, 15}, p); }, {14, 8}},
        {"ellipse 31 x 20", [](auto& d, auto& p) { raster::DrawEllipse(d, {4, 3, 35, 23}, p); }, {34, 12}},
        {"ellipse 9 x 40", [](auto& d, auto& p) { raster::DrawEllipse(d, {4, 3, 13, 43}, p); }, {12, 22}},
        {"round rect", [](auto& d, auto& p) { raster::DrawRoundRect(d, {1, 1, 41, 27}, 15, 9, p); }, {40, 5}},
        {"rectangle", [](auto& d, auto& p) { raster::DrawRectangle(d, {3, 4, 12, 10}, p); }, {11, 4}},
        {"flat ellipse", [](auto& d, auto& p) { raster::DrawEllipse(d, {1, 1, 61, 7}, p); }, {60, 3}},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.Name);
        const std::map<int, Pixel> order = ContourOrder(shape.Draw);
        ASSERT_GT(order.size(), 2u);
        EXPECT_EQ(order.at(0), shape.Start);
        EXPECT_LE(order.at(1).second, shape.Start.second);
        EXPECT_LE(order.at(1).first, shape.Start.first);
        Pixel previous = order.rbegin()->second;
        for (const auto& [position, pixel] : order) {
            EXPECT_TRUE(Touching(previous, pixel)) << "position " << position;
            previous = pixel;
        }
    }
}

// A wide LineTo painted row by row must set the same pixels as the stroke
// gathered into a coverage, each once (xor ink on a patterned plane shows
// a pixel painted twice), at every width, direction and clip.
TEST(RasterWideSegment, PaintsTheGatheredStrokesPixelsOnceAtEveryClip) {
    constexpr int kSide = 48;
    const auto plane = [] {
        std::vector<std::uint32_t> pixels(kSide * kSide);
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0xFFFFFF;
        return pixels;
    };
    const raster::Rop ink = raster::PenRop(TPenMode::pmXor, 0x5A3C96);
    std::mt19937 random(24);
    const auto coordinate = [&](int Lo, int Hi) { return std::uniform_int_distribution<int>(Lo, Hi)(random); };
    for (int trial = 0; trial < 4000; ++trial) {
        const int width = coordinate(2, 7);
        // Short segments (steps, points) and long ones, crossing the plane's edges.
        const int reach = trial % 3 == 0 ? 2 : 60;
        const raster::Point from{coordinate(-6, kSide + 6), coordinate(-6, kSide + 6)};
        const raster::Point to{from.X + coordinate(-reach, reach), from.Y + coordinate(-reach, reach)};
        raster::Box clip{0, 0, kSide, kSide};
        if (trial % 2 == 1) {
            clip.Left = coordinate(0, kSide / 2);
            clip.Top = coordinate(0, kSide / 2);
            clip.Right = coordinate(clip.Left, kSide);
            clip.Bottom = coordinate(clip.Top, kSide);
        }
        std::vector<std::uint32_t> rows = plane(), gathered = plane();
        raster::PaintWideSegment({rows.data(), kSide, clip}, from, to, width, ink);
        const raster::Device target{gathered.data(), kSide, clip};
        raster::WideStroke stroke(clip, width);
        const raster::Point ends[] = {from, to};
        stroke.AddPath(ends, false);
        stroke.Pixels().Paint(target, ink);
        ASSERT_EQ(rows, gathered) << "width " << width << " from " << from.X << "," << from.Y << " to " << to.X
                                  << "," << to.Y << " clip " << clip.Left << "," << clip.Top << "," << clip.Right
                                  << "," << clip.Bottom;
    }
}

// Each channel becomes (dest * (255 - a) + ink * a) / 255, rounded to
// nearest, whatever its neighbours hold; a mask wider than eight pixels
// with empty stretches leaves those pixels alone.
TEST(RasterBlendMask, EveryCoverageBlendsEachChannelRoundedToNearest) {
    const std::uint32_t colours[] = {0x000000, 0xFFFFFF, 0x123456, 0xFF00FF, 0x00FF00, 0x7F807F, 0x01FE80};
    for (std::uint32_t ink : colours)
        for (std::uint32_t dest : colours) {
            std::vector<std::uint8_t> coverage(256 + 16, 0);
            for (int a = 0; a < 256; ++a) coverage[static_cast<std::size_t>(a) + 8] = static_cast<std::uint8_t>(a);
            std::vector<std::uint32_t> pixels(coverage.size(), dest);
            const raster::Device target{pixels.data(), static_cast<raster::Coord>(pixels.size()),
                                        {0, 0, static_cast<raster::Coord>(pixels.size()), 1}};
            raster::BlendMask(target, 0, 0, static_cast<raster::Coord>(coverage.size()), 1, coverage.data(),
                              static_cast<raster::Coord>(coverage.size()), ink);
            for (std::size_t x = 0; x < pixels.size(); ++x) {
                const std::uint32_t a = coverage[x];
                std::uint32_t expected = 0;
                for (int shift = 0; shift < 24; shift += 8)
                    expected |= ((((dest >> shift) & 0xFF) * (255 - a) + ((ink >> shift) & 0xFF) * a + 127) / 255)
                                << shift;
                ASSERT_EQ(pixels[x], expected) << std::hex << "ink " << ink << " dest " << dest << std::dec
                                               << " coverage " << a;
            }
        }
}

// Masks of every width the blend groups differently, their rows a stride
// apart, clipped on either side: each pixel inside blends once by the
// rule, an uncovered one keeps its top byte, and nothing outside changes.
TEST(RasterBlendMask, EveryWidthBlendsEachPixelOnceInsideTheClip) {
    constexpr std::uint32_t ink = 0x2050F0, marked = 0xAB000000;
    const auto expected = [](std::uint32_t Dest, std::uint32_t A) {
        if (A == 0) return Dest;
        std::uint32_t out = 0;
        for (int shift = 0; shift < 24; shift += 8)
            out |= ((((Dest >> shift) & 0xFF) * (255 - A) + ((ink >> shift) & 0xFF) * A + 127) / 255) << shift;
        return out;
    };
    constexpr raster::Coord stride = 20, rows = 3, maskStride = 16;
    for (raster::Coord width = 1; width <= 13; ++width)
        for (const raster::Box clip : {raster::Box{0, 0, stride, rows}, raster::Box{3, 1, 9, rows}}) {
            std::vector<std::uint32_t> pixels(stride * rows);
            for (std::size_t i = 0; i < pixels.size(); ++i)
                pixels[i] = (i % 5 == 0 ? marked : 0) | static_cast<std::uint32_t>(i * 0x0B0907);
            const std::vector<std::uint32_t> before = pixels;
            std::vector<std::uint8_t> coverage(maskStride * rows);
            for (std::size_t i = 0; i < coverage.size(); ++i) coverage[i] = static_cast<std::uint8_t>(i % 3 == 0 ? 0 : i * 37);
            raster::BlendMask({pixels.data(), stride, clip}, 2, 0, width, rows, coverage.data(), maskStride, ink);
            for (raster::Coord y = 0; y < rows; ++y)
                for (raster::Coord x = 0; x < stride; ++x) {
                    const std::size_t i = static_cast<std::size_t>(y * stride + x);
                    const bool inside = x >= 2 && x < 2 + width && clip.Contains(x, y);
                    const std::uint32_t a = inside ? coverage[static_cast<std::size_t>(y * maskStride + x - 2)] : 0;
                    ASSERT_EQ(pixels[i], expected(before[i], a))
                        << "width " << width << " clip left " << clip.Left << " at " << x << "," << y;
                }
        }
}

}  // namespace

// A styled column is painted pixel by pixel, without gathering its runs:
// the same pixels as painting the runs of its walk, for every pattern, both
// ways, any length, ends beyond the clip, with and without the gaps filled,
// in a mode that reads the pixels.
TEST(RasterStyledColumn, PaintsTheRunsOfItsWalk) {
    const raster::DashPattern* patterns[] = {raster::DashOf(TPenStyle::psDot), raster::DashOf(TPenStyle::psDash),
                                             raster::DashOf(TPenStyle::psDashDot),
                                             raster::DashOf(TPenStyle::psDashDotDot)};
    const raster::DashPattern odd{{1, 5, 2, 7}, 4, 15};
    const auto board = [](TBitmap& Bitmap) {
        Bitmap.SetSize(7, 40);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 7; ++x) Bitmap.ScanLine(y)[x] = static_cast<std::uint32_t>(x * 40 + y) * 0x10203u;
        raster::Device device = raster::DeviceOf(*Bitmap.Canvas());
        device.Clip = {1, 3, 6, 35};
        return device;
    };
    for (const raster::DashPattern* pattern : {patterns[0], patterns[1], patterns[2], patterns[3], &odd})
        for (const std::optional<raster::Rop> gap : {std::optional<raster::Rop>(), std::optional(raster::CopyRop(0xABCDEF))})
            for (const int x : {0, 1, 3, 5, 6})
                for (int from = -30; from <= 70; from += 7)
                    for (int to = -30; to <= 70; to += 3) {
                        const raster::Stroke pen{raster::PenRop(TPenMode::pmXor, 0x00FF00), gap, 1, pattern, false};
                        const raster::Point ends[] = {{x, from}, {x, to}};
                        TBitmap painted, traced;
                        const raster::Device a = board(painted), b = board(traced);
                        raster::DrawLine(a, ends[0], ends[1], pen);
                        raster::PaintRuns(b, raster::TracePath(ends, false, b.Clip), pen);
                        for (int y = 0; y < 40; ++y)
                            for (int column = 0; column < 7; ++column)
                                ASSERT_EQ(painted.ScanLine(y)[column], traced.ScanLine(y)[column])
                                    << "pixel " << column << "," << y << " of " << x << "," << from << " -> " << to;
                    }
}

// A solid line one column across, steeper than a diagonal, is painted as
// two column runs: the same pixels as its walk, both ways across and up or
// down, ends beyond the clip included.
TEST(RasterSolidLine, OneColumnAcrossPaintsItsWalk) {
    const auto board = [](TBitmap& Bitmap) {
        Bitmap.SetSize(8, 60);
        raster::Device device = raster::DeviceOf(*Bitmap.Canvas());
        device.Clip = {1, 5, 7, 50};
        return device;
    };
    for (const int x : {0, 1, 3, 6, 7})
        for (const int dx : {-1, 1})
            for (int from = -10; from <= 65; from += 5)
                for (int dy = -45; dy <= 45; ++dy) {
                    const raster::Stroke pen{raster::PenRop(TPenMode::pmXor, 0x00FF00), std::nullopt, 1, nullptr, false};
                    const raster::Point ends[] = {{x, from}, {x + dx, from + dy}};
                    TBitmap painted, walked;
                    const raster::Device a = board(painted), b = board(walked);
                    raster::DrawLine(a, ends[0], ends[1], pen);
                    raster::PaintRuns(b, raster::TracePath(ends, false, b.Clip), pen);
                    for (int y = 0; y < 60; ++y)
                        for (int column = 0; column < 8; ++column)
                            ASSERT_EQ(painted.ScanLine(y)[column], walked.ScanLine(y)[column])
                                << "pixel " << column << "," << y << " of " << x << "," << from << " by " << dx << "," << dy;
                }
}
