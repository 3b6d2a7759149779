#pragma once
// The switch: a two-state control flipped by a mouse press. As a slide
// switch its lit knob sits in one half of the frame (top or right when on);
// as a push button the knob fills the frame, raised when off and pressed in
// when on.

#include <tuple>

#include "base/qxBufferedControl.hpp"

namespace qxSwitch {

enum TSwitchStyle { ssPushButton, ssSlideButton };
enum TSwitchOrientation { soHorizontal, soVertical };
enum TBorderType { btNone, btRaised, btLowered, btSingle };

// The published values with their defaults.
struct TSwitchSettings {
    TSwitchStyle FSwitchStyle = ssSlideButton;
    TColor FBGColor = clBlack;
    TColor FBorderColor = clBlack;
    TColor FButtonBorderColor = clBlack;
    TColor FDisabledColor = clSilver;
    TColor FLitOnColor = clRed;
    TColor FLitOffColor = clMaroon;
    TBorderType FBorder = btLowered;
    TBorderType FButtonBorder = btRaised;
    int FHorzMargin = 2;
    int FVertMargin = 2;
    bool FSwitchOn = false;
    TSwitchOrientation FOrientation = soVertical;
    bool operator==(const TSwitchSettings&) const = default;
};

class TqxSwitch : public qxBase::TqxBufferedControl<TSwitchSettings, std::tuple<bool>> {
public:
    explicit TqxSwitch(TComponent* AOwner);
    String ClassName() const override { return "TqxSwitch"; }

    // Resizes the control at once, also at run time: a push button becomes
    // square, a slide switch twice as long as it is wide.
    TSwitchStyle SwitchStyle() const { return FSwitchStyle; }
    void SetSwitchStyle(TSwitchStyle Value);
    TColor BGColor() const { return FBGColor; }
    void SetBGColor(TColor Value) { Change(FBGColor, Value); }
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value) { Change(FBorderColor, Value); }
    TColor ButtonBorderColor() const { return FButtonBorderColor; }
    void SetButtonBorderColor(TColor Value) { Change(FButtonBorderColor, Value); }
    TColor DisabledColor() const { return FDisabledColor; }
    void SetDisabledColor(TColor Value) { Change(FDisabledColor, Value); }
    TColor LitOnColor() const { return FLitOnColor; }
    void SetLitOnColor(TColor Value) { Change(FLitOnColor, Value); }
    TColor LitOffColor() const { return FLitOffColor; }
    void SetLitOffColor(TColor Value) { Change(FLitOffColor, Value); }
    TBorderType Border() const { return FBorder; }
    void SetBorder(TBorderType Value) { Change(FBorder, Value); }
    // A push button shows its raised or pressed edge whatever this says.
    TBorderType ButtonBorder() const { return FButtonBorder; }
    void SetButtonBorder(TBorderType Value) { Change(FButtonBorder, Value); }
    int HorzMargin() const { return FHorzMargin; }
    void SetHorzMargin(int Value) { Change(FHorzMargin, Value); }
    int VertMargin() const { return FVertMargin; }
    void SetVertMargin(int Value) { Change(FVertMargin, Value); }
    // Repaints, then raises OnChange (also while a resource is read).
    bool SwitchOn() const { return FSwitchOn; }
    void SetSwitchOn(bool Value);
    // At design time (not while reading) the control turns with it and its
    // margins swap; at run time only the knob moves.
    TSwitchOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TSwitchOrientation Value);

    TNotifyEvent OnChange;

    // The knob (left, top, right, bottom) for the current style,
    // orientation and state.
    TRect KnobRect() const;

    // Every press of any button toggles while enabled; no mouse-down event.
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    void RenderPicture() override;
    // The picture also shows whether the control is enabled.
    std::tuple<bool> LookExtras() const override { return {Enabled()}; }
    void DrawKnob(TCanvas* Canvas, const TRect& Knob);
};

void Register();

}  // namespace qxSwitch

using qxSwitch::TqxSwitch;
