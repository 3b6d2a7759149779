#include "inputs/qxCommutator.hpp"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "base/qxShapeProperties.hpp"
#include "platform/Math.hpp"
#include "platform/streaming/Registry.hpp"

namespace qxCommutator {

using qxBase::ToInt;
using qxBase::ToRect;

namespace {

// Trunc(Numerator / Divisor) in floating point; a zero divisor fits no cell.
std::int64_t CellsIn(std::int64_t Numerator, std::int64_t Divisor) {
    return Divisor == 0 ? 0 : Trunc(FDiv(static_cast<Extended>(Numerator), static_cast<Extended>(Divisor)));
}

std::int64_t FloorDiv(std::int64_t A, std::int64_t B) {
    const std::int64_t q = A / B;
    return (A % B != 0 && (A < 0) != (B < 0)) ? q - 1 : q;
}

// The cells along one axis: Count of them, the i-th starting at Origin + i * Step,
// each drawing over Low .. High from its start (the cell and its LED).
struct TCellRow {
    std::int64_t Origin, Step, Low, High, Count;

    // The cells that reach into 0 .. Extent, as First .. Last (none when
    // First > Last). The others cannot show, so a huge count costs nothing;
    // without a step every cell lies on the first, and the last one drawn shows.
    std::pair<std::int64_t, std::int64_t> InView(std::int64_t Extent) const {
        if (Count <= 0 || Low >= High) return {0, -1};
        if (Step == 0) {
            const bool seen = Origin + High > 0 && Origin + Low < Extent;
            return seen ? std::pair{Count - 1, Count - 1} : std::pair<std::int64_t, std::int64_t>{0, -1};
        }
        std::int64_t first, last;
        if (Step > 0) {
            first = FloorDiv(-Origin - High, Step) + 1;
            last = FloorDiv(Extent - Origin - Low - 1, Step);
        } else {
            first = FloorDiv(Origin + Low - Extent, -Step) + 1;
            last = FloorDiv(Origin + High - 1, -Step);
        }
        return {std::max<std::int64_t>(first, 0), std::min(last, Count - 1)};
    }
};

// What a cell of Size and the LEDs centred on it (of the given lengths, or
// none) draw over, from the cell's start: Low .. High.
std::pair<std::int64_t, std::int64_t> Footprint(std::int64_t Size, std::initializer_list<std::int64_t> LedLengths) {
    std::int64_t low = std::min<std::int64_t>(0, Size);
    std::int64_t high = std::max<std::int64_t>(0, Size);
    for (std::int64_t length : LedLengths) {
        if (length == 0) continue;
        const std::int64_t start = (Size - length) / 2;
        low = std::min(low, start + std::min<std::int64_t>(0, length));
        high = std::max(high, start + std::max<std::int64_t>(0, length));
    }
    return {low, high};
}

// Changes a shape's background without repainting the owner from inside its paint.
void SetBackgroundQuietly(qxBase::TqxBasicShape& Shape, TColor Color) {
    Shape.RepaintOwner = false;
    Shape.SetBGColor(Color);
    Shape.RepaintOwner = true;
}

}  // namespace

TqxCommutator::TqxCommutator(TComponent* AOwner)
    : TqxBufferedControl(AOwner, qxBase::TPaintFailures::Raised),
      FLedOn(std::make_unique<TSwitchLedOn>(this)),
      FLedOff(std::make_unique<TSwitchLedOff>(this)),
      FSwitchOn(std::make_unique<TSwitchOn>(this)),
      FSwitchOff(std::make_unique<TSwitchOff>(this)) {
    SetHeight(18);
    SetWidth(194);
    SetMouseCapture(false);
    FLedOn->SetActiveColor(clRed);
    FLedOn->SetActive(true);
    FLedOn->SetWidth(4);
    FLedOn->SetHeight(4);
    FLedOn->SetShape(TShapeType::stEllipse);
    FLedOn->SetBorderStyle(qxBase::bsNone);
    FLedOff->SetActive(false);
    FLedOff->SetInactiveColor(clAqua);
    FLedOff->SetWidth(2);
    FLedOff->SetHeight(2);
    FLedOff->SetShape(TShapeType::stEllipse);
    FLedOff->SetBorderStyle(qxBase::bsNone);
    FSwitchOn->SetActive(true);
    FSwitchOn->SetShape(TShapeType::stRectangle);
    FSwitchOn->SetWidth(FSwitchWidth);
    FSwitchOn->SetHeight(FSwitchHeight);
    FSwitchOn->SetActiveColor(clLime);
    FSwitchOn->SetBorderStyle(qxBase::bsRaised);
    FSwitchOff->SetActive(false);
    FSwitchOff->SetShape(TShapeType::stRectangle);
    FSwitchOff->SetWidth(FSwitchWidth);
    FSwitchOff->SetHeight(FSwitchHeight);
    FSwitchOff->SetInactiveColor(clGray);
    FSwitchOff->SetBorderStyle(qxBase::bsNone);
}

void TqxCommutator::SetOrientation(TOrientation Value) {
    Change(FOrientation, Value, [this] {
        qxBase::TurnAtDesignTime(*this);
        Paint();
    });
}

// The equality test sees the value as given, before the clamp.
void TqxCommutator::SetRowCount(int Value) {
    if (Value == FRowCount) return;
    FRowCount = std::clamp(Value, 1, 100);
    DropIndexBeyondLastCell();
    Paint();
}

void TqxCommutator::SetLineCount(int Value) {
    if (Value == FLineCount) return;
    FLineCount = std::clamp(Value, 1, 100);
    DropIndexBeyondLastCell();
    Paint();
}

void TqxCommutator::DropIndexBeyondLastCell() {
    if (LastIndex() < FSwitchIndex) FSwitchIndex = 0;
}

// An index past the last cell becomes 0 and still raises OnChange; negative
// ones are kept and light no cell.
void TqxCommutator::SetSwitchIndex(int Value) {
    if (Value == FSwitchIndex) return;
    FSwitchIndex = Value > LastIndex() ? 0 : Value;
    SplitIndex();
    Paint();
    if (OnChange) OnChange(this);
}

// Remainder and quotient by RowCount; a negative index is its own row on
// line 0. With fewer than one cell per line (counted from a small size)
// there is no line to split into: the index is taken as a row of line 0.
void TqxCommutator::SplitIndex() {
    if (FSwitchIndex < 0 || FRowCount < 1) {
        FSwitchRow = FSwitchIndex;
        FSwitchLine = 0;
        return;
    }
    FSwitchRow = FSwitchIndex % FRowCount;
    FSwitchLine = FSwitchIndex / FRowCount;
}

// ---- mouse --------------------------------------------------------------------------

void TqxCommutator::MouseDown(TMouseButton Button, TShiftState, int X, int Y) {
    if (Button != TMouseButton::mbLeft) return;
    SelectAt(X, Y);
    Paint();
    FTracking = true;
}

void TqxCommutator::MouseMove(TShiftState, int X, int Y) {
    if (!FTracking || X < 0 || X > Width() || Y < 0 || Y > Height()) return;
    SelectAt(X, Y);
    Paint();
}

void TqxCommutator::MouseUp(TMouseButton Button, TShiftState, int, int) {
    if (Button == TMouseButton::mbLeft) FTracking = false;
}

// Maps a point to a cell by proportion of the control less one margin. Past
// the far end of the last cell along the lines nothing changes; across the
// lines there is no test, and an index past the last cell becomes 0. A
// control no larger than its margin maps nothing.
void TqxCommutator::SelectAt(int X, int Y) {
    const bool horizontal = FOrientation == voHorizontal;
    const Extended limit = static_cast<Extended>(FRowCount - std::int64_t{1}) * FSpacing + FBorderMargin +
                           static_cast<Extended>(FRowCount) * FSwitchWidth;
    const std::int64_t along = horizontal ? X : Y;
    const std::int64_t across = horizontal ? Y : X;
    if (along > limit) return;
    const std::int64_t alongSpan = std::int64_t{horizontal ? Width() : Height()} - FBorderMargin;
    const std::int64_t acrossSpan = std::int64_t{horizontal ? Height() : Width()} - FBorderMargin;
    if (alongSpan == 0 || acrossSpan == 0) return;
    const std::int64_t row = Trunc(FDiv(static_cast<Extended>(along * FRowCount), static_cast<Extended>(alongSpan)));
    const std::int64_t line =
        Trunc(FDiv(static_cast<Extended>(across * FLineCount), static_cast<Extended>(acrossSpan)));
    const Extended index = static_cast<Extended>(line) * FRowCount + static_cast<Extended>(row);
    const int cell = ToInt(static_cast<std::int64_t>(std::clamp<Extended>(index, INT64_MIN, INT64_MAX)));
    SetSwitchIndex(cell == FSwitchIndex && FAllowAllUp ? -1 : cell);
}

// ---- rendering ------------------------------------------------------------------------

void TqxCommutator::PrepareToPaint() {
    if (FAutoSize) {
        if (!ComponentState().Contains(TComponentStateItem::csReading)) SizeToCells();
    } else {
        CountCellsFromSize();
    }
    MatchShapeBackgrounds();
}

TShapeRevisions TqxCommutator::LookExtras() const {
    return {FLedOn->Revision(), FLedOff->Revision(), FSwitchOn->Revision(), FSwitchOff->Revision()};
}

void TqxCommutator::RenderPicture() {
    TCanvas* canvas = FBitmap->Canvas();
    canvas->Pen()->SetWidth(1);
    canvas->Brush()->SetColor(FBGColor);
    canvas->Pen()->SetColor(FBGColor);
    canvas->Rectangle(0, 0, Width(), Height());
    if (FBorderStyle != qxBase::bsNone) DrawFrame(canvas);
    DrawCells(canvas);
}

// Lines across are made even; rows along are not.
void TqxCommutator::SizeToCells() {
    const std::int64_t lines = FLineCount;
    const std::int64_t rows = FRowCount;
    std::int64_t across = lines * FSwitchHeight + 2 * std::int64_t{FBorderMargin} + (lines - 1) * FSpacing;
    if (across % 2 != 0) ++across;
    const std::int64_t along = rows * FSwitchWidth + 2 * std::int64_t{FBorderMargin} + (rows - 1) * FSpacing;
    // A bounds call gives a new bitmap, so only a change makes one: the
    // background covers every pixel of it anyway.
    const int height = ToInt(FOrientation == voHorizontal ? across : along);
    const int width = ToInt(FOrientation == voHorizontal ? along : across);
    if (Height() != height) SetHeight(height);
    if (Width() != width) SetWidth(width);
}

// Horizontally the line count adds SwitchHeight, not Spacing, to the height.
void TqxCommutator::CountCellsFromSize() {
    const std::int64_t w = Width();
    const std::int64_t h = Height();
    const std::int64_t margins = 2 * std::int64_t{FBorderMargin};
    const std::int64_t rowStep = std::int64_t{FSwitchWidth} + FSpacing;
    const std::int64_t lineStep = std::int64_t{FSwitchHeight} + FSpacing;
    if (FOrientation == voHorizontal) {
        FRowCount = ToInt(CellsIn(w + FSpacing - margins, rowStep));
        FLineCount = ToInt(CellsIn(h + FSwitchHeight - margins, lineStep));
    } else {
        FRowCount = ToInt(CellsIn(h + FSpacing - margins, rowStep));
        FLineCount = ToInt(CellsIn(w + FSpacing - margins, lineStep));
    }
    DropIndexBeyondLastCell();
}

// A round LED blends into its cell's body colour.
void TqxCommutator::MatchShapeBackgrounds() {
    SetBackgroundQuietly(*FLedOn, FSwitchOn->ActiveColor());
    SetBackgroundQuietly(*FLedOff, FSwitchOff->InactiveColor());
    SetBackgroundQuietly(*FSwitchOn, FSwitchOn->ActiveColor());
    SetBackgroundQuietly(*FSwitchOff, FSwitchOff->InactiveColor());
}

// Fixed colours; the top-right corner keeps the background.
void TqxCommutator::DrawFrame(TCanvas* Canvas) {
    const bool lowered = FBorderStyle == qxBase::bsLowered;
    const int right = Width() - 1;
    const int bottom = Height() - 1;
    Canvas->Pen()->SetColor(lowered ? clGray : clWhite);
    Canvas->MoveTo(0, 0);
    Canvas->LineTo(0, bottom);
    Canvas->MoveTo(0, 0);
    Canvas->LineTo(right, 0);
    Canvas->Pen()->SetColor(lowered ? clWhite : clGray);
    Canvas->MoveTo(0, bottom);
    Canvas->LineTo(right, bottom);
    Canvas->MoveTo(right, bottom);
    Canvas->LineTo(right, 0);
}

// Only the cells that can show are visited (see TCellRow::InView), rows
// outer and lines inner.
void TqxCommutator::DrawCells(TCanvas* Canvas) {
    const bool horizontal = FOrientation == voHorizontal;
    // A cell is SwitchWidth long along its line and SwitchHeight broad across it.
    const auto along = [horizontal](const qxBase::TqxBasicShape& Led) -> std::int64_t {
        return horizontal ? Led.Width() : Led.Height();
    };
    const auto across = [horizontal](const qxBase::TqxBasicShape& Led) -> std::int64_t {
        return horizontal ? Led.Height() : Led.Width();
    };
    const auto [rowLow, rowHigh] = FShowLed ? Footprint(FSwitchWidth, {along(*FLedOn), along(*FLedOff)})
                                            : Footprint(FSwitchWidth, {});
    const auto [lineLow, lineHigh] = FShowLed ? Footprint(FSwitchHeight, {across(*FLedOn), across(*FLedOff)})
                                              : Footprint(FSwitchHeight, {});
    const TCellRow rows{FBorderMargin, std::int64_t{FSwitchWidth} + FSpacing, rowLow, rowHigh, FRowCount};
    const TCellRow lines{FBorderMargin, std::int64_t{FSwitchHeight} + FSpacing, lineLow, lineHigh, FLineCount};
    const auto [firstRow, lastRow] = rows.InView(horizontal ? Width() : Height());
    const auto [firstLine, lastLine] = lines.InView(horizontal ? Height() : Width());
    for (std::int64_t r = firstRow; r <= lastRow; ++r)
        for (std::int64_t l = firstLine; l <= lastLine; ++l) {
            const std::int64_t a = rows.Origin + r * rows.Step;
            const std::int64_t c = lines.Origin + l * lines.Step;
            const TRect cell = horizontal ? ToRect(a, c, a + FSwitchWidth, c + FSwitchHeight)
                                          : ToRect(c, a, c + FSwitchHeight, a + FSwitchWidth);
            DrawCell(Canvas, cell, std::int64_t{FRowCount} * l + r == FSwitchIndex);
        }
}

// The cell shape's bitmap scaled into the cell; the LED at its own size, centred.
void TqxCommutator::DrawCell(TCanvas* Canvas, const TRect& Cell, bool On) {
    const TBitmap* body = On ? FSwitchOn->Bitmap() : FSwitchOff->Bitmap();
    Canvas->CopyRect(Cell, body->Canvas(), Rect(0, 0, body->Width(), body->Height()));
    if (!FShowLed) return;
    const qxBase::TqxBasicShape& led = On ? static_cast<const qxBase::TqxBasicShape&>(*FLedOn) : *FLedOff;
    const std::int64_t left = Cell.Left + (std::int64_t{Cell.Right} - Cell.Left - led.Width()) / 2;
    const std::int64_t top = Cell.Top + (std::int64_t{Cell.Bottom} - Cell.Top - led.Height()) / 2;
    const TBitmap* picture = led.Bitmap();
    Canvas->CopyRect(ToRect(left, top, left + led.Width(), top + led.Height()), picture->Canvas(),
                     Rect(0, 0, picture->Width(), picture->Height()));
}

void Register() {
    using qxBase::TStateColors;
    streaming::TRegistrar<TSwitchOn> switchOn("TSwitchOn", "TPersistent");
    qxBase::PublishShapeProperties(switchOn, false, TStateColors::Active);
    streaming::TRegistrar<TSwitchOff> switchOff("TSwitchOff", "TPersistent");
    qxBase::PublishShapeProperties(switchOff, false, TStateColors::Inactive);
    streaming::TRegistrar<TSwitchLedOn> ledOn("TSwitchLedOn", "TPersistent");
    qxBase::PublishShapeProperties(ledOn, true, TStateColors::Active);
    streaming::TRegistrar<TSwitchLedOff> ledOff("TSwitchLedOff", "TPersistent");
    qxBase::PublishShapeProperties(ledOff, true, TStateColors::Inactive);
    using T = TqxCommutator;
    streaming::TRegistrar<T>("TqxCommutator", "TGraphicControl")
        .Creatable()
        .Boolean("AllowAllUp", &T::AllowAllUp, &T::SetAllowAllUp)
        .Boolean("ShowLed", &T::ShowLed, &T::SetShowLed)
        .Object("LedOn", &T::LedOn)
        .Object("LedOff", &T::LedOff)
        .Object("SwitchOn", &T::SwitchOn)
        .Object("SwitchOff", &T::SwitchOff)
        .Color("BGColor", &T::BGColor, &T::SetBGColor)
        .Enum("BorderStyle", &T::BorderStyle, &T::SetBorderStyle, {"bsNone", "bsSingle", "bsRaised", "bsLowered"})
        .Enum("Orientation", &T::Orientation, &T::SetOrientation, {"voVertical", "voHorizontal"})
        .Integer("BorderMargin", &T::BorderMargin, &T::SetBorderMargin)
        .Boolean("AutoSize", &T::AutoSize, &T::SetAutoSize)
        .Integer("RowCount", &T::RowCount, &T::SetRowCount)
        .Integer("LineCount", &T::LineCount, &T::SetLineCount)
        .Integer("SwitchIndex", &T::SwitchIndex, &T::SetSwitchIndex)
        .Integer("SwitchWidth", &T::SwitchWidth, &T::SetSwitchWidth)
        .Integer("SwitchHeight", &T::SwitchHeight, &T::SetSwitchHeight)
        .Integer("Spacing", &T::Spacing, &T::SetSpacing)
        .Event("OnChange", &T::OnChange);
}

}  // namespace qxCommutator
