#include "platform/SysUtils.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>

String IntToStr(std::int64_t Value) {
    return std::to_string(Value);
}

namespace {

// The 99 for a character that is no digit lies above both bases in use, so one comparison in
// ParseDigits refuses strange characters and digits too large for the base alike: 'a' is 10, fine
// in base 16 and refused in base 10.
int DigitValue(char C) {
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    return 99;
}

// Digits in Base up to Limit; nothing else may follow them.
std::optional<std::uint64_t> ParseDigits(std::string_view Digits, unsigned Base, std::uint64_t Limit) {
    // A lone "-" or "$" arrives here with nothing left and must not read as 0.
    if (Digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : Digits) {
        const int digit = DigitValue(c);
        if (digit >= static_cast<int>(Base)) return std::nullopt;
        value = value * Base + static_cast<unsigned>(digit);
        // Checking after each digit keeps value at or below Limit before the next multiplication.
        // With limits of at most 32 bits the 64-bit product cannot wrap, however long the text is.
        if (value > Limit) return std::nullopt;
    }
    return value;
}

// Strips a hexadecimal prefix ("$", "x", "X", "0x") if there is one.
bool TakeHexPrefix(std::string_view& Text) {
    if (Text.starts_with('$') || Text.starts_with('x') || Text.starts_with('X')) {
        Text.remove_prefix(1);
        return true;
    }
    if (Text.starts_with("0x")) {
        Text.remove_prefix(2);
        return true;
    }
    return false;
}

// Leading blanks, then a hexadecimal number (no sign) or signed decimal
// digits, either within -2^31 .. 2^31-1.
std::optional<int> ParseInteger(std::string_view Text) {
    while (Text.starts_with(' ')) Text.remove_prefix(1);
    if (TakeHexPrefix(Text)) {
        const auto value = ParseDigits(Text, 16, INT32_MAX);
        if (!value) return std::nullopt;
        return static_cast<int>(*value);
    }
    bool negative = false;
    if (Text.starts_with('+') || Text.starts_with('-')) {
        negative = Text[0] == '-';
        Text.remove_prefix(1);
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

// Value keeps its old content when the text is refused.
bool TryStrToInt(const String& S, int& Value) {
    const auto value = ParseInteger(S);
    if (value) Value = *value;
    return value.has_value();
}

// Giving std::equal both ends makes texts of different length unequal, so a prefix does not match.
// The casts matter because std::tolower is undefined for negative char values.
bool SameText(std::string_view A, std::string_view B) {
    return std::equal(A.begin(), A.end(), B.begin(), B.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

namespace {

bool IsDecimalDigit(char C) { return C >= '0' && C <= '9'; }

// Returns From itself when no digit stands there, which is how callers recognise an empty run.
std::size_t SkipDigits(std::string_view Text, std::size_t From) {
    while (From < Text.size() && IsDecimalDigit(Text[From])) ++From;
    return From;
}

// The decimal order of a well-formed number too large or too small for its
// type: positive when its magnitude is at least 1 (so it overflowed).
bool TooLarge(std::string_view Number) {
    // The order is the power of ten that goes with a mantissa written as 0.d...: "123" has 3,
    // "0.5" has 0 and "0.005" has -2. Adding the exponent decides: "0.001e400" gives -2 + 400 and
    // overflowed, "1000e-400" gives 4 - 400 and is too small.
    std::size_t i = Number[0] == '+' || Number[0] == '-' ? 1 : 0;
    const std::size_t intStart = i;
    i = SkipDigits(Number, i);
    const std::size_t intEnd = i;
    std::int64_t order = 0;
    // This search can run past the integer digits and stop at the point or the exponent, so only a
    // hit before intEnd counts.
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
    // ScanDecimal includes an "e" only when digits follow it, so Number[d] exists here.
    const bool negative = Number[d] == '-';
    if (Number[d] == '-' || Number[d] == '+') ++d;
    std::int64_t exponent = 0;
    // The cap keeps a very long exponent from overflowing the sum.
    for (; d < Number.size(); ++d) exponent = std::min<std::int64_t>(exponent * 10 + (Number[d] - '0'), 1'000'000);
    return order + (negative ? -exponent : exponent) > 0;
}

}  // namespace

// Length tells the caller where to go on reading: "12px" gives 2, and text that starts with no
// number gives Length 0 and Value 0.
template <class T>
TDecimal<T> ScanDecimal(std::string_view Text) {
    std::size_t i = !Text.empty() && (Text[0] == '+' || Text[0] == '-') ? 1 : 0;
    const std::size_t intStart = i;
    i = SkipDigits(Text, i);
    bool digits = i > intStart;
    if (i < Text.size() && Text[i] == '.') {
        const std::size_t fracEnd = SkipDigits(Text, i + 1);
        // A point needs a digit on at least one side: "5." and ".5" are taken whole, "." alone is
        // not a number.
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
        // An "e" without digits is left to the caller, so "2e+" has Length 1.
        if (end > d) i = end;
    }
    const std::string_view number = Text.substr(0, i);
    // from_chars takes no "+"; the sign of a result out of range is the text's.
    const std::string_view unsignedPart = number[0] == '+' || number[0] == '-' ? number.substr(1) : number;
    T magnitude = 0;
    const auto [end, error] =
        std::from_chars(unsignedPart.data(), unsignedPart.data() + unsignedPart.size(), magnitude);
    // std::from_chars leaves magnitude unchanged when the result is out of range, so the value is
    // chosen here: "1e999" gives infinity, "1e-999" gives 0.
    if (error == std::errc::result_out_of_range)
        magnitude = TooLarge(number) ? std::numeric_limits<T>::infinity() : T(0);
    // Negating last also gives "-0" and "-1e999" their sign.
    return {i, number[0] == '-' ? -magnitude : magnitude};
}

// The template's body is visible only in this file, so these are the two types callers can link
// against.
template TDecimal<float> ScanDecimal<float>(std::string_view);
template TDecimal<double> ScanDecimal<double>(std::string_view);

namespace {

// The type decides how many digits are needed: the float 0.1f gives "0.1", but widened to double
// first it would give "0.10000000149011612".
template <class T>
String Shortest(T Value) {
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, Value).ptr;
    return String(text, end);
}

}  // namespace

String Abbreviated(std::string_view Text) {
    if (Text.size() <= kEchoLength) return String(Text);
    std::size_t cut = kEchoLength;
    // Not inside a UTF-8 sequence: continuation bytes are 10xxxxxx.
    while (cut > 0 && (static_cast<unsigned char>(Text[cut]) & 0xC0) == 0x80) --cut;
    return String(Text.substr(0, cut)) + "\u2026";
}

String Latin1ToUtf8(std::string_view Latin1) {
    String out;
    for (const unsigned char c : Latin1) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

String ProgramName() {
    return program_invocation_short_name;
}

void PrintMessage(const String& Text) {
    std::cerr << ProgramName() << ": " << Text << std::endl;
}

String FloatToShortest(double Value) { return Shortest(Value); }
String FloatToShortest(float Value) { return Shortest(Value); }

// ---- fixed-point text ---------------------------------------------------------------------

namespace {

// Adds one to a string of decimal digits ("" counts as 0).
void Increment(String& Digits) {
    // The carry runs from the right: "129" becomes "130", and "99" turns to "00" before a 1 goes
    // in front.
    for (auto i = Digits.size(); i-- > 0;) {
        if (Digits[i] != '9') {
            ++Digits[i];
            return;
        }
        Digits[i] = '0';
    }
    Digits.insert(0, 1, '1');
}

}  // namespace

// Rounds the decimal the value stands for (the shortest digits that read
// back as it), so 0.15 gives 0.2 with one decimal although the double lies
// just below 0.15.
String FloatToFixed(double Value, int Decimals) {
    if (std::isnan(Value)) return "NAN";
    if (std::isinf(Value)) return Value > 0 ? "INF" : "-INF";
    const int decimals = std::clamp(Decimals, 0, MaxFixedDecimals);
    char text[32];  // "d.dddddddddddddddde+308" at most
    const char* begin = text;
    // The sign stays out of the digits and is put back at the end. For 0.15 this text is
    // "1.5e-01", so digits is "15" and exponent is -1.
    const char* end = std::to_chars(text, text + sizeof text, std::fabs(Value), std::chars_format::scientific).ptr;
    const char* exponentMark = std::find(begin, end, 'e');
    String digits;
    std::copy_if(begin, exponentMark, std::back_inserter(digits), [](char c) { return c != '.'; });
    int exponent = 0;
    // std::from_chars accepts "-" but not "+", so a plus sign is stepped over.
    std::from_chars(exponentMark + (exponentMark[1] == '+' ? 2 : 1), end, exponent);
    // The integer digits and the decimals kept; the first digit dropped decides.
    const std::int64_t kept = std::int64_t{exponent} + 1 + decimals;
    String number;
    if (kept > 0) {
        number = digits.substr(0, static_cast<std::size_t>(kept));
        // Zeros fill places beyond the known digits: 100 with two decimals keeps 5 places,
        // "10000", and reads "100.00".
        number.resize(static_cast<std::size_t>(kept), '0');
    }
    // With kept at 0 the first digit itself decides: 0.06 with one decimal rounds "" up to "1", so
    // "0.1". Below 0 the value is under a tenth of the last place and stays zero.
    if (kept >= 0 && static_cast<std::size_t>(kept) < digits.size() && digits[static_cast<std::size_t>(kept)] >= '5')
        Increment(number);
    // Leaves at least one digit in front of the point.
    if (number.size() <= static_cast<std::size_t>(decimals))
        number.insert(0, static_cast<std::size_t>(decimals) + 1 - number.size(), '0');
    if (decimals > 0) number.insert(number.size() - static_cast<std::size_t>(decimals), 1, '.');
    // Tested after rounding, so -0.04 with one decimal reads "0.0" without a sign.
    const bool zero = number.find_first_not_of("0.") == String::npos;
    return Value < 0 && !zero ? "-" + number : number;
}

// ---- files ------------------------------------------------------------------------------

namespace {

// The name as a message can show it, a NUL byte written as "\0".
String ShownFileName(const String& FileName) {
    String shown;
    for (const char c : FileName) shown += c == '\0' ? String("\\0") : String(1, c);
    return shown;
}

[[noreturn]] void FileFailure(const char* What, const String& FileName, const String& Reason) {
    throw EInOutError(String("Cannot ") + What + " file '" + FileName + "': " + Reason);
}

[[noreturn]] void FileFailure(const char* What, const String& FileName, int Error) {
    FileFailure(What, FileName, std::strerror(Error));
}

// The path that a save to FileName creates or replaces: the end of its chain
// of symbolic links, which may not exist yet (a dangling link).
std::filesystem::path SaveTarget(const String& FileName) {
    std::filesystem::path target = FileName;
    for (int hops = 0;; ++hops) {
        std::error_code error;
        const auto status = std::filesystem::symlink_status(target, error);
        if (status.type() == std::filesystem::file_type::not_found) return target;
        if (error) FileFailure("create", FileName, error.value());
        if (status.type() == std::filesystem::file_type::regular) return target;
        // A FIFO, socket or device would be replaced by a plain file, not written.
        if (status.type() != std::filesystem::file_type::symlink)
            FileFailure("write", FileName, "not a regular file");
        if (hops == 40) FileFailure("create", FileName, ELOOP);
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error) FileFailure("create", FileName, error.value());
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
}

// ".NAME.PID-N.tmp", with NAME shortened (at the start of a character) so
// that the whole stays within the longest name a folder holds.
String SiblingName(const String& TargetName, int Attempt) {
    const String suffix = "." + std::to_string(getpid()) + "-" + std::to_string(Attempt) + ".tmp";
    std::size_t kept = std::min(TargetName.size(), std::size_t{NAME_MAX} - 1 - suffix.size());
    while (kept > 0 && kept < TargetName.size() && (static_cast<unsigned char>(TargetName[kept]) & 0xC0) == 0x80)
        --kept;
    return "." + TargetName.substr(0, kept) + suffix;
}

// A new file next to Target, open for writing, with the permissions a new
// file gets (or Target's, when it exists). Returns -1 with errno set on failure.
int CreateSibling(const std::filesystem::path& Target, String& Name) {
    const std::filesystem::path folder = Target.has_parent_path() ? Target.parent_path() : ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        Name = (folder / SiblingName(Target.filename().string(), attempt)).string();
        const int fd = ::open(Name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            struct stat existing{};
            if (::stat(Target.c_str(), &existing) == 0) ::fchmod(fd, existing.st_mode & 07777);
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

// 0 when every byte reached the disk, else the error.
int WriteAll(int Fd, std::string_view Bytes) {
    // One write may take only part of the bytes, and a signal may interrupt it before it takes
    // any; both cases go round again with what is left.
    while (!Bytes.empty()) {
        const ssize_t written = ::write(Fd, Bytes.data(), Bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        Bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // The sync comes before the rename, so the new name cannot appear ahead of its data.
    return ::fsync(Fd) == 0 ? 0 : errno;
}

}  // namespace

void CheckFileName(const char* What, const String& FileName) {
    // The system would take the name only up to the NUL: another file.
    if (FileName.find('\0') != String::npos) FileFailure(What, ShownFileName(FileName), "the name holds a NUL byte");
}

void WriteFileAtomically(const String& FileName, std::string_view Bytes) {
    CheckFileName("write", FileName);
    const std::filesystem::path target = SaveTarget(FileName);
    String temporary;
    const int fd = CreateSibling(target, temporary);
    if (fd < 0) FileFailure("create", FileName, errno);
    int failure = WriteAll(fd, Bytes);
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0 && std::rename(temporary.c_str(), target.c_str()) != 0) failure = errno;
    if (failure == 0) return;
    ::unlink(temporary.c_str());
    FileFailure("write", FileName, failure);
}
