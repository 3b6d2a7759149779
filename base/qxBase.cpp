/*
 * Renders a small shape into a bitmap the object owns, for a control to copy from. The setters
 * pass through Change, whose callback renders the shape again and then, if RepaintOwner is set and
 * there is a Control, repaints it. Size setters also replace the bitmap before that. Rendering
 * fills the body in the colour of the current state, then lays the 3D frames over it for raised
 * and lowered borders.
 */
#include "base/qxBase.hpp"

namespace qxBase {

TqxBasicShape::TqxBasicShape(TGraphicControl* AControl)
    : Control(AControl), FBitmap(std::make_unique<TBitmap>()) {
    // Must match the initial FWidth and FHeight, because RenderBody draws to those fields and not
    // to the bitmap's size.
    ResizeBitmap(13, 13);
    RenderShape();
}

TqxBasicShape::~TqxBasicShape() = default;

void TqxBasicShape::Redraw() {
    RenderShape();
    if (RepaintOwner && Control) Control->Repaint();
}

void TqxBasicShape::SetShape(TShapeType Value) {
    if (Value != TShapeType::stRectangle && Value != TShapeType::stRoundRect && Value != TShapeType::stEllipse)
        return;
    Change(FShape, Value);
}

void TqxBasicShape::SetWidth(int Value) {
    ::Change(FWidth, Value, [this] {
        // The new bitmap holds no drawing yet, so resizing has to come before Redraw.
        ResizeBitmap(FWidth, FHeight);
        Redraw();
    });
}

void TqxBasicShape::SetHeight(int Value) {
    ::Change(FHeight, Value, [this] {
        ResizeBitmap(FWidth, FHeight);
        Redraw();
    });
}

void TqxBasicShape::SetBorderStyle(TqxBorderStyle Value) { Change(FBorderStyle, Value); }
void TqxBasicShape::SetBorderWidth(int Value) { Change(FBorderWidth, Value); }
void TqxBasicShape::SetBGColor(TColor Value) { Change(FBGColor, Value); }
void TqxBasicShape::SetBorderColor(TColor Value) { Change(FBorderColor, Value); }
void TqxBasicShape::SetActiveColor(TColor Value) { Change(FActiveColor, Value); }
void TqxBasicShape::SetInactiveColor(TColor Value) { Change(FInactiveColor, Value); }
void TqxBasicShape::SetStandByColor(TColor Value) { Change(FStandByColor, Value); }
void TqxBasicShape::SetHilightColor(TColor Value) { Change(FHilightColor, Value); }
void TqxBasicShape::SetShaddowColor(TColor Value) { Change(FShaddowColor, Value); }
void TqxBasicShape::SetActive(bool Value) { Change(FActive, Value); }

void TqxBasicShape::ResizeBitmap(int AWidth, int AHeight) {
    if (!FBitmap) return;
    // Destroys the old bitmap, so a pointer taken earlier from Bitmap() dangles after a size
    // change.
    FBitmap = std::make_unique<TBitmap>();
    FBitmap->SetHeight(AHeight);
    FBitmap->SetWidth(AWidth);
    ++FRevision;
}

TColor TqxBasicShape::BodyColor() const {
    if (StandBy) return FStandByColor;
    return FActive ? FActiveColor : FInactiveColor;
}

void TqxBasicShape::RenderBody(TCanvas* Canvas) const {
    Canvas->Pen()->SetWidth(FBorderWidth);
    // Rounded shapes leave their corners uncovered; filling the whole area first keeps the
    // previous rendering from showing there.
    if (FShape != TShapeType::stRectangle) {
        Canvas->Brush()->SetColor(FBGColor);
        Canvas->Pen()->SetColor(FBGColor);
        Canvas->Rectangle(0, 0, FWidth, FHeight);
    }
    const TColor body = BodyColor();
    Canvas->Brush()->SetColor(body);
    // Without a single border the outline takes the body's colour and merges into it.
    Canvas->Pen()->SetColor(FBorderStyle == bsSingle ? FBorderColor : body);
    switch (FShape) {
    case TShapeType::stRectangle: Canvas->Rectangle(0, 0, FWidth, FHeight); break;
    case TShapeType::stRoundRect: Canvas->RoundRect(0, 0, FWidth, FHeight, 4, 4); break;
    case TShapeType::stEllipse: Canvas->Ellipse(0, 0, FWidth, FHeight); break;
    default: break;
    }
}

// Nested one-pixel frames, light over dark for raised, dark over light for lowered.
void TqxBasicShape::RenderBorder3D(TCanvas* Canvas) const {
    const bool raised = FBorderStyle == bsRaised;
    const TColor topLeft = raised ? FHilightColor : FShaddowColor;
    const TColor bottomRight = raised ? FShaddowColor : FHilightColor;
    Canvas->Pen()->SetWidth(1);
    // Frames from the larger side inwards lie wholly outside the bitmap.
    const int frames = std::min(FBorderWidth, std::max(FWidth, FHeight));
    for (int i = 0; i < frames; ++i) {
        Canvas->Pen()->SetColor(topLeft);
        // With a 13 by 13 shape, frame 1 starts at (1, 11), goes up to (1, 1) and right to (11,
        // 1), then changes colour for (11, 11) and back.
        Canvas->MoveTo(i, FHeight - 1 - i);
        Canvas->LineTo(i, i);
        Canvas->LineTo(FWidth - 1 - i, i);
        Canvas->Pen()->SetColor(bottomRight);
        Canvas->LineTo(FWidth - 1 - i, FHeight - 1 - i);
        Canvas->LineTo(i, FHeight - 1 - i);
    }
}

void TqxBasicShape::RenderShape() {
    // A size change raises this twice, once in ResizeBitmap, so compare revisions for equality
    // only.
    ++FRevision;
    TCanvas* canvas = FBitmap->Canvas();
    RenderBody(canvas);
    if (FBorderStyle == bsRaised || FBorderStyle == bsLowered) RenderBorder3D(canvas);
}

}  // namespace qxBase
