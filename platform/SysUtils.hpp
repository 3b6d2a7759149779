#pragma once
// Integer/text conversions with the platform's syntax, fixed-point number
// text, and writing a whole file safely.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Classes.hpp"

String IntToStr(std::int64_t Value);

// Text from outside (a token, a name, a value) as a message echoes it: up to
// kEchoLength bytes as it stands, a longer text cut there, at the start of a
// character, and ended with "…", so that no input makes a message long.
constexpr std::size_t kEchoLength = 60;
String Abbreviated(std::string_view Text);

// Captions and messages hold 8-bit (Latin-1) characters; window titles and
// toolkits' texts are UTF-8.
String Latin1ToUtf8(std::string_view Latin1);

// The program's name: the title of its message boxes.
String ProgramName();
// A message no box can show goes where the program's errors go, after the
// program's name: nothing is lost.
void PrintMessage(const String& Text);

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

// The value in fixed-point notation with exactly Decimals digits after "."
// (and no "." for 0), whatever the locale: "-" before negative values, no
// "+", no separators or blanks. The value (as the shortest decimal that
// reads back as it) is taken to the nearest number with Decimals decimals,
// a tie going away from zero; one that comes to zero shows no sign.
// Decimals below 0 count as 0, above MaxFixedDecimals as that; NaN and
// infinities read "NAN", "INF" and "-INF".
constexpr int MaxFixedDecimals = 18;
String FloatToFixed(double Value, int Decimals);

// Raises EInOutError ("Cannot WHAT file 'NAME': ...") when FileName holds a
// NUL byte, which the system would take as the end of a shorter name.
void CheckFileName(const char* What, const String& FileName);

// Writes Bytes to FileName through a new file in the same folder that is
// renamed over FileName only once every byte is on disk: an existing file
// is never left half-written, keeps its permissions, and a failure leaves
// no new file behind. Symbolic links are followed, so a link stays and a
// dangling one gets its target created. A FileName that exists and is not a
// regular file (a FIFO, a socket, a device, a folder) is refused untouched.
// Failures raise EInOutError naming FileName and the reason.
void WriteFileAtomically(const String& FileName, std::string_view Bytes);

// The whole content of a regular file, read under a shared lock: cooperating
// writers, which lock the file for themselves, cannot change it meanwhile,
// and a file locked that way is refused rather than waited for. Anything
// else (a FIFO, a device) is refused without waiting for it. Raises
// EInOutError naming the file and the reason.
String ReadFileShared(const String& FileName);

// While one lives (the innermost of several), every name ReadFileShared is
// asked for on this thread, read or not, is added to Names: the data files a step loads, for a
// viewer that reads them again when one is saved.
class TFileReads {
public:
    explicit TFileReads(std::vector<String>& Names);
    ~TFileReads();
    TFileReads(const TFileReads&) = delete;
    TFileReads& operator=(const TFileReads&) = delete;

private:
    friend String ReadFileShared(const String& FileName);
    std::vector<String>& FNames;
    TFileReads* FOuter;
};
