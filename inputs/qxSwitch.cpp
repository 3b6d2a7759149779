/*
 * Turns mouse presses and property changes into a picture of a background with a knob on it. A
 * press goes through SetSwitchOn just as a change from code does, so both repaint and raise the
 * event alike. RenderPicture fills the bitmap and passes the rectangle from KnobRect to DrawKnob;
 * the knob's place is worked out anew from size, margins, style, orientation and state. Register
 * publishes the same setters, so a value set by property name has the same side effects.
 */
#include "inputs/qxSwitch.hpp"

#include <cstdint>

#include "base/qxBase.hpp"
#include "platform/Math.hpp"
#include "platform/streaming/Registry.hpp"

namespace qxSwitch {

using qxBase::ToInt;

TqxSwitch::TqxSwitch(TComponent* AOwner) : TqxBufferedControl(AOwner, qxBase::TPaintFailures::Contained) {
    SetWidth(16);
    SetHeight(29);
}

void TqxSwitch::SetSwitchStyle(TSwitchStyle Value) {
    // The step tests the field, not Value, so it depends on the new style being stored before it
    // runs. A vertical slide switch keeps its width (16 gives a height of 32), a horizontal one
    // its height (29 gives a width of 58). Doubling is done in 64 bits because twice a large int
    // would overflow.
    Change(FSwitchStyle, Value, [this] {
        if (FSwitchStyle == ssPushButton)
            SetHeight(Width());
        else if (FOrientation == soVertical)
            SetHeight(ToInt(2 * std::int64_t{Width()}));
        else
            SetWidth(ToInt(2 * std::int64_t{Height()}));
        Paint();
    });
}

void TqxSwitch::SetSwitchOn(bool Value) {
    // The new picture is drawn before the handler runs, so a handler that switches again leaves
    // its own later picture in place.
    Change(FSwitchOn, Value, [this] {
        Paint();
        if (OnChange) OnChange(this);
    });
}

void TqxSwitch::SetOrientation(TSwitchOrientation Value) {
    Change(FOrientation, Value, [this] {
        if (qxBase::TurnAtDesignTime(*this)) {
            // Both margins are copied first because the first setter overwrites one of them: 2 and
            // 5 become 5 and 2, where without the copies both would end as 5.
            const int oldHorz = FHorzMargin;
            const int oldVert = FVertMargin;
            SetHorzMargin(oldVert);
            SetVertMargin(oldHorz);
        }
        Paint();
    });
}

void TqxSwitch::MouseDown(TMouseButton, TShiftState, int, int) {
    if (!Enabled()) return;
    SetSwitchOn(!FSwitchOn);
    // This runs after the OnChange handler has returned, so a handler must leave the control
    // alive.
    Paint();
}

// ---- rendering ------------------------------------------------------------------------

// A slide knob takes half the inner length (halves rounded to even), a push
// button all of it; on sits top or right, off bottom or left.
TRect TqxSwitch::KnobRect() const {
    // 64-bit arithmetic keeps extreme sizes and margins from overflowing before ToRect. At the
    // default 16 by 29 with margins of 2, the inner height is 25 and half of it, 12.5, rounds to
    // 12: on gives (2, 2, 14, 14), off gives (2, 15, 14, 27).
    const std::int64_t w = Width();
    const std::int64_t h = Height();
    const std::int64_t hm = FHorzMargin;
    const std::int64_t vm = FVertMargin;
    std::int64_t knobWidth = w - 2 * hm;
    std::int64_t knobHeight = h - 2 * vm;
    if (FSwitchStyle == ssSlideButton) {
        if (FOrientation == soVertical)
            knobHeight = Round(static_cast<Extended>(knobHeight) / 2);
        else
            knobWidth = Round(static_cast<Extended>(knobWidth) / 2);
    }
    using qxBase::ToRect;
    // For a push button both choices give the same rectangle, since h - vm - (h - 2 * vm) is vm
    // again; only a slide knob moves.
    if (FOrientation == soVertical)
        return FSwitchOn ? ToRect(hm, vm, hm + knobWidth, vm + knobHeight)
                         : ToRect(hm, h - vm - knobHeight, hm + knobWidth, h - vm);
    return FSwitchOn ? ToRect(w - hm - knobWidth, vm, w - hm, vm + knobHeight)
                     : ToRect(hm, vm, hm + knobWidth, vm + knobHeight);
}

void TqxSwitch::RenderPicture() {
    TCanvas* canvas = FBitmap->Canvas();
    const TColor background = Enabled() ? FBGColor : FDisabledColor;
    canvas->Brush()->SetColor(background);
    // Unless the border is single, the pen matches the fill so that the rectangle shows no
    // outline.
    canvas->Pen()->SetColor(FBorder == btSingle ? FBorderColor : background);
    canvas->Rectangle(0, 0, Width(), Height());
    qxBase::DrawBorderEdge(canvas, ClientRect(), FBorder);
    DrawKnob(canvas, KnobRect());
}

void TqxSwitch::DrawKnob(TCanvas* Canvas, const TRect& Knob) {
    // A disabled knob has the same colour as the disabled background, so only its outline or edge
    // sets it apart.
    const TColor body = !Enabled() ? FDisabledColor : FSwitchOn ? FLitOnColor : FLitOffColor;
    Canvas->Brush()->SetColor(body);
    Canvas->Pen()->SetColor(FButtonBorder == btSingle ? FButtonBorderColor : body);
    Canvas->Rectangle(Knob);
    if (FSwitchStyle == ssSlideButton)
        qxBase::DrawBorderEdge(Canvas, Knob, FButtonBorder);
    else if (FSwitchOn)  // a push button always looks pressed in or raised
        qxBase::DrawEdge3D(Canvas, Knob, clGray, clWhite);
    else
        qxBase::DrawEdge3D(Canvas, Knob, clWhite, clGray);
}

void Register() {
    // Enum names are passed without values, so their order must match the enumerators of
    // TBorderType.
    static const std::initializer_list<const char*> borderTypes = {"btNone", "btRaised", "btLowered", "btSingle"};
    streaming::TRegistrar<TqxSwitch>("TqxSwitch", "TGraphicControl")
        .Creatable()
        .Enum("SwitchStyle", &TqxSwitch::SwitchStyle, &TqxSwitch::SetSwitchStyle, {"ssPushButton", "ssSlideButton"})
        .Color("BGColor", &TqxSwitch::BGColor, &TqxSwitch::SetBGColor)
        .Color("BorderColor", &TqxSwitch::BorderColor, &TqxSwitch::SetBorderColor)
        .Color("ButtonBorderColor", &TqxSwitch::ButtonBorderColor, &TqxSwitch::SetButtonBorderColor)
        .Color("DisabledColor", &TqxSwitch::DisabledColor, &TqxSwitch::SetDisabledColor)
        .Color("LitOnColor", &TqxSwitch::LitOnColor, &TqxSwitch::SetLitOnColor)
        .Color("LitOffColor", &TqxSwitch::LitOffColor, &TqxSwitch::SetLitOffColor)
        .Enum("Border", &TqxSwitch::Border, &TqxSwitch::SetBorder, borderTypes)
        .Enum("ButtonBorder", &TqxSwitch::ButtonBorder, &TqxSwitch::SetButtonBorder, borderTypes)
        .Integer("HorzMargin", &TqxSwitch::HorzMargin, &TqxSwitch::SetHorzMargin)
        .Integer("VertMargin", &TqxSwitch::VertMargin, &TqxSwitch::SetVertMargin)
        .Boolean("SwitchOn", &TqxSwitch::SwitchOn, &TqxSwitch::SetSwitchOn)
        .Enum("Orientation", &TqxSwitch::Orientation, &TqxSwitch::SetOrientation, {"soHorizontal", "soVertical"})
        .Event("OnChange", &TqxSwitch::OnChange);
}

}  // namespace qxSwitch
