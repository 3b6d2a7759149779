#include "platform/SysUtils.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <cstdint>
#include <optional>
#include <string_view>

String IntToStr(std::int64_t Value) {
    return std::to_string(Value);
}

namespace {

int DigitValue(char C) {
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    return 99;
}

// Digits in Base up to Limit; nothing else may follow them.
std::optional<std::uint64_t> ParseDigits(std::string_view Digits, unsigned Base, std::uint64_t Limit) {
    if (Digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : Digits) {
        const int digit = DigitValue(c);
        if (digit >= static_cast<int>(Base)) return std::nullopt;
        value = value * Base + static_cast<unsigned>(digit);
        if (value > Limit) return std::nullopt;
    }
    return value;
}

// Strips a hexadecimal prefix ("$", "x", "X", "0x", "0X") if there is one.
bool TakeHexPrefix(std::string_view& Text) {
    if (Text.starts_with('$') || Text.starts_with('x') || Text.starts_with('X')) {
        Text.remove_prefix(1);
        return true;
    }
    if (Text.size() >= 2 && Text[0] == '0' && (Text[1] == 'x' || Text[1] == 'X')) {
        Text.remove_prefix(2);
        return true;
    }
    return false;
}

// Decimal values keep to -2^31 .. 2^31-1. Hexadecimal digits are a 32-bit
// pattern (up to $FFFFFFFF, so "$FFFFFFFF" is -1) that a minus sign then
// negates with wrap-around, as the platform's conversion does.
std::optional<int> ParseInteger(std::string_view Text) {
    while (Text.starts_with(' ')) Text.remove_prefix(1);
    bool negative = false;
    if (Text.starts_with('+') || Text.starts_with('-')) {
        negative = Text[0] == '-';
        Text.remove_prefix(1);
    }
    if (TakeHexPrefix(Text)) {
        const auto bits = ParseDigits(Text, 16, UINT32_MAX);
        if (!bits) return std::nullopt;
        const std::uint32_t pattern = negative ? 0u - static_cast<std::uint32_t>(*bits)
                                               : static_cast<std::uint32_t>(*bits);
        return static_cast<int>(pattern);
    }
    const std::uint64_t limit = negative ? std::uint64_t{INT32_MAX} + 1 : std::uint64_t{INT32_MAX};
    const auto magnitude = ParseDigits(Text, 10, limit);
    if (!magnitude) return std::nullopt;
    const auto signedMagnitude = static_cast<std::int64_t>(*magnitude);
    return static_cast<int>(negative ? -signedMagnitude : signedMagnitude);
}

}  // namespace

int StrToInt(const String& S) {
    const auto value = ParseInteger(S);
    if (!value) throw EConvertError("'" + S + "' is not a valid integer value");
    return *value;
}

bool TryStrToInt(const String& S, int& Value) {
    const auto value = ParseInteger(S);
    if (value) Value = *value;
    return value.has_value();
}

bool SameText(std::string_view A, std::string_view B) {
    return std::equal(A.begin(), A.end(), B.begin(), B.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

namespace {

bool IsDecimalDigit(char C) { return C >= '0' && C <= '9'; }

std::size_t SkipDigits(std::string_view Text, std::size_t From) {
    while (From < Text.size() && IsDecimalDigit(Text[From])) ++From;
    return From;
}

// The decimal order of a well-formed number too large or too small for its
// type: positive when its magnitude is at least 1 (so it overflowed).
bool TooLarge(std::string_view Number) {
    std::size_t i = Number[0] == '+' || Number[0] == '-' ? 1 : 0;
    const std::size_t intStart = i;
    i = SkipDigits(Number, i);
    const std::size_t intEnd = i;
    std::int64_t order = 0;
    const std::size_t firstNonZero = Number.find_first_not_of("0", intStart);
    if (firstNonZero < intEnd) {
        order = static_cast<std::int64_t>(intEnd - firstNonZero);
    } else if (i < Number.size() && Number[i] == '.') {
        const std::size_t fracStart = i + 1;
        const std::size_t fracNonZero = Number.find_first_not_of("0", fracStart);
        order = -static_cast<std::int64_t>(fracNonZero - fracStart);
    }
    const std::size_t e = Number.find_first_of("eE");
    if (e == std::string_view::npos) return order > 0;
    std::size_t d = e + 1;
    const bool negative = Number[d] == '-';
    if (Number[d] == '-' || Number[d] == '+') ++d;
    std::int64_t exponent = 0;
    for (; d < Number.size(); ++d) exponent = std::min<std::int64_t>(exponent * 10 + (Number[d] - '0'), 1'000'000);
    return order + (negative ? -exponent : exponent) > 0;
}

}  // namespace

template <class T>
TDecimal<T> ScanDecimal(std::string_view Text) {
    std::size_t i = !Text.empty() && (Text[0] == '+' || Text[0] == '-') ? 1 : 0;
    const std::size_t intStart = i;
    i = SkipDigits(Text, i);
    bool digits = i > intStart;
    if (i < Text.size() && Text[i] == '.') {
        const std::size_t fracEnd = SkipDigits(Text, i + 1);
        if (digits || fracEnd > i + 1) {
            digits = true;
            i = fracEnd;
        }
    }
    if (!digits) return {};
    if (i < Text.size() && (Text[i] == 'e' || Text[i] == 'E')) {
        std::size_t d = i + 1;
        if (d < Text.size() && (Text[d] == '+' || Text[d] == '-')) ++d;
        const std::size_t end = SkipDigits(Text, d);
        if (end > d) i = end;
    }
    const std::string_view number = Text.substr(0, i);
    // from_chars takes no "+"; the sign of a result out of range is the text's.
    const std::string_view unsignedPart = number[0] == '+' || number[0] == '-' ? number.substr(1) : number;
    T magnitude = 0;
    const auto [end, error] =
        std::from_chars(unsignedPart.data(), unsignedPart.data() + unsignedPart.size(), magnitude);
    if (error == std::errc::result_out_of_range)
        magnitude = TooLarge(number) ? std::numeric_limits<T>::infinity() : T(0);
    return {i, number[0] == '-' ? -magnitude : magnitude};
}

template TDecimal<float> ScanDecimal<float>(std::string_view);
template TDecimal<double> ScanDecimal<double>(std::string_view);

namespace {

template <class T>
String Shortest(T Value) {
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, Value).ptr;
    return String(text, end);
}

}  // namespace

String FloatToShortest(double Value) { return Shortest(Value); }
String FloatToShortest(float Value) { return Shortest(Value); }
