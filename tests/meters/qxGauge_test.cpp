/*
 * Checks a bar gauge by setting its properties on a test form and reading the drawn pixels back as
 * text. GaugeTest gives a gauge of known size and position with a cleared paint count; Row and
 * Column shorten one pixel line to the places where its colour changes, and the parameterized
 * suites compare such strings for styles, positions and failing limits. Further tests cover the
 * limits the setters keep, the peak memory, and which changes paint at once or only later. The
 * registration tests reach the same gauge through the class registry, a text resource and a bound
 * script method.
 */
#include "meters/qxGauge.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "ControlProbe.hpp"
#include "TestSupport.hpp"
#include "base/qxBase.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/streaming/Reader.hpp"
#include "platform/streaming/Registry.hpp"

using namespace qxGauge;
using qxBase::DarkColor;

namespace {

// The demo's gauge (193 x 17, BorderSpacing 3, so the track is 187 long)
// at the form's origin, showing 75.
class GaugeTest : public ::testing::Test {
protected:
    // The gauge keeps the place at the form's origin, so its own coordinates are also those of the
    // back buffer and need no offset.
    GaugeTest() : Gauge(Form.Place(new TCounted<TqxGauge>(&Form))) {
        Gauge->SetBounds(0, 0, 193, 17);
        Gauge->SetPosition(75);
        // Drops the paints caused by the setup, so that a test counts only its own.
        Gauge->Paints = 0;
    }
    const TBitmap& Shown() const { return *Form.BackBuffer(); }

    // Where the colour changes along row Y (or column X): "start:letter,...".
    String Row(int Y) const {
        // Only the starts of the runs are listed: "0:-,1:s,192:W" means grey in column 0, silver
        // from 1 to 191 and white in 192. A run reaches to the next start or to the edge of the
        // gauge.
        return Runs(Gauge->Width(), [&](int x) { return Shown().Canvas()->Pixels(x, Y); }, kLegend);
    }
    String Column(int X) const {
        return Runs(Gauge->Height(), [&](int y) { return Shown().Canvas()->Pixels(X, y); }, kLegend);
    }
    // G/Y/R lime, yellow, red; g/y/r the same halved; s silver, '-' grey,
    // W white, K black, N navy.
    inline static const TLegend kLegend{
        {clLime, 'G'}, {clYellow, 'Y'}, {clRed, 'R'}, {DarkColor(clLime), 'g'}, {DarkColor(clYellow), 'y'},
        {DarkColor(clRed), 'r'}, {clSilver, 's'}, {clGray, '-'}, {clWhite, 'W'}, {clBlack, 'K'}, {clNavy, 'N'}};

    // Must stay declared above Gauge, whose initializer uses it. 250 x 250 also has room for the
    // 193 pixels of a gauge that stands upright.
    TTestForm Form{250, 250};
    TCounted<TqxGauge>* Gauge;
};

TEST(GaugeDefaults, HaveNoPeakYet) {
    // Built with neither an owner nor a form, so the constructor has to manage without both.
    TqxGauge gauge(nullptr);
    EXPECT_EQ(gauge.PeakPosition(), 0);
}

struct StyleCase {
    TColorStyle Colors;
    TGaugeStyle Style;
    // Kept as int so that a failing case prints a number; a std::uint8_t would go to the stream as
    // a character. The test casts it for the setter.
    int PointLength;
    const char* Row;
};

void PrintTo(const StyleCase& c, std::ostream* os) {
    *os << "colour style " << c.Colors << ", gauge style " << c.Style << ", point length " << c.PointLength;
}

class GaugeStyleTest : public GaugeTest, public ::testing::WithParamInterface<StyleCase> {};

// Position 75: Off(75) = 143; the zone ends lie at X1 115, X2 152, X3 190.
TEST_P(GaugeStyleTest, DrawsTheWorkedExample) {
    // An offset is the spacing plus the whole part of track length times percent: 187 x 75 / 100 =
    // 140.25, so 3 + 140 = 143. The default zone limits 60 and 80 give 3 + 112 = 115 and 3 + 149 =
    // 152 in the same way, and 100 % gives 190.
    const StyleCase& c = GetParam();
    Gauge->SetColorStyle(c.Colors);
    Gauge->SetGaugeStyle(c.Style);
    Gauge->SetPointLength(static_cast<std::uint8_t>(c.PointLength));
    EXPECT_EQ(Row(8), c.Row);
    // Every band is a Rectangle (a, 3, b, 14): rows 3 to 13.
    EXPECT_EQ(Row(2), "0:-,1:s,192:W");
    EXPECT_EQ(Row(14), "0:-,1:s,192:W");
    EXPECT_EQ(Row(3), Row(13));
    // Together with the line above this shows that the first and the last row of the band, and the
    // middle one, look alike.
    EXPECT_EQ(Row(3), c.Row);
}

// The single colour of csMonoColorVar is that of the zone Position lies in; 75 is between 60 and
// 80, hence yellow. The marker of gsPoint is centred on the bar's end: with length 4 it runs from
// 143 - 2 = 141 up to, but not including, 145. Length 0 leaves nothing to draw.
INSTANTIATE_TEST_SUITE_P(
    Styles, GaugeStyleTest,
    ::testing::Values(StyleCase{csMultiColor, gsBar, 4, "0:-,1:s,3:G,115:Y,143:y,152:r,190:s,192:W"},
                      StyleCase{csMonoColorVar, gsBar, 4, "0:-,1:s,3:Y,143:s,192:W"},
                      StyleCase{csMonoColorFix, gsBar, 4, "0:-,1:s,3:G,143:s,192:W"},
                      StyleCase{csMonoColorFix, gsPoint, 4, "0:-,1:s,141:G,145:s,192:W"},
                      StyleCase{csMonoColorFix, gsPoint, 5, "0:-,1:s,141:G,145:s,192:W"},  // 2 x (5 div 2)
                      StyleCase{csMonoColorFix, gsPoint, 0, "0:-,1:s,192:W"},
                      // Only the fixed colour has a marker form.
                      StyleCase{csMultiColor, gsPoint, 4, "0:-,1:s,3:G,115:Y,143:y,152:r,190:s,192:W"},
                      StyleCase{csMonoColorVar, gsPoint, 4, "0:-,1:s,3:Y,143:s,192:W"}));

struct PositionCase {
    TColorStyle Colors;
    int Position;
    const char* Row;
};

void PrintTo(const PositionCase& c, std::ostream* os) { *os << "colour style " << c.Colors << ", position " << c.Position; }

class GaugePositionTest : public GaugeTest, public ::testing::WithParamInterface<PositionCase> {};

// Only the drawing is rounded to whole percent; Position must still return exactly what was set.
TEST_P(GaugePositionTest, QuantisesTheBarToWholePercent) {
    Gauge->SetColorStyle(GetParam().Colors);
    Gauge->SetPosition(GetParam().Position);
    EXPECT_EQ(Gauge->Position(), GetParam().Position);
    EXPECT_EQ(Row(8), GetParam().Row);
}

// For 22 the bar ends at 3 + 41 = 44, as 187 x 22 / 100 is 41.14. At 60 and 80 it ends exactly on
// a zone end, so the next zone stays unlit. 81 is past the second limit and turns the single
// colour red, ending at 3 + 151 = 154. At 150 the end would be 283, beyond the 193 pixels, so the
// row ends in red and even the white frame column is covered.
INSTANTIATE_TEST_SUITE_P(
    Positions, GaugePositionTest,
    ::testing::Values(
        // 100 / (100 / 21) falls just below 21 in extended precision: 20 %, Off 40.
        PositionCase{csMonoColorFix, 21, "0:-,1:s,3:G,40:s,192:W"},
        PositionCase{csMonoColorFix, 22, "0:-,1:s,3:G,44:s,192:W"},
        // At MinValue only the empty track shows.
        PositionCase{csMultiColor, 0, "0:-,1:s,3:g,115:y,152:r,190:s,192:W"},
        PositionCase{csMonoColorVar, 0, "0:-,1:s,192:W"},
        PositionCase{csMultiColor, 60, "0:-,1:s,3:G,115:y,152:r,190:s,192:W"},
        PositionCase{csMultiColor, 80, "0:-,1:s,3:G,115:Y,152:r,190:s,192:W"},
        PositionCase{csMonoColorVar, 81, "0:-,1:s,3:R,154:s,192:W"},
        PositionCase{csMultiColor, 100, "0:-,1:s,3:G,115:Y,152:R,190:s,192:W"},
        // Above MaxValue the bar runs on to the control's edge.
        PositionCase{csMultiColor, 150, "0:-,1:s,3:G,115:Y,152:R"},
        PositionCase{csMultiColor, INT_MAX, "0:-,1:s,3:G,115:Y,152:R"}));

TEST_F(GaugeTest, PositionNeverGoesBelowMinValue) {
    Gauge->SetPosition(-10);
    EXPECT_EQ(Gauge->Position(), 0);
    // Raising MinValue moves the floor: 5 would have been accepted before and now becomes 20.
    Gauge->SetMinValue(20);
    Gauge->SetPosition(5);
    EXPECT_EQ(Gauge->Position(), 20);
}

TEST_F(GaugeTest, MinValueIsStoredAsGivenAndLiftsPosition) {
    // MinValue is not held below MaxValue, so 150 stands although MaxValue is still 100. This lets
    // a new range be set with MinValue first, as the resource test below does with 150 and 300;
    // cutting it back to the old maximum would lose the value.
    Gauge->SetMinValue(150);
    EXPECT_EQ(Gauge->MinValue(), 150);
    EXPECT_EQ(Gauge->MaxValue(), 100);
    EXPECT_EQ(Gauge->Position(), 150);
    Gauge->SetMaxValue(300);
    EXPECT_EQ(Gauge->MaxValue(), 300);
    Gauge->SetMinValue(0);
    EXPECT_EQ(Gauge->Position(), 150);  // lowering MinValue leaves Position alone
}

TEST_F(GaugeTest, MaxValueNeverGoesBelowMinValue) {
    // Unlike MinValue, MaxValue is limited: -5 becomes 0, the current MinValue. That still differs
    // from 100, hence the one paint.
    Gauge->SetMaxValue(-5);
    EXPECT_EQ(Gauge->MaxValue(), 0);
    EXPECT_EQ(Gauge->Paints, 1);
}

TEST_F(GaugeTest, BorderSpacingStopsShortOfHalfTheHeight) {
    // At a height of 17 a spacing of 7 leaves rows 7 to 9 for the track, so some of it always
    // stays visible here.
    Gauge->SetBorderSpacing(20);
    EXPECT_EQ(Gauge->BorderSpacing(), 7);
    Gauge->SetOrientation(otVertical);
    Gauge->SetBorderSpacing(100);  // the height counts, whatever the orientation
    EXPECT_EQ(Gauge->BorderSpacing(), 7);
    // The limit is taken from the height at the time of the call, so the new bounds have to be in
    // place before the spacing is set.
    Gauge->SetBounds(0, 0, 193, 2);
    Gauge->SetBorderSpacing(5);
    EXPECT_EQ(Gauge->BorderSpacing(), 0);  // never below zero on a very low gauge
}

TEST_F(GaugeTest, SpacingFramesTheTrackOnAllFourSides) {
    Gauge->SetBorderSpacing(5);
    EXPECT_EQ(Row(8), "0:-,1:s,5:G,114:Y,142:y,151:r,188:s,192:W");  // L 183: Off(75) = 137 + 5
    // Column 100 lies in the first zone, which ends at 114. The band covers rows 5 to 11, since 17
    // - 5 = 12 is its excluded end.
    EXPECT_EQ(Column(100), "0:-,1:s,5:G,12:s,16:W");
}

TEST_F(GaugeTest, PenWiderThanOnePixelIsCutBack) {
    // A width of 3 arrives in two ways, directly on the gauge's own pen and by assigning another
    // pen. Both must end at 1, and the assigned colour must survive the correction.
    Gauge->BGPen()->SetWidth(3);
    EXPECT_EQ(Gauge->BGPen()->Width(), 1);
    TPen wide;
    wide.SetWidth(3);
    wide.SetColor(clNavy);
    Gauge->SetBGPen(&wide);
    EXPECT_EQ(Gauge->BGPen()->Width(), 1);
    EXPECT_EQ(Gauge->BGPen()->Color(), clNavy);
}

TEST_F(GaugeTest, PenAndBrushChangesRepaintLater) {
    TBrush navy;
    navy.SetColor(clNavy);
    Gauge->SetBGBrush(&navy);
    // Changes to the pen and the brush only mark the gauge for repainting, so these two changes
    // together cost a single paint, made by PaintInvalidated.
    Gauge->BGPen()->SetColor(clRed);
    EXPECT_EQ(Gauge->Paints, 0);
    EXPECT_EQ(Gauge->BGBrush()->Color(), clNavy);
    Form.PaintInvalidated();
    EXPECT_EQ(Gauge->Paints, 1);
    // Row 1 lies between the frame and the track, which starts at row 3, so it shows the brush
    // alone.
    EXPECT_EQ(Row(1), "0:-,1:N,192:W");
}

// Four corners are needed because the left and the right column own theirs: raised is white at the
// bottom left but grey at the top right. Inner is the colour just inside the frame.
struct BorderCase {
    TBorderStyle Border;
    TColor TopLeft, TopRight, BottomLeft, BottomRight, Inner;
};

void PrintTo(const BorderCase& c, std::ostream* os) { *os << "border style " << c.Border; }

class GaugeBorderTest : public GaugeTest, public ::testing::WithParamInterface<BorderCase> {};

TEST_P(GaugeBorderTest, FramesTheControl) {
    const BorderCase& c = GetParam();
    Gauge->BGPen()->SetColor(clNavy);
    Gauge->SetBorderStyle(c.Border);
    // The pen colour set above would otherwise wait for a later repaint, so the gauge is painted
    // explicitly.
    Gauge->Paint();
    ExpectPixel(Shown(), 0, 0, c.TopLeft);
    ExpectPixel(Shown(), 192, 0, c.TopRight);
    ExpectPixel(Shown(), 0, 16, c.BottomLeft);
    ExpectPixel(Shown(), 192, 16, c.BottomRight);
    // The top row has the colour of the left corner up to column 191; only column 192 belongs to
    // the right edge.
    ExpectFilled(Shown(), Rect(1, 0, 192, 1), c.TopLeft);
    ExpectPixel(Shown(), 1, 1, c.Inner);
    ExpectPixel(Shown(), 191, 15, c.Inner);
}

INSTANTIATE_TEST_SUITE_P(Borders, GaugeBorderTest,
                         ::testing::Values(BorderCase{bsNone, clSilver, clSilver, clSilver, clSilver, clSilver},
                                           BorderCase{bsSingle, clNavy, clNavy, clNavy, clNavy, clSilver},
                                           BorderCase{bsRaised, clWhite, clGray, clWhite, clGray, clSilver},
                                           BorderCase{bsLowered, clGray, clWhite, clGray, clWhite, clSilver}));

TEST_F(GaugeTest, PeakLineHoldsTheHighestPositionUntilReset) {
    Gauge->SetPeakMemory(true);
    Gauge->SetPosition(90);
    Gauge->SetPosition(40);
    EXPECT_EQ(Gauge->PeakPosition(), 90);
    // The peak 90 gives 3 + 168 = 171, and the line there is one pixel wide. It is full red,
    // unlike the halved red of the unlit third zone around it.
    EXPECT_EQ(Row(8), "0:-,1:s,3:G,77:g,115:y,152:r,171:R,172:r,190:s,192:W");
    EXPECT_EQ(Column(171), "0:-,1:s,3:R,14:s,16:W");
    Gauge->Paints = 0;
    Gauge->ResetPeakMemory();
    EXPECT_EQ(Gauge->Paints, 1);
    // A reset does not clear the peak to zero but sets it to the current position, so the line
    // moves to 3 + 74 = 77, directly after the bar.
    EXPECT_EQ(Gauge->PeakPosition(), 40);
    EXPECT_EQ(Row(8), "0:-,1:s,3:G,77:R,78:g,115:y,152:r,190:s,192:W");
}

// MinValue lifts Position through its setter, so the peak follows it too.
TEST_F(GaugeTest, MinValueLiftingPositionLiftsThePeak) {
    Gauge->SetPeakMemory(true);
    // Keeps the peak well below 95, so that the value checked at the end can only come from
    // MinValue lifting Position.
    Gauge->SetPosition(40);
    Gauge->SetMinValue(95);
    EXPECT_EQ(Gauge->Position(), 95);
    EXPECT_EQ(Gauge->PeakPosition(), 95);
}

TEST_F(GaugeTest, PeakMemoryOffHidesTheLineAndKeepsThePeak) {
    Gauge->SetPeakMemory(true);
    Gauge->SetPosition(90);
    Gauge->SetPeakMemory(false);
    Gauge->SetPosition(95);  // not recorded while off
    Gauge->SetPosition(40);
    EXPECT_EQ(Gauge->PeakPosition(), 90);
    EXPECT_EQ(Row(8), "0:-,1:s,3:G,77:g,115:y,152:r,190:s,192:W");
    // Switching the memory on again keeps the stored peak: the line returns at 171 for 90, not at
    // 77 for the current position 40.
    Gauge->SetPeakMemory(true);
    EXPECT_EQ(Row(8), "0:-,1:s,3:G,77:g,115:y,152:r,171:R,172:r,190:s,192:W");
}

// The default limits are 60 and 80, so a case replaces one of them with 0, the MinValue of the
// fixture.
struct FailureCase {
    int Zone1Limit, Zone2Limit;
    const char* Row;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << "zone limits " << c.Zone1Limit << ", " << c.Zone2Limit; }

class GaugeFailureTest : public GaugeTest, public ::testing::WithParamInterface<FailureCase> {};

// A zone limit at MinValue divides by zero: the rest of that step is dropped,
// the frame and the later steps still show.
TEST_P(GaugeFailureTest, DropsOnlyTheRestOfAFailingStep) {
    // The peak line belongs to a later step than the zones, so its appearance at 171 shows that
    // painting went on after the failure.
    Gauge->SetPeakMemory(true);
    Gauge->SetPosition(90);
    Gauge->SetPosition(75);
    Gauge->SetZone1Limit(GetParam().Zone1Limit);
    // The setter paints at once, so an error that escaped from painting would come out of this
    // call.
    EXPECT_NO_THROW(Gauge->SetZone2Limit(GetParam().Zone2Limit));
    EXPECT_EQ(Row(8), GetParam().Row);
    EXPECT_EQ(Row(0), "0:-,192:W");
}

// With the first limit at 0 no zone is drawn. With the second at 0 the first zone is already
// there, in its unlit colour although Position is 75: the unlit zones are drawn before the lit
// bar, which is then never reached.
INSTANTIATE_TEST_SUITE_P(Limits, GaugeFailureTest,
                         ::testing::Values(FailureCase{0, 80, "0:-,1:s,171:R,172:s,192:W"},
                                           FailureCase{60, 0, "0:-,1:s,3:g,115:s,171:R,172:s,192:W"}));

// A zero range is possible (MaxValue may equal MinValue): no style fails the paint.
TEST_F(GaugeTest, AZeroRangeShowsTheEmptyTrack) {
    // MaxValue now equals MinValue, so no percentage can be formed. Neither the bar nor the peak
    // line may appear, even though Position is 50.
    Gauge->SetMaxValue(0);
    Gauge->SetPeakMemory(true);
    Gauge->SetPosition(50);
    for (TColorStyle style : {csMonoColorFix, csMonoColorVar, csMultiColor}) {
        Gauge->SetColorStyle(style);
        EXPECT_EQ(Row(8), "0:-,1:s,192:W") << style;
    }
}

TEST_F(GaugeTest, VerticalTrackGrowsUpwardFromTheBottom) {
    // The upright size is set by hand, because at run time SetOrientation leaves the bounds alone.
    // The offsets 143 and 171 are the same as in a horizontal gauge, but are counted from the
    // bottom edge.
    Gauge->SetBounds(0, 0, 17, 193);
    Gauge->SetOrientation(otVertical);
    Gauge->SetColorStyle(csMonoColorFix);
    Gauge->SetPeakMemory(true);
    Gauge->SetPosition(90);
    Gauge->SetPosition(75);
    // Bar: Rectangle (3, 193 - 3, 14, 193 - 143); peak line at 193 - 171.
    EXPECT_EQ(Column(8), "0:-,1:s,22:R,23:s,50:G,190:s,192:W");
    EXPECT_EQ(Row(100), "0:-,1:s,3:G,14:s,16:W");
    EXPECT_EQ(Row(22), "0:-,1:s,3:R,14:s,16:W");
}

TEST_F(GaugeTest, SettersRepaintOnlyOnChange) {
    // These five calls pass the values the gauge already has, so none of them may paint.
    Gauge->SetPosition(75);
    Gauge->SetZone1Color(clLime);
    Gauge->SetBorderSpacing(3);
    Gauge->SetMinValue(0);
    Gauge->SetMaxValue(100);
    EXPECT_EQ(Gauge->Paints, 0);
    Gauge->SetZone1Limit(500);  // not compared with the range
    EXPECT_EQ(Gauge->Zone1Limit(), 500);
    Gauge->SetPeakColor(clNavy);
    // One paint for the limit and one for the peak colour, which repaints even though PeakMemory
    // is off and no line shows.
    EXPECT_EQ(Gauge->Paints, 2);
}

TEST_F(GaugeTest, TransparentOnlyAsksForALaterRepaint) {
    Gauge->SetTransparent(true);
    EXPECT_TRUE(Gauge->Transparent());
    EXPECT_EQ(Gauge->Paints, 0);
    Form.PaintInvalidated();
    EXPECT_EQ(Gauge->Paints, 1);
    EXPECT_EQ(Row(8), "0:-,1:s,3:G,115:Y,143:y,152:r,190:s,192:W");  // drawn as an opaque gauge
}

// The rule itself is base's (TurnAtDesignTime); the gauge follows it.
TEST_F(GaugeTest, TurnsWithItsOrientationAtDesignTime) {
    Gauge->SetDesigning(true);
    Gauge->SetOrientation(otVertical);
    EXPECT_EQ(Gauge->Width(), 17);
    EXPECT_EQ(Gauge->Height(), 193);
}

TEST_F(GaugeTest, ExtremeRangesNeitherOverflowNorThrow) {
    // The range now spans 4294967295, more than an int holds, so differences have to be formed in
    // a wider type.
    Gauge->SetMinValue(INT_MIN);
    Gauge->SetMaxValue(INT_MAX);
    Gauge->SetPeakMemory(true);
    EXPECT_NO_THROW(Gauge->SetPosition(INT_MAX));
    // Moves Position to almost 0 % while the peak stays at the top. With both limits at 50 % the
    // zones one and two end at 3 + 93 = 96, so the second has no width and no yellow appears.
    EXPECT_NO_THROW(Gauge->SetPosition(INT_MIN + 1));
    // Both zone limits sit at 50 % of this range; the peak at 100 %.
    EXPECT_EQ(Row(8), "0:-,1:s,3:g,96:r,190:R,191:s,192:W");
}

TEST(GaugeRegistration, PublishesEveryPropertyInOrder) {
    RegisterGlowpanelClasses();
    const streaming::TClassInfo* info = streaming::TClassRegistry::Instance().Find("TqxGauge");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->InheritsFrom("TGraphicControl"));
    EXPECT_TRUE(info->Create);
    std::vector<String> names;
    // The comparison below checks order and number as well as names, so a newly published property
    // has to be entered there at its own place.
    for (const streaming::TPropInfo& property : info->Properties) names.push_back(property.Name);
    EXPECT_EQ(names, (std::vector<String>{"BGBrush", "BGPen", "GaugeStyle", "ColorStyle", "BorderStyle",
                                          "Transparent", "Zone1Color", "Zone2Color", "Zone3Color", "UnusedColorFix",
                                          "UnusedColor", "BorderSpacing", "PeakMemory", "PeakColor", "PointLength",
                                          "MinValue", "MaxValue", "Zone1Limit", "Zone2Limit", "Position",
                                          "Orientation"}));
}

TEST(GaugeRegistration, AResourceSetsTheSubObjectsAndTheRange) {
    RegisterGlowpanelClasses();
    TTestForm form(250, 250);
    // The order of the lines matters: Height comes before BorderSpacing, which is cut from 20 to 7
    // against it, and MinValue and MaxValue come before Position, which is raised to MinValue if
    // it is lower.
    streaming::ReadComponentRes(R"(object Form: TForm
  object Gauge: TqxGauge
    Left = 10
    Top = 20
    Width = 193
    Height = 17
    BGBrush.Color = clNavy
    BGPen.Color = clRed
    BGPen.Width = 3
    GaugeStyle = gsPoint
    ColorStyle = csMonoColorFix
    BorderStyle = bsSingle
    BorderSpacing = 20
    PointLength = 6
    MinValue = 150
    MaxValue = 300
    Position = 200
    Orientation = otVertical
  end
end
)",
                                "gauge.dfm", &form);
    auto* gauge = dynamic_cast<TqxGauge*>(form.FindComponent("Gauge"));
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->BGBrush()->Color(), clNavy);
    EXPECT_EQ(gauge->BGPen()->Color(), clRed);
    // The pen's width of 3 is cut back here as well, so the rule holds for a sub-object property
    // set by the reader.
    EXPECT_EQ(gauge->BGPen()->Width(), 1);
    EXPECT_EQ(gauge->GaugeStyle(), gsPoint);
    EXPECT_EQ(gauge->ColorStyle(), csMonoColorFix);
    EXPECT_EQ(gauge->BorderStyle(), bsSingle);
    EXPECT_EQ(gauge->BorderSpacing(), 7);
    EXPECT_EQ(gauge->PointLength(), 6);
    EXPECT_EQ(gauge->MinValue(), 150);
    EXPECT_EQ(gauge->MaxValue(), 300);
    EXPECT_EQ(gauge->Position(), 200);
    EXPECT_EQ(gauge->Orientation(), otVertical);
    EXPECT_EQ(gauge->Width(), 193);  // not turned while read
    EXPECT_EQ(streaming::FormatValue(streaming::GetProperty(&form, "Gauge.BGBrush.Color")), "clNavy");
}

TEST(GaugeRegistration, ScriptsResetThePeakMemory) {
    RegisterGlowpanelClasses();
    TTestForm form(250, 250);
    auto* gauge = form.Place(new TqxGauge(&form));
    // The binding below looks the gauge up on the form by this name, so it has to be set first.
    gauge->SetName("Gauge");
    gauge->SetPeakMemory(true);
    gauge->SetPosition(90);
    gauge->SetPosition(40);
    EXPECT_EQ(gauge->PeakPosition(), 90);
    // BindMethod returns a callable for the path with an empty argument list; the second pair of
    // parentheses runs it at once.
    streaming::BindMethod(&form, "Gauge.ResetPeakMemory", {})();
    EXPECT_EQ(gauge->PeakPosition(), 40);
}

}  // namespace
