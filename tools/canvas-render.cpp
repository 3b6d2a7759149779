// canvas-render CASE OUT.png|OUT.ppm
// canvas-render --check SHEET.cases [--all]
//
// Draws a canvas case file, one command per line, into a bitmap and writes
// it out: the quickest way to see what a pixel rule draws. A bad line stops
// with "FILE:LINE: message" and exit status 2.
//
// --check draws every case of a sheet and compares it with its cell of the
// sheet's reference picture (SHEET.png beside it): it lists the cases that
// differ (the first twenty, or --all) and how much of the sheet agrees.

#include <fstream>
#include <iomanip>
#include <iostream>
#include <string>

#include "tools/CanvasCases.hpp"

using namespace canvascases;

namespace {

// The stream is tested only once, after the last row: a failed open or write leaves its error
// state set, so either one ends in the same EInOutError.
void WritePpm(const TBitmap& Bitmap, const std::string& FileName) {
    std::ofstream out(FileName, std::ios::binary);
    out << "P6\n" << Bitmap.Width() << " " << Bitmap.Height() << "\n255\n";
    std::vector<char> row(static_cast<std::size_t>(Bitmap.Width()) * 3);
    for (int y = 0; y < Bitmap.Height(); ++y) {
        const std::uint32_t* pixels = Bitmap.ScanLine(y);
        for (int x = 0; x < Bitmap.Width(); ++x) {
            // A pixel is 0x00RRGGBB and the casts keep just the low byte of each shift, so
            // 0x00123456 is written as the bytes 12 34 56.
            row[3 * x] = static_cast<char>(pixels[x] >> 16);
            row[3 * x + 1] = static_cast<char>(pixels[x] >> 8);
            row[3 * x + 2] = static_cast<char>(pixels[x]);
        }
        out.write(row.data(), static_cast<std::streamsize>(row.size()));
    }
    if (!out) throw EInOutError("Cannot write file '" + FileName + "'");
}

// The length test must come first: sizes are unsigned, so for a Text shorter than Suffix the
// subtraction would wrap round to a huge position.
bool EndsWith(const std::string& Text, const std::string& Suffix) {
    return Text.size() >= Suffix.size() &&
           Text.compare(Text.size() - Suffix.size(), Suffix.size(), Suffix) == 0;
}

int Usage() {
    std::cerr << "usage: canvas-render CASE OUT.png|OUT.ppm\n"
                 "       canvas-render --check SHEET.cases [--all]\n";
    return 2;
}

// Pads to six digits, so pure blue 0xFF prints as 0000ff.
std::string Hex(std::uint32_t Pixel) {
    std::ostringstream out;
    out << std::hex << std::setw(6) << std::setfill('0') << Pixel;
    return out.str();
}

// Output is written only after every line has run, so a bad line leaves an existing picture as it
// was.
int Render(const std::string& CaseFile, const std::string& Output) {
    std::ifstream in(CaseFile);
    if (!in) {
        std::cerr << CaseFile << ": cannot open the case file\n";
        return 2;
    }
    CaseRenderer renderer;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // getline removes just the newline; a file with CRLF line ends would otherwise hand a
        // trailing carriage return to Execute.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        try {
            renderer.Execute(line);
        } catch (const CaseError& error) {
            std::cerr << CaseFile << ":" << number << ": " << error.Message << "\n";
            return 2;
        }
    }
    if (!renderer.Sized()) {
        std::cerr << CaseFile << ": no 'size W H' line, nothing drawn\n";
        return 2;
    }
    if (EndsWith(Output, ".png"))
        renderer.Picture().SavePng(Output);
    else
        WritePpm(renderer.Picture(), Output);
    return 0;
}

int Check(const std::string& SheetFile, bool ListAll) {
    const std::vector<SheetCase> cases = ReadSheet(SheetFile);
    // Six is the length of ".cases", which main has already checked for: "a/b.cases" gives
    // "a/b.png".
    SheetPicture sheet(SheetFile.substr(0, SheetFile.size() - 6) + ".png");
    std::int64_t pixels = 0, differing = 0;
    int exact = 0, listed = 0;
    for (const SheetCase& c : cases) {
        const auto drawn = DrawCase(c, SheetFile);
        // Rows above this case are given up before comparing, so few rows stay in memory. This
        // relies on Y never decreasing from case to case; cases side by side with equal Y are
        // fine.
        sheet.Forget(c.Y);
        const CellDifference d = CompareWithCell(*drawn, sheet, c.X, c.Y);
        pixels += std::int64_t{drawn->Width()} * drawn->Height();
        differing += d.Pixels;
        if (d.Pixels == 0) {
            // With ListAll set, listed is not touched. Without it the twenty-first differing case
            // and later ones go unprinted, but their pixels are already in the total.
            ++exact;
        } else if (ListAll || listed++ < 20) {
            std::cout << c.Name << ": " << d.Pixels << " pixels differ, the first at (" << d.X << ", " << d.Y
                      << "): drawn " << Hex(d.Drawn) << ", expected " << Hex(d.Expected) << "\n";
        }
    }
    // The divisor is at least 1, so a sheet without cases prints 0.000 % instead of dividing by
    // zero. Rounding can hide a small difference: 1 pixel in 1000000 still prints 100.000, so rely
    // on the exact count or the exit status.
    std::cout << SheetFile << ": " << exact << " of " << cases.size() << " cases exact, " << std::fixed
              << std::setprecision(3) << 100.0 * static_cast<double>(pixels - differing) / std::max<double>(1, pixels)
              << " % of " << pixels << " pixels agree\n";
    return exact == static_cast<int>(cases.size()) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (!args.empty() && args[0] == "--check") {
            const bool all = args.size() == 3 && args[2] == "--all";
            if ((args.size() != 2 && !all) || !EndsWith(args[1], ".cases")) return Usage();
            return Check(args[1], all);
        }
        // Render treats whatever is not .png as PPM, so other endings have to be turned away here.
        if (args.size() != 2 || (!EndsWith(args[1], ".png") && !EndsWith(args[1], ".ppm"))) return Usage();
        return Render(args[0], args[1]);
    } catch (const CaseError& error) {
        // CaseError does not derive from Exception and needs its own handler; its message is
        // printed without the program name.
        std::cerr << error.Message << "\n";
        return 2;
    } catch (const Exception& error) {
        std::cerr << "canvas-render: " << error.Message() << "\n";
        return 1;
    }
}
