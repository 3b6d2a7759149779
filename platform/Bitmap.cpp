// TBitmap core: a white-initialised plane of pixel words with a canvas
// bound to all of it. Files (BMP/PNG) are in BitmapFiles.cpp.

#include <algorithm>
#include <atomic>
#include <cwchar>
#include <utility>

#include "platform/Graphics.hpp"

namespace {
constexpr std::uint32_t kWhitePixel = 0xFFFFFF;

std::atomic<std::int64_t> gPixelsInAll{0};

// Count more pixels held by bitmaps (fewer when negative), refused beyond
// what all of them may hold.
void TakePixels(std::int64_t Count) {
    if (Count > 0 && gPixelsInAll.load() + Count > kMaxPixelsInAll)
        throw EOutOfResources("bitmaps: " + std::to_string(Count) + " pixels more would be more than all pictures may hold (" +
                              std::to_string(kMaxPixelsInAll) + " pixels)");
    gPixelsInAll += Count;
}

std::int64_t Size(const std::vector<std::uint32_t>& Pixels) { return static_cast<std::int64_t>(Pixels.size()); }
}  // namespace

bool FitsBitmapLimits(std::int64_t Width, std::int64_t Height) {
    Width = std::max<std::int64_t>(Width, 0);
    Height = std::max<std::int64_t>(Height, 0);
    return Width <= kMaxBitmapSide && Height <= kMaxBitmapSide && Width * Height <= kMaxBitmapPixels;
}

TSize FitToBitmapLimits(std::int64_t Width, std::int64_t Height) {
    const std::int64_t width = std::clamp<std::int64_t>(Width, 0, kMaxBitmapSide);
    const std::int64_t tallest = width == 0 ? kMaxBitmapSide : std::min<std::int64_t>(kMaxBitmapSide, kMaxBitmapPixels / width);
    return {static_cast<std::int32_t>(width), static_cast<std::int32_t>(std::clamp<std::int64_t>(Height, 0, tallest))};
}

void CheckBitmapLimits(const String& What, std::int64_t Width, std::int64_t Height) {
    if (FitsBitmapLimits(Width, Height)) return;
    throw EOutOfResources(What + ": " + std::to_string(Width) + " x " + std::to_string(Height) +
                          " pixels is more than a picture can hold (" + std::to_string(kMaxBitmapSide) +
                          " a side, " + std::to_string(kMaxBitmapPixels) + " in all)");
}

TBitmap::TBitmap() : FCanvas(std::make_unique<TCanvas>()) {
    Rebind();
}

TBitmap::~TBitmap() {
    TakePixels(-Size(FPixels));
}

void TBitmap::Assign(TPersistent* Source) {
    if (!Source) return SetSize(0, 0);
    auto* bitmap = dynamic_cast<TBitmap*>(Source);
    if (!bitmap) return TPersistent::Assign(Source);
    if (bitmap == this) return;
    bitmap->Store();
    TakePixels(Size(bitmap->FPixels) - Size(FPixels));
    FPixels = bitmap->FPixels;
    FWidth = bitmap->FWidth;
    FHeight = bitmap->FHeight;
    FStored = true;
    Rebind();
}

void TBitmap::SetWidth(int Value) {
    SetSize(Value, FHeight);
}

void TBitmap::SetHeight(int Value) {
    SetSize(FWidth, Value);
}

void TBitmap::SetSize(int AWidth, int AHeight) {
    AWidth = std::max(AWidth, 0);
    AHeight = std::max(AHeight, 0);
    if (AWidth == FWidth && AHeight == FHeight) return;
    CheckBitmapLimits("bitmap", AWidth, AHeight);
    if (!FStored) {
        FWidth = AWidth;
        FHeight = AHeight;
        return;
    }
    std::vector<std::uint32_t> pixels = WhitePixels(AWidth, AHeight, Size(FPixels));
    const int keepWidth = std::min(AWidth, FWidth);
    for (int y = 0; y < std::min(AHeight, FHeight); ++y)
        std::copy_n(FPixels.begin() + static_cast<std::ptrdiff_t>(y) * FWidth, keepWidth,
                    pixels.begin() + static_cast<std::ptrdiff_t>(y) * AWidth);
    FPixels.swap(pixels);
    FWidth = AWidth;
    FHeight = AHeight;
    Rebind();
}

TCanvas* TBitmap::Canvas() const {
    Store();
    return FCanvas.get();
}

std::uint32_t* TBitmap::ScanLine(int Y) {
    // Casting const away is valid because this overload runs on a non-const bitmap.
    return const_cast<std::uint32_t*>(std::as_const(*this).ScanLine(Y));
}

const std::uint32_t* TBitmap::ScanLine(int Y) const {
    if (Y < 0 || Y >= FHeight) throw EInvalidGraphic("Scan line index out of range");
    Store();
    return FPixels.data() + static_cast<std::ptrdiff_t>(Y) * FWidth;
}

TSurface TBitmap::Surface() {
    Store();
    return {FPixels.data(), FWidth, FHeight};
}

std::vector<std::uint32_t> TBitmap::WhitePixels(int AWidth, int AHeight, std::int64_t Replaced) {
    const std::int64_t more = std::int64_t{AWidth} * AHeight - Replaced;
    TakePixels(more);
    std::vector<std::uint32_t> pixels;
    try {
        pixels.resize(static_cast<std::size_t>(AWidth) * static_cast<std::size_t>(AHeight));
    } catch (...) {
        TakePixels(-more);
        throw;
    }
    // The C library's fill of 32-bit words takes the widest stores.
    static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));
    std::wmemset(reinterpret_cast<wchar_t*>(pixels.data()), static_cast<wchar_t>(kWhitePixel), pixels.size());
    return pixels;
}

void TBitmap::Store() const {
    if (FStored) return;
    FPixels = WhitePixels(FWidth, FHeight, 0);
    FStored = true;
    Rebind();
}

void TBitmap::Rebind() const {
    FCanvas->Bind({FPixels.data(), FWidth, FHeight}, {0, 0}, Rect(0, 0, FWidth, FHeight));
}
