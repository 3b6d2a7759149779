#pragma once
// The switch: a two-state control flipped by a mouse press. As a slide
// switch its lit knob sits in one half of the frame (top or right when on);
// as a push button the knob fills the frame, raised when off and pressed in
// when on.

#include <memory>

#include "platform/Controls.hpp"

namespace qxSwitch {

enum TSwitchStyle { ssPushButton, ssSlideButton };
enum TSwitchOrientation { soHorizontal, soVertical };
enum TBorderType { btNone, btRaised, btLowered, btSingle };

class TqxSwitch : public TGraphicControl {
public:
    explicit TqxSwitch(TComponent* AOwner);
    ~TqxSwitch() override;
    String ClassName() const override { return "TqxSwitch"; }

    // Resizes the control at once, also at run time: a push button becomes
    // square, a slide switch twice as long as it is wide.
    TSwitchStyle SwitchStyle() const { return FSwitchStyle; }
    void SetSwitchStyle(TSwitchStyle Value);
    TColor BGColor() const { return FBGColor; }
    void SetBGColor(TColor Value);
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value);
    TColor ButtonBorderColor() const { return FButtonBorderColor; }
    void SetButtonBorderColor(TColor Value);
    TColor DisabledColor() const { return FDisabledColor; }
    void SetDisabledColor(TColor Value);
    TColor LitOnColor() const { return FLitOnColor; }
    void SetLitOnColor(TColor Value);
    TColor LitOffColor() const { return FLitOffColor; }
    void SetLitOffColor(TColor Value);
    TBorderType Border() const { return FBorder; }
    void SetBorder(TBorderType Value);
    // A push button shows its raised or pressed edge whatever this says.
    TBorderType ButtonBorder() const { return FButtonBorder; }
    void SetButtonBorder(TBorderType Value);
    int HorzMargin() const { return FHorzMargin; }
    void SetHorzMargin(int Value);
    int VertMargin() const { return FVertMargin; }
    void SetVertMargin(int Value);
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

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void Paint() override;
    // Every press of any button toggles while enabled; no mouse-down event.
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    // What the picture shows.
    struct TLook {
        int Width = 0;
        int Height = 0;
        bool Enabled = false;
        TSwitchStyle SwitchStyle = ssSlideButton;
        TColor BGColor = clBlack;
        TColor BorderColor = clBlack;
        TColor ButtonBorderColor = clBlack;
        TColor DisabledColor = clBlack;
        TColor LitOnColor = clBlack;
        TColor LitOffColor = clBlack;
        TBorderType Border = btNone;
        TBorderType ButtonBorder = btNone;
        int HorzMargin = 0;
        int VertMargin = 0;
        bool SwitchOn = false;
        TSwitchOrientation Orientation = soVertical;
        bool operator==(const TLook&) const = default;
    };
    TLook Look() const;
    void RenderSwitch();
    void DrawKnob(TCanvas* Canvas, const TRect& Knob);

    std::unique_ptr<TBitmap> FBitmap;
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
    TKeptPicture<TLook> FPicture;
};

void Register();

}  // namespace qxSwitch

using qxSwitch::TqxSwitch;
