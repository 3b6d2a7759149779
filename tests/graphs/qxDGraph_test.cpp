/*
 * Tests the digital trace graph by painting it on a test form and comparing pixels, texts and
 * repaint counts with values worked out from its margins, bands and samples. One fixture sets up a
 * full-size graph and checks coordinates, the other a 14 x 12 graph whose whole picture is
 * compared as rows of characters. Random layouts and samples are checked against a plain reference
 * that draws the traces sample by sample over the picture of an empty graph. The rest covers the
 * sample list and its limit, saving to a bitmap file, and access by name through streaming.
 * Samples added without a repaint reach the form only at the next Paint, so the order of change,
 * paint and comparison matters.
 */
#include "graphs/qxDGraph.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <set>

#include "ControlProbe.hpp"
#include "Generator.hpp"
#include "TestSupport.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/streaming/Reader.hpp"
#include "platform/streaming/Registry.hpp"

using namespace qxDGraph;

namespace {

// s silver, . black, # aqua, + green, W white, - grey.
const std::vector<std::pair<TColor, char>> kLegend = {{clSilver, 's'}, {clBlack, '.'}, {clAqua, '#'},
                                                      {clGreen, '+'},  {clWhite, 'W'}, {clGray, '-'}};

// The demo's graph (425 x 169, L 35, R 4, T 4, B 4: GW 386, GH 161; eight
// bands of 20.125 pixels) at the form's origin.
class DemoGraphTest : public ::testing::Test {
protected:
    // Form is declared before Graph and is therefore complete when the control is created on it
    // and placed. The TCounted wrapper supplies the Paints counter that many tests read.
    DemoGraphTest() : Graph(Form.Place(new TCounted<TqxDGraph>(&Form))) {
        Graph->SetBounds(0, 0, 425, 169);
        Graph->SetNumTraces(8);
        Graph->SetTraceLabels("D0;D1;D2;D3;D4;D5;D6;D7");
        Graph->SetValuePosition(vpFullWidth);
        Graph->SetLeftMargin(35);
        // The setters above repaint on a change and would otherwise be counted, so tests start
        // from zero here.
        Graph->Paints = 0;
    }
    // This is the back buffer of the whole form. The graph sits at the form's origin, so the
    // control's coordinates can be used on it unchanged.
    const TBitmap& Shown() const { return *Form.BackBuffer(); }
    // The x of every aqua pixel of row Y inside the control.
    std::set<int> AquaColumns(int Y) const {
        // On a row between a trace's high and low level only its vertical edges are aqua, so the
        // set then holds exactly the edge positions. Being a set, it also hides how often a column
        // was drawn.
        std::set<int> columns;
        for (int x = 0; x < Graph->Width(); ++x)
            if (Shown().Canvas()->Pixels(x, Y) == clAqua) columns.insert(x);
        return columns;
    }
    // Whether the picture holds Text at (X, Y) as the graph writes it: Arial
    // in TextColor and TextSize on an opaque box of BGColor.
    ::testing::AssertionResult ShowsText(int X, int Y, const String& Text) const {
        // The bitmap starts at 1 x 1 only to have a canvas for measuring. Its final size depends
        // on the extent of the text in the font set below, so the font has to come first.
        TBitmap expected;
        expected.SetSize(1, 1);
        TCanvas* canvas = expected.Canvas();
        canvas->Font()->SetName("Arial");
        canvas->Font()->SetSize(Graph->TextSize());
        canvas->Font()->SetColor(Graph->TextColor());
        canvas->Brush()->SetColor(Graph->BGColor());
        const TSize size = canvas->TextExtent(Text);
        expected.SetSize(size.cx, size.cy);
        canvas->TextOut(0, 0, Text);
        // The whole box is compared, background included, so the right glyphs on a wrong colour or
        // shifted by one pixel fail too. The first differing pixel ends the search and is named in
        // the message.
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                if (!PixelIs(Shown(), X + x, Y + y, canvas->Pixels(x, y)))
                    return ::testing::AssertionFailure() << "\"" << Text << "\" is not drawn at (" << X << ", " << Y
                                                         << "): pixel (" << X + x << ", " << Y + y << ") differs";
        return ::testing::AssertionSuccess();
    }
    // Measures in Arial like ShowsText, but with a size given by the caller instead of the graph's
    // own. Positions computed from it are right only while the graph's TextSize equals Size, which
    // is 8 unless passed.
    static TSize Extent(const String& Text, int Size = 8) {
        TBitmap bitmap;
        bitmap.Canvas()->Font()->SetName("Arial");
        bitmap.Canvas()->Font()->SetSize(Size);
        return bitmap.Canvas()->TextExtent(Text);
    }
    // Passes false for the repaint, so filling the graph leaves Paints and the picture as they
    // were.
    void AddAll(std::initializer_list<const char*> Samples) {
        for (const char* sample : Samples) Graph->AddValues(sample, false);
    }

    // Must stay above Graph: members are built in the order of declaration, and the constructor
    // creates the control on this form.
    TTestForm Form{450, 200};
    TCounted<TqxDGraph>* Graph;
};

// 64 samples that change every level at every sample: each edge lies two
// pixels left of x = 35 + trunc(386 col / 63), the newest at 421.
TEST_F(DemoGraphTest, DrawsTheWorkedExample) {
    // Even samples are low and odd ones high in all eight traces, so each trace has the same edge
    // columns and a single expected set serves several rows.
    for (int col = 0; col < 64; ++col) Graph->AddValues(col % 2 ? "11111111" : "00000000", false);
    Graph->Paint();
    // The separators between the bands lie at 4 + trunc(20.125 n). For n = 1 that is 24, for n = 4
    // it is trunc(84.5) = 84, and for n = 7 trunc(144.875) = 144. The rows just above and below
    // must stay black, which pins the line to one pixel.
    for (int y : {24, 44, 64, 84, 104, 124, 144}) {
        ExpectPixel(Shown(), 40, y, clGreen);
        ExpectPixel(Shown(), 40, y - 1, clBlack);
        ExpectPixel(Shown(), 40, y + 1, clBlack);
    }
    // The first sample is low and the second high at the same x, so there is already an edge at 35
    // - 2 = 33.
    std::set<int> edges{33};  // samples 0 and 1 both lie on x = 35
    // Integer division truncates as the drawing does. Sample 2 gives 386 * 2 / 63 = 12 and so 35 +
    // 12 - 2 = 45, sample 3 gives 18 and so 51.
    for (int col = 2; col < 64; ++col) edges.insert(35 + 386 * col / 63 - 2);
    EXPECT_EQ(*edges.rbegin(), 419);
    // Rows 14, 34 and 154 cross bands 1, 2 and 8 between their two levels, where no horizontal
    // stroke can add columns to the set.
    for (int y : {14, 34, 154}) EXPECT_EQ(AquaColumns(y), edges) << "row " << y;
    // Sample 1 is high up to sample 2's edge at 45, sample 2 low up to 51.
    for (auto [high, low] : {std::pair{10, 18}, {30, 38}, {150, 159}}) {
        // A stretch at one level is checked together with a black pixel at the other level. This
        // shows that the trace really leaves a level at the edge and does not draw both.
        ExpectFilled(Shown(), Rect(34, high, 45, high + 1), clAqua);
        ExpectPixel(Shown(), 47, high, clBlack);
        ExpectFilled(Shown(), Rect(46, low, 51, low + 1), clAqua);
        ExpectPixel(Shown(), 40, low, clBlack);
    }
}

// One set of labels, and for chosen bands the text expected there. Shown need not name all bands,
// only those the case is about.
struct LabelCase {
    const char* Name;
    const char* Labels;
    int Traces;
    TScaleText Sides;
    std::vector<std::pair<int, const char*>> Shown;  // band, label
};

// GoogleTest finds this overload by the argument's type and prints the case's name in its
// messages, where it would otherwise dump the bytes of the struct. The other case types below have
// one for the same reason.
void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.Name; }

// Joins the fixture with GoogleTest's parameter interface, so the cases start from the demo's
// layout and change only what they need.
class DGraphLabelTest : public DemoGraphTest, public ::testing::WithParamInterface<LabelCase> {};

// With room on both sides (L 60, GW 335), a label is centred on its band:
// y = T + trunc(GH / N n - GH / 2N - (TH div 2)).
TEST_P(DGraphLabelTest, LabelsEachBand) {
    // There is no Paint call in this test: the setters repaint on their own, so the form shows the
    // last setting by the time the texts are compared.
    const LabelCase& c = GetParam();
    Graph->SetLeftMargin(60);
    Graph->SetRightMargin(30);
    Graph->SetTraceLabels(c.Labels);
    Graph->SetNumTraces(static_cast<std::uint16_t>(c.Traces));
    Graph->SetScaleText(c.Sides);
    for (auto [band, label] : c.Shown) {
        const TSize size = Extent(label);
        const long double height = 161.0L / c.Traces;
        // The cast truncates the sum inside it, while the text height is halved first in integers.
        // For band 1 of 8 and a text 14 high this is 4 + trunc(20.125 - 10.0625 - 7) = 4 + 3 = 7.
        const int y = 4 + static_cast<int>(height * band - 161.0L / (2 * c.Traces) - size.cy / 2);
        // Left labels are aligned to the right and end 4 pixels before the area, so their start
        // depends on the text's width. Right labels start 4 pixels after the area, at 399,
        // whatever their width.
        if (c.Sides.Contains(stLeft)) {
            EXPECT_TRUE(ShowsText(60 - 4 - size.cx, y, label)) << "band " << band;
        }
        if (c.Sides.Contains(stRight)) {
            EXPECT_TRUE(ShowsText(60 + 335 + 4, y, label)) << "band " << band;
        }
    }
}

// The cases fix how the label string is split at semicolons. A band whose part is empty or absent
// shows "Trace n" with its own number, counted from 1. So "A;;C" gives A, Trace 2, C, and the
// empty part behind the last separator in "A;B;" counts as absent.
INSTANTIATE_TEST_SUITE_P(
    Labels, DGraphLabelTest,
    ::testing::Values(LabelCase{"EightLabels", "D0;D1;D2;D3;D4;D5;D6;D7", 8, {stLeft}, {{1, "D0"}, {8, "D7"}}},
                      LabelCase{"TenBands", "D0;D1;D2;D3;D4;D5;D6;D7", 10, {stLeft},
                                {{8, "D7"}, {9, "Trace 9"}, {10, "Trace 10"}}},
                      LabelCase{"NoLabels", "", 3, {stLeft}, {{1, "Trace 1"}, {3, "Trace 3"}}},
                      LabelCase{"EmptySecondLabel", "A;;C", 3, {stLeft}, {{1, "A"}, {2, "Trace 2"}, {3, "C"}}},
                      LabelCase{"TrailingSeparator", "A;B;", 3, {stLeft}, {{2, "B"}, {3, "Trace 3"}}},
                      LabelCase{"BothSides", "A;B", 2, {stLeft, stRight}, {{1, "A"}, {2, "B"}}}));

TEST_F(DemoGraphTest, DrawsNoLabelsWithoutASideForThem) {
    // An empty set means no side at all. The left margin keeps its width of 35, so the place where
    // labels would stand remains and must be plain background.
    Graph->SetScaleText({});
    // The rectangle keeps clear of the control's rim and of the edge around the area, so only the
    // label space is compared.
    ExpectFilled(Shown(), Rect(2, 2, 33, 167), clSilver);
}

// A time scale and the texts expected along it, from the left end to the right. There is one text
// more than divisions, because both ends are written.
struct ScaleCase {
    const char* Name;
    float Min, Max;
    int Div, Decimals;
    const char* Unit;
    std::vector<const char*> Texts;  // i = 0 ... Div
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.Name; }

// Uses the same pairing of fixture and parameter interface as the label tests.
class DGraphScaleTest : public DemoGraphTest, public ::testing::WithParamInterface<ScaleCase> {};

// Room above and below for the scale (T 24, B 24: GH 121); the end values
// carry no unit, the first starts at L - 2, the last ends at L + GW.
TEST_P(DGraphScaleTest, WritesTheTimeScaleAboveAndBelow) {
    const ScaleCase& c = GetParam();
    Graph->SetTopMargin(24);
    Graph->SetBottomMargin(24);
    Graph->SetScaleText({stTop, stBottom});
    Graph->SetHorzMinVal(c.Min);
    Graph->SetHorzMaxVal(c.Max);
    Graph->SetHorzUnit(c.Unit);
    Graph->SetHorzDecNum(c.Decimals);
    Graph->SetHorzDiv(c.Div);
    // This must be a fatal check, because the loop below indexes Texts up to Div and would read
    // past its end if a case listed too few.
    ASSERT_EQ(c.Texts.size(), static_cast<std::size_t>(c.Div) + 1);
    for (int i = 0; i <= c.Div; ++i) {
        const TSize size = Extent(c.Texts[i]);
        // Inner values are centred on their division line. With four divisions, i = 1 has its
        // centre at 35 + 96 = 131. The two end values are placed differently by the lines that
        // follow, so that they stay near the area's own ends.
        int x = 35 + 386 * i / c.Div - size.cx / 2;
        if (i == 0) x = 33;
        if (i == c.Div) x = 35 + 386 - size.cx;
        // Above, the text's bottom edge keeps 4 pixels from the area, so the height is subtracted.
        // Below, the text's top starts 4 pixels after the area's end, at 149.
        EXPECT_TRUE(ShowsText(x, 24 - 4 - size.cy, c.Texts[i])) << "above, i = " << i;
        EXPECT_TRUE(ShowsText(x, 24 + 121 + 4, c.Texts[i])) << "below, i = " << i;
    }
}

// Inner values are min + (max - min) i / Div with the unit appended as given, so " s" brings its
// own blank. A negative number of decimals acts like none, and 1.5 then becomes "2". With a single
// division there are only the two ends, and equal limits give the same text twice.
INSTANTIATE_TEST_SUITE_P(
    Scales, DGraphScaleTest,
    ::testing::Values(ScaleCase{"Default", 0, 100, 4, 0, "ms", {"0", "25ms", "50ms", "75ms", "100"}},
                      // -0.375 and 0.875 are ties: they go away from zero.
                      ScaleCase{"Decimals", -1, 1.5, 4, 2, " s", {"-1.00", "-0.38 s", "0.25 s", "0.88 s", "1.50"}},
                      ScaleCase{"NegativeDecimals", 0, 3, 2, -1, "", {"0", "2", "3"}},
                      ScaleCase{"OneDivision", 5, 5, 1, 1, "ms", {"5.0", "5.0"}}));

// The tiny graph: 14 x 12, L 3, R 1, T 1, B 1 (GW 10, GH 10), two bands with
// Spacing 2: trace 1 between y 2 and 5, trace 2 between 7 and 10. No frame
// edge, no sunken edge, no grid, no texts; RightOffset 1.
class TinyGraphTest : public ::testing::Test {
protected:
    // The layout is small enough for a whole picture to be written out by hand. The setters switch
    // off the parts that would cover the traces, and single picture cases switch them on again.
    TinyGraphTest() : Graph(Form.Place(new TqxDGraph(&Form))) {
        Graph->SetBounds(0, 0, 14, 12);
        Graph->SetLeftMargin(3);
        Graph->SetRightMargin(1);
        Graph->SetTopMargin(1);
        Graph->SetBottomMargin(1);
        Graph->SetNumTraces(2);
        Graph->SetSpacing(2);
        Graph->SetGridType(gtNone);
        Graph->SetCTL3D(false);
        Graph->SetBorder(btNone);
        Graph->SetScaleText({});
        // With an offset of 1 the traces start one pixel left of the area, inside the margin,
        // where the pictures can show it.
        Graph->SetRightOffset(1);
    }
    // Gives the graph's pixels as text, one character per pixel by kLegend and a newline after
    // each row, so a mismatch can be read directly in the failure output.
    std::string Look() const { return Form.PictureOf(Graph, kLegend); }

    TTestForm Form{20, 20};
    TqxDGraph* Graph;
};

// Samples are given oldest first, and in each string character n is the level of trace n. Setup
// may be null, and the case then uses the fixture's layout as it is.
struct PictureCase {
    const char* Name;
    std::vector<const char*> Samples;
    std::function<void(TqxDGraph&)> Setup;
    const char* Picture;
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.Name; }

class DGraphPictureTest : public TinyGraphTest, public ::testing::WithParamInterface<PictureCase> {};

// The samples go in before Setup changes the layout. Settings must therefore act on samples
// already held and not only on those added later.
TEST_P(DGraphPictureTest, DrawsTheTraces) {
    const PictureCase& c = GetParam();
    for (const char* sample : c.Samples) Graph->AddValues(sample, false);
    // Calling an empty std::function throws, so cases without a Setup have to be skipped here.
    if (c.Setup) c.Setup(*Graph);
    // Needed because the samples were added without a repaint, and a case without Setup has
    // nothing else that paints.
    Graph->Paint();
    EXPECT_EQ(Look(), c.Picture);
}

// A line leaves out its last pixel, which explains the shapes. In "Pixels", trace 1 reads 1, 0, 0,
// 1. The pen starts at (3, 2) and goes to (2, 5) as if the trace had been low before, which gives
// the slanted first stroke. It climbs at x = 2 to row 2, runs to x = 3, falls to row 5, and runs
// to x = 5 to climb again. In "Grid", the separator is at y = 1 + 5 = 6 and the division line at x
// = 3 + 5 = 8.
INSTANTIATE_TEST_SUITE_P(
    Pictures, DGraphPictureTest,
    ::testing::Values(
        PictureCase{"NoSamples", {}, nullptr,
                    "ssssssssssssss\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "ssssssssssssss\n"},
        // Column col at x = 3 + col, its edge at 2 + col.
        PictureCase{"Pixels", {"10", "01", "01", "11"}, nullptr,
                    "ssssssssssssss\n"
                    "sss..........s\n"
                    "ss##.........s\n"
                    "ss##.#.......s\n"
                    "ss##.#.......s\n"
                    "ss####.......s\n"
                    "sss..........s\n"
                    "sss##........s\n"
                    "sss#.........s\n"
                    "sss#.........s\n"
                    "ss##.........s\n"
                    "ssssssssssssss\n"},
        PictureCase{"RightOffsetZero", {"10", "01", "01", "11"}, [](TqxDGraph& g) { g.SetRightOffset(0); },
                    "ssssssssssssss\n"
                    "sss..........s\n"
                    "sss##........s\n"
                    "sss##.#......s\n"
                    "sss##.#......s\n"
                    "sss####......s\n"
                    "sss..........s\n"
                    "sss.##.......s\n"
                    "sss.#........s\n"
                    "sss.#........s\n"
                    "sss##........s\n"
                    "ssssssssssssss\n"},
        // Trace 1 ends at the "x", trace 2 where the sample is too short.
        PictureCase{"ForeignAndShortSamples", {"11", "x1", "01", "1"}, nullptr,
                    "ssssssssssssss\n"
                    "sss..........s\n"
                    "sss#.........s\n"
                    "ss##.........s\n"
                    "ss#..........s\n"
                    "ss#..........s\n"
                    "sss..........s\n"
                    "ss##.........s\n"
                    "ss##.........s\n"
                    "ss#..........s\n"
                    "ss#..........s\n"
                    "ssssssssssssss\n"},
        // Columns 0 to 10 (x up to L + GW) are drawn; samples 11 and 12 would
        // reach x 12 and the margin.
        PictureCase{"PixelsStopPastTheWidth",
                    {"10", "10", "10", "10", "10", "10", "10", "10", "10", "10", "10", "10", "10"},
                    nullptr,
                    "ssssssssssssss\n"
                    "sss..........s\n"
                    "ss##########.s\n"
                    "ss##.........s\n"
                    "ss#..........s\n"
                    "ss#..........s\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "ss##########.s\n"
                    "ssssssssssssss\n"},
        // One sample: only the stroke left of L.
        PictureCase{"FullWidthOneSample", {"10"}, [](TqxDGraph& g) { g.SetValuePosition(vpFullWidth); },
                    "ssssssssssssss\n"
                    "sss..........s\n"
                    "sss#.........s\n"
                    "ss##.........s\n"
                    "ss#..........s\n"
                    "ss#..........s\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "sss#.........s\n"
                    "ssssssssssssss\n"},
        // Two samples: both on x = L.
        PictureCase{"FullWidthTwoSamples", {"01", "10"}, [](TqxDGraph& g) { g.SetValuePosition(vpFullWidth); },
                    "ssssssssssssss\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "ss#..........s\n"
                    "ss#..........s\n"
                    "ss##.........s\n"
                    "sss..........s\n"
                    "ss##.........s\n"
                    "ss##.........s\n"
                    "ss#..........s\n"
                    "ss#..........s\n"
                    "ssssssssssssss\n"},
        // All low: flat lines from L - 1 up to L + GW - 1 (excluded).
        PictureCase{"FullWidthAllLow", {"00", "00", "00", "00", "00"},
                    [](TqxDGraph& g) { g.SetValuePosition(vpFullWidth); },
                    "ssssssssssssss\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "ss##########.s\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "ss##########.s\n"
                    "ssssssssssssss\n"},
        PictureCase{"Grid", {}, [](TqxDGraph& g) { g.SetGridType(gtBoth), g.SetHorzDiv(2); },
                    "ssssssssssssss\n"
                    "sss.....+....s\n"
                    "sss.....+....s\n"
                    "sss.....+....s\n"
                    "sss.....+....s\n"
                    "sss.....+....s\n"
                    "sss++++++++++s\n"
                    "sss.....+....s\n"
                    "sss.....+....s\n"
                    "sss.....+....s\n"
                    "sss.....+....s\n"
                    "ssssssssssssss\n"},
        // More divisions than columns: a line on every column, drawn once each.
        PictureCase{"GridOfTheMostDivisions", {}, [](TqxDGraph& g) { g.SetGridType(gtBoth), g.SetHorzDiv(INT32_MAX); },
                    "ssssssssssssss\n"
                    "sss++++++++++s\n"
                    "sss++++++++++s\n"
                    "sss++++++++++s\n"
                    "sss++++++++++s\n"
                    "sss++++++++++s\n"
                    "sss++++++++++s\n"
                    "sss++++++++++s\n"
                    "sss++++++++++s\n"
                    "sss++++++++++s\n"
                    "sss++++++++++s\n"
                    "ssssssssssssss\n"},
        // Divisions far left of the picture: only those in view are walked.
        PictureCase{"GridOfTenMillionDivisionsReachingFarLeft", {},
                    [](TqxDGraph& g) {
                        // The area is 10,000,013 pixels wide for 10,000,000 divisions, so lines
                        // lie slightly more than one pixel apart. The last inner line, number
                        // 9,999,999, falls on x = 11 and the end of the area on 13, which is why
                        // column 12 stays black.
                        g.SetGridType(gtBoth), g.SetHorzDiv(10'000'000), g.SetLeftMargin(-10'000'000);
                        // A top margin of 5 leaves six rows for two bands of 3, and the separator
                        // moves to y = 5 + 3 = 8.
                        g.SetScaleText({stTop}), g.SetTopMargin(5);
                    },
                    "ssssssssssssss\n"
                    "ssssssssssssss\n"
                    "ssssssssssssss\n"
                    "ssssssssssssss\n"
                    "ssssssssssssss\n"
                    "++++++++++++.s\n"
                    "++++++++++++.s\n"
                    "++++++++++++.s\n"
                    "+++++++++++++s\n"
                    "++++++++++++.s\n"
                    "++++++++++++.s\n"
                    "ssssssssssssss\n"},
        PictureCase{"PreviewOfTenMillionDivisionsReachingFarLeft", {},
                    [](TqxDGraph& g) { g.SetHorzDiv(9'999'999), g.SetLeftMargin(-10'000'000), g.SetDesigning(true); },
                    "ssssssssssssss\n"
                    ".............s\n"
                    "############.s\n"
                    "############.s\n"
                    "############.s\n"
                    "#############s\n"
                    ".............s\n"
                    "############.s\n"
                    "############.s\n"
                    "############.s\n"
                    "#############s\n"
                    "ssssssssssssss\n"},
        // The wave's edges left and right of the picture join it by lines across.
        PictureCase{"PreviewOfFewDivisionsPartlyInView", {},
                    [](TqxDGraph& g) { g.SetHorzDiv(7), g.SetLeftMargin(-20), g.SetRightMargin(-30), g.SetDesigning(true); },
                    "ssssssssssssss\n"
                    "..............\n"
                    ".......#######\n"
                    ".......#......\n"
                    ".......#......\n"
                    "########......\n"
                    "..............\n"
                    ".......#######\n"
                    ".......#......\n"
                    ".......#......\n"
                    "########......\n"
                    "ssssssssssssss\n"},
        PictureCase{"PreviewOfTwoDivisionsAcrossThePicture", {},
                    [](TqxDGraph& g) { g.SetHorzDiv(2), g.SetLeftMargin(-20), g.SetRightMargin(-20), g.SetDesigning(true); },
                    "ssssssssssssss\n"
                    "..............\n"
                    ".......#######\n"
                    ".......#......\n"
                    ".......#......\n"
                    "########......\n"
                    "..............\n"
                    ".......#######\n"
                    ".......#......\n"
                    ".......#......\n"
                    "########......\n"
                    "ssssssssssssss\n"},
        PictureCase{"GridAndPreviewOfTheMostDivisionsFromTheLeftEnd", {},
                    [](TqxDGraph& g) {
                        // Here the area's width is 14 + 2,147,483,648 - 1 = 2,147,483,661, which
                        // is more than a 32-bit int holds. The positions come out right only if
                        // they are worked out in a wider type and cut to the view afterwards.
                        g.SetGridType(gtBoth), g.SetHorzDiv(INT32_MAX), g.SetLeftMargin(INT32_MIN);
                        g.SetScaleText({stTop}), g.SetDesigning(true);
                    },
                    "ssssssssssssss\n"
                    "++++++++++++.s\n"
                    "############.s\n"
                    "############.s\n"
                    "############.s\n"
                    "#############s\n"
                    "+++++++++++++s\n"
                    "############.s\n"
                    "############.s\n"
                    "############.s\n"
                    "#############s\n"
                    "ssssssssssssss\n"},
        // One band has no separator, and a negative division count draws no grid line.
        PictureCase{"OneTrace", {"1"}, [](TqxDGraph& g) { g.SetGridType(gtBoth), g.SetHorzDiv(-1), g.SetNumTraces(1); },
                    "ssssssssssssss\n"
                    "sss..........s\n"
                    "sss#.........s\n"
                    "ss##.........s\n"
                    "ss##.........s\n"
                    "ss##.........s\n"
                    "ss#..........s\n"
                    "ss#..........s\n"
                    "ss#..........s\n"
                    "ss#..........s\n"
                    "ss#..........s\n"
                    "ssssssssssssss\n"},
        PictureCase{"NoTraces", {"11", "00"},
                    [](TqxDGraph& g) {
                        // With no traces there is no band height to divide by, so separators,
                        // labels and traces must all be skipped. The division line at x = 8 does
                        // not depend on the bands and is still drawn.
                        g.SetGridType(gtBoth), g.SetHorzDiv(2), g.SetNumTraces(0), g.SetScaleText({stLeft});
                    },
                    "ssssssssssssss\n"
                    "sss.....+....s\n"
                    "sss.....+....s\n"
                    "sss.....+....s\n"
                    "sss.....+....s\n"
                    "sss.....+....s\n"
                    "sss.....+....s\n"
                    "sss.....+....s\n"
                    "sss.....+....s\n"
                    "sss.....+....s\n"
                    "sss.....+....s\n"
                    "ssssssssssssss\n"},
        // A time scale over no divisions fails at its first value: nothing
        // after it is drawn (the text itself would lie below the control).
        PictureCase{"ZeroDivisionsWithAScale", {"11", "00"},
                    [](TqxDGraph& g) { g.SetHorzDiv(0), g.SetScaleText({stBottom}); },
                    "ssssssssssssss\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "sss..........s\n"
                    "ssssssssssssss\n"},
        // At design time: low in the first division, high in the second.
        PictureCase{"DesignTimePreview", {}, [](TqxDGraph& g) { g.SetHorzDiv(2), g.SetDesigning(true); },
                    "ssssssssssssss\n"
                    "sss..........s\n"
                    "sss.....#####s\n"
                    "sss.....#....s\n"
                    "sss.....#....s\n"
                    "sss######....s\n"
                    "sss..........s\n"
                    "sss.....#####s\n"
                    "sss.....#....s\n"
                    "sss.....#....s\n"
                    "sss######....s\n"
                    "ssssssssssssss\n"},
        // The wave of the most divisions runs up and down every column.
        PictureCase{"DesignTimePreviewOfTheMostDivisions", {}, [](TqxDGraph& g) { g.SetHorzDiv(INT32_MAX), g.SetDesigning(true); },
                    "ssssssssssssss\n"
                    "sss..........s\n"
                    "sss##########s\n"
                    "sss##########s\n"
                    "sss##########s\n"
                    "sss##########s\n"
                    "sss..........s\n"
                    "sss##########s\n"
                    "sss##########s\n"
                    "sss##########s\n"
                    "sss##########s\n"
                    "ssssssssssssss\n"},
        // The sunken area edge is drawn over the raised frame.
        PictureCase{"RaisedFrameAndSunkenArea", {}, [](TqxDGraph& g) { g.SetBorder(btRaised), g.SetCTL3D(true); },
                    "WW-----------W\n"
                    "Ws-..........W\n"
                    "Ws-..........W\n"
                    "Ws-..........W\n"
                    "Ws-..........W\n"
                    "Ws-..........W\n"
                    "Ws-..........W\n"
                    "Ws-..........W\n"
                    "Ws-..........W\n"
                    "Ws-..........W\n"
                    "Ws-..........W\n"
                    "W-WWWWWWWWWWWW\n"},
        PictureCase{"LoweredFrame", {}, [](TqxDGraph& g) { g.SetBorder(btLowered); },
                    "-------------W\n"
                    "-ss..........W\n"
                    "-ss..........W\n"
                    "-ss..........W\n"
                    "-ss..........W\n"
                    "-ss..........W\n"
                    "-ss..........W\n"
                    "-ss..........W\n"
                    "-ss..........W\n"
                    "-ss..........W\n"
                    "-ss..........W\n"
                    "-WWWWWWWWWWWWW\n"}));

TEST_F(TinyGraphTest, ASingleBorderIsBlack) {
    // The setter's own repaint is what the picture shows. The border takes the outermost pixel on
    // all four sides, and so covers the whole one-pixel margin on the right.
    Graph->SetBorder(btSingle);
    EXPECT_EQ(Look(),
              "..............\n"
              ".ss...........\n"
              ".ss...........\n"
              ".ss...........\n"
              ".ss...........\n"
              ".ss...........\n"
              ".ss...........\n"
              ".ss...........\n"
              ".ss...........\n"
              ".ss...........\n"
              ".ss...........\n"
              "..............\n");
}

// Changes made directly on the list do not pass through AddValues and do not repaint, so the graph
// still shows its old picture after them.
TEST_F(TinyGraphTest, ShowsSamplesChangedThroughTheListAtTheNextPaint) {
    Graph->LstValues()->Add("11");
    // Taken after the Add but before the Paint. If adding repainted by itself, this picture would
    // equal the later one and the comparison would fail.
    const std::string before = Look();
    Graph->Paint();
    EXPECT_NE(Look(), before);
    // A row takes 14 characters and a newline, so pixel (x, y) is at index 15 y + x.
    EXPECT_EQ(Look()[2 * 15 + 3], '#');  // (3, 2): trace 1 starts high
}

// ---- the traces against their drawing sample by sample -------------------------------------

// The traces as they were drawn before columns were worked out: a line to
// every sample's column, an edge at every change.
void DrawTracesSampleBySample(TCanvas* Canvas, const TqxDGraph& Graph, const std::vector<String>& Samples) {
    using qxBase::ToInt;
    // The geometry is held in 64 bits and narrowed by ToInt only when it goes to the canvas, so
    // sums of margins and columns cannot overflow on the way.
    const std::int64_t l = Graph.LeftMargin(), t = Graph.TopMargin();
    const std::int64_t gw = std::int64_t{Graph.Width()} - l - Graph.RightMargin();
    const std::int64_t gh = std::int64_t{Graph.Height()} - Graph.BottomMargin() - t;
    const auto count = static_cast<std::int64_t>(Samples.size());
    // Gives a sample's x before the right offset is taken off.
    const auto column = [&](std::int64_t Col) -> std::int64_t {
        if (Graph.ValuePosition() == vpPixels) return l + Col;
        // Samples 0 and 1 share the left end. Returning early here also keeps a single sample from
        // reaching the division below, where count - 1 would be zero.
        if (Col < 2) return l;
        // The samples spread over the full width and the newest lands on l + gw. With 64 samples
        // over 386 pixels, sample 2 lies at l + trunc(772 / 63) = l + 12.
        return l + Trunc(FDiv(Extended(Col) * gw, count - 1));
    };
    const auto lineTo = [&](std::int64_t X, std::int64_t Y) {
        const TPoint to{ToInt(X), ToInt(Y)};
        // Leaves out a line that would end where the pen already is, as happens when several
        // samples fall on the same column at an unchanged level.
        if (to != Canvas->PenPos()) Canvas->LineTo(to.X, to.Y);
    };
    Canvas->Pen()->SetColor(Graph.TracesColor());
    for (int n = 1; n <= Graph.NumTraces(); ++n) {
        // The band's height stays fractional and is truncated only in the final position, so
        // rounding does not add up from band to band. In the tiny graph, trace 2 has bands of 5
        // and a spacing of 2: high is 1 + trunc(5 + 1) = 7 and low is 1 + trunc(10 - 1) = 10.
        const Extended band = FDiv(gh, Graph.NumTraces());
        const int high = ToInt(t + Trunc(band * (n - 1) + FDiv(Graph.Spacing(), 2)));
        const int low = ToInt(t + Trunc(band * n - FDiv(Graph.Spacing(), 2)));
        // A trace counts as low before its first sample. A first sample that is high therefore
        // gets a rising edge at once, although the pen starts at the high level.
        bool wasHigh = false;
        for (std::int64_t col = 0; col < count; ++col) {
            const String& sample = Samples[static_cast<std::size_t>(col)];
            // A sample too short for this trace ends the trace for good, even if later samples are
            // long enough. Traces with a smaller number go on, because the outer loop starts
            // afresh for each.
            if (sample.size() < static_cast<std::size_t>(n)) break;
            const char level = sample[static_cast<std::size_t>(n) - 1];
            if (level != '0' && level != '1') break;
            const bool isHigh = level == '1';
            // In pixel mode the column at l + gw is still drawn and the next one is not. With gw =
            // 10 these are columns 0 to 10.
            if (Graph.ValuePosition() == vpPixels && col > gw) break;
            // The pen starts at the area's left end without the offset, so the first line also
            // draws the short stroke from there to the shifted first column.
            if (col == 0) Canvas->MoveTo(ToInt(l), isHigh ? high : low);
            const std::int64_t x = column(col) - Graph.RightOffset();
            // First the old level is carried on to the new column, then the edge is drawn there.
            // The other order would slant the line between two samples.
            lineTo(x, wasHigh ? high : low);
            if (isHigh != wasHigh) lineTo(x, isHigh ? high : low);
            wasHigh = isHigh;
        }
    }
}

// Samples of Traces levels (a few more or fewer now and then, a foreign
// character at times), each level changing with the odds Change in 64.
std::vector<String> RandomSamples(TGenerator& Random, int Count, int Traces, int Change) {
    // The levels carry over from one sample to the next, so a trace holds its level until a draw
    // flips it. With Change at 64 the levels flip at every sample, with 1 they hold for 64 samples
    // on average.
    std::vector<String> samples;
    String levels(static_cast<std::size_t>(Traces), '0');
    for (int i = 0; i < Count; ++i) {
        for (char& level : levels)
            if (Random.Random(64) < Change) level = level == '0' ? '1' : '0';
        // The damage below is done to a copy. The levels stay whole, and the next sample is of
        // full length again unless it is hit as well.
        String sample = levels;
        // The new length runs from 0 to Traces, so a sample can lose all its levels or none.
        if (Random.Random(200) == 0) sample.resize(static_cast<std::size_t>(Random.Random(Traces + 1)));
        if (Random.Random(200) == 0) sample += "10";
        // A sample cut to nothing has no position to overwrite, so it is passed over before an
        // index is drawn.
        if (Random.Random(300) == 0 && !sample.empty())
            sample[static_cast<std::size_t>(Random.Random(static_cast<int>(sample.size())))] = 'x';
        samples.push_back(sample);
    }
    return samples;
}

// What the form shows over the graph's bounds.
std::unique_ptr<TBitmap> Shown(TTestForm& Form, const TqxDGraph& Graph) {
    // Copies the graph's part of the form into a bitmap of its own, with the top left corner at
    // (0, 0). The copy stays as it is when the form is painted again, and drawing on it does not
    // touch the form.
    auto shown = std::make_unique<TBitmap>();
    shown->SetSize(Graph.Width(), Graph.Height());
    shown->Canvas()->CopyRect(Graph.ClientRect(), Form.BackBuffer()->Canvas(), Graph.BoundsRect());
    return shown;
}

// Graph's picture Drawn, and Empty (the picture of a graph alike but
// without samples) with Samples drawn on it sample by sample, are the same.
void ExpectDrawnSampleBySample(const TBitmap& Drawn, TBitmap& Empty, const TqxDGraph& Graph,
                               const std::vector<String>& Samples, const std::string& Context) {
    // Draws straight into Empty, so the caller has to pass a copy it no longer needs.
    DrawTracesSampleBySample(Empty.Canvas(), Graph, Samples);
    // Comparing row by row lets the message name the first row that differs. A failed assertion
    // leaves only this function, and the caller's loop goes on with its next round.
    for (int y = 0; y < Graph.Height(); ++y)
        ASSERT_TRUE(std::equal(Drawn.ScanLine(y), Drawn.ScanLine(y) + Graph.Width(), Empty.ScanLine(y)))
            << Context << ": row " << y << " differs (" << Graph.Width() << " x " << Graph.Height() << ", "
            << Samples.size() << " samples, " << Graph.NumTraces() << " traces)";
}

// A random layout, the same for Graph and Twin.
void RandomLayout(TGenerator& Random, bool ManyTraces, TqxDGraph& Graph, TqxDGraph& Twin) {
    // The lower ends are below zero for the left and right margins, the spacing and the offset, so
    // traces also run out of the area and past the control's sides. Width stays under 680 and
    // height under 280, which fits the forms used below.
    const int width = 20 + Random.Random(660), height = 20 + Random.Random(260), left = Random.Random(80) - 10,
              right = Random.Random(12) - 2, top = Random.Random(12), bottom = Random.Random(12),
              spacing = Random.Random(24) - 4, offset = Random.Random(9) - 3;
    // Up to 140 traces can meet a height of only 20, which makes bands thinner than a pixel and
    // lets the traces overlap.
    const auto traces = static_cast<std::uint16_t>(1 + Random.Random(ManyTraces ? 140 : 16));
    const TValuePosition position = Random.Random(4) == 0 ? vpPixels : vpFullWidth;
    // The values are drawn once above and only applied here, so both graphs get the same layout.
    // Passing the same graph twice is fine, the second pass then changes nothing.
    for (TqxDGraph* graph : {&Graph, &Twin}) {
        // Keeps the control's own top, because the twin may be placed lower on the form than the
        // graph it is compared with.
        graph->SetBounds(0, graph->Top(), width, height);
        graph->SetLeftMargin(left);
        graph->SetRightMargin(right);
        graph->SetTopMargin(top);
        graph->SetBottomMargin(bottom);
        graph->SetNumTraces(traces);
        graph->SetSpacing(spacing);
        graph->SetRightOffset(offset);
        graph->SetValuePosition(position);
        graph->SetScaleText({});
    }
}

TEST(DGraphTraces, DrawTheSamePixelsAsSampleBySample) {
    // One generator runs through all rounds, so a round depends on the draws of those before it
    // and cannot be repeated alone by its number.
    TGenerator random;
    for (int round = 0; round < 400; ++round) {
        TTestForm form(700, 300);
        auto* graph = form.Place(new TqxDGraph(&form));
        // Only one graph is used in this test: it is painted with samples and then, emptied,
        // serves as its own background for the reference.
        RandomLayout(random, round % 10 == 0, *graph, *graph);
        const int sizes[] = {1, 3, 40, 700, 5000};
        // Picking the size class first gives short lists as much weight as long ones. The largest
        // class puts up to 5000 samples on fewer than 700 columns, so many of them share a column.
        const int count = 1 + random.Random(sizes[random.Random(5)]);
        // About half the rounds flip levels with odds of up to 64 in 64, the others with at most 4
        // in 64, so both dense edges and long flat stretches occur.
        const std::vector<String> samples =
            RandomSamples(random, count, graph->NumTraces(), 1 + random.Random(random.Random(2) ? 64 : 4));
        for (const String& sample : samples) graph->AddValues(sample, false);
        graph->Paint();
        // Has to be copied before Clear, which repaints the graph and wipes the traces from the
        // form.
        const std::unique_ptr<TBitmap> drawn = Shown(form, *graph);
        graph->Clear();
        ExpectDrawnSampleBySample(*drawn, *Shown(form, *graph), *graph, samples, "round " + std::to_string(round));
    }
}

// The columns read from the list's level blocks stay right while samples
// come and go between paints: appends at a limit, the limit lowered, and
// samples edited, inserted and deleted through the list, some shorter or
// holding another character.
TEST(DGraphTraces, DrawTheSamePixelsAsSampleBySampleAfterChangesBetweenPaints) {
    TGenerator random;
    for (int run = 0; run < 10; ++run) {
        // Tall enough for two graphs one above the other: the twin starts at y = 300, and no graph
        // is higher than 279.
        TTestForm form(700, 600);
        auto* graph = form.Place(new TqxDGraph(&form));
        auto* empty = form.Place(new TqxDGraph(&form), 0, 300);
        RandomLayout(random, run % 5 == 0, *graph, *empty);
        const int traces = graph->NumTraces();
        // A plain model of what the graph's list should hold. Each change to the graph below is
        // made here as well, and the reference is drawn from this copy and not from the graph's
        // list.
        std::vector<String> samples;
        // Follows the graph's limit: the oldest samples go first, and a limit of 0 keeps them all.
        // With 12 samples and a limit of 10, samples 0 and 1 are dropped.
        const auto trim = [&] {
            const auto limit = static_cast<std::size_t>(graph->MaxItems());
            if (limit > 0 && samples.size() > limit) samples.erase(samples.begin(), samples.end() - limit);
        };
        for (int round = 0; round < 20; ++round) {
            const int sizes[] = {1, 30, 3000, 70000};
            // The count may be 0, so some rounds paint after list edits alone. The largest class
            // appends up to 69,999 samples between two paints.
            const std::vector<String> added = RandomSamples(random, random.Random(sizes[random.Random(4)]), traces,
                                                            1 + random.Random(random.Random(2) ? 64 : 3));
            for (const String& sample : added) graph->AddValues(sample, false);
            samples.insert(samples.end(), added.begin(), added.end());
            // Trimming once after the batch leaves the same samples as trimming after each one,
            // the newest up to the limit. Without an append it must not happen: inserts through
            // the list may have gone past the limit, and the graph leaves those in place until the
            // next AddValues or change of the limit.
            if (!added.empty()) trim();  // as the graph did at each sample
            if (random.Random(6) == 0) {
                // About two in three of these changes lift the limit. The others choose between 1
                // and ten more than the present count, so a new limit does not always remove
                // samples.
                graph->SetMaxItems(random.Random(3) ? 0 : 1 + random.Random(static_cast<int>(samples.size()) + 10));
                trim();
            }
            const std::vector<String> others = RandomSamples(random, 8, traces, 32);
            for (const String& other : others) {
                // Deletions can empty a short list within this loop, and then there is no position
                // left to draw.
                if (samples.empty()) break;
                const auto at = static_cast<std::size_t>(random.Random(static_cast<int>(samples.size())));
                switch (random.Random(3)) {
                    case 0:
                        graph->LstValues()->SetStrings(static_cast<int>(at), other);
                        samples[at] = other;
                        break;
                    case 1:
                        // The new sample goes in front of the one at this position, and the later
                        // samples move up by one in both lists.
                        graph->LstValues()->Insert(static_cast<int>(at), other);
                        samples.insert(samples.begin() + static_cast<std::ptrdiff_t>(at), other);
                        break;
                    default:
                        graph->LstValues()->Delete(static_cast<int>(at));
                        samples.erase(samples.begin() + static_cast<std::ptrdiff_t>(at));
                        break;
                }
            }
            // The list edits above do not repaint, so the graph has to be painted before its
            // picture is copied.
            graph->Paint();
            empty->Paint();
            // The twin is given no samples, and the reference is drawn on a copy of its picture,
            // so it stays a clean background for the next round.
            ExpectDrawnSampleBySample(*Shown(form, *graph), *Shown(form, *empty), *graph, samples,
                                      "run " + std::to_string(run) + ", round " + std::to_string(round));
        }
    }
}

// ---- samples ------------------------------------------------------------------------------

TEST_F(DemoGraphTest, MaxItemsKeepsTheNewestSamples) {
    Graph->SetMaxItems(32);
    int held = 0;
    // AddValues returns the number of samples held after the limit is applied, so the result stops
    // growing at 32.
    for (int i = 0; i < 40; ++i) held = Graph->AddValues(std::to_string(i), false);
    EXPECT_EQ(held, 32);
    EXPECT_EQ(Graph->LstValues()->Count(), 32);
    // Of the samples "0" to "39" the oldest eight are gone. The text is kept as given, although
    // most of these are not levels that could be drawn.
    EXPECT_EQ(Graph->LstValues()->Strings(0), "8");
    EXPECT_EQ(Graph->LstValues()->Strings(31), "39");
    EXPECT_EQ(Graph->Paints, 1);  // the setter's; AddValues was asked not to

    Graph->SetMaxItems(10);  // trims at once
    EXPECT_EQ(Graph->LstValues()->Strings(0), "30");
    Graph->SetMaxItems(0);
    // A limit of 0 lifts the restriction, so the ten samples left become eleven.
    EXPECT_EQ(Graph->AddValues("x", true), 11);
    Graph->SetMaxItems(50);  // repaints although nothing goes
    Graph->SetMaxItems(50);
    // The five are the limits 32, 10, 0 and 50 and the one AddValues that asked for a repaint.
    // Setting 50 a second time adds none.
    EXPECT_EQ(Graph->Paints, 5);
}

TEST_F(DemoGraphTest, MaxItemsTrimsALongListAtOnce) {
    // Filled through the list, which neither repaints nor applies a limit, so all 200,001 samples
    // are there when the limit is set. The setter then has 199,999 to drop in one call.
    for (int i = 0; i < 200000; ++i) Graph->LstValues()->Add("1");
    Graph->LstValues()->Add("newest");
    Graph->SetMaxItems(2);
    EXPECT_EQ(Graph->LstValues()->Count(), 2);
    EXPECT_EQ(Graph->LstValues()->Strings(1), "newest");
}

TEST_F(DemoGraphTest, DeleteValuesRemovesOneSample) {
    AddAll({"a", "b", "c"});
    EXPECT_EQ(Graph->DeleteValues(3, true), 3);  // past the end: nothing, no repaint
    EXPECT_EQ(Graph->Paints, 0);
    // Removes "a" and returns the count that is left. The next call takes index 1 of the remaining
    // "b" and "c", so "b" survives.
    EXPECT_EQ(Graph->DeleteValues(0, false), 2);
    EXPECT_EQ(Graph->Paints, 0);
    EXPECT_EQ(Graph->DeleteValues(1, true), 1);
    EXPECT_EQ(Graph->Paints, 1);
    EXPECT_EQ(Graph->LstValues()->Strings(0), "b");
    // Only an index past the end is passed over quietly. A negative one raises the list's error,
    // and the list keeps its sample.
    EXPECT_THROW(Graph->DeleteValues(-1, true), EListError);
    EXPECT_EQ(Graph->LstValues()->Count(), 1);
}

TEST_F(DemoGraphTest, ClearEmptiesAndRepaints) {
    AddAll({"1", "0"});
    Graph->Clear();
    EXPECT_EQ(Graph->LstValues()->Count(), 0);
    // The single repaint comes from Clear, since the samples were added without one.
    EXPECT_EQ(Graph->Paints, 1);
}

// ---- picture file --------------------------------------------------------------------------

class DGraphFileTest : public DemoGraphTest {
protected:
    // The folder is emptied first, because the tests compare its complete contents and a file from
    // an earlier run would make them fail.
    DGraphFileTest() : Folder(TempPath("folder")) {
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        AddAll({"10101010", "01010101"});
        // Brings the samples into the picture, as saving does not render. It also sets Paints to
        // 1, the value a test below still expects after two saves.
        Graph->Paint();
    }
    // The order of a directory listing is not specified, so comparing the result with a fixed list
    // works only for folders with at most one file.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder)) names.push_back(entry.path().filename());
        return names;
    }
    std::string Folder;
};

TEST_F(DGraphFileTest, SavesTheLastPictureAsABitmap) {
    const std::string path = Folder + "/graph.bmp";
    ASSERT_TRUE(Graph->SaveGraphToFile(path));
    // Lets ImageMagick's identify read the file as an independent check of the format, since a
    // reader and writer in the same library could share a mistake. The command has to be
    // installed, otherwise the exit code differs from 0.
    const std::string command = "identify -format '%m %w %h' '" + path + "' > '" + path + ".txt'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(FileContents(path + ".txt"), "BMP3 425 169");
    TBitmap saved;
    saved.LoadFromFile(path);
    TBitmap shown;
    shown.SetSize(425, 169);
    // The form is larger than the graph, so its part is copied out first. Comparing the encoded
    // bytes then covers size and format as well as the pixels.
    shown.Canvas()->CopyRect(Rect(0, 0, 425, 169), Shown().Canvas(), Rect(0, 0, 425, 169));
    EXPECT_EQ(saved.BmpBytes(), shown.BmpBytes());

    // Neither renders nor repaints: a change not yet painted is not in the file.
    Graph->LstValues()->Clear();
    ASSERT_TRUE(Graph->SaveGraphToFile(path));
    TBitmap again;
    again.LoadFromFile(path);
    EXPECT_EQ(again.BmpBytes(), saved.BmpBytes());
    EXPECT_EQ(Graph->Paints, 1);
}

TEST_F(DGraphFileTest, AFailedSaveReturnsFalseAndKeepsTheOldFile) {
    const std::string path = Folder + "/graph.bmp";
    // The temporary stream is closed at the end of this statement, so the old contents are on disk
    // before the save begins.
    std::ofstream(path) << "an older picture";
    {
        // A picture of 425 x 169 needs far more than 1000 bytes: at a single bit per pixel it
        // would already take 9,464. The write therefore fails partway, and the block confines the
        // limit to this save.
        const TFileSizeLimit diskFull(1000);
        EXPECT_FALSE(Graph->SaveGraphToFile(path));
    }
    EXPECT_EQ(FileContents(path), "an older picture");
    // Also shows that the failed save leaves no partial or temporary file beside the old one.
    EXPECT_EQ(Files(), std::vector<std::string>{"graph.bmp"});
    // The folder in this path does not exist. Saving reports that by its result, without an
    // exception.
    EXPECT_FALSE(Graph->SaveGraphToFile(Folder + "/missing/graph.bmp"));
    EXPECT_EQ(Files(), std::vector<std::string>{"graph.bmp"});
}

TEST(DGraphFile, BeforeAnyPaintTheFileHoldsTheBitmapAsCreated) {
    // Created without an owner or a form, so nothing has painted it when it is saved.
    TqxDGraph graph(nullptr);
    const std::string path = TempPath("unpainted.bmp");
    ASSERT_TRUE(graph.SaveGraphToFile(path));
    TBitmap saved;
    saved.LoadFromFile(path);
    EXPECT_EQ(saved.Width(), 433);
    EXPECT_EQ(saved.Height(), 305);
    ExpectFilled(saved, Rect(0, 0, 433, 305), clWhite);
}

// ---- registration ------------------------------------------------------------------------

TEST(DGraphRegistration, PublishesEveryPropertyInOrder) {
    // Each registration test calls this itself, so it can run alone or in any order. Calling it
    // again in the same process must therefore do no harm.
    RegisterGlowpanelClasses();
    const streaming::TClassInfo* info = streaming::TClassRegistry::Instance().Find("TqxDGraph");
    // A fatal check, because info is dereferenced on the next lines.
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->InheritsFrom("TGraphicControl"));
    std::vector<String> names;
    for (const streaming::TPropInfo& property : info->Properties) names.push_back(property.Name);
    // The vectors are compared element by element, so a new, renamed or moved property has to be
    // changed here too.
    EXPECT_EQ(names, (std::vector<String>{"NumTraces",   "Spacing",     "TraceLabels",  "GridType",   "ValuePosition",
                                          "BGColor",     "CTL3D",       "Border",       "GraphColor", "GridColor",
                                          "TracesColor", "LeftMargin",  "RightMargin",  "TopMargin",  "BottomMargin",
                                          "RightOffset", "HorzMinVal", "HorzMaxVal", "HorzUnit",    "HorzDiv",      "HorzDecNum", "ScaleText",
                                          "TextColor",   "TextSize",    "MaxItems",     "LstValues"}));
    std::vector<String> methods;
    for (const streaming::TMethodInfo& method : info->Methods) methods.push_back(method.Name);
    EXPECT_EQ(methods, (std::vector<String>{"AddValues", "DeleteValues", "Clear", "SaveGraphToFile"}));
}

// Every setter stores a new value and repaints once; the same value again changes nothing.
TEST(DGraphRegistration, EverySetterRepaintsOnlyOnChange) {
    RegisterGlowpanelClasses();
    TTestForm form(450, 320);
    auto* graph = form.Place(new TCounted<TqxDGraph>(&form));
    // The property paths below begin with this name, which is how the form finds the control.
    graph->SetName("Graph");
    // A value here must differ from the property's default, or the first round would see no
    // repaint. It must also be spelled exactly as FormatValue writes it, because the text is
    // compared after reading back.
    const std::pair<const char*, const char*> changes[] = {
        {"NumTraces", "3"},          {"Spacing", "4"},          {"TraceLabels", "'a;b'"},
        {"GridType", "gtNone"},      {"ValuePosition", "vpFullWidth"}, {"BGColor", "clNavy"},
        {"CTL3D", "False"},          {"Border", "btSingle"},    {"GraphColor", "clWhite"},
        {"GridColor", "clRed"},      {"TracesColor", "clLime"}, {"LeftMargin", "30"},
        {"RightMargin", "5"},        {"TopMargin", "6"},        {"BottomMargin", "7"},
        {"RightOffset", "0"},        {"HorzMinVal", "-0.5"},    {"HorzMaxVal", "1e+20"},
        {"HorzUnit", "'s'"},       {"HorzDiv", "4"},
        {"HorzDecNum", "1"},         {"ScaleText", "[stRight, stTop]"}, {"TextColor", "clRed"},
        {"TextSize", "10"},          {"MaxItems", "5"}};
    for (auto [name, value] : changes) {
        const String path = String("Graph.") + name;
        for (int round = 0; round < 2; ++round) {
            // Resetting the counter per round separates the two cases: storing a new value paints
            // once, storing it again does not paint.
            graph->Paints = 0;
            streaming::SetProperty(&form, path, streaming::ParseValue(value));
            EXPECT_EQ(graph->Paints, round == 0 ? 1 : 0) << name << " = " << value << ", round " << round;
        }
        EXPECT_EQ(streaming::FormatValue(streaming::GetProperty(&form, path)), value);
    }
}

TEST(DGraphRegistration, ScriptsReachTheMethodsAndTheSamples) {
    RegisterGlowpanelClasses();
    TTestForm form(450, 320);
    // Loads the graph from form text as an application would. The limit of 2 given here is what
    // the calls below run into.
    streaming::ReadComponentRes(R"(object Form: TForm
  object Graph: TqxDGraph
    NumTraces = 8
    TraceLabels = 'D0;D1;D2;D3;D4;D5;D6;D7'
    ValuePosition = vpFullWidth
    ScaleText = [stLeft, stBottom]
    HorzMinVal = 2.5
    HorzMaxVal = 12.5
    MaxItems = 2
  end
end
)",
                                "graph.dfm", &form);
    EXPECT_EQ(streaming::GetProperty(&form, "Graph.HorzMaxVal").Float, 12.5);
    using streaming::TValue;
    // Binds the method by its path and calls it at once. Arguments and result travel as streaming
    // values, with a Boolean passed as the identifier True or False.
    const auto call = [&](const char* method, std::vector<TValue> arguments) {
        return streaming::BindMethod(&form, String("Graph.") + method, arguments)();
    };
    EXPECT_EQ(call("AddValues", {TValue::OfString("00000000"), TValue::OfIdent("True")})->Integer, 1);
    EXPECT_EQ(call("AddValues", {TValue::OfString("11111111"), TValue::OfIdent("False")})->Integer, 2);
    // The third sample pushes out the oldest, so the count stays at 2 and "01" is found at index
    // 1.
    EXPECT_EQ(call("AddValues", {TValue::OfString("01"), TValue::OfIdent("True")})->Integer, 2);
    EXPECT_EQ(streaming::GetProperty(&form, "Graph.LstValues.Count").Integer, 2);
    EXPECT_EQ(streaming::GetProperty(&form, "Graph.LstValues[1]").Text, "01");
    EXPECT_EQ(call("DeleteValues", {TValue::OfInteger(0), TValue::OfIdent("True")})->Integer, 1);
    // The folder is missing, so the save fails. The Boolean result reaches the script as the text
    // "False", not as an error.
    EXPECT_EQ(call("SaveGraphToFile", {TValue::OfString(TempPath("missing") + "/graph.bmp")})->Text, "False");
    // Clear has no result, so the optional comes back empty. That is also why the other calls have
    // to dereference theirs.
    EXPECT_FALSE(call("Clear", {}).has_value());
    EXPECT_EQ(streaming::GetProperty(&form, "Graph.LstValues.Count").Integer, 0);
}

}  // namespace
