/*
 * Builds an LED picture from two shapes that each render into their own bitmap: a support sized
 * like the control and a light laid over it. The control holds the active and standby state and
 * hands it to both shapes, in the setters and again at each render. RenderPicture then has the
 * shapes draw and copies the support first, the light second.
 */
#include "indicators/qxgwLed.hpp"

#include "base/qxShapeProperties.hpp"
#include "platform/Math.hpp"

namespace qxgwLed {

// Both shapes exist before the body runs, because a size change there can reach SetBounds, which
// dereferences FSupport.
TqxgwBasicLed::TqxgwBasicLed(TComponent* AOwner)
    : TqxBufferedControl(AOwner, qxBase::TPaintFailures::Raised),
      FLight(std::make_unique<TLedLight>(this)),
      FSupport(std::make_unique<TLedSupport>(this)) {
    SetHeight(13);
    SetWidth(13);
    FLight->SetActiveColor(clLime);
    FLight->SetInactiveColor(clBlack);
    FLight->SetWidth(5);
    FLight->SetHeight(5);
    FLight->SetBorderStyle(qxBase::bsNone);
    FSupport->SetBorderStyle(qxBase::bsRaised);
    FSupport->SetActiveColor(clGreen);
    FSupport->SetInactiveColor(clGray);
    FSupport->ResizeBitmap(Width(), Height());
}

TqxgwBasicLed::~TqxgwBasicLed() = default;

// The shapes repaint the control as they change, before it paints itself.
void TqxgwBasicLed::SetActive(bool Value) {
    Change(FActive, Value, [this] {
        FLight->SetActive(FActive);
        FSupport->SetActive(FActive);
        Paint();
    });
}

void TqxgwBasicLed::SetStandBy(bool Value) {
    Change(FStandBy, Value, [this] {
        FLight->StandBy = FStandBy;
        FSupport->StandBy = FStandBy;
        Paint();
    });
}

void TqxgwBasicLed::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // The size is read back after the base call, so the support follows what the control really
    // has, not what was asked for.
    TqxBufferedControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    FSupport->SetWidth(Width());
    FSupport->SetHeight(Height());
}

// The support's current body colour, shown in the corners of both shapes.
TColor TqxgwBasicLed::SupportColor() const {
    // Standby outranks the active state: with both set, the standby colour is used.
    if (FStandBy) return FSupport->StandByColor();
    return FActive ? FSupport->ActiveColor() : FSupport->InactiveColor();
}

void TqxgwBasicLed::RenderPicture() {
    // Keeps the setters below from making the control repaint while it is already painting.
    FLight->RepaintOwner = false;
    FSupport->RepaintOwner = false;
    FLight->SetActive(FActive);
    FSupport->SetActive(FActive);
    FLight->StandBy = FStandBy;
    FSupport->StandBy = FStandBy;
    const TColor background = SupportColor();
    FSupport->SetBGColor(background);
    FLight->SetBGColor(background);
    FSupport->RenderShape();
    FLight->RenderShape();
    FSupport->RepaintOwner = true;
    FLight->RepaintOwner = true;

    TBitmap* support = FSupport->Bitmap();
    const TRect supportRect{0, 0, support->Width(), support->Height()};
    FBitmap->Canvas()->CopyRect(supportRect, support->Canvas(), supportRect);

    TBitmap* light = FLight->Bitmap();
    // Centred and offset in 64 bits: sizes and offsets may lie anywhere in their range.
    const std::int64_t left = Trunc(static_cast<Extended>(std::int64_t{Width()} - FLight->Width()) / 2) + FLightHorzOffset;
    // Height 13 with a light of 5 gives (13 - 5) / 2 = 4, plus the offset. Halves truncate toward
    // zero: a difference of 7 gives 3, and -1 gives 0.
    const std::int64_t top = Trunc(static_cast<Extended>(std::int64_t{Height()} - FLight->Height()) / 2) + FLightVertOffset;
    FBitmap->Canvas()->CopyRect(qxBase::ToRect(left, top, left + FLight->Width(), top + FLight->Height()),
                                light->Canvas(), {0, 0, light->Width(), light->Height()});
}

// Light and Support are published with getters only, so streaming reaches the shapes the
// constructor made instead of replacing them.
void Register() {
    streaming::TRegistrar<TLedLight> light("TLedLight", "TPersistent");
    qxBase::PublishShapeProperties(light, true);
    streaming::TRegistrar<TLedSupport> support("TLedSupport", "TPersistent");
    qxBase::PublishShapeProperties(support, false);
    streaming::TRegistrar<TqxgwBasicLed>("TqxgwBasicLed", "TGraphicControl")
        .Creatable()
        .Boolean("Active", &TqxgwBasicLed::Active, &TqxgwBasicLed::SetActive)
        .Boolean("StandBy", &TqxgwBasicLed::StandBy, &TqxgwBasicLed::SetStandBy)
        .Object("Light", &TqxgwBasicLed::Light)
        .Object("Support", &TqxgwBasicLed::Support)
        .Integer("LightHorzOffset", &TqxgwBasicLed::LightHorzOffset, &TqxgwBasicLed::SetLightHorzOffset)
        .Integer("LightVertOffset", &TqxgwBasicLed::LightVertOffset, &TqxgwBasicLed::SetLightVertOffset);
}

}  // namespace qxgwLed
