/*
 * Draws bevels, dotted focus outlines, captions and lines straight onto a canvas, keeping no state
 * of its own. Both edge functions build on Frame and Inflate, and both focus marks share one dot
 * walker. Brush, pen and font belong to the canvas, so settings changed here outlast the call
 * unless put back.
 */
#include "platform/WidgetLook.hpp"

namespace look {

namespace {

void Fill(TCanvas* Canvas, const TRect& R, TColor Color) {
    Canvas->Brush()->SetColor(Color);
    Canvas->FillRect(R);
}

}  // namespace

void Frame(TCanvas* Canvas, const TRect& R, TColor TopLeft, TColor BottomRight) {
    if (R.IsEmpty()) return;
    // Both TopLeft strips stop one pixel short, leaving the top-right and bottom-left corners to
    // BottomRight.
    Fill(Canvas, {R.Left, R.Top, R.Right - 1, R.Top + 1}, TopLeft);
    Fill(Canvas, {R.Left, R.Top, R.Left + 1, R.Bottom - 1}, TopLeft);
    Fill(Canvas, {R.Right - 1, R.Top, R.Right, R.Bottom}, BottomRight);
    Fill(Canvas, {R.Left, R.Bottom - 1, R.Right, R.Bottom}, BottomRight);
}

TRect RaisedEdge(TCanvas* Canvas, const TRect& R) {
    Frame(Canvas, R, clBtnHighlight, cl3DDkShadow);
    Frame(Canvas, Inflate(R, -1), cl3DLight, clBtnShadow);
    // Two one-pixel rings are used up: {0, 0, 75, 25} leaves {2, 2, 73, 23}.
    return Inflate(R, -2);
}

TRect SunkenEdge(TCanvas* Canvas, const TRect& R) {
    Frame(Canvas, R, clBtnShadow, clBtnHighlight);
    Frame(Canvas, Inflate(R, -1), cl3DDkShadow, cl3DLight);
    return Inflate(R, -2);
}

namespace {

// Every other pixel of R's outline, starting at its top-left corner.
template <class F>
void ForEachFocusDot(const TRect& R, F Dot) {
    if (R.IsEmpty()) return;
    auto dot = [&](int X, int Y) {
        // Parity counts from R's own corner, so the same R gives the same dots wherever it lies.
        if ((X - R.Left + Y - R.Top) % 2 == 0) Dot(X, Y);
    };
    for (int x = R.Left; x < R.Right; ++x) {
        dot(x, R.Top);
        dot(x, R.Bottom - 1);
    }
    // The rows above already took the corners; inverting one again would undo it.
    for (int y = R.Top + 1; y < R.Bottom - 1; ++y) {
        dot(R.Left, y);
        dot(R.Right - 1, y);
    }
}

}  // namespace

void FocusMark(TCanvas* Canvas, const TRect& R) {
    ForEachFocusDot(R, [&](int X, int Y) { Canvas->SetPixels(X, Y, clBlack); });
}

void ToggleFocusMark(TCanvas* Canvas, const TRect& R, const TRect& Spared) {
    ForEachFocusDot(R, [&](int X, int Y) {
        if (Spared.Contains({X, Y})) return;
        const TColor pixel = Canvas->Pixels(X, Y);
        // Flipping the low 24 bits is its own inverse: 0x0000FF becomes 0xFFFF00, then 0x0000FF
        // again.
        if (pixel != clNone) Canvas->SetPixels(X, Y, static_cast<TColor>(pixel ^ 0xFFFFFF));
    });
}

void Caption(TCanvas* Canvas, int X, int Y, std::string_view Text, bool Enabled) {
    // The brush stays clear on return; only the font colour is restored.
    Canvas->Brush()->SetStyle(TBrushStyle::bsClear);
    TFont* font = Canvas->Font();
    const TColor color = font->Color();
    if (Enabled) {
        Canvas->TextOut(X, Y, Text);
        return;
    }
    font->SetColor(clBtnHighlight);
    Canvas->TextOut(X + 1, Y + 1, Text);
    font->SetColor(clBtnShadow);
    Canvas->TextOut(X, Y, Text);
    font->SetColor(color);
}

void Line(TCanvas* Canvas, TPoint A, TPoint B, TColor Color) {
    Canvas->Pen()->SetColor(Color);
    Canvas->Pen()->SetWidth(1);
    Canvas->Pen()->SetStyle(TPenStyle::psSolid);
    Canvas->MoveTo(A.X, A.Y);
    Canvas->LineTo(B.X, B.Y);
    // Colours B whether or not LineTo reaches it.
    Canvas->SetPixels(B.X, B.Y, Color);
}

// A negative D shrinks; nothing stops the sides crossing when R is too small.
TRect Inflate(const TRect& R, int D) {
    return {R.Left - D, R.Top - D, R.Right + D, R.Bottom + D};
}

}  // namespace look
