#pragma once
// Pixel assertions shared by the tests.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Graphics.hpp"

// Rectangles print as (left, top, right, bottom).
void PrintTo(const TRect& Rect, std::ostream* Os);

// Colour names print as "clRed", other colours as 0xBBGGRR.
std::string ColorName(TColor Color);

// The colour at (X, Y) of the bitmap is Expected.
::testing::AssertionResult PixelIs(const TBitmap& Bitmap, int X, int Y, TColor Expected);
// Every pixel of Area (right and bottom exclusive) is Expected.
::testing::AssertionResult FilledWith(const TBitmap& Bitmap, const TRect& Area, TColor Expected);

// Both bitmaps have the same size and the same pixel words (the first
// difference is named).
::testing::AssertionResult SamePixels(const TBitmap& Actual, const TBitmap& Expected);

#define ExpectPixel(bitmap, x, y, colour) EXPECT_TRUE(PixelIs((bitmap), (x), (y), (colour)))
#define ExpectFilled(bitmap, rect, colour) EXPECT_TRUE(FilledWith((bitmap), (rect), (colour)))

// Colours and the letters that stand for them when a test reads a picture.
using TLegend = std::vector<std::pair<TColor, char>>;
// The letter of Color in Legend; '?' for a colour it does not name.
char LetterOf(TColor Color, const TLegend& Legend);
// Where the letter changes along Count pixels (At(I) is pixel I):
// "0:-,1:s,3:G,115:Y" reads grey at 0, silver from 1, lime from 3, ...
std::string Runs(int Count, const std::function<TColor(int)>& At, const TLegend& Legend);

// Renders the bitmap as text, one character per pixel, using the legend
// (colour -> character; '?' for others): handy in failure messages.
std::string Picture(const TBitmap& Bitmap, const TLegend& Legend);

// A PNG file as a bitmap (a test failure and an empty bitmap when it cannot be read).
std::unique_ptr<TBitmap> ReadPng(const std::string& File);
// The picture shows something: it has pixels, and not all of one colour.
::testing::AssertionResult NotBlank(const TBitmap& Bitmap);

// A fresh path under the build tree for files a test writes.
std::string TempPath(const std::string& Name);

// While it lives, no file this process writes grows beyond Bytes: a write
// past that fails (EFBIG) as on a full disk, instead of raising SIGXFSZ.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t Bytes);
    ~TFileSizeLimit();
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit FOld{};
    void (*FOldHandler)(int) = nullptr;
};

// The whole contents of a file ("" when it cannot be read).
std::string FileContents(const std::string& Path);
