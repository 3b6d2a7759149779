// canvas-render CASE OUT.png|OUT.ppm
//
// Draws a canvas case file, one command per line, into a bitmap and writes
// it out: the quickest way to see what a pixel rule draws. A bad line stops
// with "FILE:LINE: message" and exit status 2.

#include <charconv>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Graphics.hpp"

namespace {

constexpr int kMaxSide = 16384;

struct CaseError {
    std::string Message;
};

// The words of one case line, consumed left to right.
class Args {
public:
    explicit Args(const std::string& Line) : FLine(Line) {
        std::istringstream in(Line);
        for (std::string word; in >> word;) FWords.push_back(word);
    }
    const std::string& Command() const { return FWords.front(); }
    std::size_t Left() const { return FWords.size() - FNext; }

    std::string Word(const char* What) {
        if (FNext >= FWords.size()) throw CaseError{std::string("missing ") + What};
        return FWords[FNext++];
    }
    int Int(const char* What) {
        const std::string word = Word(What);
        long long value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size())
            throw CaseError{std::string("expected a whole number for ") + What + ", got '" + word + "'"};
        if (value < INT32_MIN || value > INT32_MAX)
            throw CaseError{std::string(What) + " " + word + " is out of range"};
        return static_cast<int>(value);
    }
    TColor Color(const char* What) {
        const std::string word = Word(What);
        unsigned value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, 16);
        if (word.size() != 6 || error != std::errc() || end != word.data() + word.size())
            throw CaseError{std::string("expected RRGGBB for ") + What + ", got '" + word + "'"};
        return RGB(static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                   static_cast<std::uint8_t>(value));
    }
    // The rest of the line as written, after the words read so far.
    std::string Rest() {
        std::size_t at = 0;
        for (std::size_t i = 0; i < FNext; ++i) at = FLine.find(FWords[i], at) + FWords[i].size();
        FNext = FWords.size();
        const std::size_t start = FLine.find_first_not_of(" \t", at);
        return start == std::string::npos ? std::string() : FLine.substr(start);
    }
    void End() const {
        if (FNext < FWords.size()) throw CaseError{"unexpected '" + FWords[FNext] + "'"};
    }
    bool Empty() const { return FWords.empty(); }

private:
    std::string FLine;
    std::vector<std::string> FWords;
    std::size_t FNext = 1;
};

// The next word, one of Names.
template <class E>
E Choice(Args& A, const std::map<std::string, E>& Names, const char* What) {
    const std::string word = A.Word(What);
    const auto found = Names.find(word);
    if (found != Names.end()) return found->second;
    std::string known;
    for (const auto& [name, value] : Names) known += (known.empty() ? "" : ", ") + name;
    throw CaseError{"unknown " + std::string(What) + " '" + word + "' (one of " + known + ")"};
}

const std::map<std::string, TPenStyle> kPenStyles{
    {"solid", TPenStyle::psSolid}, {"dash", TPenStyle::psDash},         {"dot", TPenStyle::psDot},
    {"dashdot", TPenStyle::psDashDot}, {"dashdotdot", TPenStyle::psDashDotDot},
    {"clear", TPenStyle::psClear}, {"insideframe", TPenStyle::psInsideFrame}};

const std::map<std::string, TPenMode> kPenModes{
    {"black", TPenMode::pmBlack},           {"white", TPenMode::pmWhite},
    {"nop", TPenMode::pmNop},               {"not", TPenMode::pmNot},
    {"copy", TPenMode::pmCopy},             {"notcopy", TPenMode::pmNotCopy},
    {"mergepennot", TPenMode::pmMergePenNot}, {"maskpennot", TPenMode::pmMaskPenNot},
    {"mergenotpen", TPenMode::pmMergeNotPen}, {"masknotpen", TPenMode::pmMaskNotPen},
    {"merge", TPenMode::pmMerge},           {"notmerge", TPenMode::pmNotMerge},
    {"mask", TPenMode::pmMask},             {"notmask", TPenMode::pmNotMask},
    {"xor", TPenMode::pmXor},               {"notxor", TPenMode::pmNotXor}};

const std::map<std::string, TCopyMode> kCopyModes{
    {"srccopy", TCopyMode::cmSrcCopy},       {"srcinvert", TCopyMode::cmSrcInvert},
    {"srcand", TCopyMode::cmSrcAnd},         {"srcpaint", TCopyMode::cmSrcPaint},
    {"notsrccopy", TCopyMode::cmNotSrcCopy}, {"blackness", TCopyMode::cmBlackness},
    {"whiteness", TCopyMode::cmWhiteness}};

class CaseRenderer {
public:
    CaseRenderer() {
        FCommands = {
            {"size", {false, [this](Args& a) { Size(a); }}},
            {"clear", {true, [this](Args& a) { Clear(a); }}},
            {"pen", {false, [this](Args& a) { PenSettings(a); }}},
            {"brush", {false, [this](Args& a) { BrushSettings(a); }}},
            {"font", {false, [this](Args& a) { FontSettings(a); }}},
            {"rop2", {false, [this](Args& a) { Canvas().Pen()->SetMode(Choice(a, kPenModes, "rop2 mode")); }}},
            {"copymode", {false, [this](Args& a) { Canvas().SetCopyMode(Choice(a, kCopyModes, "copy mode")); }}},
            {"rect", {true, [this](Args& a) { Canvas().Rectangle(BoxOf(a)); }}},
            {"ellipse", {true, [this](Args& a) { Canvas().Ellipse(BoxOf(a)); }}},
            {"fillrect", {true, [this](Args& a) { Canvas().FillRect(BoxOf(a)); }}},
            {"roundrect", {true, [this](Args& a) { RoundRect(a); }}},
            {"moveto", {true, [this](Args& a) { const TPoint p = PointOf(a); Canvas().MoveTo(p.X, p.Y); }}},
            {"lineto", {true, [this](Args& a) { const TPoint p = PointOf(a); Canvas().LineTo(p.X, p.Y); }}},
            {"polygon", {true, [this](Args& a) { Canvas().Polygon(Points(a)); }}},
            {"polyline", {true, [this](Args& a) { Canvas().Polyline(Points(a)); }}},
            {"pixel", {true, [this](Args& a) { Pixel(a); }}},
            {"stretch", {true, [this](Args& a) { Stretch(a); }}},
            {"text", {true, [this](Args& a) { Text(a); }}},
            {"bkmode", {false, [](Args& a) { a.Rest(); }}},
            {"bkcolor", {false, [](Args& a) { a.Rest(); }}},
        };
    }

    void Execute(const std::string& Line) {
        Args args(Line);
        if (args.Empty() || args.Command().front() == '#') return;
        const auto command = FCommands.find(args.Command());
        if (command == FCommands.end()) throw CaseError{"unknown command '" + args.Command() + "'"};
        if (command->second.Draws && !FSized) throw CaseError{"nothing to draw on yet: start with 'size W H'"};
        command->second.Run(args);
        args.End();
    }

    bool Sized() const { return FSized; }
    const TBitmap& Picture() const { return FBitmap; }

private:
    TCanvas& Canvas() { return *FBitmap.Canvas(); }

    void Size(Args& a) {
        const int w = a.Int("width");
        const int h = a.Int("height");
        if (w < 0 || h < 0 || w > kMaxSide || h > kMaxSide)
            throw CaseError{"size must lie within 0.." + std::to_string(kMaxSide)};
        FBitmap.SetSize(w, h);
        FSized = true;
    }
    void Clear(Args& a) {
        const TColor color = a.Color("colour");
        TBrush saved;
        saved.Assign(Canvas().Brush());
        Canvas().Brush()->SetColor(color);
        Canvas().FillRect(Rect(0, 0, FBitmap.Width(), FBitmap.Height()));
        Canvas().Brush()->Assign(&saved);
    }
    void PenSettings(Args& a) {
        TPen* pen = Canvas().Pen();
        pen->SetColor(a.Color("pen colour"));
        const int width = a.Int("pen width");
        if (width < 0) throw CaseError{"pen width must not be negative"};
        pen->SetWidth(width);
        pen->SetStyle(Choice(a, kPenStyles, "pen style"));
    }
    void BrushSettings(Args& a) {
        const std::string word = a.Word("brush colour");
        if (word == "clear") return Canvas().Brush()->SetStyle(TBrushStyle::bsClear);
        Args colour("brush " + word);
        Canvas().Brush()->SetColor(colour.Color("brush colour"));
    }
    // font NAME SIZE RRGGBB: the name may contain blanks.
    void FontSettings(Args& a) {
        std::vector<std::string> words;
        while (a.Left() > 0) words.push_back(a.Word("font"));
        if (words.size() < 3) throw CaseError{"expected font NAME SIZE RRGGBB"};
        std::string name = words[0];
        for (std::size_t i = 1; i + 2 < words.size(); ++i) name += " " + words[i];
        Args tail("font " + words[words.size() - 2] + " " + words.back());
        TFont* font = Canvas().Font();
        font->SetName(name);
        font->SetSize(tail.Int("font size"));
        font->SetColor(tail.Color("font colour"));
    }
    static TRect BoxOf(Args& a) {
        const int x1 = a.Int("X1"), y1 = a.Int("Y1"), x2 = a.Int("X2"), y2 = a.Int("Y2");
        return Rect(x1, y1, x2, y2);
    }
    static TPoint PointOf(Args& a) {
        const int x = a.Int("X"), y = a.Int("Y");
        return Point(x, y);
    }
    void RoundRect(Args& a) {
        const TRect r = BoxOf(a);
        const int w = a.Int("corner width"), h = a.Int("corner height");
        Canvas().RoundRect(r.Left, r.Top, r.Right, r.Bottom, w, h);
    }
    static std::vector<TPoint> Points(Args& a) {
        if (a.Left() == 0 || a.Left() % 2 != 0) throw CaseError{"expected X Y pairs"};
        std::vector<TPoint> points;
        while (a.Left() > 0) points.push_back(PointOf(a));
        return points;
    }
    void Pixel(Args& a) {
        const TPoint p = PointOf(a);
        Canvas().SetPixels(p.X, p.Y, a.Color("colour"));
    }
    void Stretch(Args& a) {
        const TRect source = BoxOf(a);
        Canvas().CopyRect(BoxOf(a), &Canvas(), source);
    }
    void Text(Args& a) {
        const TPoint p = PointOf(a);
        Canvas().TextOut(p.X, p.Y, a.Rest());
    }

    TBitmap FBitmap;
    bool FSized = false;
    struct Command {
        bool Draws;  // needs the picture, so 'size' must come first
        std::function<void(Args&)> Run;
    };
    std::map<std::string, Command> FCommands;
};

void WritePpm(const TBitmap& Bitmap, const std::string& FileName) {
    std::ofstream out(FileName, std::ios::binary);
    out << "P6\n" << Bitmap.Width() << " " << Bitmap.Height() << "\n255\n";
    std::vector<char> row(static_cast<std::size_t>(Bitmap.Width()) * 3);
    for (int y = 0; y < Bitmap.Height(); ++y) {
        const std::uint32_t* pixels = Bitmap.ScanLine(y);
        for (int x = 0; x < Bitmap.Width(); ++x) {
            row[3 * x] = static_cast<char>(pixels[x] >> 16);
            row[3 * x + 1] = static_cast<char>(pixels[x] >> 8);
            row[3 * x + 2] = static_cast<char>(pixels[x]);
        }
        out.write(row.data(), static_cast<std::streamsize>(row.size()));
    }
    if (!out) throw EInOutError("Cannot write file '" + FileName + "'");
}

bool EndsWith(const std::string& Text, const std::string& Suffix) {
    return Text.size() >= Suffix.size() &&
           Text.compare(Text.size() - Suffix.size(), Suffix.size(), Suffix) == 0;
}

int Usage() {
    std::cerr << "usage: canvas-render CASE OUT.png|OUT.ppm\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Usage();
    const std::string caseFile = argv[1];
    const std::string output = argv[2];
    if (!EndsWith(output, ".png") && !EndsWith(output, ".ppm")) return Usage();
    std::ifstream in(caseFile);
    if (!in) {
        std::cerr << caseFile << ": cannot open the case file\n";
        return 2;
    }
    CaseRenderer renderer;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        try {
            renderer.Execute(line);
        } catch (const CaseError& error) {
            std::cerr << caseFile << ":" << number << ": " << error.Message << "\n";
            return 2;
        }
    }
    if (!renderer.Sized()) {
        std::cerr << caseFile << ": no 'size W H' line, nothing drawn\n";
        return 2;
    }
    try {
        if (EndsWith(output, ".png"))
            renderer.Picture().SavePng(output);
        else
            WritePpm(renderer.Picture(), output);
    } catch (const Exception& error) {
        std::cerr << "canvas-render: " << error.Message() << "\n";
        return 1;
    }
    return 0;
}
