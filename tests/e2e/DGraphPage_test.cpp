// The DGraph page of the demo, driven headless as a user would.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RunProgram.hpp"
#include "TestSupport.hpp"
#include "platform/SysUtils.hpp"
#include "platform/System.hpp"

namespace {

// Form coordinates: the page's client area starts at (12, 32); switch i
// lies at (8, 16 + 20 i) on it, 29 x 16, the graph at (48, 8).
const std::string kGenerator = "click 80 300\n";
const std::string kTick = "wait 200\n";
const std::string kRandomBox = "click 112 256\n";
std::string ClickSwitch(int I) { return "click 34 " + std::to_string(32 + 16 + 20 * I + 8) + "\n"; }
constexpr int kGraphLeft = 12 + 48;
constexpr int kGraphTop = 32 + 8;

// What the first Count ticks on the page give: eight draws of Random(2) each.
std::vector<std::string> GeneratorSamples(int Count) {
    RandSeed = 0;
    std::vector<std::string> samples(static_cast<std::size_t>(Count));
    for (std::string& sample : samples)
        for (int bit = 0; bit < 8; ++bit) sample += IntToStr(Random(2));
    return samples;
}

TProgramRun RunDemo(const std::string& Script) {
    return RunBinary(QX_DEMO, {"--headless", "--script", WriteTempFile("dgraph.script", Script)});
}

// The last sample held and what the label shows.
const std::string kReadBack = "get qxDGraph1.LstValues.Count\nget qxDGraph1.LstValues[63]\nget lblDGraphValues.Caption\n";
std::string ReadsBack(const std::string& Newest, const std::string& Label) {
    return "qxDGraph1.LstValues.Count = 64\nqxDGraph1.LstValues[63] = '" + Newest +
           "'\nlblDGraphValues.Caption = '" + Label + "'\n";
}

TEST(DGraphPage, StartsWith64LowSamplesAndTheStoredSettings) {
    const std::string shot = TempPath("dgraph-start.bmp");
    const TProgramRun run = RunDemo(
        "get qxDGraph1.LstValues[0]\nget qxDGraph1.MaxItems\nget qxDGraph1.ValuePosition\n"
        "get qxDGraph1.NumTraces\nget qxDGraph1.TraceLabels\nget qxDGraph1.LeftMargin\nget qxDGraph1.HorzMaxVal\n"
        "get qxSwitch1.SwitchOn\nget qxSwitch3.SwitchOn\nget qxSwitch5.Tag\nget qxSwitch7.Enabled\n"
        "get cbDGraphRandom.Checked\n" +
        kReadBack + "screenshot " + shot + "\n");
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(run.Output,
              "qxDGraph1.LstValues[0] = '00000000'\nqxDGraph1.MaxItems = 64\nqxDGraph1.ValuePosition = vpFullWidth\n"
              "qxDGraph1.NumTraces = 8\nqxDGraph1.TraceLabels = 'D0;D1;D2;D3;D4;D5;D6;D7'\n"
              "qxDGraph1.LeftMargin = 35\nqxDGraph1.HorzMaxVal = 100\n"
              "qxSwitch1.SwitchOn = True\nqxSwitch3.SwitchOn = False\nqxSwitch5.Tag = 5\n"
              "qxSwitch7.Enabled = False\ncbDGraphRandom.Checked = True\n" +
                  ReadsBack("00000000", "-"));
    // Every trace a flat line at its low level, from L - 2 to L + GW - 2.
    TBitmap screen;
    screen.LoadFromFile(shot);
    for (int low : {18, 38, 159}) {
        ExpectFilled(screen, Rect(kGraphLeft + 33, kGraphTop + low, kGraphLeft + 419, kGraphTop + low + 1), clAqua);
        ExpectPixel(screen, kGraphLeft + 100, kGraphTop + low - 8, clBlack);
    }
}

// The generator's draws, in order; leaving the page stops the samples (and
// the draws), coming back resumes them.
TEST(DGraphPage, EachTickAppendsTheGeneratorsNextSample) {
    const std::vector<std::string> samples = GeneratorSamples(2);
    const TProgramRun run = RunDemo(kGenerator + kTick + kReadBack + "tab Switches\nwait 600\ntab DGraph\n" +
                                    kReadBack + kTick + kReadBack + "get qxDGraph1.LstValues[62]\n");
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(run.Output, ReadsBack(samples[0], samples[0]) + ReadsBack(samples[0], samples[0]) +
                              ReadsBack(samples[1], samples[1]) + "qxDGraph1.LstValues[62] = '" + samples[0] + "'\n");
}

TEST(DGraphPage, ManualModeAppendsTheSwitchesOnEveryFlip) {
    // Checked: the switches are disabled, so a click changes nothing.
    const TProgramRun run = RunDemo(ClickSwitch(3) + "get qxSwitch3.SwitchOn\n" + kRandomBox +
                                    "get qxSwitch3.Enabled\n" + kReadBack + ClickSwitch(3) + kReadBack +
                                    ClickSwitch(0) + kReadBack + kGenerator + kTick + kReadBack);
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(run.Output, "qxSwitch3.SwitchOn = False\nqxSwitch3.Enabled = True\n" +
                              ReadsBack("00000000", "-") +  // clearing the box adds nothing
                              ReadsBack("01110100", "01110100") + ReadsBack("11110100", "11110100") +
                              ReadsBack("11110100", "11110100"));  // ticks leave the page alone
}

}  // namespace
