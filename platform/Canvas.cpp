// TCanvas: GDI-style drawing on a bound surface. The canvas turns its pen,
// brush and coordinates into device terms; the pixel rules live in raster/.

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "platform/Graphics.hpp"
#include "platform/raster/Blits.hpp"
#include "platform/raster/Lines.hpp"
#include "platform/raster/Polygons.hpp"
#include "platform/raster/Quadrant.hpp"
#include "platform/raster/Shapes.hpp"

using raster::Coord;

namespace {

// How the pen outlines: none for a clear pen. Styles other than solid
// apply to one-pixel pens only; their gaps take the brush colour when the
// brush is solid.
// Written in place in the one object returned: a stroke built aside and
// copied in stalls on reading its fields back (a shape's setup cost most
// of a small rectangle).
std::optional<raster::Stroke> StrokeOf(const TPen& Pen, const TBrush& Brush) {
    std::optional<raster::Stroke> result;
    if (Pen.Style() == TPenStyle::psClear) return result;
    raster::Stroke& stroke = result.emplace();
    stroke.Ink = raster::PenRop(Pen.Mode(), ColorToPixel(Pen.Color()));
    // Wider than GDI's coordinate space, a pen is as wide as that space.
    stroke.Width = static_cast<int>(std::clamp<raster::Coord>(Pen.Width(), 1, raster::kMaxCorner));
    stroke.InsideFrame = Pen.Style() == TPenStyle::psInsideFrame;
    if (stroke.Width == 1) stroke.Pattern = raster::DashOf(Pen.Style());
    if (stroke.Pattern && Brush.Style() == TBrushStyle::bsSolid)
        stroke.Gap = raster::PenRop(Pen.Mode(), ColorToPixel(Brush.Color()));
    return result;
}

// The brush fill of shapes goes through the pen mode as well.
raster::ShapePaint ShapePaintOf(const TCanvas& Canvas) {
    raster::ShapePaint paint{StrokeOf(*Canvas.Pen(), *Canvas.Brush()), std::nullopt};
    if (Canvas.Brush()->Style() == TBrushStyle::bsSolid)
        paint.Fill = raster::PenRop(Canvas.Pen()->Mode(), ColorToPixel(Canvas.Brush()->Color()));
    return paint;
}

raster::Point DevicePoint(const TCanvas& Canvas, int X, int Y) {
    return {raster::DeviceX(Canvas, X), raster::DeviceY(Canvas, Y)};
}

std::vector<raster::Point> DevicePoints(const TCanvas& Canvas, std::span<const TPoint> Points) {
    std::vector<raster::Point> points;
    points.reserve(Points.size());
    for (TPoint p : Points) points.push_back(DevicePoint(Canvas, p.X, p.Y));
    return points;
}

// The ink of a pen: the same pen draws hundreds of a graph's strokes, so
// the last one's is kept (system colours resolve to fixed values).
raster::Rop PenInk(const TPen& Pen) {
    struct TInk {
        bool Known = false;
        TColor Color{};
        TPenMode Mode{};
        raster::Rop Ink;
    };
    thread_local TInk last;
    if (!last.Known || Pen.Color() != last.Color || Pen.Mode() != last.Mode)
        last = {true, Pen.Color(), Pen.Mode(), raster::PenRop(Pen.Mode(), ColorToPixel(Pen.Color()))};
    return last.Ink;
}

// A one-pixel solid pen's line, most lines drawn (the graphs' traces,
// outlines, grids), painted without the stroke of other pens; false for
// those.
bool PaintOnePixelSolidLine(const TCanvas& Canvas, TPoint From, TPoint To) {
    const TPen& pen = *Canvas.Pen();
    if (pen.Width() > 1 || (pen.Style() != TPenStyle::psSolid && pen.Style() != TPenStyle::psInsideFrame)) return false;
    const raster::Point points[] = {DevicePoint(Canvas, From.X, From.Y), DevicePoint(Canvas, To.X, To.Y)};
    const raster::Rop ink = PenInk(pen);
    if (From.X == To.X)  // the most frequent: a column of a trace
        raster::PaintColumn(raster::DeviceOf(Canvas), points[0].X, points[0].Y, points[1].Y, ink);
    else
        raster::PaintSolidPath(raster::DeviceOf(Canvas), points, false, ink);
    return true;
}

raster::Box DeviceBox(const TCanvas& Canvas, int X1, int Y1, int X2, int Y2) {
    const raster::Point a = DevicePoint(Canvas, X1, Y1);
    const raster::Point b = DevicePoint(Canvas, X2, Y2);
    // The corners may come in any order, since Normalized sorts them; DeviceExtent below does not.
    return raster::Box::Normalized(a.X, a.Y, b.X, b.Y);
}

// The box FillRect fills. Along a reversed axis it runs from the pixel
// after the second corner up to the first corner itself, as GDI fills it:
// one pixel right of (below) the box normalised.
raster::Box FilledBox(const TCanvas& Canvas, const TRect& R) {
    const raster::Point a = DevicePoint(Canvas, R.Left, R.Top), b = DevicePoint(Canvas, R.Right, R.Bottom);
    const auto side = [](Coord From, Coord To) { return From <= To ? std::pair{From, To} : std::pair{To + 1, From + 1}; };
    const auto [left, right] = side(a.X, b.X);
    const auto [top, bottom] = side(a.Y, b.Y);
    return {left, top, right, bottom};
}

raster::Extent DeviceExtent(const TCanvas& Canvas, const TRect& R) {
    const raster::Point p = DevicePoint(Canvas, R.Left, R.Top);
    // The subtraction runs in Coord because the distance between two int edges can exceed int:
    // from -2,000,000,000 to 2,000,000,000 is 4,000,000,000. A rectangle with Right below Left
    // keeps its negative width, and the sign reaches Blit.
    return {p.X, p.Y, Coord{R.Right} - R.Left, Coord{R.Bottom} - R.Top};
}

raster::Source SourceOf(const TCanvas& Canvas) {
    const TSurface& s = Canvas.Surface();
    // This borrows the surface's pixels without copying them, so the result must not outlive the
    // surface.
    return {s.Pixels, s.Width, s.Width, s.Height};
}

// Copies Area of Canvas (its own coordinates) into Dest (device coordinates).
void BlitFrom(const TCanvas& Target, const raster::Extent& Dest, const TCanvas& Canvas, const TRect& Area) {
    // The copy mode comes from the canvas drawn on, never from the one copied from.
    raster::Blit(raster::DeviceOf(Target), Dest, SourceOf(Canvas), DeviceExtent(Canvas, Area),
                 raster::CopyModeRop(Target.CopyMode()));
}

}  // namespace

TCanvas::TCanvas()
    : FPen(std::make_unique<TPen>()), FBrush(std::make_unique<TBrush>()), FFont(std::make_unique<TFont>()) {}

TCanvas::~TCanvas() = default;

// Clip is in surface coordinates and is not shifted by Origin. It is cut to the surface, so {-10,
// 5, 300, 50} on 200 by 100 pixels becomes {0, 5, 200, 50}; without pixels it is empty. The pixel
// accessors rely on this to stay inside the surface.
void TCanvas::Bind(TSurface Surface, TPoint Origin, TRect Clip) {
    FSurface = Surface;
    FOrigin = Origin;
    FClip = Surface.Pixels ? IntersectRect(Clip, Rect(0, 0, Surface.Width, Surface.Height)) : TRect{};
}

// Pen, brush, font and pen position survive; only the surface and its geometry go.
void TCanvas::Unbind() {
    FSurface = {};
    FOrigin = {};
    FClip = {};
}

TRect TCanvas::ClipRect() const {
    if (FClip.IsEmpty()) return {};
    return {ClampCoord(Coord{FClip.Left} - FOrigin.X), ClampCoord(Coord{FClip.Top} - FOrigin.Y),
            ClampCoord(Coord{FClip.Right} - FOrigin.X), ClampCoord(Coord{FClip.Bottom} - FOrigin.Y)};
}

void TCanvas::MoveTo(int X, int Y) {
    // The position is kept in canvas coordinates and converted when a line is drawn, so a later
    // Bind with another origin moves it too.
    FPenPos = {X, Y};
}

void TCanvas::LineTo(int X, int Y) {
    if (PaintOnePixelSolidLine(*this, FPenPos, {X, Y})) {
        FPenPos = {X, Y};
        return;
    }
    if (const auto stroke = StrokeOf(*FPen, *FBrush))
        raster::DrawLine(raster::DeviceOf(*this), DevicePoint(*this, FPenPos.X, FPenPos.Y),
                         DevicePoint(*this, X, Y), *stroke);
    FPenPos = {X, Y};
}

void TCanvas::Polyline(std::span<const TPoint> Points) {
    // The pen position is neither the starting point nor changed afterwards.
    if (const auto stroke = StrokeOf(*FPen, *FBrush))
        raster::DrawPolyline(raster::DeviceOf(*this), DevicePoints(*this, Points), *stroke);
}

void TCanvas::Polygon(std::span<const TPoint> Points) {
    raster::DrawPolygon(raster::DeviceOf(*this), DevicePoints(*this, Points), ShapePaintOf(*this));
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
    raster::DrawRectangle(raster::DeviceOf(*this), DeviceBox(*this, X1, Y1, X2, Y2), ShapePaintOf(*this));
}

void TCanvas::FillRect(const TRect& R) {
    if (FBrush->Style() != TBrushStyle::bsSolid) return;
    raster::FillBox(raster::DeviceOf(*this), FilledBox(*this, R), raster::CopyRop(ColorToPixel(FBrush->Color())));
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
    raster::DrawEllipse(raster::DeviceOf(*this), DeviceBox(*this, X1, Y1, X2, Y2), ShapePaintOf(*this));
}

void TCanvas::RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3) {
    raster::DrawRoundRect(raster::DeviceOf(*this), DeviceBox(*this, X1, Y1, X2, Y2), X3, Y3,
                          ShapePaintOf(*this));
}

void TCanvas::CopyRect(const TRect& Dest, TCanvas* Canvas, const TRect& Source) {
    if (Canvas) BlitFrom(*this, DeviceExtent(*this, Dest), *Canvas, Source);
}

void TCanvas::Draw(int X, int Y, TBitmap* Graphic) {
    if (!Graphic) return;
    const raster::Point p = DevicePoint(*this, X, Y);
    // Source and destination have the same size, so the bitmap is drawn unscaled.
    BlitFrom(*this, {p.X, p.Y, Graphic->Width(), Graphic->Height()}, *Graphic->Canvas(),
             Rect(0, 0, Graphic->Width(), Graphic->Height()));
}

void TCanvas::StretchDraw(const TRect& Dest, TBitmap* Graphic) {
    if (Graphic) CopyRect(Dest, Graphic->Canvas(), Rect(0, 0, Graphic->Width(), Graphic->Height()));
}

TColor TCanvas::Pixels(int X, int Y) const {
    const raster::Device device = raster::DeviceOf(*this);
    const raster::Point p = DevicePoint(*this, X, Y);
    // The test must come before the row is indexed with p.X and p.Y. Points outside the clip read
    // as clNone.
    if (!device.Clip.Contains(p.X, p.Y)) return clNone;
    return PixelToColor(device.Row(p.Y)[p.X]);
}

void TCanvas::SetPixels(int X, int Y, TColor Color) {
    const raster::Device device = raster::DeviceOf(*this);
    const raster::Point p = DevicePoint(*this, X, Y);
    // The pen mode combines the colour with the pixel, as for any drawing.
    if (!device.Clip.Contains(p.X, p.Y)) return;
    std::uint32_t& pixel = device.Row(p.Y)[p.X];
    pixel = raster::PenRop(FPen->Mode(), ColorToPixel(Color)).Apply(pixel);
}
