#pragma once
// The switch with LED: a push button that toggles with every press, with a
// small LED in one corner and a one-line caption. When on, face, LED and
// caption take their on colours and the face moves one pixel right and down.
// Buttons of one group (GroupIndex) release the other members they find.

#include <tuple>

#include "base/qxBufferedControl.hpp"

namespace qxSwitchLed {

enum TLedPosition { lpTopRight, lpTopLeft, lpBottomRight, lpBottomLeft };
enum TBorderType { btNone, btRaised, btLowered, btSingle };

// The published values with their defaults.
struct TSwitchLedSettings {
    String FCaptionOn = "Filter On";
    String FCaption = "Filter";
    bool FUseCaptionOn = false;
    bool FShowLed = true;
    TLedPosition FLedPosition = lpTopRight;
    int FLedHorzOffset = 7;
    int FLedVertOffset = 7;
    int FLedHeight = 5;
    int FLedWidth = 12;
    TColor FLedOnColor = clLime;
    TColor FLedOffColor = clGray;
    TColor FLedDisabledColor = clSilver;
    bool FShowText = true;
    String FTextFontName = "Arial";
    TColor FTextFontOnColor = clLime;
    TColor FTextFontOffColor = clYellow;
    TColor FTextFontDisabledColor = clSilver;
    int FTextFontSize = 8;
    int FTextHorzOffset = 8;
    int FTextVertOffset = 0;
    TColor FBGColor = clBlack;
    TColor FBorderColor = clBlack;
    TColor FButtonBorderColor = clBlack;
    TColor FSwitchOnColor = clMaroon;
    TColor FSwitchOffColor = clMaroon;
    TColor FSwitchDisabledColor = clGray;
    TBorderType FBorder = btNone;
    TBorderType FButtonBorder = btRaised;
    int FHorzMargin = 1;
    int FVertMargin = 1;
    bool FSwitchOn = false;
    bool FSwitchOn3D = false;
    bool FAllowAllUp = true;
    int FGroupIndex = 0;
    bool operator==(const TSwitchLedSettings&) const = default;
};

class TqxSwitchLed : public qxBase::TqxBufferedControl<TSwitchLedSettings, std::tuple<bool>> {
public:
    explicit TqxSwitchLed(TComponent* AOwner);
    String ClassName() const override { return "TqxSwitchLed"; }

    // Shown instead of Caption while on, with UseCaptionOn.
    const String& CaptionOn() const { return FCaptionOn; }
    void SetCaptionOn(const String& Value) { Change(FCaptionOn, Value); }
    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value) { Change(FCaption, Value); }
    bool UseCaptionOn() const { return FUseCaptionOn; }
    void SetUseCaptionOn(bool Value) { Change(FUseCaptionOn, Value); }
    bool ShowLed() const { return FShowLed; }
    void SetShowLed(bool Value) { Change(FShowLed, Value); }
    TLedPosition LedPosition() const { return FLedPosition; }
    void SetLedPosition(TLedPosition Value) { Change(FLedPosition, Value); }
    // Distances of the LED from the side and from the top or bottom edge.
    int LedHorzOffset() const { return FLedHorzOffset; }
    void SetLedHorzOffset(int Value) { Change(FLedHorzOffset, Value); }
    int LedVertOffset() const { return FLedVertOffset; }
    void SetLedVertOffset(int Value) { Change(FLedVertOffset, Value); }
    int LedHeight() const { return FLedHeight; }
    void SetLedHeight(int Value) { Change(FLedHeight, Value); }
    int LedWidth() const { return FLedWidth; }
    void SetLedWidth(int Value) { Change(FLedWidth, Value); }
    TColor LedOnColor() const { return FLedOnColor; }
    void SetLedOnColor(TColor Value) { Change(FLedOnColor, Value); }
    TColor LedOffColor() const { return FLedOffColor; }
    void SetLedOffColor(TColor Value) { Change(FLedOffColor, Value); }
    TColor LedDisabledColor() const { return FLedDisabledColor; }
    void SetLedDisabledColor(TColor Value) { Change(FLedDisabledColor, Value); }
    bool ShowText() const { return FShowText; }
    void SetShowText(bool Value) { Change(FShowText, Value); }
    const String& TextFontName() const { return FTextFontName; }
    void SetTextFontName(const String& Value) { Change(FTextFontName, Value); }
    TColor TextFontOnColor() const { return FTextFontOnColor; }
    void SetTextFontOnColor(TColor Value) { Change(FTextFontOnColor, Value); }
    TColor TextFontOffColor() const { return FTextFontOffColor; }
    void SetTextFontOffColor(TColor Value) { Change(FTextFontOffColor, Value); }
    TColor TextFontDisabledColor() const { return FTextFontDisabledColor; }
    void SetTextFontDisabledColor(TColor Value) { Change(FTextFontDisabledColor, Value); }
    int TextFontSize() const { return FTextFontSize; }
    void SetTextFontSize(int Value) { Change(FTextFontSize, Value); }
    // From the left edge (LED on the right) or from the right edge less the
    // width of "WXYZ" (LED on the left).
    int TextHorzOffset() const { return FTextHorzOffset; }
    void SetTextHorzOffset(int Value) { Change(FTextHorzOffset, Value); }
    int TextVertOffset() const { return FTextVertOffset; }
    void SetTextVertOffset(int Value) { Change(FTextVertOffset, Value); }
    TColor BGColor() const { return FBGColor; }
    void SetBGColor(TColor Value) { Change(FBGColor, Value); }
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value) { Change(FBorderColor, Value); }
    TColor ButtonBorderColor() const { return FButtonBorderColor; }
    void SetButtonBorderColor(TColor Value) { Change(FButtonBorderColor, Value); }
    TColor SwitchOnColor() const { return FSwitchOnColor; }
    void SetSwitchOnColor(TColor Value) { Change(FSwitchOnColor, Value); }
    TColor SwitchOffColor() const { return FSwitchOffColor; }
    void SetSwitchOffColor(TColor Value) { Change(FSwitchOffColor, Value); }
    TColor SwitchDisabledColor() const { return FSwitchDisabledColor; }
    void SetSwitchDisabledColor(TColor Value) { Change(FSwitchDisabledColor, Value); }
    TBorderType Border() const { return FBorder; }
    void SetBorder(TBorderType Value) { Change(FBorder, Value); }
    // btRaised and btLowered look alike: the edge follows the state.
    TBorderType ButtonBorder() const { return FButtonBorder; }
    void SetButtonBorder(TBorderType Value) { Change(FButtonBorder, Value); }
    int HorzMargin() const { return FHorzMargin; }
    void SetHorzMargin(int Value) { Change(FHorzMargin, Value); }
    int VertMargin() const { return FVertMargin; }
    void SetVertMargin(int Value) { Change(FVertMargin, Value); }
    // Switching on releases the other members of the group; then repaints
    // and raises OnChange.
    bool SwitchOn() const { return FSwitchOn; }
    void SetSwitchOn(bool Value);
    // The lower-right button edge in grey or white instead of the face colour.
    bool SwitchOn3D() const { return FSwitchOn3D; }
    void SetSwitchOn3D(bool Value) { Change(FSwitchOn3D, Value); }
    // Carried to the other members of the group; nothing else reads it.
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool Value);
    // 0: no group. Members are the switches with LED owned by the parent control.
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int Value);

    TNotifyEvent OnChange;

    // Where the parts are drawn in the current state (the face one pixel
    // further right and down when on).
    TRect ButtonRect() const;
    TRect LedRect() const;
    // The caption's top-left corner, measured on "WXYZ" in the caption's font.
    TPoint CaptionOrigin();

    // Every press of any button toggles while enabled; no mouse-down event.
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    void UpdateGroup();
    // 1 while off, 0 while on: how far the face sits up and left.
    int Lift() const { return FSwitchOn ? 0 : 1; }
    TColor FaceColor() const { return FSwitchOn ? FSwitchOnColor : FSwitchOffColor; }
    void RenderPicture() override;
    // The picture also shows whether the control is enabled.
    std::tuple<bool> LookExtras() const override { return {Enabled()}; }
    void DrawButton(TCanvas* Canvas);
    void DrawLed(TCanvas* Canvas);
    void DrawCaption(TCanvas* Canvas);
};

void Register();

}  // namespace qxSwitchLed

using qxSwitchLed::TqxSwitchLed;
