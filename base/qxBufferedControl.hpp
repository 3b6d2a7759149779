#pragma once
// The skeleton of the controls that draw their whole picture into an
// off-screen bitmap of their size and copy it to the screen, keeping the
// picture while what it shows stays the same.

#include <memory>
#include <tuple>

#include "base/qxBase.hpp"
#include "platform/Controls.hpp"
#include "platform/Graphics.hpp"

namespace qxBase {

// Whether a failure while rendering or copying ends the paint (and reaches
// the caller) or is swallowed, each step keeping what it drew.
enum class TPaintFailures { Raised, Contained };

// TSettings holds the control's published values, each with its default,
// and compares them with a defaulted ==; the control reads them as its own
// fields (FBGColor). TExtras is what else the picture reads (Enabled, design
// time, a list's revision), as the control's LookExtras() gives it. The
// look the picture is kept for is the size, the settings and the extras.
template <class TSettings, class TExtras = std::tuple<>>
class TqxBufferedControl : public TGraphicControl, protected TSettings {
public:
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override {
        TGraphicControl::SetBounds(ALeft, ATop, AWidth, AHeight);
        FBitmap = std::make_unique<TBitmap>();
        FBitmap->SetSize(Width(), Height());
        FPicture.Forget();
    }

    // Prepares (a control that sizes itself does it here), renders the
    // picture if its look changed, then shows it.
    void Paint() override {
        PrepareToPaint();
        if (FFailures == TPaintFailures::Raised) {
            RenderIfChanged();
            ShowPicture();
            return;
        }
        try {
            RenderIfChanged();
        } catch (...) {
        }
        try {
            ShowPicture();
        } catch (...) {
        }
    }

protected:
    using TSettingsBase = TSettings;

    // Every control shows its bitmap whole: nothing beneath needs painting.
    TqxBufferedControl(TComponent* AOwner, TPaintFailures Failures)
        : TGraphicControl(AOwner), FBitmap(std::make_unique<TBitmap>()), FFailures(Failures) {
        ControlStyle.Include(TControlStyleItem::csOpaque);
    }

    const TSettings& Settings() const { return *this; }

    // Draws the whole picture into the bitmap, whatever it held.
    virtual void RenderPicture() = 0;
    virtual void PrepareToPaint() {}
    virtual TExtras LookExtras() const { return {}; }
    // False while the rendering depends on what the bitmap held (a pen
    // mode that combines with the pixels beneath): nothing is kept then.
    virtual bool KeepsPicture() const { return true; }
    // Copies the bitmap to the control.
    virtual void ShowPicture() { Canvas()->Draw(0, 0, FBitmap.get()); }
    // The bitmap was drawn otherwise (a picture for a file): render afresh next time.
    void ForgetPicture() { FPicture.Forget(); }

    // The off-screen bitmap, of the control's size.
    std::unique_ptr<TBitmap> FBitmap;

private:
    struct TLook {
        int Width = 0;
        int Height = 0;
        TSettings Settings{};
        TExtras Extras{};
        bool operator==(const TLook&) const = default;
    };

    void RenderIfChanged() {
        if (!KeepsPicture()) {
            FPicture.Forget();
            return RenderPicture();
        }
        FPicture.Render(TLook{Width(), Height(), Settings(), LookExtras()}, [this] { RenderPicture(); });
    }

    TKeptPicture<TLook> FPicture;
    const TPaintFailures FFailures;
};

}  // namespace qxBase
