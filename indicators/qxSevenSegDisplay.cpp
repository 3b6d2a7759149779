#include "indicators/qxSevenSegDisplay.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <tuple>

#include "platform/Math.hpp"
#include "platform/SysUtils.hpp"
#include "platform/streaming/Registry.hpp"

namespace qxSevenSegDisplay {

namespace {

// Percentages: x of DigitWidth from the cell's left edge, y of the control's Height.
struct TPercentPoint {
    long double X, Y;
};

struct TSegmentShape {
    // Order matters: top left, top right, bottom right, bottom left. DrawLineSegment pairs the
    // corners by these positions to find the middles of opposite edges.
    std::array<TPercentPoint, 4> Vertices;
    bool Horizontal;  // a, d and g: the line runs along the middle row, not the middle column
};

// Segments a to g; b, c, e and f lean right, which makes the digits italic.
constexpr std::array<TSegmentShape, 7> kSegments{{
    {{{{43.5L, 17.91L}, {77.79L, 17.91L}, {77.79L, 23.11L}, {43.5L, 23.11L}}}, true},
    {{{{80.58L, 20.26L}, {89.22L, 20.26L}, {81.6L, 47.69L}, {72.9L, 47.69L}}}, false},
    {{{{72.2L, 49.91L}, {80.77L, 49.91L}, {73.28L, 76.83L}, {64.77L, 76.83L}}}, false},
    {{{{28.26L, 74.1L}, {62.61L, 74.1L}, {62.61L, 79.44L}, {28.26L, 79.44L}}}, true},
    {{{{25.72L, 49.91L}, {33.6L, 49.91L}, {25.59L, 76.83L}, {17.65L, 76.83L}}}, false},
    {{{{33.53L, 20.26L}, {41.4L, 20.26L}, {33.85L, 47.69L}, {25.78L, 47.69L}}}, false},
    {{{{36.0L, 46.23L}, {69.66L, 46.23L}, {69.66L, 51.24L}, {36.0L, 51.24L}}}, true},
}};

// Corners of the decimal point ellipses.
constexpr std::array<TPercentPoint, 2> kLeftPoint{{{9, 74}, {15, 80}}};
constexpr std::array<TPercentPoint, 2> kRightPoint{{{83, 74}, {91, 80}}};

struct TCharacterPattern {
    char Character;
    std::uint8_t Segments;  // bit 0 = a ... bit 6 = g
    bool ShowsPoints;       // "E" keeps its points dark whatever the layout says
};

// For '2' the bits 0, 1, 3, 4 and 6 are set, which lights a, b, d, e and g.
constexpr std::array<TCharacterPattern, 12> kPatterns{{
    //            gfedcba
    {'0', 0b0111111, true},
    {'1', 0b0000110, true},
    {'2', 0b1011011, true},
    {'3', 0b1001111, true},
    {'4', 0b1100110, true},
    {'5', 0b1101101, true},
    {'6', 0b1111101, true},
    {'7', 0b0000111, true},
    {'8', 0b1111111, true},
    {'9', 0b1101111, true},
    {'-', 0b1000000, true},
    {'E', 0b1111001, false},
}};

const TCharacterPattern* PatternOf(const String& Character) {
    if (Character.size() != 1) return nullptr;
    const auto found = std::find_if(kPatterns.begin(), kPatterns.end(),
                                    [&](const TCharacterPattern& p) { return p.Character == Character[0]; });
    return found == kPatterns.end() ? nullptr : &*found;
}

bool IsSeparator(char C) {
    return C == '.' || C == ',';
}

// The 1-based index of the first "." (else of the first ","), 0 when there is none.
std::size_t SeparatorIndex(const String& Value) {
    // A "." wins even behind a ",": "1,234.5" gives 6. Counting from 1 makes the result usable as
    // the offset just behind the separator.
    std::size_t index = Value.find('.');
    if (index == String::npos) index = Value.find(',');
    return index == String::npos ? 0 : index + 1;
}

// A division into a 16-bit size field; by zero it gives 0 (zero-width cells
// hold no digits, and no digits have no width) instead of faulting.
std::uint16_t Quotient(int Dividend, std::uint16_t Divisor) {
    // The remainder is dropped, so 160 pixels for 3 digits give 53, and the cast keeps the low 16
    // bits of a larger quotient.
    return Divisor == 0 ? 0 : static_cast<std::uint16_t>(Dividend / Divisor);
}

// A product of two 16-bit fields in the 32-bit range the platform computes it in.
int Product(std::uint16_t A, std::uint16_t B) {
    // 65535 * 65535 does not fit an int, so the factors are multiplied in 64 bits and narrowed
    // afterwards.
    return static_cast<int>(static_cast<std::int64_t>(A) * B);
}

std::uint16_t ProportionalHeight(std::uint16_t DigitWidth) {
    // Digits are 3 wide to 4 high; multiplying first keeps precision, so 32 gives 128 / 3 = 42.
    return static_cast<std::uint16_t>(DigitWidth * 4 / 3);
}

}  // namespace

std::vector<TCellContent> LayoutValue(const String& Value, int DigitCount, bool FillWithZero, TOverFlow OverFlow) {
    std::vector<TCellContent> cells(static_cast<std::size_t>(std::max(DigitCount, 0)));
    String shown;
    // Separators take no cell of their own; they only decide where a point lights.
    std::copy_if(Value.begin(), Value.end(), std::back_inserter(shown), [](char c) { return !IsSeparator(c); });
    // With ofTrunc the loop below simply runs out of cells, so "12345" in three cells shows "345".
    if (OverFlow == ofShowErr && shown.size() > cells.size()) {
        for (TCellContent& cell : cells) cell.Character.assign(1, 'E');
        return cells;
    }
    const std::size_t separator = SeparatorIndex(Value);
    // Characters after the separator: the leftmost of them gets the left
    // point, the cell just left of them the right one.
    const auto fraction = static_cast<std::size_t>(
        std::count_if(Value.begin() + static_cast<std::ptrdiff_t>(separator), Value.end(),
                      [](char c) { return !IsSeparator(c); }));
    auto next = shown.rbegin();
    // For "12.34" in five zero-filled cells, separator is 3 and fraction 2. From the right the
    // cells get 4, 3 with the left point, 2 with the right point, 1, and a filling 0. For "5."
    // fraction is 0, so just the right point of the 5 is set.
    for (std::size_t fromRight = 1; fromRight <= cells.size(); ++fromRight) {
        TCellContent& cell = cells[cells.size() - fromRight];
        if (next != shown.rend())
            cell.Character = String(1, *next++);
        else if (FillWithZero)
            cell.Character.assign(1, '0');
        // Without a separator fraction counts the whole text, so the points must be skipped. A
        // blank cell gets none either: ".5" without zero fill sets only the left point of the 5.
        if (separator == 0 || cell.Character.empty()) continue;
        cell.LeftPoint = fromRight == fraction;
        cell.RightPoint = fromRight == fraction + 1;
    }
    return cells;
}

TqxSevenSegDisplay::TqxSevenSegDisplay(TComponent* AOwner) : TqxBufferedControl(AOwner, qxBase::TPaintFailures::Raised) {
    SetHeight(53);
    SetWidth(160);
}

template <class T, class Show>
void TqxSevenSegDisplay::ChangeSize(T& Field, T Value, Show&& Shown) {
    const auto sizes = std::tuple(FAutoSize, FDigitCount, FDigitWidth, FDigitHeight, FDisplayWidth);
    const int width = Width(), height = Height();
    try {
        Change(Field, Value, Shown);
    } catch (const EOutOfResources&) {
        std::tie(FAutoSize, FDigitCount, FDigitWidth, FDigitHeight, FDisplayWidth) = sizes;
        SetBounds(Left(), Top(), width, height);
        throw;
    }
}

// With AutoSize the row of digits decides the width.
void TqxSevenSegDisplay::SpanDigits() {
    FDisplayWidth = Product(FDigitCount, FDigitWidth);
    SetWidth(FDisplayWidth);
}

void TqxSevenSegDisplay::FitToDigits() {
    // The control's own height is left alone here; with AutoSize on, ApplySizing sets it at the
    // next rendering.
    FDigitHeight = ProportionalHeight(FDigitWidth);
    SpanDigits();
}

void TqxSevenSegDisplay::SetAutoSize(bool Value) {
    ChangeSize(FAutoSize, Value, [this] {
        if (FAutoSize) {
            FDigitHeight = ProportionalHeight(FDigitWidth);
            SetHeight(FDigitHeight);
            SpanDigits();
        }
        Paint();
    });
}

void TqxSevenSegDisplay::SetDigitCount(std::uint16_t Value) {
    ChangeSize(FDigitCount, Value, [this] {
        if (FAutoSize)
            FitToDigits();
        else
            FDigitWidth = Quotient(FDisplayWidth, FDigitCount);
        Paint();
    });
}

void TqxSevenSegDisplay::SetDigitWidth(std::uint16_t Value) {
    ChangeSize(FDigitWidth, Value, [this] {
        if (FAutoSize)
            FitToDigits();
        else
            FDigitCount = Quotient(FDisplayWidth, FDigitWidth);
        Paint();
    });
}

void TqxSevenSegDisplay::SetDigitHeight(std::uint16_t Value) {
    ChangeSize(FDigitHeight, Value, [this] {
        if (FAutoSize) {
            FDigitWidth = static_cast<std::uint16_t>(FDigitHeight * 3 / 4);
            SpanDigits();
        } else {
            FDigitWidth = Quotient(FDisplayWidth, FDigitCount);
        }
        Paint();
    });
}

void TqxSevenSegDisplay::SetDisplayWidth(int Value) {
    ChangeSize(FDisplayWidth, Value, [this] {
        SetWidth(FDisplayWidth);
        if (FAutoSize) {
            FDigitCount = Quotient(FDisplayWidth, FDigitWidth);
            FDigitHeight = ProportionalHeight(FDigitWidth);
        } else {
            FDigitWidth = Quotient(FDisplayWidth, FDigitCount);
        }
        Paint();
    });
}

// A text that is no integer in the platform's syntax becomes "0".
void TqxSevenSegDisplay::SetValueStr(const String& Value) {
    Change(FValueStr, Value, [this] {
        // Text that parses is kept as written, so "007" keeps its zeros while FValueInt is 7. Both
        // fields are assigned directly, so the other setter is not entered.
        if (!TryStrToInt(FValueStr, FValueInt)) {
            FValueInt = 0;
            FValueStr.assign(1, '0');
        }
        Paint();
    });
}

void TqxSevenSegDisplay::SetValueInt(int Value) {
    Change(FValueInt, Value, [this] {
        FValueStr = IntToStr(FValueInt);
        Paint();
    });
}

void TqxSevenSegDisplay::PrepareToPaint() {
    if (FAutoSize) {
        FDigitCount = Quotient(Width(), FDigitWidth);
        FDigitHeight = ProportionalHeight(FDigitWidth);
        // A bounds call gives a new bitmap, so only a change makes one: the
        // cells of a sized display paint every pixel of it anyway.
        if (Height() != FDigitHeight) SetHeight(FDigitHeight);
        const int rowWidth = Product(FDigitCount, FDigitWidth);
        if (Width() != rowWidth) SetWidth(rowWidth);
    } else {
        FDigitWidth = Quotient(Width(), FDigitCount);
    }
    FDisplayWidth = Width();
}

void TqxSevenSegDisplay::RenderPicture() {
    TCanvas* canvas = FBitmap->Canvas();
    if (FDigitCount == 0 || FDigitWidth == 0) {
        // No cell to draw: an empty display in the background colour.
        canvas->Brush()->SetColor(FBGColor);
        canvas->FillRect(Rect(0, 0, Width(), Height()));
        return;
    }
    const std::vector<TCellContent> cells = LayoutValue(FValueStr, FDigitCount, FFillWithZero, FOverFlow);
    const bool kept = CellsKeepable();
    if (!kept || FCellStyle != CellStyle()) FCells.clear();
    FCellStyle = CellStyle();
    for (int position = FDigitCount - 1; position >= 0; --position) {
        const TCellContent& cell = cells[static_cast<std::size_t>(position)];
        if (kept) {
            canvas->Draw(Product(static_cast<std::uint16_t>(position), FDigitWidth), 0, &CellPicture(cell));
            continue;
        }
        DrawDigitCell(canvas, position);
        DrawCharacter(canvas, position, cell.Character, cell.LeftPoint, cell.RightPoint);
    }
}

// A cell's pixels only move with its position while the row's coordinates
// stay 16-bit and nothing is drawn across the cell's right edge (a wide
// pen around the right point would be, in cells narrower than this).
bool TqxSevenSegDisplay::CellsKeepable() const {
    constexpr int kNarrowestKept = 24;
    return FDigitWidth >= kNarrowestKept && Product(FDigitCount, FDigitWidth) <= UINT16_MAX;
}

TqxSevenSegDisplay::TCellStyle TqxSevenSegDisplay::CellStyle() const {
    return {FDigitWidth, Height(), FBGColor, FBorderColor, FSegmentOnColor, FSegmentOffColor, FSegmentBorderColor,
            FSegmentType, FDecimalPoint};
}

// Each content is drawn once at the first position, then copied.
TBitmap& TqxSevenSegDisplay::CellPicture(const TCellContent& Cell) {
    const auto found = FCells.find(Cell);
    if (found != FCells.end()) return found->second;
    TBitmap& picture = FCells[Cell];
    picture.SetSize(FDigitWidth, Height());
    DrawDigitCell(picture.Canvas(), 0);
    DrawCharacter(picture.Canvas(), 0, Cell.Character, Cell.LeftPoint, Cell.RightPoint);
    return picture;
}

void TqxSevenSegDisplay::DrawDigitCell(TCanvas* canvas, int Position) const {
    canvas->Brush()->SetColor(FBGColor);
    canvas->Pen()->SetColor(FBorderColor);
    canvas->Pen()->SetWidth(1);
    const int left = static_cast<int>(static_cast<std::int64_t>(Position) * FDigitWidth);
    canvas->Rectangle(left, 0, left + FDigitWidth, Height());
}

void TqxSevenSegDisplay::DrawCharacter(TCanvas* Canvas, int Position, const String& Character, bool LeftPoint,
                                        bool RightPoint) const {
    if (Character.empty()) return DrawDigit(Canvas, Position, 0, false, false);
    const TCharacterPattern* pattern = PatternOf(Character);
    if (!pattern) return;
    DrawDigit(Canvas, Position, pattern->Segments, pattern->ShowsPoints && LeftPoint,
              pattern->ShowsPoints && RightPoint);
}

void TqxSevenSegDisplay::DrawDigit(TCanvas* Canvas, int Position, TSegmentFlags Segments, bool LeftPoint,
                                    bool RightPoint) const {
    const bool outlined = FSegmentType == stPolygon;
    Canvas->Pen()->SetWidth(outlined ? 1 : 2);
    for (int segment = 0; segment < static_cast<int>(kSegments.size()); ++segment) {
        SelectSegmentColors(Canvas, (Segments >> segment & 1) != 0, outlined);
        if (outlined)
            DrawPolygonSegment(Canvas, Position, segment);
        else
            DrawLineSegment(Canvas, Position, segment);
    }
    DrawDecimalPoint(Canvas, Position, LeftPoint, RightPoint);
}

std::array<TPoint, 4> TqxSevenSegDisplay::SegmentVertices(int Position, int Segment) const {
    std::array<TPoint, 4> vertices;
    const auto& percents = kSegments[static_cast<std::size_t>(Segment)].Vertices;
    std::transform(percents.begin(), percents.end(), vertices.begin(),
                   [&](const TPercentPoint& p) { return PixelOf(Position, p.X, p.Y); });
    return vertices;
}

void TqxSevenSegDisplay::DrawPolygonSegment(TCanvas* Canvas, int Position, int Segment) const {
    const std::array<TPoint, 4> vertices = SegmentVertices(Position, Segment);
    Canvas->Polygon(vertices);
}

// A line along the segment's middle; halves of differences truncate.
void TqxSevenSegDisplay::DrawLineSegment(TCanvas* canvas, int Position, int Segment) const {
    const auto [p1, p2, p3, p4] = SegmentVertices(Position, Segment);
    if (kSegments[static_cast<std::size_t>(Segment)].Horizontal) {
        canvas->MoveTo(p1.X, p1.Y + (p4.Y - p1.Y) / 2);
        canvas->LineTo(p2.X, p2.Y + (p3.Y - p2.Y) / 2);
    } else {
        canvas->MoveTo(p1.X + (p2.X - p1.X) / 2, p1.Y);
        canvas->LineTo(p4.X + (p3.X - p4.X) / 2, p3.Y);
    }
}

// Only the point on the chosen side is drawn, lit or not, with the pen
// width of the segment style.
void TqxSevenSegDisplay::DrawDecimalPoint(TCanvas* Canvas, int Position, bool LeftPoint, bool RightPoint) const {
    const bool left = FDecimalPoint == dpLeft;
    SelectSegmentColors(Canvas, left ? LeftPoint : RightPoint, false);
    const auto& corners = left ? kLeftPoint : kRightPoint;
    const TPoint topLeft = PixelOf(Position, corners[0].X, corners[0].Y);
    const TPoint bottomRight = PixelOf(Position, corners[1].X, corners[1].Y);
    Canvas->Ellipse(topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y);
}

void TqxSevenSegDisplay::SelectSegmentColors(TCanvas* canvas, bool Lit, bool Outlined) const {
    const TColor body = Lit ? FSegmentOnColor : FSegmentOffColor;
    canvas->Pen()->SetColor(Outlined ? FSegmentBorderColor : body);
    canvas->Brush()->SetColor(body);
}

// Coordinates are unsigned 16-bit values, as the cell offset is.
TPoint TqxSevenSegDisplay::PixelOf(int Position, long double PercentX, long double PercentY) const {
    // With 32-pixel cells, position 2 starts at 64, and 43.5 percent adds Trunc(13.92) = 13,
    // giving x = 77. y has no offset, as the cells fill the height; 17.91 percent of 53 is 9.
    // Offsets above 65535 wrap.
    const auto offset = static_cast<std::uint16_t>(static_cast<std::int64_t>(Position) * FDigitWidth);
    const auto x = static_cast<std::uint16_t>(offset + Trunc(static_cast<Extended>(FDigitWidth) / 100 * PercentX));
    const auto y = static_cast<std::uint16_t>(Trunc(static_cast<Extended>(Height()) / 100 * PercentY));
    return {x, y};
}

void Register() {
    using D = TqxSevenSegDisplay;
    // The size properties run through setters that recompute one another, so the result of
    // assigning several can depend on their order.
    streaming::TRegistrar<D>("TqxSevenSegDisplay", "TGraphicControl")
        .Creatable()
        .Color("BGColor", &D::BGColor, &D::SetBGColor)
        .Color("BorderColor", &D::BorderColor, &D::SetBorderColor)
        .Color("SegmentOnColor", &D::SegmentOnColor, &D::SetSegmentOnColor)
        .Color("SegmentOffColor", &D::SegmentOffColor, &D::SetSegmentOffColor)
        .Color("SegmentBorderColor", &D::SegmentBorderColor, &D::SetSegmentBorderColor)
        .Boolean("AutoSize", &D::AutoSize, &D::SetAutoSize)
        .Integer("DigitCount", &D::DigitCount, &D::SetDigitCount)
        .Integer("DigitWidth", &D::DigitWidth, &D::SetDigitWidth)
        .Integer("DigitHeight", &D::DigitHeight, &D::SetDigitHeight)
        .Integer("DisplayWidth", &D::DisplayWidth, &D::SetDisplayWidth)
        .Boolean("FillWithZero", &D::FillWithZero, &D::SetFillWithZero)
        .Enum("DecimalPoint", &D::DecimalPoint, &D::SetDecimalPoint, {"dpLeft", "dpRight"})
        .Enum("OverFlow", &D::OverFlow, &D::SetOverFlow, {"ofTrunc", "ofShowErr"})
        .Enum("SegmentType", &D::SegmentType, &D::SetSegmentType, {"stPolygon", "stLine"})
        .Str("ValueStr", &D::ValueStr, &D::SetValueStr)
        .Integer("ValueInt", &D::ValueInt, &D::SetValueInt);
}

}  // namespace qxSevenSegDisplay
