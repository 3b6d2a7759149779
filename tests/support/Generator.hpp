#pragma once
// The platform's random generator from its start value, as the demo (which
// never seeds it) draws from it.

#include <cstdint>

class TGenerator {
public:
    int Random(int Range) {
        FSeed = FSeed * 134775813u + 1;
        return static_cast<int>((std::uint64_t{FSeed} * static_cast<std::uint64_t>(Range)) >> 32);
    }

private:
    std::uint32_t FSeed = 0;
};
