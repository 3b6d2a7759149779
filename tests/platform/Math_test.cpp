/*
 * Pins down how the rounding, truncating and dividing helpers treat ties, signs, range limits and
 * faults. Hand-picked values come first; then Trunc and Round run over a large set of edge and
 * random values against references built on the standard library. For that comparison a thrown
 * EInvalidOp and an out-of-range reference both become an empty optional, so results and faults
 * are checked by one equality.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>

#include "platform/Math.hpp"

namespace {
// One past INT64_MAX, while its negative is exactly INT64_MIN. The limit tests need a 64-bit
// mantissa, which still holds TwoTo63 - 0.5 exactly.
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
    // Truncation drops the fraction before the range matters, so half below the limit still fits.
    // Rounding the tie at TwoTo63 - 1.5 picks the even INT64_MAX - 1.
    EXPECT_EQ(Trunc(TwoTo63 - 0.5L), INT64_MAX);
    EXPECT_EQ(Trunc(-TwoTo63 + 0.5L), INT64_MIN + 1);
    EXPECT_EQ(Round(TwoTo63 - 1.5L), INT64_MAX - 1);
    for (Extended bad : {TwoTo63, -TwoTo63 - 1, NaN, Inf, -Inf, 1e30L}) {
        EXPECT_THROW(Trunc(bad), EInvalidOp) << bad;
        EXPECT_THROW(Round(bad), EInvalidOp) << bad;
    }
    // The same value that Trunc accepts faults here: the tie goes to the even neighbour, 2^63,
    // which no longer fits.
    EXPECT_THROW(Round(TwoTo63 - 0.5L), EInvalidOp);
}

TEST(FDiv, DividesAndFaultsLikeTheFloatingPointUnit) {
    EXPECT_EQ(FDiv(1, 4), 0.25L);
    EXPECT_EQ(FDiv(-3, 2), -1.5L);
    EXPECT_THROW(FDiv(1, 0), EZeroDivide);
    EXPECT_THROW(FDiv(-1, 0), EZeroDivide);
    // Zero over zero is an invalid operation, not a division by zero.
    EXPECT_THROW(FDiv(0, 0), EInvalidOp);
    EXPECT_THROW(FDiv(std::numeric_limits<Extended>::max(), 0.5L), EOverflow);
    EXPECT_THROW(FDiv(1, 0), EMathError);
}

TEST(DivMod, TruncateTowardZeroAndFaultOnZero) {
    EXPECT_EQ(Div(7, 2), 3);
    EXPECT_EQ(Div(-7, 2), -3);
    // The remainder takes the dividend's sign: -7 = -3 * 2 - 1.
    EXPECT_EQ(Mod(-7, 2), -1);
    EXPECT_EQ(Mod(7, -2), 1);
    // The quotient 2^63 does not fit, so Div faults below, yet the remainder is a plain 0.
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
    EXPECT_EQ(MulDiv(-1, 1, 2), -1);
    EXPECT_EQ(MulDiv(3, 1, -2), -2);
    EXPECT_EQ(MulDiv(1, 1, 3), 0);
    EXPECT_EQ(MulDiv(INT32_MAX, INT32_MAX, INT32_MAX), INT32_MAX);
    // Failure shares its value with a genuine result, as MulDiv(-1, 1, 2) above shows, so a caller
    // cannot tell them apart by the result alone.
    EXPECT_EQ(MulDiv(5, 7, 0), -1);
    EXPECT_EQ(MulDiv(INT32_MAX, 2, 1), -1);
}

namespace {

// The conversions as the floating-point unit makes them, mode switches and all.
std::optional<std::int64_t> ReferenceInt64(Extended Integral) {
    // The range is checked before the cast, which is undefined outside it. NaN needs its own test
    // because it fails both comparisons.
    if (std::isnan(Integral) || Integral < -TwoTo63 || Integral >= TwoTo63) return std::nullopt;
    return static_cast<std::int64_t>(Integral);
}
// std::round sends ties away from zero; an odd result is then moved one back: 2.5 gives 3, then 2,
// while 3.5 stays at 4.
Extended ReferenceHalfEven(Extended X) {
    const Extended away = std::round(X);
    if (std::fabs(X - std::trunc(X)) == 0.5L && std::fmod(away, 2.0L) != 0) return away - std::copysign(1.0L, X);
    return away;
}
// Only EInvalidOp counts as a fault; another exception type would escape and fail the test.
template <class F>
std::optional<std::int64_t> Outcome(F Convert, Extended X) {
    try {
        return Convert(X);
    } catch (const EInvalidOp&) {
        return std::nullopt;
    }
}
// Relies on the little-endian 80-bit layout: eight mantissa bytes, then two for sign and exponent,
// with any padding left zero.
Extended FromBits(std::uint64_t Mantissa, std::uint16_t SignAndExponent) {
    Extended x = 0;
    unsigned char bytes[sizeof x] = {};
    std::memcpy(bytes, &Mantissa, 8);
    std::memcpy(bytes + 8, &SignAndExponent, 2);
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

}  // namespace

TEST(TruncAndRound, AgreeWithTheFloatingPointUnitEverywhere) {
    std::vector<Extended> values = {0.0L, -0.0L, 0.5L, -0.5L, 1.5L, -2.5L, TwoTo63, -TwoTo63, TwoTo63 - 1,
                                    -TwoTo63 - 1, TwoTo63 - 0.5L, -TwoTo63 + 0.5L, NaN, Inf, -Inf,
                                    std::numeric_limits<Extended>::denorm_min(), std::numeric_limits<Extended>::max(),
                                    std::numeric_limits<Extended>::min(), 0x1p53L, -0x1p53L, 0x1p53L - 0.5L,
                                    -0x1p53L + 0.5L, 0x1p53L + 1, 0x1p52L + 0.5L, -0x1p52L - 0.5L};
    std::mt19937_64 random(11);
    for (int i = 0; i < 200000; ++i) {
        // Exponents around the integer range, where the cases lie, and
        // halves and near-halves of every size.
        const auto exponent = static_cast<std::uint16_t>(16383 + std::uniform_int_distribution<int>(-70, 70)(random));
        // This format stores the leading one explicitly; without it, a number with a nonzero
        // exponent would be an invalid encoding.
        const std::uint64_t mantissa = random() | (std::uint64_t{1} << 63);
        const auto sign = static_cast<std::uint16_t>(random() % 2 ? 0x8000 : 0);
        values.push_back(FromBits(mantissa, exponent | sign));
        // Turns each random value into two ties where the precision allows: 6.3 adds 6.5 and 5.5,
        // which both round to 6.
        const Extended whole = std::trunc(values.back());
        values.push_back(whole + 0.5L);
        values.push_back(whole - 0.5L);
    }
    for (const Extended x : values) {
        ASSERT_EQ(Outcome(Trunc, x), ReferenceInt64(std::trunc(x))) << x;
        ASSERT_EQ(Outcome(Round, x), ReferenceInt64(ReferenceHalfEven(x))) << x;
    }
}
