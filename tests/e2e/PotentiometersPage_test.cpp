// The Potentiometers page of the demo, driven headless as a user would.

#include <gtest/gtest.h>

#include <string>

#include "Generator.hpp"
#include "RunProgram.hpp"
#include "TestSupport.hpp"

namespace {

// Form coordinates: the page's client area starts at (12, 32).
const std::string kTab = "tab Potentiometers\n";
// qxSliderLeft's thumb at 75 covers rows 129 to 160 of the form at x 364 to
// 381; 59 pixels down are 45 of 100 over its 129 pixels of travel.
const std::string kLeftFaderTo30 = "drag 373 145 373 204 4\n";
// qxSliderRight, one pixel up: 100 div 129 is 0, so no change.
const std::string kRightFaderNudge = "drag 397 145 397 144 2\n";

const std::string kGetMeter = "get qxVuMeterSliders.LeftValue\nget qxVuMeterSliders.RightValue\n";

std::string Meter(int Left, int Right) {
    return "qxVuMeterSliders.LeftValue = " + std::to_string(Left) + "\nqxVuMeterSliders.RightValue = " +
           std::to_string(Right) + "\n";
}

TProgramRun RunDemo(const std::string& Script) {
    return RunBinary(QX_DEMO, {"--headless", "--script", WriteTempFile("potentiometers.script", Script)});
}

TEST(PotentiometersPage, StartsWithTheMeterAtTheFadersPositions) {
    const TProgramRun run = RunDemo(kTab + kGetMeter +
                                    "get qxVuMeterSliders.LeftPeak\nget qxSlider6.Position\nget qxKnob37.Position\n"
                                    "get qxKnob16.MarkStyle\nget qxKnob36.MarkStyle\n");
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(run.Output, Meter(75, 75) +
                              "qxVuMeterSliders.LeftPeak = 75\nqxSlider6.Position = 81\nqxKnob37.Position = 30\n"
                              "qxKnob16.MarkStyle = msLine\nqxKnob36.MarkStyle = msCircle\n");
}

TEST(PotentiometersPage, TheLeftFaderSetsTheLeftChannel) {
    const TProgramRun run = RunDemo(kTab + kLeftFaderTo30 + "get qxSliderLeft.Position\n" + kGetMeter);
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(run.Output, "qxSliderLeft.Position = 30\n" + Meter(30, 75));
}

// qxKnob1 turned from twelve to three o'clock, the pointer leaving it (its
// leftmost column lies under qxKnob16, which overlaps it by one), and
// qxSlider11 dragged past its top.
TEST(PotentiometersPage, KnobsAndTheTwelveFadersDriveNothing) {
    const TProgramRun run = RunDemo(kTab + "drag 60 40 80 52 3\ndrag 277 180 277 -100 4\n" +
                                    "get qxKnob1.Position\nget qxSlider11.Position\n" + kGetMeter +
                                    "get qxVuMeterSliders.LeftPeak\n");
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(run.Output, "qxKnob1.Position = 81\nqxSlider11.Position = 100\n" + Meter(75, 75) +
                              "qxVuMeterSliders.LeftPeak = 75\n");
}

// One tick of the generator on the Vumeter and Gauge page gives this meter
// the first random level; it stays until a fader moves, which sets both
// channels from the faders again.
TEST(PotentiometersPage, TheMeterKeepsTheGeneratorsLevelUntilAFaderMoves) {
    const int level = TGenerator().Random(100);
    const TProgramRun run = RunDemo("tab Vumeter and Gauge\nclick 80 300\nwait 200\nclick 80 300\n" + kTab +
                                    kGetMeter + kRightFaderNudge + kGetMeter + kLeftFaderTo30 + kGetMeter);
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(run.Output, Meter(level, level) + Meter(level, level) + Meter(30, 75));
}

}  // namespace
