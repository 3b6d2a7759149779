#include "inputs/qxSwitchLed.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <tuple>
#include <vector>

#include "ControlProbe.hpp"
#include "EventLog.hpp"
#include "TestSupport.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/ComCtrls.hpp"
#include "platform/streaming/Reader.hpp"
#include "platform/streaming/Registry.hpp"

using namespace qxSwitchLed;

namespace {

// Every pixel the form shows over the control, row by row.
std::vector<TColor> Pixels(const TTestForm& Form, const TControl* Control) {
    std::vector<TColor> pixels;
    const TRect r = Control->BoundsRect();
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) pixels.push_back(Form.BackBuffer()->Canvas()->Pixels(x, y));
    return pixels;
}

// The smallest rectangle (control coordinates) holding every pixel of Colour.
TRect Extent(const TTestForm& Form, const TControl* Control, TColor Colour) {
    TRect extent{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    const TRect r = Control->BoundsRect();
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (Form.BackBuffer()->Canvas()->Pixels(x, y) == Colour) {
                extent.Left = std::min(extent.Left, x - r.Left);
                extent.Top = std::min(extent.Top, y - r.Top);
                extent.Right = std::max(extent.Right, x - r.Left + 1);
                extent.Bottom = std::max(extent.Bottom, y - r.Top + 1);
            }
    return extent;
}

// "WXYZ" measured as the caption's font measures it.
TPoint SampleSize(const String& FontName, int Size) {
    TBitmap bitmap;
    bitmap.Canvas()->Font()->SetName(FontName);
    bitmap.Canvas()->Font()->SetSize(Size);
    return {bitmap.Canvas()->TextWidth("WXYZ"), bitmap.Canvas()->TextHeight("WXYZ")};
}

// A default switch at (10, 10) on a shown form, counting paints and changes.
class SwitchLedTest : public ::testing::Test {
protected:
    SwitchLedTest() : Switch(Form.Place(new TCounted<TqxSwitchLed>(&Form), 10, 10)) {
        Form.PaintInvalidated();
        Switch->OnChange = [this](TObject*) { ++Changes; };
        Switch->Paints = 0;
    }
    const TBitmap& Shown() const { return *Form.BackBuffer(); }
    // The colour at (X, Y) of the switch.
    TColor At(int X, int Y) const { return Shown().Canvas()->Pixels(10 + X, 10 + Y); }

    TTestForm Form{200, 60};
    TCounted<TqxSwitchLed>* Switch;
    int Changes = 0;
};

struct RectCase {
    TLedPosition Position;
    bool On;
    TRect Button, Led;
};

void PrintTo(const RectCase& c, std::ostream* os) {
    *os << "LED position " << c.Position << (c.On ? ", on" : ", off");
}

class SwitchLedRectTest : public SwitchLedTest, public ::testing::WithParamInterface<RectCase> {};

TEST_P(SwitchLedRectTest, TheFaceMovesRightAndDownWhenOn) {
    Switch->SetLedPosition(GetParam().Position);
    Switch->SetSwitchOn(GetParam().On);
    EXPECT_EQ(Switch->ButtonRect(), GetParam().Button);
    EXPECT_EQ(Switch->LedRect(), GetParam().Led);
}

INSTANTIATE_TEST_SUITE_P(
    Default89x23, SwitchLedRectTest,
    ::testing::Values(RectCase{lpTopRight, false, Rect(0, 0, 87, 21), Rect(69, 6, 81, 11)},
                      RectCase{lpTopRight, true, Rect(1, 1, 88, 22), Rect(70, 7, 82, 12)},
                      RectCase{lpTopLeft, false, Rect(0, 0, 87, 21), Rect(6, 6, 18, 11)},
                      RectCase{lpBottomRight, false, Rect(0, 0, 87, 21), Rect(69, 10, 81, 15)},
                      RectCase{lpBottomLeft, true, Rect(1, 1, 88, 22), Rect(7, 11, 19, 16)}));

struct LookCase {
    const char* Name;
    bool On, Enabled, On3D;
    TBorderType Border, ButtonBorder;
    // Button corners top-left and bottom-right, the button's middle, LED
    // corner and middle, frame corner, BGColor corner right of the button.
    std::vector<std::pair<TPoint, TColor>> Pixels;
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << c.Name; }

class SwitchLedLookTest : public SwitchLedTest, public ::testing::WithParamInterface<LookCase> {};

// BGColor navy, BorderColor aqua, ButtonBorderColor yellow; the face maroon
// off and green on, so each colour tells where it comes from.
TEST_P(SwitchLedLookTest, PaintsFrameFaceEdgesAndLed) {
    const LookCase& c = GetParam();
    Switch->SetShowText(false);
    Switch->SetBGColor(clNavy);
    Switch->SetBorderColor(clAqua);
    Switch->SetButtonBorderColor(clYellow);
    Switch->SetSwitchOnColor(clGreen);
    Switch->SetBorder(c.Border);
    Switch->SetButtonBorder(c.ButtonBorder);
    Switch->SetSwitchOn3D(c.On3D);
    Switch->SetEnabled(c.Enabled);
    Switch->SetSwitchOn(c.On);
    Switch->Paint();
    for (const auto& [p, colour] : c.Pixels) EXPECT_EQ(ColorName(At(p.X, p.Y)), ColorName(colour)) << p.X << ", " << p.Y;
}

INSTANTIATE_TEST_SUITE_P(
    States, SwitchLedLookTest,
    ::testing::Values(
        // Off: button (0, 0, 87, 21); white upper-left edge, lower-right in the face colour.
        LookCase{"off, raised",
                 false, true, false, btNone, btRaised,
                 {{{0, 0}, clWhite}, {{0, 20}, clWhite}, {{86, 20}, clMaroon}, {{40, 18}, clMaroon},
                  {{87, 0}, clNavy}, {{88, 22}, clNavy},
                  // LED (69, 6, 81, 11) in its sunken edge: grey left and top, white right and bottom.
                  {{69, 11}, clGray}, {{80, 6}, clGray}, {{81, 6}, clWhite}, {{70, 11}, clWhite}}},
        // btLowered draws as btRaised; the polyline turns grey at the top-right corner.
        LookCase{"off, lowered, SwitchOn3D", false, true, true, btNone, btLowered,
                 {{{0, 0}, clWhite}, {{0, 20}, clWhite}, {{86, 0}, clGray}, {{86, 20}, clGray}}},
        // On: button (1, 1, 88, 22), pressed in.
        LookCase{"on, raised",
                 true, true, false, btNone, btRaised,
                 {{{1, 1}, clGray}, {{87, 21}, clGreen}, {{0, 0}, clNavy}, {{88, 22}, clNavy},
                  {{71, 8}, clLime}, {{70, 7}, clGray}, {{82, 12}, clWhite}}},
        LookCase{"on, SwitchOn3D", true, true, true, btNone, btRaised, {{{1, 1}, clGray}, {{87, 21}, clWhite}}},
        LookCase{"single outlines", false, true, false, btSingle, btSingle,
                 {{{0, 0}, clYellow}, {{86, 20}, clYellow}, {{88, 0}, clAqua}, {{88, 22}, clAqua}, {{40, 10}, clMaroon}}},
        LookCase{"raised frame", true, true, false, btRaised, btNone,
                 {{{0, 0}, clWhite}, {{88, 22}, clGray}, {{1, 1}, clGreen}, {{87, 21}, clGreen}}},
        // Disabled: the body greys out; the outline and the lower-right edge
        // keep the face colour; the LED goes silver; BGColor stays.
        LookCase{"disabled, off",
                 false, false, false, btNone, btRaised,
                 {{{0, 0}, clWhite}, {{86, 20}, clMaroon}, {{40, 10}, clGray}, {{75, 8}, clSilver}, {{88, 22}, clNavy}}},
        LookCase{"disabled, single", true, false, false, btLowered, btSingle,
                 {{{1, 1}, clYellow}, {{40, 10}, clGray}, {{0, 0}, clGray}, {{88, 22}, clWhite}}}));

TEST_F(SwitchLedTest, WithoutLedOrTextOnlyTheFaceShows) {
    Switch->SetShowLed(false);
    Switch->SetShowText(false);
    ExpectFilled(Shown(), Rect(11, 11, 96, 30), clMaroon);
}

// The caption's row, and its column with the LED on the left, come from
// "WXYZ", whatever the caption says.
TEST_F(SwitchLedTest, TheCaptionIsPlacedByTheSampleText) {
    const TPoint sample = SampleSize("Arial", 8);
    const int top = (23 - sample.Y) / 2;
    EXPECT_EQ(Switch->CaptionOrigin(), Point(8 - 1, top - 1));
    Switch->SetSwitchOn(true);
    EXPECT_EQ(Switch->CaptionOrigin(), Point(8, top));

    Switch->SetLedPosition(lpBottomLeft);
    Switch->SetTextHorzOffset(24);
    Switch->SetTextVertOffset(2);
    EXPECT_EQ(Switch->CaptionOrigin(), Point(89 - 24 - sample.X, top + 2));
    Switch->SetCaption("Preset 1");
    EXPECT_EQ(Switch->CaptionOrigin(), Point(89 - 24 - sample.X, top + 2));

    Switch->SetTextFontName("Courier New");
    Switch->SetTextFontSize(12);
    const TPoint large = SampleSize("Courier New", 12);
    EXPECT_EQ(Switch->CaptionOrigin(), Point(89 - 24 - large.X, (23 - large.Y) / 2 + 2));
}

// The text lies in the cell TextOut fills at the caption's origin, in the
// font colour of the state.
TEST_F(SwitchLedTest, TheCaptionIsDrawnInTheStateFontColour) {
    Switch->SetShowLed(false);
    TBitmap probe;
    probe.Canvas()->Font()->SetName("Arial");
    probe.Canvas()->Font()->SetSize(8);
    const TPoint size{probe.Canvas()->TextWidth("Filter"), probe.Canvas()->TextHeight("Filter")};
    for (const auto& [on, enabled, colour] : {std::tuple{false, true, clYellow}, std::tuple{true, true, clLime},
                                             std::tuple{true, false, clSilver}}) {
        Switch->SetEnabled(enabled);
        Switch->SetSwitchOn(on);
        Switch->Paint();
        const TPoint origin = Switch->CaptionOrigin();
        const TRect text = Extent(Form, Switch, colour);
        EXPECT_LT(text.Left, text.Right) << ColorName(colour);
        EXPECT_GE(text.Left, origin.X);
        EXPECT_GE(text.Top, origin.Y);
        EXPECT_LE(text.Right, origin.X + size.X);
        EXPECT_LE(text.Bottom, origin.Y + size.Y);
    }
}

// A second switch below the first shows what the first should.
class SwitchLedCaptionTest : public SwitchLedTest {
protected:
    SwitchLedCaptionTest() : Other(Form.Place(new TqxSwitchLed(&Form), 10, 35)) {}
    bool LookAlike() {
        Switch->Paint();
        Other->Paint();
        return Pixels(Form, Switch) == Pixels(Form, Other);
    }
    TqxSwitchLed* Other;
};

TEST_F(SwitchLedCaptionTest, WithoutUseCaptionOnTheCaptionNeverChanges) {
    Switch->SetSwitchOn(true);
    Other->SetSwitchOn(true);
    EXPECT_TRUE(LookAlike());
    Other->SetCaption("Filter On");
    EXPECT_FALSE(LookAlike());
}

TEST_F(SwitchLedCaptionTest, WithUseCaptionOnAnOnSwitchShowsCaptionOn) {
    Switch->SetUseCaptionOn(true);
    EXPECT_TRUE(LookAlike());  // off: Caption
    Switch->SetSwitchOn(true);
    Other->SetSwitchOn(true);
    Other->SetCaption("Filter On");
    EXPECT_TRUE(LookAlike());
    Switch->SetCaptionOn("filter on");  // compared exactly: a new text
    EXPECT_FALSE(LookAlike());
}

// A caption wider than the face runs on over the background, cut at the
// control's edge and never beyond it.
TEST_F(SwitchLedTest, AWideCaptionRunsPastTheFaceToTheControlsEdge) {
    Switch->SetShowLed(false);
    Switch->SetCaption("A caption far wider than the face of the button");
    const TPoint origin = Switch->CaptionOrigin();
    for (int x : {87, 88}) EXPECT_NE(At(x, origin.Y + 2), clBlack) << x;  // the text cell, not BGColor
    for (int y = 0; y < 23; ++y) ExpectPixel(Shown(), 10 + 89, 10 + y, Form.Color());
}

TEST_F(SwitchLedTest, EqualValuesChangeNothing) {
    Switch->SetSwitchOn(false);
    Switch->SetCaption("Filter");
    Switch->SetTextFontName("Arial");
    Switch->SetGroupIndex(0);
    Switch->SetAllowAllUp(true);
    EXPECT_EQ(Switch->Paints, 0);
    EXPECT_EQ(Changes, 0);
    Switch->SetCaption("filter");  // strings compare case included
    EXPECT_EQ(Switch->Paints, 1);
}

TEST_F(SwitchLedTest, EveryPressOfAnEnabledSwitchToggles) {
    bool mouseDown = false;
    Switch->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { mouseDown = true; };
    const auto press = [&](TMouseButton button, TShiftState shift) {
        Form.MouseInput(true, false, button, shift, 30, 20);
        Form.MouseInput(false, true, button, shift, 30, 20);
    };
    press(TMouseButton::mbLeft, {});
    EXPECT_TRUE(Switch->SwitchOn());
    press(TMouseButton::mbLeft, TShiftState{TShiftStateItem::ssDouble});  // a double click's second press
    EXPECT_FALSE(Switch->SwitchOn());
    press(TMouseButton::mbRight, {});
    EXPECT_TRUE(Switch->SwitchOn());
    EXPECT_EQ(Changes, 3);
    EXPECT_EQ(Switch->Paints, 6);
    EXPECT_FALSE(mouseDown);

    Switch->SetEnabled(false);
    press(TMouseButton::mbLeft, {});
    Switch->MouseDown(TMouseButton::mbLeft, {}, 5, 5);
    EXPECT_TRUE(Switch->SwitchOn());
    EXPECT_EQ(Changes, 3);
}

// Three switches with LED in group 5, owned by the form; Parent decides where
// they are placed. Each counts its changes.
class SwitchLedGroupTest : public ::testing::Test {
protected:
    void Build(TWinControl* Parent) {
        for (int i = 0; i < 3; ++i) {
            auto* s = new TqxSwitchLed(&Form);
            s->SetParent(Parent);
            s->SetBounds(0, 24 * i, 89, 23);
            s->SetGroupIndex(5);
            s->OnChange = [this, i](TObject*) { ++Changes[i]; };
            Switches[i] = s;
        }
    }
    String States() const {
        String states;
        for (auto* s : Switches) states += s->SwitchOn() ? '1' : '0';
        return states;
    }
    void Press(int I) { Switches[I]->MouseDown(TMouseButton::mbLeft, {}, 5, 5); }

    TTestForm Form{200, 120};
    TqxSwitchLed* Switches[3] = {};
    int Changes[3] = {};
};

TEST_F(SwitchLedGroupTest, OnTheirOwnersSurfaceTheyReleaseEachOther) {
    Build(&Form);
    Press(0);
    Switches[1]->OnChange = [this](TObject*) {
        ++Changes[1];
        EXPECT_FALSE(Switches[0]->SwitchOn());  // the group update comes first
    };
    Press(1);
    EXPECT_EQ(States(), "010");
    EXPECT_EQ(Changes[0], 2);  // on, then released once
    EXPECT_EQ(Changes[1], 1);
    EXPECT_EQ(Changes[2], 0);
    Press(1);  // nothing keeps one member on
    EXPECT_EQ(States(), "000");
}

TEST_F(SwitchLedGroupTest, AllowAllUpIsCarriedButReadByNothing) {
    Build(&Form);
    Switches[2]->SetAllowAllUp(false);
    EXPECT_FALSE(Switches[0]->AllowAllUp());
    EXPECT_FALSE(Switches[1]->AllowAllUp());
    Press(0);
    Press(0);
    EXPECT_EQ(States(), "000");
}

// The page owns nothing, so the group update finds no member.
TEST_F(SwitchLedGroupTest, OnAPageOwnedByTheFormTheyActAlone) {
    auto* pages = new TPageControl(&Form);
    pages->SetParent(&Form);
    pages->SetBounds(0, 0, 200, 120);
    auto* page = new TTabSheet(&Form);
    page->SetPageControl(pages);
    Build(page);
    Press(0);
    Press(1);
    Press(2);
    EXPECT_EQ(States(), "111");
    EXPECT_EQ(Changes[0] + Changes[1] + Changes[2], 3);
}

TEST_F(SwitchLedGroupTest, JoiningAGroupSwitchesTheOtherMemberOff) {
    Build(&Form);
    Switches[2]->SetGroupIndex(6);
    Press(0);
    Press(2);
    EXPECT_EQ(States(), "101");
    Switches[2]->SetGroupIndex(5);
    EXPECT_EQ(States(), "001");
    EXPECT_EQ(Changes[0], 2);
    EXPECT_EQ(Changes[2], 1);  // its own state is put back, silently
    Switches[2]->SetSwitchOn(true);
    EXPECT_EQ(Changes[2], 1);
}

// Switch 0 joins with another AllowAllUp: carrying it runs switch 1's own
// update, which releases switch 0; switch 0 then releases switch 1 and
// takes its own state back without an event.
TEST_F(SwitchLedGroupTest, AJoinerReleasedByAMembersUpdateTakesItsStateBackSilently) {
    Build(&Form);
    Switches[0]->SetGroupIndex(0);
    Switches[0]->SetAllowAllUp(false);
    Press(0);
    Press(1);
    Switches[0]->SetGroupIndex(5);
    EXPECT_EQ(States(), "100");
    EXPECT_EQ(Changes[0], 2);  // pressed on, then switched off by switch 1's update
    EXPECT_EQ(Changes[1], 2);
    EXPECT_FALSE(Switches[1]->AllowAllUp());
    EXPECT_FALSE(Switches[2]->AllowAllUp());
}

TEST(SwitchLedRegistration, AResourceSetsStringsEnumerationsAndEvents) {
    RegisterGlowpanelClasses();
    TTestForm form(250, 100);
    std::vector<std::string> events;
    const streaming::TReadOptions options = LoggingEvents(events, NameOf);
    streaming::ReadComponentRes(R"(object Form: TForm
  object Preset: TqxSwitchLed
    Left = 8
    Top = 8
    Width = 89
    Height = 23
    OnChange = PresetChange
    CaptionOn = 'Filter On'
    Caption = 'Preset 1'
    LedPosition = lpTopLeft
    LedWidth = 8
    LedHeight = 7
    TextFontName = 'Arial'
    TextHorzOffset = 24
    SwitchOnColor = clGreen
    Border = btNone
    ButtonBorder = btLowered
    SwitchOn = True
    GroupIndex = 10
  end
end
)",
                                "preset.dfm", &form, options);
    auto* preset = dynamic_cast<TqxSwitchLed*>(form.FindComponent("Preset"));
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(preset->Caption(), "Preset 1");
    EXPECT_EQ(preset->LedPosition(), lpTopLeft);
    EXPECT_EQ(preset->LedRect(), Rect(7, 7, 15, 14));
    EXPECT_EQ(preset->ButtonBorder(), btLowered);
    EXPECT_EQ(preset->GroupIndex(), 10);
    EXPECT_EQ(events, std::vector<std::string>{"PresetChange Preset"});
}

}  // namespace
