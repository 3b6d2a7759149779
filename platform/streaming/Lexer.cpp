/*
 * Turns form text into tokens, holding one current token whose kind, text and number Next
 * overwrites in place. The constructor already reads the first token, so a new lexer can be asked
 * at once. Next skips blanks, picks a reader by the first character and records the lines that
 * Line and StartsLine report. The Take methods check the current token, copy what they need and
 * then move on, so a caller stands on the first token not yet used. Errors are thrown as
 * ESyntaxError, by Fail with the current token's line and by FailHere with the line of the scan
 * position.
 */
#include "platform/streaming/Lexer.hpp"

#include <cctype>
#include <cmath>
#include <cstring>

namespace streaming {

namespace {

// The cast matters: the cctype functions are undefined for negative arguments, which a byte above
// 127 becomes where char is signed.
bool IsDigit(char C) { return std::isdigit(static_cast<unsigned char>(C)) != 0; }
bool IsHexDigit(char C) { return std::isxdigit(static_cast<unsigned char>(C)) != 0; }
bool IsNameStart(char C) { return std::isalpha(static_cast<unsigned char>(C)) != 0 || C == '_'; }
bool IsNameChar(char C) { return IsNameStart(C) || IsDigit(C); }
bool IsBlank(char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n' || C == '\f' || C == '\v'; }

// Expects a character that passed IsDigit or IsHexDigit; 'F' gives 'f' - 'a' + 10 = 15.
int DigitValue(char C) {
    if (IsDigit(C)) return C - '0';
    return std::tolower(static_cast<unsigned char>(C)) - 'a' + 10;
}

// A character as messages show it: printable as is, others as a code.
String Shown(char C) {
    const auto code = static_cast<unsigned char>(C);
    if (code > ' ' && code < 127) return String(1, C);
    return "#" + std::to_string(code);
}

}  // namespace

TLexer::TLexer(std::string_view Source) : FSource(Source) {
    if (FSource.starts_with("\xEF\xBB\xBF")) FPos = 3;
    Next();
}

bool TLexer::AtSymbol(char Symbol) const {
    // The kind is tested too, as a quoted string holding just "[" has the same text as the symbol.
    return FToken == TToken::Symbol && FText[0] == Symbol;
}

bool TLexer::AtKeyword(std::string_view Keyword) const {
    return FToken == TToken::Name && SameText(FText, Keyword);
}

// Gives '\0' past the end, so the loops over names and digits stop there without a bounds check of
// their own.
char TLexer::Peek(std::size_t Ahead) const {
    return FPos + Ahead < FSource.size() ? FSource[FPos + Ahead] : '\0';
}

void TLexer::SkipBlanks() {
    while (FPos < FSource.size() && IsBlank(FSource[FPos])) {
        if (FSource[FPos] == '\n') ++FScanLine;
        ++FPos;
    }
}

void TLexer::Next() {
    SkipBlanks();
    // FEndLine starts at 0 and lines at 1, so the first token counts as starting its line.
    FStartsLine = FScanLine != FEndLine;
    if (FPos >= FSource.size()) {
        FToken = TToken::End;
        FText.clear();
        return;
    }
    FLine = FScanLine;
    const char c = Peek();
    // A sign belongs to a number only if a digit or $ follows directly. Otherwise "+" becomes a
    // symbol and "-" is refused as unexpected.
    const bool signedNumber = (c == '-' || c == '+') && (IsDigit(Peek(1)) || Peek(1) == '$');
    if (IsNameStart(c))
        ReadName();
    else if (IsDigit(c) || c == '$' || signedNumber)
        ReadNumber();
    else if (c == '\'' || c == '#')
        ReadString();
    else if (c != '\0' && std::strchr("=:.[],(){}<>+", c)) {
        // The test for '\0' above is needed because strchr also finds the zero that ends its list.
        FToken = TToken::Symbol;
        FText.assign(1, c);
        ++FPos;
    } else
        FailHere("unexpected character " + Shown(c));
    FEndLine = FScanLine;
}

void TLexer::ReadName() {
    const std::size_t start = FPos;
    while (IsNameChar(Peek())) ++FPos;
    FToken = TToken::Name;
    FText.assign(FSource.substr(start, FPos - start));
}

// A result above Limit means only "too large": with Limit 255 the digits 99999 stop growing at
// 999, yet all of them are consumed.
std::uint64_t TLexer::ReadDigits(bool Hex, std::uint64_t Limit, const String& What) {
    const std::size_t start = FPos;
    std::uint64_t value = 0;
    while (Hex ? IsHexDigit(Peek()) : IsDigit(Peek())) {
        // Saturate past the limit; the caller reports the range.
        const std::uint64_t base = Hex ? 16 : 10;
        const auto digit = static_cast<std::uint64_t>(DigitValue(Peek()));
        // The division asks beforehand whether value * base + digit would overflow, since the
        // product itself would wrap around unnoticed.
        if (value <= Limit) value = value > (UINT64_MAX - digit) / base ? UINT64_MAX : value * base + digit;
        ++FPos;
    }
    if (FPos == start) FailHere("expected " + What);
    return value;
}

void TLexer::ReadNumber() {
    const std::size_t start = FPos;
    const bool negative = Peek() == '-';
    if (Peek() == '-' || Peek() == '+') ++FPos;
    const bool hex = Peek() == '$';
    if (hex) ++FPos;
    // Hexadecimal numbers are 32-bit patterns (up to $FFFFFFFF); decimal
    // integers go to 64 bits, and each property checks its own range.
    const std::uint64_t limit = hex ? 0xFFFFFFFFu : negative ? std::uint64_t{1} << 63 : INT64_MAX;
    const std::uint64_t magnitude = ReadDigits(hex, limit, hex ? "a hexadecimal digit after $" : "a digit");
    // A dot counts only with a digit after it; in "1.x" the number ends before the dot.
    const bool fraction = Peek() == '.' && IsDigit(Peek(1));
    // ReadFloat goes on from the current position but converts the text from start, so the digits
    // read so far are not lost.
    if (!hex && (fraction || Peek() == 'e' || Peek() == 'E' || magnitude > limit)) return ReadFloat(start);
    // Name characters touching the number are taken in, so that the message shows all of "12abc".
    const std::size_t end = FPos;
    while (IsNameChar(Peek())) ++FPos;
    const String text(FSource.substr(start, FPos - start));
    if (FPos != end) FailHere("malformed number " + Abbreviated(text));
    if (magnitude > limit) FailHere("integer " + Abbreviated(text) + " is out of range");
    FToken = TToken::Integer;
    FText = text;
    // Negated while unsigned: 0 - 2^63 wraps to 2^63, which converts to the lowest 64-bit integer,
    // where negating a signed value would overflow.
    FInteger = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

// The rest of a number with a fraction or an exponent, or an integer too
// large for 64 bits: 2.5, -1e3, 0.25E-2, 18446744073709551616.
void TLexer::ReadFloat(std::size_t Start) {
    if (Peek() == '.') {
        ++FPos;
        // The digits are only checked and skipped here; the value comes from the whole text below.
        ReadDigits(false, UINT64_MAX, "a digit");
    }
    if (Peek() == 'e' || Peek() == 'E') {
        ++FPos;
        if (Peek() == '-' || Peek() == '+') ++FPos;
        ReadDigits(false, UINT64_MAX, "a digit in the exponent");
    }
    const std::size_t end = FPos;
    while (IsNameChar(Peek())) ++FPos;
    const String text(FSource.substr(Start, FPos - Start));
    if (FPos != end) FailHere("malformed number " + Abbreviated(text));
    FFloat = ScanDecimal<double>(text).Value;
    if (!std::isfinite(FFloat)) FailHere("number " + Abbreviated(text) + " is out of range");
    FToken = TToken::Float;
    FText = text;
}

// Quoted parts and #codes written next to each other form one string;
// "+" joins such runs, also across lines.
void TLexer::ReadString() {
    // For example 'It''s'#33 + ' ok' becomes the one token It's! ok.
    FToken = TToken::String;
    FText.clear();
    do {
        while (Peek() == '\'' || Peek() == '#') {
            if (Peek() == '\'')
                ReadQuoted();
            else
                ReadCharCode();
        }
    } while (JoinsAnotherPiece());
}

void TLexer::ReadQuoted() {
    ++FPos;
    for (;;) {
        const char c = Peek();
        // The end is recognised by position, not by '\0', so a zero byte inside the quotes is kept
        // as a character. A line break ends the search at once, which puts the error on the line
        // of the open quote.
        if (FPos >= FSource.size() || c == '\n' || c == '\r') FailHere("unterminated string");
        ++FPos;
        if (c != '\'') {
            FText += c;
        } else if (Peek() == '\'') {
            // A doubled quote stands for one: in '''' the second and third give a quote and the
            // fourth closes the string.
            FText += '\'';
            ++FPos;
        } else {
            return;
        }
    }
}

void TLexer::ReadCharCode() {
    ++FPos;
    const bool hex = Peek() == '$';
    if (hex) ++FPos;
    // Strings hold 8-bit characters.
    const std::uint64_t code = ReadDigits(hex, 255, "a character code after #");
    if (code > 255) FailHere("character code out of range (0 to 255)");
    FText += static_cast<char>(code);
}

// Looks past blanks for a "+". If there is none, position and line both go back; otherwise Next
// would record the string as ending on the following token's line, and that token would no longer
// count as starting a line.
bool TLexer::JoinsAnotherPiece() {
    const std::size_t pos = FPos;
    const int line = FScanLine;
    SkipBlanks();
    if (Peek() != '+') {
        FPos = pos;
        FScanLine = line;
        return false;
    }
    ++FPos;
    SkipBlanks();
    if (Peek() != '\'' && Peek() != '#') FailHere("expected a string after +");
    return true;
}

String TLexer::TakeName(const String& What) {
    if (FToken != TToken::Name) Fail("expected " + What + ", found " + Describe());
    // Copied before Next, which overwrites FText.
    String name = FText;
    Next();
    return name;
}

void TLexer::TakeSymbol(char Symbol) {
    if (!AtSymbol(Symbol)) Fail(String("expected ") + Symbol + ", found " + Describe());
    Next();
}

TValue TLexer::TakeValue() {
    TValue value;
    switch (FToken) {
        case TToken::Integer: value = TValue::OfInteger(FInteger); break;
        case TToken::Float: value = TValue::OfFloat(FFloat, FText); break;
        case TToken::String: value = TValue::OfString(FText); break;
        case TToken::Name: value = TValue::OfIdent(FText); break;
        case TToken::Symbol:
            // TakeSet moves past the closing bracket itself, so this returns without the Next
            // below.
            if (AtSymbol('[')) return TakeSet();
            if (AtSymbol('(')) Fail("lists in parentheses are not supported");
            if (AtSymbol('{')) Fail("binary data in braces is not supported");
            if (AtSymbol('<')) Fail("collections are not supported");
            [[fallthrough]];
        case TToken::End: Fail("expected a value, found " + Describe());
    }
    Next();
    return value;
}

// Allows an empty set, but not a comma before the closing bracket, since a name must follow each
// comma. Line breaks between members do not matter.
TValue TLexer::TakeSet() {
    Next();
    std::vector<String> members;
    if (!AtSymbol(']')) {
        members.push_back(TakeName("a set member"));
        while (AtSymbol(',')) {
            Next();
            members.push_back(TakeName("a set member"));
        }
        if (!AtSymbol(']')) Fail("expected , or ] in a set, found " + Describe());
    }
    Next();
    return TValue::OfSet(std::move(members));
}

String TLexer::Describe() const {
    switch (FToken) {
        case TToken::End: return "end of text";
        case TToken::String: return "a string";
        case TToken::Name:
        case TToken::Integer:
        case TToken::Float:
        case TToken::Symbol: break;
    }
    return Abbreviated(FText);
}

void TLexer::Fail(const String& Message) const {
    throw ESyntaxError(FLine, Message);
}

// For errors inside a token being read: a string joined over several lines may fail below the line
// it began on.
void TLexer::FailHere(const String& Message) const {
    throw ESyntaxError(FScanLine, Message);
}

}  // namespace streaming
