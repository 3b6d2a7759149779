#include "inputs/qxSlider.hpp"

#include <algorithm>
#include <climits>

#include "base/qxBase.hpp"
#include "platform/WidgetLook.hpp"
#include "platform/streaming/Registry.hpp"

namespace qxSlider {

using qxBase::ToInt;

namespace {

constexpr TColor kThumbGrey = RGB(0xB0, 0xB0, 0xB0);

// (A × B) div C on 64 bits, C not zero; a product beyond 64 bits (a thumb
// far outside the control, a drag thousands of pixels long over a huge
// range) saturates instead of wrapping.
std::int64_t ScaledDiv(std::int64_t A, std::int64_t B, std::int64_t C) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(A, B, &product)) product = (A < 0) != (B < 0) ? -INT64_MAX : INT64_MAX;
    return product / C;
}

bool HasState(const TComponent& Component, TComponentStateItem Item) {
    return Component.ComponentState().Contains(Item);
}

}  // namespace

// Its paint erases all of it: a repaint needs nothing beneath.
TqxSlider::TqxSlider(TComponent* AOwner) : TCustomControl(AOwner) {
    ControlStyle.Include(TControlStyleItem::csOpaque);
    SetWidth(16);
    SetHeight(145);
    SetTabStop(true);
    SetColor(clWindow);
    SetParentColor(true);
}

TqxSlider::~TqxSlider() = default;

void TqxSlider::Redraw() {
    Paint();
    Invalidate();
}

void TqxSlider::SetTrackWidth(int Value) { Change(FTrackWidth, Value, [this] { Redraw(); }); }
void TqxSlider::SetTrackExtremityOffset(int Value) { Change(FTrackExtremityOffset, Value, [this] { Redraw(); }); }
void TqxSlider::SetThumbHeight(int Value) { Change(FThumbHeight, Value, [this] { Redraw(); }); }
void TqxSlider::SetThumbCenterLine(bool Value) { Change(FThumbCenterLine, Value, [this] { Redraw(); }); }
void TqxSlider::SetThumbCenterLineColor(TColor Value) { Change(FThumbCenterLineColor, Value, [this] { Redraw(); }); }

void TqxSlider::SetMinValue(int Value) {
    if (Value == FMinValue) return;
    FMinValue = Value == FMaxValue || Value < 0 ? 0 : Value;
    if (FPosition < FMinValue) SetPosition(FMinValue);
    Redraw();
}

void TqxSlider::SetMaxValue(int Value) {
    if (Value == FMaxValue) return;
    FMaxValue = Value > 100 || Value == FMinValue ? 100 : Value;
    if (FPosition > FMaxValue) SetPosition(FMaxValue);
    Redraw();
}

void TqxSlider::SetPosition(int Value) {
    if (Value < FMinValue)
        Value = FMinValue;
    else if (Value > FMaxValue)
        Value = FMaxValue;
    if (Value == FPosition) return;
    FPosition = Value;
    if (OnChange) OnChange(this);
    DrawThumb();
    if (HasState(*this, TComponentStateItem::csDesigning)) Paint();
    Invalidate();
}

void TqxSlider::MoveBy(std::int64_t Delta) {
    SetPosition(ToInt(FPosition + Delta));
}

// ---- painting ---------------------------------------------------------------------------

// The sprite keeps what lies under the thumb, so that must be a complete
// picture: a repaint of any part of the slider repaints all of it.
void TqxSlider::PaintArea(const TRect& Area) {
    if (IntersectRect(VisibleRect(), Area).IsEmpty()) return;
    TCustomControl::PaintArea(VisibleRect());
}

// The background erase takes the old thumb and focus mark with it. The
// erase and the track show the plain picture; the sprite saves what lies
// beneath the thumb before its face goes over it. (Covering children paint
// over what the erase would leave out.)
void TqxSlider::PaintWindow() {
    FThumbRect = {-1, 0, 0, 0};
    FFocusMarkShown = false;
    if (HasState(*this, TComponentStateItem::csLoading)) return TCustomControl::PaintWindow();
    TCanvas* canvas = Canvas();
    canvas->Draw(0, 0, PlainPicture());
    FThumbRect = ThumbRectAt();
    SaveBackground(canvas);
    PaintThumbFace(canvas);
    ShowFocusMark();
}

TBitmap* TqxSlider::PlainPicture() {
    static qxBase::TSharedPictures<TPlainLook> plains;
    const TPlainLook look{Width(), Height(), Color(), FTrackWidth, FTrackExtremityOffset};
    return FPlain.Get(plains, look, [this](TBitmap& Plain) {
        Plain.SetSize(Width(), Height());
        Plain.Canvas()->Brush()->SetColor(Color());
        Plain.Canvas()->FillRect(ClientRect());
        DrawTrack(Plain.Canvas());
    });
}

void TqxSlider::Paint() {
    HideFocusMark();
    DrawTrack(Canvas());
    DrawThumb();
}

void TqxSlider::DrawTrack(TCanvas* Canvas) const {
    const std::int64_t a = (std::int64_t{Width()} - FTrackWidth) / 2;
    const int left = ToInt(a);
    const int right = ToInt(a + FTrackWidth);
    const int top = FTrackExtremityOffset;
    const int bottom = ToInt(std::int64_t{Height()} - FTrackExtremityOffset);
    Canvas->Brush()->SetColor(clBlack);
    Canvas->Pen()->SetColor(clBtnHighlight);
    Canvas->Rectangle(left, top, right, bottom);
    Canvas->Pen()->SetColor(clBtnShadow);
    Canvas->MoveTo(left, top);
    Canvas->LineTo(right, top);
    Canvas->MoveTo(left, top);
    Canvas->LineTo(left, bottom);
}

// MinValue puts the thumb's bottom on the control's bottom edge, MaxValue
// its top on the top edge; a zero range keeps it at the bottom.
TRect TqxSlider::ThumbRectAt() const {
    const std::int64_t range = std::int64_t{FMaxValue} - FMinValue;
    const std::int64_t offset =
        range == 0 ? 0
                   : ScaledDiv(std::int64_t{Height()} - FThumbHeight, std::int64_t{FPosition} - FMinValue, range);
    const std::int64_t bottom = Height() - std::clamp<std::int64_t>(offset, INT_MIN, INT_MAX);
    return Rect(0, ToInt(bottom - FThumbHeight), Width(), ToInt(bottom));
}

void TqxSlider::DrawThumb() {
    if (HasState(*this, TComponentStateItem::csLoading)) return;
    HideFocusMark();
    TCanvas* canvas = Canvas();
    if (FThumbRect.Left != -1) RestoreBackground(canvas);
    FThumbRect = ThumbRectAt();
    SaveBackground(canvas);
    PaintThumbFace(canvas);
    ShowFocusMark();
}

void TqxSlider::RestoreBackground(TCanvas* Canvas) {
    Canvas->CopyRect(FSavedRect, FBackground->Canvas(), Rect(0, 0, FSavedRect.Width(), FSavedRect.Height()));
}

// The rows the thumb's picture covers: its rectangle, and for a thumb lower
// than four pixels the lines that then stick out of it.
TRect TqxSlider::SpriteRect() const {
    const std::int64_t top = FThumbRect.Top;
    const std::int64_t bottom = FThumbRect.Bottom;
    const std::int64_t middle = bottom - FThumbHeight / 2;
    const std::int64_t first = std::min({top, bottom - 3, middle - 1});
    const std::int64_t last = std::max({top + 2, bottom, middle + 2});
    return Rect(0, ToInt(first), Width(), ToInt(last));
}

// Only the sprite's part inside the control can be seen, so only that is
// kept; the buffer follows its size.
void TqxSlider::SaveBackground(TCanvas* Canvas) {
    FSavedRect = IntersectRect(SpriteRect(), ClientRect());
    if (!FBackground) FBackground = std::make_unique<TBitmap>();
    if (FBackground->Width() != FSavedRect.Width() || FBackground->Height() != FSavedRect.Height())
        FBackground->SetSize(FSavedRect.Width(), FSavedRect.Height());
    FBackground->Canvas()->CopyRect(Rect(0, 0, FSavedRect.Width(), FSavedRect.Height()), Canvas, FSavedRect);
}

// A darker upper half and a silver lower half, lit along the left and top,
// with a three-line mark across the middle.
void TqxSlider::DrawThumbFace(TCanvas* Canvas, const TRect& Thumb) const {
    const int left = Thumb.Left;
    const int top = Thumb.Top;
    const int right = Thumb.Right;
    const int bottom = Thumb.Bottom;
    const int middle = ToInt(std::int64_t{bottom} - FThumbHeight / 2);
    Canvas->Pen()->SetColor(clGray);
    Canvas->Brush()->SetColor(kThumbGrey);
    Canvas->Rectangle(left, top, right - 1, middle);
    Canvas->Brush()->SetColor(clSilver);
    Canvas->Rectangle(left, middle, right - 1, ToInt(std::int64_t{bottom} - 1));
    Canvas->Pen()->SetColor(clWhite);
    Canvas->MoveTo(left + 1, ToInt(std::int64_t{bottom} - 3));
    Canvas->LineTo(left + 1, ToInt(std::int64_t{top} + 1));
    Canvas->MoveTo(left + 1, ToInt(std::int64_t{top} + 1));
    Canvas->LineTo(right - 3, ToInt(std::int64_t{top} + 1));
    if (!FThumbCenterLine) return;
    const struct {
        std::int64_t Y;
        TColor Colour;
    } lines[] = {{middle, FThumbCenterLineColor}, {middle - 1, clBlack}, {middle + 1, clWhite}};
    for (const auto& line : lines) {
        Canvas->Pen()->SetColor(line.Colour);
        Canvas->MoveTo(left + 2, ToInt(line.Y));
        Canvas->LineTo(right - 3, ToInt(line.Y));
    }
}

// The face covers its rectangle but for the last column and row, which
// show what lies beneath, while the thumb is at least six rows high (the
// centre lines inside) and the control six columns wide (the lines run
// rightwards). A thumb taller than the control is drawn where it shows.
bool TqxSlider::FaceFillsItsPicture() const {
    constexpr int kLeast = 6;
    return Width() >= kLeast && FThumbHeight >= kLeast && FThumbHeight <= Height();
}

void TqxSlider::PaintThumbFace(TCanvas* Canvas) {
    if (!FaceFillsItsPicture()) return DrawThumbFace(Canvas, FThumbRect);
    Canvas->Draw(FThumbRect.Left, FThumbRect.Top, FacePicture());
}

TBitmap* TqxSlider::FacePicture() {
    static qxBase::TSharedPictures<TFaceLook> faces;
    const TFaceLook look{Width(), FThumbHeight, FThumbCenterLine, FThumbCenterLineColor};
    return FFace.Get(faces, look, [this](TBitmap& Face) {
        Face.SetSize(Width() - 1, FThumbHeight - 1);
        DrawThumbFace(Face.Canvas(), Rect(0, 0, Width(), FThumbHeight));
    });
}

// ---- focus mark -------------------------------------------------------------------------

// The mark is inverted dots around the control, left out where the thumb
// lies: it goes before the thumb moves or the track is drawn and comes back
// after, so the sprite never saves it.
void TqxSlider::ToggleFocusMark() {
    look::ToggleFocusMark(Canvas(), ClientRect(), SpriteRect());
    FFocusMarkShown = !FFocusMarkShown;
}

void TqxSlider::HideFocusMark() {
    if (FFocusMarkShown) ToggleFocusMark();
}

void TqxSlider::ShowFocusMark() {
    if (!FFocusMarkShown && Focused()) ToggleFocusMark();
}

// ---- input ------------------------------------------------------------------------------

void TqxSlider::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != TMouseButton::mbLeft || !PtInRect(FThumbRect, Point(X, Y))) return;
    FDragging = true;
    FDragY = Y;
    FDragPosition = FPosition;
}

// Pointer travel over thumb travel scaled to the range; with no thumb
// travel at all the value stays.
int TqxSlider::DragValue(int Y) const {
    const std::int64_t travel = std::int64_t{Height()} - FThumbHeight;
    if (travel == 0) return FPosition;
    const std::int64_t range = std::int64_t{FMaxValue} - FMinValue;
    return ToInt(FDragPosition + ScaledDiv(std::int64_t{FDragY} - Y, range, travel));
}

void TqxSlider::MouseMove(TShiftState Shift, int X, int Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    if (FDragging) SetPosition(DragValue(Y));
}

void TqxSlider::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (Button == TMouseButton::mbLeft) FDragging = false;
}

void TqxSlider::KeyDown(int& Key, TShiftState Shift) {
    TCustomControl::KeyDown(Key, Shift);
    switch (Key) {
        case vk::Up: MoveBy(1); break;
        case vk::Down: MoveBy(-1); break;
        case vk::Prior: MoveBy(10); break;
        case vk::Next: MoveBy(-10); break;
        case vk::Home: SetPosition(FMinValue); break;
        case vk::End: SetPosition(FMaxValue); break;
        default: return;
    }
    Key = 0;
}

bool TqxSlider::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
    if (TCustomControl::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
    const int step = Shift.Contains(TShiftStateItem::ssShift) ? 10 : 1;
    MoveBy(std::int64_t{WheelDelta} / WHEEL_DELTA * step);
    return true;
}

void Register() {
    streaming::TRegistrar<TqxSlider>("TqxSlider", "TCustomControl")
        .Creatable()
        .Integer("TrackWidth", &TqxSlider::TrackWidth, &TqxSlider::SetTrackWidth)
        .Integer("TrackExtremityOffset", &TqxSlider::TrackExtremityOffset, &TqxSlider::SetTrackExtremityOffset)
        .Integer("ThumbHeight", &TqxSlider::ThumbHeight, &TqxSlider::SetThumbHeight)
        .Boolean("ThumbCenterLine", &TqxSlider::ThumbCenterLine, &TqxSlider::SetThumbCenterLine)
        .Color("ThumbCenterLineColor", &TqxSlider::ThumbCenterLineColor, &TqxSlider::SetThumbCenterLineColor)
        .Integer("MinValue", &TqxSlider::MinValue, &TqxSlider::SetMinValue)
        .Integer("MaxValue", &TqxSlider::MaxValue, &TqxSlider::SetMaxValue)
        .Integer("Position", &TqxSlider::Position, &TqxSlider::SetPosition)
        .Event("OnChange", &TqxSlider::OnChange);
}

}  // namespace qxSlider
