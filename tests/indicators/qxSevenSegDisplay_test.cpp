/*
 * Checks the seven-segment display from three sides: the pixels it paints, the sizes its setters
 * and paints settle on, and the character layout that LayoutValue works out. The pixel tests read
 * the canvas at fixed probe points, and ShownAt turns the colours found there back into a
 * character, which works only while cells have their default size. The size tests use a display
 * that notes its sizes before it paints, because a setter and the paint after it can settle on
 * different numbers. The layout tests need no control, and the last tests read displays from dfm
 * text once the component classes are registered.
 */
#include "indicators/qxSevenSegDisplay.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ControlProbe.hpp"
#include "TestSupport.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/streaming/Reader.hpp"

namespace {

using qxSevenSegDisplay::LayoutValue;
using qxSevenSegDisplay::TCellContent;

// In the default 40 x 53 cell at position 0, line style: one pixel on the
// middle line of each segment a to g, and one inside each decimal point.
constexpr std::array<TPoint, 7> kSegmentProbes{{{24, 10}, {31, 17}, {28, 33}, {18, 40}, {9, 33}, {12, 17}, {20, 25}}};
constexpr TPoint kLeftPointProbe{4, 40};
constexpr TPoint kRightPointProbe{34, 40};

// The lit segments of every character the display knows.
const std::map<String, char> kCharacterOfSegments{
    {"abcdef", '0'}, {"bc", '1'},   {"abdeg", '2'}, {"abcdg", '3'},   {"bcfg", '4'}, {"acdfg", '5'}, {"acdefg", '6'},
    {"abc", '7'},    {"abcdefg", '8'}, {"abcdfg", '9'}, {"g", '-'}, {"adefg", 'E'}, {"", ' '},
};

// Records the sizes each Paint starts from.
struct TSizes {
    int DigitCount, DigitWidth, DigitHeight;
    bool operator==(const TSizes&) const = default;
};

class TSizeProbe : public TqxSevenSegDisplay {
public:
    using TqxSevenSegDisplay::TqxSevenSegDisplay;
    // Notes the sizes before the inherited Paint runs, because that Paint may change them: after
    // SetDigitHeight(50) the entry says 50, while DigitHeight() then returns 49.
    void Paint() override {
        Seen.push_back({DigitCount(), DigitWidth(), DigitHeight()});
        TqxSevenSegDisplay::Paint();
    }
    std::vector<TSizes> Seen;
};

class SevenSegTest : public ::testing::Test {
protected:
    SevenSegTest() : Display(Add()) {}

    // Paints once by hand so that the canvas holds a picture to probe, then clears the counter so
    // that a test counts only the paints it causes itself.
    TCounted<TqxSevenSegDisplay>* Add() {
        auto* display = Form.Place(new TCounted<TqxSevenSegDisplay>(&Form));
        display->Paint();
        display->Paints = 0;
        return display;
    }
    TColor At(int X, int Y) { return Display->Canvas()->Pixels(X, Y); }
    // Shifts a probe of cell 0 to another cell: x 24 at position 3 is read at 3 * 40 + 24 = 144.
    // It holds only while digits are 40 wide.
    TColor At(int Position, TPoint P) { return At(Position * 40 + P.X, P.Y); }

    // What a default-sized cell shows: its character, "_" for a cell without
    // any segment, "?" for a pattern that is no character.
    char ShownAt(int Position) {
        // Collects the lit segments in the order a to g, so the keys of kCharacterOfSegments must
        // have their letters in that order too. A 7 gives "abc" with the other four in the off
        // colour, so drawn is 7 and the key is found. Segments in neither colour count as not
        // drawn; the on and off colours must therefore differ from the background and from each
        // other.
        String lit;
        int drawn = 0;
        for (std::size_t s = 0; s < kSegmentProbes.size(); ++s) {
            const TColor colour = At(Position, kSegmentProbes[s]);
            if (colour == Display->SegmentOnColor()) lit += static_cast<char>('a' + s);
            if (colour == Display->SegmentOnColor() || colour == Display->SegmentOffColor()) ++drawn;
        }
        if (drawn == 0) return '_';
        const auto found = kCharacterOfSegments.find(lit);
        // A cell with only some of its segments drawn is "?" even when its lit ones spell a
        // character.
        return drawn == 7 && found != kCharacterOfSegments.end() ? found->second : '?';
    }
    String Shown() {
        String text;
        for (int p = 0; p < Display->DigitCount(); ++p) text += ShownAt(p);
        return text;
    }
    // The colours found in a rectangle of the control.
    std::set<TColor> ColoursIn(const TRect& Area) {
        // Right and Bottom are exclusive, so the rectangle of a cell does not take in the outline
        // of the next one.
        std::set<TColor> colours;
        for (int y = Area.Top; y < Area.Bottom; ++y)
            for (int x = Area.Left; x < Area.Right; ++x) colours.insert(At(x, y));
        return colours;
    }

    // Declared before Display because members are initialised in this order and Add already places
    // the display on the form.
    TTestForm Form{300, 140};
    TCounted<TqxSevenSegDisplay>* Display;
};

TEST_F(SevenSegTest, DefaultsAreFourDigitsShowing9999InLineSegments) {
    TqxSevenSegDisplay display(nullptr);
    EXPECT_EQ(display.Width(), 160);
    EXPECT_EQ(display.Height(), 53);
    EXPECT_EQ(display.BGColor(), clBlack);
    EXPECT_EQ(display.BorderColor(), clGray);
    EXPECT_EQ(display.SegmentOnColor(), clRed);
    EXPECT_EQ(display.SegmentOffColor(), clMaroon);
    EXPECT_EQ(display.SegmentBorderColor(), clGray);
    EXPECT_TRUE(display.AutoSize());
    EXPECT_EQ(display.DigitCount(), 4);
    EXPECT_EQ(display.DigitWidth(), 40);
    EXPECT_EQ(display.DigitHeight(), 53);
    EXPECT_EQ(display.DisplayWidth(), 160);
    EXPECT_FALSE(display.FillWithZero());
    EXPECT_EQ(display.DecimalPoint(), qxSevenSegDisplay::dpRight);
    EXPECT_EQ(display.OverFlow(), qxSevenSegDisplay::ofShowErr);
    EXPECT_EQ(display.SegmentType(), qxSevenSegDisplay::stLine);
    EXPECT_EQ(display.ValueStr(), "9999");
    EXPECT_EQ(display.ValueInt(), 9999);

    EXPECT_EQ(Shown(), "9999");
    // Each cell is outlined on its own: two grey columns where cells meet.
    EXPECT_EQ(At(39, 20), clGray);
    EXPECT_EQ(At(40, 20), clGray);
    EXPECT_EQ(At(2, 2), clBlack);
    EXPECT_EQ(At(159, 52), clGray);
}

TEST_F(SevenSegTest, PolygonVerticesFollowThePercentagesInEveryCell) {
    Display->SetSegmentType(qxSevenSegDisplay::stPolygon);
    // Blue appears nowhere else in the picture, so a blue pixel can only come from a segment's
    // outline.
    Display->SetSegmentBorderColor(clBlue);
    // Segments a, b and g of the worked example.
    const std::vector<TPoint> vertices{{17, 9},  {31, 9},  {31, 12}, {17, 12}, {32, 10}, {35, 10},
                                       {32, 25}, {29, 25}, {14, 24}, {27, 24}, {27, 27}, {14, 27}};
    for (int position : {0, 1}) {
        for (TPoint v : vertices) {
            SCOPED_TRACE("position " + std::to_string(position) + " vertex " + std::to_string(v.X) + "," +
                         std::to_string(v.Y));
            EXPECT_EQ(At(position, v), clBlue);
        }
        EXPECT_EQ(At(position, TPoint{24, 10}), clRed);   // inside a, lit in "9"
        EXPECT_EQ(At(position, TPoint{24, 13}), clBlack); // just below it
    }
}

TEST_F(SevenSegTest, LinesRunAlongTheSegmentMiddlesIncludingTheirEnds) {
    // a from (17, 10) to (31, 10), b from (33, 10) to (30, 25): the
    // two-pixel pen's caps include the end points.
    for (int position : {0, 1}) {
        for (TPoint p : {TPoint{17, 10}, TPoint{31, 10}, TPoint{33, 10}, TPoint{30, 25}}) {
            SCOPED_TRACE("position " + std::to_string(position) + " pixel " + std::to_string(p.X) + "," +
                         std::to_string(p.Y));
            EXPECT_EQ(At(position, p), clRed);
        }
        EXPECT_EQ(At(position, TPoint{24, 9}), clRed);  // two pixels wide, the extra one above
        // The line lies on rows 9 and 10, so row 11 must be background again.
        EXPECT_EQ(At(position, TPoint{24, 11}), clBlack);
    }
}

TEST_F(SevenSegTest, WithoutAutoSizeTheDigitsStretchWithTheHeight) {
    Display->SetAutoSize(false);
    Display->SetSegmentType(qxSevenSegDisplay::stPolygon);
    Display->SetSegmentBorderColor(clBlue);
    Display->SetHeight(106);
    Display->Paint();
    // The digit height stays 53 although the drawn cell is 106 high: without AutoSize the segments
    // are scaled by the control's height, not by this property.
    EXPECT_EQ(Display->DigitHeight(), 53);
    // a's corners: y = Trunc(106 / 100 * 17.91) and Trunc(106 / 100 * 23.11).
    EXPECT_EQ(At(17, 18), clBlue);
    EXPECT_EQ(At(31, 24), clBlue);
    // At a height of 53 the corner was here, as Trunc(53 / 100 * 17.91) is 9; after stretching,
    // the row is background.
    EXPECT_EQ(At(17, 9), clBlack);
}

// One value and how it must come out. SetValue is a function because a case may use either setter,
// or both in turn; Shown is in the notation of ShownAt, so "_" means a cell without segments and a
// blank one whose segments are all unlit.
struct ValueCase {
    const char* Name;
    int DigitCount;
    bool FillWithZero;
    qxSevenSegDisplay::TOverFlow OverFlow;
    std::function<void(TqxSevenSegDisplay&)> SetValue;
    const char* Shown;
    const char* ValueStr;
    int ValueInt;
};

std::function<void(TqxSevenSegDisplay&)> Int(int V) {
    return [V](TqxSevenSegDisplay& d) { d.SetValueInt(V); };
}
// The lambda keeps the pointer and not a copy of the text, so V must outlive the case; string
// literals do.
std::function<void(TqxSevenSegDisplay&)> Str(const char* V) {
    return [V](TqxSevenSegDisplay& d) { d.SetValueStr(V); };
}

TEST_F(SevenSegTest, ValuesAreRightAlignedWithBlanksZerosOrOverflow) {
    using qxSevenSegDisplay::ofShowErr;
    using qxSevenSegDisplay::ofTrunc;
    // Characters fill the cells from the right, and a sign takes a cell of its own. 12345 on 4
    // cells is one too many: ofShowErr puts E in every cell and ofTrunc drops characters from the
    // left, giving 2345, while ValueStr and ValueInt keep the whole number. Text that is not
    // accepted as a whole number sets the value to 0, whereas accepted text is kept as written:
    // "x1E" stays "x1E" and reads as 30.
    const std::vector<ValueCase> cases{
        {"7 blank-filled", 4, false, ofShowErr, Int(7), "   7", "7", 7},
        {"7 zero-filled", 4, true, ofShowErr, Int(7), "0007", "7", 7},
        {"zeros left of the sign", 4, true, ofShowErr, Int(-5), "00-5", "-5", -5},
        {"overflow", 4, false, ofShowErr, Int(12345), "EEEE", "12345", 12345},
        {"truncated", 4, false, ofTrunc, Int(12345), "2345", "12345", 12345},
        {"the other patterns", 5, false, ofShowErr, Int(-6789), "-6789", "-6789", -6789},
        {"sign truncated away", 3, false, ofTrunc, Int(-123), "123", "-123", -123},
        {"text kept as set", 4, false, ofShowErr, Str("007"), " 007", "007", 7},
        {"equal integer changes nothing",
         4, false, ofShowErr,
         [](TqxSevenSegDisplay& d) {
             // "007" already reads as 7, so setting the integer 7 is no change and the text keeps
             // its zeros.
             d.SetValueStr("007");
             d.SetValueInt(7);
         },
         " 007", "007", 7},
        {"decimal separator", 4, false, ofShowErr, Str("12.5"), "   0", "0", 0},
        {"letters", 4, false, ofShowErr, Str("abc"), "   0", "0", 0},
        {"empty text", 4, false, ofShowErr, Str(""), "   0", "0", 0},
        {"trailing blank", 4, false, ofShowErr, Str("5 "), "   0", "0", 0},
        {"beyond 32 bits", 4, false, ofShowErr, Str("2147483648"), "   0", "0", 0},
        {"blank and plus sign draw no segments", 4, false, ofShowErr, Str(" +5"), " __5", " +5", 5},
        {"hexadecimal: only 1 and E have patterns", 4, false, ofShowErr, Str("x1E"), " _1E", "x1E", 30},
        {"dollar and F have none", 4, true, ofShowErr, Str("$1F"), "0_1_", "$1F", 31},
        {"no sign before a hexadecimal number", 4, false, ofShowErr, Str("-$10"), "   0", "0", 0},
        {"hexadecimal beyond 32 bits", 4, false, ofShowErr, Str("$FFFFFFFF"), "   0", "0", 0},
        {"0X is no prefix", 4, false, ofShowErr, Str("0X10"), "   0", "0", 0},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Display->SetDigitCount(static_cast<std::uint16_t>(c.DigitCount));
        Display->SetFillWithZero(c.FillWithZero);
        Display->SetOverFlow(c.OverFlow);
        // Starts each case from the same value. Without it the second case would set 7 on a
        // display that already holds 7, and its setter would have nothing to do.
        Display->SetValueInt(9999);
        c.SetValue(*Display);
        EXPECT_EQ(Display->ValueStr(), c.ValueStr);
        EXPECT_EQ(Display->ValueInt(), c.ValueInt);
        EXPECT_EQ(Shown(), c.Shown);
    }
}

TEST_F(SevenSegTest, ACellWithoutPatternKeepsOnlyBackgroundAndOutline) {
    // Right-aligned on four cells, the "+" lands at position 2, which covers x from 80 to 119.
    Display->SetValueStr("+1");
    EXPECT_EQ(ColoursIn(Rect(80, 0, 120, 53)), (std::set<TColor>{clBlack, clGray}));
}

TEST_F(SevenSegTest, BlankDigitAndEKeepTheirUnlitPartsInTheOffColour) {
    // Three characters on four cells: position 0 is a fill blank, which has segments but none lit,
    // unlike the "x" at position 1, which has no segments at all.
    Display->SetValueStr("x1E");
    // Position 0 is blank: every segment and the point unlit.
    for (TPoint probe : kSegmentProbes) EXPECT_EQ(At(0, probe), clMaroon);
    EXPECT_EQ(At(0, kRightPointProbe), clMaroon);
    // Position 3 is "E": b and c unlit, the point too.
    EXPECT_EQ(At(3, kSegmentProbes[1]), clMaroon);
    EXPECT_EQ(At(3, kSegmentProbes[2]), clMaroon);
    EXPECT_EQ(At(3, kRightPointProbe), clMaroon);
}

TEST_F(SevenSegTest, DecimalPointIsDrawnOnlyOnTheChosenSide) {
    // The value 9999 has no separator, so the point is there but unlit. On the other side the
    // probe finds plain background, not an unlit point.
    for (int position = 0; position < 4; ++position) {
        EXPECT_EQ(At(position, kRightPointProbe), clMaroon);
        EXPECT_EQ(At(position, kLeftPointProbe), clBlack);
    }
    Display->SetDecimalPoint(qxSevenSegDisplay::dpLeft);
    for (int position = 0; position < 4; ++position) {
        EXPECT_EQ(At(position, kLeftPointProbe), clMaroon);
        EXPECT_EQ(At(position, kRightPointProbe), clBlack);
    }
}

TEST_F(SevenSegTest, PolygonsAreOutlinedInTheBorderColourLitOrNot) {
    Display->SetSegmentType(qxSevenSegDisplay::stPolygon);
    Display->SetSegmentBorderColor(clBlue);
    // Gives both kinds of segment in one picture: three fill blanks with nothing lit, then the 7.
    Display->SetValueInt(7);
    // Position 0 is blank, position 3 shows 7 with a lit and g unlit.
    EXPECT_EQ(At(0, TPoint{17, 9}), clBlue);
    EXPECT_EQ(At(0, TPoint{24, 10}), clMaroon);
    EXPECT_EQ(At(3, TPoint{17, 9}), clBlue);
    EXPECT_EQ(At(3, TPoint{24, 10}), clRed);
    EXPECT_EQ(At(3, TPoint{14, 24}), clBlue);
    EXPECT_EQ(At(3, TPoint{20, 25}), clMaroon);
    // The point is never outlined in the border colour.
    EXPECT_EQ(At(3, TPoint{34, 39}), clMaroon);
}

TEST_F(SevenSegTest, LineSegmentsNeverUseTheSegmentBorderColour) {
    Display->SetSegmentBorderColor(clBlue);
    // Shows a blank, a minus sign and two eights, so that cells with no, one and all segments lit
    // are searched for the border colour.
    Display->SetValueInt(-88);
    EXPECT_FALSE(ColoursIn(Display->ClientRect()).contains(clBlue));
}

// The cells' pictures are kept and copied to each position: after each
// change the display must still look like one made afresh with it.
TEST_F(SevenSegTest, KeptCellsFollowEveryChangeOfTheirLook) {
    // Builds a second display below the first, copies its look, digit width and value, and
    // compares the two pictures. The digit count and AutoSize are not copied, so a change to
    // either would have to be copied here as well, or the sizes could differ.
    const auto sameAsFresh = [this] {
        auto* fresh = Form.Place(new TqxSevenSegDisplay(&Form), 0, 70);
        fresh->SetBGColor(Display->BGColor());
        fresh->SetBorderColor(Display->BorderColor());
        fresh->SetSegmentOnColor(Display->SegmentOnColor());
        fresh->SetSegmentOffColor(Display->SegmentOffColor());
        fresh->SetSegmentBorderColor(Display->SegmentBorderColor());
        fresh->SetSegmentType(Display->SegmentType());
        fresh->SetDecimalPoint(Display->DecimalPoint());
        fresh->SetDigitWidth(Display->DigitWidth());
        fresh->SetValueStr(Display->ValueStr());
        const auto kept = PaintToBitmap(Display);
        const auto made = PaintToBitmap(fresh);
        delete fresh;
        return SamePixels(*kept, *made);
    };
    // The changes add up, and their order matters: the segment border colour changes while
    // polygons are shown, because line segments never use it. A second value with other characters
    // follows the first, so cells kept from the first one are put to the test as well.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"value", [this] { Display->SetValueStr("12.5"); }},
        {"value again", [this] { Display->SetValueStr("-8.0"); }},
        {"on colour", [this] { Display->SetSegmentOnColor(clLime); }},
        {"off colour", [this] { Display->SetSegmentOffColor(clGreen); }},
        {"background", [this] { Display->SetBGColor(clNavy); }},
        {"border", [this] { Display->SetBorderColor(clWhite); }},
        {"polygons", [this] { Display->SetSegmentType(qxSevenSegDisplay::stPolygon); }},
        {"segment border", [this] { Display->SetSegmentBorderColor(clYellow); }},
        {"left point", [this] { Display->SetDecimalPoint(qxSevenSegDisplay::dpLeft); }},
        {"narrow digits", [this] { Display->SetDigitWidth(12); }},
        {"wide digits", [this] { Display->SetDigitWidth(30); }},
        {"lines", [this] { Display->SetSegmentType(qxSevenSegDisplay::stLine); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_TRUE(sameAsFresh()) << "after: " << name;
    }
}

TEST_F(SevenSegTest, EverySetterPaintsOnceOnAChangeAndNeverWithoutOne) {
    using D = TqxSevenSegDisplay;
    // The second call must find the value the first one left. 60 as digit height gives a width of
    // 45, and 45 gives 60 back; 50 would come back from the paint as 49, and setting it again
    // would be a change.
    const std::vector<std::pair<const char*, std::function<void(D&)>>> changes{
        {"BGColor", [](D& d) { d.SetBGColor(clNavy); }},
        {"BorderColor", [](D& d) { d.SetBorderColor(clWhite); }},
        {"SegmentOnColor", [](D& d) { d.SetSegmentOnColor(clYellow); }},
        {"SegmentOffColor", [](D& d) { d.SetSegmentOffColor(clOlive); }},
        {"SegmentBorderColor", [](D& d) { d.SetSegmentBorderColor(clBlue); }},
        {"AutoSize", [](D& d) { d.SetAutoSize(false); }},
        {"DigitCount", [](D& d) { d.SetDigitCount(5); }},
        {"DigitWidth", [](D& d) { d.SetDigitWidth(30); }},
        {"DigitHeight", [](D& d) { d.SetDigitHeight(60); }},
        {"DisplayWidth", [](D& d) { d.SetDisplayWidth(200); }},
        {"FillWithZero", [](D& d) { d.SetFillWithZero(true); }},
        {"DecimalPoint", [](D& d) { d.SetDecimalPoint(qxSevenSegDisplay::dpLeft); }},
        {"OverFlow", [](D& d) { d.SetOverFlow(qxSevenSegDisplay::ofTrunc); }},
        {"SegmentType", [](D& d) { d.SetSegmentType(qxSevenSegDisplay::stPolygon); }},
        {"ValueStr", [](D& d) { d.SetValueStr("12"); }},
        {"ValueInt", [](D& d) { d.SetValueInt(34); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // A new display for each setter, so that no earlier change, such as AutoSize being off,
        // affects the count.
        auto* display = Add();
        change(*display);
        EXPECT_EQ(display->Paints, 1);
        change(*display);
        EXPECT_EQ(display->Paints, 1);
        delete display;
    }
}

// Checks sizes at two moments: Seen holds what a setter left for the paint, and the getters tell
// what the paint made of it.
class SevenSegSizeTest : public ::testing::Test {
protected:
    SevenSegSizeTest() : Display(Form.Place(new TSizeProbe(&Form))) {}
    TColor At(int X, int Y) { return Display->Canvas()->Pixels(X, Y); }
    // The display width must agree with the control's width at the end of a change, so both are
    // compared with the same number.
    void ExpectSize(int Width, int Height) {
        EXPECT_EQ(Display->Width(), Width);
        EXPECT_EQ(Display->Height(), Height);
        EXPECT_EQ(Display->DisplayWidth(), Width);
    }

    TTestForm Form{300, 140};
    TSizeProbe* Display;
};

TEST_F(SevenSegSizeTest, AutoSizeMakesTheDigitWidthDecideTheControlSize) {
    Display->SetDigitCount(8);
    Display->SetDigitWidth(26);
    // The height is four thirds of the width, cut to a whole number: 26 * 4 / 3 = 34.67 gives 34.
    // The control becomes 8 * 26 = 208 wide.
    EXPECT_EQ(Display->DigitHeight(), 34);
    ExpectSize(208, 34);
}

TEST_F(SevenSegSizeTest, AutoSizeDigitHeightGivesAWidthWhoseHeightThePaintThenTakes) {
    Display->SetDigitHeight(50);
    // The setter keeps 50 and derives the width; the paint derives 49 back.
    ASSERT_EQ(Display->Seen.size(), 1u);
    // 50 * 3 / 4 = 37.5 is cut to a width of 37, and 37 * 4 / 3 = 49.33 then gives the height 49.
    // Four digits make the control 4 * 37 = 148 wide.
    EXPECT_EQ(Display->Seen[0], (TSizes{4, 37, 50}));
    EXPECT_EQ(Display->DigitWidth(), 37);
    EXPECT_EQ(Display->DigitHeight(), 49);
    ExpectSize(148, 49);
}

TEST_F(SevenSegSizeTest, AutoSizeResizeChangesTheDigitCountAndSnapsTheWidth) {
    // Setting the width leaves the digit count alone; the next Paint works it out. 130 / 40 gives
    // 3 whole digits, and the control shrinks to 3 * 40 = 120.
    Display->SetWidth(130);
    EXPECT_EQ(Display->DigitCount(), 4);
    Display->Paint();
    EXPECT_EQ(Display->DigitCount(), 3);
    ExpectSize(120, 53);
}

TEST_F(SevenSegSizeTest, TurningAutoSizeOnFitsTheHeightToTheDigits) {
    Display->SetAutoSize(false);
    Display->SetBounds(0, 0, 100, 30);
    Display->Paint();
    // Without AutoSize the paint divides the control's width among the digits: 100 / 4 = 25.
    // Turning AutoSize on keeps that width and takes the height from it, 25 * 4 / 3 = 33.33, cut
    // to 33.
    EXPECT_EQ(Display->DigitWidth(), 25);
    Display->SetAutoSize(true);
    EXPECT_EQ(Display->DigitHeight(), 33);
    ExpectSize(100, 33);
}

TEST_F(SevenSegSizeTest, WithoutAutoSizeTheDigitWidthFollowsTheControl) {
    Display->SetAutoSize(false);
    Display->SetDigitWidth(30);
    // The setter first fits the digit count to the control, 160 / 30 = 5, and the paint then
    // spreads the five digits over its whole width, 160 / 5 = 32. So the digit width read
    // afterwards is not the 30 that was set.
    EXPECT_EQ(Display->Seen.back(), (TSizes{5, 30, 53}));
    EXPECT_EQ(Display->DigitWidth(), 32);
    ExpectSize(160, 53);
    Display->SetDisplayWidth(100);
    // The five digits stay, and 100 / 5 gives 20 for each.
    EXPECT_EQ(Display->DigitWidth(), 20);
    ExpectSize(100, 53);
}

TEST_F(SevenSegSizeTest, WithoutAutoSizeTheColumnsBeyondTheLastCellAreNotDrawn) {
    Display->SetAutoSize(false);
    Display->SetWidth(161);
    Display->Paint();
    // 161 / 4 is cut to 40, so the cells end at column 159 and column 160 is left over.
    EXPECT_EQ(Display->DigitWidth(), 40);
    // Repaints with a background that is not white, so that a filled column 160 could not be
    // mistaken for an untouched one.
    Display->SetBGColor(clNavy);
    for (int y = 0; y < 53; ++y) {
        EXPECT_EQ(At(159, y), clGray);
        EXPECT_EQ(At(160, y), clWhite);  // a fresh bitmap's pixel
    }
}

TEST_F(SevenSegSizeTest, NoDigitsOrZeroWidthDigitsLeaveTheBackgroundOnly) {
    Display->SetAutoSize(false);
    // With no digits there is no width to share out; the digit width becomes 0 and the paint fills
    // the background only.
    Display->SetDigitCount(0);
    EXPECT_EQ(Display->DigitWidth(), 0);
    Display->SetBGColor(clNavy);
    EXPECT_TRUE(FilledWith(*Form.BackBuffer(), Display->BoundsRect(), clNavy));
    Display->SetDigitCount(2);
    EXPECT_EQ(Display->DigitWidth(), 80);

    // Zero-width digits leave no digit count to work out either, so it becomes 0.
    Display->SetDigitWidth(0);
    EXPECT_EQ(Display->DigitCount(), 0);
    // 160 / 400 is cut to 0, so the digit count is not zero but the digits have no width, and
    // again no cell is drawn.
    Display->SetDigitCount(400);  // more digits than pixels
    EXPECT_EQ(Display->DigitWidth(), 0);
    EXPECT_TRUE(FilledWith(*Form.BackBuffer(), Display->BoundsRect(), clNavy));
}

TEST_F(SevenSegSizeTest, AutoSizeNarrowerThanADigitCollapsesUntilDigitsAreSetAgain) {
    // 30 / 40 gives no whole digit, so the paint sets the count to 0 and the control's width to 0.
    // The digit width of 40 survives, which is why two digits bring back 2 * 40 = 80.
    Display->SetWidth(30);
    Display->Paint();
    EXPECT_EQ(Display->DigitCount(), 0);
    ExpectSize(0, 53);
    Display->SetDigitCount(2);
    ExpectSize(80, 53);

    // This also takes the height to 0, as the height follows from the digit width.
    Display->SetDigitWidth(0);
    ExpectSize(0, 0);
    EXPECT_EQ(Display->DigitCount(), 0);
}

// Sizes beyond what a control may be are refused by every sizing setter,
// and every size stays as it was; the display goes on working.
TEST_F(SevenSegSizeTest, ASizeBeyondTheLimitsIsRefusedAndEverySizeKept) {
    using D = TqxSevenSegDisplay;
    // Makes a single digit 30000 wide, which is allowed as long as the height is free. The Paint
    // is needed because it is what takes the digit width from the control.
    const auto wideWithoutAutoSize = [](D& d) {
        d.SetAutoSize(false);
        d.SetBounds(0, 0, 30000, 53);
        d.SetDigitCount(1);
        d.Paint();
    };
    // Prepare brings the display into a valid state, and Refused makes the one call that must
    // throw. With three digits of 40, a digit width of 65535 would need 3 * 65535 = 196605 pixels.
    const struct {
        const char* Name;
        std::function<void(D&)> Prepare, Refused;
    } cases[] = {
        {"DigitCount", [](D&) {}, [](D& d) { d.SetDigitCount(65535); }},
        {"DigitWidth", [](D&) {}, [](D& d) { d.SetDigitWidth(65535); }},
        {"DigitHeight", [](D&) {}, [](D& d) { d.SetDigitHeight(65535); }},
        {"DisplayWidth", [](D&) {}, [](D& d) { d.SetDisplayWidth(1000000); }},
        {"AutoSize", wideWithoutAutoSize, [](D& d) { d.SetAutoSize(true); }},  // a digit 40000 high
    };
    // Includes the AutoSize flag, so a refused SetAutoSize(true) must also leave the flag off.
    const auto sizes = [](const D& d) {
        return std::tuple(d.DigitCount(), d.DigitWidth(), d.DigitHeight(), d.DisplayWidth(), d.AutoSize(), d.Width(),
                          d.Height());
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        D* display = Form.Place(new D(&Form));
        display->SetDigitCount(3);
        c.Prepare(*display);
        const auto before = sizes(*display);
        EXPECT_THROW(c.Refused(*display), EOutOfResources);
        EXPECT_EQ(sizes(*display), before);
        // Sets a value after the refusal, so that a size left half changed inside the display
        // would show up in the sizes that follow.
        display->SetValueInt(7);
        EXPECT_EQ(sizes(*display), before);
        delete display;
    }
}

// Writes cells as text, parted by "|": "_" is an empty cell, and a "." before or after the
// character is a lit left or right point. A 2 with its right point and a 5 with its left one give
// "2.|.5". An empty list gives an empty text.
String Describe(const std::vector<TCellContent>& Cells) {
    String text;
    for (const TCellContent& cell : Cells) {
        if (!text.empty()) text += "|";
        text += (cell.LeftPoint ? "." : "") + (cell.Character.empty() ? String("_") : cell.Character) +
                (cell.RightPoint ? "." : "");
    }
    return text;
}

TEST(SevenSegLayout, SeparatorsTakeNoCellAndLightTheirNeighboursPoints) {
    using qxSevenSegDisplay::ofShowErr;
    using qxSevenSegDisplay::ofTrunc;
    struct Case {
        const char* Value;
        int DigitCount;
        bool FillWithZero;
        qxSevenSegDisplay::TOverFlow OverFlow;
        const char* Cells;
    };
    // Separators are taken out before the characters are counted. "12.5" leaves three characters
    // for four cells, and its point lies between 2 and 5, so it lights the right point of the 2
    // and the left point of the 5. "123.45" cut to three cells keeps 345, with the point between 3
    // and 4. In "5." nothing follows the point, so only the 5 is lit.
    const std::vector<Case> cases{
        {"9999", 4, false, ofShowErr, "9|9|9|9"},
        {"-5", 4, true, ofShowErr, "0|0|-|5"},
        {"12345", 4, false, ofShowErr, "E|E|E|E"},
        {"12345", 4, false, ofTrunc, "2|3|4|5"},
        {"12.5", 4, false, ofShowErr, "_|1|2.|.5"},
        {"12,5", 4, false, ofShowErr, "_|1|2.|.5"},
        {".5", 3, true, ofShowErr, "0|0.|.5"},   // a filled zero takes the point
        {".5", 3, false, ofShowErr, "_|_|.5"},   // a blank never does
        {"5.", 2, false, ofShowErr, "_|5."},
        {"12.34", 4, false, ofShowErr, "1|2.|.3|4"},  // one character more than cells: no overflow
        {"123.45", 3, false, ofShowErr, "E|E|E"},
        {"123.45", 3, false, ofTrunc, "3.|.4|5"},
        {"1,2.3", 4, false, ofShowErr, "_|1|2.|.3"},  // "." is the separator, the "," only dropped
        {"7", 0, false, ofShowErr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(String(c.Value) + " on " + std::to_string(c.DigitCount));
        EXPECT_EQ(Describe(LayoutValue(c.Value, c.DigitCount, c.FillWithZero, c.OverFlow)), c.Cells);
    }
}

TEST(SevenSegResource, ThePanelResourceGivesTheDemosThreeDisplays) {
    // The reader creates components by the class name in the resource, so the classes must be
    // registered before it runs.
    RegisterGlowpanelClasses();
    TForm form(nullptr);
    streaming::ReadComponentResFile(QX_SOURCE_DIR "/docs/panels/sevenseg.dfm", &form);
    struct Expected {
        const char* Name;
        int Width, Height, DigitCount;
        qxSevenSegDisplay::TSegmentType Type;
        const char* Value;
    };
    // The sizes follow the AutoSize rule: 8 * 26 = 208 with a height of 34, 4 * 40 = 160 with 53,
    // and 2 * 60 = 120 with 60 * 4 / 3 = 80.
    for (const Expected& e : {Expected{"Display8Digits", 208, 34, 8, qxSevenSegDisplay::stLine, "7500"},
                              Expected{"Display4Digits", 160, 53, 4, qxSevenSegDisplay::stLine, "750"},
                              Expected{"Display2Digits", 120, 80, 2, qxSevenSegDisplay::stPolygon, "75"}}) {
        SCOPED_TRACE(e.Name);
        // Gives null both for a missing name and for a component of another class; the assertion
        // then ends the test before the pointer is used.
        auto* display = dynamic_cast<TqxSevenSegDisplay*>(form.FindComponent(e.Name));
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(display->Width(), e.Width);
        EXPECT_EQ(display->Height(), e.Height);
        EXPECT_EQ(display->DigitCount(), e.DigitCount);
        EXPECT_EQ(display->SegmentType(), e.Type);
        EXPECT_EQ(display->ValueStr(), e.Value);
    }
}

TEST(SevenSegResource, AWordOutOfRangeIsAnErrorWithItsLine) {
    RegisterGlowpanelClasses();
    TForm form(nullptr);
    // DigitCount stands on the third line of this text, which is the 3 expected in the message.
    const String text = "object F: TForm\n  object D: TqxSevenSegDisplay\n    DigitCount = -1\n  end\nend\n";
    try {
        streaming::ReadComponentRes(text, "digits.dfm", &form);
        ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "digits.dfm:3: DigitCount: expected a number from 0 to 65535, found -1");
    }
    // The display had been started when its property failed, yet it must not stay behind on the
    // form.
    EXPECT_EQ(form.ComponentCount(), 0);
}

}  // namespace
