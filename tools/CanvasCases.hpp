#pragma once
// Canvas case files and sheets of them.
//
// A case is a list of drawing commands, one per line (`size W H` first; see
// canvas-render). A sheet packs many cases in one text file, each starting
// with a `case NAME X Y` line, beside one PNG that holds every case's
// reference picture with its top-left corner at (X, Y). Cases follow each
// other top to bottom, so the picture can be read in one pass.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Graphics.hpp"

namespace canvascases {

struct CaseError {
    std::string Message;
};

// Draws case lines onto a bitmap, in order.
class CaseRenderer {
public:
    CaseRenderer();
    ~CaseRenderer();
    // Runs one line; throws CaseError saying what was wrong with it.
    void Execute(const std::string& Line);
    bool Sized() const;
    const TBitmap& Picture() const;

private:
    class Commands;
    std::unique_ptr<Commands> FCommands;
};

struct SheetCase {
    std::string Name;
    int X = 0;
    int Y = 0;
    int FirstLine = 0;  // line number of Lines[0] in the sheet file
    std::vector<std::string> Lines;
};

// The cases of a sheet file; throws CaseError ("FILE:LINE: message").
std::vector<SheetCase> ReadSheet(const std::string& FileName);
// The case drawn with the canvas; a bad line throws CaseError ("FILE:LINE: message").
std::unique_ptr<TBitmap> DrawCase(const SheetCase& Case, const std::string& FileName);

// A PNG read top to bottom, holding only the rows still asked for.
class SheetPicture {
public:
    explicit SheetPicture(const std::string& FileName);  // throws CaseError
    ~SheetPicture();
    int Width() const;
    int Height() const;
    // Row Y as 0x00RRGGBB pixels; Y must not lie above a row already forgotten.
    const std::uint32_t* Row(int Y);
    // Drops the rows above Y.
    void Forget(int Y);

private:
    struct Reader;
    std::unique_ptr<Reader> FReader;
    int FFirst = 0;  // sheet row of FRows[0]
    std::vector<std::vector<std::uint32_t>> FRows;
};

// How a drawn case differs from its cell of the sheet.
struct CellDifference {
    std::int64_t Pixels = 0;  // pixels that differ
    int X = 0;                // the first of them, row by row, in case coordinates
    int Y = 0;
    std::uint32_t Drawn = 0;
    std::uint32_t Expected = 0;
};

// Compares Drawn with the cell at (X, Y); a cell reaching beyond the sheet
// throws CaseError.
CellDifference CompareWithCell(const TBitmap& Drawn, SheetPicture& Sheet, int X, int Y);

}  // namespace canvascases
