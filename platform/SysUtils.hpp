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

// A decimal number at the start of Text: an optional sign, digits with an
// optional "." and fraction digits (digits on at least one side), and an
// optional exponent ("E" or "e", an optional sign, digits). The point is "."
// whatever the locale; there are no blanks and no thousands separators.
template <class T>
struct TDecimal {
    std::size_t Length = 0;  // of the longest such number at the start; 0: none
    T Value = 0;             // nearest T; beyond its range +-infinity, below it +-0
};
template <class T>
TDecimal<T> ScanDecimal(std::string_view Text);
extern template TDecimal<float> ScanDecimal<float>(std::string_view);
extern template TDecimal<double> ScanDecimal<double>(std::string_view);

// The shortest text that ScanDecimal reads back as the same value
// ("0.1", "100", "1e+20"); finite values only.
String FloatToShortest(double Value);
String FloatToShortest(float Value);

// Equal but for the case of ASCII letters, as identifiers compare.
bool SameText(std::string_view A, std::string_view B);
