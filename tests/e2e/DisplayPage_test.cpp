// The Display page of the demo, driven headless as a user would.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Generator.hpp"
#include "RunProgram.hpp"
#include "TestSupport.hpp"

namespace {

// Form coordinates: the page's client area starts at (12, 32).
const std::string kTab = "tab Display\n";
const std::string kRandomBox = "click 112 256\n";
const std::string kLeadZeroBox = "click 320 256\n";
const std::string kGenerator = "click 80 300\n";
const std::string kTick = "wait 200\n";
// The fader's thumb at 75 covers rows 87 to 118 of the form at x 28 to 45.
const std::string kDragToTop = "drag 37 102 37 -100 4\n";

// Row colours of the LEDs: lit, unlit.
constexpr std::array<std::array<TColor, 2>, 4> kRowColours = {
    {{clLime, clGreen}, {clRed, clMaroon}, {clYellow, clOlive}, {clAqua, clBlue}}};
// The stored states, qxLed1 to qxLed32.
const std::string kStoredLeds = "FTTFFTTF" "FTTTFFTF" "FFTFFTTT" "FTTTTTFF";

TProgramRun RunDemo(const std::string& Script) {
    return RunBinary(QX_DEMO, {"--headless", "--script", WriteTempFile("display.script", Script)});
}

std::unique_ptr<TBitmap> Screenshot(const std::string& File) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->LoadFromFile(File);
    return bitmap;
}

std::string GetLeds() {
    std::string script;
    for (int m = 1; m <= 32; ++m) script += "get qxLed" + std::to_string(m) + ".LedOn\n";
    return script;
}

// What GetLeds prints for the states, one 'T' or 'F' per LED.
std::string Leds(const std::string& States) {
    std::string out;
    for (int m = 1; m <= 32; ++m)
        out += "qxLed" + std::to_string(m) + ".LedOn = " + (States[m - 1] == 'T' ? "True" : "False") + "\n";
    return out;
}

// Every LED whose Tag (10 to 80 across a row) lies below Position.
std::string LedsBelow(int Position) {
    std::string states;
    for (int m = 1; m <= 32; ++m) states += 10 * ((m - 1) % 8 + 1) < Position ? 'T' : 'F';
    return states;
}

const std::string kGetDisplays =
    "get qxSevenSegDisplay1.ValueStr\nget qxSevenSegDisplay2.ValueStr\nget qxSevenSegDisplay3.ValueStr\n";

std::string Displays(const std::string& First, const std::string& Second, const std::string& Third) {
    return "qxSevenSegDisplay1.ValueStr = '" + First + "'\nqxSevenSegDisplay2.ValueStr = '" + Second +
           "'\nqxSevenSegDisplay3.ValueStr = '" + Third + "'\n";
}

// The lamp of every LED shows its row's colour for its state.
void ExpectLedsShow(const TBitmap& Screen, const std::string& States) {
    for (int m = 1; m <= 32; ++m) {
        const int row = (m - 1) / 8;
        const int column = (m - 1) % 8;
        SCOPED_TRACE("qxLed" + std::to_string(m));
        ExpectPixel(Screen, 12 + 320 + 16 * column + 6, 32 + 16 + 16 * row + 6,
                    kRowColours[static_cast<std::size_t>(row)][States[m - 1] == 'T' ? 0 : 1]);
    }
}

// Whether a cell of the 8-digit (Display 1, cells 26 wide) or 4-digit
// (Display 2, cells 40 wide) display shows any lit segment.
bool CellLit(const TBitmap& Screen, int Display, int Cell) {
    const int width = Display == 1 ? 26 : 40;
    const TRect cell = Display == 1 ? Rect(76 + 26 * Cell, 192, 76 + 26 * Cell + width, 226)
                                    : Rect(76 + 40 * Cell, 133, 76 + 40 * Cell + width, 186);
    for (int y = cell.Top; y < cell.Bottom; ++y)
        for (int x = cell.Left; x < cell.Right; ++x)
            if (Screen.Canvas()->Pixels(x, y) == clRed) return true;
    return false;
}

TEST(DisplayPage, StartsWithTheStoredValuesAndTheFaderDisabled) {
    const TProgramRun run =
        RunDemo(kTab + kGetDisplays +
                "get qxSevenSegDisplay1.FillWithZero\nget qxSevenSegDisplay2.FillWithZero\n"
                "get qxSevenSegDisplay3.FillWithZero\nget qxSliderGlow.Enabled\nget qxSliderGlow.Position\n" +
                GetLeds());
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(run.Output, Displays("7500", "750", "75") +
                              "qxSevenSegDisplay1.FillWithZero = False\nqxSevenSegDisplay2.FillWithZero = False\n"
                              "qxSevenSegDisplay3.FillWithZero = False\nqxSliderGlow.Enabled = False\n"
                              "qxSliderGlow.Position = 75\n" +
                              Leds(kStoredLeds));
}

// 75 × 100010 has seven digits: the leftmost cell stays blank.
TEST(DisplayPage, FaderModeShowsThePositionScaledAndAsBars) {
    const std::string shot = TempPath("fader-75.bmp");
    const TProgramRun run =
        RunDemo(kTab + kRandomBox + "get qxSliderGlow.Enabled\n" + kGetDisplays + GetLeds() + "screenshot " + shot + "\n");
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(LedsBelow(75), "TTTTTTTF" "TTTTTTTF" "TTTTTTTF" "TTTTTTTF");
    EXPECT_EQ(run.Output, "qxSliderGlow.Enabled = True\n" + Displays("7500750", "750", "75") + Leds(LedsBelow(75)));
    const auto screen = Screenshot(shot);
    ExpectLedsShow(*screen, LedsBelow(75));
    EXPECT_FALSE(CellLit(*screen, 1, 0));
    EXPECT_TRUE(CellLit(*screen, 1, 1));
    EXPECT_FALSE(CellLit(*screen, 2, 0));
}

// Dragged past the top the fader gives 100: the two-digit display cannot
// hold "100" and shows its overflow mark in both cells; past the bottom, 0.
TEST(DisplayPage, TheFaderAtItsEndsLightsEverythingOrNothing) {
    const std::string full = TempPath("fader-100.bmp");
    const std::string empty = TempPath("fader-0.bmp");
    const TProgramRun run = RunDemo(kTab + kRandomBox + kDragToTop + kGetDisplays + GetLeds() + "screenshot " +
                                    full + "\n" + "drag 37 55 37 400 4\n" + kGetDisplays + GetLeds() +
                                    "screenshot " + empty + "\n");
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(run.Output, Displays("10001000", "1000", "100") + Leds(std::string(32, 'T')) +
                              Displays("0", "0", "0") + Leds(std::string(32, 'F')));
    const auto screen = Screenshot(full);
    ExpectLedsShow(*screen, std::string(32, 'T'));
    for (int cell = 0; cell < 8; ++cell) EXPECT_TRUE(CellLit(*screen, 1, cell)) << cell;
    // The two cells of the third display (at 76, 48, 60 × 80 each) alike.
    TBitmap cells[2];
    for (int i = 0; i < 2; ++i) {
        cells[i].SetSize(60, 80);
        cells[i].Canvas()->CopyRect(Rect(0, 0, 60, 80), screen->Canvas(), Rect(76 + 60 * i, 48, 136 + 60 * i, 128));
    }
    const std::vector<std::pair<TColor, char>> legend = {{clLime, '#'}, {clGreen, '.'}, {clBlack, ' '}};
    EXPECT_EQ(Picture(cells[0], legend), Picture(cells[1], legend));
    ExpectLedsShow(*Screenshot(empty), std::string(32, 'F'));
}

TEST(DisplayPage, LeadingZerosFillTheBlankCells) {
    const std::string shot = TempPath("zeros.bmp");
    const TProgramRun run = RunDemo(kTab + kRandomBox + kLeadZeroBox +
                                    "get qxSevenSegDisplay1.FillWithZero\nget qxSevenSegDisplay2.FillWithZero\n"
                                    "get qxSevenSegDisplay3.FillWithZero\nscreenshot " + shot + "\n");
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(run.Output,
              "qxSevenSegDisplay1.FillWithZero = True\nqxSevenSegDisplay2.FillWithZero = True\n"
              "qxSevenSegDisplay3.FillWithZero = True\n");
    const auto screen = Screenshot(shot);
    EXPECT_TRUE(CellLit(*screen, 1, 0));
    EXPECT_TRUE(CellLit(*screen, 2, 0));
}

// Each tick on the page draws the three display values, then the 32 LEDs
// in component order; cleared, the box keeps the ticks off the page.
TEST(DisplayPage, EveryTickDrawsThreeValuesThenThirtyTwoLeds) {
    TGenerator generator;
    std::string expected;
    for (int tick = 0; tick < 2; ++tick) {
        const int first = generator.Random(1000000);
        const int second = generator.Random(10000);
        const int third = generator.Random(100);
        std::string states;
        for (int m = 0; m < 32; ++m) states += generator.Random(2) != 0 ? 'T' : 'F';
        expected += Displays(std::to_string(first), std::to_string(second), std::to_string(third)) + Leds(states);
    }
    expected += Displays("7500750", "750", "75");
    const TProgramRun run = RunDemo(kTab + kGenerator + kTick + kGetDisplays + GetLeds() + kTick + kGetDisplays +
                                    GetLeds() + kRandomBox + kTick + kTick + kGetDisplays);
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(run.Output, expected);
}

// The wheel and the keys reach the fader once the generator box is cleared.
TEST(DisplayPage, TheWheelAndTheKeysMoveTheFader) {
    const TProgramRun run = RunDemo(kTab + "wheel 37 102 -5\nget qxSliderGlow.Position\n" + kRandomBox +
                                    "wheel 37 102 -5\nget qxSliderGlow.Position\nkey shift+tab\nkey pgup\n" +
                                    kGetDisplays);
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(run.Output, "qxSliderGlow.Position = 75\nqxSliderGlow.Position = 70\n" +
                              Displays("8000800", "800", "80"));
}

}  // namespace
