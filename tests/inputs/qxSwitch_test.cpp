/*
 * Drives a two-state switch control on a test form and checks its geometry, pixels, paint count
 * and events. SwitchTest places a paint-counting switch on the form and counts its changes; the
 * knob and border suites derive from it and run tables of cases through the same setters. Mouse
 * input and back buffer pixels are in form coordinates while KnobRect is relative to the switch,
 * which is why 10 is added throughout. The last test builds a form from a text resource instead,
 * to check that streamed properties reach the setters too.
 */
#include "inputs/qxSwitch.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include "ControlProbe.hpp"
#include "EventLog.hpp"
#include "TestSupport.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/streaming/Reader.hpp"
#include "platform/streaming/Registry.hpp"

using namespace qxSwitch;

namespace {

// K black, W white, - grey, m maroon, R red, s silver.
const TLegend kLegend = {{clBlack, 'K'}, {clWhite, 'W'}, {clGray, '-'}, {clMaroon, 'm'}, {clRed, 'R'},
                          {clSilver, 's'}};

// A default switch at (10, 10) on a shown form, counting its paints and
// changes.
class SwitchTest : public ::testing::Test {
protected:
    SwitchTest() : Switch(Form.Place(new TCounted<TqxSwitch>(&Form), 10, 10)) {
        // The first paint happens here, so that Paints, cleared below, counts only what the test
        // itself causes.
        Form.PaintInvalidated();
        // A test that assigns its own OnChange replaces this handler, and with it both the Sender
        // check and the counting in Changes.
        Switch->OnChange = [this](TObject* Sender) {
            EXPECT_EQ(Sender, Switch);
            ++Changes;
        };
        Switch->Paints = 0;
    }
    // One letter stands for one pixel and one line for one pixel row, so a default switch gives 29
    // lines of 16 letters.
    std::string Look() const { return Form.PictureOf(Switch, kLegend); }
    // A press and release at (X, Y) of the switch, through the form.
    void Click(int X, int Y, TMouseButton Button = TMouseButton::mbLeft, TShiftState Shift = {}) {
        // The first flag marks a press and the second a release; with both false the call is a
        // plain move. A click at (3, 3) of the switch reaches the form as (13, 13).
        Form.MouseInput(true, false, Button, Shift, 10 + X, 10 + Y);
        Form.MouseInput(false, true, Button, Shift, 10 + X, 10 + Y);
    }

    // Form must stay declared above Switch: members are built in declaration order, and the
    // initializer of Switch already uses Form.
    TTestForm Form;
    TCounted<TqxSwitch>* Switch;
    int Changes = 0;
};

// Margin goes to both margins. Knob is the expected rectangle relative to the switch, with Right
// and Bottom just outside it.
struct KnobCase {
    const char* Name;
    TSwitchStyle Style;
    TSwitchOrientation Orientation;
    int Width, Height, Margin;
    bool On;
    TRect Knob;
};

// googletest finds this by argument-dependent lookup and names a failing case with it, instead of
// dumping the bytes of the struct.
void PrintTo(const KnobCase& c, std::ostream* os) { *os << c.Name; }

class SwitchKnobTest : public SwitchTest, public ::testing::WithParamInterface<KnobCase> {};

TEST_P(SwitchKnobTest, SitsWhereStyleOrientationAndStateSay) {
    const KnobCase& c = GetParam();
    // The style goes first because changing it at run time also resizes the switch; SetBounds
    // further down then fixes the size the case asks for.
    Switch->SetSwitchStyle(c.Style);
    Switch->SetOrientation(c.Orientation);
    Switch->SetHorzMargin(c.Margin);
    Switch->SetVertMargin(c.Margin);
    Switch->SetBounds(10, 10, c.Width, c.Height);
    Switch->SetSwitchOn(c.On);
    // SetSwitchOn(false) on a switch that is already off does not paint, so the back buffer is
    // brought up to date here before a pixel is read.
    Form.PaintInvalidated();
    EXPECT_EQ(Switch->KnobRect(), c.Knob);
    const TRect& k = c.Knob;
    // Samples the middle of the knob, away from its edges: Rect(2, 15, 14, 27) gives (8, 21),
    // which is (18, 31) on the form.
    ExpectPixel(*Form.BackBuffer(), 10 + (k.Left + k.Right) / 2, 10 + (k.Top + k.Bottom) / 2,
                c.On ? clRed : clMaroon);
}

// A slide knob fills half of the length left between the margins, with halves rounded to the even
// number. For 29 with margins of 2 that is 25 / 2 = 12.5, so 12. The knob is held against the
// margin at its end: off ends at 29 - 2 = 27 and starts at 15, on runs from 2 to 14. Off is the
// bottom or the left, on the top or the right. A push button's knob fills the whole area inside
// the margins in both states.
INSTANTIATE_TEST_SUITE_P(
    Geometry, SwitchKnobTest,
    ::testing::Values(
        // 12.5 rounds to 12.
        KnobCase{"vertical 16 x 29 off", ssSlideButton, soVertical, 16, 29, 2, false, Rect(2, 15, 14, 27)},
        KnobCase{"vertical 16 x 29 on", ssSlideButton, soVertical, 16, 29, 2, true, Rect(2, 2, 14, 14)},
        KnobCase{"horizontal 29 x 16 off", ssSlideButton, soHorizontal, 29, 16, 2, false, Rect(2, 2, 14, 14)},
        KnobCase{"horizontal 29 x 16 on", ssSlideButton, soHorizontal, 29, 16, 2, true, Rect(15, 2, 27, 14)},
        // 13.5 rounds to 14.
        KnobCase{"vertical 16 x 31 off", ssSlideButton, soVertical, 16, 31, 2, false, Rect(2, 15, 14, 29)},
        KnobCase{"horizontal 31 x 16 on", ssSlideButton, soHorizontal, 31, 16, 2, true, Rect(15, 2, 29, 14)},
        KnobCase{"no margins, 14.5 rounds to 14", ssSlideButton, soVertical, 16, 29, 0, false,
                 Rect(0, 15, 16, 29)},
        KnobCase{"push button off", ssPushButton, soVertical, 16, 16, 2, false, Rect(2, 2, 14, 14)},
        KnobCase{"push button on", ssPushButton, soHorizontal, 20, 16, 2, true, Rect(2, 2, 18, 14)}));

TEST_F(SwitchTest, PaintsALoweredFrameAndARaisedKnob) {
    // The frame takes row 0 and column 0 in grey, then the last row and column in white, except
    // that the top right corner is white and the bottom left one grey. The knob covers columns 2
    // to 13 and rows 15 to 26 with the two colours exchanged, which makes it look raised.
    EXPECT_EQ(Look(),
              "---------------W\n"
              "-KKKKKKKKKKKKKKW\n"
              "-KKKKKKKKKKKKKKW\n"
              "-KKKKKKKKKKKKKKW\n"
              "-KKKKKKKKKKKKKKW\n"
              "-KKKKKKKKKKKKKKW\n"
              "-KKKKKKKKKKKKKKW\n"
              "-KKKKKKKKKKKKKKW\n"
              "-KKKKKKKKKKKKKKW\n"
              "-KKKKKKKKKKKKKKW\n"
              "-KKKKKKKKKKKKKKW\n"
              "-KKKKKKKKKKKKKKW\n"
              "-KKKKKKKKKKKKKKW\n"
              "-KKKKKKKKKKKKKKW\n"
              "-KKKKKKKKKKKKKKW\n"
              "-KWWWWWWWWWWW-KW\n"
              "-KWmmmmmmmmmm-KW\n"
              "-KWmmmmmmmmmm-KW\n"
              "-KWmmmmmmmmmm-KW\n"
              "-KWmmmmmmmmmm-KW\n"
              "-KWmmmmmmmmmm-KW\n"
              "-KWmmmmmmmmmm-KW\n"
              "-KWmmmmmmmmmm-KW\n"
              "-KWmmmmmmmmmm-KW\n"
              "-KWmmmmmmmmmm-KW\n"
              "-KWmmmmmmmmmm-KW\n"
              "-KW-----------KW\n"
              "-KKKKKKKKKKKKKKW\n"
              "-WWWWWWWWWWWWWWW\n");
}

// Background and knob both take DisabledColor; only the edges tell them apart.
TEST_F(SwitchTest, ADisabledSwitchShowsOnlyItsEdges) {
    Switch->SetEnabled(false);
    // Being disabled stops presses but not the setter: the knob still moves to the top, here rows
    // 2 to 13.
    Switch->SetSwitchOn(true);
    EXPECT_EQ(Look(),
              "---------------W\n"
              "-ssssssssssssssW\n"
              "-sWWWWWWWWWWW-sW\n"
              "-sWssssssssss-sW\n"
              "-sWssssssssss-sW\n"
              "-sWssssssssss-sW\n"
              "-sWssssssssss-sW\n"
              "-sWssssssssss-sW\n"
              "-sWssssssssss-sW\n"
              "-sWssssssssss-sW\n"
              "-sWssssssssss-sW\n"
              "-sWssssssssss-sW\n"
              "-sWssssssssss-sW\n"
              "-sW-----------sW\n"
              "-ssssssssssssssW\n"
              "-ssssssssssssssW\n"
              "-ssssssssssssssW\n"
              "-ssssssssssssssW\n"
              "-ssssssssssssssW\n"
              "-ssssssssssssssW\n"
              "-ssssssssssssssW\n"
              "-ssssssssssssssW\n"
              "-ssssssssssssssW\n"
              "-ssssssssssssssW\n"
              "-ssssssssssssssW\n"
              "-ssssssssssssssW\n"
              "-ssssssssssssssW\n"
              "-ssssssssssssssW\n"
              "-WWWWWWWWWWWWWWW\n");
}

// Only two opposite corners are sampled for each edge, which is enough to tell raised, lowered,
// single and no border apart.
struct BorderCase {
    TSwitchStyle Style;
    TBorderType Border;
    bool On;
    // Top-left and bottom-right corners of the frame and of the knob.
    TColor Frame1, Frame2, Knob1, Knob2;
};

void PrintTo(const BorderCase& c, std::ostream* os) {
    *os << (c.Style == ssPushButton ? "push button" : "slide") << ", border " << c.Border << (c.On ? ", on" : ", off");
}

class SwitchBorderTest : public SwitchTest, public ::testing::WithParamInterface<BorderCase> {};

// Border and ButtonBorder set alike; BorderColor navy, ButtonBorderColor yellow.
TEST_P(SwitchBorderTest, DrawsTheEdgesItsBordersAskFor) {
    const BorderCase& c = GetParam();
    // Neither colour occurs elsewhere in the picture, so a single border drawn with the other
    // one's colour would be noticed.
    Switch->SetBorderColor(clNavy);
    Switch->SetButtonBorderColor(clYellow);
    Switch->SetSwitchStyle(c.Style);
    Switch->SetBorder(c.Border);
    Switch->SetButtonBorder(c.Border);
    Switch->SetSwitchOn(c.On);
    // Read only after the setters, because switching to a push button resizes the control to 16 x
    // 16 and the state moves a slide knob.
    const TRect k = Switch->KnobRect();
    // There is no PaintInvalidated before the pixels are read, so this test also relies on the
    // setters painting at once.
    const TBitmap& shown = *Form.BackBuffer();
    ExpectPixel(shown, 10, 10, c.Frame1);
    ExpectPixel(shown, 10 + Switch->Width() - 1, 10 + Switch->Height() - 1, c.Frame2);
    ExpectPixel(shown, 10 + k.Left, 10 + k.Top, c.Knob1);
    // Right and Bottom lie outside the rectangle, so the last pixel of the knob is one less in
    // both directions.
    ExpectPixel(shown, 10 + k.Right - 1, 10 + k.Bottom - 1, c.Knob2);
}

// The frame follows Border in both styles: raised is white then grey, lowered the reverse, single
// uses BorderColor. With btNone the corners simply show what lies beneath, black background and
// maroon knob.
INSTANTIATE_TEST_SUITE_P(
    Borders, SwitchBorderTest,
    ::testing::Values(BorderCase{ssSlideButton, btNone, false, clBlack, clBlack, clMaroon, clMaroon},
                      BorderCase{ssSlideButton, btRaised, false, clWhite, clGray, clWhite, clGray},
                      BorderCase{ssSlideButton, btLowered, true, clGray, clWhite, clGray, clWhite},
                      BorderCase{ssSlideButton, btSingle, true, clNavy, clNavy, clYellow, clYellow},
                      // A push button is raised when off and pressed in when on, whatever ButtonBorder says.
                      BorderCase{ssPushButton, btNone, false, clBlack, clBlack, clWhite, clGray},
                      BorderCase{ssPushButton, btNone, true, clBlack, clBlack, clGray, clWhite},
                      BorderCase{ssPushButton, btSingle, false, clNavy, clNavy, clWhite, clGray},
                      BorderCase{ssPushButton, btRaised, true, clWhite, clGray, clGray, clWhite}));

TEST_F(SwitchTest, OnChangeFollowsEveryChangeAfterTheRepaint) {
    // Replaces the fixture's handler. Paints equals Changes inside the event only if the one
    // repaint for this change has already happened. The pixels are the knob centres of the default
    // size: (18, 18) when on, (18, 31) when off.
    Switch->OnChange = [this](TObject*) {
        ++Changes;
        EXPECT_EQ(Switch->Paints, Changes);
        ExpectPixel(*Form.BackBuffer(), 18, Switch->SwitchOn() ? 18 : 31, Switch->SwitchOn() ? clRed : clMaroon);
    };
    // Setting the state it already has must neither paint nor raise the event; the repeated
    // SetSwitchOn(true) below checks the same for on.
    Switch->SetSwitchOn(false);
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(Switch->Paints, 0);
    Switch->SetSwitchOn(true);
    Switch->SetSwitchOn(true);
    EXPECT_EQ(Changes, 1);
    Switch->SetSwitchOn(false);
    EXPECT_EQ(Changes, 2);
}

TEST_F(SwitchTest, EveryPressOfAnyButtonToggles) {
    bool mouseDown = false;
    // The switch uses a press up for its toggle, so this handler must stay uncalled.
    Switch->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { mouseDown = true; };
    Click(3, 3);
    EXPECT_TRUE(Switch->SwitchOn());
    Click(12, 25, TMouseButton::mbRight);  // anywhere: the on knob is at the top
    EXPECT_FALSE(Switch->SwitchOn());
    Click(8, 8, TMouseButton::mbMiddle);
    EXPECT_TRUE(Switch->SwitchOn());
    EXPECT_EQ(Changes, 3);
    EXPECT_EQ(Switch->Paints, 6);  // the setter's paint and one more per press
    EXPECT_FALSE(mouseDown);
}

TEST_F(SwitchTest, TheSecondPressOfADoubleClickTogglesAgain) {
    Click(5, 5);
    // ssDouble marks the second press of a double click. If it were ignored the switch would end
    // up on with one change, instead of off again with two.
    Click(5, 5, TMouseButton::mbLeft, TShiftState{TShiftStateItem::ssDouble});
    EXPECT_FALSE(Switch->SwitchOn());
    EXPECT_EQ(Changes, 2);
}

TEST_F(SwitchTest, MovesAndReleasesDoNothing) {
    // Neither flag set is a move, only the second a release; (15, 15) on the form is (5, 5) on the
    // switch, well inside it.
    Form.MouseInput(false, false, TMouseButton::mbLeft, {}, 15, 15);
    Form.MouseInput(false, true, TMouseButton::mbLeft, {}, 15, 15);
    EXPECT_FALSE(Switch->SwitchOn());
    EXPECT_EQ(Switch->Paints, 0);
}

TEST_F(SwitchTest, ADisabledSwitchIgnoresPresses) {
    Switch->SetEnabled(false);
    Click(5, 5);
    // This call does not pass through the form, so the refusal has to come from the switch itself.
    Switch->MouseDown(TMouseButton::mbLeft, {}, 5, 5);  // also when called directly
    EXPECT_FALSE(Switch->SwitchOn());
    EXPECT_EQ(Changes, 0);
}

TEST_F(SwitchTest, TheStyleResizesAtRunTime) {
    Switch->SetSwitchStyle(ssPushButton);
    EXPECT_EQ(Switch->Width(), 16);
    EXPECT_EQ(Switch->Height(), 16);
    // The style sets its own size and does not bring back the earlier one: the height becomes 32,
    // not the 29 the switch started with. One paint per style change is expected, although the
    // size changes as well.
    Switch->SetSwitchStyle(ssSlideButton);
    EXPECT_EQ(Switch->Width(), 16);
    EXPECT_EQ(Switch->Height(), 32);
    EXPECT_EQ(Switch->Paints, 2);

    // At run time the orientation alone leaves the size as it is, so the style has to leave
    // ssSlideButton and come back before the horizontal 32 x 16 appears.
    Switch->SetOrientation(soHorizontal);
    Switch->SetSwitchStyle(ssPushButton);
    Switch->SetSwitchStyle(ssSlideButton);
    EXPECT_EQ(Switch->Width(), 32);
    EXPECT_EQ(Switch->Height(), 16);
}

TEST_F(SwitchTest, AtRunTimeTheOrientationMovesOnlyTheKnob) {
    // The margins are made unequal so that an exchange of the two would show.
    Switch->SetHorzMargin(3);
    Switch->SetOrientation(soHorizontal);
    EXPECT_EQ(Switch->Width(), 16);
    EXPECT_EQ(Switch->Height(), 29);
    EXPECT_EQ(Switch->HorzMargin(), 3);
    EXPECT_EQ(Switch->VertMargin(), 2);
    EXPECT_EQ(Switch->KnobRect(), Rect(3, 2, 8, 27));  // (16 - 6) / 2 = 5 wide, on the left
}

TEST_F(SwitchTest, AtDesignTimeTheOrientationTurnsSizeAndMargins) {
    Switch->SetHorzMargin(3);
    // Must come before SetOrientation, since that setter does the turning. Width and height change
    // places, and so do the margins 3 and 2.
    Switch->SetDesigning(true);
    Switch->SetOrientation(soHorizontal);
    EXPECT_EQ(Switch->Width(), 29);
    EXPECT_EQ(Switch->Height(), 16);
    EXPECT_EQ(Switch->HorzMargin(), 2);
    EXPECT_EQ(Switch->VertMargin(), 3);
    EXPECT_EQ(Switch->KnobRect(), Rect(2, 3, 14, 13));  // 12.5 rounds to 12
}

// The switch and the simple LED both have a btRaised; each property takes
// its own unit's member. A stored SwitchOn raises OnChange while reading.
TEST(SwitchRegistration, AResourceSetsEveryPropertyThroughItsSetter) {
    // Registers the classes the reader looks up by name. Tests here can run alone or together in
    // one process, so each one registers for itself and repeated calls have to work.
    RegisterGlowpanelClasses();
    TTestForm form(250, 250);
    std::vector<std::string> events;
    const streaming::TReadOptions options = LoggingEvents(events, NameOf);
    // OnChange stands above SwitchOn in the text, so the handler is named before the state is set.
    // The Led is there only for its own btRaised.
    streaming::ReadComponentRes(R"(object Form: TForm
  object Switch: TqxSwitch
    Left = 8
    Top = 16
    Width = 29
    Height = 16
    OnChange = SwitchChange
    SwitchStyle = ssSlideButton
    BGColor = clNavy
    BorderColor = clYellow
    ButtonBorderColor = clAqua
    DisabledColor = clGray
    LitOnColor = clLime
    LitOffColor = clGreen
    Border = btSingle
    ButtonBorder = btRaised
    HorzMargin = 3
    VertMargin = 1
    SwitchOn = True
    Orientation = soHorizontal
  end
  object Led: TqxLed
    Border = btRaised
  end
end
)",
                                "switch.dfm", &form, options);
    auto* control = dynamic_cast<TqxSwitch*>(form.FindComponent("Switch"));
    // ASSERT_NE ends the test here if the switch was not found or has another type, before the
    // pointer is used.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->BoundsRect(), Rect(8, 16, 37, 32));  // the orientation does not turn it
    EXPECT_EQ(control->BGColor(), clNavy);
    EXPECT_EQ(control->BorderColor(), clYellow);
    EXPECT_EQ(control->ButtonBorderColor(), clAqua);
    EXPECT_EQ(control->DisabledColor(), clGray);
    EXPECT_EQ(control->LitOnColor(), clLime);
    EXPECT_EQ(control->LitOffColor(), clGreen);
    EXPECT_EQ(control->Border(), btSingle);
    EXPECT_EQ(control->ButtonBorder(), btRaised);
    EXPECT_EQ(control->HorzMargin(), 3);
    EXPECT_EQ(control->VertMargin(), 1);
    EXPECT_TRUE(control->SwitchOn());
    EXPECT_EQ(control->Orientation(), soHorizontal);
    // Exactly one entry, handler name then sender name: only SwitchOn = True raises the event, not
    // the properties around it.
    EXPECT_EQ(events, std::vector<std::string>{"SwitchChange Switch"});
    EXPECT_EQ(streaming::GetProperty(&form, "Switch.ButtonBorder").Text, "btRaised");
    EXPECT_EQ(streaming::GetProperty(&form, "Led.Border").Text, "btRaised");

    // voVertical is not a member of the switch's orientation type, which has soVertical and
    // soHorizontal, so the name must be refused and not matched to a similar one.
    EXPECT_THROW(streaming::SetProperty(&form, "Switch.Orientation", streaming::TValue::OfIdent("voVertical")),
                 streaming::EPropertyError);
}

}  // namespace
