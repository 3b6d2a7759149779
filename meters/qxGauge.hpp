#pragma once
// The gauge: an integer position between MinValue and MaxValue shown as a
// bar (or a short marker) in a framed track, with three colour zones and an
// optional peak-memory line.

#include <cstdint>
#include <memory>

#include "platform/Controls.hpp"

namespace qxGauge {

enum TGaugeStyle { gsBar, gsPoint };
enum TColorStyle { csMonoColorVar, csMonoColorFix, csMultiColor };
enum TBorderStyle { bsNone, bsSingle, bsRaised, bsLowered };
enum TOrientation { otHorizontal, otVertical };

class TqxGauge : public TGraphicControl {
public:
    explicit TqxGauge(TComponent* AOwner);
    ~TqxGauge() override;
    String ClassName() const override { return "TqxGauge"; }

    // Owned; setting copies the settings in. A pen wider than 1 is cut back to 1.
    TBrush* BGBrush() const { return FBGBrush.get(); }
    void SetBGBrush(TBrush* Value);
    TPen* BGPen() const { return FBGPen.get(); }
    void SetBGPen(TPen* Value);

    // gsPoint draws a marker only with csMonoColorFix.
    TGaugeStyle GaugeStyle() const { return FGaugeStyle; }
    void SetGaugeStyle(TGaugeStyle Value);
    TColorStyle ColorStyle() const { return FColorStyle; }
    void SetColorStyle(TColorStyle Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    // Kept for resources; the gauge always paints its whole area.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);

    TColor Zone1Color() const { return FZone1Color; }
    void SetZone1Color(TColor Value);
    TColor Zone2Color() const { return FZone2Color; }
    void SetZone2Color(TColor Value);
    TColor Zone3Color() const { return FZone3Color; }
    void SetZone3Color(TColor Value);
    bool UnusedColorFix() const { return FUnusedColorFix; }
    void SetUnusedColorFix(bool Value);
    TColor UnusedColor() const { return FUnusedColor; }
    void SetUnusedColor(TColor Value);
    // At most Height div 2 - 1 (and never negative), checked when set.
    std::uint16_t BorderSpacing() const { return FBorderSpacing; }
    void SetBorderSpacing(std::uint16_t Value);
    bool PeakMemory() const { return FPeakMemory; }
    void SetPeakMemory(bool Value);
    TColor PeakColor() const { return FPeakColor; }
    void SetPeakColor(TColor Value);
    std::uint8_t PointLength() const { return FPointLength; }
    void SetPointLength(std::uint8_t Value);

    // MinValue is stored as given and lifts Position; MaxValue never goes
    // below MinValue; Position never goes below MinValue and has no upper limit.
    int MinValue() const { return FMinValue; }
    void SetMinValue(int Value);
    int MaxValue() const { return FMaxValue; }
    void SetMaxValue(int Value);
    // Zone ends in value units, compared with nothing.
    int Zone1Limit() const { return FZone1Limit; }
    void SetZone1Limit(int Value);
    int Zone2Limit() const { return FZone2Limit; }
    void SetZone2Limit(int Value);
    int Position() const { return FPosition; }
    void SetPosition(int Value);
    // At design time (not while reading) the control turns with it.
    TOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TOrientation Value);

    // The highest Position reached while PeakMemory was on.
    int PeakPosition() const { return FPeakPosition; }
    void ResetPeakMemory();

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void Paint() override;

private:
    using TOffset = std::int64_t;
    // What the picture shows.
    struct TLook {
        int Width = 0;
        int Height = 0;
        TPenLook BGPen;
        TBrushLook BGBrush;
        TGaugeStyle GaugeStyle = gsBar;
        TColorStyle ColorStyle = csMultiColor;
        TBorderStyle BorderStyle = bsNone;
        TColor Zone1Color = clBlack;
        TColor Zone2Color = clBlack;
        TColor Zone3Color = clBlack;
        bool UnusedColorFix = false;
        TColor UnusedColor = clBlack;
        std::uint16_t BorderSpacing = 0;
        bool PeakMemory = false;
        TColor PeakColor = clBlack;
        std::uint8_t PointLength = 0;
        int MinValue = 0;
        int MaxValue = 0;
        int Zone1Limit = 0;
        int Zone2Limit = 0;
        int Position = 0;
        TOrientation Orientation = otHorizontal;
        int PeakPosition = 0;
        bool operator==(const TLook&) const = default;
    };
    TLook Look() const;
    void Render();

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

    std::unique_ptr<TBitmap> FBitmap;
    std::unique_ptr<TPen> FBGPen;
    std::unique_ptr<TBrush> FBGBrush;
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
    int FPeakPosition = 0;
    TKeptPicture<TLook> FPicture;
};

void Register();

}  // namespace qxGauge

using qxGauge::TqxGauge;
