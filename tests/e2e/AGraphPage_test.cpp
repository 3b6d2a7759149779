// The Analog graph page of the demo, driven headless as a user would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Generator.hpp"
#include "RunProgram.hpp"
#include "TestSupport.hpp"

namespace {

// Form coordinates: the page's client area starts at (12, 32).
const std::string kTab = "tab AGraph\n";
const std::string kGenerator = "click 80 300\n";
// One wait stands for one tick: three of them are expected to append three samples.
const std::string kTick = "wait 200\n";
const std::string kRandomBox = "click 112 256\n";
// qxSliderGauge1 (80 .. 100) at (0, 22), 41 x 15: a press at its column 26
// gives 80 + Trunc(19 * 20 / 25) = 95.
const std::string kGauge1To95 = "click 38 61\n";

// The samples the first Count ticks on the page append: four draws each,
// 2 to 17 into the bands of 20 from 20 up.
std::vector<std::string> GeneratorSamples(int Count) {
    // The comparison holds only while this generator starts in the same state as the demo's and is
    // drawn from in the same order.
    TGenerator generator;
    std::vector<std::string> samples;
    for (int tick = 0; tick < Count; ++tick) {
        std::string sample;
        // A draw of 5 for i = 2 gives 5 + 60 + 2 = 67. Each value is followed by a semicolon, so
        // these samples end in one, unlike those made from the gauges.
        for (int i = 0; i < 4; ++i) sample += std::to_string(generator.Random(16) + 20 * (i + 1) + 2) + ";";
        samples.push_back(sample);
    }
    return samples;
}

// The count of samples, the last three and the label.
const std::string kGetNewest =
    "get qxAGraph1.LstValues.Count\nget qxAGraph1.LstValues[61]\nget qxAGraph1.LstValues[62]\n"
    "get qxAGraph1.LstValues[63]\nget lblAGraphValues.Caption\n";
// The replies to kGetNewest, in the order it asks. The count is 64 in every case because the list
// is full from the start: a new sample enters at index 63 and pushes the older ones down by one.
std::string Newest(const std::string& A, const std::string& B, const std::string& C, const std::string& Label) {
    return "qxAGraph1.LstValues.Count = 64\nqxAGraph1.LstValues[61] = '" + A + "'\nqxAGraph1.LstValues[62] = '" + B +
           "'\nqxAGraph1.LstValues[63] = '" + C + "'\nlblAGraphValues.Caption = '" + Label + "'\n";
}

// The script goes through a temporary file, and the replies to its get lines are what the tests
// compare.
TProgramRun RunDemo(const std::string& Script) {
    return RunBinary(QX_DEMO, {"--headless", "--script", WriteTempFile("agraph.script", Script)});
}

TEST(AGraphPage, StartsWith64FlatSamplesAndTheGaugesDisabled) {
    const TProgramRun run = RunDemo(kTab + kGetNewest +
                                    "get qxAGraph1.LstValues[0]\nget qxAGraph1.ValuePosition\nget qxAGraph1.MaxItems\n"
                                    "get qxAGraph1.VertDiv\nget qxAGraph1.LeftMargin\nget cbAGraphRandom.Checked\n"
                                    "get qxSliderGauge1.Enabled\nget qxSliderGauge4.Enabled\n"
                                    "get qxSliderGauge1.Position\nget qxSliderGauge2.Position\n"
                                    "get qxSliderGauge3.Position\nget qxSliderGauge4.Position\n"
                                    "get qxSliderGauge3.ActiveColor\nget qxSliderGauge3.BorderMargin\n" +
                                    kGauge1To95 + "get qxSliderGauge1.Position\n");
    ASSERT_EQ(run.Status, 0) << run.Errors;
    // A sample lists the gauges from the fourth to the first: 30 is the position of qxSliderGauge4
    // and 90 that of qxSliderGauge1. The label stays "-" until a sample is appended.
    const std::string flat = "30;50;70;90";
    EXPECT_EQ(run.Output, Newest(flat, flat, flat, "-") +
                              "qxAGraph1.LstValues[0] = '30;50;70;90'\nqxAGraph1.ValuePosition = vpFullWidth\n"
                              "qxAGraph1.MaxItems = 64\nqxAGraph1.VertDiv = 5\nqxAGraph1.LeftMargin = 35\n"
                              "cbAGraphRandom.Checked = True\n"
                              "qxSliderGauge1.Enabled = False\nqxSliderGauge4.Enabled = False\n"
                              "qxSliderGauge1.Position = 90\nqxSliderGauge2.Position = 70\n"
                              "qxSliderGauge3.Position = 50\nqxSliderGauge4.Position = 30\n"
                              "qxSliderGauge3.ActiveColor = clRed\nqxSliderGauge3.BorderMargin = 2\n"
                              "qxSliderGauge1.Position = 90\n");  // disabled: the press did nothing
}

// Away from the page a tick appends nothing, so the sequence goes on where it stopped.
TEST(AGraphPage, EveryTickOnThePageAppendsASampleFromTheGenerator) {
    // Three samples are used before the page is left and the fourth after the return. The 600 ms
    // on the other page would be time for three more ticks, so if those drew numbers, the last
    // sample would not be samples[3].
    const std::vector<std::string> samples = GeneratorSamples(4);
    const TProgramRun run = RunDemo(kTab + kGenerator + kTick + kTick + kTick + kGetNewest +
                                    "tab Switches\nwait 600\n" + kTab + kTick + kGetNewest);
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(run.Output, Newest(samples[0], samples[1], samples[2], samples[2]) +
                              Newest(samples[1], samples[2], samples[3], samples[3]));
}

// The random box is cleared first, which enables the gauges and by itself appends nothing, as the
// first block of replies shows.
TEST(AGraphPage, WithoutTheGeneratorEveryGaugeChangeAppendsTheFourPositions) {
    const std::string flat = "30;50;70;90";
    const TProgramRun run = RunDemo(kTab + kRandomBox + "get qxSliderGauge1.Enabled\n" + kGetNewest + kGauge1To95 +
                                    kGetNewest + kGenerator + kTick + kTick + kGetNewest);
    ASSERT_EQ(run.Status, 0) << run.Errors;
    // Only the last value differs, since the press moves qxSliderGauge1 from 90 to 95. The final
    // block equals the one before it: with the box cleared, the generator click and two waits add
    // no sample.
    const std::string moved = "30;50;70;95";
    EXPECT_EQ(run.Output, "qxSliderGauge1.Enabled = True\n" + Newest(flat, flat, flat, "-") +
                              Newest(flat, flat, moved, moved) + Newest(flat, flat, moved, moved));
}

}  // namespace
