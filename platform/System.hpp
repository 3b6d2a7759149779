#pragma once
// The platform's pseudo-random generator.

#include <cstdint>

// State of the 32-bit linear congruential generator; starts at 0.
extern std::uint32_t RandSeed;

// Advances RandSeed and returns an integer in 0 .. Range - 1
// (0 for Range <= 0).
int Random(int Range);
