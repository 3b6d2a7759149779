/*
 * Runs and paints a toggling button with an LED and a caption that can share a group with its
 * siblings. State changes run UpdateGroup first, which calls the setters of the other members, and
 * those run their own updates in turn; only then does the switch repaint. RenderPicture layers
 * background, face, LED and caption in the bitmap. The three geometry methods subtract the same
 * Lift, so the parts move together when the state changes.
 */
#include "inputs/qxSwitchLed.hpp"

#include <cstdint>

#include "base/qxBase.hpp"
#include "platform/streaming/Registry.hpp"

namespace qxSwitchLed {

using qxBase::ToRect;

// Caption rows (and, with the LED on the left, the column) are measured on
// this sample, so captions of any length share one top and one start.
constexpr const char* kSampleText = "WXYZ";

TqxSwitchLed::TqxSwitchLed(TComponent* AOwner) : TqxBufferedControl(AOwner, qxBase::TPaintFailures::Contained) {
    SetWidth(89);
    SetHeight(23);
}

void TqxSwitchLed::SetSwitchOn(bool Value) {
    // The group is updated before the event, so members released here raise their OnChange before
    // this switch raises its own.
    Change(FSwitchOn, Value, [this] {
        UpdateGroup();
        Paint();
        if (OnChange) OnChange(this);
    });
}

void TqxSwitchLed::SetGroupIndex(int Value) {
    // The update already uses the new index: a switch that is on when it joins releases the
    // members of the new group, and those of the old group are left as they are.
    Change(FGroupIndex, Value, [this] {
        UpdateGroup();
        Paint();
    });
}

void TqxSwitchLed::SetAllowAllUp(bool Value) {
    // Passing the value on calls this same setter in each member. That ends only if Change skips
    // its step for an equal value; otherwise two members would update each other without end.
    Change(FAllowAllUp, Value, [this] {
        UpdateGroup();
        Paint();
    });
}

// The members are the other switches with LED of this group among the
// components the parent control owns (not its child controls). A member's
// own update, run by the AllowAllUp it receives, may switch this one off:
// its state is put back afterwards, without repaint or event.
void TqxSwitchLed::UpdateGroup() {
    // Switches with index 0 do not form a group with each other; each toggles on its own.
    if (FGroupIndex == 0) return;
    // Copies are needed because nested updates can change the fields during the loop. Say A is
    // switched on with AllowAllUp false while B is on with true: B takes over false, its own
    // update switches A off, and then A's loop releases B. The saved value finally makes A on
    // again.
    const bool allowAllUp = FAllowAllUp;
    const bool switchOn = FSwitchOn;
    if (TWinControl* parent = Parent()) {
        for (int i = 0; i < parent->ComponentCount(); ++i) {
            auto* member = dynamic_cast<TqxSwitchLed*>(parent->Components(i));
            if (!member || member == this || member->FGroupIndex != FGroupIndex) continue;
            // Read before SetAllowAllUp, because that call can run nested updates and handlers
            // that change the state.
            const bool memberOn = member->FSwitchOn;
            member->SetAllowAllUp(allowAllUp);
            if (switchOn && memberOn) member->SetSwitchOn(false);
        }
    }
    FSwitchOn = switchOn;
}

void TqxSwitchLed::MouseDown(TMouseButton, TShiftState, int, int) {
    // Only presses are blocked while disabled; code and group updates can still switch a disabled
    // member.
    if (!Enabled()) return;
    SetSwitchOn(!FSwitchOn);
    Paint();
}

// ---- geometry ---------------------------------------------------------------------

TRect TqxSwitchLed::ButtonRect() const {
    // The size is the same in both states and only the place differs: at 89 by 23 with margins of
    // 1 the face is (0, 0, 87, 21) when off and (1, 1, 88, 22) when on.
    const std::int64_t d = Lift();
    return ToRect(std::int64_t{FHorzMargin} - d, std::int64_t{FVertMargin} - d,
                  std::int64_t{Width()} - FHorzMargin - d, std::int64_t{Height()} - FVertMargin - d);
}

TRect TqxSwitchLed::LedRect() const {
    const bool onTheRight = FLedPosition == lpTopRight || FLedPosition == lpBottomRight;
    const bool atTheTop = FLedPosition == lpTopRight || FLedPosition == lpTopLeft;
    // Offsets count from the unshifted control edges, and Lift is taken off last. With the
    // defaults, left is 89 - 12 - 7 = 70 and top is 7, so the LED is (70, 7, 82, 12) when on and
    // (69, 6, 81, 11) when off. At the bottom, top would be 23 - 7 - 5 = 11.
    const std::int64_t left = onTheRight ? std::int64_t{Width()} - FLedWidth - FLedHorzOffset : FLedHorzOffset;
    const std::int64_t top = atTheTop ? FLedVertOffset : std::int64_t{Height()} - FLedVertOffset - FLedHeight;
    const std::int64_t d = Lift();
    return ToRect(left - d, top - d, left + FLedWidth - d, top + FLedHeight - d);
}

TPoint TqxSwitchLed::CaptionOrigin() {
    // The font must be set before measuring, and it stays set on the bitmap's canvas: DrawCaption
    // relies on this for the name and size of its text. If the text is taller than the control,
    // say 15 in a height of 10, the halved difference is -2, not -3.
    TCanvas* canvas = FBitmap->Canvas();
    canvas->Font()->SetName(FTextFontName);
    canvas->Font()->SetSize(FTextFontSize);
    // Integer division truncates toward zero, as the halving must.
    const std::int64_t y = (std::int64_t{Height()} - canvas->TextHeight(kSampleText)) / 2 + FTextVertOffset;
    const bool ledOnTheLeft = FLedPosition == lpTopLeft || FLedPosition == lpBottomLeft;
    const std::int64_t x = ledOnTheLeft
                               ? std::int64_t{Width()} - FTextHorzOffset - canvas->TextWidth(kSampleText)
                               : FTextHorzOffset;
    const std::int64_t d = Lift();
    return Point(qxBase::ToInt(x - d), qxBase::ToInt(y - d));
}

// ---- rendering ----------------------------------------------------------------------

void TqxSwitchLed::RenderPicture() {
    TCanvas* canvas = FBitmap->Canvas();
    canvas->Brush()->SetColor(FBGColor);
    canvas->Pen()->SetColor(FBorder == btSingle ? FBorderColor : FBGColor);
    canvas->Rectangle(0, 0, Width(), Height());
    qxBase::DrawBorderEdge(canvas, ClientRect(), FBorder);
    // The order decides what covers what: the LED must follow the face or it would be painted
    // over, and the caption's filled cell covers the LED wherever the two overlap.
    DrawButton(canvas);
    if (FShowLed) DrawLed(canvas);
    if (FShowText) DrawCaption(canvas);
}

// The outline keeps the face colour when disabled; only the body greys out.
void TqxSwitchLed::DrawButton(TCanvas* Canvas) {
    const TRect button = ButtonRect();
    const TColor face = FaceColor();
    // Without a single border the pen takes the face colour, so on a disabled button a rim in that
    // colour remains around the grey body.
    Canvas->Pen()->SetColor(FButtonBorder == btSingle ? FButtonBorderColor : face);
    Canvas->Brush()->SetColor(Enabled() ? face : FSwitchDisabledColor);
    Canvas->Rectangle(button);
    // The other two types need no edge: btSingle already has its outline from the pen, and btNone
    // shows none.
    if (FButtonBorder != btRaised && FButtonBorder != btLowered) return;
    // Without SwitchOn3D the lower-right edge blends with the face.
    const TColor lowerRight = !FSwitchOn3D ? face : FSwitchOn ? clWhite : clGray;
    // White at the upper left makes the face look raised while off; grey there makes it look
    // pressed while on.
    qxBase::DrawEdge3D(Canvas, button, FSwitchOn ? clGray : clWhite, lowerRight);
}

// The LED sits in a sunken edge drawn just outside its right and bottom sides.
void TqxSwitchLed::DrawLed(TCanvas* Canvas) {
    // Disabled takes precedence over the state, so the LED of a disabled switch does not tell on
    // from off.
    const TColor colour = !Enabled() ? FLedDisabledColor : FSwitchOn ? FLedOnColor : FLedOffColor;
    const TRect led = LedRect();
    Canvas->Pen()->SetColor(colour);
    Canvas->Brush()->SetColor(colour);
    Canvas->Rectangle(led);
    // Widening before adding 1 keeps a coordinate at the int limit from overflowing. An LED at
    // (69, 6, 81, 11) gets its edge on (69, 6, 82, 12).
    qxBase::DrawEdge3D(Canvas, ToRect(led.Left, led.Top, std::int64_t{led.Right} + 1, std::int64_t{led.Bottom} + 1),
                       clGray, clWhite);
}

// The text cell is filled with the face colour; a caption wider than the
// face runs on over the background up to the control's edge.
void TqxSwitchLed::DrawCaption(TCanvas* Canvas) {
    const TColor back = !Enabled() ? FSwitchDisabledColor : FaceColor();
    const TColor text = !Enabled() ? FTextFontDisabledColor : FSwitchOn ? FTextFontOnColor : FTextFontOffColor;
    Canvas->Pen()->SetColor(back);
    Canvas->Brush()->SetColor(back);
    Canvas->Font()->SetColor(text);
    // This call must come before TextOut, since it also selects the font name and size; only the
    // colour is set here.
    const TPoint at = CaptionOrigin();
    Canvas->TextOut(at.X, at.Y, FUseCaptionOn && FSwitchOn ? FCaptionOn : FCaption);
}

void Register() {
    using T = TqxSwitchLed;
    // Both border properties share this list, whose order must follow TBorderType, just as the LED
    // position names must follow TLedPosition.
    static const std::initializer_list<const char*> borderTypes = {"btNone", "btRaised", "btLowered", "btSingle"};
    streaming::TRegistrar<T>("TqxSwitchLed", "TGraphicControl")
        .Creatable()
        .Str("CaptionOn", &T::CaptionOn, &T::SetCaptionOn)
        .Str("Caption", &T::Caption, &T::SetCaption)
        .Boolean("UseCaptionOn", &T::UseCaptionOn, &T::SetUseCaptionOn)
        .Boolean("ShowLed", &T::ShowLed, &T::SetShowLed)
        .Enum("LedPosition", &T::LedPosition, &T::SetLedPosition,
              {"lpTopRight", "lpTopLeft", "lpBottomRight", "lpBottomLeft"})
        .Integer("LedHorzOffset", &T::LedHorzOffset, &T::SetLedHorzOffset)
        .Integer("LedVertOffset", &T::LedVertOffset, &T::SetLedVertOffset)
        .Integer("LedHeight", &T::LedHeight, &T::SetLedHeight)
        .Integer("LedWidth", &T::LedWidth, &T::SetLedWidth)
        .Color("LedOnColor", &T::LedOnColor, &T::SetLedOnColor)
        .Color("LedOffColor", &T::LedOffColor, &T::SetLedOffColor)
        .Color("LedDisabledColor", &T::LedDisabledColor, &T::SetLedDisabledColor)
        .Boolean("ShowText", &T::ShowText, &T::SetShowText)
        .Str("TextFontName", &T::TextFontName, &T::SetTextFontName)
        .Color("TextFontOnColor", &T::TextFontOnColor, &T::SetTextFontOnColor)
        .Color("TextFontOffColor", &T::TextFontOffColor, &T::SetTextFontOffColor)
        .Color("TextFontDisabledColor", &T::TextFontDisabledColor, &T::SetTextFontDisabledColor)
        .Integer("TextFontSize", &T::TextFontSize, &T::SetTextFontSize)
        .Integer("TextHorzOffset", &T::TextHorzOffset, &T::SetTextHorzOffset)
        .Integer("TextVertOffset", &T::TextVertOffset, &T::SetTextVertOffset)
        .Color("BGColor", &T::BGColor, &T::SetBGColor)
        .Color("BorderColor", &T::BorderColor, &T::SetBorderColor)
        .Color("ButtonBorderColor", &T::ButtonBorderColor, &T::SetButtonBorderColor)
        .Color("SwitchOnColor", &T::SwitchOnColor, &T::SetSwitchOnColor)
        .Color("SwitchOffColor", &T::SwitchOffColor, &T::SetSwitchOffColor)
        .Color("SwitchDisabledColor", &T::SwitchDisabledColor, &T::SetSwitchDisabledColor)
        .Enum("Border", &T::Border, &T::SetBorder, borderTypes)
        .Enum("ButtonBorder", &T::ButtonBorder, &T::SetButtonBorder, borderTypes)
        .Integer("HorzMargin", &T::HorzMargin, &T::SetHorzMargin)
        .Integer("VertMargin", &T::VertMargin, &T::SetVertMargin)
        .Boolean("SwitchOn", &T::SwitchOn, &T::SetSwitchOn)
        .Boolean("SwitchOn3D", &T::SwitchOn3D, &T::SetSwitchOn3D)
        .Boolean("AllowAllUp", &T::AllowAllUp, &T::SetAllowAllUp)
        .Integer("GroupIndex", &T::GroupIndex, &T::SetGroupIndex)
        .Event("OnChange", &T::OnChange);
}

}  // namespace qxSwitchLed
