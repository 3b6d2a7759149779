#include "graphs/qxAGraph.hpp"

#include <cfloat>
#include <cmath>

#include "base/qxBase.hpp"
#include "platform/Dialogs.hpp"
#include "platform/SysUtils.hpp"
#include "platform/streaming/Registry.hpp"

namespace qxAGraph {

using qxBase::ToInt;

namespace {

double FieldValue(std::string_view Field) {
    while (Field.starts_with(' ')) Field.remove_prefix(1);
    const TDecimal<double> number = ScanDecimal<double>(Field);
    if (std::isinf(number.Value)) return std::copysign(DBL_MAX, number.Value);
    return number.Value;
}

}  // namespace

TSampleFields ReadSample(std::string_view Sample) {
    TSampleFields sample;
    while (!Sample.empty() && sample.Fields < TraceCount) {
        const std::size_t end = Sample.find(';');
        sample.Values[static_cast<std::size_t>(sample.Fields++)] = FieldValue(Sample.substr(0, end));
        Sample = end == std::string_view::npos ? std::string_view() : Sample.substr(end + 1);
    }
    return sample;
}

TqxAGraph::TqxAGraph(TComponent* AOwner)
    : TGraphicControl(AOwner), FBitmap(std::make_unique<TBitmap>()), FLstValues(std::make_unique<TStringList>()) {
    SetHeight(305);
    SetWidth(433);
}

TqxAGraph::~TqxAGraph() = default;

void TqxAGraph::SetGridType(TGridType Value) { Change(FGridType, Value); }
void TqxAGraph::SetGridSubDiv(TGridSubDivType Value) { Change(FGridSubDiv, Value); }
void TqxAGraph::SetGridSubDivLen(std::uint16_t Value) { Change(FGridSubDivLen, Value); }
void TqxAGraph::SetValuePosition(TValuePosition Value) { Change(FValuePosition, Value); }
void TqxAGraph::SetBGColor(TColor Value) { Change(FBGColor, Value); }
void TqxAGraph::SetCTL3D(bool Value) { Change(FCTL3D, Value); }
void TqxAGraph::SetShowOver(bool Value) { Change(FShowOver, Value); }
void TqxAGraph::SetBorder(TBorderType Value) { Change(FBorder, Value); }
void TqxAGraph::SetGraphColor(TColor Value) { Change(FGraphColor, Value); }
void TqxAGraph::SetGridStyle(TPenStyle Value) { Change(FGridStyle, Value); }
void TqxAGraph::SetGridColor(TColor Value) { Change(FGridColor, Value); }
void TqxAGraph::SetLeftMargin(int Value) { Change(FLeftMargin, Value); }
void TqxAGraph::SetRightMargin(int Value) { Change(FRightMargin, Value); }
void TqxAGraph::SetTopMargin(int Value) { Change(FTopMargin, Value); }
void TqxAGraph::SetBottomMargin(int Value) { Change(FBottomMargin, Value); }
void TqxAGraph::SetHorzMinVal(float Value) { Change(FHorzMinVal, Value); }
void TqxAGraph::SetHorzMaxVal(float Value) { Change(FHorzMaxVal, Value); }
void TqxAGraph::SetHorzMinText(const String& Value) { Change(FHorzMinText, Value); }
void TqxAGraph::SetHorzMaxText(const String& Value) { Change(FHorzMaxText, Value); }
void TqxAGraph::SetHorzUnit(const String& Value) { Change(FHorzUnit, Value); }
void TqxAGraph::SetHorzDiv(int Value) { Change(FHorzDiv, Value); }
void TqxAGraph::SetHorzDecNum(int Value) { Change(FHorzDecNum, Value); }
void TqxAGraph::SetShowVertLimit(bool Value) { Change(FShowVertLimit, Value); }
void TqxAGraph::SetVertLimitColor(TColor Value) { Change(FVertLimitColor, Value); }
void TqxAGraph::SetVertMinLimit(float Value) { Change(FVertMinLimit, Value); }
void TqxAGraph::SetVertMaxLimit(float Value) { Change(FVertMaxLimit, Value); }
void TqxAGraph::SetVertMinVal(float Value) { Change(FVertMinVal, Value); }
void TqxAGraph::SetVertMaxVal(float Value) { Change(FVertMaxVal, Value); }
void TqxAGraph::SetVertMinText(const String& Value) { Change(FVertMinText, Value); }
void TqxAGraph::SetVertMaxText(const String& Value) { Change(FVertMaxText, Value); }
void TqxAGraph::SetVertUnit(const String& Value) { Change(FVertUnit, Value); }
void TqxAGraph::SetVertDecNum(int Value) { Change(FVertDecNum, Value); }
void TqxAGraph::SetVertDiv(int Value) { Change(FVertDiv, Value); }
void TqxAGraph::SetScaleText(TScaleText Value) { Change(FScaleText, Value); }
void TqxAGraph::SetTraces(TTraces Value) { Change(FTraces, Value); }
void TqxAGraph::SetTextColor(TColor Value) { Change(FTextColor, Value); }
void TqxAGraph::SetTextSize(int Value) { Change(FTextSize, Value); }
void TqxAGraph::SetRangeUse(bool Value) { Change(FRangeUse, Value); }
void TqxAGraph::SetRangeAutoMove(bool Value) { Change(FRangeAutoMove, Value); }
void TqxAGraph::SetRangeMarker(bool Value) { Change(FRangeMarker, Value); }
void TqxAGraph::SetMarkerColor(TColor Value) { Change(FMarkerColor, Value); }

TColor TqxAGraph::TraceColor(int Trace) const {
    if (Trace < 1 || Trace > TraceCount) throw ERangeError("Trace " + IntToStr(Trace) + " is not 1 to 8");
    return FTraceColor[static_cast<std::size_t>(Trace - 1)];
}

void TqxAGraph::SetTraceColor(int Trace, TColor Value) {
    TraceColor(Trace);  // checks the index
    Change(FTraceColor[static_cast<std::size_t>(Trace - 1)], Value);
}

void TqxAGraph::SetRangeStart(int Value) {
    if (Value == FRangeStart) return;
    FRangeStart = Value < FRangeStop ? Value : 0;
    ResetMarker();
    Paint();
}

void TqxAGraph::SetRangeStop(int Value) {
    if (Value == FRangeStop) return;
    FRangeStop = Value > FRangeStart ? Value : 100;
    ResetMarker();
    Paint();
}

void TqxAGraph::SetMaxItems(int Value) {
    Change(FMaxItems, Value, [this] {
        Trim();
        Paint();
    });
}

void TqxAGraph::ResetMarker() {
    FMarkerPos = -1;
    FNewMarkerPos = -1;
}

void TqxAGraph::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    TGraphicControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (!FBitmap) return;
    FBitmap = std::make_unique<TBitmap>();
    FBitmap->SetSize(Width(), Height());
    ResetMarker();
}

// ---- samples ------------------------------------------------------------------------

void TqxAGraph::Trim() {
    const int excess = FLstValues->Count() - FMaxItems;
    if (FMaxItems > 0 && excess > 0) FLstValues->DeleteRange(0, excess);
}

int TqxAGraph::AddValues(const String& Text, bool Repaint) {
    FLstValues->Add(Text);
    Trim();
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
    if (Index > FLstValues->Count() - 1) return FLstValues->Count();
    FLstValues->Delete(Index);
    if (Repaint) Paint();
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
    Values = ReadSample(FLstValues->Strings(static_cast<int>(index))).Values;
    return true;
}

// ---- data files ------------------------------------------------------------------------

void TqxAGraph::ShowFailure(const char* Message) {
    ShowMessage(Message);
    Paint();
}

bool TqxAGraph::SaveDataToFile(const String& FileName) {
    if (FLstValues->Count() == 0) {
        ShowMessage("No data to save !");
        return false;
    }
    try {
        WriteFileAtomically(FileName, FLstValues->Text());
    } catch (const EInOutError&) {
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
    FLstValues->SetText(text);
    Paint();
    return true;
}

// ---- geometry -------------------------------------------------------------------------

int TqxAGraph::GraphLeft() const { return FLeftMargin; }
int TqxAGraph::GraphTop() const { return FTopMargin; }
int TqxAGraph::GraphRight() const { return ToInt(std::int64_t{Width()} - FRightMargin); }
int TqxAGraph::GraphBottom() const { return ToInt(std::int64_t{Height()} - FBottomMargin); }
int TqxAGraph::GraphWidth() const { return ToInt(std::int64_t{Width()} - FLeftMargin - FRightMargin); }
int TqxAGraph::GraphHeight() const { return ToInt(std::int64_t{Height()} - FBottomMargin - FTopMargin); }

// ---- painting -------------------------------------------------------------------------

void TqxAGraph::Paint() {
    qxBase::PaintContained(*this, *FBitmap, [this] {
        TCanvas* canvas = FBitmap->Canvas();
        canvas->Pen()->SetColor(FBorder == btSingle ? clBlack : FBGColor);
        canvas->Brush()->SetColor(FBGColor);
        canvas->Rectangle(0, 0, Width(), Height());
    });
}

// ---- registration ----------------------------------------------------------------------

namespace {

// What GetValues reads at (X, Y), as a script shows it: "30;50;70;90;0;0;0;0".
String ValuesText(const TqxAGraph& Graph, int X, int Y) {
    std::array<double, TraceCount> values{};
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
        .Method("AddValues", &G::AddValues)
        .Method("DeleteValues", &G::DeleteValues)
        .Method("Clear", &G::Clear)
        .Method("GetValues", +[](G* Graph, int X, int Y) { return ValuesText(*Graph, X, Y); })
        .Method("LoadDataFromFile", &G::LoadDataFromFile)
        .Method("SaveDataToFile", &G::SaveDataToFile)
        .Method("GraphLeft", &G::GraphLeft)
        .Method("GraphTop", &G::GraphTop)
        .Method("GraphRight", &G::GraphRight)
        .Method("GraphBottom", &G::GraphBottom)
        .Method("GraphWidth", &G::GraphWidth)
        .Method("GraphHeight", &G::GraphHeight);
}

}  // namespace qxAGraph
