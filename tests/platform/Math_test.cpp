/*
 * Pins down the rounding, range and error behaviour of the platform's arithmetic functions, mostly
 * at values where a plain C++ operator would differ or be undefined. Extended needs a 64-bit
 * mantissa here: in a plain double, 2^63 - 1 would round up to 2^63 and the limit checks would
 * fail.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Math.hpp"

namespace {
constexpr Extended TwoTo63 = 9223372036854775808.0L;
const Extended NaN = std::numeric_limits<Extended>::quiet_NaN();
const Extended Inf = std::numeric_limits<Extended>::infinity();
}  // namespace

TEST(Round, TakesHalvesToTheEvenNeighbour) {
    const std::pair<Extended, std::int64_t> cases[] = {
        {0.5L, 0},   {1.5L, 2},   {2.5L, 2},   {3.5L, 4},  {-0.5L, 0}, {-1.5L, -2},
        {-2.5L, -2}, {0.49999999999999999L, 0}, {2.5000000001L, 3}, {-2.4999999L, -2},
        {1e18L + 0.5L, 1000000000000000000}, {1e18L + 1.5L, 1000000000000000002},
    };
    for (const auto& [x, expected] : cases) EXPECT_EQ(Round(x), expected) << "Round(" << x << ")";
}

TEST(Trunc, CutsTowardZero) {
    EXPECT_EQ(Trunc(2.9L), 2);
    EXPECT_EQ(Trunc(-2.9L), -2);
    EXPECT_EQ(Trunc(-0.1L), 0);
}

TEST(TruncAndRound, ReachTheInt64LimitsExactlyAndFaultBeyond) {
    EXPECT_EQ(Trunc(TwoTo63 - 1), INT64_MAX);
    EXPECT_EQ(Round(TwoTo63 - 1), INT64_MAX);
    EXPECT_EQ(Trunc(-TwoTo63), INT64_MIN);
    EXPECT_EQ(Round(-TwoTo63), INT64_MIN);
    // 2^63 - 0.5 lies above INT64_MAX but truncates to it, so the range check must look at the
    // truncated value.
    EXPECT_EQ(Trunc(TwoTo63 - 0.5L), INT64_MAX);
    EXPECT_EQ(Trunc(-TwoTo63 + 0.5L), INT64_MIN + 1);
    // A tie between INT64_MAX - 1 and INT64_MAX; the even one wins.
    EXPECT_EQ(Round(TwoTo63 - 1.5L), INT64_MAX - 1);
    for (Extended bad : {TwoTo63, -TwoTo63 - 1, NaN, Inf, -Inf, 1e30L}) {
        EXPECT_THROW(Trunc(bad), EInvalidOp) << bad;
        EXPECT_THROW(Round(bad), EInvalidOp) << bad;
    }
    // Here the even neighbour is 2^63 itself, which no longer fits, although Trunc accepts the
    // same argument.
    EXPECT_THROW(Round(TwoTo63 - 0.5L), EInvalidOp);
}

TEST(FDiv, DividesAndFaultsLikeTheFloatingPointUnit) {
    EXPECT_EQ(FDiv(1, 4), 0.25L);
    EXPECT_EQ(FDiv(-3, 2), -1.5L);
    EXPECT_THROW(FDiv(1, 0), EZeroDivide);
    EXPECT_THROW(FDiv(-1, 0), EZeroDivide);
    EXPECT_THROW(FDiv(0, 0), EInvalidOp);
    EXPECT_THROW(FDiv(std::numeric_limits<Extended>::max(), 0.5L), EOverflow);
    // EXPECT_THROW accepts derived types, so this shows that a zero divide can be caught as
    // EMathError.
    EXPECT_THROW(FDiv(1, 0), EMathError);
}

TEST(DivMod, TruncateTowardZeroAndFaultOnZero) {
    EXPECT_EQ(Div(7, 2), 3);
    EXPECT_EQ(Div(-7, 2), -3);
    EXPECT_EQ(Mod(-7, 2), -1);
    EXPECT_EQ(Mod(7, -2), 1);
    // The built-in % is undefined for this pair, so Mod needs its own answer.
    EXPECT_EQ(Mod(INT64_MIN, -1), 0);
    EXPECT_EQ(Div(INT64_MIN, 1), INT64_MIN);
    EXPECT_THROW(Div(INT64_MIN, -1), EIntOverflow);
    EXPECT_THROW(Div(5, 0), EDivByZero);
    EXPECT_THROW(Mod(5, 0), EDivByZero);
}

TEST(MulDiv, RoundsHalvesAwayFromZeroAndSignalsFailureWithMinusOne) {
    EXPECT_EQ(MulDiv(8, 96, 72), 11);    // 10.67
    EXPECT_EQ(MulDiv(-11, 72, 96), -8);  // -8.25
    EXPECT_EQ(MulDiv(1, 1, 2), 1);
    // -0.5 rounds to -1, which is also the failure value: the result alone cannot tell the two
    // apart.
    EXPECT_EQ(MulDiv(-1, 1, 2), -1);
    EXPECT_EQ(MulDiv(3, 1, -2), -2);
    EXPECT_EQ(MulDiv(1, 1, 3), 0);
    // The product needs 64 bits before the division brings it back into range.
    EXPECT_EQ(MulDiv(INT32_MAX, INT32_MAX, INT32_MAX), INT32_MAX);
    EXPECT_EQ(MulDiv(5, 7, 0), -1);
    EXPECT_EQ(MulDiv(INT32_MAX, 2, 1), -1);
}
