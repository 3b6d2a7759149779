#include "platform/raster/Rop.hpp"

#include <algorithm>
#include <array>
#include <cwchar>

namespace raster {

namespace {

// Result bits of f(pen, dest) for (pen, dest) = (0,0), (0,1), (1,0), (1,1).
struct TruthTable {
    bool F00, F01, F10, F11;
};

constexpr std::array<TruthTable, 16> kPenModes{{
    {0, 0, 0, 0},  // pmBlack
    {1, 1, 1, 1},  // pmWhite
    {0, 1, 0, 1},  // pmNop
    {1, 0, 1, 0},  // pmNot
    {0, 0, 1, 1},  // pmCopy
    {1, 1, 0, 0},  // pmNotCopy
    {1, 0, 1, 1},  // pmMergePenNot: pen | ~dest
    {0, 0, 1, 0},  // pmMaskPenNot: pen & ~dest
    {1, 1, 0, 1},  // pmMergeNotPen: ~pen | dest
    {0, 1, 0, 0},  // pmMaskNotPen: ~pen & dest
    {0, 1, 1, 1},  // pmMerge
    {1, 0, 0, 0},  // pmNotMerge
    {0, 0, 0, 1},  // pmMask
    {1, 1, 1, 0},  // pmNotMask
    {0, 1, 1, 0},  // pmXor
    {1, 0, 0, 1},  // pmNotXor
}};

constexpr std::uint32_t All(bool Bit) { return Bit ? kRgbMask : 0u; }

TruthTable CopyModeTable(TCopyMode Mode) {
    switch (Mode) {
        case TCopyMode::cmSrcCopy: return {0, 0, 1, 1};
        case TCopyMode::cmSrcInvert: return {0, 1, 1, 0};
        case TCopyMode::cmSrcAnd: return {0, 0, 0, 1};
        case TCopyMode::cmSrcPaint: return {0, 1, 1, 1};
        case TCopyMode::cmNotSrcCopy: return {1, 1, 0, 0};
        case TCopyMode::cmBlackness: return {0, 0, 0, 0};
        case TCopyMode::cmWhiteness: return {1, 1, 1, 1};
    }
    return {0, 0, 1, 1};
}

}  // namespace

Rop PenRop(TPenMode Mode, std::uint32_t Color) {
    const TruthTable t = kPenModes[static_cast<std::size_t>(Mode)];
    const std::uint32_t pen = Color & kRgbMask;
    const std::uint32_t notPen = ~Color & kRgbMask;
    // Per bit: dest passes through (possibly inverted) where f depends on it.
    return {(pen & All(t.F10 != t.F11)) | (notPen & All(t.F00 != t.F01)),
            (pen & All(t.F10)) | (notPen & All(t.F00))};
}

void FillWords(std::uint32_t* Pixels, std::size_t Count, std::uint32_t Value) {
    static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));
    std::wmemset(reinterpret_cast<wchar_t*>(Pixels), static_cast<wchar_t>(Value), Count);
}

BlitRop CopyModeRop(TCopyMode Mode) {
    const TruthTable t = CopyModeTable(Mode);
    return {All(t.F11), All(t.F10), All(t.F01), All(t.F00), Mode == TCopyMode::cmSrcCopy};
}

}  // namespace raster
