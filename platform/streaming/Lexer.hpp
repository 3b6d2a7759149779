#pragma once
// Tokens and values of the text form format, shared by the resource reader
// and ParseValue. Errors carry the line; the caller adds the file name.

#include <cstdint>
#include <string_view>

#include "platform/SysUtils.hpp"
#include "platform/streaming/Registry.hpp"

namespace streaming {

class ESyntaxError : public EReadError {
public:
    ESyntaxError(int ALine, const String& Msg) : EReadError(Msg), Line(ALine) {}
    int Line;
};

class TLexer {
public:
    enum class TToken { End, Name, Integer, Float, String, Symbol };

    explicit TLexer(std::string_view Source);

    TToken Token() const { return FToken; }
    // Line (from 1) of the current token; at the end, of the last token.
    int Line() const { return FLine; }
    // No other token precedes the current one on its line.
    bool StartsLine() const { return FStartsLine; }

    bool AtSymbol(char Symbol) const;
    // A name equal to Keyword, case-insensitively.
    bool AtKeyword(std::string_view Keyword) const;
    void Next();

    // Each expects its kind of token, returns it and moves on; What names
    // the expected thing in the error.
    String TakeName(const String& What);
    void TakeSymbol(char Symbol);
    TValue TakeValue();

    // The current token as an error message shows it.
    String Describe() const;
    [[noreturn]] void Fail(const String& Message) const;

private:
    [[noreturn]] void FailHere(const String& Message) const;
    char Peek(std::size_t Ahead = 0) const;
    void SkipBlanks();
    void ReadName();
    void ReadNumber();
    void ReadFloat(std::size_t Start);
    void ReadString();
    void ReadQuoted();
    void ReadCharCode();
    bool JoinsAnotherPiece();
    std::uint64_t ReadDigits(bool Hex, std::uint64_t Limit, const String& What);
    TValue TakeSet();

    std::string_view FSource;
    std::size_t FPos = 0;
    int FScanLine = 1;

    TToken FToken = TToken::End;
    int FLine = 1;
    bool FStartsLine = true;
    int FEndLine = 0;  // where the previous token ended
    String FText;  // name, string contents or the symbol character
    std::int64_t FInteger = 0;
    double FFloat = 0;
};

}  // namespace streaming
