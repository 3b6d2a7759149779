/*
 * Paints a two-state lamp into the control's buffer bitmap and publishes its properties for
 * streaming. RenderPicture reads size, colours, margin and lit state afresh on each call, so
 * nothing derived from them is kept here.
 */
#include "indicators/qxLed.hpp"

#include <cstdint>

#include "base/qxBase.hpp"
#include "platform/streaming/Registry.hpp"

namespace qxLed {

TqxLed::TqxLed(TComponent* AOwner) : TqxBufferedControl(AOwner, qxBase::TPaintFailures::Contained) {
    SetWidth(13);
    SetHeight(13);
}

void TqxLed::RenderPicture() {
    TCanvas* canvas = FBitmap->Canvas();
    // Widened to 64 bits so that subtracting an extreme margin cannot overflow; a 13 by 13 control
    // with margin 3 gets lamp corners (3, 3) and (10, 10).
    const std::int64_t w = Width();
    const std::int64_t h = Height();
    const std::int64_t m = FBorderMargin;
    // Without btSingle the outline takes the background colour and so does not show.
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
