#pragma once
// Binary raster operations. With the source colour fixed, every bitwise
// function of (source, destination) reduces to (destination & And) ^ Xor,
// so a span is painted branch-free whatever the mode.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/Graphics.hpp"

namespace raster {

constexpr std::uint32_t kRgbMask = 0xFFFFFFu;

struct Rop {
    std::uint32_t And = 0;
    std::uint32_t Xor = 0;
    std::uint32_t Apply(std::uint32_t Dest) const { return (Dest & And) ^ Xor; }
};

// The pen mode applied with Color (a pixel word).
Rop PenRop(TPenMode Mode, std::uint32_t Color);
// Plain copy of Color.
inline Rop CopyRop(std::uint32_t Color) { return {0, Color & kRgbMask}; }

// Count copies of Value: the C library's fill of 32-bit words, which picks
// the widest stores the processor has.
void FillWords(std::uint32_t* Pixels, std::size_t Count, std::uint32_t Value);

// Inline: most spans of lines and outlines are a few pixels long, where a
// call costs more than the painting.
inline void PaintSpan(std::uint32_t* Pixels, std::size_t Count, Rop Op) {
    if (Op.And == 0) {
        // Plain colour: stores only, no wait for the old pixels; four at a
        // time, the last four ending at the span's end.
        if (Count >= 32) return FillWords(Pixels, Count, Op.Xor);
        if (Count < 4) {
            for (std::size_t i = 0; i < Count; ++i) Pixels[i] = Op.Xor;
            return;
        }
        typedef std::uint32_t Four __attribute__((vector_size(16)));
        const Four four = {Op.Xor, Op.Xor, Op.Xor, Op.Xor};
        for (std::size_t i = 0; i + 4 < Count; i += 4) std::memcpy(Pixels + i, &four, sizeof four);
        std::memcpy(Pixels + Count - 4, &four, sizeof four);
        return;
    }
    // Blocks of eight let the compiler use vector stores.
    std::size_t i = 0;
    for (; i + 8 <= Count; i += 8)
        for (std::size_t j = i; j < i + 8; ++j) Pixels[j] = Op.Apply(Pixels[j]);
    for (; i < Count; ++i) Pixels[i] = Op.Apply(Pixels[i]);
}

// A copy mode as a truth table over (source, destination) bits.
struct BlitRop {
    std::uint32_t SrcDst = 0;    // result where source 1, dest 1
    std::uint32_t SrcNoDst = 0;  // source 1, dest 0
    std::uint32_t NoSrcDst = 0;  // source 0, dest 1
    std::uint32_t Neither = 0;   // source 0, dest 0
    bool IsCopy = false;
    std::uint32_t Apply(std::uint32_t Src, std::uint32_t Dest) const {
        return ((Src & Dest & SrcDst) | (Src & ~Dest & SrcNoDst) | (~Src & Dest & NoSrcDst) |
                (~Src & ~Dest & Neither)) & kRgbMask;
    }
};

BlitRop CopyModeRop(TCopyMode Mode);

}  // namespace raster
