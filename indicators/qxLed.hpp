#pragma once
// The simple LED: a rectangular lamp, lit or unlit, inside a background
// frame with a raised, lowered or single-line border (or none).

#include <memory>

#include "platform/Controls.hpp"

namespace qxLed {

enum TBorderType { btNone, btRaised, btLowered, btSingle };

class TqxLed : public TGraphicControl {
public:
    explicit TqxLed(TComponent* AOwner);
    ~TqxLed() override;
    String ClassName() const override { return "TqxLed"; }

    TColor BGColor() const { return FBGColor; }
    void SetBGColor(TColor Value);
    // The outline of btSingle.
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value);
    TColor LedOnColor() const { return FLedOnColor; }
    void SetLedOnColor(TColor Value);
    TColor LedOffColor() const { return FLedOffColor; }
    void SetLedOffColor(TColor Value);
    TBorderType Border() const { return FBorder; }
    void SetBorder(TBorderType Value);
    // Pixels between the control's edge and the lamp.
    int BorderMargin() const { return FBorderMargin; }
    void SetBorderMargin(int Value);
    bool LedOn() const { return FLedOn; }
    void SetLedOn(bool Value);

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void Paint() override;

private:
    // What the picture shows.
    struct TLook {
        int Width = 0;
        int Height = 0;
        TColor BGColor = clBlack;
        TColor BorderColor = clBlack;
        TColor LedOnColor = clBlack;
        TColor LedOffColor = clBlack;
        TBorderType Border = btNone;
        int BorderMargin = 0;
        bool LedOn = false;
        bool operator==(const TLook&) const = default;
    };
    TLook Look() const;
    void RenderLed();

    std::unique_ptr<TBitmap> FBitmap;
    TColor FBGColor = clSilver;
    TColor FBorderColor = clBlack;
    TColor FLedOnColor = clLime;
    TColor FLedOffColor = clGreen;
    TBorderType FBorder = btRaised;
    int FBorderMargin = 3;
    bool FLedOn = false;
    TKeptPicture<TLook> FPicture;
};

void Register();

}  // namespace qxLed

using qxLed::TqxLed;
