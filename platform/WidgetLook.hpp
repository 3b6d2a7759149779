#pragma once
// Drawing pieces shared by the standard widgets: the classic 3D edges, the
// dotted focus mark and captions that look etched while disabled.

#include "platform/Graphics.hpp"

namespace look {

// A one-pixel frame just inside R: top and left in TopLeft, bottom and right
// (the top-right and bottom-left corners included) in BottomRight.
void Frame(TCanvas* Canvas, const TRect& R, TColor TopLeft, TColor BottomRight);
// Two-pixel edges lit from the top left; each returns the rectangle inside.
TRect RaisedEdge(TCanvas* Canvas, const TRect& R);
TRect SunkenEdge(TCanvas* Canvas, const TRect& R);
// Every other pixel of R's outline in black.
void FocusMark(TCanvas* Canvas, const TRect& R);
// The same dots inverted, so that a second call takes the mark away and
// leaves exactly what was beneath; dots inside Spared are left alone.
void ToggleFocusMark(TCanvas* Canvas, const TRect& R, const TRect& Spared = {});
// Text with its cell's top-left corner at (X, Y) in the canvas font, over
// whatever lies beneath; disabled text is etched (white shifted, grey on top).
void Caption(TCanvas* Canvas, int X, int Y, std::string_view Text, bool Enabled);
// A one-pixel line that includes both end points.
void Line(TCanvas* Canvas, TPoint A, TPoint B, TColor Color);
TRect Inflate(const TRect& R, int D);

}  // namespace look
