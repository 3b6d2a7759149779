#pragma once
// The simple LED: a rectangular lamp, lit or unlit, inside a background
// frame with a raised, lowered or single-line border (or none).

#include "base/qxBufferedControl.hpp"

namespace qxLed {

enum TBorderType { btNone, btRaised, btLowered, btSingle };

// The published values with their defaults.
struct TLedSettings {
    TColor FBGColor = clSilver;
    TColor FBorderColor = clBlack;
    TColor FLedOnColor = clLime;
    TColor FLedOffColor = clGreen;
    TBorderType FBorder = btRaised;
    int FBorderMargin = 3;
    bool FLedOn = false;
    bool operator==(const TLedSettings&) const = default;
};

class TqxLed : public qxBase::TqxBufferedControl<TLedSettings> {
public:
    explicit TqxLed(TComponent* AOwner);
    String ClassName() const override { return "TqxLed"; }

    TColor BGColor() const { return FBGColor; }
    void SetBGColor(TColor Value) { Change(FBGColor, Value); }
    // The outline of btSingle.
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value) { Change(FBorderColor, Value); }
    TColor LedOnColor() const { return FLedOnColor; }
    void SetLedOnColor(TColor Value) { Change(FLedOnColor, Value); }
    TColor LedOffColor() const { return FLedOffColor; }
    void SetLedOffColor(TColor Value) { Change(FLedOffColor, Value); }
    TBorderType Border() const { return FBorder; }
    void SetBorder(TBorderType Value) { Change(FBorder, Value); }
    // Pixels between the control's edge and the lamp.
    int BorderMargin() const { return FBorderMargin; }
    void SetBorderMargin(int Value) { Change(FBorderMargin, Value); }
    bool LedOn() const { return FLedOn; }
    void SetLedOn(bool Value) { Change(FLedOn, Value); }

private:
    // Background, lamp, then the 3D border over both (pen width 1 throughout).
    void RenderPicture() override;
};

void Register();

}  // namespace qxLed

using qxLed::TqxLed;
