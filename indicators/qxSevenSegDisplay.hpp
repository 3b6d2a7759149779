#pragma once
// The seven-segment display: a row of slanted digits showing a short number,
// right-aligned, in polygon or line segments.

#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <vector>

#include "base/qxBufferedControl.hpp"

namespace qxSevenSegDisplay {

enum TDecimalPointType { dpLeft, dpRight };
enum TOverFlow { ofTrunc, ofShowErr };
enum TSegmentType { stPolygon, stLine };

// What one digit position shows: a one-character string or the empty string
// (a blank digit), and the lit state of its two decimal points.
struct TCellContent {
    String Character;
    bool LeftPoint = false;
    bool RightPoint = false;
    auto operator<=>(const TCellContent&) const = default;
};

// Lays Value out over DigitCount positions (index 0 is the leftmost):
// right-aligned, one character per position, "." and "," taking no position
// but lighting the points of their neighbours (the right point of the
// character before the first separator, the left point of the one after it);
// free positions get "0" with FillWithZero, else a blank. With ofShowErr a
// value with more characters than positions shows "E" everywhere; with
// ofTrunc its leftmost characters are dropped.
std::vector<TCellContent> LayoutValue(const String& Value, int DigitCount, bool FillWithZero, TOverFlow OverFlow);

// The published values with their defaults.
struct TSevenSegDisplaySettings {
    TColor FBGColor = clBlack;
    TColor FBorderColor = clGray;
    TColor FSegmentOnColor = clRed;
    TColor FSegmentOffColor = clMaroon;
    TColor FSegmentBorderColor = clGray;
    bool FAutoSize = true;
    std::uint16_t FDigitCount = 4;
    std::uint16_t FDigitWidth = 40;
    std::uint16_t FDigitHeight = 53;
    int FDisplayWidth = 160;
    bool FFillWithZero = false;
    TDecimalPointType FDecimalPoint = dpRight;
    TOverFlow FOverFlow = ofShowErr;
    TSegmentType FSegmentType = stLine;
    String FValueStr = "9999";
    int FValueInt = 9999;
    bool operator==(const TSevenSegDisplaySettings&) const = default;
};

class TqxSevenSegDisplay : public qxBase::TqxBufferedControl<TSevenSegDisplaySettings> {
public:
    explicit TqxSevenSegDisplay(TComponent* AOwner);
    String ClassName() const override { return "TqxSevenSegDisplay"; }

    TColor BGColor() const { return FBGColor; }
    void SetBGColor(TColor Value) { Change(FBGColor, Value); }
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value) { Change(FBorderColor, Value); }
    TColor SegmentOnColor() const { return FSegmentOnColor; }
    void SetSegmentOnColor(TColor Value) { Change(FSegmentOnColor, Value); }
    TColor SegmentOffColor() const { return FSegmentOffColor; }
    void SetSegmentOffColor(TColor Value) { Change(FSegmentOffColor, Value); }
    TColor SegmentBorderColor() const { return FSegmentBorderColor; }
    void SetSegmentBorderColor(TColor Value) { Change(FSegmentBorderColor, Value); }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    std::uint16_t DigitCount() const { return FDigitCount; }
    void SetDigitCount(std::uint16_t Value);
    std::uint16_t DigitWidth() const { return FDigitWidth; }
    void SetDigitWidth(std::uint16_t Value);
    std::uint16_t DigitHeight() const { return FDigitHeight; }
    void SetDigitHeight(std::uint16_t Value);
    int DisplayWidth() const { return FDisplayWidth; }
    void SetDisplayWidth(int Value);
    bool FillWithZero() const { return FFillWithZero; }
    void SetFillWithZero(bool Value) { Change(FFillWithZero, Value); }
    TDecimalPointType DecimalPoint() const { return FDecimalPoint; }
    void SetDecimalPoint(TDecimalPointType Value) { Change(FDecimalPoint, Value); }
    TOverFlow OverFlow() const { return FOverFlow; }
    void SetOverFlow(TOverFlow Value) { Change(FOverFlow, Value); }
    TSegmentType SegmentType() const { return FSegmentType; }
    void SetSegmentType(TSegmentType Value) { Change(FSegmentType, Value); }
    const String& ValueStr() const { return FValueStr; }
    void SetValueStr(const String& Value);
    int ValueInt() const { return FValueInt; }
    void SetValueInt(int Value);

private:
    using TSegmentFlags = std::uint8_t;  // bit 0 = segment a ... bit 6 = segment g
    // Changes a field that the sizes follow; a size the platform refuses
    // leaves every size as it was.
    template <class T, class Show>
    void ChangeSize(T& Field, T Value, Show&& Shown);
    void SpanDigits();
    void FitToDigits();
    void PrepareToPaint() override;
    void RenderPicture() override;
    // What a cell's picture depends on besides its content.
    struct TCellStyle {
        std::uint16_t Width = 0;
        int Height = 0;
        TColor BG = clBlack, Border = clBlack, On = clBlack, Off = clBlack, SegmentBorder = clBlack;
        TSegmentType Type = stLine;
        TDecimalPointType DecimalPoint = dpRight;
        bool operator==(const TCellStyle&) const = default;
    };
    bool CellsKeepable() const;
    TCellStyle CellStyle() const;
    TBitmap& CellPicture(const TCellContent& Cell);
    void DrawDigitCell(TCanvas* Canvas, int Position) const;
    // Points are the layout's; the character's pattern decides whether it shows them.
    void DrawCharacter(TCanvas* Canvas, int Position, const String& Character, bool LeftPoint = false,
                       bool RightPoint = false) const;
    void DrawDigit(TCanvas* Canvas, int Position, TSegmentFlags Segments, bool LeftPoint, bool RightPoint) const;
    void DrawPolygonSegment(TCanvas* Canvas, int Position, int Segment) const;
    void DrawLineSegment(TCanvas* Canvas, int Position, int Segment) const;
    void DrawDecimalPoint(TCanvas* Canvas, int Position, bool LeftPoint, bool RightPoint) const;
    void SelectSegmentColors(TCanvas* Canvas, bool Lit, bool Outlined) const;
    std::array<TPoint, 4> SegmentVertices(int Position, int Segment) const;
    TPoint PixelOf(int Position, long double PercentX, long double PercentY) const;

    // The pictures of the cells drawn so far, for the style they were drawn in.
    std::map<TCellContent, TBitmap> FCells;
    TCellStyle FCellStyle;
};

void Register();

}  // namespace qxSevenSegDisplay

using qxSevenSegDisplay::TqxSevenSegDisplay;
