#include "graphs/qxAGraph.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

#include "base/qxBase.hpp"
#include "base/qxDivisions.hpp"
#include "platform/Clipbrd.hpp"
#include "platform/Dialogs.hpp"
#include "platform/Math.hpp"
#include "platform/SysUtils.hpp"
#include "platform/streaming/Registry.hpp"

namespace qxAGraph {

using qxBase::ToInt;

// ---- the control ---------------------------------------------------------------------

TqxAGraph::TqxAGraph(TComponent* AOwner)
    : TqxBufferedControl(AOwner, qxBase::TPaintFailures::Contained),
      FLstValues(std::make_unique<qxSamples::TSampleList>(qxSamples::TSampleReading::Numbers)) {
    SetHeight(305);
    SetWidth(433);
}

TColor TqxAGraph::TraceColor(int Trace) const {
    // Traces count from 1 for callers and from 0 in the array, so trace 8 is the last valid one,
    // at index 7.
    if (Trace < 1 || Trace > TraceCount) throw ERangeError("Trace " + IntToStr(Trace) + " is not 1 to 8");
    return FTraceColor[static_cast<std::size_t>(Trace - 1)];
}

void TqxAGraph::SetTraceColor(int Trace, TColor Value) {
    TraceColor(Trace);  // checks the index
    Change(FTraceColor[static_cast<std::size_t>(Trace - 1)], Value);
}

// A start that is not below the stop falls back to 0. To move a range from 0..100 up to 200..300,
// set the stop first: a start of 200 would be refused while the stop is still 100.
void TqxAGraph::SetRangeStart(int Value) {
    if (Value == FRangeStart) return;
    FRangeStart = Value < FRangeStop ? Value : 0;
    ResetMarker();
    Paint();
}

// The counterpart of SetRangeStart: a stop that is not above the start becomes 100. With a start
// of 50, a value of 20 gives 100.
void TqxAGraph::SetRangeStop(int Value) {
    if (Value == FRangeStop) return;
    FRangeStop = Value > FRangeStart ? Value : 100;
    ResetMarker();
    Paint();
}

void TqxAGraph::SetMaxItems(int Value) {
    Change(FMaxItems, Value, [this] {
        FLstValues->Trim(FMaxItems);
        Paint();
    });
}

// Forgets the marker without erasing its line from the screen. It suits callers whose picture is
// replaced anyway; ClearMarker is the one that removes a visible line.
void TqxAGraph::ResetMarker() {
    FMarkerPos = -1;
    FNewMarkerPos = -1;
}

void TqxAGraph::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    TqxBufferedControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    ResetMarker();
}

// ---- samples ------------------------------------------------------------------------

int TqxAGraph::AddValues(const String& Text, bool Repaint) {
    FLstValues->Append(Text, FMaxItems);
    return Added(Repaint);
}

int TqxAGraph::AddValues(std::span<const double> Values, bool Repaint) {
    FLstValues->Append(Values, FMaxItems);
    return Added(Repaint);
}

int TqxAGraph::Added(bool Repaint) {
    const int held = FLstValues->Count();
    // The newest GraphWidth + 1 samples fill the area from edge to edge.
    const std::int64_t width = GraphWidth();
    if (FRangeAutoMove && FValuePosition == vpPixels && held > width) {
        FRangeStart = ToInt(held - width - 1);
        FRangeStop = held - 1;
    }
    if (Repaint) Paint();
    return held;
}

int TqxAGraph::DeleteValues(int Index, bool Repaint) {
    if (FLstValues->DeleteSample(Index) && Repaint) Paint();
    return FLstValues->Count();
}

void TqxAGraph::Clear() {
    FLstValues->Clear();
    Paint();
}

bool TqxAGraph::GetValues(int X, int, std::array<double, TraceCount>& Values) const {
    Values.fill(0);
    const std::int64_t index = std::int64_t{X} - FLeftMargin + FRangeStart;
    if (index < 0 || index >= FLstValues->Count()) return false;
    Values = ReadSample(FLstValues->Sample(index)).Values;
    return true;
}

// ---- data files ------------------------------------------------------------------------

void TqxAGraph::ShowFailure(const char* Message) {
    ShowMessage(Message);
    Paint();
}

bool TqxAGraph::SaveDataToFile(const String& FileName) {
    // An empty list is refused before the file is touched.
    if (FLstValues->Count() == 0) {
        ShowMessage("No data to save !");
        return false;
    }
    try {
        WriteFileAtomically(FileName, FLstValues->Text());
    } catch (const EInOutError&) {
        // Just I/O errors become a message and a false result; other exceptions go on to the
        // caller.
        ShowFailure("Can't save data to file !");
        return false;
    }
    Paint();
    return true;
}

bool TqxAGraph::LoadDataFromFile(const String& FileName) {
    String text;
    try {
        text = ReadFileShared(FileName);
    } catch (const EInOutError&) {
        ShowFailure("Can't load data from file !");
        return false;
    }
    text.resize(std::min(text.size(), text.find('\0')));  // a NUL byte ends the text
    FLstValues->SetText(std::move(text));
    Paint();
    return true;
}

// ---- geometry -------------------------------------------------------------------------

int TqxAGraph::GraphLeft() const { return FLeftMargin; }
int TqxAGraph::GraphTop() const { return FTopMargin; }
// The differences are formed in 64 bits and then brought back to int, so huge margins do not
// overflow on the way. With a width of 433 and margins of 40 and 20, the right edge is 413 and the
// graph width 373.
int TqxAGraph::GraphRight() const { return ToInt(std::int64_t{Width()} - FRightMargin); }
int TqxAGraph::GraphBottom() const { return ToInt(std::int64_t{Height()} - FBottomMargin); }
int TqxAGraph::GraphWidth() const { return ToInt(std::int64_t{Width()} - FLeftMargin - FRightMargin); }
int TqxAGraph::GraphHeight() const { return ToInt(std::int64_t{Height()} - FBottomMargin - FTopMargin); }

// ---- drawing ---------------------------------------------------------------------------

namespace {

// Products of a step number and an extent can exceed 64 bits. __extension__ keeps pedantic builds
// from warning about the non-standard type.
__extension__ using TWide = __int128;

// Division I of Count over Extent pixels lies trunc(I * Extent / Count)
// pixels on (signed like Extent), worked out in 128 bits.
std::int64_t DivisionOffset(std::int64_t I, std::int64_t Extent, std::int64_t Count) {
    return static_cast<std::int64_t>(TWide{I} * Extent / Count);
}

// Visits Visit(I, Offset) for the divisions 1 .. Count - 1 of Extent whose
// offset lies in [Low, High]; where more divisions than pixels put several
// on one offset, only the last of them.
template <class F>
void ForEachDivision(std::int64_t Count, std::int64_t Extent, std::int64_t Low, std::int64_t High, F&& Visit) {
    qxBase::ForEachDivisionRun({.First = 1, .Last = Count - 1, .Low = Low, .High = High},
                               [&](std::int64_t I) { return DivisionOffset(I, Extent, Count); },
                               [&](std::int64_t, std::int64_t Last, std::int64_t Offset) { Visit(Last, Offset); });
}

// One drawing of the graph into its bitmap, in colour or in black and white.
class TRenderer {
public:
    TRenderer(const TqxAGraph& Graph, TCanvas* Canvas, const qxSamples::TSampleList& Samples, bool Colour)
        : G(Graph),
          C(Canvas),
          Samples(Samples),
          Colour(Colour),
          W(Graph.Width()),
          H(Graph.Height()),
          L(Graph.LeftMargin()),
          R(Graph.RightMargin()),
          T(Graph.TopMargin()),
          B(Graph.BottomMargin()),
          GW(W - L - R),
          GH(H - B - T) {}

    // Each stage paints over the ones before it. The traces come last because they also find out
    // whether values left the area, which decides the arrows.
    void Render() {
        DrawFrame();
        DrawArea();
        DrawGrid();
        DrawScales();
        DrawLimits();
        if (G.ComponentState().Contains(TComponentStateItem::csDesigning)) DrawPreview();
        DrawTraces();
    }

private:
    using TInt = std::int64_t;
    using TRun = qxSamples::TColumnRun;

    void Pen(TColor Color) { C->Pen()->SetColor(Color); }
    // Coordinates stay 64 bits wide in all calculations and are narrowed here, at the call to the
    // canvas.
    void MoveTo(TInt X, TInt Y) { C->MoveTo(ToInt(X), ToInt(Y)); }
    void LineTo(TInt X, TInt Y) { C->LineTo(ToInt(X), ToInt(Y)); }
    void Line(TInt X1, TInt Y1, TInt X2, TInt Y2) {
        MoveTo(X1, Y1);
        LineTo(X2, Y2);
    }
    void Text(TInt X, TInt Y, const String& S) { C->TextOut(ToInt(X), ToInt(Y), S); }
    TInt TW(const String& S) { return C->TextWidth(S); }
    TInt TH(const String& S) { return C->TextHeight(S); }
    TColor Ink(TColor Shown) const { return Colour ? Shown : clBlack; }
    bool Designing() const { return G.ComponentState().Contains(TComponentStateItem::csDesigning); }

    void DrawFrame() {
        const TBorderType border = G.Border();
        if (Colour)
            Pen(border == btSingle ? clBlack : G.BGColor());
        else
            Pen(border == btNone ? clWhite : clBlack);
        C->Brush()->SetColor(Colour ? G.BGColor() : clWhite);
        FillFrame();
        if (Colour) qxBase::DrawBorderEdge(C, qxBase::ToRect(0, 0, W, H), border);
    }

    // The area's rectangle, corners in any order.
    TRect AreaBox() const {
        const TRect box = qxBase::ToRect(L, T, W - R, H - B);
        return {std::min(box.Left, box.Right), std::min(box.Top, box.Bottom), std::max(box.Left, box.Right),
                std::max(box.Top, box.Bottom)};
    }

    // The frame's rectangle. Where the area's rectangle, drawn next, covers
    // its box whole (a solid one-pixel pen copying its colour outlines it, the
    // brush fills the rest), the frame's fill leaves that box out instead of
    // painting it twice.
    void FillFrame() {
        const TPen& pen = *C->Pen();
        const TRect inside = qxBase::ToRect(1, 1, W - 1, H - 1);
        const TRect area = IntersectRect(AreaBox(), inside);
        if (W < 3 || H < 3 || area.IsEmpty() || pen.Width() > 1 || pen.Style() != TPenStyle::psSolid ||
            pen.Mode() != TPenMode::pmCopy) {
            C->Rectangle(0, 0, ToInt(W), ToInt(H));
            return;
        }
        MoveTo(0, 0);
        LineTo(W - 1, 0);
        LineTo(W - 1, H - 1);
        LineTo(0, H - 1);
        LineTo(0, 0);
        C->FillRect({inside.Left, inside.Top, inside.Right, area.Top});
        C->FillRect({inside.Left, area.Bottom, inside.Right, inside.Bottom});
        C->FillRect({inside.Left, area.Top, area.Left, area.Bottom});
        C->FillRect({area.Right, area.Top, inside.Right, area.Bottom});
    }

    void DrawArea() {
        Pen(Colour ? G.GraphColor() : clBlack);
        C->Brush()->SetColor(Colour ? G.GraphColor() : clWhite);
        C->Rectangle(AreaBox());
        if (Colour && G.CTL3D()) qxBase::DrawEdge3D(C, qxBase::ToRect(L - 1, T - 1, L + GW + 1, T + GH + 1), clGray, clWhite);
    }

    void DrawGrid() {
        C->Pen()->SetStyle(G.GridStyle());
        Pen(Ink(G.GridColor()));
        const TGridType grid = G.GridType();
        const TGridSubDivType sub = G.GridSubDiv();
        if (grid == gtHorizontal || grid == gtBoth) {
            const TInt div = G.HorzDiv();
            ForEachDivision(div, GW, -L, W - 1 - L, [&](TInt, TInt a) { Line(L + a, T, L + a, H - B); });
            if (sub == sdHorizontal || sub == sdBoth)
                ForEachDivision(10 * div, GW, -L, W - 1 - L, [&](TInt, TInt b) {
                    Line(L + b, H - B - G.GridSubDivLen(), L + b, H - B);
                });
        }
        if (grid == gtVertical || grid == gtBoth) {
            const TInt div = G.VertDiv();
            ForEachDivision(div, GH, -T, H - 1 - T, [&](TInt, TInt a) { Line(L, T + a, W - R, T + a); });
            if (sub == sdVertical || sub == sdBoth)
                ForEachDivision(10 * div, GH, -T, H - 1 - T,
                                [&](TInt, TInt b) { Line(L, T + b, L + G.GridSubDivLen(), T + b); });
        }
        C->Pen()->SetStyle(TPenStyle::psSolid);
    }

    // Value I of Count divisions from Min to Max, in that order of operations.
    static double ScaleValue(float Min, float Max, TInt Count, TInt I, bool FromMax) {
        // Counting from the maximum serves the vertical scale, whose first text is at the top. For
        // 0 to 100 in 4 divisions, I = 1 gives 75 from the maximum and 25 from the minimum.
        const Extended step = FDiv(static_cast<Extended>(Max) - Min, static_cast<Extended>(Count)) * I;
        return static_cast<double>(FromMax ? Max - step : Min + step);
    }

    void DrawScales() {
        const TScaleText scale = G.ScaleText();
        C->Font()->SetName("Arial");
        C->Font()->SetSize(G.TextSize());
        C->Font()->SetColor(Ink(G.TextColor()));
        // The brush supplies the ground behind the texts, so it takes the colour of the
        // surrounding frame, not of the graph area.
        C->Brush()->SetColor(Colour ? G.BGColor() : clWhite);
        if (scale.Contains(stLeft) || scale.Contains(stRight)) DrawVerticalScale(scale);
        if (scale.Contains(stBottom) || scale.Contains(stTop)) DrawHorizontalScale(scale);
    }

    void VerticalText(const TScaleText& Scale, TInt Y, const String& S) {
        // Left texts end 4 pixels before the area, which needs their measured width; right texts
        // start 4 pixels after it.
        if (Scale.Contains(stLeft)) Text(L - 4 - TW(S), Y, S);
        if (Scale.Contains(stRight)) Text(L + GW + 4, Y, S);
    }

    void DrawVerticalScale(const TScaleText& Scale) {
        if (!Scale.Contains(stUseVMinMax)) {
            VerticalText(Scale, T, G.VertMaxText());
            VerticalText(Scale, T + GH - TH(G.VertMinText()) + 2, G.VertMinText());
            return;
        }
        const TInt div = G.VertDiv();
        const auto text = [&](TInt I) {
            return FloatToFixed(ScaleValue(G.VertMinVal(), G.VertMaxVal(), div, I, true), G.VertDecNum()) +
                   G.VertUnit();
        };
        if (div < 0) return;
        const String top = text(0);
        VerticalText(Scale, T, top);
        if (div == 0) return;
        if (!Scale.Contains(stVertOnlyExtremity))
            ForEachDivision(div, GH, -T - qxBase::ScaleTextReach, H - T + qxBase::ScaleTextReach, [&](TInt I, TInt Offset) {
                const String s = text(I);
                VerticalText(Scale, T + Offset - TH(s) / 2, s);
            });
        const String bottom = text(div);
        VerticalText(Scale, T + GH - TH(bottom) + 2, bottom);
    }

    void HorizontalText(const TScaleText& Scale, TInt X, const String& S) {
        if (Scale.Contains(stTop)) Text(X, T - 4 - TH(S), S);
        if (Scale.Contains(stBottom)) Text(X, T + GH + 4, S);
    }

    void DrawHorizontalScale(const TScaleText& Scale) {
        if (!Scale.Contains(stUseHMinMax)) {
            HorizontalText(Scale, L - 2, G.HorzMinText());
            HorizontalText(Scale, L + GW - TW(G.HorzMaxText()), G.HorzMaxText());
            return;
        }
        const TInt div = G.HorzDiv();
        // The two end values carry no unit.
        const auto text = [&](TInt I) {
            return FloatToFixed(ScaleValue(G.HorzMinVal(), G.HorzMaxVal(), div, I, false), G.HorzDecNum());
        };
        if (div < 0) return;
        HorizontalText(Scale, L - 2, text(0));
        if (div == 0) return;
        if (!Scale.Contains(stHorzOnlyExtremity))
            ForEachDivision(div, GW, -L - qxBase::ScaleTextReach, W - L + qxBase::ScaleTextReach, [&](TInt I, TInt Offset) {
                const String s = text(I) + G.HorzUnit();
                HorizontalText(Scale, L + Offset - TW(s) / 2, s);
            });
        const String right = text(div);
        HorizontalText(Scale, L + GW - TW(right), right);
    }

    void DrawLimits() {
        if (!G.ShowVertLimit()) return;
        Pen(G.VertLimitColor());
        C->Pen()->SetStyle(TPenStyle::psDot);
        for (const float limit : {G.VertMinLimit(), G.VertMaxLimit()}) {
            // Distance from the maximum, scaled to rows. For a scale of 0 to 100, GH = 200 and T =
            // 20, a limit of 80 gives 20 * 200 / 100 = 40, so y = 60.
            const TInt y = T + Trunc(FDiv((static_cast<Extended>(G.VertMaxVal()) - limit) * GH, Range()));
            // A limit on or beyond the top or bottom row is not drawn.
            if (T < y && y < T + GH - 1) Line(L, y, W - R, y);
        }
        C->Pen()->SetStyle(TPenStyle::psSolid);
    }

    Extended Range() const { return static_cast<Extended>(G.VertMaxVal()) - G.VertMinVal(); }

    // At design time each enabled trace is shown as a labelled level line in its own colour, in
    // addition to any samples.
    void DrawPreview() {
        C->Brush()->SetColor(G.GraphColor());
        C->Font()->SetName("Arial");
        C->Font()->SetSize(G.TextSize());
        for (int n = 1; n <= TraceCount; ++n) {
            if (!G.Traces().Contains(static_cast<TTracesType>(n - 1))) continue;
            Pen(G.TraceColor(n));
            C->Font()->SetColor(G.TraceColor(n));
            // The division comes first, so all spacings are equal: GH = 205 gives steps of 20, and
            // trace 8 lies at 160.
            const TInt y = T + n * (GH / 10);
            Line(L, y, L + GW, y);
            const String s = "Trace " + IntToStr(n) + " - Conception";
            Text(L + 5, y - TH(s) - 2, s);
        }
    }

    // ---- traces ----

    // The row of value V before the area clips it. A value far beyond the
    // scale (a glitch in recorded data) lands far outside the area instead
    // of failing the picture.
    TInt RawRow(double V) const {
        if (const auto row = QuickRow(V)) return *row;
        constexpr Extended Far = static_cast<Extended>(TInt{1} << 40);
        const Extended q = FDiv((VertMax - V) * GH, VertRange);
        return T + Trunc(std::clamp(q, -Far, Far));
    }

    // The row the extended arithmetic above gives, worked out in doubles
    // where they are sure to agree (rows are worked out for every extreme
    // of every column). Each of the four double operations (the range
    // converted, the scale GH / range, the difference, the product) is
    // within 2^-53 of its exact result and each extended one within 2^-64,
    // so the two quotients lie within 2^-50 of each other, relative to their
    // size (plus far less than 2^-900 where a product is subnormal; a
    // subnormal difference is exact): unless a whole number lies that close
    // to the quotient, both have the same whole part. A zero range or a
    // scale not finite gives no quotient here.
    std::optional<TInt> QuickRow(double V) const {
        const double q = (QuickMax - V) * QuickScale;
        if (!(std::fabs(q) < 0x1p39)) return std::nullopt;
        const auto whole = static_cast<TInt>(q);
        const double fraction = std::fabs(q - static_cast<double>(whole));  // exact
        const double doubt = std::fabs(q) * 0x1p-49 + 0x1p-900;
        if (fraction <= doubt || 1 - fraction <= doubt) return std::nullopt;
        return T + whole;
    }

    // The row drawn for a raw row, noting where it left the area.
    TInt Clip(TInt Raw) {
        // Rows run from T to T + GH - 1. The flags are set here and not cleared during a drawing,
        // so one value outside the area in any drawn trace is enough for its arrow.
        TInt y = Raw;
        if (y > T + GH - 1) {
            y = T + GH - 1;
            Under = true;
        }
        if (y < T) {
            y = T;
            Over = true;
        }
        return y;
    }

    // For N = 1 .. 8, the first sample of From .. To with fewer than N
    // fields (NoSample when none). No sample has fewer than the fewest.
    static constexpr TInt NoSample = std::numeric_limits<TInt>::max();
    std::array<TInt, TraceCount + 1> FirstShort(TInt From, TInt To) const {
        std::array<TInt, TraceCount + 1> first;
        first.fill(NoSample);
        int least = TraceCount;
        const int fewest = Samples.FewestFields();
        for (TInt k = From; k <= To && least > fewest; ++k) {
            const int fields = Samples.Fields(k);
            for (; least > fields; --least) first[static_cast<std::size_t>(least)] = k;
        }
        return first;
    }

    // Each pass takes the next field of every sample it reaches, shown or
    // not, and all tracing stops at the first sample with no field left. A
    // shown pass in pixel mode ends one sample past the right edge, so the
    // samples beyond give fields only to hidden passes.
    void DrawTraces() {
        const TInt count = G.LstValues()->Count();
        if (count == 0) return;
        const TInt first = G.RangeUse() ? G.RangeStart() : 0;
        const TInt last = G.RangeUse() ? std::min<TInt>(count - 1, G.RangeStop()) : count - 1;
        if (last >= first) {
            if (first < 0) G.LstValues()->Strings(ToInt(first));  // raises the list's index error
            const bool pixels = G.ValuePosition() == vpPixels;
            const TInt reach = pixels ? std::min(last, first + std::max<TInt>(0, GW + 1)) : last;
            const auto shortNear = FirstShort(first, reach);
            const auto shortFar = FirstShort(reach + 1, last);
            const std::vector<TRun> columns = qxSamples::ColumnRuns(L, GW, last - first, !pixels);
            int hidden = 0;  // passes so far that reached the far samples
            for (int t = 1; t <= TraceCount; ++t) {
                const bool shown = G.Traces().Contains(static_cast<TTracesType>(t - 1));
                const bool limited = shown && pixels;
                TInt stop = shortNear[static_cast<std::size_t>(t)];
                if (!limited && stop == NoSample) stop = shortFar[static_cast<std::size_t>(hidden + 1)];
                const TInt passEnd = limited ? reach : last;
                const bool stops = stop <= passEnd;
                if (shown) {
                    const TInt drawEnd = std::min(stops ? stop - 1 : passEnd, pixels ? first + GW : last);
                    if (drawEnd >= first) DrawTrace(t, first, drawEnd - first, columns);
                } else {
                    ++hidden;
                }
                if (stops) break;
            }
        }
        DrawRangeMarkers();
        DrawArrows();
    }

    // The rows a column's strokes reach: where the line comes in, its top
    // and bottom and where it leaves.
    struct TColumnRows {
        TInt In, Top, Bottom, Out;
    };

    // One polyline through samples First .. First + Span. Within a column
    // only the first and last rows and the extremes show, so a column of
    // many samples is drawn as one stroke; the last column, whose end pixel
    // is left out, is drawn sample by sample.
    void DrawTrace(int Trace, TInt First, TInt Span, const std::vector<TRun>& Columns) {
        Pen(Ink(G.TraceColor(Trace)));
        const double* v = Samples.Values(Trace) + First;
        const std::size_t whole = WorkOutRows(Trace, First, Span, Columns);
        for (std::size_t c = 0; c < whole; ++c) {
            const TRun& run = Columns[c];
            const TColumnRows& rows = Rows[c];
            if (run.D0 == 0) MoveTo(run.X, rows.In);
            LineTo(run.X, rows.In);
            if (run.D1 != run.D0) DrawColumn(run.X, rows);
        }
        if (whole == Columns.size() || Columns[whole].D0 > Span) return;
        const TRun& last = Columns[whole];
        for (TInt d = last.D0; d <= Span; ++d) {
            const TInt y = Clip(RawRow(v[d]));
            if (d == 0) MoveTo(last.X, y);
            LineTo(last.X, y);
        }
    }

    // The strokes In -> Top -> Bottom -> Out, each leaving out its end, as
    // one: each covers the rows from its start to the row before its end,
    // and with Top above Bottom together they cover one run of rows. The
    // picture's pen copies its colour, so painting a row twice is painting
    // it once.
    void DrawColumn(TInt X, const TColumnRows& Rows) {
        TInt top = std::numeric_limits<TInt>::max(), bottom = std::numeric_limits<TInt>::min();
        const auto stroke = [&](TInt From, TInt To) {
            if (From == To) return;
            top = std::min({top, From, To > From ? To - 1 : To + 1});
            bottom = std::max({bottom, From, To > From ? To - 1 : To + 1});
        };
        stroke(Rows.In, Rows.Top);
        stroke(Rows.Top, Rows.Bottom);
        stroke(Rows.Bottom, Rows.Out);
        if (top <= bottom) Line(X, top, X, bottom + 1);
        MoveTo(X, Rows.Out);
    }

    // The rows of the columns before the last drawn, into Rows; returns how
    // many. All are worked out before any is drawn: one after another, their
    // arithmetic overlaps in the processor. A row that cannot be worked out
    // (a zero range, a scale not finite) fails for every value, so at the
    // first column either way.
    std::size_t WorkOutRows(int Trace, TInt First, TInt Span, const std::vector<TRun>& Columns) {
        const double* v = Samples.Values(Trace) + First;
        std::size_t c = 0;
        Rows.resize(Columns.size());
        for (; c < Columns.size() && Columns[c].D1 < Span; ++c) {
            const TRun& run = Columns[c];
            TColumnRows& rows = Rows[c];
            rows.In = Clip(RawRow(v[run.D0]));
            if (run.D1 == run.D0) continue;
            const auto [low, high] = Samples.Extremes(Trace, First + run.D0 + 1, First + run.D1);
            const TInt a = Clip(RawRow(low));
            const TInt b = Clip(RawRow(high));
            rows.Top = std::min(a, b);
            rows.Bottom = std::max(a, b);
            rows.Out = Clip(RawRow(v[run.D1]));
        }
        return c;
    }

    void DrawRangeMarkers() {
        if (!G.RangeMarker()) return;
        Pen(G.MarkerColor());
        // Both range values are used as pixel offsets from the left edge of the area.
        for (const TInt at : {TInt{G.RangeStart()}, TInt{G.RangeStop()}}) Line(L + at, T, L + at, H - B);
    }

    void DrawArrows() {
        if (!G.ShowOver()) return;
        Pen(Colour ? clRed : clBlack);
        C->Brush()->SetColor(Colour ? clRed : clBlack);
        // A triangle near the right edge with its tip at row Y1 and its base at row Y2. The call
        // with 4 and 8 points up, for values above the area; the call with 14 and 10 points down.
        // At design time both are shown.
        const auto arrow = [&](TInt Y1, TInt Y2) {
            const TPoint points[] = {Point(ToInt(L + GW - 8), ToInt(T + Y1)), Point(ToInt(L + GW - 4), ToInt(T + Y2)),
                                     Point(ToInt(L + GW - 12), ToInt(T + Y2))};
            C->Polygon(points);
        };
        if (Over || Designing()) arrow(4, 8);
        if (Under || Designing()) arrow(14, 10);
    }

    const TqxAGraph& G;
    TCanvas* C;
    const qxSamples::TSampleList& Samples;
    const bool Colour;
    const TInt W, H, L, R, T, B, GW, GH;
    const Extended VertMax = G.VertMaxVal();
    const Extended VertRange = Range();
    const double QuickMax = G.VertMaxVal();
    const double QuickScale = static_cast<double>(GH) / static_cast<double>(VertRange);
    bool Over = false;
    bool Under = false;
    std::vector<TColumnRows> Rows;  // one trace's at a time
};

}  // namespace

void TqxAGraph::RenderGraph(bool Colour) {
    TRenderer(*this, FBitmap->Canvas(), *FLstValues, Colour).Render();
}

std::tuple<bool, std::uint64_t> TqxAGraph::LookExtras() const {
    return {ComponentState().Contains(TComponentStateItem::csDesigning), FLstValues->Revision()};
}

void TqxAGraph::ShowPicture() {
    TqxBufferedControl::ShowPicture();
    if (FMarkerPos == -1) return;
    const int column = FMarkerPos;
    FMarkerPos = -1;
    DrawPositionMarker(column);
}

// ---- position marker ----------------------------------------------------------------

void TqxAGraph::InvertMarkerLine(int X) {
    TCanvas* canvas = Canvas();
    // Drawing the same line twice in this mode restores the pixels below it, provided colour,
    // margins and height are the same both times. The mode is then set back for other users of the
    // canvas.
    canvas->Pen()->SetMode(TPenMode::pmNotXor);
    canvas->Pen()->SetColor(FMarkerColor);
    canvas->MoveTo(X, FTopMargin);
    canvas->LineTo(X, GraphBottom());
    canvas->Pen()->SetMode(TPenMode::pmCopy);
}

void TqxAGraph::DrawPositionMarker(int X) {
    // A column outside the area is ignored, and a marker already on the screen stays where it is.
    if (X > GraphRight() || X < FLeftMargin) return;
    FNewMarkerPos = X;
    // The old line is removed by inverting it again, without repainting the graph.
    if (FMarkerPos != -1) InvertMarkerLine(FMarkerPos);
    InvertMarkerLine(X);
    FMarkerPos = X;
}

void TqxAGraph::ClearMarker() {
    if (FMarkerPos == -1) return;
    InvertMarkerLine(FMarkerPos);
    FMarkerPos = -1;
}

// ---- picture file and clipboard -------------------------------------------------------

// Any failure, in the drawing or on the way out, is reported and leaves
// the screen repainted in colour.
template <class F>
bool TqxAGraph::ExportPicture(bool Colour, const char* Failure, F Export) {
    bool exported = false;
    // The export's picture takes the kept one's place.
    ForgetPicture();
    try {
        RenderGraph(Colour);
        Export();
        exported = true;
    } catch (...) {
        ShowMessage(Failure);
    }
    Paint();
    return exported;
}

bool TqxAGraph::SaveGraphToFile(bool Colour, const String& FileName) {
    return ExportPicture(Colour, "Can't save graph to file !", [&] { FBitmap->SaveToFile(FileName); });
}

bool TqxAGraph::CopyGraphToClipboard(bool Colour) {
    return ExportPicture(Colour, "Can't copy graph to clipboard !", [&] { Clipboard()->Assign(FBitmap.get()); });
}

// ---- registration ----------------------------------------------------------------------

namespace {

// What GetValues reads at (X, Y), as a script shows it: "30;50;70;90;0;0;0;0".
String ValuesText(const TqxAGraph& Graph, int X, int Y) {
    std::array<double, TraceCount> values{};
    // The result is ignored: outside the samples GetValues has filled the array with zeros, and
    // these are what the script sees.
    Graph.GetValues(X, Y, values);
    String text;
    for (const double value : values) text += (text.empty() ? "" : ";") + FloatToShortest(value);
    return text;
}

}  // namespace

void Register() {
    using G = TqxAGraph;
    streaming::TRegistrar<G> graph("TqxAGraph", "TGraphicControl");
    graph.Creatable()
        .Enum("GridType", &G::GridType, &G::SetGridType, {"gtNone", "gtVertical", "gtHorizontal", "gtBoth"})
        .Enum("GridSubDiv", &G::GridSubDiv, &G::SetGridSubDiv, {"sdNone", "sdVertical", "sdHorizontal", "sdBoth"})
        .Integer("GridSubDivLen", &G::GridSubDivLen, &G::SetGridSubDivLen)
        .Enum("ValuePosition", &G::ValuePosition, &G::SetValuePosition, {"vpPixels", "vpFullWidth"})
        .Color("BGColor", &G::BGColor, &G::SetBGColor)
        .Boolean("CTL3D", &G::CTL3D, &G::SetCTL3D)
        .Boolean("ShowOver", &G::ShowOver, &G::SetShowOver)
        .Enum("Border", &G::Border, &G::SetBorder, {"btNone", "btRaised", "btLowered", "btSingle"})
        .Color("GraphColor", &G::GraphColor, &G::SetGraphColor)
        .Enum("GridStyle", &G::GridStyle, &G::SetGridStyle,
              {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"})
        .Color("GridColor", &G::GridColor, &G::SetGridColor);
    for (int trace = 1; trace <= TraceCount; ++trace)
        graph.Color(
            "Trace" + IntToStr(trace) + "Color", [trace](const G* g) { return g->TraceColor(trace); },
            [trace](G* g, TColor Value) { g->SetTraceColor(trace, Value); });
    graph.Integer("LeftMargin", &G::LeftMargin, &G::SetLeftMargin)
        .Integer("RightMargin", &G::RightMargin, &G::SetRightMargin)
        .Integer("TopMargin", &G::TopMargin, &G::SetTopMargin)
        .Integer("BottomMargin", &G::BottomMargin, &G::SetBottomMargin)
        .Float("HorzMinVal", &G::HorzMinVal, &G::SetHorzMinVal)
        .Float("HorzMaxVal", &G::HorzMaxVal, &G::SetHorzMaxVal)
        .Str("HorzMinText", &G::HorzMinText, &G::SetHorzMinText)
        .Str("HorzMaxText", &G::HorzMaxText, &G::SetHorzMaxText)
        .Str("HorzUnit", &G::HorzUnit, &G::SetHorzUnit)
        .Integer("HorzDiv", &G::HorzDiv, &G::SetHorzDiv)
        .Integer("HorzDecNum", &G::HorzDecNum, &G::SetHorzDecNum)
        .Boolean("ShowVertLimit", &G::ShowVertLimit, &G::SetShowVertLimit)
        .Color("VertLimitColor", &G::VertLimitColor, &G::SetVertLimitColor)
        .Float("VertMinLimit", &G::VertMinLimit, &G::SetVertMinLimit)
        .Float("VertMaxLimit", &G::VertMaxLimit, &G::SetVertMaxLimit)
        .Float("VertMinVal", &G::VertMinVal, &G::SetVertMinVal)
        .Float("VertMaxVal", &G::VertMaxVal, &G::SetVertMaxVal)
        .Str("VertMinText", &G::VertMinText, &G::SetVertMinText)
        .Str("VertMaxText", &G::VertMaxText, &G::SetVertMaxText)
        .Str("VertUnit", &G::VertUnit, &G::SetVertUnit)
        .Integer("VertDecNum", &G::VertDecNum, &G::SetVertDecNum)
        .Integer("VertDiv", &G::VertDiv, &G::SetVertDiv)
        .Set("ScaleText", &G::ScaleText, &G::SetScaleText,
             {"stUseHMinMax", "stUseVMinMax", "stLeft", "stRight", "stBottom", "stTop", "stHorzOnlyExtremity",
              "stVertOnlyExtremity"})
        .Set("Traces", &G::Traces, &G::SetTraces,
             {"Trace1", "Trace2", "Trace3", "Trace4", "Trace5", "Trace6", "Trace7", "Trace8"})
        .Color("TextColor", &G::TextColor, &G::SetTextColor)
        .Integer("TextSize", &G::TextSize, &G::SetTextSize)
        .Boolean("RangeUse", &G::RangeUse, &G::SetRangeUse)
        .Boolean("RangeAutoMove", &G::RangeAutoMove, &G::SetRangeAutoMove)
        .Boolean("RangeMarker", &G::RangeMarker, &G::SetRangeMarker)
        .Integer("RangeStart", &G::RangeStart, &G::SetRangeStart)
        .Integer("RangeStop", &G::RangeStop, &G::SetRangeStop)
        .Color("MarkerColor", &G::MarkerColor, &G::SetMarkerColor)
        .Integer("MaxItems", &G::MaxItems, &G::SetMaxItems)
        .Strings("LstValues", &G::LstValues)
        .Method("AddValues", static_cast<int (G::*)(const String&, bool)>(&G::AddValues))
        .Method("DeleteValues", &G::DeleteValues)
        .Method("Clear", &G::Clear)
        .Method("GetValues", +[](G* Graph, int X, int Y) { return ValuesText(*Graph, X, Y); })
        .Method("LoadDataFromFile", &G::LoadDataFromFile)
        .Method("SaveDataToFile", &G::SaveDataToFile)
        .Method("SaveGraphToFile", &G::SaveGraphToFile)
        .Method("CopyGraphToClipboard", &G::CopyGraphToClipboard)
        .Method("DrawPositionMarker", &G::DrawPositionMarker)
        .Method("ClearMarker", &G::ClearMarker)
        .Method("GraphLeft", &G::GraphLeft)
        .Method("GraphTop", &G::GraphTop)
        .Method("GraphRight", &G::GraphRight)
        .Method("GraphBottom", &G::GraphBottom)
        .Method("GraphWidth", &G::GraphWidth)
        .Method("GraphHeight", &G::GraphHeight);
}

}  // namespace qxAGraph
