#pragma once
// The slider gauge: a flat bar in a frame whose active zone fills from a
// start point (the minimum, zero or a chosen value) up to the position, with
// a button riding at the position. The left mouse button moves it (press or
// drag), the wheel steps it; code sets Position directly.

#include <tuple>

#include "base/qxBufferedControl.hpp"
#include "platform/Math.hpp"

namespace qxSliderGauge {

enum TOrientation { voVertical, voHorizontal };
enum TBorder3DStyle { bsNone, bsSingle, bsRaised, bsLowered };
enum TActiveZoneStart { asMinValue, asZero, asStartValue };

// The published values with their defaults.
struct TSliderGaugeSettings {
    TColor FBGColor = clGray;
    TColor FBorderColor = clAqua;
    TColor FActiveColor = clAqua;
    bool FActiveZone3D = true;
    TActiveZoneStart FActiveZoneStart = asMinValue;
    int FActiveZoneStartValue = 10;
    TColor FInactiveColor = clGray;
    TColor FDisabledColor = clSilver;
    TBorder3DStyle FBorder3DStyle = bsLowered;
    TOrientation FOrientation = voHorizontal;
    int FBorderMargin = 3;
    TBorder3DStyle FButton3DStyle = bsRaised;
    int FButtonLength = 14;
    int FButtonBorderOffset = 1;
    TColor FButtonColor = clFuchsia;
    TColor FButtonBorderColor = clGray;
    bool FButtonNotch = false;
    TColor FButtonNotchColor = clAqua;
    int FButtonNotchWidth = 2;
    int FMinValue = 0;
    int FMaxValue = 100;
    int FPosition = 30;
    bool operator==(const TSliderGaugeSettings&) const = default;
};

class TqxSliderGauge : public qxBase::TqxBufferedControl<TSliderGaugeSettings, std::tuple<bool>> {
public:
    explicit TqxSliderGauge(TComponent* AOwner);
    String ClassName() const override { return "TqxSliderGauge"; }

    TColor BGColor() const { return FBGColor; }
    void SetBGColor(TColor Value) { Change(FBGColor, Value); }
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value) { Change(FBorderColor, Value); }
    TColor ActiveColor() const { return FActiveColor; }
    void SetActiveColor(TColor Value) { Change(FActiveColor, Value); }
    bool ActiveZone3D() const { return FActiveZone3D; }
    void SetActiveZone3D(bool Value) { Change(FActiveZone3D, Value); }
    // asZero with both bounds on one side of 0 makes the range -50 .. 50 (a
    // position outside it goes to the nearest bound); asStartValue with a
    // start value not strictly inside the range moves the start to MinValue.
    TActiveZoneStart ActiveZoneStart() const { return FActiveZoneStart; }
    void SetActiveZoneStart(TActiveZoneStart Value);
    // Taken as given: the range settings do not check it again.
    int ActiveZoneStartValue() const { return FActiveZoneStartValue; }
    void SetActiveZoneStartValue(int Value) { Change(FActiveZoneStartValue, Value); }
    // Not drawn while enabled and equal to BGColor.
    TColor InactiveColor() const { return FInactiveColor; }
    void SetInactiveColor(TColor Value) { Change(FInactiveColor, Value); }
    TColor DisabledColor() const { return FDisabledColor; }
    void SetDisabledColor(TColor Value) { Change(FDisabledColor, Value); }
    TBorder3DStyle Border3DStyle() const { return FBorder3DStyle; }
    void SetBorder3DStyle(TBorder3DStyle Value) { Change(FBorder3DStyle, Value); }
    // At design time (not while reading) the control turns with it.
    TOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TOrientation Value);
    int BorderMargin() const { return FBorderMargin; }
    void SetBorderMargin(int Value) { Change(FBorderMargin, Value); }
    TBorder3DStyle Button3DStyle() const { return FButton3DStyle; }
    void SetButton3DStyle(TBorder3DStyle Value) { Change(FButton3DStyle, Value); }
    int ButtonLength() const { return FButtonLength; }
    void SetButtonLength(int Value) { Change(FButtonLength, Value); }
    int ButtonBorderOffset() const { return FButtonBorderOffset; }
    void SetButtonBorderOffset(int Value) { Change(FButtonBorderOffset, Value); }
    TColor ButtonColor() const { return FButtonColor; }
    void SetButtonColor(TColor Value) { Change(FButtonColor, Value); }
    TColor ButtonBorderColor() const { return FButtonBorderColor; }
    void SetButtonBorderColor(TColor Value) { Change(FButtonBorderColor, Value); }
    bool ButtonNotch() const { return FButtonNotch; }
    void SetButtonNotch(bool Value) { Change(FButtonNotch, Value); }
    TColor ButtonNotchColor() const { return FButtonNotchColor; }
    void SetButtonNotchColor(TColor Value) { Change(FButtonNotchColor, Value); }
    int ButtonNotchWidth() const { return FButtonNotchWidth; }
    void SetButtonNotchWidth(int Value) { Change(FButtonNotchWidth, Value); }

    // MinValue <= Position <= MaxValue. A bound that would cross the other
    // resets the range to 0 .. 100; Position follows a bound that passes it.
    int MinValue() const { return FMinValue; }
    void SetMinValue(int Value);
    int MaxValue() const { return FMaxValue; }
    void SetMaxValue(int Value);
    // Clamped to the range after comparing with the old value, so setting
    // a value beyond a bound where Position already is raises OnChange again.
    // Repaints, then raises OnChange (also while a resource is read).
    int Position() const { return FPosition; }
    void SetPosition(int Value);

    TNotifyEvent OnChange;

    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    // One step of Position per notch, ten with Shift, clamped to the range.
    bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;

private:
    void RenderPicture() override;
    // The picture also shows whether the control is enabled.
    std::tuple<bool> LookExtras() const override { return {Enabled()}; }
    void RangeChanged();
    bool Horizontal() const { return FOrientation == voHorizontal; }
    // Whole percent of the range at Value, 1 at MinValue or on a fault.
    Extended Percent(int Value) const;
    int ZoneCoordinate(Extended Percent) const;
    int ButtonCentre() const;
    // The value under a point, clamped to the range, set as Position.
    void Track(int X, int Y);
    int ValueAt(int X, int Y) const;

    void DrawBackground(TCanvas* Canvas);
    void DrawInactiveTrack(TCanvas* Canvas);
    void DrawActiveZone(TCanvas* Canvas);
    void DrawButton(TCanvas* Canvas);

    bool FDragging = false;
};

void Register();

}  // namespace qxSliderGauge

using qxSliderGauge::TqxSliderGauge;
