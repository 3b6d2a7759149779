#pragma once
// The gauge: an integer position between MinValue and MaxValue shown as a
// bar (or a short marker) in a framed track, with three colour zones and an
// optional peak-memory line.

#include <cstdint>
#include <memory>
#include <tuple>

#include "base/qxBufferedControl.hpp"

namespace qxGauge {

enum TGaugeStyle { gsBar, gsPoint };
enum TColorStyle { csMonoColorVar, csMonoColorFix, csMultiColor };
enum TBorderStyle { bsNone, bsSingle, bsRaised, bsLowered };
enum TOrientation { otHorizontal, otVertical };

// The published values with their defaults.
struct TGaugeSettings {
    TGaugeStyle FGaugeStyle = gsBar;
    TColorStyle FColorStyle = csMultiColor;
    TBorderStyle FBorderStyle = bsLowered;
    bool FTransparent = false;
    TColor FZone1Color = clLime;
    TColor FZone2Color = clYellow;
    TColor FZone3Color = clRed;
    bool FUnusedColorFix = false;
    TColor FUnusedColor = clSilver;
    std::uint16_t FBorderSpacing = 3;
    bool FPeakMemory = false;
    TColor FPeakColor = clRed;
    std::uint8_t FPointLength = 4;
    int FMinValue = 0;
    int FMaxValue = 100;
    int FZone1Limit = 60;
    int FZone2Limit = 80;
    int FPosition = 0;
    TOrientation FOrientation = otHorizontal;
    bool operator==(const TGaugeSettings&) const = default;
};

class TqxGauge : public qxBase::TqxBufferedControl<TGaugeSettings, std::tuple<TPenLook, TBrushLook, int>> {
public:
    explicit TqxGauge(TComponent* AOwner);
    String ClassName() const override { return "TqxGauge"; }

    // Owned; setting copies the settings in. A pen wider than 1 is cut back to 1.
    TBrush* BGBrush() const { return FBGBrush.get(); }
    void SetBGBrush(TBrush* Value);
    TPen* BGPen() const { return FBGPen.get(); }
    void SetBGPen(TPen* Value);

    // gsPoint draws a marker only with csMonoColorFix.
    TGaugeStyle GaugeStyle() const { return FGaugeStyle; }
    void SetGaugeStyle(TGaugeStyle Value) { Change(FGaugeStyle, Value); }
    TColorStyle ColorStyle() const { return FColorStyle; }
    void SetColorStyle(TColorStyle Value) { Change(FColorStyle, Value); }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value) { Change(FBorderStyle, Value); }
    // Kept for resources; the gauge always paints its whole area.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);

    TColor Zone1Color() const { return FZone1Color; }
    void SetZone1Color(TColor Value) { Change(FZone1Color, Value); }
    TColor Zone2Color() const { return FZone2Color; }
    void SetZone2Color(TColor Value) { Change(FZone2Color, Value); }
    TColor Zone3Color() const { return FZone3Color; }
    void SetZone3Color(TColor Value) { Change(FZone3Color, Value); }
    bool UnusedColorFix() const { return FUnusedColorFix; }
    void SetUnusedColorFix(bool Value) { Change(FUnusedColorFix, Value); }
    TColor UnusedColor() const { return FUnusedColor; }
    void SetUnusedColor(TColor Value) { Change(FUnusedColor, Value); }
    // At most Height div 2 - 1 (and never negative), checked when set.
    std::uint16_t BorderSpacing() const { return FBorderSpacing; }
    void SetBorderSpacing(std::uint16_t Value);
    bool PeakMemory() const { return FPeakMemory; }
    void SetPeakMemory(bool Value) { Change(FPeakMemory, Value); }
    TColor PeakColor() const { return FPeakColor; }
    void SetPeakColor(TColor Value) { Change(FPeakColor, Value); }
    std::uint8_t PointLength() const { return FPointLength; }
    void SetPointLength(std::uint8_t Value) { Change(FPointLength, Value); }

    // MinValue is stored as given and lifts Position; MaxValue never goes
    // below MinValue; Position never goes below MinValue and has no upper limit.
    int MinValue() const { return FMinValue; }
    void SetMinValue(int Value);
    int MaxValue() const { return FMaxValue; }
    void SetMaxValue(int Value);
    // Zone ends in value units, compared with nothing.
    int Zone1Limit() const { return FZone1Limit; }
    void SetZone1Limit(int Value) { Change(FZone1Limit, Value); }
    int Zone2Limit() const { return FZone2Limit; }
    void SetZone2Limit(int Value) { Change(FZone2Limit, Value); }
    int Position() const { return FPosition; }
    void SetPosition(int Value);
    // At design time (not while reading) the control turns with it.
    TOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TOrientation Value);

    // The highest Position reached while PeakMemory was on.
    int PeakPosition() const { return FPeakPosition; }
    void ResetPeakMemory();

private:
    using TOffset = std::int64_t;
    // The background's pen and brush, and the peak line.
    std::tuple<TPenLook, TBrushLook, int> LookExtras() const override {
        return {TPenLook(*FBGPen), TBrushLook(*FBGBrush), FPeakPosition};
    }
    // Everything is drawn in the background pen's mode: in one that depends
    // on what lies beneath, each paint draws over the last and nothing is kept.
    bool KeepsPicture() const override { return Repeatable(FBGPen->Mode()); }
    void RenderPicture() override;

    void StyleChanged(TObject* Sender);

    TOffset TrackLength() const;
    std::int64_t Pct(std::int64_t Value) const;
    TOffset Off(std::int64_t Percent) const;
    TOffset OffsetOf(std::int64_t Value) const { return Off(Pct(Value)); }
    void FillBand(TOffset From, TOffset To, TColor Color);

    void DrawBackground();
    void DrawEmptyTrack();
    void DrawValue();
    void DrawMultiColorBar(TOffset End);
    void DrawPeakLine();
    TColor ZoneColor() const;

    std::unique_ptr<TPen> FBGPen;
    std::unique_ptr<TBrush> FBGBrush;
    int FPeakPosition = 0;
};

void Register();

}  // namespace qxGauge

using qxGauge::TqxGauge;
