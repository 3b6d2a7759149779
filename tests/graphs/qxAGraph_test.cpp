#include "graphs/qxAGraph.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ControlProbe.hpp"
#include "TestSupport.hpp"
#include "package/qxGlowpanelReg.hpp"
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

// The demo's graph (425 x 169, margins 35, 4, 4, 20: the area is 386 x 145)
// on a shown form, counting its paints.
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

    TTestForm Form{450, 200};
    TCounted<TqxAGraph>* Graph;
};

}  // namespace

TEST(AGraphRegistration, EveryPublishedPropertyStartsAtItsDefault) {
    RegisterGlowpanelClasses();
    TForm form(nullptr);
    auto* graph = new TqxAGraph(&form);
    graph->SetName("G");
    EXPECT_EQ(graph->Width(), 433);
    EXPECT_EQ(graph->Height(), 305);
    const std::pair<const char*, const char*> defaults[] = {
        {"GridType", "gtBoth"},
        {"GridSubDiv", "sdNone"},
        {"GridSubDivLen", "3"},
        {"ValuePosition", "vpPixels"},
        {"BGColor", "clSilver"},
        {"CTL3D", "True"},
        {"ShowOver", "True"},
        {"Border", "btRaised"},
        {"GraphColor", "clBlack"},
        {"GridStyle", "psDot"},
        {"GridColor", "clGreen"},
        {"Trace1Color", "clLime"},
        {"Trace2Color", "clRed"},
        {"Trace3Color", "clAqua"},
        {"Trace4Color", "clYellow"},
        {"Trace5Color", "clFuchsia"},
        {"Trace6Color", "clBlue"},
        {"Trace7Color", "clGreen"},
        {"Trace8Color", "clSilver"},
        {"LeftMargin", "45"},
        {"RightMargin", "4"},
        {"TopMargin", "4"},
        {"BottomMargin", "20"},
        {"HorzMinVal", "0"},
        {"HorzMaxVal", "100"},
        {"HorzMinText", "'HMin'"},
        {"HorzMaxText", "'HMax'"},
        {"HorzUnit", "''"},
        {"HorzDiv", "10"},
        {"HorzDecNum", "0"},
        {"ShowVertLimit", "False"},
        {"VertLimitColor", "clRed"},
        {"VertMinLimit", "30"},
        {"VertMaxLimit", "80"},
        {"VertMinVal", "0"},
        {"VertMaxVal", "100"},
        {"VertMinText", "'VMin'"},
        {"VertMaxText", "'VMax'"},
        {"VertUnit", "''"},
        {"VertDecNum", "1"},
        {"VertDiv", "10"},
        {"ScaleText", "[stUseVMinMax, stLeft, stBottom]"},
        {"Traces", "[Trace1, Trace2, Trace3, Trace4]"},
        {"TextColor", "clBlue"},
        {"TextSize", "8"},
        {"RangeUse", "False"},
        {"RangeAutoMove", "False"},
        {"RangeMarker", "False"},
        {"RangeStart", "0"},
        {"RangeStop", "100"},
        {"MarkerColor", "clRed"},
        {"MaxItems", "0"},
        {"LstValues.Count", "0"},
    };
    for (const auto& [name, text] : defaults)
        EXPECT_EQ(streaming::FormatValue(streaming::GetProperty(&form, String("G.") + name)), text) << name;
    EXPECT_EQ(graph->MarkerPos(), -1);
    EXPECT_EQ(graph->NewMarkerPos(), -1);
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
