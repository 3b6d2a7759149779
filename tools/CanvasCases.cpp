// Canvas cases: the case renderer, sheets of cases and their reference pictures.

#include "tools/CanvasCases.hpp"

#include <png.h>

#include <algorithm>
#include <charconv>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "platform/SysUtils.hpp"

namespace canvascases {

namespace {

// The words of one case line, consumed left to right.
class Args {
public:
    // Keeps the line beside its words because Rest needs the original spacing, which splitting
    // loses.
    explicit Args(const std::string& Line) : FLine(Line) {
        std::istringstream in(Line);
        for (std::string word; in >> word;) FWords.push_back(word);
    }
    // Needs at least one word: Execute asks Empty first.
    const std::string& Command() const { return FWords.front(); }
    std::size_t Left() const { return FWords.size() - FNext; }

    // What only names the missing argument in the message; the words themselves are read by
    // position.
    std::string Word(const char* What) {
        if (FNext >= FWords.size()) throw CaseError{std::string("missing ") + What};
        return FWords[FNext++];
    }
    int Int(const char* What) {
        const std::string word = Word(What);
        long long value = 0;
        // Parsed as long long so that 3000000000 is reported as out of range instead of as no
        // number. The test on end refuses trailing characters, as in "12px"; from_chars also
        // refuses a leading '+'.
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size())
            throw CaseError{std::string("expected a whole number for ") + What + ", got '" + Abbreviated(word) + "'"};
        if (value < INT32_MIN || value > INT32_MAX)
            throw CaseError{std::string(What) + " " + Abbreviated(word) + " is out of range"};
        return static_cast<int>(value);
    }
    TColor Color(const char* What) {
        const std::string word = Word(What);
        unsigned value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, 16);
        // Exactly six digits: "FFF" and "0xFF00" are refused. FF8000 gives red 255, green 128 and
        // blue 0, as each cast keeps the low byte of the shifted value.
        if (word.size() != 6 || error != std::errc() || end != word.data() + word.size())
            throw CaseError{std::string("expected RRGGBB for ") + What + ", got '" + Abbreviated(word) + "'"};
        return RGB(static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                   static_cast<std::uint8_t>(value));
    }
    // The rest of the line as written, after the words read so far.
    std::string Rest() {
        std::size_t at = 0;
        // Finds the words already read again, each search starting where the last word ended, so a
        // repeated word matches its own place. In "text 5 7  a  b" the two numbers end at offset 8
        // and the rest is "a  b", inner blanks kept.
        for (std::size_t i = 0; i < FNext; ++i) at = FLine.find(FWords[i], at) + FWords[i].size();
        // Marks all words as read, so End accepts the line.
        FNext = FWords.size();
        const std::size_t start = FLine.find_first_not_of(" \t", at);
        return start == std::string::npos ? std::string() : FLine.substr(start);
    }
    void End() const {
        if (FNext < FWords.size()) throw CaseError{"unexpected '" + Abbreviated(FWords[FNext]) + "'"};
    }
    bool Empty() const { return FWords.empty(); }

private:
    std::string FLine;
    std::vector<std::string> FWords;
    // Word 0 is the command, so arguments start at 1. BrushSettings and FontSettings put a filler
    // word in front of the text they parse again for this reason.
    std::size_t FNext = 1;
};

// The next word, one of Names.
template <class E>
E Choice(Args& A, const std::map<std::string, E>& Names, const char* What) {
    const std::string word = A.Word(What);
    const auto found = Names.find(word);
    if (found != Names.end()) return found->second;
    std::string known;
    // A std::map iterates by key, so the message lists the accepted words in alphabetical order.
    for (const auto& [name, value] : Names) known += (known.empty() ? "" : ", ") + name;
    throw CaseError{"unknown " + std::string(What) + " '" + Abbreviated(word) + "' (one of " + known + ")"};
}

// The last word of a pen line.
const std::map<std::string, TPenStyle> kPenStyles{
    {"solid", TPenStyle::psSolid}, {"dash", TPenStyle::psDash},         {"dot", TPenStyle::psDot},
    {"dashdot", TPenStyle::psDashDot}, {"dashdotdot", TPenStyle::psDashDotDot},
    {"clear", TPenStyle::psClear}, {"insideframe", TPenStyle::psInsideFrame}};

// The words of rop2, which stay in force for later drawing until another rop2 line.
const std::map<std::string, TPenMode> kPenModes{
    {"black", TPenMode::pmBlack},           {"white", TPenMode::pmWhite},
    {"nop", TPenMode::pmNop},               {"not", TPenMode::pmNot},
    {"copy", TPenMode::pmCopy},             {"notcopy", TPenMode::pmNotCopy},
    {"mergepennot", TPenMode::pmMergePenNot}, {"maskpennot", TPenMode::pmMaskPenNot},
    {"mergenotpen", TPenMode::pmMergeNotPen}, {"masknotpen", TPenMode::pmMaskNotPen},
    {"merge", TPenMode::pmMerge},           {"notmerge", TPenMode::pmNotMerge},
    {"mask", TPenMode::pmMask},             {"notmask", TPenMode::pmNotMask},
    {"xor", TPenMode::pmXor},               {"notxor", TPenMode::pmNotXor}};

// The words of copymode, set on the canvas that stretch copies with.
const std::map<std::string, TCopyMode> kCopyModes{
    {"srccopy", TCopyMode::cmSrcCopy},       {"srcinvert", TCopyMode::cmSrcInvert},
    {"srcand", TCopyMode::cmSrcAnd},         {"srcpaint", TCopyMode::cmSrcPaint},
    {"notsrccopy", TCopyMode::cmNotSrcCopy}, {"blackness", TCopyMode::cmBlackness},
    {"whiteness", TCopyMode::cmWhiteness}};

}  // namespace

// Runs the lines of one case on one bitmap. Pen, brush, font and modes live in the bitmap's canvas
// and carry over from line to line, so the order of lines matters.
class CaseRenderer::Commands {
public:
    // The handlers capture this, so the object must stay at its address; CaseRenderer holds it by
    // pointer.
    Commands() {
        // The flag marks commands that need a picture. Settings go without it and may stand before
        // 'size'. bkmode and bkcolor are accepted without effect: Rest swallows their arguments so
        // that End does not object.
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
        // Words are already split here, so an indented '#' starts a comment too.
        if (args.Empty() || args.Command().front() == '#') return;
        const auto command = FCommands.find(args.Command());
        if (command == FCommands.end()) throw CaseError{"unknown command '" + Abbreviated(args.Command()) + "'"};
        if (command->second.Draws && !FSized) throw CaseError{"nothing to draw on yet: start with 'size W H'"};
        command->second.Run(args);
        // Surplus words are found only after the command has run, since only its handler knows how
        // many it takes. The picture may therefore have changed when this throws.
        args.End();
    }

    bool Sized() const { return FSized; }
    const TBitmap& Picture() const { return FBitmap; }

private:
    TCanvas& Canvas() { return *FBitmap.Canvas(); }

    void Size(Args& a) {
        const int w = a.Int("width");
        const int h = a.Int("height");
        // Zero is allowed on either side; the limits cover each side and the product of both.
        if (w < 0 || h < 0 || !FitsBitmapLimits(w, h))
            throw CaseError{"a size from 0 to " + std::to_string(kMaxBitmapSide) + " a side and " +
                            std::to_string(kMaxBitmapPixels) + " pixels in all, not " + std::to_string(w) + " x " +
                            std::to_string(h)};
        FBitmap.SetSize(w, h);
        // A flag of its own, because a 0 x 0 picture is a valid size and could not be told from a
        // missing 'size' line.
        FSized = true;
    }
    void Clear(Args& a) {
        // Read before the brush is touched, so a bad colour leaves the canvas as it was.
        const TColor color = a.Color("colour");
        TBrush saved;
        // FillRect paints with the current brush; the whole brush is saved and put back so that
        // 'clear' does not disturb the case's own setting.
        saved.Assign(Canvas().Brush());
        Canvas().Brush()->SetColor(color);
        Canvas().FillRect(Rect(0, 0, FBitmap.Width(), FBitmap.Height()));
        Canvas().Brush()->Assign(&saved);
    }
    void PenSettings(Args& a) {
        TPen* pen = Canvas().Pen();
        // Settings take effect as they are read: a line that fails at its width has already
        // changed the colour. DrawCase gives up the case on such an error.
        pen->SetColor(a.Color("pen colour"));
        const int width = a.Int("pen width");
        if (width < 0) throw CaseError{"pen width must not be negative"};
        pen->SetWidth(width);
        pen->SetStyle(Choice(a, kPenStyles, "pen style"));
    }
    void BrushSettings(Args& a) {
        const std::string word = a.Word("brush colour");
        if (word == "clear") return Canvas().Brush()->SetStyle(TBrushStyle::bsClear);
        // The word is already consumed as a possible "clear", so a second Args parses it as a
        // colour with the usual checks.
        Args colour("brush " + word);
        Canvas().Brush()->SetColor(colour.Color("brush colour"));
    }
    // font NAME SIZE RRGGBB: the name may contain blanks.
    void FontSettings(Args& a) {
        std::vector<std::string> words;
        while (a.Left() > 0) words.push_back(a.Word("font"));
        // Size and colour are the last two words, and what comes before them is the name: "font
        // Some Face 10 FF0000" gives "Some Face", 10 and red. Several blanks inside a name become
        // one.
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
        // Separate declarators are initialised left to right. Reading inside the call to Rect
        // would leave the order of the four words to the compiler.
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
        // Counted before the first pair is read, so an odd number gets this message instead of a
        // missing Y.
        if (a.Left() == 0 || a.Left() % 2 != 0) throw CaseError{"expected X Y pairs"};
        std::vector<TPoint> points;
        while (a.Left() > 0) points.push_back(PointOf(a));
        return points;
    }
    void Pixel(Args& a) {
        // A statement of its own, so the coordinates are consumed before the colour.
        const TPoint p = PointOf(a);
        Canvas().SetPixels(p.X, p.Y, a.Color("colour"));
    }
    void Stretch(Args& a) {
        // The source box comes first on the line, the destination second. Both lie on the same
        // picture, which is copied onto itself.
        const TRect source = BoxOf(a);
        Canvas().CopyRect(BoxOf(a), &Canvas(), source);
    }
    void Text(Args& a) {
        const TPoint p = PointOf(a);
        // The text runs to the end of the line with its inner blanks; with nothing after the point
        // it is empty.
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

CaseRenderer::CaseRenderer() : FCommands(std::make_unique<Commands>()) {}
// Defined here, where Commands is a complete type, as the unique_ptr needs to delete it.
CaseRenderer::~CaseRenderer() = default;
void CaseRenderer::Execute(const std::string& Line) { FCommands->Execute(Line); }
bool CaseRenderer::Sized() const { return FCommands->Sized(); }
const TBitmap& CaseRenderer::Picture() const { return FCommands->Picture(); }

namespace {

// Returns the error instead of throwing it, so the throw stays visible at the caller. Line counts
// from 1.
CaseError At(const std::string& FileName, int Line, const std::string& Message) {
    return {FileName + ":" + std::to_string(Line) + ": " + Message};
}

// "case NAME X Y"
SheetCase CaseHeader(const std::string& Line, const std::string& FileName, int Number) {
    std::istringstream in(Line);
    std::string word, rest;
    SheetCase header;
    // The extra read into rest must fail: "case box 10 20" passes, while "case box 10" and "case
    // box 10 20 5" do not.
    if (!(in >> word >> header.Name >> header.X >> header.Y) || (in >> rest) || header.X < 0 || header.Y < 0)
        throw At(FileName, Number, "expected 'case NAME X Y'");
    // The line after the header, where Lines[0] comes from; DrawCase counts from it.
    header.FirstLine = Number + 1;
    return header;
}

// Only at the very start of a line and followed by a blank: an indented "case" counts as a command
// line.
bool StartsCase(const std::string& Line) { return Line.rfind("case ", 0) == 0; }

bool IsBlankOrComment(const std::string& Line) {
    const std::size_t at = Line.find_first_not_of(" \t\r");
    return at == std::string::npos || Line[at] == '#';
}

}  // namespace

std::vector<SheetCase> ReadSheet(const std::string& FileName) {
    std::ifstream in(FileName);
    if (!in) throw CaseError{FileName + ": cannot open the sheet"};
    std::vector<SheetCase> cases;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // getline leaves the '\r' of a CRLF line ending, which would otherwise end up in the text
        // of a 'text' command.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Inside a case, blank lines and comments are stored as well, so that an index into Lines
        // still matches a line of the file. Before the first case they are dropped.
        if (StartsCase(line))
            cases.push_back(CaseHeader(line, FileName, number));
        else if (!cases.empty())
            cases.back().Lines.push_back(line);
        else if (!IsBlankOrComment(line))
            throw At(FileName, number, "expected 'case NAME X Y' before the first command");
    }
    return cases;
}

std::unique_ptr<TBitmap> DrawCase(const SheetCase& Case, const std::string& FileName) {
    CaseRenderer renderer;
    for (std::size_t i = 0; i < Case.Lines.size(); ++i) {
        try {
            renderer.Execute(Case.Lines[i]);
        } catch (const CaseError& error) {
            throw At(FileName, Case.FirstLine + static_cast<int>(i), error.Message);
        }
    }
    // Reported at the header, since no single command is to blame. A case without lines ends here
    // too.
    if (!renderer.Sized()) throw At(FileName, Case.FirstLine - 1, "case '" + Abbreviated(Case.Name) + "' has no 'size W H' line");
    const TBitmap& drawn = renderer.Picture();
    // The renderer owns its bitmap and dies on return, so the caller gets a copy, made row by row
    // through ScanLine.
    auto picture = std::make_unique<TBitmap>();
    picture->SetSize(drawn.Width(), drawn.Height());
    for (int y = 0; y < drawn.Height(); ++y) std::copy_n(drawn.ScanLine(y), drawn.Width(), picture->ScanLine(y));
    return picture;
}

// libpng reports errors by a long jump: the functions that call it keep no
// C++ object with a destructor in their frame.
struct SheetPicture::Reader {
    std::FILE* File = nullptr;
    png_structp Png = nullptr;
    png_infop Info = nullptr;
    // OnPngError writes here and assumes this length of 200.
    char Message[200] = "";
    int Width = 0;
    int Height = 0;
    int Next = 0;  // the row png_read_row delivers next
    // Copes with a half-built reader, as when the file did not open. The libpng structs go before
    // the file they read from.
    ~Reader() {
        if (Png) png_destroy_read_struct(&Png, &Info, nullptr);
        if (File) std::fclose(File);
    }
};

namespace {

void OnPngError(png_structp Png, png_const_charp Message) {
    // The error pointer is Reader::Message, handed over in SheetPicture's constructor.
    auto* message = static_cast<char*>(png_get_error_ptr(Png));
    std::snprintf(message, 200, "%s", Message);
    // libpng requires that an error handler does not return; this lands in the setjmp of the
    // function now calling it.
    png_longjmp(Png, 1);
}

// Replaces libpng's default, which prints warnings to stderr.
void OnPngWarning(png_structp, png_const_charp) {}

// Header, then any format as 8-bit RGB rows.
bool ReadPngHeader(png_structp Png, png_infop Info, std::FILE* File) {
    // Returns 0 when set, and nonzero when an error below jumps back here.
    if (setjmp(png_jmpbuf(Png))) return false;
    png_init_io(Png, File);
    png_read_info(Png, Info);
    // Palettes become RGB, low-depth grey becomes 8 bits and transparency becomes alpha, which the
    // later calls strip. Together they leave three bytes a pixel, the row size that Row allocates.
    png_set_expand(Png);
    png_set_strip_16(Png);
    png_set_strip_alpha(Png);
    png_set_gray_to_rgb(Png);
    png_read_update_info(Png, Info);
    return true;
}

bool ReadPngRow(png_structp Png, png_bytep Row) {
    // Set anew for each row: the jump target of the header call died with that function's frame.
    if (setjmp(png_jmpbuf(Png))) return false;
    png_read_row(Png, Row, nullptr);
    return true;
}

}  // namespace

SheetPicture::SheetPicture(const std::string& FileName) : FReader(std::make_unique<Reader>()) {
    Reader& r = *FReader;
    r.File = std::fopen(FileName.c_str(), "rb");
    if (!r.File) throw CaseError{FileName + ": cannot open the picture"};
    r.Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, r.Message, OnPngError, OnPngWarning);
    r.Info = r.Png ? png_create_info_struct(r.Png) : nullptr;
    // Throwing from here on leaks nothing: FReader is already constructed, so its destructor
    // closes the file and frees the structs.
    if (!r.Info || !ReadPngHeader(r.Png, r.Info, r.File))
        throw CaseError{FileName + ": not a readable PNG: " + r.Message};
    // Interlaced rows arrive over several passes, while Row reads each row once, from top to
    // bottom.
    if (png_get_interlace_type(r.Png, r.Info) != PNG_INTERLACE_NONE)
        throw CaseError{FileName + ": interlaced PNG pictures are not read"};
    r.Width = static_cast<int>(png_get_image_width(r.Png, r.Info));
    r.Height = static_cast<int>(png_get_image_height(r.Png, r.Info));
}

SheetPicture::~SheetPicture() = default;

int SheetPicture::Width() const { return FReader->Width; }
int SheetPicture::Height() const { return FReader->Height; }

const std::uint32_t* SheetPicture::Row(int Y) {
    Reader& r = *FReader;
    // FRows holds the decoded rows from FFirst up to Next - 1. The file is read forwards only, so
    // a forgotten row cannot come back.
    if (Y < FFirst || Y >= r.Height) throw CaseError{"sheet row " + std::to_string(Y) + " is out of reach"};
    std::vector<png_byte> rgb(static_cast<std::size_t>(r.Width) * 3);
    while (r.Next <= Y) {
        if (!ReadPngRow(r.Png, rgb.data())) throw CaseError{std::string("corrupt sheet picture: ") + r.Message};
        // Added only after the row was read, so a failed read leaves FRows and Next in step.
        std::vector<std::uint32_t>& row = FRows.emplace_back(static_cast<std::size_t>(r.Width));
        // Packs the bytes as 0x00RRGGBB: 12, 34, 56 in hex become 0x123456.
        for (std::size_t x = 0; x < row.size(); ++x)
            row[x] = std::uint32_t{rgb[3 * x]} << 16 | std::uint32_t{rgb[3 * x + 1]} << 8 | rgb[3 * x + 2];
        ++r.Next;
    }
    // With FFirst at 40, row 42 is element 2. The pointer holds until Forget drops that row or the
    // picture goes.
    return FRows[static_cast<std::size_t>(Y - FFirst)].data();
}

void SheetPicture::Forget(int Y) {
    // Drops the rows above Y, but only decoded ones: with rows 10 to 14 held, Forget(12) drops
    // two, Forget(5) none, and Forget(100) all five, leaving FFirst at 15, the next row to decode.
    const int drop = std::clamp(Y - FFirst, 0, static_cast<int>(FRows.size()));
    FRows.erase(FRows.begin(), FRows.begin() + drop);
    FFirst += drop;
}

CellDifference CompareWithCell(const TBitmap& Drawn, SheetPicture& Sheet, int X, int Y) {
    // Checked for the whole cell before a pixel is compared, as the inner loop indexes the sheet's
    // row without a check.
    if (X + Drawn.Width() > Sheet.Width() || Y + Drawn.Height() > Sheet.Height())
        throw CaseError{"the cell at (" + std::to_string(X) + ", " + std::to_string(Y) + ") reaches beyond the sheet"};
    CellDifference difference;
    for (int y = 0; y < Drawn.Height(); ++y) {
        const std::uint32_t* drawn = Drawn.ScanLine(y);
        // Decodes the sheet as far as this row. Nothing is forgotten here, so cells side by side
        // can use the same rows; freeing them is up to the caller.
        const std::uint32_t* expected = Sheet.Row(Y + y) + X;
        for (int x = 0; x < Drawn.Width(); ++x) {
            // Sheet words have a zero top byte, so the drawn word's top byte is masked off to
            // compare colour alone.
            const std::uint32_t pixel = drawn[x] & 0xFFFFFFu;
            if (pixel == expected[x]) continue;
            // The first difference fills in its place, relative to the drawing, and both colours,
            // and sets the count to 1. Later ones only raise the count: after three, Pixels is 3
            // and the place is still the first.
            if (difference.Pixels++ == 0) difference = {1, x, y, pixel, expected[x]};
        }
    }
    return difference;
}

}  // namespace canvascases
