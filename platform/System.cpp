#include "platform/System.hpp"

std::uint32_t RandSeed = 0;

int Random(int Range) {
    RandSeed = RandSeed * 134775813u + 1u;
    // The seed advances even for an empty range, so one call always costs
    // one step of the sequence.
    if (Range <= 0) return 0;
    return static_cast<int>((std::uint64_t{RandSeed} * static_cast<std::uint32_t>(Range)) >> 32);
}
