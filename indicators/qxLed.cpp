#include "indicators/qxLed.hpp"

#include <cstdint>

#include "base/qxBase.hpp"
#include "platform/streaming/Registry.hpp"

namespace qxLed {

TqxLed::TqxLed(TComponent* AOwner) : TGraphicControl(AOwner), FBitmap(std::make_unique<TBitmap>()) {
    // Shown as a whole bitmap of its size: nothing beneath needs painting.
    ControlStyle.Include(TControlStyleItem::csOpaque);
    SetWidth(13);
    SetHeight(13);
}

TqxLed::~TqxLed() = default;

void TqxLed::SetBGColor(TColor Value) { Change(FBGColor, Value); }
void TqxLed::SetBorderColor(TColor Value) { Change(FBorderColor, Value); }
void TqxLed::SetLedOnColor(TColor Value) { Change(FLedOnColor, Value); }
void TqxLed::SetLedOffColor(TColor Value) { Change(FLedOffColor, Value); }
void TqxLed::SetBorder(TBorderType Value) { Change(FBorder, Value); }
void TqxLed::SetBorderMargin(int Value) { Change(FBorderMargin, Value); }
void TqxLed::SetLedOn(bool Value) { Change(FLedOn, Value); }

void TqxLed::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    TGraphicControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (!FBitmap) return;
    FBitmap = std::make_unique<TBitmap>();
    FBitmap->SetSize(Width(), Height());
    FPicture.Forget();
}

void TqxLed::Paint() {
    qxBase::PaintContained(*this, *FBitmap, [this] { FPicture.Render(Look(), [this] { RenderLed(); }); });
}

TqxLed::TLook TqxLed::Look() const {
    return {Width(), Height(), FBGColor, FBorderColor, FLedOnColor, FLedOffColor, FBorder, FBorderMargin, FLedOn};
}

// Background, lamp, then the 3D border over both (pen width 1 throughout).
void TqxLed::RenderLed() {
    TCanvas* canvas = FBitmap->Canvas();
    const std::int64_t w = Width();
    const std::int64_t h = Height();
    const std::int64_t m = FBorderMargin;
    canvas->Pen()->SetColor(FBorder == btSingle ? FBorderColor : FBGColor);
    canvas->Brush()->SetColor(FBGColor);
    canvas->Rectangle(0, 0, Width(), Height());
    const TColor lamp = FLedOn ? FLedOnColor : FLedOffColor;
    canvas->Pen()->SetColor(lamp);
    canvas->Brush()->SetColor(lamp);
    canvas->Rectangle(qxBase::ToRect(m, m, w - m, h - m));
    qxBase::DrawBorderEdge(canvas, ClientRect(), FBorder);
}

void Register() {
    streaming::TRegistrar<TqxLed>("TqxLed", "TGraphicControl")
        .Creatable()
        .Color("BGColor", &TqxLed::BGColor, &TqxLed::SetBGColor)
        .Color("BorderColor", &TqxLed::BorderColor, &TqxLed::SetBorderColor)
        .Color("LedOnColor", &TqxLed::LedOnColor, &TqxLed::SetLedOnColor)
        .Color("LedOffColor", &TqxLed::LedOffColor, &TqxLed::SetLedOffColor)
        .Enum("Border", &TqxLed::Border, &TqxLed::SetBorder, {"btNone", "btRaised", "btLowered", "btSingle"})
        .Integer("BorderMargin", &TqxLed::BorderMargin, &TqxLed::SetBorderMargin)
        .Boolean("LedOn", &TqxLed::LedOn, &TqxLed::SetLedOn);
}

}  // namespace qxLed
