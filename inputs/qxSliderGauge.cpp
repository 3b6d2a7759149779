/*
 * Draws a horizontal or vertical gauge with a filled zone and a sliding button, and turns presses,
 * drags and wheel turns into its position. Pointer input goes through ValueAt, which maps a pixel
 * to a value, and then SetPosition, which clamps, repaints and raises OnChange. RenderPicture goes
 * the other way: Percent reduces a value to a whole percentage of the range, from which
 * ZoneCoordinate and ButtonCentre work out pixels. The picture is built in FBitmap from back to
 * front, so the order of its drawing steps matters. FMinValue must not exceed FMaxValue, because
 * the std::clamp calls rely on it; RangeChanged restores that order.
 */
#include "inputs/qxSliderGauge.hpp"

#include <algorithm>

#include "base/qxBase.hpp"
#include "platform/streaming/Registry.hpp"

namespace qxSliderGauge {

using qxBase::ToInt;
using qxBase::ToRect;

namespace {

// The raised or lowered edge of the frame and of the button, as four
// separate lines: light down the left and along the top (to TopEnd, the
// frame stopping one pixel short of the button), dark along the bottom and
// up the right.
void DrawEdge(TCanvas* Canvas, const TRect& Rect, TBorder3DStyle Style, int TopEnd) {
    // The other styles get no edge here. For bsSingle the flat outline comes from the pen the
    // caller used for its own rectangle.
    if (Style != bsRaised && Style != bsLowered) return;
    const bool raised = Style == bsRaised;
    // The last column and row inside the rectangle: a frame of 193 by 15 gives 192 and 14. The
    // subtraction is done in 64 bits so that it cannot wrap.
    const int right = ToInt(std::int64_t{Rect.Right} - 1);
    const int bottom = ToInt(std::int64_t{Rect.Bottom} - 1);
    // Lowered swaps the two colours: gray on the left and top, white on the bottom and right.
    Canvas->Pen()->SetColor(raised ? clWhite : clGray);
    Canvas->MoveTo(Rect.Left, Rect.Top);
    Canvas->LineTo(Rect.Left, bottom);
    Canvas->MoveTo(Rect.Left, Rect.Top);
    Canvas->LineTo(TopEnd, Rect.Top);
    Canvas->Pen()->SetColor(raised ? clGray : clWhite);
    Canvas->MoveTo(Rect.Left, bottom);
    Canvas->LineTo(right, bottom);
    Canvas->MoveTo(right, bottom);
    Canvas->LineTo(right, Rect.Top);
}

void SetPenAndBrush(TCanvas* Canvas, TColor Pen, TColor Brush) {
    Canvas->Pen()->SetColor(Pen);
    Canvas->Brush()->SetColor(Brush);
}

}  // namespace

TqxSliderGauge::TqxSliderGauge(TComponent* AOwner) : TqxBufferedControl(AOwner, qxBase::TPaintFailures::Raised) {
    SetHeight(15);
    SetWidth(193);
    SetMouseCapture(false);
}

void TqxSliderGauge::SetOrientation(TOrientation Value) {
    Change(FOrientation, Value, [this] {
        // The new orientation is already stored here, and Paint comes last so that it draws the
        // state TurnAtDesignTime leaves behind.
        qxBase::TurnAtDesignTime(*this);
        Paint();
    });
}

void TqxSliderGauge::SetPosition(int Value) {
    // The comparison uses the value before clamping. At 100 in a range of 0 to 100, setting 120
    // stores 100 again but still repaints and raises OnChange; callers that don't want this clamp
    // first.
    if (Value == FPosition) return;
    FPosition = Value > FMaxValue ? FMaxValue : Value < FMinValue ? FMinValue : Value;
    // Painting comes before the event, so a handler finds both the new position and its picture in
    // place.
    Paint();
    if (OnChange) OnChange(this);
}

void TqxSliderGauge::SetMinValue(int Value) {
    Change(FMinValue, Value, [this] { RangeChanged(); });
}

void TqxSliderGauge::SetMaxValue(int Value) {
    Change(FMaxValue, Value, [this] { RangeChanged(); });
}

// Bounds that crossed become 0 .. 100; a position outside the range goes to
// the nearest bound through its setting (nothing when it is inside).
void TqxSliderGauge::RangeChanged() {
    // This must precede the clamp, which is undefined for crossed bounds. It also makes the order
    // of calls matter: going from 0 .. 100 to 200 .. 300, setting MinValue first crosses the
    // bounds and resets them, so MaxValue has to be set first.
    if (FMinValue > FMaxValue) {
        FMinValue = 0;
        FMaxValue = 100;
    }
    SetPosition(std::clamp(FPosition, FMinValue, FMaxValue));
    // Needed even when the position stayed: SetPosition then returns without painting, yet the
    // same value now lies at another percentage.
    Paint();
}

// The -50 .. 50 reset brings a position left outside it to the nearest
// bound, as the bound settings do, so the range always holds the position.
void TqxSliderGauge::SetActiveZoneStart(TActiveZoneStart Value) {
    Change(FActiveZoneStart, Value, [this] {
        // Only a range wholly on one side of zero is replaced; one with a bound at 0, such as 0 ..
        // 100, stays.
        if (FActiveZoneStart == asZero && ((FMinValue > 0 && FMaxValue > 0) || (FMinValue < 0 && FMaxValue < 0))) {
            FMinValue = -50;
            FMaxValue = 50;
            SetPosition(std::clamp(FPosition, FMinValue, FMaxValue));
        }
        // The start value must lie strictly between the bounds. In 0 .. 100 a start value of 100
        // therefore falls back to 0.
        if (FActiveZoneStart == asStartValue && !(FActiveZoneStartValue > FMinValue && FActiveZoneStartValue < FMaxValue))
            FActiveZoneStartValue = FMinValue;
        Paint();
    });
}

// ---- geometry ------------------------------------------------------------------------

// Trunc(100 / (range / distance)) in extended precision; 1 at MinValue, for
// an empty range and on any fault.
Extended TqxSliderGauge::Percent(int Value) const {
    // Both tests keep a zero out of the divisions below: the range in the first, the distance in
    // the second.
    if (FMaxValue == FMinValue || Value == FMinValue) return 1;
    try {
        const Extended range = std::int64_t{FMaxValue} - FMinValue;
        const Extended distance = std::int64_t{Value} - FMinValue;
        // For 50 in 0 .. 150 this is 100 / (150 / 50) = 33.3, cut to 33. Over large ranges
        // neighbouring values share a percentage: in 0 .. 1000 both 500 and 505 give 50.
        return static_cast<Extended>(Trunc(FDiv(100, FDiv(range, distance))));
    } catch (const EMathError&) {
        return 1;
    }
}

// Along the track from the left edge, or up from the bottom edge.
int TqxSliderGauge::ZoneCoordinate(Extended Percent) const {
    const std::int64_t m = FBorderMargin;
    const std::int64_t span = (Horizontal() ? Width() : Height()) - 2 * m;
    // With a width of 193 and a margin of 2 the span is 189, so 50 percent gives 94.5, cut to 94,
    // and the coordinate 96.
    const std::int64_t along = Trunc(Percent * (static_cast<Extended>(span) / 100));
    return ToInt(Horizontal() ? m + along : Height() - m - along);
}

int TqxSliderGauge::ButtonCentre() const {
    const std::int64_t half = FButtonLength / 2;
    // The 2 leaves a pixel free at either end. A button of 20 in a width of 193 travels 171: 50
    // percent puts its centre at 85 + 10 + 1 = 96, and 100 percent at 182, with its right edge at
    // 192.
    const std::int64_t travel = (Horizontal() ? Width() : Height()) - std::int64_t{FButtonLength} - 2;
    const std::int64_t along = Trunc(Percent(FPosition) * (static_cast<Extended>(travel) / 100));
    return ToInt(Horizontal() ? along + half + 1 : Height() - along - half - 1);
}

// ---- rendering ------------------------------------------------------------------------

void TqxSliderGauge::RenderPicture() {
    TCanvas* canvas = FBitmap->Canvas();
    // The drawing steps below change only colours, so they depend on the width and styles set
    // here.
    canvas->Pen()->SetWidth(1);
    canvas->Pen()->SetStyle(TPenStyle::psSolid);
    canvas->Brush()->SetStyle(TBrushStyle::bsSolid);
    DrawBackground(canvas);
    DrawInactiveTrack(canvas);
    DrawActiveZone(canvas);
    // Drawn after the track and zone, which would cover it at a margin of 0, and before the
    // button, which lies on top of everything.
    DrawEdge(canvas, Rect(0, 0, Width(), Height()), FBorder3DStyle, Width() - 1);
    DrawButton(canvas);
}

void TqxSliderGauge::DrawBackground(TCanvas* Canvas) {
    // The outline disappears where the pen equals the brush: with bsNone, and whenever the control
    // is disabled.
    if (Enabled())
        SetPenAndBrush(Canvas, FBorder3DStyle == bsNone ? FBGColor : FBorderColor, FBGColor);
    else
        SetPenAndBrush(Canvas, FDisabledColor, FDisabledColor);
    Canvas->Rectangle(0, 0, Width(), Height());
}

void TqxSliderGauge::DrawInactiveTrack(TCanvas* Canvas) {
    // The background already shows this colour.
    if (Enabled() && FInactiveColor == FBGColor) return;
    const TColor color = Enabled() ? FInactiveColor : FDisabledColor;
    SetPenAndBrush(Canvas, color, color);
    const std::int64_t m = FBorderMargin;
    Canvas->Rectangle(ToRect(m, m, Width() - m, Height() - m));
}

void TqxSliderGauge::DrawActiveZone(TCanvas* Canvas) {
    const TColor color = Enabled() ? FActiveColor : FDisabledColor;
    SetPenAndBrush(Canvas, color, color);
    const std::int64_t m = FBorderMargin;
    // For asMinValue the zone starts exactly at the margin. Going through Percent would start it
    // one percent further along, since Percent gives 1 at MinValue.
    std::int64_t start = Horizontal() ? m : Height() - m;
    if (FActiveZoneStart == asZero) start = ZoneCoordinate(Percent(0));
    if (FActiveZoneStart == asStartValue) start = ZoneCoordinate(Percent(FActiveZoneStartValue));
    // With asZero, a range of -50 .. 50, a width of 193 and a margin of 2, position -25 gives a
    // start of 96 and an end of 49.
    const std::int64_t end = ZoneCoordinate(Percent(FPosition));
    // A position before the start point gives the two ends in reverse order:
    // the fill is the rectangle between them, the edge keeps their order.
    const TRect zone = Horizontal() ? ToRect(start, m, end, Height() - m) : ToRect(m, end, Width() - m, start);
    Canvas->Rectangle(zone.Left, zone.Top, zone.Right, zone.Bottom);
    if (FActiveZone3D) qxBase::DrawEdge3D(Canvas, zone, clWhite, clGray);
}

void TqxSliderGauge::DrawButton(TCanvas* Canvas) {
    const std::int64_t c = ButtonCentre();
    const std::int64_t half = FButtonLength / 2;
    const std::int64_t b = FButtonBorderOffset;
    // Half the length is taken to each side of the centre, so an odd length loses a pixel: 21
    // spans 20.
    const TRect button =
        Horizontal() ? ToRect(c - half, b, c + half, Height() - b) : ToRect(b, c - half, Width() - b, c + half);
    SetPenAndBrush(Canvas, FButton3DStyle == bsNone ? FButtonColor : FButtonBorderColor,
                   Enabled() ? FButtonColor : FDisabledColor);
    Canvas->Rectangle(button.Left, button.Top, button.Right, button.Bottom);
    DrawEdge(Canvas, button, FButton3DStyle, button.Right);
    // A disabled button is drawn without its notch.
    if (!FButtonNotch || !Enabled()) return;
    SetPenAndBrush(Canvas, FButtonNotchColor, FButtonNotchColor);
    const std::int64_t nhalf = FButtonNotchWidth / 2;
    if (Horizontal())
        Canvas->Rectangle(ToRect(c - nhalf, b + 2, c + nhalf, Height() - b - 2));
    else
        Canvas->Rectangle(ToRect(b + 2, c - nhalf, Width() - b - 2, c + nhalf));
}

// ---- mouse ------------------------------------------------------------------------------

int TqxSliderGauge::ValueAt(int X, int Y) const {
    const int half = FButtonLength / 2;
    const std::int64_t travel = (Horizontal() ? Width() : Height()) - std::int64_t{FButtonLength} - 2;
    // With no travel the ratio is 1, which avoids dividing by zero.
    const double ratio = travel == 0 ? 1 : static_cast<double>(std::int64_t{FMaxValue} - FMinValue) / travel;
    try {
        std::int64_t along = 0;
        if (Horizontal()) {
            // Within half a button of an end the pointer selects that bound outright. Vertically
            // the ends are reversed, as values grow upwards.
            if (X < half) return FMinValue;
            if (X > Width() - half) return FMaxValue;
            along = std::int64_t{X} - half;
        } else {
            if (Y > Height() - half) return FMinValue;
            if (Y < half) return FMaxValue;
            along = std::int64_t{Height()} - Y - half;
        }
        const std::int64_t value = FMinValue + Trunc(static_cast<Extended>(along) * ratio);
        // The distance can exceed the travel. With a width of 193, a button of 20 and a range of 0
        // .. 100, X = 183 gives 173 * 100 / 171, cut to 101, which is brought back to 100.
        return static_cast<int>(std::clamp<std::int64_t>(value, FMinValue, FMaxValue));
    } catch (const EMathError&) {
        return FMinValue;
    }
}

void TqxSliderGauge::Track(int X, int Y) {
    SetPosition(ValueAt(X, Y));
}

void TqxSliderGauge::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == TMouseButton::mbLeft) {
        Track(X, Y);
        Paint();
        // Set after Track, so an OnChange handler run by the press itself still sees no drag in
        // progress.
        FDragging = true;
    }
    TGraphicControl::MouseDown(Button, Shift, X, Y);
}

void TqxSliderGauge::MouseMove(TShiftState Shift, int X, int Y) {
    if (FDragging) {
        // Outside the control the position holds and the inherited handler is skipped, but the
        // drag stays on and resumes when the pointer returns.
        if (X < 0 || X > Width() || Y < 0 || Y > Height()) return;
        Track(X, Y);
        Paint();
    }
    TGraphicControl::MouseMove(Shift, X, Y);
}

void TqxSliderGauge::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == TMouseButton::mbLeft) FDragging = false;
    TGraphicControl::MouseUp(Button, Shift, X, Y);
}

bool TqxSliderGauge::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
    // The inherited handler goes first; if it reports the turn as handled, the position is left
    // alone.
    if (TGraphicControl::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
    const std::int64_t step = Shift.Contains(TShiftStateItem::ssShift) ? 10 : 1;
    // The division keeps whole notches only: with 120 to a notch, -240 moves by -2, or -20 with
    // Shift, and 60 moves nothing.
    const std::int64_t value = FPosition + WheelDelta / WHEEL_DELTA * step;
    // Clamping here means a turn against a bound passes the current position, so SetPosition
    // returns without repainting or raising OnChange.
    SetPosition(static_cast<int>(std::clamp<std::int64_t>(value, FMinValue, FMaxValue)));
    return true;
}

void Register() {
    using T = TqxSliderGauge;
    // Shared by the frame and button styles. The list carries names without values, so their order
    // has to match the enumerators.
    const std::initializer_list<const char*> styles{"bsNone", "bsSingle", "bsRaised", "bsLowered"};
    streaming::TRegistrar<T>("TqxSliderGauge", "TGraphicControl")
        .Creatable()
        .Color("BGColor", &T::BGColor, &T::SetBGColor)
        .Color("BorderColor", &T::BorderColor, &T::SetBorderColor)
        .Color("ActiveColor", &T::ActiveColor, &T::SetActiveColor)
        .Boolean("ActiveZone3D", &T::ActiveZone3D, &T::SetActiveZone3D)
        .Enum("ActiveZoneStart", &T::ActiveZoneStart, &T::SetActiveZoneStart, {"asMinValue", "asZero", "asStartValue"})
        .Integer("ActiveZoneStartValue", &T::ActiveZoneStartValue, &T::SetActiveZoneStartValue)
        .Color("InactiveColor", &T::InactiveColor, &T::SetInactiveColor)
        .Color("DisabledColor", &T::DisabledColor, &T::SetDisabledColor)
        .Enum("Border3DStyle", &T::Border3DStyle, &T::SetBorder3DStyle, styles)
        .Enum("Orientation", &T::Orientation, &T::SetOrientation, {"voVertical", "voHorizontal"})
        .Integer("BorderMargin", &T::BorderMargin, &T::SetBorderMargin)
        .Enum("Button3DStyle", &T::Button3DStyle, &T::SetButton3DStyle, styles)
        .Integer("ButtonLength", &T::ButtonLength, &T::SetButtonLength)
        .Integer("ButtonBorderOffset", &T::ButtonBorderOffset, &T::SetButtonBorderOffset)
        .Color("ButtonColor", &T::ButtonColor, &T::SetButtonColor)
        .Color("ButtonBorderColor", &T::ButtonBorderColor, &T::SetButtonBorderColor)
        .Boolean("ButtonNotch", &T::ButtonNotch, &T::SetButtonNotch)
        .Color("ButtonNotchColor", &T::ButtonNotchColor, &T::SetButtonNotchColor)
        .Integer("ButtonNotchWidth", &T::ButtonNotchWidth, &T::SetButtonNotchWidth)
        .Integer("MinValue", &T::MinValue, &T::SetMinValue)
        .Integer("MaxValue", &T::MaxValue, &T::SetMaxValue)
        .Integer("Position", &T::Position, &T::SetPosition)
        .Event("OnChange", &T::OnChange);
}

}  // namespace qxSliderGauge
