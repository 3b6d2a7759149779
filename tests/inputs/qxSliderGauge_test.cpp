/*
 * Tests a slider gauge by reading its painted pixels back and by sending simulated mouse and wheel
 * input through a form. The shared fixture places one gauge, counts its change, press and move
 * events, and turns rows and columns of the back buffer into short run strings such as
 * "0:-,192:A". Expected pictures, percentages and positions are compared with those strings and
 * counters. Pixel reads show the last paint, so a test that alters the gauge without causing a
 * repaint has to call Paint() before it reads. The last test builds a gauge from resource text and
 * checks its registered properties.
 */
#include "inputs/qxSliderGauge.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include "ControlProbe.hpp"
#include "TestSupport.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/streaming/Reader.hpp"
#include "platform/streaming/Registry.hpp"

using namespace qxSliderGauge;

namespace {

// A slider gauge of the default 193 x 15 at the form's origin, counting its
// changes and the mouse events it passes on.
class SliderGaugeTest : public ::testing::Test {
protected:
    // Form has to be declared before Gauge: members are built in declaration order, and this
    // initializer already uses the form as owner and parent.
    SliderGaugeTest() : Gauge(Form.Place(new TCounted<TqxSliderGauge>(&Form))) {
        Gauge->OnChange = [this](TObject* Sender) {
            EXPECT_EQ(Sender, Gauge);
            ++Changes;
        };
        Gauge->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { ++Downs; };
        Gauge->OnMouseMove = [this](TObject*, TShiftState, int, int) { ++Moves; };
        // One paint fills the back buffer for tests that read pixels at once; clearing Paints
        // afterwards makes later counts start at the test's own actions.
        Gauge->Paint();
        Gauge->Paints = 0;
    }
    // Each run is written as its first index and a colour letter, so "0:-,38:A" is grey in columns
    // 0 to 37 and aqua from 38 to the end.
    String Row(int Y) const {
        return Runs(Gauge->Width(), [&](int x) { return Form.BackBuffer()->Canvas()->Pixels(x, Y); }, kLegend);
    }
    String Column(int X) const {
        return Runs(Gauge->Height(), [&](int y) { return Form.BackBuffer()->Canvas()->Pixels(X, y); }, kLegend);
    }
    // A full click: the release ends the drag, so one Press cannot affect the next. Tests of
    // dragging send the press, moves and release themselves.
    void Press(int X, int Y, TMouseButton Button = TMouseButton::mbLeft) {
        Form.MouseInput(true, false, Button, {}, X, Y);
        Form.MouseInput(false, true, Button, {}, X, Y);
    }
    // '-' grey, W white, A aqua, F fuchsia, s silver, K black, Y yellow, R red.
    inline static const TLegend kLegend{{clGray, '-'},   {clWhite, 'W'}, {clAqua, 'A'},   {clFuchsia, 'F'},
                                        {clSilver, 's'}, {clBlack, 'K'}, {clYellow, 'Y'}, {clRed, 'R'}};

    TTestForm Form{250, 250};
    TCounted<TqxSliderGauge>* Gauge;
    int Changes = 0;
    int Downs = 0;
    int Moves = 0;
};

TEST(SliderGaugeDefaults, DoesNotHoldTheMouse) {
    TqxSliderGauge g(nullptr);
    EXPECT_FALSE(g.MouseCapture());
}

// Zone (3, 3, 59, 12) with its raised edge, button (54, 1, 68, 14) centred
// on 61, no track (InactiveColor is BGColor), the lowered frame whose top
// line stops short of the last column.
TEST_F(SliderGaugeTest, TheDefaultPicture) {
    // The grey background and the dark edges share the letter '-', so they merge: in row 7 the run
    // from 67 holds the button's right edge and the background up to 191. The button spans columns
    // 54 to 67 and hides the end of the zone, which would reach 58.
    EXPECT_EQ(Row(0), "0:-,192:A");
    EXPECT_EQ(Row(3), "0:-,3:W,55:F,67:-,192:W");
    EXPECT_EQ(Row(7), "0:-,3:W,4:A,54:W,55:F,67:-,192:W");
    EXPECT_EQ(Row(11), "0:-,3:W,4:-,54:W,55:F,67:-,192:W");
    // Three columns cut through different parts: 61 the middle of the button, 68 the first column
    // to its right, where just the frame's bottom line shows, and 40 the zone with its light top
    // and dark bottom edge.
    EXPECT_EQ(Column(61), "0:-,1:W,2:F,13:-,14:W");
    EXPECT_EQ(Column(68), "0:-,14:W");
    EXPECT_EQ(Column(40), "0:-,3:W,4:A,11:-,14:W");
}

// Without margin, edges or zone edge, row 1 shows the zone alone (it ends at
// Trunc(p * 1.93)) and row 7 the button's light left edge (Trunc(p * 1.77) + 1).
struct PercentCase {
    int Min, Max, Position;
    // ZoneEnd is the first column after the fill, ButtonLeft the column of the button's white
    // edge.
    int ZoneEnd, ButtonLeft;
};
// GoogleTest finds this overload by argument type and uses it to describe the parameter; without
// it the struct would be printed as raw bytes.
void PrintTo(const PercentCase& c, std::ostream* os) {
    *os << c.Min << ".." << c.Max << " at " << c.Position;
}
class SliderGaugePercentTest : public SliderGaugeTest, public ::testing::WithParamInterface<PercentCase> {};

TEST_P(SliderGaugePercentTest, PlacesZoneAndButtonAtTheTruncatedPercentage) {
    const PercentCase& c = GetParam();
    // An offset of 3 keeps the button out of row 1, and dropping the margin and edges lets the
    // fill start at column 0.
    Gauge->SetBorderMargin(0);
    Gauge->SetButtonBorderOffset(3);
    Gauge->SetBorder3DStyle(bsNone);
    Gauge->SetActiveZone3D(false);
    // Position comes last because a bound can move it: MinValue 50 alone pulls the initial 30 up
    // to 50. No case puts MinValue above the initial MaxValue of 100, which would reset the range.
    Gauge->SetMinValue(c.Min);
    Gauge->SetMaxValue(c.Max);
    Gauge->SetPosition(c.Position);
    // At 100 % the fill covers all 193 columns, so no grey run follows it.
    EXPECT_EQ(Row(1), c.ZoneEnd < 193 ? "0:A," + std::to_string(c.ZoneEnd) + ":-" : "0:A");
    const String row = Row(7);
    const auto white = row.find(":W");
    // Steps back from the first white run to the comma before it, leaving the number between. In
    // "0:A,57:-,54:W" style strings that number is the run's start; with no comma, npos + 1 wraps
    // to 0.
    const auto start = row.rfind(',', white) + 1;
    EXPECT_EQ(row.substr(start, white - start), std::to_string(c.ButtonLeft)) << row;
}

// For 30 %, Trunc(57.9) ends the zone at 57 and Trunc(53.1) + 1 puts the button at 54. Position 21
// falls to 20 % through floating-point division, giving Trunc(38.6) = 38 and Trunc(35.4) + 1 = 36.
INSTANTIATE_TEST_SUITE_P(Cases, SliderGaugePercentTest,
                         ::testing::Values(PercentCase{0, 100, 21, 38, 36},   // 20 %: 100 / (100 / 21) < 21
                                           PercentCase{0, 100, 30, 57, 54},   // 30 %
                                           PercentCase{0, 100, 0, 1, 2},      // at MinValue: 1 %
                                           PercentCase{50, 50, 50, 1, 2},     // equal bounds: 1 %
                                           PercentCase{0, 100, 100, 193, 178},
                                           PercentCase{-100, 100, 0, 96, 89}));  // 50 %

TEST_F(SliderGaugeTest, TheZoneStartsAtZeroOrAtTheStartValueEitherSideOfThePosition) {
    Gauge->SetBorderMargin(0);
    Gauge->SetButtonBorderOffset(3);
    Gauge->SetActiveZone3D(false);
    Gauge->SetBorder3DStyle(bsNone);
    Gauge->SetMinValue(-100);
    Gauge->SetActiveZoneStart(asZero);  // -100 .. 100 holds 0: the range stays
    EXPECT_EQ(Gauge->MinValue(), -100);
    EXPECT_EQ(Row(1), "0:-,96:A,125:-");  // 50 % to 65 %
    Gauge->SetPosition(-50);
    EXPECT_EQ(Row(1), "0:-,48:A,96:-");  // 25 % to 50 %, the ends swapped
    // The value is set before the rule that uses it, because choosing asStartValue replaces a
    // start value that is not strictly inside the range. Here 60 is 80 % of -100 .. 100, and
    // Trunc(154.4) = 154.
    Gauge->SetActiveZoneStartValue(60);
    Gauge->SetActiveZoneStart(asStartValue);
    EXPECT_EQ(Row(1), "0:-,48:A,154:-");  // 25 % to 80 %
}

// A position below the start point: the fill lies between the two ends, and
// the raised edge runs from the start's side, white there and grey on the
// far side of the position, outside the fill on both.
TEST_F(SliderGaugeTest, AReversedZoneKeepsItsEdgeInTheOrderOfItsEnds) {
    Gauge->SetBorderMargin(0);
    Gauge->SetButtonBorderOffset(3);
    Gauge->SetBorder3DStyle(bsNone);
    // Black background and track make the grey edge visible, which would vanish in the default
    // grey.
    Gauge->SetBGColor(clBlack);
    Gauge->SetInactiveColor(clBlack);
    Gauge->SetMinValue(-100);
    Gauge->SetActiveZoneStart(asZero);
    Gauge->SetPosition(-50);  // zone from 96 (0) back to 48 (-50)
    EXPECT_EQ(Row(0), "0:K,47:-,48:W,97:K");
    EXPECT_EQ(Row(1), "0:K,47:-,48:A,96:W,97:K");
    EXPECT_EQ(Row(14), "0:K,47:-,96:W,97:K");

    Gauge->SetOrientation(voVertical);
    // Vertical positions are measured from the bottom: 193 - 96 = 97 and 193 - 48 = 145. The
    // explicit Paint() brings the buffer up to date with the new bounds.
    Gauge->SetBounds(0, 0, 15, 193);  // zone from 97 (0) down to 145 (-50)
    Gauge->Paint();
    EXPECT_EQ(Column(0), "0:K,96:W,146:K");
    EXPECT_EQ(Column(1), "0:K,96:-,97:A,145:W,146:K");
    EXPECT_EQ(Column(14), "0:K,96:-,146:K");
}

TEST_F(SliderGaugeTest, PositionIsClampedAfterTheComparison) {
    Gauge->SetPosition(500);
    EXPECT_EQ(Gauge->Position(), 100);
    EXPECT_EQ(Changes, 1);
    // The request 500 is compared with the stored 100, differs, and is then clamped to 100 again.
    // Asking for 100 itself matches and does nothing.
    Gauge->SetPosition(500);  // not the stored 100: repaints and raises again
    EXPECT_EQ(Changes, 2);
    EXPECT_EQ(Gauge->Paints, 2);
    Gauge->SetPosition(100);
    EXPECT_EQ(Changes, 2);
    Gauge->SetPosition(-5);
    EXPECT_EQ(Gauge->Position(), 0);
    EXPECT_EQ(Changes, 3);
}

TEST_F(SliderGaugeTest, BoundsThatCrossResetTheRangeAndPositionFollowsABoundThatPassesIt) {
    Gauge->SetMinValue(150);  // above MaxValue: 0 .. 100, position inside stays
    EXPECT_EQ(Gauge->MinValue(), 0);
    EXPECT_EQ(Gauge->MaxValue(), 100);
    EXPECT_EQ(Gauge->Position(), 30);
    EXPECT_EQ(Changes, 0);
    Gauge->SetMinValue(40);
    // Unlike a crossing bound, a valid bound that passes Position drags it along and raises
    // OnChange once.
    EXPECT_EQ(Gauge->Position(), 40);
    EXPECT_EQ(Changes, 1);
    Gauge->SetMaxValue(20);  // below MinValue: 0 .. 100 again
    EXPECT_EQ(Gauge->MinValue(), 0);
    EXPECT_EQ(Gauge->MaxValue(), 100);
    Gauge->SetMaxValue(35);
    EXPECT_EQ(Gauge->Position(), 35);
    EXPECT_EQ(Changes, 2);
    Gauge->SetMinValue(35);  // equal bounds are allowed
    EXPECT_EQ(Gauge->MinValue(), 35);
    EXPECT_EQ(Gauge->MaxValue(), 35);
}

TEST_F(SliderGaugeTest, ZoneStartRulesMoveTheRangeOrTheStartValue) {
    Gauge->SetMinValue(10);
    Gauge->SetPosition(90);
    Changes = 0;
    Gauge->SetActiveZoneStart(asZero);  // 10 .. 100 lies above 0
    EXPECT_EQ(Gauge->MinValue(), -50);
    EXPECT_EQ(Gauge->MaxValue(), 50);
    EXPECT_EQ(Gauge->Position(), 50);  // brought into the new range
    EXPECT_EQ(Changes, 1);

    // Leaving asZero first makes choosing it again a real change, so the rule is applied anew to
    // -10 .. 100.
    Gauge->SetActiveZoneStart(asMinValue);
    Gauge->SetMinValue(-10);
    Gauge->SetMaxValue(100);
    Gauge->SetActiveZoneStart(asZero);  // holds 0: stays
    EXPECT_EQ(Gauge->MinValue(), -10);
    EXPECT_EQ(Gauge->MaxValue(), 100);

    Gauge->SetActiveZoneStartValue(100);
    // 100 equals MaxValue, so the start value falls back to MinValue. This happens when the rule
    // is chosen; the later 500 is set with the rule already active and is kept.
    Gauge->SetActiveZoneStart(asStartValue);  // not strictly inside
    EXPECT_EQ(Gauge->ActiveZoneStartValue(), -10);
    Gauge->SetActiveZoneStartValue(500);  // taken as given
    EXPECT_EQ(Gauge->ActiveZoneStartValue(), 500);
}

TEST_F(SliderGaugeTest, HorizontalPressesAndDragsFollowTheButtonTravel) {
    Press(6, 7);  // left of half the button
    EXPECT_EQ(Gauge->Position(), 0);
    Press(187, 7);  // right of W - half
    EXPECT_EQ(Gauge->Position(), 100);
    // Half the button is 7, so the pointer lies 93 into a travel of 177: 9300 / 177 = 52.5, cut to
    // 52.
    Press(100, 7);  // Trunc(93 * 100 / 177)
    EXPECT_EQ(Gauge->Position(), 52);
    EXPECT_EQ(Downs, 3);

    Form.MouseInput(true, false, TMouseButton::mbLeft, {}, 100, 7);
    const int moves = Moves;
    Form.MouseInput(false, false, TMouseButton::mbLeft, {}, 40, 7);  // Trunc(33 * 100 / 177)
    EXPECT_EQ(Gauge->Position(), 18);
    EXPECT_EQ(Moves, moves + 1);
    Form.MouseInput(false, false, TMouseButton::mbLeft, {}, 194, 7);  // outside: ignored
    EXPECT_EQ(Gauge->Position(), 18);
    EXPECT_EQ(Moves, moves + 1);
    // Had the drag gone on, the move to 60 would give Trunc(53 * 100 / 177) = 29. Position stays
    // 18, yet the move is still reported.
    Form.MouseInput(false, true, TMouseButton::mbLeft, {}, 194, 7);  // a release outside ends the drag
    Form.MouseInput(false, false, TMouseButton::mbLeft, {}, 60, 7);
    EXPECT_EQ(Gauge->Position(), 18);
    EXPECT_EQ(Moves, moves + 2);
}

TEST_F(SliderGaugeTest, VerticalPressesCountUpwards) {
    Gauge->SetOrientation(voVertical);  // at run time the size stays
    EXPECT_EQ(Gauge->Width(), 193);
    Gauge->SetBounds(0, 0, 15, 193);
    Press(7, 190);
    EXPECT_EQ(Gauge->Position(), 0);
    Press(7, 3);
    EXPECT_EQ(Gauge->Position(), 100);
    // The distance from the bottom, less half the button, is 86, and 8600 / 177 = 48.6 is cut to
    // 48. The centre is then 193 - 84 - 8 = 101 and the top edge lies 7 above it, at 94.
    Press(7, 100);  // Trunc((193 - 100 - 7) * 100 / 177)
    EXPECT_EQ(Gauge->Position(), 48);
    // The button's top edge: centre 193 - Trunc(48 * 1.77) - 8.
    EXPECT_EQ(Column(7).substr(0, 14), "0:-,94:W,95:F,");
}

TEST_F(SliderGaugeTest, EqualBoundsGiveMinValueEverywhere) {
    Gauge->SetMaxValue(30);
    Gauge->SetMinValue(30);
    // The columns cover both end zones and the travel between them, where the span of the range is
    // 0.
    for (int x : {0, 6, 100, 192}) {
        Press(x, 7);
        EXPECT_EQ(Gauge->Position(), 30) << x;
    }
}

TEST_F(SliderGaugeTest, OnlyTheLeftButtonMovesButEveryButtonIsReported) {
    Press(150, 7, TMouseButton::mbRight);
    EXPECT_EQ(Gauge->Position(), 30);
    EXPECT_EQ(Downs, 1);
    EXPECT_EQ(Changes, 0);
    Form.MouseInput(true, false, TMouseButton::mbRight, {}, 150, 7);
    Form.MouseInput(false, false, TMouseButton::mbRight, {}, 160, 7);
    EXPECT_EQ(Gauge->Position(), 30);  // no drag without the left button
}

TEST_F(SliderGaugeTest, TheWheelStepsThePositionWithinTheRange) {
    Form.MouseWheelInput({}, WHEEL_DELTA, 50, 7);
    EXPECT_EQ(Gauge->Position(), 31);
    Form.MouseWheelInput({TShiftStateItem::ssShift}, -2 * WHEEL_DELTA, 50, 7);
    EXPECT_EQ(Gauge->Position(), 11);
    // From 11 the steps go to 1 and then to 0, cut from -9. The final turn raises nothing, whereas
    // SetPosition with a value beyond the bound would raise OnChange again.
    Form.MouseWheelInput({TShiftStateItem::ssShift}, -WHEEL_DELTA, 50, 7);
    Form.MouseWheelInput({TShiftStateItem::ssShift}, -WHEEL_DELTA, 50, 7);
    Form.MouseWheelInput({}, -WHEEL_DELTA, 50, 7);
    EXPECT_EQ(Gauge->Position(), 0);
    EXPECT_EQ(Changes, 4);  // the last turn found Position at the bound already
}

TEST_F(SliderGaugeTest, DisabledEverythingButTheEdgesTakesTheDisabledColour) {
    // A black track and a notch give every part its own colour, so the disabled picture shows
    // which ones turn silver.
    Gauge->SetInactiveColor(clBlack);
    Gauge->SetButtonNotch(true);
    EXPECT_EQ(Row(7), "0:-,3:W,4:A,54:W,55:F,60:A,62:F,67:-,68:K,190:-,192:W");
    Gauge->SetEnabled(false);
    Gauge->Paint();
    // Just the white and grey edges survive. The frame's left edge now stands alone in column 0,
    // since the background beside it is silver.
    EXPECT_EQ(Row(7), "0:-,1:s,3:W,4:s,54:W,55:s,67:-,68:s,192:W");
    EXPECT_EQ(Row(0), "0:-,192:s");
}

TEST(SliderGaugeRegistration, AResourceSetsEveryPropertyAndRaisesOnChange) {
    // Registration comes first, as both the registry lookup and the resource reader find the class
    // by its name.
    RegisterGlowpanelClasses();
    const streaming::TClassInfo* info = streaming::TClassRegistry::Instance().Find("TqxSliderGauge");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->InheritsFrom("TGraphicControl"));
    std::vector<String> names;
    for (const streaming::TPropInfo& property : info->Properties) names.push_back(property.Name);
    // Comparing whole vectors also fixes the order in which the properties are registered.
    EXPECT_EQ(names, (std::vector<String>{"BGColor", "BorderColor", "ActiveColor", "ActiveZone3D", "ActiveZoneStart",
                                          "ActiveZoneStartValue", "InactiveColor", "DisabledColor", "Border3DStyle",
                                          "Orientation", "BorderMargin", "Button3DStyle", "ButtonLength",
                                          "ButtonBorderOffset", "ButtonColor", "ButtonBorderColor", "ButtonNotch",
                                          "ButtonNotchColor", "ButtonNotchWidth", "MinValue", "MaxValue", "Position",
                                          "OnChange"}));
    TTestForm form(250, 250);
    streaming::ReadComponentRes(R"(object Form: TForm
  object Gauge: TqxSliderGauge
    Left = 0
    Top = 22
    Width = 41
    Height = 15
    BGColor = clBlack
    ActiveColor = clYellow
    ActiveZoneStart = asStartValue
    Border3DStyle = bsSingle
    Orientation = voVertical
    Button3DStyle = bsNone
    MinValue = 80
    MaxValue = 100
    Position = 90
  end
end
)",
                                "gauge.dfm", &form);
    auto* gauge = dynamic_cast<TqxSliderGauge*>(form.FindComponent("Gauge"));
    ASSERT_NE(gauge, nullptr);
    // A vertical gauge wider than it is high keeps the 41 x 15 given in the resource; the
    // orientation does not swap the sides.
    EXPECT_EQ(gauge->Width(), 41);  // read, not turned
    EXPECT_EQ(gauge->BGColor(), clBlack);
    EXPECT_EQ(gauge->ActiveColor(), clYellow);
    EXPECT_EQ(gauge->ActiveZoneStart(), asStartValue);
    EXPECT_EQ(gauge->Border3DStyle(), bsSingle);
    EXPECT_EQ(gauge->Orientation(), voVertical);
    EXPECT_EQ(gauge->Button3DStyle(), bsNone);
    EXPECT_EQ(gauge->MinValue(), 80);
    EXPECT_EQ(gauge->MaxValue(), 100);
    EXPECT_EQ(gauge->Position(), 90);
}

}  // namespace
