#pragma once
// The digital graph: a logic-analyser style recorder that shows up to
// NumTraces two-level signals as square waves, one band per signal, with a
// label beside each band and a time scale above or below. A sample is one
// string with one character per trace, "1" high and "0" low, kept as text
// in LstValues (oldest first), which also keeps by blocks where the levels
// change, for the paint.

#include <cstdint>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

#include "base/qxBufferedControl.hpp"
#include "graphs/qxSamples.hpp"
#include "platform/Math.hpp"

namespace qxDGraph {

enum TBorderType { btNone, btRaised, btLowered, btSingle };
enum TGridType { gtNone, gtVertical, gtHorizontal, gtBoth };
enum TValuePosition { vpPixels, vpFullWidth };
enum TTextType { stLeft, stRight, stBottom, stTop };
using TScaleText = TSet<TTextType>;

// The published values with their defaults.
struct TDGraphSettings {
    std::uint16_t FNumTraces = 12;
    int FSpacing = 12;
    String FTraceLabels;
    TGridType FGridType = gtBoth;
    TValuePosition FValuePosition = vpPixels;
    TColor FBGColor = clSilver;
    bool FCTL3D = true;
    TBorderType FBorder = btRaised;
    TColor FGraphColor = clBlack;
    TColor FGridColor = clGreen;
    TColor FTracesColor = clAqua;
    int FLeftMargin = 55;
    int FRightMargin = 4;
    int FTopMargin = 4;
    int FBottomMargin = 4;
    int FRightOffset = 2;
    float FHorzMinVal = 0;
    float FHorzMaxVal = 100;
    String FHorzUnit = "ms";
    int FHorzDiv = 10;
    int FHorzDecNum = 0;
    TScaleText FScaleText{stLeft};
    TColor FTextColor = clBlue;
    int FTextSize = 8;
    int FMaxItems = 0;
    bool operator==(const TDGraphSettings&) const = default;
};

class TqxDGraph : public qxBase::TqxBufferedControl<TDGraphSettings, std::tuple<bool, std::uint64_t>> {
public:
    explicit TqxDGraph(TComponent* AOwner);
    String ClassName() const override { return "TqxDGraph"; }

    std::uint16_t NumTraces() const { return FNumTraces; }
    void SetNumTraces(std::uint16_t Value) { Change(FNumTraces, Value); }
    // Gap inside each band: the levels lie Spacing / 2 inside its edges.
    int Spacing() const { return FSpacing; }
    void SetSpacing(int Value) { Change(FSpacing, Value); }
    // Band labels separated by ";"; an empty or missing one reads "Trace n".
    const String& TraceLabels() const { return FTraceLabels; }
    void SetTraceLabels(const String& Value) { Change(FTraceLabels, Value); }
    // gtHorizontal: lines at the time divisions; gtVertical: band separators.
    TGridType GridType() const { return FGridType; }
    void SetGridType(TGridType Value) { Change(FGridType, Value); }
    // vpPixels: one sample per pixel column from the left; vpFullWidth: all
    // samples spread over the width, the newest on the right edge.
    TValuePosition ValuePosition() const { return FValuePosition; }
    void SetValuePosition(TValuePosition Value) { Change(FValuePosition, Value); }
    TColor BGColor() const { return FBGColor; }
    void SetBGColor(TColor Value) { Change(FBGColor, Value); }
    // A sunken edge around the graph area.
    bool CTL3D() const { return FCTL3D; }
    void SetCTL3D(bool Value) { Change(FCTL3D, Value); }
    TBorderType Border() const { return FBorder; }
    void SetBorder(TBorderType Value) { Change(FBorder, Value); }
    TColor GraphColor() const { return FGraphColor; }
    void SetGraphColor(TColor Value) { Change(FGraphColor, Value); }
    TColor GridColor() const { return FGridColor; }
    void SetGridColor(TColor Value) { Change(FGridColor, Value); }
    TColor TracesColor() const { return FTracesColor; }
    void SetTracesColor(TColor Value) { Change(FTracesColor, Value); }
    int LeftMargin() const { return FLeftMargin; }
    void SetLeftMargin(int Value) { Change(FLeftMargin, Value); }
    int RightMargin() const { return FRightMargin; }
    void SetRightMargin(int Value) { Change(FRightMargin, Value); }
    int TopMargin() const { return FTopMargin; }
    void SetTopMargin(int Value) { Change(FTopMargin, Value); }
    int BottomMargin() const { return FBottomMargin; }
    void SetBottomMargin(int Value) { Change(FBottomMargin, Value); }
    // How many pixels left of its sample's column a level change is drawn.
    int RightOffset() const { return FRightOffset; }
    void SetRightOffset(int Value) { Change(FRightOffset, Value); }
    // The time scale's end values; they only label the axis.
    float HorzMinVal() const { return FHorzMinVal; }
    void SetHorzMinVal(float Value) { Change(FHorzMinVal, Value); }
    float HorzMaxVal() const { return FHorzMaxVal; }
    void SetHorzMaxVal(float Value) { Change(FHorzMaxVal, Value); }
    // Appended to the inner time-scale numbers.
    const String& HorzUnit() const { return FHorzUnit; }
    void SetHorzUnit(const String& Value) { Change(FHorzUnit, Value); }
    // Time divisions; 0 with a time scale shown stops the rendering there.
    int HorzDiv() const { return FHorzDiv; }
    void SetHorzDiv(int Value) { Change(FHorzDiv, Value); }
    int HorzDecNum() const { return FHorzDecNum; }
    void SetHorzDecNum(int Value) { Change(FHorzDecNum, Value); }
    // stLeft, stRight: labels beside the bands; stBottom, stTop: time scale.
    TScaleText ScaleText() const { return FScaleText; }
    void SetScaleText(TScaleText Value) { Change(FScaleText, Value); }
    TColor TextColor() const { return FTextColor; }
    void SetTextColor(TColor Value) { Change(FTextColor, Value); }
    // Points.
    int TextSize() const { return FTextSize; }
    void SetTextSize(int Value) { Change(FTextSize, Value); }
    // Most samples kept, the oldest dropped first; 0 or less: no limit.
    // Setting a new value trims and repaints even when nothing was dropped.
    int MaxItems() const { return FMaxItems; }
    void SetMaxItems(int Value);

    // The samples, oldest first; code may change them directly, and the
    // graph shows the change at its next Paint.
    TStringList* LstValues() const { return FLstValues.get(); }

    // Appends a sample (stored as given), trims to MaxItems; returns the
    // number of samples held.
    int AddValues(const String& Text, bool Repaint);
    // The same for a sample of levels, one per trace: LstValues shows it as
    // "1" for each high and "0" for each low one ({true, false} shows "10").
    // A batch of samples paints once: AddValues(..., false) for all but the
    // last.
    int AddValues(std::span<const bool> Levels, bool Repaint);
    // Deletes the sample at Index (0 the oldest) and returns the number
    // left; past the last sample nothing happens and the count is returned.
    // A negative index raises EListError.
    int DeleteValues(int Index, bool Repaint);
    void Clear();
    // Writes the picture as the last Paint left it to a BMP file, through a
    // new file renamed into place. Returns whether it was written; a failure
    // shows nothing and leaves an existing file as it was.
    bool SaveGraphToFile(const String& FileName) const;

private:
    // The graph area: (L, T) to (L + GW, T + GH), in 64 bits.
    struct TArea {
        std::int64_t L, T, GW, GH;
    };
    TArea Area() const;
    // GH / N times Count: Count bands' height, in extended precision.
    Extended Bands(const TArea& A, Extended Count) const;
    // Offset from L of division I's grid line and scale text.
    std::int64_t DivisionColumn(const TArea& A, std::int64_t I) const;
    // The high and low levels of trace N (1 based).
    int HighLevel(const TArea& A, int N) const;
    int LowLevel(const TArea& A, int N) const;

    void RenderPicture() override;
    // Design time and the samples, by their list's revision.
    std::tuple<bool, std::uint64_t> LookExtras() const override;

    void DrawFrame(TCanvas* Canvas);
    void DrawGraphArea(TCanvas* Canvas, const TArea& A);
    void DrawGrid(TCanvas* Canvas, const TArea& A);
    void UseTextFont(TCanvas* Canvas);
    void DrawLabels(TCanvas* Canvas, const TArea& A);
    void DrawTimeScale(TCanvas* Canvas, const TArea& A);
    void DrawPreview(TCanvas* Canvas, const TArea& A);
    void DrawTraces(TCanvas* Canvas, const TArea& A);
    struct TColumnLevels;
    // For traces First .. First + 63, what the samples of each column do,
    // up to the column where the last of them ends; FirstLevels is set to
    // the levels of the first sample.
    std::vector<TColumnLevels> ColumnLevels(const std::vector<qxSamples::TColumnRun>& Runs, int First,
                                            std::uint64_t& FirstLevels) const;
    void DrawTrace(TCanvas* Canvas, const TArea& A, int N, const std::vector<qxSamples::TColumnRun>& Runs,
                   const std::vector<TColumnLevels>& Columns, bool FirstHigh);

    std::unique_ptr<qxSamples::TSampleList> FLstValues;
};

void Register();

}  // namespace qxDGraph

using qxDGraph::TqxDGraph;
