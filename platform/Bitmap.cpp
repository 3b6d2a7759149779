// TBitmap core: a white-initialised plane of pixel words with a canvas
// bound to all of it. Files (BMP/PNG) are in BitmapFiles.cpp.

#include <algorithm>
#include <utility>

#include "platform/Graphics.hpp"

namespace {
// All three colour bytes at their maximum; the top byte stays zero.
constexpr std::uint32_t kWhitePixel = 0xFFFFFF;
}

TBitmap::TBitmap() : FCanvas(std::make_unique<TCanvas>()) {
    Rebind();
}

TBitmap::~TBitmap() = default;

void TBitmap::Assign(TPersistent* Source) {
    // A null source empties the bitmap.
    if (!Source) return SetSize(0, 0);
    auto* bitmap = dynamic_cast<TBitmap*>(Source);
    if (!bitmap) return TPersistent::Assign(Source);
    if (bitmap == this) return;
    // The pixels are copied, so later drawing on either bitmap leaves the other alone.
    FPixels = bitmap->FPixels;
    FWidth = bitmap->FWidth;
    FHeight = bitmap->FHeight;
    Rebind();
}

void TBitmap::SetWidth(int Value) {
    SetSize(Value, FHeight);
}

void TBitmap::SetHeight(int Value) {
    SetSize(FWidth, Value);
}

// Keeps the top-left part common to both sizes and leaves the rest white: going from 2 x 2 to 3 x
// 1 keeps two pixels. Negative sizes count as 0.
void TBitmap::SetSize(int AWidth, int AHeight) {
    AWidth = std::max(AWidth, 0);
    AHeight = std::max(AHeight, 0);
    if (AWidth == FWidth && AHeight == FHeight) return;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(AWidth) * static_cast<std::size_t>(AHeight),
                                      kWhitePixel);
    const int keepWidth = std::min(AWidth, FWidth);
    for (int y = 0; y < std::min(AHeight, FHeight); ++y)
        std::copy_n(FPixels.begin() + static_cast<std::ptrdiff_t>(y) * FWidth, keepWidth,
                    pixels.begin() + static_cast<std::ptrdiff_t>(y) * AWidth);
    FPixels.swap(pixels);
    FWidth = AWidth;
    FHeight = AHeight;
    Rebind();
}

std::uint32_t* TBitmap::ScanLine(int Y) {
    // Casting const away is valid because this overload runs on a non-const bitmap.
    return const_cast<std::uint32_t*>(std::as_const(*this).ScanLine(Y));
}

const std::uint32_t* TBitmap::ScanLine(int Y) const {
    if (Y < 0 || Y >= FHeight) throw EInvalidGraphic("Scan line index out of range");
    return FPixels.data() + static_cast<std::ptrdiff_t>(Y) * FWidth;
}

TSurface TBitmap::Surface() {
    return {FPixels.data(), FWidth, FHeight};
}

// Has to follow every change of storage or size, or the canvas would go on drawing through the old
// pixel pointer.
void TBitmap::Rebind() {
    FCanvas->Bind(Surface(), {0, 0}, Rect(0, 0, FWidth, FHeight));
}
