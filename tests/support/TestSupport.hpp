#pragma once
// Pixel assertions shared by the tests.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/Graphics.hpp"

// Rectangles print as (left, top, right, bottom).
void PrintTo(const TRect& Rect, std::ostream* Os);

// Colour names print as "clRed", other colours as 0xBBGGRR.
std::string ColorName(TColor Color);

// The colour at (X, Y) of the bitmap is Expected.
::testing::AssertionResult PixelIs(const TBitmap& Bitmap, int X, int Y, TColor Expected);
// Every pixel of Area (right and bottom exclusive) is Expected.
::testing::AssertionResult FilledWith(const TBitmap& Bitmap, const TRect& Area, TColor Expected);

#define ExpectPixel(bitmap, x, y, colour) EXPECT_TRUE(PixelIs((bitmap), (x), (y), (colour)))
#define ExpectFilled(bitmap, rect, colour) EXPECT_TRUE(FilledWith((bitmap), (rect), (colour)))

// Renders the bitmap as text, one character per pixel, using the legend
// (colour -> character; '?' for others): handy in failure messages.
std::string Picture(const TBitmap& Bitmap, const std::vector<std::pair<TColor, char>>& Legend);

// A fresh path under the build tree for files a test writes.
std::string TempPath(const std::string& Name);
