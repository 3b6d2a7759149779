#pragma once
// The VU meter: one or two levels in percent shown as a column (or row) of
// rectangular LEDs in three colour zones, with a peak-hold LED per channel.

#include <cstdint>
#include <tuple>

#include "base/qxBufferedControl.hpp"

namespace qxVumeter {

enum TVuMeterType { vtStereo, vtMonoL, vtMonoR, vtMonoLR };
enum TOrientation { voVertical, voHorizontal };
enum TShaddowType { stFixed, stDarkLevelColor };
enum TGraphType { gtBar, gtSpot };

// The published values with their defaults.
struct TVuMeterSettings {
    TVuMeterType FMeterType = vtStereo;
    TOrientation FOrientation = voVertical;
    TShaddowType FShaddowType = stDarkLevelColor;
    TGraphType FGraphType = gtBar;
    int FLeftValue = 1;
    int FRightValue = 1;
    TColor FLedDisabledColor = clSilver;
    TColor FBackGroundColor = clBlack;
    TColor FShaddowColor = clGray;
    TColor FLevel1Color = clLime;
    TColor FLevel2Color = clYellow;
    TColor FLevel3Color = clRed;
    int FLevel1Limit = 75;
    int FLevel2Limit = 92;
    int FBorderMargin = 3;
    int FCenterMargin = 4;
    int FExtremityMargin = 3;
    int FLedLength = 10;
    int FLedWidth = 5;
    int FLedSpacing = 2;
    bool FAutoSize = false;
    int FNumLeds = 16;
    bool FPeakShow = true;
    int FLeftPeak = 0;
    int FRightPeak = 0;
    int FLeftPeakResetCount = 0;
    int FRightPeakResetCount = 0;
    bool operator==(const TVuMeterSettings&) const = default;
};

class TqxVuMeter : public qxBase::TqxBufferedControl<TVuMeterSettings, std::tuple<bool>> {
public:
    explicit TqxVuMeter(TComponent* AOwner);
    String ClassName() const override { return "TqxVuMeter"; }

    TVuMeterType MeterType() const { return FMeterType; }
    void SetMeterType(TVuMeterType Value) { Change(FMeterType, Value); }
    TOrientation Orientation() const { return FOrientation; }
    // At design time (not while reading) the control turns with it.
    void SetOrientation(TOrientation Value);
    TShaddowType ShaddowType() const { return FShaddowType; }
    void SetShaddowType(TShaddowType Value) { Change(FShaddowType, Value); }
    TGraphType GraphType() const { return FGraphType; }
    void SetGraphType(TGraphType Value) { Change(FGraphType, Value); }

    // Levels in percent, clamped to 0..100; they push the peaks up while PeakShow is set.
    int LeftValue() const { return FLeftValue; }
    void SetLeftValue(int Value);
    int RightValue() const { return FRightValue; }
    void SetRightValue(int Value);

    TColor LedDisabledColor() const { return FLedDisabledColor; }
    void SetLedDisabledColor(TColor Value);
    TColor BackGroundColor() const { return FBackGroundColor; }
    void SetBackGroundColor(TColor Value);
    TColor ShaddowColor() const { return FShaddowColor; }
    void SetShaddowColor(TColor Value);
    TColor Level1Color() const { return FLevel1Color; }
    void SetLevel1Color(TColor Value);
    TColor Level2Color() const { return FLevel2Color; }
    void SetLevel2Color(TColor Value);
    TColor Level3Color() const { return FLevel3Color; }
    void SetLevel3Color(TColor Value);
    // Zone starts in percent: 0..100, Level1Limit never above Level2Limit.
    int Level1Limit() const { return FLevel1Limit; }
    void SetLevel1Limit(int Value);
    int Level2Limit() const { return FLevel2Limit; }
    void SetLevel2Limit(int Value);

    int BorderMargin() const { return FBorderMargin; }
    void SetBorderMargin(int Value) { Change(FBorderMargin, Value); }
    int CenterMargin() const { return FCenterMargin; }
    void SetCenterMargin(int Value) { Change(FCenterMargin, Value); }
    int ExtremityMargin() const { return FExtremityMargin; }
    void SetExtremityMargin(int Value) { Change(FExtremityMargin, Value); }
    int LedLength() const { return FLedLength; }
    void SetLedLength(int Value) { Change(FLedLength, Value); }
    int LedWidth() const { return FLedWidth; }
    void SetLedWidth(int Value) { Change(FLedWidth, Value); }
    int LedSpacing() const { return FLedSpacing; }
    void SetLedSpacing(int Value) { Change(FLedSpacing, Value); }
    // Sizes the control from the LED settings at every paint (not while reading).
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value) { Change(FAutoSize, Value); }
    // 1..1000; only AutoSize uses it, the size decides how many LEDs show.
    int NumLeds() const { return FNumLeds; }
    void SetNumLeds(int Value);

    bool PeakShow() const { return FPeakShow; }
    void SetPeakShow(bool Value) { FPeakShow = Value; }
    int LeftPeak() const { return FLeftPeak; }
    void SetLeftPeak(int Value) { FLeftPeak = Value; }
    int RightPeak() const { return FRightPeak; }
    void SetRightPeak(int Value) { FRightPeak = Value; }
    int LeftPeakResetCount() const { return FLeftPeakResetCount; }
    void SetLeftPeakResetCount(int Value) { FLeftPeakResetCount = Value; }
    int RightPeakResetCount() const { return FRightPeakResetCount; }
    void SetRightPeakResetCount(int Value) { FRightPeakResetCount = Value; }

    // Peaks back to the current levels; only ResetPeaks repaints.
    void ResetLeftPeak();
    void ResetRightPeak();
    void ResetPeaks();

private:
    using TIndex = std::int64_t;
    // Where a channel's level and peak fall in the LED row (0 = highest level).
    struct TChannelIndices {
        TIndex Value;
        TIndex Peak;
    };
    struct TLayout;

    void SetChannelValue(int& Field, int& Peak, int Value);

    void PrepareToPaint() override;
    void RenderPicture() override;
    // Disabled, every LED shows LedDisabledColor.
    std::tuple<bool> LookExtras() const override { return {Enabled()}; }
    TLayout Layout() const;
    void DrawLeds(const TLayout& L, TIndex I, const TChannelIndices& First, const TChannelIndices& Second);
    void DrawLed(const TLayout& L, TColor Color, std::int64_t Start, std::int64_t AcrossFrom, std::int64_t AcrossTo);
    TChannelIndices FirstChannel(const TLayout& L) const;
    TChannelIndices RightChannel(const TLayout& L) const;
    TColor ZoneColor(const TLayout& L, TIndex I) const;
    TColor LedColor(TIndex I, const TChannelIndices& Channel, TColor Lit) const;
};

void Register();

}  // namespace qxVumeter

using qxVumeter::TqxVuMeter;
