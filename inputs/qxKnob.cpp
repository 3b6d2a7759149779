#include "inputs/qxKnob.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <numbers>
#include <vector>

#include "base/qxBase.hpp"
#include "platform/Math.hpp"
#include "platform/streaming/Registry.hpp"

namespace qxKnob {

using qxBase::ToInt;

namespace {

// atan2 needs no division, so X = 1 or -1 gives a quarter turn although the root is 0. Beyond 1
// the root would be NaN; ValueAt never passes such a ratio.
Extended ArcSin(Extended X) {
    return std::atan2(X, std::sqrt(1 - X * X));
}

// Round in extended precision, halves to even, kept within Integer range.
int RoundToInt(Extended X) {
    return ToInt(Round(X));
}

}  // namespace

TqxKnob::TqxKnob(TComponent* AOwner) : TGraphicControl(AOwner) {
    // csOpaque promises that the control covers its whole rectangle, which Paint keeps by filling
    // the bitmap, corners included, before it draws the knob.
    ControlStyle.Include(TControlStyleItem::csOpaque);
    SetWidth(49);
    SetHeight(49);
}

void TqxKnob::SetPosition(int Value) {
    if (Value == FPosition) return;
    FPosition = Value;
    if (Value < FMin) FPosition = FMin;
    if (Value > FMax) FPosition = FMax;
    Refresh();
    // Handlers get the clamped FPosition, not the Value asked for: with Max 100, a request for 130
    // made at 40 reports 100.
    if (OnChange) OnChange(this, FPosition);
}

void TqxKnob::SetMax(int Value) {
    // The clamp reads FMax, so it depends on Change storing the new value before it runs the
    // callback. FPosition is written directly because SetPosition would raise OnChange.
    Change(FMax, Value, [this] {
        if (FPosition > FMax) FPosition = FMax;
        Refresh();
    });
}

void TqxKnob::SetMin(int Value) {
    Change(FMin, Value, [this] {
        if (FPosition < FMin) FPosition = FMin;
        Refresh();
    });
}

double TqxKnob::Angle() const {
    // Widened before subtracting, since the difference of two far-apart ints can overflow an int.
    // For 0 to 100, position 75 gives (75 - 50) / 100 * 5 = 1.25 radians.
    const Extended range = static_cast<Extended>(FMax) - FMin;
    if (range == 0) return 0;
    const Extended middle = (static_cast<Extended>(FMin) + FMax) / 2;
    return static_cast<double>((FPosition - middle) / range * 5);
}

// The pointer's angle clockwise from straight up, between -π and π (the
// centre itself gives -π), spread over the 5 radians of the range. The
// centre is the control's, not the painted knob's.
int TqxKnob::ValueAt(int X, int Y) const {
    const int cx = Width() / 2;
    const int cy = Height() / 2;
    const Extended dx = static_cast<Extended>(X) - cx;
    const Extended dy = static_cast<Extended>(Y) - cy;
    // The root is at least |dx|, a whole number, so rounding cannot bring r below it and the
    // ratios stay within -1 to 1. At dx 3, dy 1, r is 3 and the ratio exactly 1.
    double r = static_cast<double>(Round(std::sqrt(dx * dx + dy * dy)));
    if (r == 0) r = 0.0001;
    constexpr Extended pi = std::numbers::pi_v<Extended>;
    Extended turn = 0;
    if (Y < cy)
        turn = ArcSin(dx / r);
    else {
        // The arcsine covers just the upper half, so at or below the centre it is mirrored and
        // shifted by π. Straight right gives t = -π/2 and a turn of π/2.
        const Extended t = ArcSin(-dx / r);
        turn = X > cx ? pi + t : t - pi;
    }
    const double phi = static_cast<double>(turn);
    const Extended range = static_cast<Extended>(FMax) - FMin;
    // For 0 to 100, straight right gives 100 * 1.571 / 5 + 50, rounded to 81. Straight down gives
    // -13, which SetPosition clamps to 0; just right of it the result is near 113 and clamps to
    // 100.
    return RoundToInt(range * phi / 5 + (static_cast<Extended>(FMin) + FMax) / 2);
}

void TqxKnob::TurnTo(int X, int Y) {
    SetPosition(ValueAt(X, Y));
    Refresh();
}

// ---- painting ---------------------------------------------------------------------------

// Rendered whole into a bitmap, then copied in one go, so the knob is never
// seen half drawn. The body, the costly part, changes far less often than
// the mark: it is kept and drawn again only when its look changes; the
// face is kept while neither changes.
void TqxKnob::Paint() {
    if (ComponentState().Contains(TComponentStateItem::csDesigning)) {
        if (Width() > Height())
            SetHeight(Width());
        else
            SetWidth(Height());
    }
    const TBodyLook look = BodyLook();
    TBitmap* body = BodyPicture(look);
    if (FFace.Width() != Width() || FFace.Height() != Height()) FFace.SetSize(Width(), Height());
    const TFaceLook face{look, Enabled(), *this};
    FFacePicture.Render(face, [this, body] {
        FFace.Canvas()->Draw(0, 0, body);
        if (FPosition >= 0) DrawMark(FFace);
    });
    TCanvas* canvas = Canvas();
    canvas->SetCopyMode(TCopyMode::cmSrcCopy);
    canvas->Draw(0, 0, &FFace);
}

TqxKnob::TBodyLook TqxKnob::BodyLook() const {
    return {Width(), Height(), Enabled() ? FActiveColor : FInactiveColor, FShadow};
}

// A panel's knobs mostly share a few sizes and colours, and a colour
// change often goes back and forth (enabled and not): the bodies drawn last
// are kept for all of them. Past the bound the oldest looks go; a knob
// keeps the body it shows.
TBitmap* TqxKnob::BodyPicture(const TBodyLook& Look) {
    static qxBase::TSharedPictures<TBodyLook> bodies;
    return FBody.Get(bodies, Look, [&Look](TBitmap& Body) {
        Body.SetSize(Look.Width, Look.Height);
        Body.Canvas()->Brush()->SetColor(clBtnFace);
        Body.Canvas()->FillRect(Rect(0, 0, Look.Width, Look.Height));
        DrawBody(Body.Canvas(), Look);
    });
}

// A light ring, the shadow over all of it but its upper left, and the body.
void TqxKnob::DrawBody(TCanvas* Canvas, const TBodyLook& Look) {
    const int w4 = Look.Width - 4;
    const int h4 = Look.Height - 4;
    Canvas->Brush()->SetColor(Look.Colour);
    Canvas->Pen()->SetWidth(2);
    Canvas->Pen()->SetColor(cl3DLight);
    Canvas->Ellipse(1, 1, w4 - 1, h4 - 1);
    Canvas->Pen()->SetColor(clBtnShadow);
    if (Look.Shadow) Canvas->Ellipse(3, 3, w4 + 2, h4 + 2);
    Canvas->Pen()->SetColor(clBtnFace);
    Canvas->Pen()->SetWidth(1);
    Canvas->RoundRect(2, 2, w4, h4, w4, h4);
}

// From about five sixths of the radius: a line out to the rim, or a dot.
void TqxKnob::DrawMark(TBitmap& Face) const {
    TCanvas* canvas = Face.Canvas();
    const int w4 = Width() - 4;
    const int h4 = Height() - 4;
    const int cx = w4 / 2;
    const int cy = h4 / 2;
    const double theta = Angle();
    const double s = std::sin(theta);
    const double c = std::cos(theta);
    const int x1 = RoundToInt(static_cast<Extended>(cx - w4 / 6) * s + cx);
    const int y1 = RoundToInt(cy - static_cast<Extended>(cy - h4 / 6) * c);
    const TColor colour = Enabled() ? FTickActiveColor : FTickInactiveColor;
    canvas->MoveTo(x1, y1);
    if (FMarkStyle == msLine) {
        canvas->Pen()->SetColor(colour);
        canvas->Pen()->SetWidth(FTickWidth);
        const int x2 = RoundToInt(cx + static_cast<Extended>(cx - w4 / 32) * s);
        const int y2 = RoundToInt(cy - static_cast<Extended>(cy - h4 / 32) * c);
        canvas->LineTo(x2, y2);
        return;
    }
    const int h = FTickLength / 2;
    if (const auto* dot = DotPixels(h)) return PaintDot(Face, *dot, x1, y1, colour);
    canvas->Pen()->SetWidth(1);
    canvas->Pen()->SetColor(colour);
    canvas->Brush()->SetColor(colour);
    canvas->Ellipse(x1 - h, y1 - h, x1 + h, y1 + h);
}

// The pixels of the dot Ellipse(X - Half, Y - Half, X + Half, Y + Half)
// draws in one colour, from (X, Y): the same wherever the dot lies, so
// worked out once for each size, while the dot is small (none beyond).
const std::vector<TPoint>* TqxKnob::DotPixels(int Half) {
    constexpr int kLargestHalf = 32;
    if (Half < -kLargestHalf || Half > kLargestHalf) return nullptr;
    static std::map<int, std::vector<TPoint>> kept;
    auto found = kept.find(Half);
    if (found != kept.end()) return &found->second;
    // Drawn black on white around a centre two pixels in from every side.
    const int centre = std::abs(Half) + 2;
    TBitmap mask;
    mask.SetSize(2 * centre, 2 * centre);
    TCanvas* canvas = mask.Canvas();
    canvas->Pen()->SetColor(clBlack);
    canvas->Brush()->SetColor(clBlack);
    canvas->Ellipse(centre - Half, centre - Half, centre + Half, centre + Half);
    std::vector<TPoint> pixels;
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x)
            if (mask.ScanLine(y)[x] == ColorToPixel(clBlack)) pixels.push_back({x - centre, y - centre});
    return &kept.emplace(Half, std::move(pixels)).first->second;
}

// The face's pixels are written straight: it is the knob's own bitmap, drawn in copy mode.
void TqxKnob::PaintDot(TBitmap& Face, const std::vector<TPoint>& Dot, int X, int Y, TColor Colour) {
    const std::uint32_t ink = ColorToPixel(Colour);
    for (const TPoint& p : Dot) {
        const std::int64_t x = std::int64_t{X} + p.X;
        const std::int64_t y = std::int64_t{Y} + p.Y;
        if (x >= 0 && x < Face.Width() && y >= 0 && y < Face.Height()) Face.ScanLine(static_cast<int>(y))[x] = ink;
    }
}

// ---- input ------------------------------------------------------------------------------

void TqxKnob::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    if (!FAllowUserDrag) return;
    // Button is not tested: any button starts the drag, and the release of any button ends it.
    FDragging = true;
    TurnTo(X, Y);
    Refresh();
}

void TqxKnob::MouseMove(TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseMove(Shift, X, Y);
    if (FDragging) TurnTo(X, Y);
}

void TqxKnob::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    FDragging = false;
}

bool TqxKnob::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
    if (TGraphicControl::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
    if (!FAllowUserDrag) return false;
    const int step = Shift.Contains(TShiftStateItem::ssShift) ? 10 : 1;
    // Whole notches are counted before the step is applied: 240 with Shift moves by 20, while 60
    // counts as 0 and still reports the wheel as handled. The 64-bit sum cannot overflow before
    // ToInt.
    SetPosition(ToInt(FPosition + std::int64_t{WheelDelta} / WHEEL_DELTA * step));
    return true;
}

void Register() {
    // The property names are separate strings, so renaming an accessor leaves them unchanged. The
    // MarkStyle names follow the declaration order of TMarkStyle.
    streaming::TRegistrar<TqxKnob>("TqxKnob", "TGraphicControl")
        .Creatable()
        .Boolean("AllowUserDrag", &TqxKnob::AllowUserDrag, &TqxKnob::SetAllowUserDrag)
        .Color("ActiveColor", &TqxKnob::ActiveColor, &TqxKnob::SetActiveColor)
        .Color("InactiveColor", &TqxKnob::InactiveColor, &TqxKnob::SetInactiveColor)
        .Boolean("Shadow", &TqxKnob::Shadow, &TqxKnob::SetShadow)
        .Integer("TickLength", &TqxKnob::TickLength, &TqxKnob::SetTickLength)
        .Integer("TickWidth", &TqxKnob::TickWidth, &TqxKnob::SetTickWidth)
        .Color("TickActiveColor", &TqxKnob::TickActiveColor, &TqxKnob::SetTickActiveColor)
        .Color("TickInactiveColor", &TqxKnob::TickInactiveColor, &TqxKnob::SetTickInactiveColor)
        .Integer("Position", &TqxKnob::Position, &TqxKnob::SetPosition)
        .Enum("MarkStyle", &TqxKnob::MarkStyle, &TqxKnob::SetMarkStyle, {"msLine", "msCircle"})
        .Integer("Max", &TqxKnob::Max, &TqxKnob::SetMax)
        .Integer("Min", &TqxKnob::Min, &TqxKnob::SetMin)
        .Event("OnChange", &TqxKnob::OnChange);
}

}  // namespace qxKnob
