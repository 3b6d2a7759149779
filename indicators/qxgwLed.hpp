#pragma once
// The composite LED: a support shape filling the control with a smaller
// light shape laid on it, centred and optionally shifted.

#include <memory>

#include "base/qxBase.hpp"
#include "base/qxBufferedControl.hpp"

namespace qxgwLed {

// Adds only its class name to the basic shape, which lets Register publish light and support as
// separate types.
class TLedLight : public qxBase::TqxBasicShape {
public:
    using TqxBasicShape::TqxBasicShape;
    String ClassName() const override { return "TLedLight"; }
};

class TLedSupport : public qxBase::TqxBasicShape {
public:
    using TqxBasicShape::TqxBasicShape;
    String ClassName() const override { return "TLedSupport"; }
};

// The published values with their defaults.
struct TBasicLedSettings {
    bool FActive = false;
    bool FStandBy = false;
    int FLightHorzOffset = 0;
    int FLightVertOffset = 0;
    bool operator==(const TBasicLedSettings&) const = default;
};

class TqxgwBasicLed : public qxBase::TqxBufferedControl<TBasicLedSettings> {
public:
    explicit TqxgwBasicLed(TComponent* AOwner);
    ~TqxgwBasicLed() override;
    String ClassName() const override { return "TqxgwBasicLed"; }

    bool Active() const { return FActive; }
    void SetActive(bool Value);
    bool StandBy() const { return FStandBy; }
    void SetStandBy(bool Value);
    TLedLight* Light() const { return FLight.get(); }
    TLedSupport* Support() const { return FSupport.get(); }
    int LightHorzOffset() const { return FLightHorzOffset; }
    void SetLightHorzOffset(int Value) { Change(FLightHorzOffset, Value); }
    int LightVertOffset() const { return FLightVertOffset; }
    void SetLightVertOffset(int Value) { Change(FLightVertOffset, Value); }

    // The support fills the control.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

private:
    void RenderPicture() override;
    // Two shape copies: cheaper drawn again than compared.
    bool KeepsPicture() const override { return false; }
    TColor SupportColor() const;

    std::unique_ptr<TLedLight> FLight;
    std::unique_ptr<TLedSupport> FSupport;
};

void Register();

}  // namespace qxgwLed

using qxgwLed::TqxgwBasicLed;
