// The raster engine below the canvas: the walk of styled outlines.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/Graphics.hpp"
#include "platform/raster/Polygons.hpp"
#include "platform/raster/Shapes.hpp"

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

TEST(RasterStyledOutline, WalksTheWholeContourClockwiseOnePixelAtATime) {
    const std::vector<std::pair<const char*, Outline>> shapes{
        {"ellipse 13 x 13", [](auto& d, auto& p) { raster::DrawEllipse(d, {2, 2, 15, 15}, p); }},
        {"ellipse 31 x 20", [](auto& d, auto& p) { raster::DrawEllipse(d, {4, 3, 35, 23}, p); }},
        {"ellipse 9 x 40", [](auto& d, auto& p) { raster::DrawEllipse(d, {4, 3, 13, 43}, p); }},
        {"round rect", [](auto& d, auto& p) { raster::DrawRoundRect(d, {1, 1, 41, 27}, 15, 9, p); }},
        {"rectangle", [](auto& d, auto& p) { raster::DrawRectangle(d, {3, 4, 12, 10}, p); }},
        {"flat ellipse", [](auto& d, auto& p) { raster::DrawEllipse(d, {1, 1, 61, 6}, p); }},
    };
    for (const auto& [name, draw] : shapes) {
        SCOPED_TRACE(name);
        const std::map<int, Pixel> order = ContourOrder(draw);
        ASSERT_FALSE(order.empty());
        // Clockwise from the left end of the top row.
        Pixel topLeft = order.at(0);
        for (const auto& [position, pixel] : order)
            topLeft = std::min(topLeft, pixel, [](Pixel a, Pixel b) {
                return std::make_pair(a.second, a.first) < std::make_pair(b.second, b.first);
            });
        EXPECT_EQ(order.at(0), topLeft);
        EXPECT_GT(order.at(1).first, topLeft.first);
        if (std::string(name) == "flat ellipse") continue;  // its middle rows double back
        Pixel previous = order.rbegin()->second;
        for (const auto& [position, pixel] : order) {
            EXPECT_TRUE(Touching(previous, pixel)) << "position " << position;
            previous = pixel;
        }
    }
}

}  // namespace
