#include "platform/Math.hpp"

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <sstream>

namespace {

String Show(Extended X) {
    std::ostringstream out;
    out.precision(std::numeric_limits<Extended>::digits10);
    out << X;
    return out.str();
}

[[noreturn]] void OutsideInt64(Extended X, const char* Operation) {
    throw EInvalidOp(String("Invalid floating point operation: ") + Operation + "(" + Show(X) +
                     ") is outside the Int64 range");
}

// An extended value taken apart: |X| = Mantissa * 2^Shift. Reading the bits
// leaves the floating-point unit alone: converting an extended value to an
// integer the usual way switches its rounding mode (twice per conversion,
// and std::trunc twice more), which costs more than the arithmetic.
struct TParts {
    std::uint64_t Mantissa = 0;
    int Shift = 0;
    bool Negative = false;
    bool Finite = true;
};

TParts Decompose(Extended X) {
    static_assert(std::numeric_limits<Extended>::digits == 64, "extended is the 80-bit format");
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &X, sizeof X);
    TParts parts;
    std::memcpy(&parts.Mantissa, bytes, 8);
    std::uint16_t signAndExponent = 0;
    std::memcpy(&signAndExponent, bytes + 8, 2);
    const int exponent = signAndExponent & 0x7FFF;
    parts.Negative = (signAndExponent & 0x8000) != 0;
    parts.Finite = exponent != 0x7FFF;
    // Denormals (exponent 0) have the scale of exponent 1.
    parts.Shift = (exponent == 0 ? 1 : exponent) - 16383 - 63;
    return parts;
}

// The signed value of Magnitude, faulting outside the Int64 range.
std::int64_t Signed(std::uint64_t Magnitude, bool Negative, Extended X, const char* Operation) {
    constexpr std::uint64_t limit = std::uint64_t{1} << 63;
    if (Negative ? Magnitude > limit : Magnitude >= limit) OutsideInt64(X, Operation);
    return Negative ? static_cast<std::int64_t>(0 - Magnitude) : static_cast<std::int64_t>(Magnitude);
}

// The whole part of Parts' magnitude and whether its fraction is below, at
// or above one half (-1, 0, 1), or none when the magnitude is 2^64 or more.
struct TWholePart {
    std::uint64_t Whole = 0;
    int Half = -1;
};

std::optional<TWholePart> WholePart(const TParts& Parts) {
    if (Parts.Shift >= 0) {
        // A normal mantissa holds its top bit: shifted further, 2^64 or more.
        if (Parts.Shift > 0 && Parts.Mantissa != 0) return std::nullopt;
        return TWholePart{Parts.Mantissa, -1};
    }
    if (Parts.Shift < -64) return TWholePart{0, -1};
    const int bits = -Parts.Shift;  // 1 .. 64 fraction bits
    const std::uint64_t whole = bits == 64 ? 0 : Parts.Mantissa >> bits;
    const std::uint64_t fraction = bits == 64 ? Parts.Mantissa : Parts.Mantissa & ((std::uint64_t{1} << bits) - 1);
    const std::uint64_t half = std::uint64_t{1} << (bits - 1);
    return TWholePart{whole, fraction < half ? -1 : fraction == half ? 0 : 1};
}

// Below 2^53 in magnitude, where nearly every value lies: 1.5 * 2^63 added
// leaves a sum whose last bit is worth one, so the sum less that is X
// rounded to a whole number, stepped back toward zero where it went past
// X; a whole number that size converts exactly through a double. All in
// registers: taking the value apart goes through memory, which the
// processor forwards slowly from the 10-byte store.
std::optional<std::int64_t> SmallTrunc(Extended X) {
    constexpr Extended Shifter = 0x1.8p63L;
    if (!(std::fabs(X) < 0x1p53L)) return std::nullopt;
    Extended whole = (X + Shifter) - Shifter;
    if (X >= 0 ? whole > X : whole < X) whole += X >= 0 ? -1 : 1;
    return static_cast<std::int64_t>(static_cast<double>(whole));
}

}  // namespace

std::int64_t Trunc(Extended X) {
    if (const auto small = SmallTrunc(X)) return *small;
    const TParts parts = Decompose(X);
    const auto whole = parts.Finite ? WholePart(parts) : std::nullopt;
    if (!whole) OutsideInt64(X, "Trunc");
    return Signed(whole->Whole, parts.Negative, X, "Trunc");
}

// Halves go to the even neighbour.
std::int64_t Round(Extended X) {
    const TParts parts = Decompose(X);
    const auto whole = parts.Finite ? WholePart(parts) : std::nullopt;
    if (!whole) OutsideInt64(X, "Round");
    std::uint64_t magnitude = whole->Whole;
    if (whole->Half > 0 || (whole->Half == 0 && magnitude % 2 == 1)) {
        if (magnitude == UINT64_MAX) OutsideInt64(X, "Round");
        ++magnitude;
    }
    return Signed(magnitude, parts.Negative, X, "Round");
}

Extended FDiv(Extended X, Extended Y) {
    if (Y == 0) {
        if (X == 0 || std::isnan(X)) throw EInvalidOp("Invalid floating point operation: 0 / 0");
        throw EZeroDivide("Floating point division by zero: " + Show(X) + " / 0");
    }
    const Extended quotient = X / Y;
    if (std::isinf(quotient) && std::isfinite(X))
        throw EOverflow("Floating point overflow: " + Show(X) + " / " + Show(Y));
    return quotient;
}

std::int64_t Div(std::int64_t X, std::int64_t Y) {
    if (Y == 0) throw EDivByZero("Division by zero: " + std::to_string(X) + " div 0");
    if (Y == -1 && X == std::numeric_limits<std::int64_t>::min())
        throw EIntOverflow("Integer overflow: " + std::to_string(X) + " div -1");
    return X / Y;
}

std::int64_t Mod(std::int64_t X, std::int64_t Y) {
    if (Y == 0) throw EDivByZero("Division by zero: " + std::to_string(X) + " mod 0");
    // Every value is a multiple of -1; X % -1 would overflow for the minimum.
    if (Y == -1) return 0;
    return X % Y;
}

int MulDiv(int X, int Y, int Z) {
    if (Z == 0) return -1;
    const std::int64_t product = std::int64_t{X} * Y;
    const std::int64_t divisor = Z;
    std::int64_t quotient = product / divisor;
    const std::int64_t remainder = product % divisor;
    // Halves go away from zero.
    if (2 * (remainder < 0 ? -remainder : remainder) >= (divisor < 0 ? -divisor : divisor))
        quotient += (product < 0) == (divisor < 0) ? 1 : -1;
    // The platform answers -1 when the result leaves its 32-bit range.
    if (quotient > INT32_MAX || quotient < -INT32_MAX) return -1;
    return static_cast<int>(quotient);
}
