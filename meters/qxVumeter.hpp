#pragma once
// The VU meter: one or two levels in percent shown as a column (or row) of
// rectangular LEDs in three colour zones, with a peak-hold LED per channel.

#include <cstdint>
#include <memory>

#include "platform/Controls.hpp"

namespace qxVumeter {

enum TVuMeterType { vtStereo, vtMonoL, vtMonoR, vtMonoLR };
enum TOrientation { voVertical, voHorizontal };
enum TShaddowType { stFixed, stDarkLevelColor };
enum TGraphType { gtBar, gtSpot };

class TqxVuMeter : public TGraphicControl {
public:
    explicit TqxVuMeter(TComponent* AOwner);
    ~TqxVuMeter() override;
    String ClassName() const override { return "TqxVuMeter"; }

    TVuMeterType MeterType() const { return FMeterType; }
    void SetMeterType(TVuMeterType Value);
    TOrientation Orientation() const { return FOrientation; }
    // At design time (not while reading) the control turns with it.
    void SetOrientation(TOrientation Value);
    TShaddowType ShaddowType() const { return FShaddowType; }
    void SetShaddowType(TShaddowType Value);
    TGraphType GraphType() const { return FGraphType; }
    void SetGraphType(TGraphType Value);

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
    void SetBorderMargin(int Value);
    int CenterMargin() const { return FCenterMargin; }
    void SetCenterMargin(int Value);
    int ExtremityMargin() const { return FExtremityMargin; }
    void SetExtremityMargin(int Value);
    int LedLength() const { return FLedLength; }
    void SetLedLength(int Value);
    int LedWidth() const { return FLedWidth; }
    void SetLedWidth(int Value);
    int LedSpacing() const { return FLedSpacing; }
    void SetLedSpacing(int Value);
    // Sizes the control from the LED settings at every paint (not while reading).
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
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

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void Paint() override;

private:
    using TIndex = std::int64_t;
    // Where a channel's level and peak fall in the LED row (0 = highest level).
    struct TChannelIndices {
        TIndex Value;
        TIndex Peak;
    };
    struct TLayout;
    // What the picture shows, once sized.
    struct TLook {
        int Width = 0;
        int Height = 0;
        bool Enabled = false;
        TVuMeterType MeterType = vtStereo;
        TOrientation Orientation = voVertical;
        TShaddowType ShaddowType = stFixed;
        TGraphType GraphType = gtBar;
        int LeftValue = 0;
        int RightValue = 0;
        int LeftPeak = 0;
        int RightPeak = 0;
        TColor LedDisabledColor = clBlack;
        TColor BackGroundColor = clBlack;
        TColor ShaddowColor = clBlack;
        TColor Level1Color = clBlack;
        TColor Level2Color = clBlack;
        TColor Level3Color = clBlack;
        int Level1Limit = 0;
        int Level2Limit = 0;
        int BorderMargin = 0;
        int CenterMargin = 0;
        int ExtremityMargin = 0;
        int LedLength = 0;
        int LedSpacing = 0;
        bool operator==(const TLook&) const = default;
    };
    TLook Look() const;

    void SetChannelValue(int& Field, int& Peak, int Value);

    void ApplyAutoSize();
    void RenderMeter();
    TLayout Layout() const;
    void DrawLeds(const TLayout& L, TIndex I, const TChannelIndices& First, const TChannelIndices& Second);
    void DrawLed(const TLayout& L, TColor Color, std::int64_t Start, std::int64_t AcrossFrom, std::int64_t AcrossTo);
    TChannelIndices FirstChannel(const TLayout& L) const;
    TChannelIndices RightChannel(const TLayout& L) const;
    TColor ZoneColor(const TLayout& L, TIndex I) const;
    TColor LedColor(TIndex I, const TChannelIndices& Channel, TColor Lit) const;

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
    std::unique_ptr<TBitmap> FBitmap;
    TKeptPicture<TLook> FPicture;
};

void Register();

}  // namespace qxVumeter

using qxVumeter::TqxVuMeter;
