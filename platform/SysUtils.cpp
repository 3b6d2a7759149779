#include "platform/SysUtils.hpp"

#include <algorithm>
#include <cctype>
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
