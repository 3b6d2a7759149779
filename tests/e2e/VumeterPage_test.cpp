// The Vumeter and Gauge page of the demo, driven headless as a user would.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Generator.hpp"
#include "RunProgram.hpp"
#include "TestSupport.hpp"

namespace {

// The nine meters and gauges of the form in component order: the order in
// which a tick draws their levels.
constexpr std::array<const char*, 9> kControls = {"qxVuMeterSliders", "qxGauge1", "qxVuMeter1",
                                                  "qxVuMeter2",       "qxVuMeter3", "qxGauge2",
                                                  "qxGauge3",         "qxGauge4",   "qxVuMeter4"};
using Levels = std::array<int, 9>;

// Searching backwards from position 0 can match only at the start, so this is a prefix test:
// "qxGauge1" passes and "qxVuMeter1" does not.
bool IsGauge(const std::string& Name) { return Name.rfind("qxGauge", 0) == 0; }

// What the first Count ticks on the page give: Random(100) for each control
// but the last meter, which takes Random(20) + 40.
std::vector<Levels> GeneratorTicks(int Count) {
    // A default-constructed generator has to yield the same sequence as the one in the demo.
    // Predictions therefore hold only while draws are made in kControls order, nine to a tick,
    // with none skipped or added.
    TGenerator generator;
    std::vector<Levels> ticks(static_cast<std::size_t>(Count));
    for (Levels& tick : ticks)
        for (std::size_t i = 0; i < tick.size(); ++i)
            tick[i] = i + 1 < tick.size() ? generator.Random(100) : generator.Random(20) + 40;
    return ticks;
}

// Script lines reading every level, and the output they give for Levels.
std::string GetLevels() {
    // A gauge gives one line and a meter two, so each call reads 4 + 5 * 2 = 14 values. Shows must
    // produce its lines in this same order.
    std::string script;
    for (const std::string name : kControls)
        script += IsGauge(name) ? "get " + name + ".Position\n"
                                : "get " + name + ".LeftValue\nget " + name + ".RightValue\n";
    return script;
}

// One value serves both channels of a meter, because a tick sets left and right alike.
std::string Shows(const Levels& Values) {
    std::string out;
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const std::string name = kControls[i];
        const std::string value = std::to_string(Values[i]);
        out += IsGauge(name) ? name + ".Position = " + value + "\n"
                             : name + ".LeftValue = " + value + "\n" + name + ".RightValue = " + value + "\n";
    }
    return out;
}

// Get is the start of a line up to the gauge number: "get qxGauge" becomes "get
// qxGauge1.PeakMemory" and so on up to 4.
std::string ForEachGauge(const std::string& Get) {
    std::string lines;
    for (int n = 1; n <= 4; ++n) lines += Get + std::to_string(n) + ".PeakMemory\n";
    return lines;
}

// Form coordinates: the page's client area starts at (12, 32).
const std::string kTab = "tab Vumeter and Gauge\n";
// The button toggles: a first click starts the ticks and a second one stops them.
const std::string kGenerator = "click 80 300\n";
// Long enough for one tick and too short for two; the tests that predict levels count on exactly
// one tick per wait.
const std::string kTick = "wait 200\n";
const std::string kRandomBox = "click 112 256\n";
const std::string kPeakMemoryBox = "click 332 160\n";
const std::string kResetButton = "click 344 188\n";

// Gauge n (1 to 4) lies at (272, 16 + 24 (n - 1)) on the page; its track runs
// along row 8 of the gauge, from x 3 over 187 pixels.
constexpr int kGaugeLeft = 12 + 272;
// Gauge 1 gives 32 + 16 + 0 + 8 = 56 and gauge 4 gives 32 + 16 + 72 + 8 = 128.
int GaugeRow(int N) { return 32 + 16 + 24 * (N - 1) + 8; }

// Where the gauge puts a value of the range 0 to 100: whole percent first.
int Offset(int Value) {
    // The two divisions are not reduced to Value, since rounding can leave the quotient just under
    // a whole number and trunc then drops a percent. For 50 this gives 50 percent, then 93.5 cut
    // to 93, plus 3 for the track's start: 96. A value of 0 divides to infinity and back to 0,
    // giving 3.
    const long double percent = std::trunc(100.0L / (100.0L / Value));
    return static_cast<int>(std::trunc(187.0L / 100 * percent)) + 3;
}

TProgramRun RunDemo(const std::string& Script) {
    return RunBinary(QX_DEMO, {"--headless", "--script", WriteTempFile("vumeter.script", Script)});
}

std::unique_ptr<TBitmap> Screenshot(const std::string& File) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->LoadFromFile(File);
    return bitmap;
}

TEST(VumeterPage, StartsWithTheStoredLevelsAndPeakMemoryOn) {
    const std::string shot = TempPath("vumeter-start.bmp");
    const TProgramRun run =
        RunDemo(kTab + GetLevels() + ForEachGauge("get qxGauge") + "get tbVumeter.Enabled\nget tbVumeter.Position\n" +
                "screenshot " + shot + "\n");
    ASSERT_EQ(run.Status, 0) << run.Errors;
    // The stored levels differ between left and right, so Shows, which writes one value for both
    // channels, cannot build this text.
    std::string meters;
    for (const char* name : {"qxVuMeter1", "qxVuMeter2", "qxVuMeter3"})
        meters += std::string(name) + ".LeftValue = 85\n" + name + ".RightValue = 80\n";
    EXPECT_EQ(run.Output,
              "qxVuMeterSliders.LeftValue = 75\nqxVuMeterSliders.RightValue = 75\n"
              "qxGauge1.Position = 75\n" + meters +
              "qxGauge2.Position = 75\nqxGauge3.Position = 75\nqxGauge4.Position = 75\n"
              "qxVuMeter4.LeftValue = 85\nqxVuMeter4.RightValue = 80\n"
              "qxGauge1.PeakMemory = True\nqxGauge2.PeakMemory = True\n"
              "qxGauge3.PeakMemory = True\nqxGauge4.PeakMemory = True\n"
              "tbVumeter.Enabled = False\ntbVumeter.Position = 80\n");
    // The four gauge styles at 75: multi colour, fixed colour, zone colour, marker.
    const auto screen = Screenshot(shot);
    // By Offset, 75 falls on 143: 140.25 cut to 140, plus 3. Column 142 is thus the last lit one
    // and 143 the first unlit one, where this style shows the zone colours at half brightness.
    // TColor keeps red in the lowest byte, so 0x007F7F is dark yellow and 0x00007F dark red.
    ExpectPixel(*screen, kGaugeLeft + 114, GaugeRow(1), clLime);
    ExpectPixel(*screen, kGaugeLeft + 142, GaugeRow(1), clYellow);
    ExpectPixel(*screen, kGaugeLeft + 143, GaugeRow(1), static_cast<TColor>(0x007F7F));
    ExpectPixel(*screen, kGaugeLeft + 152, GaugeRow(1), static_cast<TColor>(0x00007F));
    ExpectPixel(*screen, kGaugeLeft + 142, GaugeRow(2), clLime);
    // Here the unlit part has the plain background colour instead of a dimmed zone colour.
    ExpectPixel(*screen, kGaugeLeft + 143, GaugeRow(2), clSilver);
    ExpectPixel(*screen, kGaugeLeft + 142, GaugeRow(3), clYellow);
    ExpectPixel(*screen, kGaugeLeft + 140, GaugeRow(4), clSilver);
    // The marker covers four columns, 141 to 144, and eleven rows around the gauge's row; the
    // silver pixels at 140 and 145 prove its width. Rect leaves out its right and bottom edges.
    ExpectFilled(*screen, Rect(kGaugeLeft + 141, GaugeRow(4) - 5, kGaugeLeft + 145, GaugeRow(4) + 6), clLime);
    ExpectPixel(*screen, kGaugeLeft + 145, GaugeRow(4), clSilver);
}

// Away from the page a tick draws nothing, so the sequence goes on where it stopped.
TEST(VumeterPage, EveryTickOnThePageSetsAllNineFromTheGenerator) {
    constexpr int kTicks = 12;
    const std::vector<Levels> ticks = GeneratorTicks(kTicks);
    std::string script = kTab + kGenerator;
    std::string expected;
    for (int i = 0; i < kTicks; ++i) {
        // The 600 away from the page spans several ticks, yet the expected levels simply continue
        // with ticks[6], so a draw made while the page is hidden would shift everything after it.
        if (i == 6) script += "tab Switches\nwait 600\n" + kTab;
        script += kTick + GetLevels();
        expected += Shows(ticks[static_cast<std::size_t>(i)]);
    }
    const TProgramRun run = RunDemo(script);
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(run.Output, expected);
    std::istringstream lines(run.Output);
    int seen = 0;
    for (std::string line; std::getline(lines, line);) {
        // The last meter is checked by its range as well, independently of the predicted sequence:
        // Random(20) + 40 lies between 40 and 59.
        if (line.rfind("qxVuMeter4.", 0) != 0) continue;
        const int level = std::stoi(line.substr(line.find('=') + 1));
        EXPECT_GE(level, 40) << line;
        EXPECT_LE(level, 59) << line;
        ++seen;
    }
    // Two channels over 12 ticks make 24 lines; without this count the range checks would pass
    // even if no line matched.
    EXPECT_EQ(seen, 2 * kTicks);
}

TEST(VumeterPage, WithoutTheGeneratorTheTrackBarSetsAllNine) {
    // The levels of the second tick must survive the two ticks after the box is switched off, as
    // these draw nothing and the track bar has not moved yet. Once it is set to 30, the next tick
    // gives 30 to all nine, including the last meter.
    const Levels second = GeneratorTicks(2)[1];
    const TProgramRun run = RunDemo(kTab + kGenerator + kTick + kTick + kRandomBox + kTick + kTick +
                                    "get tbVumeter.Enabled\n" + GetLevels() + "set tbVumeter.Position 30\n" +
                                    kTick + GetLevels());
    ASSERT_EQ(run.Status, 0) << run.Errors;
    Levels thirty;
    thirty.fill(30);
    EXPECT_EQ(run.Output, "tbVumeter.Enabled = True\n" + Shows(second) + Shows(thirty));
}

// Three ticks put the gauges at 32, 30, 16 and 32 with peaks 32, 67, 31 and 91.
TEST(VumeterPage, PeakMemoryBoxAndResetButtonServeGaugesAndMeters) {
    const std::vector<Levels> ticks = GeneratorTicks(3);
    // Positions of qxGauge1 to qxGauge4 in kControls; they must follow any change of order there.
    const std::array<std::size_t, 4> gaugeIndex = {1, 5, 6, 7};
    // Starting from 0 is enough because the generated levels are never negative.
    std::array<int, 4> peaks{};
    for (std::size_t n = 0; n < 4; ++n)
        for (const Levels& tick : ticks) peaks[n] = std::max(peaks[n], tick[gaugeIndex[n]]);
    const Levels& last = ticks.back();

    const std::string held = TempPath("vumeter-held.bmp");
    const std::string hidden = TempPath("vumeter-hidden.bmp");
    const std::string reset = TempPath("vumeter-reset.bmp");
    std::string peaksOfMeters;
    for (const char* name : {"qxVuMeterSliders", "qxVuMeter1", "qxVuMeter4"})
        peaksOfMeters += std::string("get ") + name + ".LeftPeak\nget " + name + ".RightPeak\n";
    // The second click on the generator stops the ticks, so all three pictures show the same
    // levels. Peak memory is switched off for the second picture, and the reset happens while it
    // is still off. It is switched on again before the last picture so that the new peaks become
    // visible.
    const TProgramRun run =
        RunDemo(kTab + kGenerator + kTick + kTick + kTick + kGenerator + "screenshot " + held + "\n" +
                kPeakMemoryBox + ForEachGauge("get qxGauge") + "screenshot " + hidden + "\n" + kResetButton +
                peaksOfMeters + kPeakMemoryBox + "screenshot " + reset + "\n");
    ASSERT_EQ(run.Status, 0) << run.Errors;
    const auto peak = [](const char* name, int value) {
        return std::string(name) + ".LeftPeak = " + std::to_string(value) + "\n" + name +
               ".RightPeak = " + std::to_string(value) + "\n";
    };
    // After the reset each meter's peaks equal its present level, which is that of the third tick.
    EXPECT_EQ(run.Output,
              "qxGauge1.PeakMemory = False\nqxGauge2.PeakMemory = False\n"
              "qxGauge3.PeakMemory = False\nqxGauge4.PeakMemory = False\n" +
                  peak("qxVuMeterSliders", last[0]) + peak("qxVuMeter1", last[2]) + peak("qxVuMeter4", last[8]));

    const auto heldScreen = Screenshot(held);
    const auto hiddenScreen = Screenshot(hidden);
    const auto resetScreen = Screenshot(reset);
    for (std::size_t n = 0; n < 4; ++n) {
        const int row = GaugeRow(static_cast<int>(n) + 1);
        // A peak is drawn as a red mark at the offset of the highest level: 32 gives 59.84 cut to
        // 59, plus 3, so column 62 of the gauge.
        const int peakX = kGaugeLeft + Offset(peaks[n]);
        const int lastX = kGaugeLeft + Offset(last[gaugeIndex[n]]);
        SCOPED_TRACE("qxGauge" + std::to_string(n + 1));
        ExpectPixel(*heldScreen, peakX, row, clRed);
        EXPECT_NE(hiddenScreen->Canvas()->Pixels(peakX, row), clRed);
        // The reset moves the mark to the present level instead of removing it.
        ExpectPixel(*resetScreen, lastX, row, clRed);
        // Where the last tick was also the highest, as on qxGauge1 with 32 and 32, both columns
        // coincide and the mark rightly stays red there.
        if (peakX != lastX) {
            EXPECT_NE(resetScreen->Canvas()->Pixels(peakX, row), clRed);
        }
    }
}

}  // namespace
