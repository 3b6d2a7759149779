/*
 * Checks how a stereo level meter turns levels, limits, margins and colours into painted pixels.
 * The fixture places one meter on a form, paints it and zeroes the paint counter, so its tests
 * start from the default look. They then call setters and either count the repaints or read the
 * form's back buffer, as a string of LED letters or as filled rectangles. Parameterised suites run
 * one body over tables of levels, sizes and meter types. The last three tests do without the
 * fixture and cover the published property list, loading from a text resource and methods bound by
 * name.
 */
#include "meters/qxVumeter.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <utility>

#include "ControlProbe.hpp"
#include "TestSupport.hpp"
#include "base/qxBase.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/streaming/Reader.hpp"
#include "platform/streaming/Registry.hpp"

using namespace qxVumeter;
using qxBase::DarkColor;

namespace {

// The meter at the form's origin, so form and meter coordinates agree.
class VuMeterTest : public ::testing::Test {
protected:
    VuMeterTest() : Meter(Form.Place(new TCounted<TqxVuMeter>(&Form))) {
        Meter->Paint();
        Meter->Paints = 0;
    }
    const TBitmap& Shown() const { return *Form.BackBuffer(); }

    // One character per LED, index 0 first, read at each LED's centre on the
    // line Across (letters of kLegend).
    String Leds(int Across, int Count = 16) const {
        // With the defaults a step is 10 + 2 = 12, so slot 2 is read at 3 + 2 * 12 + 5 = 32, the
        // middle of the LED and clear of the gaps.
        String leds;
        const int step = Meter->LedLength() + Meter->LedSpacing();
        for (int i = 0; i < Count; ++i) {
            // Index 0 is the high end of the scale: the top of a vertical meter, the right end of
            // a horizontal one. There the slot is mirrored, so with 16 LEDs index 0 is slot 15,
            // starting at x = 3 + 15 * 12 = 183. For a horizontal meter Count must therefore be
            // the number of LEDs painted.
            const int slot = Meter->Orientation() == voVertical ? i : Count - 1 - i;
            const int along = Meter->ExtremityMargin() + slot * step + Meter->LedLength() / 2;
            leds += LetterOf(Meter->Orientation() == voVertical ? Shown().Canvas()->Pixels(Across, along)
                                                                : Shown().Canvas()->Pixels(along, Across),
                             kLegend);
        }
        return leds;
    }
    // Upper case lit, lower case dark (R/Y/G/A: red, yellow, lime, aqua),
    // '-' grey, 's' silver, ' ' background.
    inline static const TLegend kLegend{
        {clRed, 'R'}, {clYellow, 'Y'}, {clLime, 'G'}, {clAqua, 'A'}, {DarkColor(clRed), 'r'},
        {DarkColor(clYellow), 'y'}, {DarkColor(clLime), 'g'}, {DarkColor(clAqua), 'a'}, {clGray, '-'},
        {clSilver, 's'}, {clBlack, ' '}};

    // Declared before Meter, whose initialiser already uses the form; members are built in order
    // of declaration.
    TTestForm Form{250, 250};
    TCounted<TqxVuMeter>* Meter;
};

// Sample lines for Leds(): x on a vertical meter, y on a horizontal one, where the columns become
// rows.
constexpr int LeftColumn = 5;   // x 3..7 of the default stereo meter
constexpr int RightColumn = 14; // x 12..16
constexpr int MonoColumn = 10;  // x 3..16

// The untouched levels are 1, and Round(0.15 * 99) = 15. A bar is lit from its level's index to
// the end of the scale, so just the last LED lights up.
TEST_F(VuMeterTest, DefaultMeterHasThreeZonesAndLightsOnlyItsLowestLed) {
    EXPECT_EQ(Leds(LeftColumn), "rryyyggggggggggG");
    EXPECT_EQ(Leds(RightColumn), "rryyyggggggggggG");
}

// Across: margin 3, column 5, centre gap 4, column 5, margin 3, together 20. Along: 3 + 16 * 10 +
// 15 * 2 + 3 = 196. The right and bottom edges of a Rect are excluded.
TEST_F(VuMeterTest, StereoColumnsAndLedsLieWhereTheMarginsPutThem) {
    ExpectFilled(Shown(), Rect(3, 3, 8, 13), DarkColor(clRed));      // LED 0, left column
    ExpectFilled(Shown(), Rect(12, 3, 17, 13), DarkColor(clRed));    // LED 0, right column
    ExpectFilled(Shown(), Rect(3, 183, 8, 193), clLime);             // LED 15
    ExpectFilled(Shown(), Rect(8, 0, 12, 196), clBlack);             // between the columns
    ExpectFilled(Shown(), Rect(0, 13, 20, 15), clBlack);             // spacing after LED 0
    ExpectFilled(Shown(), Rect(0, 193, 20, 196), clBlack);           // bottom margin
    ExpectFilled(Shown(), Rect(17, 0, 20, 196), clBlack);            // right margin
}

struct LevelCase {
    int Value;
    const char* Leds;
};

// GoogleTest finds this by argument type and prints it when a case fails; without it the struct
// would appear as raw bytes. It has to stay in the namespace of LevelCase.
void PrintTo(const LevelCase& c, std::ostream* os) { *os << "level " << c.Value; }

class VuMeterLevelTest : public VuMeterTest, public ::testing::WithParamInterface<LevelCase> {};

// Each table row gets a newly built meter, so no peak from an earlier level stays lit.
TEST_P(VuMeterLevelTest, LightsTheLedsFromTheLevelDown) {
    Meter->SetLeftValue(GetParam().Value);
    EXPECT_EQ(Leds(LeftColumn), GetParam().Leds);
    EXPECT_EQ(Leds(RightColumn), "rryyyggggggggggG");
}

// With LastIndex 15 a level X has index Round(0.15 * (100 - X)), halves to even.
INSTANTIATE_TEST_SUITE_P(Levels, VuMeterLevelTest,
                         ::testing::Values(LevelCase{0, "rryyyggggggggggG"},
                                           LevelCase{50, "rryyygggGGGGGGGG"},  // 7.5 -> 8
                                           LevelCase{51, "rryyyggGGGGGGGGG"},
                                           LevelCase{70, "rryyYGGGGGGGGGGG"},  // 4.5 -> 4
                                           LevelCase{75, "rryyYGGGGGGGGGGG"},
                                           LevelCase{92, "rRYYYGGGGGGGGGGG"},
                                           LevelCase{100, "RRYYYGGGGGGGGGGG"}));

TEST_F(VuMeterTest, ValuesAreClampedAfterComparingTheRawValue) {
    Meter->SetLeftValue(150);
    EXPECT_EQ(Meter->LeftValue(), 100);
    Meter->SetLeftValue(150);  // differs from the stored 100: stored and painted again
    Meter->SetLeftValue(100);  // equal: nothing
    EXPECT_EQ(Meter->Paints, 2);
    Meter->SetRightValue(-20);
    EXPECT_EQ(Meter->RightValue(), 0);
    EXPECT_EQ(Meter->Paints, 3);
}

TEST_F(VuMeterTest, PeaksHoldUntilResetAndResetPeaksRepaints) {
    // Raising the level lifts the peak to 80, and lowering it leaves the peak behind. 80 is index
    // 3 and 40 is index 9, so LEDs 4 to 8 between them stay dark.
    Meter->SetLeftValue(80);
    Meter->SetLeftValue(40);
    Meter->SetLeftPeakResetCount(7);
    EXPECT_EQ(Meter->LeftPeak(), 80);
    EXPECT_EQ(Leds(LeftColumn), "rryYyggggGGGGGGG");  // 80 held above the bar at 40
    Meter->Paints = 0;
    Meter->ResetPeaks();
    EXPECT_EQ(Meter->Paints, 1);
    EXPECT_EQ(Meter->LeftPeak(), 40);
    EXPECT_EQ(Meter->RightPeak(), 1);
    EXPECT_EQ(Meter->LeftPeakResetCount(), 0);
    EXPECT_EQ(Leds(LeftColumn), "rryyyggggGGGGGGG");
}

TEST_F(VuMeterTest, WithoutPeakShowThePeaksFreezeAndStayLit) {
    // The peak reaches 80 while peaks are still tracked. The later 100 no longer raises it, yet
    // the frozen 80 is still drawn at index 3.
    Meter->SetRightValue(80);
    Meter->SetPeakShow(false);
    Meter->SetRightValue(100);
    Meter->SetRightValue(40);
    EXPECT_EQ(Meter->RightPeak(), 80);
    EXPECT_EQ(Leds(RightColumn), "rryYyggggGGGGGGG");
}

TEST_F(VuMeterTest, SingleResetsTakeTheCurrentLevelWithoutRepainting) {
    // Both sides end with a peak above their level, 60 over 20 and 70 over 30, so a reset of the
    // wrong side would show.
    Meter->SetLeftValue(60);
    Meter->SetRightValue(70);
    Meter->SetLeftValue(20);
    Meter->SetRightValue(30);
    Meter->SetRightPeakResetCount(3);
    Meter->Paints = 0;
    Meter->ResetLeftPeak();
    EXPECT_EQ(Meter->LeftPeak(), 20);
    EXPECT_EQ(Meter->RightPeak(), 70);
    Meter->ResetRightPeak();
    EXPECT_EQ(Meter->RightPeak(), 30);
    EXPECT_EQ(Meter->RightPeakResetCount(), 0);
    EXPECT_EQ(Meter->Paints, 0);
}

TEST_F(VuMeterTest, SpotModeLightsTheLevelLedAndThePeakLed) {
    // Level 40 is index 9 and peak 80 is index 3. On the right, level and peak are both 1 and
    // share index 15, so a single LED is lit.
    Meter->SetGraphType(gtSpot);
    Meter->SetLeftValue(80);
    Meter->SetLeftValue(40);
    EXPECT_EQ(Leds(LeftColumn), "rryYyggggGgggggg");
    EXPECT_EQ(Leds(RightColumn), "rryyyggggggggggG");
}

TEST_F(VuMeterTest, LimitsClampAndKeepTheirOrderWithoutComparing) {
    // Level 1 may not exceed level 2, which starts at 92, so 95 becomes 92. Raising level 2
    // afterwards does not bring the 95 back.
    Meter->SetLevel1Limit(95);
    EXPECT_EQ(Meter->Level1Limit(), 92);
    Meter->SetLevel2Limit(98);
    EXPECT_EQ(Meter->Level2Limit(), 98);
    EXPECT_EQ(Meter->Level1Limit(), 92);
    // The bound holds from the other side too: level 2 cannot drop below level 1, so 50 becomes
    // 92.
    Meter->SetLevel2Limit(50);
    EXPECT_EQ(Meter->Level2Limit(), 92);
    Meter->SetLevel2Limit(150);
    EXPECT_EQ(Meter->Level2Limit(), 100);
    Meter->SetLevel1Limit(-5);
    EXPECT_EQ(Meter->Level1Limit(), 0);
    // 0 is already stored, but this setter still paints, so six calls make six paints.
    Meter->SetLevel1Limit(0);
    EXPECT_EQ(Meter->Paints, 6);
}

TEST_F(VuMeterTest, ZonesFollowTheLimits) {
    Meter->SetLevel1Limit(50);  // middle zone up to index Round(7.5) = 8
    EXPECT_EQ(Leds(LeftColumn), "rryyyyyyyggggggG");
    Meter->SetLevel2Limit(100);  // no top zone above index 0
    EXPECT_EQ(Leds(LeftColumn), "ryyyyyyyyggggggG");
}

TEST_F(VuMeterTest, NumLedsIsClampedToOneThroughAThousand) {
    Meter->SetNumLeds(16);
    EXPECT_EQ(Meter->Paints, 0);
    Meter->SetNumLeds(0);
    EXPECT_EQ(Meter->NumLeds(), 1);
    Meter->SetNumLeds(5000);
    EXPECT_EQ(Meter->NumLeds(), 1000);
    Meter->SetNumLeds(-3);
    EXPECT_EQ(Meter->NumLeds(), 1);
    EXPECT_EQ(Meter->Paints, 3);
}

TEST_F(VuMeterTest, SettersRepaintOnlyOnChangeExceptColoursAndPeakFields) {
    Meter->SetBorderMargin(3);
    Meter->SetMeterType(vtStereo);
    Meter->SetLedSpacing(2);
    EXPECT_EQ(Meter->Paints, 0);
    Meter->SetLevel1Color(clLime);  // colours repaint without comparing
    Meter->SetBackGroundColor(clBlack);
    EXPECT_EQ(Meter->Paints, 2);
    // These three setters store their value without painting, so the count stays at 2.
    Meter->SetPeakShow(false);
    Meter->SetLeftPeak(50);
    Meter->SetRightPeakResetCount(4);
    EXPECT_EQ(Meter->Paints, 2);
    Meter->SetLedWidth(6);
    EXPECT_EQ(Meter->Paints, 3);
}

struct AutoSizeCase {
    TOrientation Orientation;
    int CenterMargin;
    int LedSpacing;
    int Width, Height;
};

void PrintTo(const AutoSizeCase& c, std::ostream* os) {
    *os << (c.Orientation == voVertical ? "vertical" : "horizontal") << ", centre margin " << c.CenterMargin
        << ", LED spacing " << c.LedSpacing;
}

class VuMeterAutoSizeTest : public VuMeterTest, public ::testing::WithParamInterface<AutoSizeCase> {};

TEST_P(VuMeterAutoSizeTest, SizesTheControlAtThePaint) {
    const AutoSizeCase& c = GetParam();
    // The start size matches no row of the table, so a correct result must come from AutoSize. It
    // is switched on last, when the settings it depends on are in place.
    Meter->SetBounds(0, 0, 30, 100);
    Meter->SetOrientation(c.Orientation);
    Meter->SetCenterMargin(c.CenterMargin);
    Meter->SetLedSpacing(c.LedSpacing);
    Meter->SetAutoSize(true);
    EXPECT_EQ(Meter->Width(), c.Width);
    EXPECT_EQ(Meter->Height(), c.Height);
}

// Across: 2 * 3 + 2 * 5 + centre margin, so 4 gives 20 and 5 gives 21, made even as 22. Along: 2 *
// 3 + 16 * 10 + 15 * spacing, so 2 gives 196 and 0 gives 166. A horizontal meter swaps the two.
INSTANTIATE_TEST_SUITE_P(Settings, VuMeterAutoSizeTest,
                         ::testing::Values(AutoSizeCase{voVertical, 4, 2, 20, 196},
                                           AutoSizeCase{voHorizontal, 4, 2, 196, 20},
                                           AutoSizeCase{voVertical, 5, 2, 22, 196},  // 21 rounded up
                                           AutoSizeCase{voVertical, 4, 0, 20, 166}));

TEST_F(VuMeterTest, AutoSizeWaitsWhileReading) {
    Meter->SetBounds(0, 0, 30, 100);
    Meter->BeginLoading();
    // During loading the setting is stored but the size is left alone; the paint after EndLoading
    // finds it still set and applies it.
    Meter->SetAutoSize(true);
    EXPECT_EQ(Meter->Width(), 30);
    EXPECT_EQ(Meter->Height(), 100);
    Meter->EndLoading();
    Meter->Paint();
    EXPECT_EQ(Meter->Width(), 20);
    EXPECT_EQ(Meter->Height(), 196);
}

TEST_F(VuMeterTest, WithoutSpacingOneLedMoreThanNumLedsReachesIntoTheEndMargin) {
    // With gaps, (196 - 6) div 12 = 15, as 190 falls 2 short of 16 steps. Without them 160 div 10
    // is exactly 16, so the indexes run from 0 to 16.
    Meter->SetLedSpacing(0);
    Meter->SetAutoSize(true);  // 166 high: LastIndex (166 - 6) div 10 = 16
    // Level 1 now falls on Round(0.16 * 99) = 16, so the 16 LEDs read here are all dark.
    EXPECT_EQ(Leds(LeftColumn, 16), "rryyyggggggggggg");
    ExpectFilled(Shown(), Rect(3, 163, 8, 166), clLime);  // LED 16, the level 1, cut by the edge
    ExpectFilled(Shown(), Rect(0, 0, 20, 3), clBlack);
}

struct MonoCase {
    TVuMeterType Type;
    int Left, Right;
    const char* Leds;
};

void PrintTo(const MonoCase& c, std::ostream* os) {
    *os << "meter type " << c.Type << ", levels " << c.Left << " and " << c.Right;
}

class VuMeterMonoTest : public VuMeterTest, public ::testing::WithParamInterface<MonoCase> {};

TEST_P(VuMeterMonoTest, ShowsOneBarAcrossTheWholeWidth) {
    const MonoCase& c = GetParam();
    Meter->SetMeterType(c.Type);
    Meter->SetLeftValue(c.Left);
    Meter->SetRightValue(c.Right);
    // 30 gives 10.5, rounded to the even 10, and 90 gives 1.5, rounded to 2. For vtMonoLR with 30
    // and 90 the mean 60 starts the bar at index 6, while the peak 90 lights index 2.
    EXPECT_EQ(Leds(MonoColumn), c.Leds);
    ExpectFilled(Shown(), Rect(3, 183, 17, 193), clLime);
    ExpectFilled(Shown(), Rect(17, 0, 20, 196), clBlack);
}

// vtMonoLR shows the mean level with the higher peak.
INSTANTIATE_TEST_SUITE_P(Types, VuMeterMonoTest,
                         ::testing::Values(MonoCase{vtMonoL, 30, 90, "rryyygggggGGGGGG"},
                                           MonoCase{vtMonoR, 30, 90, "rrYYYGGGGGGGGGGG"},
                                           MonoCase{vtMonoLR, 30, 90, "rrYyygGGGGGGGGGG"},
                                           MonoCase{vtMonoLR, 61, 80, "rryYYGGGGGGGGGGG"}));

TEST_F(VuMeterTest, DisabledMeterShowsEveryLedInTheDisabledColour) {
    // Level 60 would light the bar from index 6, so uniform silver shows that level and zones no
    // longer count.
    Meter->SetLeftValue(60);
    Meter->SetEnabled(false);
    Meter->Paint();
    EXPECT_EQ(Leds(LeftColumn), "ssssssssssssssss");
    EXPECT_EQ(Leds(RightColumn), "ssssssssssssssss");
    ExpectFilled(Shown(), Rect(8, 0, 12, 196), clBlack);
}

TEST_F(VuMeterTest, HorizontalMeterPutsIndexZeroOnTheRightAndLeftInTheUpperRow) {
    Meter->SetOrientation(voHorizontal);
    Meter->SetBounds(0, 0, 196, 20);
    Meter->SetLeftValue(100);
    EXPECT_EQ(Leds(LeftColumn), "RRYYYGGGGGGGGGGG");
    EXPECT_EQ(Leds(RightColumn), "rryyyggggggggggG");
    ExpectFilled(Shown(), Rect(183, 3, 193, 8), clRed);                // index 0, upper row
    ExpectFilled(Shown(), Rect(3, 12, 13, 17), clLime);                // index 15, lower row
    ExpectFilled(Shown(), Rect(15, 12, 25, 17), DarkColor(clLime));    // index 14
    ExpectFilled(Shown(), Rect(0, 8, 196, 12), clBlack);               // between the rows
    ExpectFilled(Shown(), Rect(193, 0, 196, 20), clBlack);
}

TEST_F(VuMeterTest, UnlitLedsAreFixedGreyOrTheirZoneColourDarkened) {
    // TColor holds its channels as 0x00BBGGRR, and half of 255 is 127 = 0x7F. The y values 8, 32
    // and 176 are the centres of LEDs 0, 2 and 14.
    ExpectPixel(Shown(), 5, 8, static_cast<TColor>(0x00007F));    // red halved
    ExpectPixel(Shown(), 5, 32, static_cast<TColor>(0x007F7F));   // yellow halved
    ExpectPixel(Shown(), 5, 176, static_cast<TColor>(0x007F00));  // lime halved
    Meter->SetShaddowType(stFixed);
    EXPECT_EQ(Leds(LeftColumn), "---------------G");
    Meter->SetShaddowColor(clNavy);
    ExpectPixel(Shown(), 5, 8, clNavy);
}

// The rule itself is base's (TurnAtDesignTime); the meter follows it and paints once.
TEST_F(VuMeterTest, TurnsWithItsOrientationAtDesignTime) {
    Meter->SetDesigning(true);
    Meter->SetOrientation(voHorizontal);
    EXPECT_EQ(Meter->Width(), 196);
    EXPECT_EQ(Meter->Height(), 20);
    EXPECT_EQ(Meter->Paints, 1);
}

TEST_F(VuMeterTest, NoStepBetweenLedsLeavesOnlyTheBackground) {
    // The last index comes from a division by the step, length plus spacing. Here the step is 0
    // and later -3, and neither may draw an LED or fail.
    Meter->SetLedSpacing(0);
    Meter->SetLedLength(0);
    ExpectFilled(Shown(), Rect(0, 0, 20, 196), clBlack);
    Meter->SetLedSpacing(-3);
    ExpectFilled(Shown(), Rect(0, 0, 20, 196), clBlack);
}

TEST_F(VuMeterTest, AHugeNegativeMarginPaintsOnlyTheLedsInView) {
    Meter->SetLedSpacing(0);
    Meter->SetLedLength(1);
    // LEDs of one pixel put the view near the middle of the scale, which is in the lime zone and
    // far above the lit level 1, hence dark lime throughout.
    Meter->SetExtremityMargin(-1000000000);  // two billion LEDs, 196 of them in view
    ExpectFilled(Shown(), Rect(3, 0, 8, 196), DarkColor(clLime));
    ExpectFilled(Shown(), Rect(8, 0, 12, 196), clBlack);
}

TEST_F(VuMeterTest, ExtremeSettingsNeitherOverflowNorThrow) {
    // The settings pile up: each is applied on top of the extremes before it, and the last one
    // paints the whole set horizontally.
    const std::vector<std::function<void()>> settings = {
        [&] { Meter->SetBorderMargin(INT_MIN); },     [&] { Meter->SetCenterMargin(INT_MAX); },
        [&] { Meter->SetExtremityMargin(INT_MIN); },  [&] { Meter->SetLedSpacing(INT_MAX); },
        [&] { Meter->SetLedLength(INT_MAX); },        [&] { Meter->SetLeftPeak(INT_MIN); },
        [&] { Meter->SetRightPeak(INT_MAX); },        [&] { Meter->SetOrientation(voHorizontal); },
    };
    for (const auto& setting : settings) {
        EXPECT_NO_THROW(setting());
        // Needed for the peak setters, which do not paint by themselves.
        EXPECT_NO_THROW(Meter->Paint());
    }
}

TEST(VuMeterRegistration, PublishesEveryPropertyInOrder) {
    RegisterGlowpanelClasses();
    const streaming::TClassInfo* info = streaming::TClassRegistry::Instance().Find("TqxVuMeter");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->InheritsFrom("TGraphicControl"));
    EXPECT_TRUE(info->Create);
    std::vector<String> names;
    for (const streaming::TPropInfo& property : info->Properties) names.push_back(property.Name);
    // Comparing whole vectors fixes the order as well as the content, so a property added or moved
    // in the registration needs the same change here.
    EXPECT_EQ(names, (std::vector<String>{"MeterType", "Orientation", "ShaddowType", "GraphType", "LeftValue",
                                          "RightValue", "LedDisabledColor", "BackGroundColor", "ShaddowColor",
                                          "Level1Color", "Level2Color", "Level3Color", "Level1Limit", "Level2Limit",
                                          "BorderMargin", "CenterMargin", "ExtremityMargin", "LedLength", "LedWidth",
                                          "LedSpacing", "AutoSize", "NumLeds", "PeakShow", "LeftPeak", "RightPeak",
                                          "LeftPeakResetCount", "RightPeakResetCount"}));
}

TEST(VuMeterRegistration, AResourceSetsTheMeterWithoutResizingIt) {
    RegisterGlowpanelClasses();
    TTestForm form(250, 250);
    streaming::ReadComponentRes(R"(object Form: TForm
  object Meter: TqxVuMeter
    Left = 16
    Top = 80
    Width = 196
    Height = 25
    Orientation = voHorizontal
    GraphType = gtSpot
    LeftValue = 85
    RightValue = 80
    Level1Color = clAqua
    LedLength = 2
    LedSpacing = 1
    AutoSize = True
    LeftPeak = 90
    RightPeakResetCount = 3
  end
end
)",
                                "meter.dfm", &form);
    auto* meter = dynamic_cast<TqxVuMeter*>(form.FindComponent("Meter"));
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->Orientation(), voHorizontal);
    EXPECT_EQ(meter->GraphType(), gtSpot);
    EXPECT_EQ(meter->LeftValue(), 85);
    EXPECT_EQ(meter->Level1Color(), clAqua);
    // LeftValue = 85 alone would leave a peak of 85; the resource's own LeftPeak replaces it.
    // RightPeak is not in the resource and follows RightValue.
    EXPECT_EQ(meter->LeftPeak(), 90);
    EXPECT_EQ(meter->RightPeak(), 80);
    EXPECT_EQ(meter->RightPeakResetCount(), 3);
    EXPECT_EQ(meter->Width(), 196);  // neither turned nor sized while read
    EXPECT_EQ(meter->Height(), 25);
    meter->Paint();
    EXPECT_EQ(meter->Width(), 53);  // 16 LEDs of 2 + 15 gaps of 1 + 2 margins of 3
    EXPECT_EQ(meter->Height(), 20);
}

TEST(VuMeterRegistration, ScriptsResetThePeaks) {
    RegisterGlowpanelClasses();
    TTestForm form(250, 250);
    auto* meter = form.Place(new TqxVuMeter(&form));
    meter->SetName("Meter");
    // Raises both levels to 90 and lowers them again, so both peaks stand at 90 before the reset,
    // whatever the previous call left. In the returned pair a reset side shows its level, 20 or
    // 30, and the other side still shows 90.
    const auto levelsThenReset = [&](const char* Method) {
        meter->SetLeftValue(90);
        meter->SetRightValue(90);
        meter->SetLeftValue(20);
        meter->SetRightValue(30);
        // The method is looked up from the form through the component's name, which is why the
        // meter was named above.
        streaming::BindMethod(&form, String("Meter.") + Method, {})();
        return std::pair(meter->LeftPeak(), meter->RightPeak());
    };
    EXPECT_EQ(levelsThenReset("ResetLeftPeak"), std::pair(20, 90));
    EXPECT_EQ(levelsThenReset("ResetRightPeak"), std::pair(90, 30));
    EXPECT_EQ(levelsThenReset("ResetPeaks"), std::pair(20, 30));
}

}  // namespace
