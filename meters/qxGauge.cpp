#include "meters/qxGauge.hpp"

#include <algorithm>
#include <climits>

#include "base/qxBase.hpp"
#include "platform/Math.hpp"
#include "platform/streaming/Registry.hpp"

namespace qxGauge {

using qxBase::ToInt;

namespace {

// A failing computation (a zero range, a zone limit at MinValue, a result
// beyond 64 bits) drops the rest of its step and nothing else.
template <class F>
void Guarded(F Step) {
    // Only EMathError and its descendants are swallowed; any other exception leaves Paint. Bands
    // drawn before the failure stay in the bitmap.
    try {
        Step();
    } catch (const EMathError&) {
    }
}

}  // namespace

TqxGauge::TqxGauge(TComponent* AOwner)
    : TqxBufferedControl(AOwner, qxBase::TPaintFailures::Raised),
      FBGPen(std::make_unique<TPen>()),
      FBGBrush(std::make_unique<TBrush>()) {
    FBGPen->OnChange = [this](TObject* Sender) { StyleChanged(Sender); };
    FBGBrush->OnChange = [this](TObject* Sender) { StyleChanged(Sender); };
    FBGBrush->SetColor(clSilver);
    SetHeight(17);
    SetWidth(161);
}

// Serves the pen and the brush alike and ignores the sender. Should SetWidth raise the event
// again, the nested call finds a width of 1 and goes no deeper.
void TqxGauge::StyleChanged(TObject*) {
    // Only a one-pixel outline fits the frame.
    if (FBGPen->Width() > 1) FBGPen->SetWidth(1);
    Invalidate();
}

void TqxGauge::SetBGBrush(TBrush* Value) { FBGBrush->Assign(Value); }
void TqxGauge::SetBGPen(TPen* Value) { FBGPen->Assign(Value); }

void TqxGauge::SetTransparent(bool Value) { Change(FTransparent, Value, [this] { Invalidate(); }); }

// A gauge lower than 4 pixels keeps no spacing at all rather than a negative one.
void TqxGauge::SetBorderSpacing(std::uint16_t Value) {
    // The comparison uses the value as given, before the limit is applied. At height 17 the limit
    // is 17 / 2 - 1 = 7, so 10 is stored as 7; at height 3 the limit is 0. The result is never
    // above Value, so it fits 16 bits.
    if (Value == FBorderSpacing) return;
    const int limit = std::max(Height() / 2 - 1, 0);
    FBorderSpacing = static_cast<std::uint16_t>(std::min<int>(Value, limit));
    Paint();
}

void TqxGauge::SetMaxValue(int Value) {
    if (Value == FMaxValue) return;
    // With MinValue 20, a Value of 10 is stored as 20. The range is then zero and the percentage
    // steps draw nothing. Position is left alone.
    FMaxValue = std::max(Value, FMinValue);
    Paint();
}

void TqxGauge::SetMinValue(int Value) {
    Change(FMinValue, Value, [this] {
        // Going through SetPosition lets the lifted position count for the peak as well. With
        // Position 30, a new minimum of 50 moves it to 50.
        if (FPosition < FMinValue) SetPosition(FMinValue);
        Paint();
    });
}

void TqxGauge::SetPosition(int Value) {
    if (Value == FPosition) return;
    // Only the lower end is enforced. In a range of 0 to 100, Position 150 is kept and its bar
    // runs past the end of the track.
    FPosition = std::max(Value, FMinValue);
    // The peak only rises here. Switching PeakMemory on does not record the current position; the
    // next change of Position does, if it is higher than the peak.
    if (FPeakMemory && FPosition > FPeakPosition) FPeakPosition = FPosition;
    Paint();
}

void TqxGauge::SetOrientation(TOrientation Value) {
    Change(FOrientation, Value, [this] {
        // The turn comes before Paint, so that the picture is drawn for the size the control has
        // afterwards.
        qxBase::TurnAtDesignTime(*this);
        Paint();
    });
}

void TqxGauge::ResetPeakMemory() {
    // The peak falls back to the current position, not to zero.
    FPeakPosition = FPosition;
    Paint();
}

// ---- rendering ------------------------------------------------------------------------

TqxGauge::TOffset TqxGauge::TrackLength() const {
    // A width of 161 with a spacing of 3 on both sides leaves 155 pixels.
    return (FOrientation == otHorizontal ? Width() : Height()) - 2 * TOffset{FBorderSpacing};
}

// Whole percent of the range, in extended precision and in this order:
// 100 / (range / distance), truncated. Raises on a zero range or distance.
std::int64_t TqxGauge::Pct(std::int64_t Value) const {
    // In a range of 0 to 200, the value 50 gives 200 / 50 = 4 and 100 / 4 = 25. Truncation hides
    // small values: 2 in a range of 0 to 300 gives 0. The subtraction runs in 64 bits, so the full
    // int range fits.
    const Extended range = std::int64_t{FMaxValue} - FMinValue;
    const Extended distance = Value - FMinValue;
    return Trunc(FDiv(100, FDiv(range, distance)));
}

// Offset along the track of a percentage: Trunc(L / 100 * p) + BS.
TqxGauge::TOffset TqxGauge::Off(std::int64_t Percent) const {
    // A track of 155 pixels at 25 percent gives 38.75, cut to 38, and a spacing of 3 makes it 41.
    // Whole percentages mean that a track of 1000 pixels moves in steps of 10.
    const std::int64_t along = Trunc(FDiv(static_cast<Extended>(TrackLength()), 100) * Percent);
    // Capped before the addition, so that adding the spacing cannot overflow.
    return std::min<std::int64_t>(along, INT64_MAX - FBorderSpacing) + FBorderSpacing;
}

// Offsets count from the left edge, or upward from the bottom edge.
void TqxGauge::FillBand(TOffset From, TOffset To, TColor Color) {
    TCanvas* canvas = FBitmap->Canvas();
    // The outline takes the fill colour, so the band looks solid. Pen and brush stay changed
    // afterwards, and later steps have to set their own.
    canvas->Pen()->SetWidth(0);
    canvas->Pen()->SetColor(Color);
    canvas->Brush()->SetColor(Color);
    const TOffset bs = FBorderSpacing;
    const TOffset w = Width();
    const TOffset h = Height();
    // In a vertical gauge 161 high, offsets 3 to 41 become y 158 to 120, with the lower edge
    // passed first.
    if (FOrientation == otHorizontal)
        canvas->Rectangle(ToInt(From), ToInt(bs), ToInt(To), ToInt(h - bs));
    else
        canvas->Rectangle(ToInt(bs), ToInt(h - From), ToInt(w - bs), ToInt(h - To));
}

// A computation that fails drops the rest of its step: the same steps fail
// for the same look.
void TqxGauge::RenderPicture() {
    DrawBackground();
    Guarded([this] { DrawEmptyTrack(); });
    Guarded([this] { DrawValue(); });
    Guarded([this] { DrawPeakLine(); });
}

void TqxGauge::DrawBackground() {
    TCanvas* canvas = FBitmap->Canvas();
    // The canvas gets copies of the settings, so the colour changes below do not touch FBGPen or
    // raise its event.
    canvas->Pen()->Assign(FBGPen.get());
    canvas->Brush()->Assign(FBGBrush.get());
    if (FBorderStyle != bsSingle) canvas->Pen()->SetColor(canvas->Brush()->Color());
    const int right = Width() - 1;
    const int bottom = Height() - 1;
    canvas->Rectangle(0, 0, Width(), Height());
    if (FBorderStyle == bsRaised || FBorderStyle == bsLowered) {
        const bool raised = FBorderStyle == bsRaised;
        canvas->Pen()->SetColor(raised ? clWhite : clGray);
        // The first colour runs up the left side and along the top. The second goes on from the
        // top right corner, so it needs no MoveTo.
        canvas->MoveTo(0, bottom);
        canvas->LineTo(0, 0);
        canvas->LineTo(right, 0);
        canvas->Pen()->SetColor(raised ? clGray : clWhite);
        canvas->LineTo(right, bottom);
        canvas->LineTo(0, bottom);
    }
    // BGBrush may have a pattern, and FillBand sets only the colour, so the bands would otherwise
    // inherit it.
    canvas->Brush()->SetStyle(TBrushStyle::bsSolid);
}

void TqxGauge::DrawEmptyTrack() {
    const TOffset bs = FBorderSpacing;
    // A single colour needs no percentages, so this band is drawn even when the range is zero.
    if (FColorStyle != csMultiColor || FUnusedColorFix) {
        FillBand(bs, bs + TrackLength(), FUnusedColor);
        return;
    }
    // Each limit is computed just before its band, so a failure at a later limit keeps the bands
    // already drawn.
    const TOffset x1 = OffsetOf(FZone1Limit);
    FillBand(bs, x1, qxBase::DarkColor(FZone1Color));
    const TOffset x2 = OffsetOf(FZone2Limit);
    FillBand(x1, x2, qxBase::DarkColor(FZone2Color));
    const TOffset x3 = OffsetOf(FMaxValue);
    FillBand(x2, x3, qxBase::DarkColor(FZone3Color));
}

// Drawn inside the guard in every colour style, so that a zero range leaves
// the track empty instead of failing the paint.
void TqxGauge::DrawValue() {
    if (FPosition <= FMinValue) return;
    const TOffset end = OffsetOf(FPosition);
    const TOffset bs = FBorderSpacing;
    switch (FColorStyle) {
        case csMonoColorFix:
            if (FGaugeStyle == gsPoint) {
                // The marker is centred on the end offset: length 4 at offset 41 covers 39 to 43.
                // Halving truncates, so length 5 looks the same.
                const int half = FPointLength / 2;
                FillBand(end - half, end + half, FZone1Color);
            } else {
                FillBand(bs, end, FZone1Color);
            }
            break;
        case csMonoColorVar:
            FillBand(bs, end, ZoneColor());
            break;
        case csMultiColor:
            DrawMultiColorBar(end);
            break;
    }
}

void TqxGauge::DrawMultiColorBar(TOffset End) {
    const TOffset bs = FBorderSpacing;
    // Both limits are computed before any band, so a failure in either drops the whole bar, even
    // for a position in the first zone.
    const TOffset x1 = OffsetOf(FZone1Limit);
    const TOffset x2 = OffsetOf(FZone2Limit);
    if (FPosition <= FZone1Limit) {
        FillBand(bs, End, FZone1Color);
        return;
    }
    FillBand(bs, x1, FZone1Color);
    if (FPosition <= FZone2Limit) {
        FillBand(x1, End, FZone2Color);
        return;
    }
    FillBand(x1, x2, FZone2Color);
    FillBand(x2, End, FZone3Color);
}

TColor TqxGauge::ZoneColor() const {
    // Limits belong to the lower zone. With 60 and 80, position 60 takes the first colour, 61 the
    // second and 81 the third.
    if (FPosition <= FZone1Limit) return FZone1Color;
    if (FPosition <= FZone2Limit) return FZone2Color;
    return FZone3Color;
}

void TqxGauge::DrawPeakLine() {
    // A peak of 0 or less shows no line, even when MinValue is negative.
    if (!FPeakMemory || FPeakPosition <= 0) return;
    const TOffset k = OffsetOf(FPeakPosition);
    TCanvas* canvas = FBitmap->Canvas();
    canvas->Pen()->SetColor(FPeakColor);
    // FillBand leaves the pen at width 0, so the width is set again here.
    canvas->Pen()->SetWidth(1);
    const int bs = FBorderSpacing;
    if (FOrientation == otHorizontal) {
        canvas->MoveTo(ToInt(k), bs);
        canvas->LineTo(ToInt(k), Height() - bs);
    } else {
        const int y = ToInt(TOffset{Height()} - k);
        canvas->MoveTo(bs, y);
        canvas->LineTo(Width() - bs, y);
    }
}

void Register() {
    streaming::TRegistrar<TqxGauge>("TqxGauge", "TGraphicControl")
        .Creatable()
        .Object("BGBrush", &TqxGauge::BGBrush)
        .Object("BGPen", &TqxGauge::BGPen)
        .Enum("GaugeStyle", &TqxGauge::GaugeStyle, &TqxGauge::SetGaugeStyle, {"gsBar", "gsPoint"})
        .Enum("ColorStyle", &TqxGauge::ColorStyle, &TqxGauge::SetColorStyle,
              {"csMonoColorVar", "csMonoColorFix", "csMultiColor"})
        .Enum("BorderStyle", &TqxGauge::BorderStyle, &TqxGauge::SetBorderStyle,
              {"bsNone", "bsSingle", "bsRaised", "bsLowered"})
        .Boolean("Transparent", &TqxGauge::Transparent, &TqxGauge::SetTransparent)
        .Color("Zone1Color", &TqxGauge::Zone1Color, &TqxGauge::SetZone1Color)
        .Color("Zone2Color", &TqxGauge::Zone2Color, &TqxGauge::SetZone2Color)
        .Color("Zone3Color", &TqxGauge::Zone3Color, &TqxGauge::SetZone3Color)
        .Boolean("UnusedColorFix", &TqxGauge::UnusedColorFix, &TqxGauge::SetUnusedColorFix)
        .Color("UnusedColor", &TqxGauge::UnusedColor, &TqxGauge::SetUnusedColor)
        .Integer("BorderSpacing", &TqxGauge::BorderSpacing, &TqxGauge::SetBorderSpacing)
        .Boolean("PeakMemory", &TqxGauge::PeakMemory, &TqxGauge::SetPeakMemory)
        .Color("PeakColor", &TqxGauge::PeakColor, &TqxGauge::SetPeakColor)
        .Integer("PointLength", &TqxGauge::PointLength, &TqxGauge::SetPointLength)
        .Integer("MinValue", &TqxGauge::MinValue, &TqxGauge::SetMinValue)
        .Integer("MaxValue", &TqxGauge::MaxValue, &TqxGauge::SetMaxValue)
        .Integer("Zone1Limit", &TqxGauge::Zone1Limit, &TqxGauge::SetZone1Limit)
        .Integer("Zone2Limit", &TqxGauge::Zone2Limit, &TqxGauge::SetZone2Limit)
        .Integer("Position", &TqxGauge::Position, &TqxGauge::SetPosition)
        .Enum("Orientation", &TqxGauge::Orientation, &TqxGauge::SetOrientation, {"otHorizontal", "otVertical"})
        .Method("ResetPeakMemory", &TqxGauge::ResetPeakMemory);
}

}  // namespace qxGauge
