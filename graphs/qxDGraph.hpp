#pragma once
// The digital graph: a logic-analyser style recorder that shows up to
// NumTraces two-level signals as square waves, one band per signal, with a
// label beside each band and a time scale above or below. A sample is one
// string with one character per trace, "1" high and "0" low, kept as text
// in LstValues (oldest first) and read only when the graph renders.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Controls.hpp"
#include "platform/Math.hpp"

namespace qxDGraph {

enum TBorderType { btNone, btRaised, btLowered, btSingle };
enum TGridType { gtNone, gtVertical, gtHorizontal, gtBoth };
enum TValuePosition { vpPixels, vpFullWidth };
enum TTextType { stLeft, stRight, stBottom, stTop };
using TScaleText = TSet<TTextType>;

class TqxDGraph : public TGraphicControl {
public:
    explicit TqxDGraph(TComponent* AOwner);
    ~TqxDGraph() override;
    String ClassName() const override { return "TqxDGraph"; }

    std::uint16_t NumTraces() const { return FNumTraces; }
    void SetNumTraces(std::uint16_t Value);
    // Gap inside each band: the levels lie Spacing / 2 inside its edges.
    int Spacing() const { return FSpacing; }
    void SetSpacing(int Value);
    // Band labels separated by ";"; an empty or missing one reads "Trace n".
    const String& TraceLabels() const { return FTraceLabels; }
    void SetTraceLabels(const String& Value);
    // gtHorizontal: lines at the time divisions; gtVertical: band separators.
    TGridType GridType() const { return FGridType; }
    void SetGridType(TGridType Value);
    // vpPixels: one sample per pixel column from the left; vpFullWidth: all
    // samples spread over the width, the newest on the right edge.
    TValuePosition ValuePosition() const { return FValuePosition; }
    void SetValuePosition(TValuePosition Value);
    TColor BGColor() const { return FBGColor; }
    void SetBGColor(TColor Value);
    // A sunken edge around the graph area.
    bool CTL3D() const { return FCTL3D; }
    void SetCTL3D(bool Value);
    TBorderType Border() const { return FBorder; }
    void SetBorder(TBorderType Value);
    TColor GraphColor() const { return FGraphColor; }
    void SetGraphColor(TColor Value);
    TColor GridColor() const { return FGridColor; }
    void SetGridColor(TColor Value);
    TColor TracesColor() const { return FTracesColor; }
    void SetTracesColor(TColor Value);
    int LeftMargin() const { return FLeftMargin; }
    void SetLeftMargin(int Value);
    int RightMargin() const { return FRightMargin; }
    void SetRightMargin(int Value);
    int TopMargin() const { return FTopMargin; }
    void SetTopMargin(int Value);
    int BottomMargin() const { return FBottomMargin; }
    void SetBottomMargin(int Value);
    // How many pixels left of its sample's column a level change is drawn.
    int RightOffset() const { return FRightOffset; }
    void SetRightOffset(int Value);
    // The time scale's end values; they only label the axis.
    float HorzMinVal() const { return FHorzMinVal; }
    void SetHorzMinVal(float Value);
    float HorzMaxVal() const { return FHorzMaxVal; }
    void SetHorzMaxVal(float Value);
    // Appended to the inner time-scale numbers.
    const String& HorzUnit() const { return FHorzUnit; }
    void SetHorzUnit(const String& Value);
    // Time divisions; 0 with a time scale shown stops the rendering there.
    int HorzDiv() const { return FHorzDiv; }
    void SetHorzDiv(int Value);
    int HorzDecNum() const { return FHorzDecNum; }
    void SetHorzDecNum(int Value);
    // stLeft, stRight: labels beside the bands; stBottom, stTop: time scale.
    TScaleText ScaleText() const { return FScaleText; }
    void SetScaleText(TScaleText Value);
    TColor TextColor() const { return FTextColor; }
    void SetTextColor(TColor Value);
    // Points.
    int TextSize() const { return FTextSize; }
    void SetTextSize(int Value);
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
    // Deletes the sample at Index (0 the oldest) and returns the number
    // left; past the last sample nothing happens and the count is returned.
    // A negative index raises EListError.
    int DeleteValues(int Index, bool Repaint);
    void Clear();
    // Writes the picture as the last Paint left it to a BMP file, through a
    // new file renamed into place. Returns whether it was written; a failure
    // shows nothing and leaves an existing file as it was.
    bool SaveGraphToFile(const String& FileName) const;

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    // Renders, then copies the picture; a failure in either step only ends that step.
    void Paint() override;

private:
    // The graph area: (L, T) to (L + GW, T + GH), in 64 bits.
    struct TArea {
        std::int64_t L, T, GW, GH;
    };
    TArea Area() const;
    // What the picture shows: every setting the rendering reads, and the
    // samples by their list's revision.
    struct TLook {
        int Width = 0;
        int Height = 0;
        bool Designing = false;
        std::uint16_t NumTraces = 0;
        int Spacing = 0;
        String TraceLabels;
        TGridType GridType = gtNone;
        TValuePosition ValuePosition = vpPixels;
        TColor BGColor = clBlack;
        bool CTL3D = false;
        TBorderType Border = btNone;
        TColor GraphColor = clBlack;
        TColor GridColor = clBlack;
        TColor TracesColor = clBlack;
        int LeftMargin = 0;
        int RightMargin = 0;
        int TopMargin = 0;
        int BottomMargin = 0;
        int RightOffset = 0;
        float HorzMinVal = 0;
        float HorzMaxVal = 0;
        String HorzUnit;
        int HorzDiv = 0;
        int HorzDecNum = 0;
        TScaleText ScaleText;
        TColor TextColor = clBlack;
        int TextSize = 0;
        std::uint64_t Samples = 0;
        bool operator==(const TLook&) const = default;
    };
    TLook Look() const;
    // GH / N times Count: Count bands' height, in extended precision.
    Extended Bands(const TArea& A, Extended Count) const;
    // Offset from L of division I's grid line and scale text.
    std::int64_t DivisionColumn(const TArea& A, std::int64_t I) const;
    // The high and low levels of trace N (1 based).
    int HighLevel(const TArea& A, int N) const;
    int LowLevel(const TArea& A, int N) const;
    void TrimToMaxItems();

    void RenderGraph();
    void DrawFrame(TCanvas* Canvas);
    void DrawGraphArea(TCanvas* Canvas, const TArea& A);
    void DrawGrid(TCanvas* Canvas, const TArea& A);
    void UseTextFont(TCanvas* Canvas);
    void DrawLabels(TCanvas* Canvas, const TArea& A);
    void DrawTimeScale(TCanvas* Canvas, const TArea& A);
    void DrawPreview(TCanvas* Canvas, const TArea& A);
    void DrawTraces(TCanvas* Canvas, const TArea& A);
    void DrawTrace(TCanvas* Canvas, const TArea& A, int N, const std::vector<std::int64_t>& Columns);
    std::int64_t SampleColumn(const TArea& A, int Col) const;

    std::unique_ptr<TBitmap> FBitmap;
    std::unique_ptr<TStringList> FLstValues;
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
    TKeptPicture<TLook> FPicture;
};

void Register();

}  // namespace qxDGraph

using qxDGraph::TqxDGraph;
