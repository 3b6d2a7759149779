#include "indicators/qxLed.hpp"

#include <gtest/gtest.h>

#include "ControlProbe.hpp"
#include "TestSupport.hpp"

using namespace qxLed;

namespace {

// K black, W white, - grey, s silver, G lime, g green, R red.
const TLegend kLegend = {{clBlack, 'K'}, {clWhite, 'W'}, {clGray, '-'}, {clSilver, 's'}, {clLime, 'G'},
                          {clGreen, 'g'}, {clRed, 'R'}};

// A default LED at (4, 4) on a shown form, counting its paints.
class SimpleLedTest : public ::testing::Test {
protected:
    SimpleLedTest() : Led(Form.Place(new TCounted<TqxLed>(&Form), 4, 4)) {
        // The first paint has to come before the reset; otherwise it would be counted against the
        // setter under test.
        Form.PaintInvalidated();
        Led->Paints = 0;
    }
    std::string Look() const { return Form.PictureOf(Led, kLegend); }

    // Declared before Led because the constructor places the LED on this form, and members are
    // initialised in declaration order.
    TTestForm Form;
    TCounted<TqxLed>* Led;
};

// The lamp covers (3, 3)-(10, 10), right and bottom exclusive.
TEST_F(SimpleLedTest, PaintsTheLampInsideARaisedFrame) {
    EXPECT_EQ(Look(),
              "WWWWWWWWWWWW-\n"
              "Wsssssssssss-\n"
              "Wsssssssssss-\n"
              "Wssgggggggss-\n"
              "Wssgggggggss-\n"
              "Wssgggggggss-\n"
              "Wssgggggggss-\n"
              "Wssgggggggss-\n"
              "Wssgggggggss-\n"
              "Wssgggggggss-\n"
              "Wsssssssssss-\n"
              "Wsssssssssss-\n"
              "W------------\n");
}

struct SimpleLedCase {
    const char* Name;
    TBorderType Border;
    int Margin;
    // Corners top-left, top-right, bottom-left, bottom-right, then (1, 1).
    const char* Corners;
};

// googletest picks this overload to print the case name when a test fails, in place of the
// struct's raw bytes.
void PrintTo(const SimpleLedCase& c, std::ostream* os) { *os << c.Name; }

class SimpleLedBorderTest : public SimpleLedTest, public ::testing::WithParamInterface<SimpleLedCase> {};

// Lit, with BorderColor red.
TEST_P(SimpleLedBorderTest, DrawsItsBorderOverBackgroundAndLamp) {
    Led->SetBorderColor(clRed);
    Led->SetBorderMargin(GetParam().Margin);
    Led->SetBorder(GetParam().Border);
    Led->SetLedOn(true);
    const std::string look = Look();
    // A picture row is 13 characters and a newline, hence the step of 14: (0, 12) is character 168
    // and (12, 12) is character 180.
    const auto at = [&](int x, int y) { return look[static_cast<std::size_t>(y * 14 + x)]; };
    EXPECT_EQ((std::string{at(0, 0), at(12, 0), at(0, 12), at(12, 12), at(1, 1)}), GetParam().Corners) << look;
}

INSTANTIATE_TEST_SUITE_P(Borders, SimpleLedBorderTest,
                         ::testing::Values(SimpleLedCase{"raised", btRaised, 3, "W-W-s"},
                                           SimpleLedCase{"lowered", btLowered, 3, "-W-Ws"},
                                           SimpleLedCase{"single outline in BorderColor", btSingle, 3, "RRRRs"},
                                           SimpleLedCase{"none: the frame in BGColor", btNone, 3, "sssss"},
                                           // The lamp fills the control; the edge is drawn over it.
                                           SimpleLedCase{"raised, margin 0", btRaised, 0, "W-W-G"},
                                           SimpleLedCase{"none, margin 0", btNone, 0, "GGGGG"}));

TEST_F(SimpleLedTest, EqualValuesDoNotRepaint) {
    // These four values equal the ones already in place, so no call may paint. The test triggers
    // no paint itself, so the count of 1 further down shows that a setter paints at once.
    Led->SetLedOn(false);
    Led->SetBorder(btRaised);
    Led->SetBorderMargin(3);
    Led->SetLedOnColor(clLime);
    EXPECT_EQ(Led->Paints, 0);
    Led->SetLedOn(true);
    EXPECT_EQ(Led->Paints, 1);
}

// The picture stays the same, but the setter repaints all the same.
TEST_F(SimpleLedTest, AnOnColourChangeWhileUnlitRepaints) {
    const std::string before = Look();
    Led->SetLedOnColor(clRed);
    EXPECT_EQ(Led->Paints, 1);
    EXPECT_EQ(Look(), before);
}

}  // namespace
