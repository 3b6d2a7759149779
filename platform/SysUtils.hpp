#pragma once
// Integer/text conversions with the platform's syntax.

#include <cstdint>
#include <string_view>

#include "platform/Classes.hpp"

String IntToStr(std::int64_t Value);

// Leading blanks, then an optional sign and decimal digits, or a
// hexadecimal number introduced by "$", "x", "X" or "0x"; 32-bit range.
// Anything else raises EConvertError ("'TEXT' is not a valid integer value").
int StrToInt(const String& S);
// The same syntax; returns false instead of raising.
bool TryStrToInt(const String& S, int& Value);

// Equal but for the case of ASCII letters, as identifiers compare.
bool SameText(std::string_view A, std::string_view B);
