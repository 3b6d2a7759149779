// The Switches page of the demo, driven headless as a user would.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "RunProgram.hpp"
#include "TestSupport.hpp"

namespace {

// Form coordinates: the page's client area starts at (12, 32).
const std::string kTab = "tab Switches\n";

// A cell of 14 x 14 pixels, 15 apart and 2 in from the commutator's edge;
// qxCommutator1 lies at (8, 16), qxCommutator2 at (8, 48).
std::string ClickCell(int Top, int Row, int Line) {
    // The point is form left 12, commutator left 8, edge 2, then 15 pixels per cell and 7 more to
    // reach the middle of a 14-pixel cell. Row counts across and Line counts down, both from 0.
    // ClickCell(48, 5, 3) gives x = 12 + 8 + 2 + 75 + 7 = 104 and y = 32 + 48 + 2 + 45 + 7 = 134.
    return "click " + std::to_string(12 + 8 + 2 + 15 * Row + 7) + " " + std::to_string(32 + Top + 2 + 15 * Line + 7) +
           "\n";
}
// Preset N (qxSwitchLed4 + N) at (280, 16 + 24 (N - 1)), 89 x 23.
std::string ClickPreset(int N) { return "click 336 " + std::to_string(32 + 16 + 24 * (N - 1) + 11) + "\n"; }
// The middle of an 89 x 23 button, as for the presets: 12 + 376 + 44 = 432 and 32 + 16 + 11 = 59.
const std::string kLPFilter = "click 432 59\n";  // qxSwitchLed1 at (376, 16)
const std::string kCompress = "click 432 107\n";  // qxSwitchLed2 at (376, 64)
// The switches stand 16 pixels apart and share one row, so only x depends on K: K = 1 clicks x =
// 12 + 8 + 16 + 8 = 44.
std::string ClickSwitch(int K) { return "click " + std::to_string(12 + 8 + 16 * K + 8) + " 238\n"; }  // qxSwitch8 + K

// "get" lines for the names, separated by blanks.
std::string Get(const std::string& Names) {
    // Extraction splits at any whitespace, so callers that join several string literals must end
    // each piece with a blank, or two names would fuse into one.
    std::istringstream names(Names);
    std::string script;
    for (std::string name; names >> name;) script += "get " + name + "\n";
    return script;
}

// The order here must match PresetsShow, which numbers its lines from qxSwitchLed5 upwards.
std::string Presets() { return Get("qxSwitchLed5.SwitchOn qxSwitchLed6.SwitchOn qxSwitchLed7.SwitchOn qxSwitchLed8.SwitchOn qxSwitchLed9.SwitchOn"); }
// States holds one character per preset, '1' for on and anything else for off: "00100" expects
// True for qxSwitchLed7 alone.
std::string PresetsShow(const std::string& States) {
    std::string out;
    for (std::size_t i = 0; i < States.size(); ++i)
        out += "qxSwitchLed" + std::to_string(5 + i) + ".SwitchOn = " + (States[i] == '1' ? "True" : "False") + "\n";
    return out;
}

TProgramRun RunDemo(const std::string& Script) {
    // The script reaches the demo as a file, and what its "get" lines print comes back in Output
    // for the tests to compare.
    return RunBinary(QX_DEMO, {"--headless", "--script", WriteTempFile("switches.script", Script)});
}

// The later tests build on these start values: qxSwitch8 is on, every preset is off and both
// commutators stand at index 0.
TEST(SwitchesPage, StartsWithTheStoredValues) {
    const TProgramRun run =
        RunDemo(kTab + Get("lblCommutator1.Caption lblCommutator2.Caption lblSwitchPreset.Caption "
                           "qxCommutator1.Width qxCommutator1.Height qxCommutator2.Height qxCommutator2.LineCount "
                           "qxCommutator1.LedOff.Width qxSwitch8.SwitchOn qxSwitch9.SwitchOn qxSwitch15.SwitchOn "
                           "qxSwitchLed2.LedPosition qxSwitchLed9.Caption") +
                Presets());
    // A fatal assertion, because comparing the output of a failed run would only hide the error
    // text shown here.
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(run.Output,
              "lblCommutator1.Caption = '0'\nlblCommutator2.Caption = '0'\n"
              "lblSwitchPreset.Caption = 'No preset actually selected'\n"
              "qxCommutator1.Width = 183\nqxCommutator1.Height = 18\nqxCommutator2.Height = 124\n"
              "qxCommutator2.LineCount = 8\nqxCommutator1.LedOff.Width = 0\n"
              "qxSwitch8.SwitchOn = True\nqxSwitch9.SwitchOn = False\nqxSwitch15.SwitchOn = False\n"
              "qxSwitchLed2.LedPosition = lpTopLeft\nqxSwitchLed9.Caption = 'Preset 5'\n" +
                  PresetsShow("00000"));
}

TEST(SwitchesPage, TheCommutatorsReportTheirSelection) {
    const std::string shot = TempPath("switches-commutators.bmp");
    const TProgramRun run =
        RunDemo(kTab + ClickCell(16, 4, 0) + Get("lblCommutator1.Caption") + ClickCell(48, 5, 3) +
                Get("lblCommutator2.Caption qxCommutator2.SwitchIndex lblCommutator1.Height lblCommutator2.Height") +
                // The selected cell again changes nothing (AllowAllUp is off).
                "set lblCommutator1.Caption 'untouched'\n" + ClickCell(16, 4, 0) + Get("lblCommutator1.Caption") +
                "screenshot " + shot + "\n");
    ASSERT_EQ(run.Status, 0) << run.Errors;
    // The comparison stops before the label heights, since those are checked below only in
    // relation to each other. #13 is the carriage return between the caption's lines.
    EXPECT_EQ(run.Output.substr(0, run.Output.find("lblCommutator1.Height")),
              "lblCommutator1.Caption = 'Index : 4'\n"
              "lblCommutator2.Caption = 'Index : 41'#13'Line : 4'#13'Row : 6'\n"
              "qxCommutator2.SwitchIndex = 41\n");
    // Had the second click on cell 4 reported again, the caption would have gone back to 'Index :
    // 4'.
    EXPECT_NE(run.Output.find("lblCommutator1.Caption = 'untouched'\n"), std::string::npos) << run.Output;
    // The label grows to three lines.
    const auto number = [&](const std::string& key) {
        // The 3 added below skips " = ", and stoi stops at the line end. A missing key gives -1,
        // and if both heights are missing the check still fails, as -1 is not 3 * -1.
        const std::size_t at = run.Output.find(key + " = ");
        return at == std::string::npos ? -1 : std::stoi(run.Output.substr(at + key.size() + 3));
    };
    EXPECT_EQ(number("lblCommutator2.Height"), 3 * number("lblCommutator1.Height"));

    // The screenshot uses the same form coordinates as the clicks, so the sums below repeat those
    // of ClickCell with a different last offset.
    auto screen = std::make_unique<TBitmap>();
    screen->LoadFromFile(shot);
    // qxCommutator1's fifth cell lowered and red, the first maroon again;
    // qxCommutator2's cell (5, 3) raised and lime around its green LED.
    ExpectPixel(*screen, 12 + 8 + 2 + 15 * 4 + 3, 32 + 16 + 2 + 3, clRed);
    // Clicking cell 4 must also release cell 0, which was selected at the start.
    ExpectPixel(*screen, 12 + 8 + 2 + 3, 32 + 16 + 2 + 3, clMaroon);
    ExpectPixel(*screen, 12 + 8 + 2 + 15 * 5 + 1, 32 + 48 + 2 + 15 * 3 + 1, clLime);
    ExpectPixel(*screen, 12 + 8 + 2 + 15 * 5 + 7, 32 + 48 + 2 + 15 * 3 + 7, clGreen);
}

// Unlike the commutators, a preset that is already on reports again when clicked: the caption set
// to 'x' returns to the text for preset 3 while the states stay "00100". Preset 1 then has to
// switch preset 3 off.
TEST(SwitchesPage, ThePresetsAreExclusiveAndStayOn) {
    const TProgramRun run = RunDemo(kTab + ClickPreset(3) + Get("lblSwitchPreset.Caption") + Presets() +
                                    "set lblSwitchPreset.Caption 'x'\n" + ClickPreset(3) +
                                    Get("lblSwitchPreset.Caption") + Presets() + ClickPreset(1) + Presets());
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(run.Output, "lblSwitchPreset.Caption = 'Preset 3 is actually selected'\n" + PresetsShow("00100") +
                              "lblSwitchPreset.Caption = 'Preset 3 is actually selected'\n" + PresetsShow("00100") +
                              PresetsShow("10000"));
}

TEST(SwitchesPage, TheOtherButtonsAndSwitchesWorkAlone) {
    // The same lines are read after each round of clicks, so the two blocks of output can be
    // compared directly.
    const std::string others =
        Get("qxSwitchLed1.SwitchOn qxSwitchLed2.SwitchOn qxSwitchLed3.SwitchOn qxSwitch8.SwitchOn qxSwitch9.SwitchOn");
    const std::string labels = Get("lblCommutator1.Caption lblCommutator2.Caption lblSwitchPreset.Caption");
    // The first round clicks each of the four controls once, the second only qxSwitchLed1 and
    // qxSwitch9. Those two must return to off while qxSwitchLed2 and qxSwitch8 keep what the first
    // round gave them. qxSwitchLed3 is never clicked and stays off throughout.
    const TProgramRun run = RunDemo(kTab + kLPFilter + kCompress + ClickSwitch(0) + ClickSwitch(1) + others + labels +
                                    Presets() + kLPFilter + ClickSwitch(1) + others);
    ASSERT_EQ(run.Status, 0) << run.Errors;
    // qxSwitch8 starts on, so its first click turns it off, while the same click turns qxSwitch9
    // on. The labels and presets must still show their start values.
    EXPECT_EQ(run.Output,
              "qxSwitchLed1.SwitchOn = True\nqxSwitchLed2.SwitchOn = True\nqxSwitchLed3.SwitchOn = False\n"
              "qxSwitch8.SwitchOn = False\nqxSwitch9.SwitchOn = True\n"
              "lblCommutator1.Caption = '0'\nlblCommutator2.Caption = '0'\n"
              "lblSwitchPreset.Caption = 'No preset actually selected'\n" +
                  PresetsShow("00000") +
                  "qxSwitchLed1.SwitchOn = False\nqxSwitchLed2.SwitchOn = True\nqxSwitchLed3.SwitchOn = False\n"
                  "qxSwitch8.SwitchOn = False\nqxSwitch9.SwitchOn = False\n");
}

// The generator blinks the LED below the pages; nothing on the page moves.
TEST(SwitchesPage, TicksOnlyBlinkTheLed) {
    const std::string before = TempPath("switches-before.bmp");
    const std::string after = TempPath("switches-after.bmp");
    // The cell is clicked before the first picture so that both pictures hold the same selection.
    // The generator starts only after that picture, and each wait of 200 spans one tick, which is
    // why the LED reads True and then False.
    const TProgramRun run = RunDemo(kTab + ClickCell(16, 2, 0) + "screenshot " + before + "\nclick 80 300\n" +
                                    "wait 200\nget qxgwBasicLed1.Active\nwait 200\nget qxgwBasicLed1.Active\n" +
                                    "wait 200\nscreenshot " + after + "\n" + Get("lblCommutator1.Caption"));
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(run.Output,
              "qxgwBasicLed1.Active = True\nqxgwBasicLed1.Active = False\nlblCommutator1.Caption = 'Index : 2'\n");
    // Only x 12 to 492 and y 32 to 268 are compared, which leaves out the blinking LED and the
    // generator's button below the page. The first differing pixel ends the test and prints its
    // position.
    TBitmap first, last;
    first.LoadFromFile(before);
    last.LoadFromFile(after);
    // The page's client area (the tab row loses its focus mark to the button).
    for (int y = 32; y < 269; ++y)
        for (int x = 12; x < 493; ++x)
            ASSERT_EQ(first.Canvas()->Pixels(x, y), last.Canvas()->Pixels(x, y)) << x << ", " << y;
}

}  // namespace
