#pragma once
// Checked arithmetic as the platform's floating-point unit and integer
// division behave: "extended" is long double, and the faults that would
// raise a math exception there raise one here.

#include <cstdint>

#include "platform/Classes.hpp"

using Extended = long double;

// Cuts toward zero; NaN or a result outside 64-bit range raises EInvalidOp.
std::int64_t Trunc(Extended X);
// Nearest integer, halves to the even neighbour; faults as Trunc.
std::int64_t Round(Extended X);
// Floating-point division: X / 0 raises EZeroDivide (0 / 0 raises EInvalidOp).
Extended FDiv(Extended X, Extended Y);
// Integer division truncating toward zero; Y = 0 raises EDivByZero.
std::int64_t Div(std::int64_t X, std::int64_t Y);
// Remainder with the sign of X; Y = 0 raises EDivByZero.
std::int64_t Mod(std::int64_t X, std::int64_t Y);
// Round(X * Y / Z) in 64 bits with halves away from zero, as MulDiv does;
// Z = 0 gives -1.
int MulDiv(int X, int Y, int Z);
