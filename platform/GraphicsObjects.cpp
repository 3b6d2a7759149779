/*
 * Change handling for pens, brushes and fonts. Setters compare before storing and call Changed
 * last, so an OnChange handler already reads the new state. Assign copies the fields directly and
 * notifies once at the end, even when both objects were equal; the target keeps its own OnChange.
 */
#include "platform/Graphics.hpp"
#include "platform/Math.hpp"

void TGraphicsObject::Changed() {
    if (OnChange) OnChange(this);
}

void TPen::Assign(TPersistent* Source) {
    auto* pen = dynamic_cast<TPen*>(Source);
    if (!pen) return TPersistent::Assign(Source);
    FColor = pen->FColor;
    FWidth = pen->FWidth;
    FStyle = pen->FStyle;
    FMode = pen->FMode;
    Changed();
}

void TPen::SetColor(TColor Value) {
    if (Value == FColor) return;
    FColor = Value;
    Changed();
}

void TPen::SetWidth(int Value) {
    // Zero is accepted; a negative width is ignored without an error.
    if (Value < 0 || Value == FWidth) return;
    FWidth = Value;
    Changed();
}

void TPen::SetStyle(TPenStyle Value) {
    if (Value == FStyle) return;
    FStyle = Value;
    Changed();
}

void TPen::SetMode(TPenMode Value) {
    if (Value == FMode) return;
    FMode = Value;
    Changed();
}

void TBrush::Assign(TPersistent* Source) {
    auto* brush = dynamic_cast<TBrush*>(Source);
    if (!brush) return TPersistent::Assign(Source);
    FColor = brush->FColor;
    FStyle = brush->FStyle;
    Changed();
}

void TBrush::SetColor(TColor Value) {
    // A clear brush passes this test even with its current colour, because setting a colour turns
    // it solid. clNone leaves the brush clear instead.
    if (Value == FColor && FStyle == TBrushStyle::bsSolid) return;
    FColor = Value;
    FStyle = Value == clNone ? TBrushStyle::bsClear : TBrushStyle::bsSolid;
    Changed();
}

void TBrush::SetStyle(TBrushStyle Value) {
    if (Value == FStyle) return;
    FStyle = Value;
    Changed();
}

void TFont::Assign(TPersistent* Source) {
    auto* font = dynamic_cast<TFont*>(Source);
    if (!font) return TPersistent::Assign(Source);
    FName = font->FName;
    FHeight = font->FHeight;
    FColor = font->FColor;
    FStyle = font->FStyle;
    Changed();
}

void TFont::SetName(const String& Value) {
    if (Value.empty() || Value == FName) return;
    FName = Value;
    Changed();
}

int TFont::Size() const {
    // The default height -11 gives -792 / 96 = -8.25, rounded to -8, so size 8. A positive cell
    // height comes out as a negative size.
    return -MulDiv(FHeight, 72, 96);
}

void TFont::SetSize(int Value) {
    SetHeight(-MulDiv(Value, 96, 72));
}

void TFont::SetHeight(int Value) {
    if (Value == FHeight) return;
    FHeight = Value;
    Changed();
}

void TFont::SetColor(TColor Value) {
    if (Value == FColor) return;
    FColor = Value;
    Changed();
}

void TFont::SetStyle(TFontStyles Value) {
    if (Value == FStyle) return;
    FStyle = Value;
    Changed();
}
