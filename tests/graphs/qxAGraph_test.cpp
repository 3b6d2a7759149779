#include "graphs/qxAGraph.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "ControlProbe.hpp"
#include "TestSupport.hpp"
#include "base/qxDrawing.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/Clipbrd.hpp"
#include "platform/SysUtils.hpp"
#include "platform/streaming/Reader.hpp"
#include "platform/streaming/Registry.hpp"

using namespace qxAGraph;
namespace fs = std::filesystem;

namespace {

using TValues = std::array<double, TraceCount>;

String Contents(const String& FileName) {
    std::ifstream file(FileName, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const String& FileName, const String& Bytes) {
    std::ofstream(FileName, std::ios::binary) << Bytes;
}

std::vector<String> Samples(const TqxAGraph& Graph) {
    std::vector<String> samples;
    for (int i = 0; i < Graph.LstValues()->Count(); ++i) samples.push_back(Graph.LstValues()->Strings(i));
    return samples;
}

// What ShowMessage printed while Action ran ("message TEXT" lines).
template <class F>
String Messages(F&& Action) {
    ::testing::internal::CaptureStdout();
    Action();
    return ::testing::internal::GetCapturedStdout();
}

// K black, W white, s silver, - grey, g green, G lime, R red, A aqua,
// Y yellow, F fuchsia, B blue, N navy.
const TLegend kLegend = {{clBlack, 'K'},  {clWhite, 'W'}, {clSilver, 's'},  {clGray, '-'},
                         {clGreen, 'g'},  {clLime, 'G'},  {clRed, 'R'},     {clAqua, 'A'},
                         {clYellow, 'Y'}, {clFuchsia, 'F'}, {clBlue, 'B'}, {clNavy, 'N'}};

// The demo's graph (425 x 169, margins 35, 4, 4, 20: the area is 386 x 145,
// from (35, 4) to (421, 149)) at the origin of a shown form, counting its
// paints.
class AGraphTest : public ::testing::Test {
protected:
    AGraphTest() : Graph(Form.Place(new TCounted<TqxAGraph>(&Form))) {
        Graph->SetBounds(0, 0, 425, 169);
        Graph->SetLeftMargin(35);
        Graph->Paints = 0;
    }
    void Add(int Count, const String& Sample = "30;50;70;90") {
        for (int i = 0; i < Count; ++i) Graph->AddValues(Sample, false);
    }
    // Only the traces: no grid, no scale texts, no arrows.
    void TracesOnly() {
        Graph->SetGridType(gtNone);
        Graph->SetScaleText({});
        Graph->SetShowOver(false);
    }
    const TBitmap& Shown() const { return *Form.BackBuffer(); }
    TColor At(int X, int Y) const { return Shown().Canvas()->Pixels(X, Y); }
    // Where the colour changes along row Y (or column X) of the graph.
    std::string Row(int Y) const {
        return Runs(Graph->Width(), [&](int x) { return At(x, Y); }, kLegend);
    }
    std::string Column(int X) const {
        return Runs(Graph->Height(), [&](int y) { return At(X, y); }, kLegend);
    }
    // Row Y between the area's edges (x = 35 .. 420).
    std::string AreaRow(int Y) const {
        return Runs(386, [&](int x) { return At(35 + x, Y); }, kLegend);
    }

    TTestForm Form{450, 200};
    TCounted<TqxAGraph>* Graph;
};

// The rows of the demo's scale (0 to 100 over 145 pixels from row 4).
int RowOf(double Value) {
    return 4 + static_cast<int>((100 - Value) * 145 / 100);
}

}  // namespace

TEST(AGraphDefaults, ShowNoMarker) {
    TqxAGraph graph(nullptr);
    EXPECT_EQ(graph.MarkerPos(), -1);
    EXPECT_EQ(graph.NewMarkerPos(), -1);
}

// Properties apply in file order: RangeStart 150 meets the default stop of
// 100 and becomes 0 before RangeStop 300 is read.
TEST(AGraphRegistration, AResourceSetsSetsDecimalsAndRangesInFileOrder) {
    RegisterGlowpanelClasses();
    TForm form(nullptr);
    streaming::ReadComponentRes(R"(object Form: TForm
  object G: TqxAGraph
    Trace3Color = clWhite
    VertMinVal = -2.5
    VertMaxVal = 1.5E2
    ScaleText = [stUseHMinMax, stTop, stVertOnlyExtremity]
    Traces = [Trace1, Trace3]
    RangeStart = 150
    RangeStop = 300
  end
end
)",
                                "agraph.dfm", &form);
    const auto* graph = static_cast<TqxAGraph*>(form.FindComponent("G"));
    EXPECT_EQ(graph->TraceColor(3), clWhite);
    EXPECT_EQ(graph->VertMinVal(), -2.5f);
    EXPECT_EQ(graph->VertMaxVal(), 150.0f);
    EXPECT_EQ(graph->ScaleText(), (TScaleText{stUseHMinMax, stTop, stVertOnlyExtremity}));
    EXPECT_EQ(graph->Traces(), (TTraces{Trace1, Trace3}));
    EXPECT_EQ(graph->RangeStart(), 0);
    EXPECT_EQ(graph->RangeStop(), 300);

    TForm bad(nullptr);
    String message;
    try {
        streaming::ReadComponentRes("object Form: TForm\n  object G: TqxAGraph\n    VertMaxVal = 5e38\n  end\nend\n",
                                    "bad.dfm", &bad);
    } catch (const EReadError& e) {
        message = e.Message();
    }
    EXPECT_EQ(message, "bad.dfm:3: VertMaxVal: expected a number from -3.4028235e+38 to 3.4028235e+38, found 5e38");
}

TEST_F(AGraphTest, SettersRepaintOnlyForANewValue) {
    Graph->SetVertMinLimit(30.0f);  // equal numerically
    Graph->SetHorzMinText("HMin");
    Graph->SetTraceColor(1, clLime);
    Graph->SetTraces({Trace1, Trace2, Trace3, Trace4});
    EXPECT_EQ(Graph->Paints, 0);
    Graph->SetVertMinLimit(30.5f);
    Graph->SetHorzMinText("hmin");  // strings compare exactly
    Graph->SetTraceColor(8, clWhite);
    Graph->SetTraces({Trace8});
    EXPECT_EQ(Graph->Paints, 4);
    EXPECT_EQ(Graph->TraceColor(8), clWhite);
    EXPECT_THROW(Graph->TraceColor(0), ERangeError);
    EXPECT_THROW(Graph->SetTraceColor(9, clRed), ERangeError);
}

TEST_F(AGraphTest, GeometryIsPlainArithmeticOnSizeAndMargins) {
    EXPECT_EQ(Graph->GraphLeft(), 35);
    EXPECT_EQ(Graph->GraphTop(), 4);
    EXPECT_EQ(Graph->GraphRight(), 421);
    EXPECT_EQ(Graph->GraphBottom(), 149);
    EXPECT_EQ(Graph->GraphWidth(), 386);
    EXPECT_EQ(Graph->GraphHeight(), 145);
    Graph->SetLeftMargin(500);
    EXPECT_EQ(Graph->GraphWidth(), -79);
}

TEST_F(AGraphTest, MaxItemsKeepsTheNewestSamples) {
    Graph->SetMaxItems(-1);
    for (int i = 0; i < 70; ++i) Graph->AddValues(IntToStr(i), false);
    EXPECT_EQ(Graph->LstValues()->Count(), 70);  // no limit

    Graph->Paints = 0;
    Graph->SetMaxItems(64);  // drops the six oldest at once
    EXPECT_EQ(Graph->Paints, 1);
    EXPECT_EQ(Graph->LstValues()->Strings(0), "6");
    EXPECT_EQ(Graph->AddValues("70", false), 64);
    EXPECT_EQ(Graph->LstValues()->Strings(0), "7");
    EXPECT_EQ(Graph->LstValues()->Strings(63), "70");

    Graph->SetMaxItems(100);  // higher: nothing dropped, still a repaint
    Graph->SetMaxItems(100);  // equal: nothing at all
    EXPECT_EQ(Graph->Paints, 2);
    EXPECT_EQ(Graph->LstValues()->Count(), 64);
}

TEST_F(AGraphTest, AddValuesStoresTheTextAsGivenAndRepaintsOnRequest) {
    EXPECT_EQ(Graph->AddValues("1;2", false), 1);
    EXPECT_EQ(Graph->Paints, 0);
    EXPECT_EQ(Graph->AddValues(" x ;;", true), 2);
    EXPECT_EQ(Graph->Paints, 1);
    EXPECT_EQ(Samples(*Graph), (std::vector<String>{"1;2", " x ;;"}));
}

// GW = 386: the range follows the newest 387 samples once there are more.
TEST_F(AGraphTest, RangeAutoMoveFollowsTheNewestSamplesInPixelMode) {
    Graph->SetRangeAutoMove(true);
    Add(386);
    EXPECT_EQ(Graph->RangeStart(), 0);
    EXPECT_EQ(Graph->RangeStop(), 100);
    Graph->Paints = 0;
    Add(14);
    EXPECT_EQ(Graph->RangeStart(), 13);
    EXPECT_EQ(Graph->RangeStop(), 399);
    EXPECT_EQ(Graph->Paints, 0);  // no repaint of its own

    Graph->SetValuePosition(vpFullWidth);
    Add(10);
    EXPECT_EQ(Graph->RangeStart(), 13);
    EXPECT_EQ(Graph->RangeStop(), 399);
}

TEST_F(AGraphTest, RangeSettersRefuseAnEmptyRange) {
    const struct {
        int Start, Stop;      // set in this order
        int WantStart, WantStop;
    } cases[] = {
        {20, 80, 20, 80},
        {100, 300, 0, 300},  // start at the stop: 0
        {150, 300, 0, 300},  // start past the stop: 0
        {-5, 100, -5, 100},  // a negative start is kept
        {50, 50, 50, 100},   // stop at the start: 100
        {50, 10, 50, 100},
    };
    for (const auto& c : cases) {
        Graph->SetRangeStop(100);
        Graph->SetRangeStart(0);
        Graph->Paints = 0;
        Graph->SetRangeStart(c.Start);
        Graph->SetRangeStop(c.Stop);
        EXPECT_EQ(Graph->RangeStart(), c.WantStart) << c.Start << ".." << c.Stop;
        EXPECT_EQ(Graph->RangeStop(), c.WantStop) << c.Start << ".." << c.Stop;
    }
    Graph->Paints = 0;
    Graph->SetRangeStart(50);  // unchanged: no repaint
    EXPECT_EQ(Graph->Paints, 0);
}

TEST_F(AGraphTest, DeleteValuesAndClear) {
    Add(3, "a");
    Graph->LstValues()->SetStrings(2, "newest");
    EXPECT_EQ(Graph->DeleteValues(3, true), 3);  // past the end: nothing, no repaint
    EXPECT_EQ(Graph->Paints, 0);
    EXPECT_EQ(Graph->DeleteValues(2, true), 2);
    EXPECT_EQ(Graph->Paints, 1);
    EXPECT_EQ(Samples(*Graph), (std::vector<String>{"a", "a"}));
    EXPECT_THROW(Graph->DeleteValues(-1, false), EListError);

    Graph->SetRangeStop(300);
    Graph->SetRangeStart(20);
    Graph->Paints = 0;
    Graph->Clear();
    EXPECT_EQ(Graph->LstValues()->Count(), 0);
    EXPECT_EQ(Graph->RangeStart(), 20);
    EXPECT_EQ(Graph->RangeStop(), 300);
    EXPECT_EQ(Graph->Paints, 1);
}

TEST_F(AGraphTest, GetValuesReadsTheSampleUnderAColumn) {
    for (const char* sample : {"30;50;70;90", "1;2;", "1;2;3;4;5;6;7;8;9;10", "", ";;5"})
        Graph->AddValues(sample, false);
    const struct {
        int X;
        bool Found;
        TValues Values;
    } cases[] = {
        {35, true, {30, 50, 70, 90, 0, 0, 0, 0}},  // X = LeftMargin reads sample RangeStart
        {36, true, {1, 2, 0, 0, 0, 0, 0, 0}},      // a trailing ";" adds no field
        {37, true, {1, 2, 3, 4, 5, 6, 7, 8}},      // the first eight fields only
        {38, true, {0, 0, 0, 0, 0, 0, 0, 0}},      // an empty sample
        {39, true, {0, 0, 5, 0, 0, 0, 0, 0}},      // empty fields read 0
        {34, false, {}},                           // left of the area
        {40, false, {}},                           // past the last sample
    };
    for (const auto& c : cases) {
        TValues values;
        values.fill(-1);
        EXPECT_EQ(Graph->GetValues(c.X, 99, values), c.Found) << "X " << c.X;
        EXPECT_EQ(values, c.Values) << "X " << c.X;
    }
    Graph->SetRangeStart(3);  // the range moves the columns, whatever RangeUse says
    TValues values;
    EXPECT_TRUE(Graph->GetValues(36, 0, values));
    EXPECT_EQ(values, (TValues{0, 0, 5, 0, 0, 0, 0, 0}));
}

TEST(ReadSample, SplitsFieldsAndReadsEachAsANumber) {
    const struct {
        const char* Sample;
        int Fields;
        double First;
    } cases[] = {
        {"30;50;70;90", 4, 30},
        {"30;50;70;90;", 4, 30},
        {"", 0, 0},
        {";", 1, 0},
        {";;", 2, 0},
        {"1;2;3;4;5;6;7;8;9", 8, 1},
        {"   -2.5", 1, -2.5},   // leading spaces
        {"+7", 1, 7},
        {"25e-1", 1, 2.5},
        {"-1.5E+3", 1, -1500},
        {".5", 1, 0.5},
        {"1,5", 1, 1},          // the longest number at the start
        {"1e", 1, 1},
        {"12abc", 1, 12},
        {"30 ", 1, 30},
        {"\t30", 1, 0},          // only spaces lead
        {"nan", 1, 0},          // not a number: 0
        {"inf", 1, 0},
        {"abc", 1, 0},
        {"1e999", 1, DBL_MAX},  // beyond a double: the largest of its sign
        {"-1e999", 1, -DBL_MAX},
        {"1e-999", 1, 0},
    };
    for (const auto& c : cases) {
        const TSampleFields sample = ReadSample(c.Sample);
        EXPECT_EQ(sample.Fields, c.Fields) << "'" << c.Sample << "'";
        EXPECT_EQ(sample.Values[0], c.First) << "'" << c.Sample << "'";
    }
    EXPECT_EQ(ReadSample("a;;-3").Values, (TValues{0, 0, -3, 0, 0, 0, 0, 0}));
}

// ---- data files ------------------------------------------------------------------

TEST_F(AGraphTest, SavedSamplesLoadBackTheSame) {
    const String name = TempPath("samples.txt");
    const std::vector<String> samples = {"30;50;70;90", "", "1.5;x;;", " 7"};
    for (const String& s : samples) Graph->AddValues(s, false);
    Graph->Paints = 0;
    EXPECT_EQ(Messages([&] { EXPECT_TRUE(Graph->SaveDataToFile(name)); }), "");
    EXPECT_EQ(Contents(name), "30;50;70;90\r\n\r\n1.5;x;;\r\n 7\r\n");
    EXPECT_EQ(Graph->Paints, 1);

    Graph->SetRangeStop(300);
    Graph->SetRangeStart(20);
    Graph->Clear();
    Graph->Paints = 0;
    EXPECT_TRUE(Graph->LoadDataFromFile(name));
    EXPECT_EQ(Samples(*Graph), samples);
    EXPECT_EQ(Graph->Paints, 1);
    EXPECT_EQ(Graph->RangeStart(), 20);  // the range stays
}

TEST_F(AGraphTest, LoadingSplitsLinesAtEveryLineEndAndStopsAtNul) {
    const struct {
        String Bytes;
        std::vector<String> Samples;
    } cases[] = {
        {"1;2\n3;4\n", {"1;2", "3;4"}},                 // LF only
        {"1\r2\r\n3", {"1", "2", "3"}},                  // lone CR; a last line without an end
        {"1\n\n2\n", {"1", "", "2"}},                    // an empty line is an empty sample
        {String("1\r\n2\0" "3\r\n4", 8), {"1", "2"}},    // NUL ends the text
        {"", {}},
    };
    const String name = TempPath("lines.txt");
    for (const auto& c : cases) {
        WriteFile(name, c.Bytes);
        EXPECT_TRUE(Graph->LoadDataFromFile(name));
        EXPECT_EQ(Samples(*Graph), c.Samples) << c.Bytes;
    }
}

TEST_F(AGraphTest, LoadingIgnoresMaxItemsUntilTheNextAdd) {
    Graph->SetMaxItems(3);
    const String name = TempPath("long.txt");
    WriteFile(name, "1\n2\n3\n4\n5\n");
    Graph->LoadDataFromFile(name);
    EXPECT_EQ(Graph->LstValues()->Count(), 5);
    EXPECT_EQ(Graph->AddValues("6", false), 3);
    EXPECT_EQ(Samples(*Graph), (std::vector<String>{"4", "5", "6"}));
}

TEST_F(AGraphTest, AFileThatCannotBeReadLeavesTheSamples) {
    const String folder = TempPath("folder");
    fs::create_directories(folder);
    Add(2, "kept");
    for (const String& name : {folder + "/missing.txt", folder, String("/proc/self/mem")}) {
        Graph->Paints = 0;
        EXPECT_EQ(Messages([&] { EXPECT_FALSE(Graph->LoadDataFromFile(name)); }),
                  "message Can't load data from file !\n")
            << name;
        EXPECT_EQ(Samples(*Graph), (std::vector<String>{"kept", "kept"})) << name;
        EXPECT_EQ(Graph->Paints, 1) << name;
    }
}

TEST_F(AGraphTest, SavingNothingWritesNothing) {
    const String name = TempPath("none.txt");
    fs::remove(name);
    EXPECT_EQ(Messages([&] { EXPECT_FALSE(Graph->SaveDataToFile(name)); }), "message No data to save !\n");
    EXPECT_FALSE(fs::exists(name));
    EXPECT_EQ(Graph->Paints, 0);
}

TEST_F(AGraphTest, AFailedSaveKeepsTheOldFileAndLeavesNoPartialOne) {
    const String folder = TempPath("save");
    fs::remove_all(folder);
    fs::create_directories(folder);
    WriteFile(folder + "/plain", "old");
    Add(1, "new");
    for (const String& name : {folder + "/missing/data.txt", folder + "/plain/data.txt", folder}) {
        Graph->Paints = 0;
        EXPECT_EQ(Messages([&] { EXPECT_FALSE(Graph->SaveDataToFile(name)); }),
                  "message Can't save data to file !\n")
            << name;
        EXPECT_EQ(Graph->Paints, 1);
    }
    EXPECT_EQ(Contents(folder + "/plain"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// ---- rendering -------------------------------------------------------------------

namespace {

// The bounding box of the pixels of colour Ink inside Area; empty when none.
TRect InkBox(const TBitmap& Bitmap, const TRect& Area, TColor Ink) {
    TRect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = Area.Top; y < Area.Bottom; ++y)
        for (int x = Area.Left; x < Area.Right; ++x)
            if (Bitmap.Canvas()->Pixels(x, y) == Ink) box = {std::min(box.Left, x), std::min(box.Top, y),
                                                             std::max(box.Right, x + 1), std::max(box.Bottom, y + 1)};
    return box.Left == INT_MAX ? TRect{} : box;
}

// Text extents in the scale font (Arial, 8 points).
TSize TextSize(const String& Text) {
    TBitmap bitmap;
    bitmap.SetSize(10, 10);
    bitmap.Canvas()->Font()->SetName("Arial");
    bitmap.Canvas()->Font()->SetSize(8);
    return bitmap.Canvas()->TextExtent(Text);
}

}  // namespace

TEST_F(AGraphTest, TheWorkedExampleDrawsGridScalesAndRows) {
    Graph->SetVertDiv(5);
    Add(3, "30");
    Graph->SetValuePosition(vpFullWidth);
    // Frame: raised edge, silver; area: black, sunken edge.
    EXPECT_EQ(Column(200), "0:W,1:s,3:-,4:K,105:G,106:K,149:W,150:s,168:-");
    EXPECT_EQ(Row(167), "0:W,1:s,424:-");
    // Dotted grid: columns every 38.6 pixels, rows every 29, starting lit.
    for (int x : {73, 112, 150, 189, 228, 266, 305, 343, 382}) {
        EXPECT_EQ(At(x, 4), clGreen) << x;
        EXPECT_EQ(At(x, 7), clBlack) << x;
        EXPECT_EQ(At(x - 1, 4), clBlack) << x;
    }
    for (int y : {33, 62, 91, 120}) {
        EXPECT_EQ(AreaRow(y).substr(0, 12), "0:g,3:K,6:g,") << y;
        EXPECT_EQ(At(35, y - 1), clBlack) << y;
    }
    // A value of 30 lies on row 105, the trace spanning the area.
    EXPECT_EQ(AreaRow(105), "0:G");
    EXPECT_EQ(RowOf(30), 105);

    // Scale texts in their cells: six values right-aligned 4 pixels left of
    // the area, HMin and HMax below it.
    struct {
        const char* Text;
        int X, Y;  // the cell's top left (the right edge for right-aligned texts is X + width)
    } texts[] = {{"100.0", 31, 4},  {"80.0", 31, 33}, {"60.0", 31, 62},  {"40.0", 31, 91},
                 {"20.0", 31, 120}, {"0.0", 31, 151}, {"HMin", 33, 153}, {"HMax", 421, 153}};
    for (const auto& t : texts) {
        const TSize size = TextSize(t.Text);
        const bool rightAligned = t.X == 31 || t.X == 421;
        int y = t.Y;
        if (t.Y == 151) y = 151 - size.cy;                                // the bottom one
        else if (t.Y != 4 && t.Y != 153) y = t.Y - size.cy / 2;           // centred on its grid row
        const TRect cell{rightAligned ? t.X - size.cx : t.X, y, (rightAligned ? t.X - size.cx : t.X) + size.cx,
                         y + size.cy};
        const TRect ink = InkBox(Shown(), TRect{cell.Left - 3, cell.Top - 2, cell.Right + 3, cell.Bottom + 2}, clBlue);
        SCOPED_TRACE(t.Text);
        EXPECT_FALSE(ink.Left == ink.Right);
        EXPECT_GE(ink.Left, cell.Left);
        EXPECT_LE(ink.Right, cell.Right);
        EXPECT_GE(ink.Top, cell.Top);
        EXPECT_LE(ink.Bottom, cell.Bottom);
    }
}

TEST_F(AGraphTest, TracingStopsWhereASampleRunsOutOfFields) {
    TracesOnly();
    Graph->SetValuePosition(vpFullWidth);
    Graph->SetTraces({Trace1, Trace2, Trace3, Trace4, Trace5, Trace6});
    // Each sample is held eight times in a row; the columns read are those
    // of the fourth sample of the first and of the last group.
    const struct {
        const char* Name;
        std::vector<String> Groups;
        std::string First, Last;
    } cases[] = {
        // Four fields each: trace 5 finds none in the first sample, even
        // where later samples hold eight.
        {"four fields", {"30;50;70;90;", "30;50;70;90;", "30;50;70;90;", "10;20;30;40;50;60;70;80"},
         "0:K,14:Y,15:K,43:A,44:K,72:R,73:K,101:G,102:K", "0:K,87:Y,88:K,101:A,102:K,116:R,117:K,130:G,131:K"},
        // An empty sample: trace 1 up to the sample before it, nothing else.
        {"an empty sample", {"30;50", "30;50", "", "30;50"}, "0:K,101:G,102:K", "0:K"},
        // Fewer fields: trace 3 stops at the first sample lacking it; 1 and 2 are whole.
        {"fewer fields", {"30;50;70", "30;50", "30;50;70"}, "0:K,43:A,44:K,72:R,73:K,101:G,102:K",
         "0:K,72:R,73:K,101:G,102:K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Graph->LstValues()->Clear();
        for (const String& sample : c.Groups) Add(8, sample);
        Graph->Paint();
        const int last = static_cast<int>(c.Groups.size()) * 8 - 1;
        const auto column = [&](int Sample) {
            const int x = 35 + Sample * 386 / last;
            return Runs(145, [&](int y) { return At(x, 4 + y); }, kLegend);
        };
        EXPECT_EQ(column(3), c.First);
        EXPECT_EQ(column(last - 4), c.Last);
    }
}

// A shown pass in pixel mode ends just past the right edge; the samples
// beyond give their fields to hidden passes only, one per pass.
TEST_F(AGraphTest, HiddenPassesReadOnAcrossTheSamplesBeyondTheEdge) {
    TracesOnly();
    Graph->SetTraces({Trace1, Trace3});
    Add(388, "30;50;70");  // samples 0 .. 387: up to one past the edge
    Add(100, "99");        // one field: enough for the one hidden pass
    Graph->Paint();
    EXPECT_EQ(AreaRow(RowOf(70)), "0:A");
    EXPECT_EQ(AreaRow(RowOf(30)), "0:G");
    Graph->AddValues("", true);  // no field for the hidden pass: trace 3 is gone
    EXPECT_EQ(AreaRow(RowOf(70)), "0:K");
    EXPECT_EQ(AreaRow(RowOf(30)), "0:G");
}

TEST_F(AGraphTest, FullWidthSpreadsTheRangeFromEdgeToEdge) {
    TracesOnly();
    Graph->SetValuePosition(vpFullWidth);
    Add(1, "50");  // a single sample draws nothing
    Graph->Paint();
    EXPECT_EQ(Column(35), "0:W,1:s,3:-,4:K,149:W,150:s,168:-");
    Add(1, "30");  // two samples: both on the left edge, a vertical stroke
    Graph->Paint();
    EXPECT_EQ(Column(35).substr(0, 21), "0:W,1:s,3:-,4:K,76:G,");
    EXPECT_EQ(Runs(145, [&](int y) { return At(35, 4 + y); }, kLegend), "0:K,72:G,101:K");  // 76 .. 104
    EXPECT_EQ(AreaRow(105), "0:K");
    Add(1, "30");  // three: the third on the right edge
    Graph->Paint();
    EXPECT_EQ(AreaRow(105), "0:G");
    EXPECT_EQ(At(421, 105), clWhite);  // the end point is left out
}

TEST_F(AGraphTest, PixelModeDrawsOneSamplePerColumnUpToTheRightEdge) {
    TracesOnly();
    for (int i = 0; i < 500; ++i) Graph->AddValues(i < 387 ? "30" : "90", false);
    Graph->Paint();
    EXPECT_EQ(AreaRow(105), "0:G");  // samples 0 .. 386 at x = 35 .. 421
    EXPECT_EQ(AreaRow(RowOf(90)), "0:K");
    Graph->SetRangeUse(true);
    Graph->SetRangeStop(1000);
    Graph->SetRangeStart(300);  // samples 300 .. 499: 87 at 30, then 90
    EXPECT_EQ(AreaRow(105), "0:G,87:K");
    EXPECT_EQ(AreaRow(RowOf(90)), "0:K,87:G,199:K");
}

TEST_F(AGraphTest, ArrowsShowValuesOutsideTheScale) {
    TracesOnly();
    Graph->SetShowOver(true);
    Graph->SetValuePosition(vpFullWidth);
    const struct {
        const char* Samples;
        bool Over, Under;
    } cases[] = {
        {"100", false, false},    // on row 4: no flag
        {"100.5", false, false},  // less than a pixel above: still row 4
        {"101", true, false},
        {"0", false, true},       // the bottom row is outside the area
        {"0.7", false, false},
        {"-50;150", true, true},  // trace 2 counts too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Samples);
        Graph->LstValues()->Clear();
        Add(3, c.Samples);
        Graph->SetTraces({Trace1, Trace2});
        Graph->Paint();
        EXPECT_EQ(At(413, 10), c.Over ? clRed : clBlack);
        EXPECT_EQ(At(413, 15), c.Under ? clRed : clBlack);
    }
    Graph->SetTraces({Trace2});  // a hidden trace's points do not count
    Graph->LstValues()->Clear();
    Add(3, "150;50");
    Graph->Paint();
    EXPECT_EQ(At(413, 10), clBlack);
}

// The scale texts leave the brush silver, so the gaps of the dotted limit
// lines are silver too.
TEST_F(AGraphTest, LimitLinesLieStrictlyInsideTheArea) {
    Graph->SetGridType(gtNone);
    Graph->SetShowVertLimit(true);
    const struct {
        float Limit;
        int Row;  // -1: no line
    } cases[] = {{30, 105}, {80, 33}, {100, -1}, {0, -1}, {0.5f, -1}, {1, 147}, {99.5f, -1}, {99, 5}, {150, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Limit);
        Graph->SetVertMinLimit(c.Limit);
        Graph->SetVertMaxLimit(-10);
        for (int y = 4; y < 149; ++y) {
            const bool line = y == c.Row;
            EXPECT_EQ(At(35, y), line ? clRed : clBlack) << y;
            if (line) {
                EXPECT_EQ(AreaRow(y).substr(0, 12), "0:R,3:s,6:R,");
            }
        }
    }
}

TEST_F(AGraphTest, AZeroDivisionCountStopsThePictureAtThoseTexts) {
    Graph->SetGridType(gtNone);
    Graph->SetShowVertLimit(true);
    Graph->SetValuePosition(vpFullWidth);
    Add(3, "50");
    const TRect belowTheArea{0, 153, 425, 169};
    Graph->SetScaleText({stUseVMinMax, stLeft, stUseHMinMax, stBottom});
    Graph->SetHorzDiv(0);  // the first horizontal value fails: nothing from there on
    EXPECT_NE(InkBox(Shown(), TRect{0, 0, 35, 153}, clBlue), TRect{}) << "the vertical texts are drawn";
    EXPECT_EQ(InkBox(Shown(), belowTheArea, clBlue), TRect{});
    EXPECT_EQ(AreaRow(RowOf(30)), "0:K");  // no limit line
    EXPECT_EQ(AreaRow(RowOf(50)), "0:K");  // no trace

    Graph->SetScaleText({stUseVMinMax, stLeft, stBottom});  // HMin and HMax need no division
    EXPECT_NE(InkBox(Shown(), belowTheArea, clBlue), TRect{});
    EXPECT_EQ(AreaRow(RowOf(30)).substr(0, 6), "0:R,3:");
    EXPECT_EQ(AreaRow(RowOf(50)), "0:G");

    Graph->SetVertDiv(0);  // now the vertical texts fail, before HMin
    EXPECT_EQ(InkBox(Shown(), belowTheArea, clBlue), TRect{});
    EXPECT_EQ(AreaRow(RowOf(50)), "0:K");
}

TEST_F(AGraphTest, ANegativeRangeStartEndsThePictureBeforeTheTraces) {
    Graph->SetGridType(gtNone);
    Graph->SetValuePosition(vpFullWidth);
    Graph->SetRangeMarker(true);
    Add(3, "200");
    Graph->SetRangeUse(true);
    EXPECT_EQ(AreaRow(50), "0:R,1:K,100:R,101:K");  // markers at RangeStart and RangeStop
    EXPECT_EQ(At(413, 10), clRed);                   // over
    EXPECT_EQ(AreaRow(4), "0:R,1:G,100:R,101:G");
    Graph->SetRangeStart(-1);  // reading sample -1 fails: no trace, marker or arrow
    EXPECT_EQ(AreaRow(50), "0:K");
    EXPECT_EQ(AreaRow(4), "0:K");
    EXPECT_EQ(At(413, 10), clBlack);
}

// Reducing a column of many samples to a few strokes keeps every pixel.
TEST_F(AGraphTest, ManySamplesPerColumnDrawWhatOneLineEachWould) {
    TracesOnly();
    Graph->SetValuePosition(vpFullWidth);
    Graph->SetTraces({Trace2});
    std::uint32_t seed = 7;
    const auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    std::vector<double> values;
    for (int i = 0; i < 3000; ++i) {
        // Mostly small steps, some jumps, some values beyond the scale.
        const double last = values.empty() ? 50 : values.back();
        const double step = (static_cast<int>(next() % 61) - 30) / 10.0;
        values.push_back(next() % 50 == 0 ? next() % 1400 / 10.0 - 20 : last + step);
    }
    const auto expected = [&](int First, int Last) {
        Graph->LstValues()->Clear();
        Graph->Paint();
        TBitmap picture;
        picture.Assign(Form.BackBuffer());
        TCanvas* canvas = picture.Canvas();
        canvas->Pen()->SetColor(clRed);
        const int n = Last - First;
        for (int d = 0; d <= n; ++d) {
            const int x = 35 + (d < 2 ? 0 : d * 386 / n);
            const long double q = (100.0L - values[static_cast<std::size_t>(First + d)]) * 145 / 100;
            const int y = static_cast<int>(std::clamp(4 + std::trunc(q), 4.0L, 148.0L));
            if (d == 0) canvas->MoveTo(x, y);
            canvas->LineTo(x, y);
        }
        for (double v : values) Graph->AddValues("0;" + FloatToShortest(v), false);
        Graph->Paint();
        return Picture(picture, kLegend);
    };
    // The expected picture first: it paints the graph again.
    const std::string whole = expected(0, 2999);
    EXPECT_EQ(Picture(Shown(), kLegend), whole);
    Graph->SetRangeUse(true);
    Graph->SetRangeStop(2500);
    Graph->SetRangeStart(1000);
    const std::string part = expected(1000, 2500);
    EXPECT_EQ(Picture(Shown(), kLegend), part);
}

// Each row is the whole part of the scale's extended arithmetic, also for
// values whose row changes within a hair of them (every row's edge, one
// step of a double either side), on the scale's ends and far beyond it.
TEST_F(AGraphTest, RowsAreThoseOfTheExtendedArithmeticAtEveryRowsEdge) {
    TracesOnly();
    Graph->SetTraces({Trace1});
    std::vector<double> values;
    for (int k = -2; k <= 147; ++k) {
        const double edge = static_cast<double>(100.0L - k * 100.0L / 145);
        for (const double v : {std::nextafter(edge, -DBL_MAX), edge, std::nextafter(edge, DBL_MAX)}) values.push_back(v);
    }
    for (const double v : {0.0, -0.0, 100.0, DBL_MAX, -DBL_MAX, 1e-310, -1e-310, 1e30, -1e30, 5e-324})
        values.push_back(v);
    // The area shows 387 samples at a time.
    for (std::size_t first = 0; first < values.size(); first += 380) {
        const std::size_t count = std::min<std::size_t>(387, values.size() - first);
        Graph->LstValues()->Clear();
        Graph->Paint();
        TBitmap picture;
        picture.Assign(Form.BackBuffer());
        TCanvas* canvas = picture.Canvas();
        canvas->Pen()->SetColor(clLime);
        for (std::size_t d = 0; d < count; ++d) {
            const long double q = (100.0L - values[first + d]) * 145 / 100;
            const int y = static_cast<int>(std::clamp(4 + std::trunc(std::clamp(q, -1e12L, 1e12L)), 4.0L, 148.0L));
            if (d == 0) canvas->MoveTo(35 + static_cast<int>(d), y);
            canvas->LineTo(35 + static_cast<int>(d), y);
        }
        for (std::size_t d = 0; d < count; ++d) Graph->AddValues(FloatToShortest(values[first + d]), false);
        Graph->Paint();
        EXPECT_EQ(Picture(Shown(), kLegend), Picture(picture, kLegend)) << "from value " << first;
    }
}

// The frame and the area look as their rectangles drawn one over the other,
// wherever the margins put the area: inside, on the frame's edge, beyond
// it, reversed, or with no room at all.
TEST_F(AGraphTest, FrameAndAreaLookAsTheirRectanglesDrawnInTurn) {
    TracesOnly();
    struct {
        int Left, Top, Right, Bottom;
    } const margins[] = {{35, 4, 4, 20}, {0, 0, 0, 0}, {1, 1, 1, 1}, {-5, -3, -7, -2}, {300, 4, 200, 20},
                         {35, 100, 4, 100}, {212, 4, 213, 20}, {35, 4, 390, 20}};
    for (const TBorderType border : {btNone, btRaised, btLowered, btSingle})
        for (const auto& m : margins) {
            Graph->SetBorder(border);
            Graph->SetLeftMargin(m.Left);
            Graph->SetTopMargin(m.Top);
            Graph->SetRightMargin(m.Right);
            Graph->SetBottomMargin(m.Bottom);
            Graph->Paint();
            TBitmap expected;
            expected.SetSize(Graph->Width(), Graph->Height());
            TCanvas* c = expected.Canvas();
            const int w = Graph->Width(), h = Graph->Height();
            c->Pen()->SetColor(border == btSingle ? clBlack : Graph->BGColor());
            c->Brush()->SetColor(Graph->BGColor());
            c->Rectangle(0, 0, w, h);
            qxBase::DrawBorderEdge(c, Rect(0, 0, w, h), border);
            c->Pen()->SetColor(Graph->GraphColor());
            c->Brush()->SetColor(Graph->GraphColor());
            c->Rectangle(m.Left, m.Top, w - m.Right, h - m.Bottom);
            qxBase::DrawEdge3D(c, Rect(m.Left - 1, m.Top - 1, w - m.Right + 1, h - m.Bottom + 1), clGray, clWhite);
            TBitmap shown;
            shown.SetSize(w, h);
            shown.Canvas()->CopyRect(Rect(0, 0, w, h), Form.BackBuffer()->Canvas(), Rect(0, 0, w, h));
            EXPECT_TRUE(SamePixels(shown, expected)) << "margins " << m.Left << "," << m.Top << "," << m.Right << ","
                                                     << m.Bottom << ", border " << static_cast<int>(border);
        }
}

TEST_F(AGraphTest, ChangesMadeThroughTheListShowAtTheNextPaint) {
    TracesOnly();
    Graph->SetValuePosition(vpFullWidth);
    Add(3, "30");
    Graph->Paint();
    EXPECT_EQ(AreaRow(RowOf(30)), "0:G");
    Graph->LstValues()->SetStrings(2, "90");
    Graph->LstValues()->SetStrings(1, "90");
    Graph->Paint();
    EXPECT_EQ(AreaRow(RowOf(90)), "0:G");
    Graph->AddValues("90", true);  // after a change behind its back, AddValues too
    EXPECT_EQ(AreaRow(RowOf(30)), "0:G,1:K");  // the first two samples share the left edge
}

// Columns of many samples read their extremes from blocks kept through
// every change of the list: after each edit the graph looks as it does
// with the same samples loaded afresh.
TEST_F(AGraphTest, EditsOfTheSamplesShowAsTheSameSamplesLoadedAfresh) {
    TracesOnly();
    Graph->SetValuePosition(vpFullWidth);
    Graph->SetTraces({Trace1, Trace2, Trace3});
    Graph->SetMaxItems(60000);
    std::uint32_t seed = 11;
    const auto next = [&](int Range) { return static_cast<int>(((seed = seed * 1664525u + 1013904223u) >> 8) % Range); };
    const auto sample = [&] {
        return std::to_string(next(120) - 10) + ";" + std::to_string(next(100)) + (next(9) ? ";" + std::to_string(next(100)) : "");
    };
    for (int i = 0; i < 70000; ++i) Graph->AddValues(sample(), false);
    TStringList* values = Graph->LstValues();
    const std::function<void()> edits[] = {
        [&] { values->SetStrings(next(values->Count()), "300;-50;50"); },
        [&] { values->Insert(next(values->Count()), sample()); },
        [&] { values->Delete(next(values->Count())); },
        [&] { values->DeleteRange(next(values->Count() / 2), 700); },
        [&] { values->Delete(0); },
        [&] { Graph->AddValues(sample(), false); },
        [&] { Graph->SetMaxItems(values->Count() - 300); },
    };
    TBitmap edited;
    for (int round = 0; round < 3; ++round)
        for (const auto& edit : edits) {
            edit();
            Graph->Paint();
            edited.Assign(Form.BackBuffer());
            values->SetText(values->Text());
            Graph->Paint();
            ASSERT_TRUE(SamePixels(edited, *Form.BackBuffer())) << "round " << round;
        }
}

TEST_F(AGraphTest, SubDivisionTicksFollowTheirGridLines) {
    Graph->SetGridSubDiv(sdBoth);
    Graph->SetGridSubDivLen(5);
    Graph->SetGridStyle(TPenStyle::psSolid);
    Graph->SetGridType(gtNone);
    const auto column = [&](int X) { return Runs(145, [&](int y) { return At(X, 4 + y); }, kLegend); };
    EXPECT_EQ(AreaRow(148), "0:K");
    EXPECT_EQ(column(38), "0:K");
    Graph->SetGridType(gtHorizontal);  // ticks rising from the bottom edge only
    EXPECT_EQ(column(38), "0:K,140:g");  // 35 + 386 / 100, rows 144 .. 148
    EXPECT_EQ(AreaRow(10).substr(0, 16), "0:K,38:g,39:K,77");
    EXPECT_EQ(Runs(10, [&](int x) { return At(35 + x, 40); }, kLegend), "0:K");
    Graph->SetGridType(gtBoth);  // ticks along the left edge as well
    EXPECT_EQ(Runs(10, [&](int x) { return At(35 + x, 5); }, kLegend), "0:g,5:K");  // 4 + 145 / 100
}

// Half a billion divisions over an area reaching 2^31 pixels left of (or
// above) the picture: a grid line every four or five pixels, and as many
// ticks as columns (rows) in view, worked out without overflowing.
TEST_F(AGraphTest, SubDivisionTicksOfAHugeAreaFarOutOfViewFillWhatShows) {
    TracesOnly();
    Graph->SetGridStyle(TPenStyle::psSolid);
    Graph->SetGridSubDivLen(5);
    Graph->SetGridType(gtHorizontal);
    Graph->SetGridSubDiv(sdHorizontal);
    Graph->SetHorzDiv(500'000'000);
    Graph->SetLeftMargin(INT_MIN);
    EXPECT_EQ(AreaRow(146).substr(0, 4), "0:g") << AreaRow(146);  // the ticks, rows 144 .. 148
    const std::string lines = Row(100);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), 'g'), 98) << lines;  // (2^31 + 420) / 5 x 10^8 apart

    Graph->SetLeftMargin(35);
    Graph->SetGridType(gtVertical);
    Graph->SetGridSubDiv(sdVertical);
    Graph->SetVertDiv(500'000'000);
    Graph->SetTopMargin(INT_MIN);
    EXPECT_EQ(Column(37).substr(0, 8), "0:g,149:") << Column(37);  // the ticks, columns 35 .. 39
}

TEST_F(AGraphTest, AtDesignTimeEveryShownTraceHasAPreviewLine) {
    Graph->SetGridType(gtNone);
    Graph->SetTraces({Trace1, Trace3});
    Graph->SetDesigning(true);
    Graph->Paint();
    // Lines at T + n * (GH div 10) = 18 and 46, labels just above them.
    EXPECT_EQ(AreaRow(18), "0:G");
    EXPECT_EQ(AreaRow(46), "0:A");
    EXPECT_NE(InkBox(Shown(), TRect{40, 18 - TextSize("T").cy - 2, 200, 18}, clLime), TRect{});
    EXPECT_EQ(At(413, 10), clBlack);  // no arrows without samples
    Add(1);
    Graph->Paint();
    EXPECT_EQ(At(413, 10), clRed);
    EXPECT_EQ(At(413, 15), clRed);
}

TEST_F(AGraphTest, ThePositionMarkerIsInvertedOnTheScreenOnly) {
    Graph->SetValuePosition(vpFullWidth);
    Add(3, "50");
    Graph->Paint();
    TBitmap plain;
    plain.SetSize(425, 169);
    plain.Canvas()->CopyRect(Rect(0, 0, 425, 169), Form.BackBuffer()->Canvas(), Rect(0, 0, 425, 169));
    const auto inverted = [&](int X, int Y) {
        return static_cast<TColor>(~(static_cast<std::uint32_t>(plain.Canvas()->Pixels(X, Y)) ^ clRed) & 0xFFFFFF);
    };
    const auto marked = [&](int X) {  // the column inverted from row 4 to 148, nothing else changed
        for (int y = 0; y < 169; ++y)
            for (int x = 0; x < 425; ++x) {
                const bool line = x == X && y >= 4 && y < 149;
                if (At(x, y) != (line ? inverted(x, y) : plain.Canvas()->Pixels(x, y)))
                    return ::testing::AssertionFailure() << "at " << x << ", " << y;
            }
        return ::testing::AssertionSuccess();
    };
    Graph->DrawPositionMarker(422);  // past W - R
    Graph->DrawPositionMarker(34);   // left of the area
    EXPECT_TRUE(marked(-1));
    EXPECT_EQ(Graph->NewMarkerPos(), -1);
    Graph->DrawPositionMarker(421);
    EXPECT_TRUE(marked(421));
    Graph->DrawPositionMarker(200);  // moves
    EXPECT_TRUE(marked(200));
    EXPECT_EQ(Graph->MarkerPos(), 200);
    Graph->DrawPositionMarker(200);  // the same column again: still one line
    EXPECT_TRUE(marked(200));
    Graph->Paint();
    EXPECT_TRUE(marked(200));

    const String file = TempPath("graph.bmp");
    EXPECT_TRUE(Graph->SaveGraphToFile(true, file));
    TBitmap saved;
    saved.LoadFromFile(file);
    EXPECT_EQ(Picture(saved, kLegend), Picture(plain, kLegend));
    EXPECT_TRUE(marked(200));

    Graph->ClearMarker();
    EXPECT_TRUE(marked(-1));
    EXPECT_EQ(Graph->MarkerPos(), -1);
    EXPECT_EQ(Graph->NewMarkerPos(), 200);
    Graph->ClearMarker();
    EXPECT_TRUE(marked(-1));

    Graph->DrawPositionMarker(300);
    Graph->SetRangeStop(200);  // forgets the marker; its repaint leaves no line
    EXPECT_EQ(Graph->MarkerPos(), -1);
    EXPECT_EQ(Graph->NewMarkerPos(), -1);
    EXPECT_TRUE(marked(-1));
    Graph->DrawPositionMarker(300);
    Graph->SetBounds(0, 0, 425, 169);
    EXPECT_EQ(Graph->MarkerPos(), -1);
}

TEST_F(AGraphTest, BlackAndWhitePicturesGoToFilesAndTheClipboard) {
    Graph->SetValuePosition(vpFullWidth);
    Graph->SetShowVertLimit(true);
    Graph->SetVertLimitColor(clNavy);
    Graph->SetRangeMarker(true);
    Graph->SetRangeStop(300);
    Graph->SetRangeStart(200);
    Graph->SetMarkerColor(clFuchsia);
    Add(3, "120;50");
    const String file = TempPath("bw.bmp");
    EXPECT_EQ(Messages([&] { EXPECT_TRUE(Graph->SaveGraphToFile(false, file)); }), "");
    TBitmap bw;
    bw.LoadFromFile(file);
    ASSERT_EQ(bw.Width(), 425);
    ASSERT_EQ(bw.Height(), 169);
    const auto column = [&](const TBitmap& Bitmap, int X) {
        return Runs(169, [&](int y) { return Bitmap.Canvas()->Pixels(X, y); }, kLegend);
    };
    // White control and area, black outlines, grid, trace and arrow; no 3D lines.
    EXPECT_EQ(column(bw, 0), "0:K");
    const auto starts = [](const std::string& Text, const std::string& Start) { return Text.substr(0, Start.size()); };
    EXPECT_EQ(starts(column(bw, 34), "0:K,1:W,158"), "0:K,1:W,158");  // no sunken edge; then a text
    // Grid rows, the over arrow, trace 2 at 50 and the limit lines at 80 and 30.
    const std::string grid =
        "0:K,1:W,4:K,5:W,8:K,13:W,18:K,19:W,33:N,34:W,47:K,48:W,62:K,63:W,76:K,77:W,91:K,92:W,105:N,106:W,"
        "120:K,121:W,134:K,135:W,148:K,149:W,";
    EXPECT_EQ(starts(column(bw, 413), grid), grid);
    EXPECT_EQ(column(bw, 235), "0:K,1:W,4:F,149:W,168:K");  // range marker
    EXPECT_NE(InkBox(bw, TRect{0, 0, 33, 149}, clBlack), TRect{});  // texts
    EXPECT_EQ(InkBox(bw, TRect{1, 1, 424, 168}, clBlue), TRect{});
    // The screen stays in colour.
    EXPECT_EQ(Column(0), "0:W");
    EXPECT_EQ(At(413, 10), clRed);

    Clipboard()->Clear();
    EXPECT_TRUE(Graph->CopyGraphToClipboard(false));
    ASSERT_TRUE(Clipboard()->HasPicture());
    EXPECT_EQ(Picture(*Clipboard()->Picture(), kLegend), Picture(bw, kLegend));
}

TEST_F(AGraphTest, APictureThatCannotBeDrawnOrWrittenIsReported) {
    Add(3);
    const String file = TempPath("none.bmp");
    fs::remove(file);
    Graph->SetVertDiv(0);  // the vertical texts fail
    Graph->Paints = 0;
    EXPECT_EQ(Messages([&] { EXPECT_FALSE(Graph->SaveGraphToFile(true, file)); }),
              "message Can't save graph to file !\n");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(Graph->Paints, 1);

    Clipboard()->Clear();
    EXPECT_EQ(Messages([&] { EXPECT_FALSE(Graph->CopyGraphToClipboard(true)); }),
              "message Can't copy graph to clipboard !\n");
    EXPECT_FALSE(Clipboard()->HasPicture());
    EXPECT_EQ(Graph->Paints, 2);

    Graph->SetVertDiv(5);
    for (const String& name : {TempPath("missing") + "/graph.bmp", fs::path(TempPath("x")).parent_path().string()}) {
        EXPECT_EQ(Messages([&] { EXPECT_FALSE(Graph->SaveGraphToFile(true, name)); }),
                  "message Can't save graph to file !\n")
            << name;
    }
}
