#pragma once
// The analog graph: a recorder of up to eight traces drawn as polylines
// over a grid with scales, limit lines and range markers. A sample is one
// line of text with one number per trace, separated by ";"; the samples are
// kept as text, oldest first, in LstValues, saved to and loaded from text
// files; the graph keeps them as numbers too, for drawing.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/qxBufferedControl.hpp"
#include "graphs/qxSamples.hpp"

namespace qxAGraph {

enum TGridType { gtNone, gtVertical, gtHorizontal, gtBoth };
enum TBorderType { btNone, btRaised, btLowered, btSingle };
enum TGridSubDivType { sdNone, sdVertical, sdHorizontal, sdBoth };
enum TValuePosition { vpPixels, vpFullWidth };
enum TTracesType { Trace1, Trace2, Trace3, Trace4, Trace5, Trace6, Trace7, Trace8 };
using TTraces = TSet<TTracesType>;
enum TTextType {
    stUseHMinMax,
    stUseVMinMax,
    stLeft,
    stRight,
    stBottom,
    stTop,
    stHorzOnlyExtremity,
    stVertOnlyExtremity
};
using TScaleText = TSet<TTextType>;

constexpr int TraceCount = qxSamples::MaxFields;

using qxSamples::ReadSample;
using qxSamples::TSampleFields;

// The published values with their defaults.
struct TAGraphSettings {
    TGridType FGridType = gtBoth;
    TGridSubDivType FGridSubDiv = sdNone;
    std::uint16_t FGridSubDivLen = 3;
    TValuePosition FValuePosition = vpPixels;
    TColor FBGColor = clSilver;
    bool FCTL3D = true;
    bool FShowOver = true;
    TBorderType FBorder = btRaised;
    TColor FGraphColor = clBlack;
    TPenStyle FGridStyle = TPenStyle::psDot;
    TColor FGridColor = clGreen;
    std::array<TColor, TraceCount> FTraceColor{clLime, clRed, clAqua, clYellow, clFuchsia, clBlue, clGreen, clSilver};
    int FLeftMargin = 45;
    int FRightMargin = 4;
    int FTopMargin = 4;
    int FBottomMargin = 20;
    float FHorzMinVal = 0;
    float FHorzMaxVal = 100;
    String FHorzMinText = "HMin";
    String FHorzMaxText = "HMax";
    String FHorzUnit;
    int FHorzDiv = 10;
    int FHorzDecNum = 0;
    bool FShowVertLimit = false;
    TColor FVertLimitColor = clRed;
    float FVertMinLimit = 30;
    float FVertMaxLimit = 80;
    float FVertMinVal = 0;
    float FVertMaxVal = 100;
    String FVertMinText = "VMin";
    String FVertMaxText = "VMax";
    String FVertUnit;
    int FVertDecNum = 1;
    int FVertDiv = 10;
    TScaleText FScaleText{stUseVMinMax, stLeft, stBottom};
    TTraces FTraces{Trace1, Trace2, Trace3, Trace4};
    TColor FTextColor = clBlue;
    int FTextSize = 8;
    bool FRangeUse = false;
    bool FRangeAutoMove = false;
    bool FRangeMarker = false;
    int FRangeStart = 0;
    int FRangeStop = 100;
    TColor FMarkerColor = clRed;
    int FMaxItems = 0;
    bool operator==(const TAGraphSettings&) const = default;
};

class TqxAGraph : public qxBase::TqxBufferedControl<TAGraphSettings, std::tuple<bool, std::uint64_t>> {
public:
    explicit TqxAGraph(TComponent* AOwner);
    String ClassName() const override { return "TqxAGraph"; }

    TGridType GridType() const { return FGridType; }
    void SetGridType(TGridType Value) { Change(FGridType, Value); }
    TGridSubDivType GridSubDiv() const { return FGridSubDiv; }
    void SetGridSubDiv(TGridSubDivType Value) { Change(FGridSubDiv, Value); }
    std::uint16_t GridSubDivLen() const { return FGridSubDivLen; }
    void SetGridSubDivLen(std::uint16_t Value) { Change(FGridSubDivLen, Value); }
    TValuePosition ValuePosition() const { return FValuePosition; }
    void SetValuePosition(TValuePosition Value) { Change(FValuePosition, Value); }
    TColor BGColor() const { return FBGColor; }
    void SetBGColor(TColor Value) { Change(FBGColor, Value); }
    bool CTL3D() const { return FCTL3D; }
    void SetCTL3D(bool Value) { Change(FCTL3D, Value); }
    bool ShowOver() const { return FShowOver; }
    void SetShowOver(bool Value) { Change(FShowOver, Value); }
    TBorderType Border() const { return FBorder; }
    void SetBorder(TBorderType Value) { Change(FBorder, Value); }
    TColor GraphColor() const { return FGraphColor; }
    void SetGraphColor(TColor Value) { Change(FGraphColor, Value); }
    TPenStyle GridStyle() const { return FGridStyle; }
    void SetGridStyle(TPenStyle Value) { Change(FGridStyle, Value); }
    TColor GridColor() const { return FGridColor; }
    void SetGridColor(TColor Value) { Change(FGridColor, Value); }
    // Trace1Color ... Trace8Color: Trace is 1 to 8 (ERangeError otherwise).
    TColor TraceColor(int Trace) const;
    void SetTraceColor(int Trace, TColor Value);

    int LeftMargin() const { return FLeftMargin; }
    void SetLeftMargin(int Value) { Change(FLeftMargin, Value); }
    int RightMargin() const { return FRightMargin; }
    void SetRightMargin(int Value) { Change(FRightMargin, Value); }
    int TopMargin() const { return FTopMargin; }
    void SetTopMargin(int Value) { Change(FTopMargin, Value); }
    int BottomMargin() const { return FBottomMargin; }
    void SetBottomMargin(int Value) { Change(FBottomMargin, Value); }

    // The horizontal scale only labels the axis: where a sample is drawn
    // depends on its index alone.
    float HorzMinVal() const { return FHorzMinVal; }
    void SetHorzMinVal(float Value) { Change(FHorzMinVal, Value); }
    float HorzMaxVal() const { return FHorzMaxVal; }
    void SetHorzMaxVal(float Value) { Change(FHorzMaxVal, Value); }
    const String& HorzMinText() const { return FHorzMinText; }
    void SetHorzMinText(const String& Value) { Change(FHorzMinText, Value); }
    const String& HorzMaxText() const { return FHorzMaxText; }
    void SetHorzMaxText(const String& Value) { Change(FHorzMaxText, Value); }
    const String& HorzUnit() const { return FHorzUnit; }
    void SetHorzUnit(const String& Value) { Change(FHorzUnit, Value); }
    int HorzDiv() const { return FHorzDiv; }
    void SetHorzDiv(int Value) { Change(FHorzDiv, Value); }
    int HorzDecNum() const { return FHorzDecNum; }
    void SetHorzDecNum(int Value) { Change(FHorzDecNum, Value); }

    bool ShowVertLimit() const { return FShowVertLimit; }
    void SetShowVertLimit(bool Value) { Change(FShowVertLimit, Value); }
    TColor VertLimitColor() const { return FVertLimitColor; }
    void SetVertLimitColor(TColor Value) { Change(FVertLimitColor, Value); }
    float VertMinLimit() const { return FVertMinLimit; }
    void SetVertMinLimit(float Value) { Change(FVertMinLimit, Value); }
    float VertMaxLimit() const { return FVertMaxLimit; }
    void SetVertMaxLimit(float Value) { Change(FVertMaxLimit, Value); }
    float VertMinVal() const { return FVertMinVal; }
    void SetVertMinVal(float Value) { Change(FVertMinVal, Value); }
    float VertMaxVal() const { return FVertMaxVal; }
    void SetVertMaxVal(float Value) { Change(FVertMaxVal, Value); }
    const String& VertMinText() const { return FVertMinText; }
    void SetVertMinText(const String& Value) { Change(FVertMinText, Value); }
    const String& VertMaxText() const { return FVertMaxText; }
    void SetVertMaxText(const String& Value) { Change(FVertMaxText, Value); }
    const String& VertUnit() const { return FVertUnit; }
    void SetVertUnit(const String& Value) { Change(FVertUnit, Value); }
    int VertDecNum() const { return FVertDecNum; }
    void SetVertDecNum(int Value) { Change(FVertDecNum, Value); }
    int VertDiv() const { return FVertDiv; }
    void SetVertDiv(int Value) { Change(FVertDiv, Value); }

    TScaleText ScaleText() const { return FScaleText; }
    void SetScaleText(TScaleText Value) { Change(FScaleText, Value); }
    TTraces Traces() const { return FTraces; }
    void SetTraces(TTraces Value) { Change(FTraces, Value); }
    TColor TextColor() const { return FTextColor; }
    void SetTextColor(TColor Value) { Change(FTextColor, Value); }
    int TextSize() const { return FTextSize; }
    void SetTextSize(int Value) { Change(FTextSize, Value); }

    bool RangeUse() const { return FRangeUse; }
    void SetRangeUse(bool Value) { Change(FRangeUse, Value); }
    // With vpPixels, AddValues moves the range to the newest samples that
    // fill the graph area.
    bool RangeAutoMove() const { return FRangeAutoMove; }
    void SetRangeAutoMove(bool Value) { Change(FRangeAutoMove, Value); }
    bool RangeMarker() const { return FRangeMarker; }
    void SetRangeMarker(bool Value) { Change(FRangeMarker, Value); }
    // A start at or after the stop becomes 0; a stop at or before the start
    // becomes 100 (so a range moved past its stop needs RangeStop first).
    // Both hide the position marker. Neither looks at the samples held.
    int RangeStart() const { return FRangeStart; }
    void SetRangeStart(int Value);
    int RangeStop() const { return FRangeStop; }
    void SetRangeStop(int Value);
    TColor MarkerColor() const { return FMarkerColor; }
    void SetMarkerColor(TColor Value) { Change(FMarkerColor, Value); }
    // The most samples kept (0 or less: no limit); a new limit drops the
    // oldest samples at once and repaints.
    int MaxItems() const { return FMaxItems; }
    void SetMaxItems(int Value);

    // The samples, oldest first. Application code may change them directly;
    // the graph shows such changes at its next Paint.
    TStringList* LstValues() const { return FLstValues.get(); }

    // Appends a sample (stored as given), drops the oldest beyond MaxItems,
    // moves the range with RangeAutoMove, and repaints when Repaint is set.
    // Returns the number of samples held.
    int AddValues(const String& Text, bool Repaint);
    // The same for a sample of numbers, one value per trace: LstValues
    // shows it as each value's shortest decimal text that reads back as it,
    // separated by ";" ({25, 0.1} shows "25;0.1"). A batch of samples paints
    // once: AddValues(..., false) for all but the last.
    int AddValues(std::span<const double> Values, bool Repaint);
    // Deletes sample Index (0 the oldest) and repaints when Repaint is set;
    // an Index past the last sample changes nothing. Returns the number of
    // samples held. A negative Index raises EListError.
    int DeleteValues(int Index, bool Repaint);
    // Empties the list and repaints; the range and the marker stay.
    void Clear();
    // The eight values of the sample under control column X (whatever
    // RangeUse and ValuePosition are, X = LeftMargin shows RangeStart; Y
    // plays no part): its first eight fields, 0 where it has fewer. True
    // when X falls on a sample; otherwise the values are eight zeros.
    bool GetValues(int X, int Y, std::array<double, TraceCount>& Values) const;

    // Replaces the samples with the lines of a text file (ended by CR LF,
    // CR or LF; a NUL byte ends the text). The list changes only once the
    // whole file was read; on failure it stays and "Can't load data from
    // file !" is shown. MaxItems is applied by the next AddValues. Repaints.
    // Returns whether the file was loaded.
    bool LoadDataFromFile(const String& FileName);
    // Writes the samples, each followed by CR LF. The file is replaced only
    // once every byte is written; on failure it stays as it was and "Can't
    // save data to file !" is shown. With no samples "No data to save !" is
    // shown and nothing written or repainted. Returns whether it was saved.
    bool SaveDataToFile(const String& FileName);

    // The graph area in control coordinates.
    int GraphLeft() const;
    int GraphTop() const;
    int GraphRight() const;
    int GraphBottom() const;
    int GraphWidth() const;
    int GraphHeight() const;

    // Write the picture of the whole control, drawn afresh in colour or in
    // black and white for print (white ground, black lines and texts), to a
    // BMP file or to the clipboard, then repaint in colour. A picture that
    // cannot be drawn shows "Can't save graph to file !" or "Can't copy
    // graph to clipboard !"; a file that cannot be written shows the first
    // and stays as it was, and a clipboard that refuses the picture shows
    // the second. The position marker is never in the picture.
    // Return whether the picture was written.
    bool SaveGraphToFile(bool Colour, const String& FileName);
    bool CopyGraphToClipboard(bool Colour);

    // A vertical line at control column X, drawn inverted on the screen
    // only (so a second one at the same place erases it), that moves there
    // from where it was; columns outside the graph area are ignored. Paint
    // shows it again; resizing and the range setters forget it.
    void DrawPositionMarker(int X);
    void ClearMarker();

    // The column of the position marker shown, and the last column
    // DrawPositionMarker accepted; -1 for none.
    int MarkerPos() const { return FMarkerPos; }
    int NewMarkerPos() const { return FNewMarkerPos; }

    // Also forgets the position marker.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

private:
    // Draws the whole picture into the bitmap; raises at an arithmetic
    // fault, keeping what was drawn before it.
    void RenderGraph(bool Colour);
    void RenderPicture() override { RenderGraph(true); }
    // Design time and the samples, by their list's revision.
    std::tuple<bool, std::uint64_t> LookExtras() const override;
    // Copies the picture, then shows the position marker again.
    void ShowPicture() override;
    // Draws the picture afresh and hands it to Export, then repaints.
    template <class F>
    bool ExportPicture(bool Colour, const char* Failure, F Export);
    void InvertMarkerLine(int X);
    void ResetMarker();
    // Moves the range with RangeAutoMove and repaints when Repaint is set,
    // after a sample was added; returns the number of samples held.
    int Added(bool Repaint);
    void ShowFailure(const char* Message);

    int FMarkerPos = -1;
    int FNewMarkerPos = -1;
    std::unique_ptr<qxSamples::TSampleList> FLstValues;
};

void Register();

}  // namespace qxAGraph

using qxAGraph::TqxAGraph;
