/*
 * Places a small LED control on a test form and reads pixels back to pin down where its light lies
 * and which colours it shows. The fixture gives light and support distinct active colours and
 * zeroes the paint counter, so a test that uses it starts from an inactive LED with no paints
 * counted. A test then calls setters and checks the LED's own canvas, where the light is located
 * by its inactive black. The defaults test alone builds an LED without a form.
 */
#include "indicators/qxgwLed.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include "ControlProbe.hpp"
#include "TestSupport.hpp"

namespace {

class LedTest : public ::testing::Test {
protected:
    LedTest() : Led(Form.Place(new TCounted<TqxgwBasicLed>(&Form), 10, 10)) {
        // The demo's lamp: a square light on a raised square support.
        Led->Light()->SetActiveColor(clRed);
        Led->Support()->SetActiveColor(clMaroon);
        // Without a border the support shows its plain colour right up to the edge, which the
        // checks near the LED's top-left corner rely on.
        Led->Support()->SetBorderStyle(qxBase::bsNone);
        // Counting starts here, so paints caused by the setters above stay out of the tests'
        // totals.
        Led->Paints = 0;
    }
    TColor At(int X, int Y) { return Led->Canvas()->Pixels(X, Y); }
    // Where the light lies: the light's inactive black against the grey support.
    TRect LightArea() {
        Led->Repaint();
        // The rectangle starts inside out, so the first black pixel sets all four sides. Right and
        // bottom are exclusive: black from 3 to 9 gives 3 and 10. This needs an inactive LED
        // smaller than 99 pixels; with no black pixel the inverted rectangle is returned.
        TRect area{99, 99, -1, -1};
        for (int y = 0; y < Led->Height(); ++y)
            for (int x = 0; x < Led->Width(); ++x)
                if (At(x, y) == clBlack) area = {std::min(area.Left, x), std::min(area.Top, y),
                                                 std::max(area.Right, x + 1), std::max(area.Bottom, y + 1)};
        return area;
    }

    // Must stay declared before Led, whose initialiser uses it: members are initialised in
    // declaration order.
    TTestForm Form;
    TCounted<TqxgwBasicLed>* Led;
};

TEST_F(LedTest, DefaultsAreAThirteenPixelLedWithAFivePixelLight) {
    TqxgwBasicLed led(nullptr);
    EXPECT_EQ(led.Width(), 13);
    EXPECT_EQ(led.Height(), 13);
    EXPECT_FALSE(led.Active());
    EXPECT_EQ(led.Light()->Width(), 5);
    EXPECT_EQ(led.Light()->InactiveColor(), clBlack);
    EXPECT_EQ(led.Light()->BorderStyle(), qxBase::bsNone);
    EXPECT_EQ(led.Support()->ActiveColor(), clGreen);
    EXPECT_EQ(led.Support()->BorderStyle(), qxBase::bsRaised);
    EXPECT_EQ(led.Support()->Bitmap()->Width(), 13);
}

struct Placement {
    int LightWidth, LightHeight, HorzOffset, VertOffset;
    TRect Expected;
};

void PrintTo(const Placement& c, std::ostream* os) {
    *os << "light " << c.LightWidth << " x " << c.LightHeight << ", offsets " << c.HorzOffset << ", " << c.VertOffset;
}

class LedPlacementTest : public LedTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(LedPlacementTest, CentresTheLightTruncatingHalves) {
    const Placement& p = GetParam();
    Led->Light()->SetWidth(p.LightWidth);
    Led->Light()->SetHeight(p.LightHeight);
    Led->SetLightHorzOffset(p.HorzOffset);
    Led->SetLightVertOffset(p.VertOffset);
    EXPECT_EQ(LightArea(), p.Expected);
    ExpectPixel(*Form.BackBuffer(), 10, 10, clGray);  // the support, on the form
}

// Each start is (13 - size) / 2 plus the offset: width 6 gives 3.5, cut to 3, and width 7 with
// offset -1 gives 3 - 1 = 2. A light 20 wide starts left of the LED, so only 0 to 13 shows.
INSTANTIATE_TEST_SUITE_P(Sizes, LedPlacementTest,
                         ::testing::Values(Placement{7, 7, 0, 0, Rect(3, 3, 10, 10)},
                                           Placement{6, 6, 0, 0, Rect(3, 3, 9, 9)},
                                           Placement{7, 7, 2, 0, Rect(5, 3, 12, 10)},
                                           Placement{7, 7, -1, 3, Rect(2, 6, 9, 13)},
                                           Placement{20, 5, 0, 0, Rect(0, 4, 13, 9)}));

TEST_F(LedTest, ActivePaintsTheLitColoursOncePerChange) {
    // The LED is already inactive, so setting the same value must not paint.
    Led->SetActive(false);
    EXPECT_EQ(Led->Paints, 0);
    Led->SetActive(true);
    // One owner repaint from the light's setter, then the LED's own paint.
    EXPECT_EQ(Led->Paints, 2);
    EXPECT_EQ(At(6, 6), clRed);
    EXPECT_EQ(At(1, 1), clMaroon);
    Led->SetActive(false);
    EXPECT_EQ(At(6, 6), clBlack);
    EXPECT_EQ(At(1, 1), clGray);
}

TEST_F(LedTest, StandByKeepsStandByColoursWhateverActiveHolds) {
    Led->SetStandBy(true);
    Led->SetActive(true);
    EXPECT_TRUE(Led->Active());
    EXPECT_EQ(At(6, 6), clSilver);
    EXPECT_EQ(At(1, 1), clSilver);
}

TEST_F(LedTest, ResizingMovesTheSupportButNeverTheLight) {
    Led->SetBounds(10, 10, 21, 17);
    EXPECT_EQ(Led->Support()->Width(), 21);
    EXPECT_EQ(Led->Support()->Bitmap()->Height(), 17);
    EXPECT_EQ(Led->Light()->Width(), 5);
    // The light keeps its size but is centred anew: (21 - 5) / 2 = 8 and (17 - 5) / 2 = 6.
    EXPECT_EQ(LightArea(), Rect(8, 6, 13, 11));
}

TEST_F(LedTest, AnEllipticLightShowsTheSupportsCurrentColourInItsCorners) {
    // A 9 x 9 light starts at (13 - 9) / 2 = 2, so (2, 2) lies inside its box but outside the
    // ellipse.
    Led->Light()->SetWidth(9);
    Led->Light()->SetHeight(9);
    Led->Light()->SetShape(TShapeType::stEllipse);
    Led->Repaint();
    EXPECT_EQ(At(2, 2), clGray);  // the light's corner: support inactive, not its active maroon
    EXPECT_EQ(At(6, 6), clBlack);
    Led->SetActive(true);
    EXPECT_EQ(At(2, 2), clMaroon);
}

}  // namespace
