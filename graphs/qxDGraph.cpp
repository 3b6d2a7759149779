#include "graphs/qxDGraph.hpp"

#include <bit>
#include <cstring>
#include <vector>

#include "base/qxBase.hpp"
#include "base/qxDivisions.hpp"
#include "platform/SysUtils.hpp"
#include "platform/streaming/Registry.hpp"

namespace qxDGraph {

using qxBase::ToInt;

namespace {

// Geometry is worked out in 64 bits and clamped only where it meets the canvas.
void MoveTo(TCanvas* Canvas, std::int64_t X, std::int64_t Y) {
    Canvas->MoveTo(ToInt(X), ToInt(Y));
}

// A line to where the pen already is draws nothing; with many samples in
// one column most of a trace's lines are such.
void LineTo(TCanvas* Canvas, std::int64_t X, std::int64_t Y) {
    const TPoint to{ToInt(X), ToInt(Y)};
    if (to != Canvas->PenPos()) Canvas->LineTo(to.X, to.Y);
}

void TextOut(TCanvas* Canvas, std::int64_t X, std::int64_t Y, const String& Text) {
    Canvas->TextOut(ToInt(X), ToInt(Y), Text);
}

}  // namespace

TqxDGraph::TqxDGraph(TComponent* AOwner)
    : TqxBufferedControl(AOwner, qxBase::TPaintFailures::Contained),
      FLstValues(std::make_unique<qxSamples::TSampleList>(qxSamples::TSampleReading::Levels)) {
    SetHeight(305);
    SetWidth(433);
}

void TqxDGraph::SetMaxItems(int Value) {
    Change(FMaxItems, Value, [this] {
        FLstValues->Trim(FMaxItems);
        Paint();
    });
}

int TqxDGraph::AddValues(const String& Text, bool Repaint) {
    FLstValues->Append(Text, FMaxItems);
    if (Repaint) Paint();
    return FLstValues->Count();
}

int TqxDGraph::AddValues(std::span<const bool> Levels, bool Repaint) {
    String text(Levels.size(), '0');
    for (std::size_t i = 0; i < Levels.size(); ++i)
        if (Levels[i]) text[i] = '1';
    return AddValues(text, Repaint);
}

int TqxDGraph::DeleteValues(int Index, bool Repaint) {
    if (FLstValues->DeleteSample(Index) && Repaint) Paint();
    return FLstValues->Count();
}

void TqxDGraph::Clear() {
    FLstValues->Clear();
    Paint();
}

bool TqxDGraph::SaveGraphToFile(const String& FileName) const {
    try {
        // Nothing is rendered here, so samples added with Repaint false are missing from the file
        // until a Paint has run.
        FBitmap->SaveToFile(FileName);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::tuple<bool, std::uint64_t> TqxDGraph::LookExtras() const {
    return {ComponentState().Contains(TComponentStateItem::csDesigning), FLstValues->Revision()};
}

// ---- geometry ---------------------------------------------------------------------------------

TqxDGraph::TArea TqxDGraph::Area() const {
    // Widened to 64 bits before subtracting, so extreme margins cannot overflow. At the initial
    // 433 by 305 with default margins the area measures 433 - 55 - 4 = 374 by 305 - 4 - 4 = 297.
    // Margins larger than the control give a negative size, passed on unclamped.
    const std::int64_t l = FLeftMargin;
    const std::int64_t t = FTopMargin;
    return {l, t, std::int64_t{Width()} - l - FRightMargin, std::int64_t{Height()} - FBottomMargin - t};
}

Extended TqxDGraph::Bands(const TArea& A, Extended Count) const {
    // Callers get here from loops over existing traces, so FNumTraces is not 0. The band height
    // keeps its fraction until a caller truncates the sum: 297 pixels for 12 traces are 24.75
    // each, so two bands end at 49.5 and not at twice 24.
    return FDiv(A.GH, FNumTraces) * Count;
}

std::int64_t TqxDGraph::DivisionColumn(const TArea& A, std::int64_t I) const {
    return Trunc(FDiv(Extended(I) * A.GW, FHorzDiv));
}

int TqxDGraph::HighLevel(const TArea& A, int N) const {
    // Half of FSpacing below the band's upper edge: with the defaults, trace 2 gets 4 +
    // Trunc(24.75 + 6) = 34.
    return ToInt(A.T + Trunc(Bands(A, N - 1) + FDiv(FSpacing, 2)));
}

int TqxDGraph::LowLevel(const TArea& A, int N) const {
    // Half of FSpacing above the band's lower edge: for trace 2, 4 + Trunc(49.5 - 6) = 47.
    return ToInt(A.T + Trunc(Bands(A, N) - FDiv(FSpacing, 2)));
}

// ---- rendering ------------------------------------------------------------------------------

// Every step sets the pen, brush and font it uses; a math fault ends the
// rendering where it happens (Paint contains it).
void TqxDGraph::RenderPicture() {
    TCanvas* canvas = FBitmap->Canvas();
    const TArea area = Area();
    DrawFrame(canvas);
    DrawGraphArea(canvas, area);
    DrawGrid(canvas, area);
    DrawLabels(canvas, area);
    DrawTimeScale(canvas, area);
    DrawPreview(canvas, area);
    DrawTraces(canvas, area);
}

void TqxDGraph::DrawFrame(TCanvas* Canvas) {
    // Outside btSingle the outline takes the background colour and blends into the fill.
    // DrawBorderEdge follows the fill, which would otherwise paint over the edge.
    Canvas->Pen()->SetColor(FBorder == btSingle ? clBlack : FBGColor);
    Canvas->Brush()->SetColor(FBGColor);
    Canvas->Rectangle(0, 0, Width(), Height());
    qxBase::DrawBorderEdge(Canvas, ClientRect(), FBorder);
}

void TqxDGraph::DrawGraphArea(TCanvas* Canvas, const TArea& A) {
    const std::int64_t right = A.L + A.GW;
    const std::int64_t bottom = A.T + A.GH;
    Canvas->Pen()->SetColor(FGraphColor);
    Canvas->Brush()->SetColor(FGraphColor);
    Canvas->Rectangle(ToInt(A.L), ToInt(A.T), ToInt(right), ToInt(bottom));
    if (!FCTL3D) return;
    Canvas->Pen()->SetColor(clGray);
    MoveTo(Canvas, A.L - 1, A.T - 1);
    LineTo(Canvas, A.L - 1, bottom);
    MoveTo(Canvas, A.L - 1, A.T - 1);
    LineTo(Canvas, right, A.T - 1);
    Canvas->Pen()->SetColor(clWhite);
    MoveTo(Canvas, right, A.T - 1);
    // LineTo does not colour its end pixel, so the line runs to bottom + 1 to include the corner
    // at (right, bottom); the last line below can then stop short of it.
    LineTo(Canvas, right, bottom + 1);
    MoveTo(Canvas, A.L - 1, bottom);
    LineTo(Canvas, right, bottom);
}

void TqxDGraph::DrawGrid(TCanvas* Canvas, const TArea& A) {
    Canvas->Pen()->SetColor(FGridColor);
    if (FGridType == gtHorizontal || FGridType == gtBoth) {
        // Divisions on one column draw one line; only columns of the picture.
        qxBase::ForEachDivisionRun({.First = 1, .Last = std::int64_t{FHorzDiv} - 1, .Low = -A.L, .High = Width() - 1 - A.L},
                                   [&](std::int64_t a) { return DivisionColumn(A, a); },
                                   [&](std::int64_t, std::int64_t, std::int64_t Column) {
                                       MoveTo(Canvas, A.L + Column, A.T);
                                       LineTo(Canvas, A.L + Column, A.T + A.GH);
                                   });
    }
    if ((FGridType == gtVertical || FGridType == gtBoth) && FNumTraces > 1) {
        for (int f = 1; f < FNumTraces; ++f) {
            const std::int64_t y = A.T + Trunc(Bands(A, f));
            MoveTo(Canvas, A.L, y);
            LineTo(Canvas, A.L + A.GW, y);
        }
    }
}

// Texts sit on an opaque box of the background colour.
void TqxDGraph::UseTextFont(TCanvas* Canvas) {
    Canvas->Brush()->SetColor(FBGColor);
    // Both text steps call this before measuring, because TextWidth and TextHeight depend on the
    // selected font.
    Canvas->Font()->SetName("Arial");
    Canvas->Font()->SetColor(FTextColor);
    Canvas->Font()->SetSize(FTextSize);
}

void TqxDGraph::DrawLabels(TCanvas* Canvas, const TArea& A) {
    const bool left = FScaleText.Contains(stLeft);
    const bool right = FScaleText.Contains(stRight);
    if (!left && !right) return;
    UseTextFont(Canvas);
    String rest = FTraceLabels;
    // The closing separator lets the last label be cut off like the others. "A;;C" with four
    // traces gives "A", "Trace 2", "C" and, once the rest is empty, "Trace 4"; labels beyond
    // FNumTraces are not read.
    if (rest.empty() || rest.back() != ';') rest += ';';
    for (int n = 1; n <= FNumTraces; ++n) {
        const auto end = rest.find(';');
        String label = rest.substr(0, end);
        if (end != String::npos) rest.erase(0, end + 1);
        if (label.empty()) label = "Trace " + IntToStr(n);
        // Centred on its band.
        const std::int64_t y =
            A.T + Trunc(Bands(A, n) - FDiv(A.GH, 2 * Extended(FNumTraces)) - Canvas->TextHeight(label) / 2);
        if (left) TextOut(Canvas, A.L - 4 - Canvas->TextWidth(label), y, label);
        if (right) TextOut(Canvas, A.L + A.GW + 4, y, label);
    }
}

// The end values carry no unit; a division of 0 fails at the first value.
void TqxDGraph::DrawTimeScale(TCanvas* Canvas, const TArea& A) {
    const bool top = FScaleText.Contains(stTop);
    const bool bottom = FScaleText.Contains(stBottom);
    if (!top && !bottom) return;
    UseTextFont(Canvas);
    const Extended step = FDiv(Extended(FHorzMaxVal) - FHorzMinVal, FHorzDiv);
    const auto show = [&](std::int64_t i) {
        String text = FloatToFixed(static_cast<double>(FHorzMinVal + step * i), FHorzDecNum);
        if (0 < i && i < FHorzDiv) text += FHorzUnit;
        const std::int64_t width = Canvas->TextWidth(text);
        std::int64_t x;
        if (i == 0)
            x = A.L - 2;
        else if (i == FHorzDiv)
            x = A.L + A.GW - width;
        else
            x = A.L + DivisionColumn(A, i) - width / 2;
        if (top) TextOut(Canvas, x, A.T - 4 - Canvas->TextHeight(text), text);
        if (bottom) TextOut(Canvas, x, A.T + A.GH + 4, text);
    };
    if (FHorzDiv < 0) return;
    show(0);
    // Of the divisions that share a column, the last one's text shows; only
    // texts that can reach the picture.
    const std::int64_t reach = qxBase::ScaleTextReach;
    qxBase::ForEachDivisionRun(
        {.First = 1, .Last = std::int64_t{FHorzDiv} - 1, .Low = -A.L - reach, .High = Width() - A.L + reach},
        [&](std::int64_t i) { return DivisionColumn(A, i); },
        [&](std::int64_t, std::int64_t last, std::int64_t) { show(last); });
    if (FHorzDiv > 0) show(FHorzDiv);
}

// At design time each band shows a square wave, low in the first division,
// high in the second, and so on.
void TqxDGraph::DrawPreview(TCanvas* Canvas, const TArea& A) {
    if (!ComponentState().Contains(TComponentStateItem::csDesigning)) return;
    Canvas->Pen()->SetColor(FTracesColor);
    for (int n = 1; n <= FNumTraces; ++n) {
        const int high = HighLevel(A, n);
        const int low = LowLevel(A, n);
        MoveTo(Canvas, A.L, low);
        const auto column = [&](std::int64_t j) { return A.L + Trunc(FDiv(A.GW, FHorzDiv) * j); };
        const auto edge = [&](std::int64_t j) {
            const bool odd = j % 2 == 1;
            LineTo(Canvas, column(j), odd ? low : high);
            if (j < FHorzDiv) LineTo(Canvas, column(j), odd ? high : low);
        };
        // On one column, the edges after the second go over the same pixels
        // again; the last one leaves the pen where the wave goes on. Edges
        // off the picture are passed over but for those next to it, the pen
        // taken to where the wave left it.
        std::int64_t drawn = 0;
        qxBase::ForEachDivisionRun(
            {.First = 1, .Last = FHorzDiv, .Low = 0, .High = Width() - 1, .Neighbours = true}, column,
            [&](std::int64_t first, std::int64_t last, std::int64_t) {
                if (first - 1 != drawn) MoveTo(Canvas, column(first - 1), (first - 1) % 2 == 1 ? high : low);
                edge(first);
                if (first + 1 <= last) edge(first + 1);
                if (first + 1 < last) edge(last);
                drawn = last;
            });
    }
}

// What the samples of one column do to 64 traces, a bit for each.
struct TqxDGraph::TColumnLevels {
    std::uint64_t Drawn = 0;    // traces still going at the column's first sample
    std::uint64_t Changed = 0;  // traces whose level changed in the column
    std::uint64_t Twice = 0;    // ... at least twice
    std::uint64_t Last = 0;     // the levels at the column's end
};

namespace {

std::uint64_t LowBits(int Count) { return Count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << Count) - 1; }

}  // namespace

// Each level change is a vertical edge RightOffset pixels left of its
// sample's column; a sample that is short or holds another character than
// "0" or "1" ends the trace there. Where a column holds many samples, only
// whether a trace changed there once or more and where it ends show, so
// the samples are read once per 64 traces and each trace is drawn column
// by column.
void TqxDGraph::DrawTraces(TCanvas* Canvas, const TArea& A) {
    const std::int64_t count = FLstValues->Count();
    if (count == 0) return;
    const std::vector<qxSamples::TColumnRun> runs =
        qxSamples::ColumnRuns(A.L, A.GW, count - 1, FValuePosition == vpFullWidth);
    Canvas->Pen()->SetColor(FTracesColor);
    for (int first = 1; first <= FNumTraces; first += 64) {
        std::uint64_t firstLevels = 0;
        const std::vector<TColumnLevels> columns = ColumnLevels(runs, first, firstLevels);
        for (int n = first; n <= std::min<int>(FNumTraces, first + 63); ++n)
            DrawTrace(Canvas, A, n, runs, columns, (firstLevels >> (n - first)) & 1);
    }
}

// A column's first sample is read; the rest come from the list's blocks.
std::vector<TqxDGraph::TColumnLevels> TqxDGraph::ColumnLevels(const std::vector<qxSamples::TColumnRun>& Runs,
                                                              int First, std::uint64_t& FirstLevels) const {
    std::vector<TColumnLevels> columns;
    columns.reserve(Runs.size());
    const int group = (First - 1) / 64;
    qxSamples::TLevelWalk walk{.Going = LowBits(FNumTraces - First + 1)};
    for (const qxSamples::TColumnRun& run : Runs) {
        const qxSamples::TLevels read =
            qxSamples::ReadLevels(FLstValues->Sample(run.D0), static_cast<std::size_t>(First - 1));
        if (run.D0 == 0) FirstLevels = read.High;
        qxSamples::TLevelChanges changes;
        changes.Add(walk.Step(read));
        TColumnLevels column{.Drawn = walk.Going};
        if (walk.Going != 0) changes.Add(FLstValues->WalkLevels(group, run.D0, run.D1, walk));
        column.Changed = changes.Once;
        column.Twice = changes.Twice;
        column.Last = walk.Levels;
        columns.push_back(column);
        if (walk.Going == 0) break;
    }
    return columns;
}

// A column's changes after the first two go over the same pixels again:
// the edge is drawn once, twice or three times to end where the trace does.
// Columns where the level holds add to one line along the row up to the
// next change or the trace's end: the same pixels, each painted once.
void TqxDGraph::DrawTrace(TCanvas* Canvas, const TArea& A, int N, const std::vector<qxSamples::TColumnRun>& Runs,
                          const std::vector<TColumnLevels>& Columns, bool FirstHigh) {
    const int high = HighLevel(A, N);
    const int low = LowLevel(A, N);
    const std::uint64_t bit = std::uint64_t{1} << ((N - 1) % 64);
    const auto level = [&](bool High) { return High ? high : low; };
    bool wasHigh = false;
    bool held = false;  // the level holds up to column heldTo, not yet drawn
    std::int64_t heldTo = 0;
    for (std::size_t c = 0; c < Columns.size(); ++c) {
        const TColumnLevels& column = Columns[c];
        if (!(column.Drawn & bit)) break;
        if (c == 0) MoveTo(Canvas, A.L, level(FirstHigh));
        const std::int64_t x = Runs[c].X - FRightOffset;
        if (c > 0 && !(column.Changed & bit)) {  // the first starts off the pen's place
            held = true;
            heldTo = x;
            continue;
        }
        held = false;
        LineTo(Canvas, x, level(wasHigh));
        const bool isHigh = (column.Last & bit) != 0;
        if (column.Changed & bit) LineTo(Canvas, x, level(!wasHigh));
        if (column.Twice & bit) LineTo(Canvas, x, level(wasHigh));
        if (isHigh != wasHigh) LineTo(Canvas, x, level(isHigh));
        wasHigh = isHigh;
    }
    if (held) LineTo(Canvas, heldTo, level(wasHigh));
}

void Register() {
    streaming::TRegistrar<TqxDGraph>("TqxDGraph", "TGraphicControl")
        .Creatable()
        .Integer("NumTraces", &TqxDGraph::NumTraces, &TqxDGraph::SetNumTraces)
        .Integer("Spacing", &TqxDGraph::Spacing, &TqxDGraph::SetSpacing)
        .Str("TraceLabels", &TqxDGraph::TraceLabels, &TqxDGraph::SetTraceLabels)
        .Enum("GridType", &TqxDGraph::GridType, &TqxDGraph::SetGridType,
              {"gtNone", "gtVertical", "gtHorizontal", "gtBoth"})
        .Enum("ValuePosition", &TqxDGraph::ValuePosition, &TqxDGraph::SetValuePosition, {"vpPixels", "vpFullWidth"})
        .Color("BGColor", &TqxDGraph::BGColor, &TqxDGraph::SetBGColor)
        .Boolean("CTL3D", &TqxDGraph::CTL3D, &TqxDGraph::SetCTL3D)
        .Enum("Border", &TqxDGraph::Border, &TqxDGraph::SetBorder, {"btNone", "btRaised", "btLowered", "btSingle"})
        .Color("GraphColor", &TqxDGraph::GraphColor, &TqxDGraph::SetGraphColor)
        .Color("GridColor", &TqxDGraph::GridColor, &TqxDGraph::SetGridColor)
        .Color("TracesColor", &TqxDGraph::TracesColor, &TqxDGraph::SetTracesColor)
        .Integer("LeftMargin", &TqxDGraph::LeftMargin, &TqxDGraph::SetLeftMargin)
        .Integer("RightMargin", &TqxDGraph::RightMargin, &TqxDGraph::SetRightMargin)
        .Integer("TopMargin", &TqxDGraph::TopMargin, &TqxDGraph::SetTopMargin)
        .Integer("BottomMargin", &TqxDGraph::BottomMargin, &TqxDGraph::SetBottomMargin)
        .Integer("RightOffset", &TqxDGraph::RightOffset, &TqxDGraph::SetRightOffset)
        .Float("HorzMinVal", &TqxDGraph::HorzMinVal, &TqxDGraph::SetHorzMinVal)
        .Float("HorzMaxVal", &TqxDGraph::HorzMaxVal, &TqxDGraph::SetHorzMaxVal)
        .Str("HorzUnit", &TqxDGraph::HorzUnit, &TqxDGraph::SetHorzUnit)
        .Integer("HorzDiv", &TqxDGraph::HorzDiv, &TqxDGraph::SetHorzDiv)
        .Integer("HorzDecNum", &TqxDGraph::HorzDecNum, &TqxDGraph::SetHorzDecNum)
        .Set("ScaleText", &TqxDGraph::ScaleText, &TqxDGraph::SetScaleText, {"stLeft", "stRight", "stBottom", "stTop"})
        .Color("TextColor", &TqxDGraph::TextColor, &TqxDGraph::SetTextColor)
        .Integer("TextSize", &TqxDGraph::TextSize, &TqxDGraph::SetTextSize)
        .Integer("MaxItems", &TqxDGraph::MaxItems, &TqxDGraph::SetMaxItems)
        .Strings("LstValues", &TqxDGraph::LstValues)
        .Method("AddValues", static_cast<int (TqxDGraph::*)(const String&, bool)>(&TqxDGraph::AddValues))
        .Method("DeleteValues", &TqxDGraph::DeleteValues)
        .Method("Clear", &TqxDGraph::Clear)
        .Method("SaveGraphToFile", &TqxDGraph::SaveGraphToFile);
}

}  // namespace qxDGraph
