#include "meters/qxVumeter.hpp"

#include <algorithm>
#include <climits>
#include <utility>

#include "base/qxBase.hpp"
#include "platform/Math.hpp"
#include "platform/streaming/Registry.hpp"

namespace qxVumeter {

using qxBase::ToInt;

namespace {

// Geometry is worked out in 64 bits: margins and LED sizes are unchecked
// integers, and their sums must not overflow.
using Coord = std::int64_t;

// Rounds toward minus infinity; Divisor > 0.
Coord FloorDiv(Coord Dividend, Coord Divisor) {
    // C++ division truncates toward zero, so a negative inexact quotient is one too high: -13 / 12
    // gives -1 and becomes -2, while -24 / 12 stays -2.
    const Coord quotient = Dividend / Divisor;
    return (Dividend % Divisor != 0 && Dividend < 0) ? quotient - 1 : quotient;
}

// The LED of a level in percent: 0 is the highest level, LastIndex the lowest.
std::int64_t LevelIndex(Coord LastIndex, std::int64_t Percent) {
    // With LastIndex 15, 100 percent gives 0, 92 gives Round(1.2) = 1 and 0 gives 15. Percent is
    // not clamped here: a peak stored as 120 yields -3, an index that no drawn LED has.
    return Round(static_cast<Extended>(LastIndex) / 100 * (100 - Percent));
}

// True while properties are being loaded; automatic sizing waits then, since it would work from a
// half-loaded set of LED settings.
bool IsReading(const TComponent& Component) {
    return Component.ComponentState().Contains(TComponentStateItem::csReading);
}

}  // namespace

// Geometry of a single paint, computed afresh by Layout() and handed down, so that the drawing
// methods agree on orientation, size and step.
struct TqxVuMeter::TLayout {
    bool Vertical;
    Coord Length;     // along the LED row
    Coord Thickness;  // across it
    // Boundary between the two stereo channels.
    Coord Half;
    // Distance from the start of one LED to the start of the next.
    Coord Step;
    Coord LastIndex;  // negative: no LED fits
    // Not below Zone2 when LEDs fit, because the limit setters keep Level1Limit at or below
    // Level2Limit.
    TIndex Zone1;     // LEDs up to this index are at least in the middle zone
    TIndex Zone2;     // LEDs up to this index are in the top zone
};

TqxVuMeter::TqxVuMeter(TComponent* AOwner) : TqxBufferedControl(AOwner, qxBase::TPaintFailures::Raised) {
    SetHeight(196);
    SetWidth(20);
}

// Colours and zone limits repaint without comparing.
void TqxVuMeter::SetLedDisabledColor(TColor Value) { FLedDisabledColor = Value; Paint(); }
void TqxVuMeter::SetBackGroundColor(TColor Value) { FBackGroundColor = Value; Paint(); }
void TqxVuMeter::SetShaddowColor(TColor Value) { FShaddowColor = Value; Paint(); }
void TqxVuMeter::SetLevel1Color(TColor Value) { FLevel1Color = Value; Paint(); }
void TqxVuMeter::SetLevel2Color(TColor Value) { FLevel2Color = Value; Paint(); }
void TqxVuMeter::SetLevel3Color(TColor Value) { FLevel3Color = Value; Paint(); }

void TqxVuMeter::SetOrientation(TOrientation Value) {
    // The turn comes before the repaint because Layout() reads orientation and size together;
    // painting first would lay the new direction out on the old shape.
    Change(FOrientation, Value, [this] {
        qxBase::TurnAtDesignTime(*this);
        Paint();
    });
}

// Compared before clamping: 150 over a stored 100 still stores and repaints.
void TqxVuMeter::SetChannelValue(int& Field, int& Peak, int Value) {
    if (Value == Field) return;
    Field = std::clamp(Value, 0, 100);
    // The peak only moves upward here and takes the clamped level. It has to be updated before
    // Paint, which draws level and peak together.
    if (FPeakShow && Field > Peak) Peak = Field;
    Paint();
}

void TqxVuMeter::SetLeftValue(int Value) { SetChannelValue(FLeftValue, FLeftPeak, Value); }
void TqxVuMeter::SetRightValue(int Value) { SetChannelValue(FRightValue, FRightPeak, Value); }

void TqxVuMeter::SetLevel1Limit(int Value) {
    // The other limit wins: with Level2Limit at 92, a request for 95 stores 92. To move both
    // limits higher, raise Level2Limit first.
    FLevel1Limit = std::min(std::clamp(Value, 0, 100), FLevel2Limit);
    Paint();
}

void TqxVuMeter::SetLevel2Limit(int Value) {
    // The mirror case: with Level1Limit at 75, a request for 60 stores 75.
    FLevel2Limit = std::max(std::clamp(Value, 0, 100), FLevel1Limit);
    Paint();
}

// Compared before clamping, as the levels are.
void TqxVuMeter::SetNumLeds(int Value) {
    if (Value == FNumLeds) return;
    FNumLeds = std::clamp(Value, 1, 1000);
    Paint();
}

void TqxVuMeter::ResetLeftPeak() {
    // Takes the stored level even while PeakShow is off.
    FLeftPeak = FLeftValue;
    FLeftPeakResetCount = 0;
}

void TqxVuMeter::ResetRightPeak() {
    FRightPeak = FRightValue;
    FRightPeakResetCount = 0;
}

void TqxVuMeter::ResetPeaks() {
    ResetLeftPeak();
    ResetRightPeak();
    Paint();
}

void TqxVuMeter::PrepareToPaint() {
    if (!FAutoSize || IsReading(*this)) return;
    Coord thickness = 2 * Coord{FBorderMargin} + 2 * Coord{FLedWidth} + FCenterMargin;
    if (thickness % 2 != 0) ++thickness;
    const Coord length = Coord{FNumLeds} * FLedLength + 2 * Coord{FExtremityMargin} + Coord{FNumLeds - 1} * FLedSpacing;
    // A bounds call gives a new bitmap, so only a change makes one: the
    // meter paints every pixel of it anyway.
    const int height = ToInt(FOrientation == voVertical ? length : thickness);
    const int width = ToInt(FOrientation == voVertical ? thickness : length);
    if (Height() != height) SetHeight(height);
    if (Width() != width) SetWidth(width);
}

TqxVuMeter::TLayout TqxVuMeter::Layout() const {
    TLayout L{};
    L.Vertical = FOrientation == voVertical;
    // Length follows the LED row, so the later steps need no case for orientation until
    // coordinates are handed to the canvas.
    L.Length = L.Vertical ? Height() : Width();
    L.Thickness = L.Vertical ? Width() : Height();
    L.Half = L.Thickness / 2;
    L.Step = Coord{FLedLength} + FLedSpacing;
    // A row needs a positive step: with none, only the background shows.
    L.LastIndex = L.Step > 0 ? (L.Length - 2 * Coord{FExtremityMargin}) / L.Step : -1;
    // Needs LastIndex first. With 15 and the default limits 92 and 75, Zone2 is 1 and Zone1 is
    // Round(3.75) = 4: LEDs 0 to 1 are top, 2 to 4 middle, 5 to 15 low.
    L.Zone2 = LevelIndex(L.LastIndex, FLevel2Limit);
    L.Zone1 = LevelIndex(L.LastIndex, FLevel1Limit);
    return L;
}

TqxVuMeter::TChannelIndices TqxVuMeter::FirstChannel(const TLayout& L) const {
    switch (FMeterType) {
        case vtMonoR:
            return RightChannel(L);
        case vtMonoLR:
            // The level is the integer average, so 70 and 45 show as 57, but the peak is the
            // higher of the two and not an average.
            return {LevelIndex(L.LastIndex, (FLeftValue + FRightValue) / 2),
                    LevelIndex(L.LastIndex, FRightPeak > FLeftPeak ? FRightPeak : FLeftPeak)};
        case vtStereo:
        case vtMonoL:
            break;
    }
    // Stereo shares this case with the left mono meter; its right channel comes from RightChannel.
    return {LevelIndex(L.LastIndex, FLeftValue), LevelIndex(L.LastIndex, FLeftPeak)};
}

TqxVuMeter::TChannelIndices TqxVuMeter::RightChannel(const TLayout& L) const {
    return {LevelIndex(L.LastIndex, FRightValue), LevelIndex(L.LastIndex, FRightPeak)};
}

void TqxVuMeter::RenderPicture() {
    TCanvas* canvas = FBitmap->Canvas();
    canvas->Brush()->SetColor(FBackGroundColor);
    canvas->Pen()->SetColor(FBackGroundColor);
    canvas->Rectangle(0, 0, Width(), Height());

    const TLayout L = Layout();
    if (L.LastIndex < 0) return;
    const TChannelIndices first = FirstChannel(L);
    const TChannelIndices second = RightChannel(L);
    // LEDs wholly outside the bitmap are skipped, so that an absurd margin
    // cannot make one paint walk through billions of them.
    const Coord shortest = std::min(0, FLedLength);
    const Coord longest = std::max(0, FLedLength);
    const Coord firstSlot = std::max<Coord>(0, FloorDiv(-Coord{FExtremityMargin} - longest, L.Step) + 1);
    const Coord lastSlot = std::min(L.LastIndex, FloorDiv(L.Length - FExtremityMargin - shortest - 1, L.Step));
    const auto [from, to] = L.Vertical ? std::pair{firstSlot, lastSlot}
                                       : std::pair{L.LastIndex - lastSlot, L.LastIndex - firstSlot};
    for (TIndex i = from; i <= to; ++i) DrawLeds(L, i, first, second);
}

// The LED of index I in every channel shown.
void TqxVuMeter::DrawLeds(const TLayout& L, TIndex I, const TChannelIndices& First, const TChannelIndices& Second) {
    // Turns the index back into a slot, the reverse of the mirroring in RenderMeter.
    const Coord start = FExtremityMargin + (L.Vertical ? I : L.LastIndex - I) * L.Step;
    const TColor lit = ZoneColor(L, I);
    const Coord innerGap = FCenterMargin / 2;
    if (FMeterType != vtStereo) {
        // A mono LED spans the full thickness between the borders; LedWidth plays no part in
        // drawing, only in automatic sizing.
        DrawLed(L, LedColor(I, First, lit), start, FBorderMargin, L.Thickness - FBorderMargin);
        return;
    }
    // Left channel in the left column (upper row), right channel in the other.
    DrawLed(L, LedColor(I, First, lit), start, FBorderMargin, L.Half - innerGap);
    // At the default thickness of 20 the left channel covers 3 to 8 and this one 12 to 17.
    DrawLed(L, LedColor(I, Second, lit), start, L.Half + innerGap, L.Thickness - FBorderMargin);
}

void TqxVuMeter::DrawLed(const TLayout& L, TColor Color, Coord Start, Coord AcrossFrom, Coord AcrossTo) {
    TCanvas* canvas = FBitmap->Canvas();
    canvas->Pen()->SetColor(Color);
    canvas->Brush()->SetColor(Color);
    const Coord end = Start + FLedLength;
    if (L.Vertical)
        canvas->Rectangle(ToInt(AcrossFrom), ToInt(Start), ToInt(AcrossTo), ToInt(end));
    else
        canvas->Rectangle(ToInt(Start), ToInt(AcrossFrom), ToInt(end), ToInt(AcrossTo));
}

TColor TqxVuMeter::ZoneColor(const TLayout& L, TIndex I) const {
    // The top zone is tested first because its indices also satisfy the Zone1 test.
    if (I <= L.Zone2) return FLevel3Color;
    if (I <= L.Zone1) return FLevel2Color;
    return FLevel1Color;
}

// The peak LED is lit whatever PeakShow holds.
TColor TqxVuMeter::LedColor(TIndex I, const TChannelIndices& Channel, TColor Lit) const {
    // A disabled control shows neither level nor peak.
    if (!Enabled()) return FLedDisabledColor;
    // A bar lights the level's LED and those below it, which have larger indices. At level 0 the
    // index is LastIndex, so the lowest LED stays lit.
    const bool level = FGraphType == gtBar ? I >= Channel.Value : I == Channel.Value;
    if (level || I == Channel.Peak) return Lit;
    return FShaddowType == stFixed ? FShaddowColor : qxBase::DarkColor(Lit);
}

// A resource stores MeterType, Orientation, ShaddowType and GraphType only
// when they differ from the constructor's values, every other property always.
void Register() {
    streaming::TRegistrar<TqxVuMeter>("TqxVuMeter", "TGraphicControl")
        .Creatable()
        .Enum("MeterType", &TqxVuMeter::MeterType, &TqxVuMeter::SetMeterType,
              {"vtStereo", "vtMonoL", "vtMonoR", "vtMonoLR"})
        .Enum("Orientation", &TqxVuMeter::Orientation, &TqxVuMeter::SetOrientation, {"voVertical", "voHorizontal"})
        .Enum("ShaddowType", &TqxVuMeter::ShaddowType, &TqxVuMeter::SetShaddowType, {"stFixed", "stDarkLevelColor"})
        .Enum("GraphType", &TqxVuMeter::GraphType, &TqxVuMeter::SetGraphType, {"gtBar", "gtSpot"})
        .Integer("LeftValue", &TqxVuMeter::LeftValue, &TqxVuMeter::SetLeftValue)
        .Integer("RightValue", &TqxVuMeter::RightValue, &TqxVuMeter::SetRightValue)
        .Color("LedDisabledColor", &TqxVuMeter::LedDisabledColor, &TqxVuMeter::SetLedDisabledColor)
        .Color("BackGroundColor", &TqxVuMeter::BackGroundColor, &TqxVuMeter::SetBackGroundColor)
        .Color("ShaddowColor", &TqxVuMeter::ShaddowColor, &TqxVuMeter::SetShaddowColor)
        .Color("Level1Color", &TqxVuMeter::Level1Color, &TqxVuMeter::SetLevel1Color)
        .Color("Level2Color", &TqxVuMeter::Level2Color, &TqxVuMeter::SetLevel2Color)
        .Color("Level3Color", &TqxVuMeter::Level3Color, &TqxVuMeter::SetLevel3Color)
        .Integer("Level1Limit", &TqxVuMeter::Level1Limit, &TqxVuMeter::SetLevel1Limit)
        .Integer("Level2Limit", &TqxVuMeter::Level2Limit, &TqxVuMeter::SetLevel2Limit)
        .Integer("BorderMargin", &TqxVuMeter::BorderMargin, &TqxVuMeter::SetBorderMargin)
        .Integer("CenterMargin", &TqxVuMeter::CenterMargin, &TqxVuMeter::SetCenterMargin)
        .Integer("ExtremityMargin", &TqxVuMeter::ExtremityMargin, &TqxVuMeter::SetExtremityMargin)
        .Integer("LedLength", &TqxVuMeter::LedLength, &TqxVuMeter::SetLedLength)
        .Integer("LedWidth", &TqxVuMeter::LedWidth, &TqxVuMeter::SetLedWidth)
        .Integer("LedSpacing", &TqxVuMeter::LedSpacing, &TqxVuMeter::SetLedSpacing)
        .Boolean("AutoSize", &TqxVuMeter::AutoSize, &TqxVuMeter::SetAutoSize)
        .Integer("NumLeds", &TqxVuMeter::NumLeds, &TqxVuMeter::SetNumLeds)
        .Boolean("PeakShow", &TqxVuMeter::PeakShow, &TqxVuMeter::SetPeakShow)
        .Integer("LeftPeak", &TqxVuMeter::LeftPeak, &TqxVuMeter::SetLeftPeak)
        .Integer("RightPeak", &TqxVuMeter::RightPeak, &TqxVuMeter::SetRightPeak)
        .Integer("LeftPeakResetCount", &TqxVuMeter::LeftPeakResetCount, &TqxVuMeter::SetLeftPeakResetCount)
        .Integer("RightPeakResetCount", &TqxVuMeter::RightPeakResetCount, &TqxVuMeter::SetRightPeakResetCount)
        .Method("ResetPeaks", &TqxVuMeter::ResetPeaks)
        .Method("ResetLeftPeak", &TqxVuMeter::ResetLeftPeak)
        .Method("ResetRightPeak", &TqxVuMeter::ResetRightPeak);
}

}  // namespace qxVumeter
