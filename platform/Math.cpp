#include "platform/Math.hpp"

#include <cmath>
#include <limits>
#include <sstream>

namespace {

constexpr Extended TwoTo63 = 9223372036854775808.0L;

String Show(Extended X) {
    std::ostringstream out;
    out.precision(std::numeric_limits<Extended>::digits10);
    out << X;
    return out.str();
}

// An integral value converted to Int64, faulting outside its range.
std::int64_t CheckedInt64(Extended Integral, Extended Original, const char* Operation) {
    if (std::isnan(Integral) || Integral < -TwoTo63 || Integral >= TwoTo63)
        throw EInvalidOp(String("Invalid floating point operation: ") + Operation + "(" +
                         Show(Original) + ") is outside the Int64 range");
    return static_cast<std::int64_t>(Integral);
}

// Half-to-even without depending on the current rounding mode; X - trunc(X)
// is exact, so ties are seen exactly.
Extended RoundHalfEven(Extended X) {
    const Extended away = std::round(X);
    const bool tie = std::fabs(X - std::trunc(X)) == 0.5L;
    if (tie && std::fmod(away, 2.0L) != 0) return away - std::copysign(1.0L, X);
    return away;
}

}  // namespace

std::int64_t Trunc(Extended X) {
    return CheckedInt64(std::trunc(X), X, "Trunc");
}

std::int64_t Round(Extended X) {
    return CheckedInt64(RoundHalfEven(X), X, "Round");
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
