#pragma once
// The switch with LED: a push button that toggles with every press, with a
// small LED in one corner and a one-line caption. When on, face, LED and
// caption take their on colours and the face moves one pixel right and down.
// Buttons of one group (GroupIndex) release the other members they find.

#include <memory>

#include "platform/Controls.hpp"

namespace qxSwitchLed {

enum TLedPosition { lpTopRight, lpTopLeft, lpBottomRight, lpBottomLeft };
enum TBorderType { btNone, btRaised, btLowered, btSingle };

class TqxSwitchLed : public TGraphicControl {
public:
    explicit TqxSwitchLed(TComponent* AOwner);
    ~TqxSwitchLed() override;
    String ClassName() const override { return "TqxSwitchLed"; }

    // Shown instead of Caption while on, with UseCaptionOn.
    const String& CaptionOn() const { return FCaptionOn; }
    void SetCaptionOn(const String& Value);
    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value);
    bool UseCaptionOn() const { return FUseCaptionOn; }
    void SetUseCaptionOn(bool Value);
    bool ShowLed() const { return FShowLed; }
    void SetShowLed(bool Value);
    TLedPosition LedPosition() const { return FLedPosition; }
    void SetLedPosition(TLedPosition Value);
    // Distances of the LED from the side and from the top or bottom edge.
    int LedHorzOffset() const { return FLedHorzOffset; }
    void SetLedHorzOffset(int Value);
    int LedVertOffset() const { return FLedVertOffset; }
    void SetLedVertOffset(int Value);
    int LedHeight() const { return FLedHeight; }
    void SetLedHeight(int Value);
    int LedWidth() const { return FLedWidth; }
    void SetLedWidth(int Value);
    TColor LedOnColor() const { return FLedOnColor; }
    void SetLedOnColor(TColor Value);
    TColor LedOffColor() const { return FLedOffColor; }
    void SetLedOffColor(TColor Value);
    TColor LedDisabledColor() const { return FLedDisabledColor; }
    void SetLedDisabledColor(TColor Value);
    bool ShowText() const { return FShowText; }
    void SetShowText(bool Value);
    const String& TextFontName() const { return FTextFontName; }
    void SetTextFontName(const String& Value);
    TColor TextFontOnColor() const { return FTextFontOnColor; }
    void SetTextFontOnColor(TColor Value);
    TColor TextFontOffColor() const { return FTextFontOffColor; }
    void SetTextFontOffColor(TColor Value);
    TColor TextFontDisabledColor() const { return FTextFontDisabledColor; }
    void SetTextFontDisabledColor(TColor Value);
    int TextFontSize() const { return FTextFontSize; }
    void SetTextFontSize(int Value);
    // From the left edge (LED on the right) or from the right edge less the
    // width of "WXYZ" (LED on the left).
    int TextHorzOffset() const { return FTextHorzOffset; }
    void SetTextHorzOffset(int Value);
    int TextVertOffset() const { return FTextVertOffset; }
    void SetTextVertOffset(int Value);
    TColor BGColor() const { return FBGColor; }
    void SetBGColor(TColor Value);
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value);
    TColor ButtonBorderColor() const { return FButtonBorderColor; }
    void SetButtonBorderColor(TColor Value);
    TColor SwitchOnColor() const { return FSwitchOnColor; }
    void SetSwitchOnColor(TColor Value);
    TColor SwitchOffColor() const { return FSwitchOffColor; }
    void SetSwitchOffColor(TColor Value);
    TColor SwitchDisabledColor() const { return FSwitchDisabledColor; }
    void SetSwitchDisabledColor(TColor Value);
    TBorderType Border() const { return FBorder; }
    void SetBorder(TBorderType Value);
    // btRaised and btLowered look alike: the edge follows the state.
    TBorderType ButtonBorder() const { return FButtonBorder; }
    void SetButtonBorder(TBorderType Value);
    int HorzMargin() const { return FHorzMargin; }
    void SetHorzMargin(int Value);
    int VertMargin() const { return FVertMargin; }
    void SetVertMargin(int Value);
    // Switching on releases the other members of the group; then repaints
    // and raises OnChange.
    bool SwitchOn() const { return FSwitchOn; }
    void SetSwitchOn(bool Value);
    // The lower-right button edge in grey or white instead of the face colour.
    bool SwitchOn3D() const { return FSwitchOn3D; }
    void SetSwitchOn3D(bool Value);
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
        String CaptionOn;
        String Caption;
        bool UseCaptionOn = false;
        bool ShowLed = false;
        TLedPosition LedPosition = lpTopRight;
        int LedHorzOffset = 0;
        int LedVertOffset = 0;
        int LedHeight = 0;
        int LedWidth = 0;
        TColor LedOnColor = clBlack;
        TColor LedOffColor = clBlack;
        TColor LedDisabledColor = clBlack;
        bool ShowText = false;
        String TextFontName;
        TColor TextFontOnColor = clBlack;
        TColor TextFontOffColor = clBlack;
        TColor TextFontDisabledColor = clBlack;
        int TextFontSize = 0;
        int TextHorzOffset = 0;
        int TextVertOffset = 0;
        TColor BGColor = clBlack;
        TColor BorderColor = clBlack;
        TColor ButtonBorderColor = clBlack;
        TColor SwitchOnColor = clBlack;
        TColor SwitchOffColor = clBlack;
        TColor SwitchDisabledColor = clBlack;
        TBorderType Border = btNone;
        TBorderType ButtonBorder = btNone;
        int HorzMargin = 0;
        int VertMargin = 0;
        bool SwitchOn = false;
        bool SwitchOn3D = false;
        bool operator==(const TLook&) const = default;
    };
    TLook Look() const;
    void UpdateGroup();
    // 1 while off, 0 while on: how far the face sits up and left.
    int Lift() const { return FSwitchOn ? 0 : 1; }
    TColor FaceColor() const { return FSwitchOn ? FSwitchOnColor : FSwitchOffColor; }
    void RenderSwitch();
    void DrawButton(TCanvas* Canvas);
    void DrawLed(TCanvas* Canvas);
    void DrawCaption(TCanvas* Canvas);

    std::unique_ptr<TBitmap> FBitmap;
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
    TKeptPicture<TLook> FPicture;
};

void Register();

}  // namespace qxSwitchLed

using qxSwitchLed::TqxSwitchLed;
