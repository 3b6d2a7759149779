// The demo run headless with scripts, as a user would drive it.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "RunProgram.hpp"
#include "TestSupport.hpp"

namespace {

// The composite LED's light centre and a support pixel, in form coordinates.
constexpr TPoint kLight{166, 294};
// Four pixels up and left of the light's centre, on the ring around it. The two are checked as a
// pair: black and gray when the LED is dark, red and maroon when it is lit.
constexpr TPoint kSupport{162, 290};

// Each call starts a new process, so nothing carries over from one run to the next. The script's
// file name is part of a contract: the bad-line test looks for "demo.script:2: " in the error
// text.
TProgramRun RunDemo(const std::string& Script) {
    return RunBinary(QX_DEMO, {"--headless", "--script", WriteTempFile("demo.script", Script)});
}

std::unique_ptr<TBitmap> Screenshot(const std::string& File) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->LoadFromFile(File);
    return bitmap;
}

// Binary mode keeps the bytes unchanged, and the empty braces stand for the end-of-stream
// iterator. A file that cannot be opened gives an empty string.
std::string Bytes(const std::string& File) {
    std::ifstream in(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(DemoShell, OpensOnTheDGraphPageWithTheGeneratorStopped) {
    const std::string shot = TempPath("start.bmp");
    const TProgramRun run = RunDemo(
        "get PageControl1.ActivePage\n"
        "get btnRandomGen.Caption\n"
        "get qxgwBasicLed1.Active\n"
        "get Timer1.Enabled\n"
        "screenshot " + shot + "\n");
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(run.Output,
              "PageControl1.ActivePage = tsDGraph\n"
              "btnRandomGen.Caption = 'Start Random generator'\n"
              "qxgwBasicLed1.Active = False\n"
              "Timer1.Enabled = False\n");
    // The screenshot has the form's own size, so form coordinates index its pixels directly.
    const auto screen = Screenshot(shot);
    EXPECT_EQ(screen->Width(), 505);
    EXPECT_EQ(screen->Height(), 321);
    ExpectPixel(*screen, kLight.X, kLight.Y, clBlack);
    ExpectPixel(*screen, kSupport.X, kSupport.Y, clGray);
}

// Each "wait 200" holds one tick: the first lights the LED, the second darkens it, the third
// lights it again just before the click that stops the generator. At that pace the final "wait
// 1000" would hold five ticks, an odd number, so a timer still running would leave the LED lit and
// the last get would show True.
TEST(DemoShell, TheGeneratorBlinksTheLedAtEveryTick) {
    const std::string lit = TempPath("lit.bmp");
    const std::string dark = TempPath("dark.bmp");
    const std::string stopped = TempPath("stopped.bmp");
    const TProgramRun run = RunDemo(
        "click 80 300\n"
        "get btnRandomGen.Caption\n"
        "get qxgwBasicLed1.Active\n"
        "wait 200\n"
        "screenshot " + lit + "\n"
        "wait 200\n"
        "screenshot " + dark + "\n"
        "wait 200\n"
        "click 80 300\n"
        "get btnRandomGen.Caption\n"
        "get Timer1.Enabled\n"
        "screenshot " + stopped + "\n"
        "wait 1000\n"
        "get qxgwBasicLed1.Active\n");
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(run.Output,
              "btnRandomGen.Caption = 'Stop Random generator'\n"
              "qxgwBasicLed1.Active = False\n"
              "btnRandomGen.Caption = 'Start Random generator'\n"
              "Timer1.Enabled = False\n"
              "qxgwBasicLed1.Active = False\n");
    ExpectPixel(*Screenshot(lit), kLight.X, kLight.Y, clRed);
    ExpectPixel(*Screenshot(lit), kSupport.X, kSupport.Y, clMaroon);
    ExpectPixel(*Screenshot(dark), kLight.X, kLight.Y, clBlack);
    // Stopped while lit (third tick): dark at once.
    ExpectPixel(*Screenshot(stopped), kLight.X, kLight.Y, clBlack);
    ExpectPixel(*Screenshot(stopped), kSupport.X, kSupport.Y, clGray);
}

TEST(DemoShell, ClosingWhileRunningEndsTheProgram) {
    // After one tick the LED is lit and the timer still runs, so the close arrives in the middle
    // of the generator's work.
    const TProgramRun run = RunDemo("click 80 300\nwait 200\nclose\nget qxgwBasicLed1.Active\n");
    EXPECT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(run.Output, "");  // nothing runs after the form closed
}

TEST(DemoShell, TheSameScriptGivesTheSameScreens) {
    const std::string first = TempPath("first.png");
    const std::string second = TempPath("second.png");
    // The waits let the generator tick on two pages, so its random draws must repeat as well as
    // the drawing.
    const std::string script = "click 80 300\nwait 600\ntab Switches\nwait 400\nscreenshot ";
    ASSERT_EQ(RunDemo(script + first + "\n").Status, 0);
    ASSERT_EQ(RunDemo(script + second + "\n").Status, 0);
    EXPECT_EQ(Bytes(first), Bytes(second));
    // Without this, two equally empty pictures would satisfy the comparison above.
    EXPECT_TRUE(NotBlank(*ReadPng(first)));
}

TEST(DemoShell, ABadScriptLineStopsTheRunWithItsLine) {
    // The first line is valid, so the reported position must be that of the failing line and not
    // merely the start of the script.
    const TProgramRun run = RunDemo("wait 10\nget nothing.Here\n");
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Errors.find("demo.script:2: "), std::string::npos) << run.Errors;
}

TEST(DemoShell, ShotsWriteOnePngPerPage) {
    const std::string dir = TempPath("shots");
    const TProgramRun run = RunBinary(QX_DEMO, {"--shots", dir});
    ASSERT_EQ(run.Status, 0) << run.Errors;
    // A page added to the demo is checked only once its name joins this list.
    for (const char* page : {"tsDGraph", "tsAGraph", "tsSwitch", "tsSlider", "tsDisplay", "tsVumeter"})
        EXPECT_TRUE(NotBlank(*ReadPng(dir + "/" + page + ".png"))) << page;
}

TEST(DemoShell, RefusesBadArguments) {
    // Three kinds of refusal share status 2: a value that is not accepted, --headless without a
    // script, and --script without its file name.
    EXPECT_EQ(RunBinary(QX_DEMO, {"--scale", "9"}).Status, 2);
    EXPECT_EQ(RunBinary(QX_DEMO, {"--headless"}).Status, 2);
    EXPECT_EQ(RunBinary(QX_DEMO, {"--script"}).Status, 2);
}

}  // namespace
