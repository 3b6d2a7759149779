#pragma once
// The commutator: a multi-position selector drawn as a grid of switch cells
// of which at most one is on. The left button selects a cell (pressing or
// dragging); SwitchIndex is the selected cell and every change of it raises
// OnChange. Four basic shapes give the look of an on cell, an off cell and
// the LED in the middle of each.

#include <array>
#include <cstdint>
#include <memory>

#include "base/qxBase.hpp"
#include "base/qxBufferedControl.hpp"

namespace qxCommutator {

enum TOrientation { voVertical, voHorizontal };

// The shapes differ only in what they publish.
class TSwitchOn : public qxBase::TqxBasicShape {
public:
    using TqxBasicShape::TqxBasicShape;
    String ClassName() const override { return "TSwitchOn"; }
};

class TSwitchOff : public qxBase::TqxBasicShape {
public:
    using TqxBasicShape::TqxBasicShape;
    String ClassName() const override { return "TSwitchOff"; }
};

class TSwitchLedOn : public qxBase::TqxBasicShape {
public:
    using TqxBasicShape::TqxBasicShape;
    String ClassName() const override { return "TSwitchLedOn"; }
};

class TSwitchLedOff : public qxBase::TqxBasicShape {
public:
    using TqxBasicShape::TqxBasicShape;
    String ClassName() const override { return "TSwitchLedOff"; }
};

// The published values with their defaults.
struct TCommutatorSettings {
    bool FAllowAllUp = false;
    bool FShowLed = true;
    TColor FBGColor = clGray;
    qxBase::TqxBorderStyle FBorderStyle = qxBase::bsLowered;
    TOrientation FOrientation = voHorizontal;
    int FBorderMargin = 2;
    bool FAutoSize = true;
    int FRowCount = 12;
    int FLineCount = 1;
    int FSwitchIndex = 0;
    int FSwitchWidth = 14;
    int FSwitchHeight = 14;
    int FSpacing = 2;
    bool operator==(const TCommutatorSettings&) const = default;
};

// The revisions of the four shapes, whose pictures the cells copy.
using TShapeRevisions = std::array<std::uint64_t, 4>;

class TqxCommutator : public qxBase::TqxBufferedControl<TCommutatorSettings, TShapeRevisions> {
public:
    explicit TqxCommutator(TComponent* AOwner);
    String ClassName() const override { return "TqxCommutator"; }

    // A press on the selected cell releases it (SwitchIndex -1).
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool Value) { Change(FAllowAllUp, Value); }
    bool ShowLed() const { return FShowLed; }
    void SetShowLed(bool Value) { Change(FShowLed, Value); }
    // Owned shapes; changing one of their properties repaints the control.
    // The cell shapes keep the 14 x 14 of construction: other cell sizes
    // show them scaled.
    TSwitchLedOn* LedOn() const { return FLedOn.get(); }
    TSwitchLedOff* LedOff() const { return FLedOff.get(); }
    TSwitchOn* SwitchOn() const { return FSwitchOn.get(); }
    TSwitchOff* SwitchOff() const { return FSwitchOff.get(); }
    TColor BGColor() const { return FBGColor; }
    void SetBGColor(TColor Value) { Change(FBGColor, Value); }
    // bsSingle draws as bsRaised.
    qxBase::TqxBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(qxBase::TqxBorderStyle Value) { Change(FBorderStyle, Value); }
    // voHorizontal: lines are rows of cells stacked downwards; voVertical:
    // columns stacked to the right. At design time (not while reading) the
    // control turns with it.
    TOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TOrientation Value);
    int BorderMargin() const { return FBorderMargin; }
    void SetBorderMargin(int Value) { Change(FBorderMargin, Value); }
    // On: every paint sizes the control for RowCount x LineCount cells (not
    // while reading). Off: the counts follow from the size.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value) { Change(FAutoSize, Value); }
    // Cells per line and lines, each kept within 1..100 by its setter; a
    // selection beyond the new last cell silently becomes 0.
    int RowCount() const { return FRowCount; }
    void SetRowCount(int Value);
    int LineCount() const { return FLineCount; }
    void SetLineCount(int Value);
    // The selected cell, line by line; -1 (or any negative value) lights
    // none; past the last cell it becomes 0. Repaints, then OnChange.
    int SwitchIndex() const { return FSwitchIndex; }
    void SetSwitchIndex(int Value);
    // A cell's length along its line and its breadth across it.
    int SwitchWidth() const { return FSwitchWidth; }
    void SetSwitchWidth(int Value) { Change(FSwitchWidth, Value); }
    int SwitchHeight() const { return FSwitchHeight; }
    void SetSwitchHeight(int Value) { Change(FSwitchHeight, Value); }
    int Spacing() const { return FSpacing; }
    void SetSpacing(int Value) { Change(FSpacing, Value); }

    TNotifyEvent OnChange;

    // The selected cell's place in its line and its line, from 0.
    int SwitchRow() const { return FSwitchRow; }
    int SwitchLine() const { return FSwitchLine; }
    // The left button went down on the control and is not yet released.
    bool Tracking() const { return FTracking; }

    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    std::int64_t LastIndex() const { return std::int64_t{FRowCount} * FLineCount - 1; }
    // A selection beyond the last cell becomes 0, without an event.
    void DropIndexBeyondLastCell();
    void SplitIndex();
    void SelectAt(int X, int Y);

    // Sizes the control to its cells (or counts the cells in its size) and
    // gives the shapes their cells' colours as background.
    void PrepareToPaint() override;
    void RenderPicture() override;
    TShapeRevisions LookExtras() const override;
    void SizeToCells();
    void CountCellsFromSize();
    void MatchShapeBackgrounds();
    void DrawFrame(TCanvas* Canvas);
    void DrawCells(TCanvas* Canvas);
    void DrawCell(TCanvas* Canvas, const TRect& Cell, bool On);

    std::unique_ptr<TSwitchLedOn> FLedOn;
    std::unique_ptr<TSwitchLedOff> FLedOff;
    std::unique_ptr<TSwitchOn> FSwitchOn;
    std::unique_ptr<TSwitchOff> FSwitchOff;
    int FSwitchRow = 0;
    int FSwitchLine = 0;
    bool FTracking = false;
};

void Register();

}  // namespace qxCommutator

using qxCommutator::TqxCommutator;
