// formview: any form resource, run headless with a script.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RunProgram.hpp"
#include "platform/Forms.hpp"
#include "platform/StdCtrls.hpp"
#include "TestSupport.hpp"

namespace {

// Drives the viewer as a separate process and judges it by its exit status, its captured output
// and errors, and the pictures it leaves behind; one death test paints in its own child process
// instead. Tests write a resource, and often a script, to temporary files and pass their paths as
// arguments. Across these tests status 2 goes with rejected input (arguments, a resource, a script
// line) and status 1 with a picture that cannot be painted or written. The clicks, event lines and
// captions the tests expect depend on the positions, handler names and texts in this panel.
const char* const kPanel = R"(object Panel: TForm
  Caption = 'Try me'
  ClientWidth = 220
  ClientHeight = 90
  Color = clWhite
  OnCreate = PanelCreate
  object Lamp: TqxgwBasicLed
    Left = 10
    Top = 10
    Light.ActiveColor = clRed
    Support.Shape = stRoundRect
    OnClick = LampClick
  end
  object Check: TCheckBox
    Left = 40
    Top = 10
    Width = 120
    Height = 17
    Caption = 'Watch me'
    OnClick = CheckClick
  end
  object Go: TButton
    Left = 40
    Top = 40
    Width = 80
    Height = 25
    Caption = 'Go'
    OnClick = GoClick
  end
end
)";

// The fixed name panel.dfm matters: callers look for it, followed by a line number, in the error
// text. An empty Script still passes --script, with an empty file.
TProgramRun RunPanel(const std::string& Resource, const std::string& Script) {
    return RunBinary(QX_FORMVIEW, {WriteTempFile("panel.dfm", Resource), "--headless", "--script",
                                   WriteTempFile("panel.script", Script)});
}

TEST(Formview, PrintsEveryEventAndGetValue) {
    const std::string shot = TempPath("panel.bmp");
    // Clicks are in form coordinates. 15,15 is 5 pixels inside Lamp's corner at 10,10; 50,18 falls
    // in Check, which spans 40 to 160 by 10 to 27; 60,52 falls in Go, which spans 40 to 120 by 40
    // to 65.
    const TProgramRun run = RunPanel(kPanel,
                                     "click 15 15\n"
                                     "click 50 18\n"
                                     "get Check.Checked\n"
                                     "click 60 52\n"
                                     "set Lamp.Active True\n"
                                     "get Lamp.Light.ActiveColor\n"
                                     "screenshot " + shot + "\n");
    ASSERT_EQ(run.Status, 0) << run.Errors;
    // The comparison is exact, so it also fixes the order: PanelCreate precedes the script's first
    // command, and the click has already checked the box when its value is read. The set and
    // screenshot commands print nothing.
    EXPECT_EQ(run.Output,
              "event PanelCreate Panel\n"
              "event LampClick Lamp\n"
              "event CheckClick Check\n"
              "Check.Checked = True\n"
              "event GoClick Go\n"
              "Lamp.Light.ActiveColor = clRed\n");
    TBitmap screen;
    screen.LoadFromFile(shot);
    EXPECT_EQ(screen.Width(), 220);
    EXPECT_EQ(screen.Height(), 90);
    // Red here depends on the script setting Lamp.Active before the screenshot, as
    // Light.ActiveColor is the lit colour.
    ExpectPixel(screen, 16, 16, clRed);  // the lit lamp's light
}

// Every panel of the documentation loads and shows something, new ones included.
TEST(Formview, EveryDocumentedPanelShowsItsControls) {
    int panels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QX_SOURCE_DIR) + "/docs/panels")) {
        if (entry.path().extension() != ".dfm") continue;
        ++panels;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        const std::string dir = TempPath(name);
        const TProgramRun run = RunBinary(QX_FORMVIEW, {entry.path().string(), "--shots", dir});
        // Stops the whole test at the first panel that fails, because the next line dereferences
        // the picture this run should have written.
        ASSERT_EQ(run.Status, 0) << run.Errors;
        EXPECT_TRUE(NotBlank(*ReadPng(dir + "/form.png")));
    }
    // Without this, a folder holding no .dfm file would pass with nothing checked.
    EXPECT_GT(panels, 0);
}

TEST(Formview, ABadResourceNamesItsLine) {
    // The misspelt property stands on the resource's second line, hence the 2 expected in the
    // message.
    const TProgramRun run = RunPanel("object Panel: TForm\n  Widht = 3\nend\n", "");
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Errors.find("panel.dfm:2: "), std::string::npos) << run.Errors;
}

// What fails names its file: the resource and its line for a value, the
// picture for a page that cannot be shown or written; a run goes on after
// a paint that fails, saying why.
TEST(Formview, FailuresNameTheirFile) {
    const TProgramRun tooWide = RunPanel("object Panel: TForm\n  object L: TqxLed\n    Width = 1000000\n  end\nend\n", "");
    EXPECT_EQ(tooWide.Status, 2);
    EXPECT_NE(tooWide.Errors.find("panel.dfm:3: Width: L: 1000000 x 13 pixels is more than a picture can hold"),
              std::string::npos)
        << tooWide.Errors;

    const std::string dir = TempPath("empty-shots");
    // A client width of 0 is accepted on loading; the run fails only when the page is encoded as
    // PNG, so the status is 1 rather than 2 and the message names the picture, not the resource.
    const TProgramRun empty =
        RunBinary(QX_FORMVIEW, {WriteTempFile("empty.dfm", "object Panel: TForm\n  ClientWidth = 0\nend\n"), "--shots", dir});
    EXPECT_EQ(empty.Status, 1);
    EXPECT_NE(empty.Errors.find("PNG file '" + dir + "/form.png': Cannot encode an empty bitmap"), std::string::npos)
        << empty.Errors;

    // A meter that sizes itself while painting, to a million pixels.
    const std::string huge = "object Panel: TForm\n  ClientWidth = 100\n  ClientHeight = 100\n  object M: TqxVuMeter\n    AutoSize = True\n    NumLeds = 1000\n"
                             "    LedLength = 1000\n  end\nend\n";
    const TProgramRun shots = RunBinary(QX_FORMVIEW, {WriteTempFile("huge.dfm", huge), "--shots", dir});
    EXPECT_EQ(shots.Status, 1);
    EXPECT_NE(shots.Errors.find(dir + "/form.png: M: "), std::string::npos) << shots.Errors;
    // The same paint failure does not end a scripted run: it is reported in the output, not the
    // errors, and later commands still execute. The height itself is left open; only its line must
    // appear.
    const TProgramRun scripted = RunPanel(huge, "set M.AutoSize False\nget M.Height\n");
    EXPECT_EQ(scripted.Status, 0) << scripted.Errors;
    EXPECT_EQ(scripted.Output.substr(0, 10), "error: M: ") << scripted.Output;
    EXPECT_NE(scripted.Output.find("M.Height = "), std::string::npos) << scripted.Output;
}

// The file may stand before, between or after the options.
TEST(Formview, TakesTheFileAnywhereAmongTheOptions) {
    const std::string panel = WriteTempFile("panel.dfm", kPanel);
    const std::string script = WriteTempFile("panel.script", "get Check.Caption\n");
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--headless", "--script", script, panel},
          std::vector<std::string>{"--headless", panel, "--script", script}}) {
        const TProgramRun run = RunBinary(QX_FORMVIEW, arguments);
        EXPECT_EQ(run.Status, 0) << run.Errors;
        EXPECT_EQ(run.Output, "event PanelCreate Panel\nCheck.Caption = 'Watch me'\n");
    }
    // The first list lacks the resource file; the second also leaves --script without its value.
    // Both must give the usage text.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--headless", "--script", script}, std::vector<std::string>{"--script"}}) {
        const TProgramRun run = RunBinary(QX_FORMVIEW, arguments);
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Errors.substr(0, 16), "usage: formview ") << run.Errors;
    }
}

// A screenshot onto a FIFO stops the run and leaves the FIFO be.
TEST(Formview, AScreenshotNeverReplacesWhatIsNotAFile) {
    const std::string fifo = TempPath("fifo.png");
    // A FIFO left by an earlier run would make mkfifo fail because the path exists.
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string script = WriteTempFile("panel.script", "screenshot " + fifo + "\n");
    // Nothing reads the FIFO, so an ordinary blocking open for writing would hang here; the run
    // has to refuse the path before that.
    const TProgramRun run = RunBinary(QX_FORMVIEW, {WriteTempFile("panel.dfm", kPanel), "--headless", "--script", script});
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Errors, script + ":1: Cannot write file '" + fifo + "': not a regular file\n");
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// A machine without the fonts: fontconfig reads an empty configuration.
std::string NoFonts() {
    // Returned in NAME=value form, which env takes as an argument; the death test cuts the name
    // off again for setenv.
    return "FONTCONFIG_FILE=" +
           WriteTempFile("fonts.conf", "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                       "<fontconfig></fontconfig>\n");
}

constexpr const char* kNoSans =
    "cannot draw text: fontconfig finds no 'Liberation Sans' (for 'MS Sans Serif'); install the package "
    "fonts-liberation\n";

// Without its fonts a program says what to install in one line and ends
// with status 1, however it draws: from a resource, in a script, or itself.
TEST(Formview, AMissingFontEndsTheRunInOneLine) {
    const std::string panel = WriteTempFile("panel.dfm", kPanel);
    const std::string script = WriteTempFile("panel.script", "wait 10\nscreenshot " + TempPath("shot.png") + "\n");
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"--shots", TempPath("shots")}, std::vector<std::string>{"--headless", "--script", script}}) {
        // The order matters to env: assignments first, then the program, then that program's own
        // arguments. The setting reaches only the child, so other tests keep their fonts.
        std::vector<std::string> arguments{NoFonts(), QX_FORMVIEW, panel};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const TProgramRun run = RunBinary("/usr/bin/env", arguments);
        // In a script too the missing font ends the run with status 1, unlike the oversized meter,
        // whose paint error is printed and passed over.
        EXPECT_EQ(run.Status, 1) << options[0];
        EXPECT_EQ(run.Errors, std::string("formview: ") + kNoSans) << options[0];
    }
}

TEST(FormviewDeathTest, AMissingFontEndsAProgramThatPaintsItself) {
    // The threadsafe style starts the test binary afresh for the child, so fontconfig has not
    // already loaded a configuration for an earlier test and reads the one set below.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string fonts = NoFonts().substr(std::string("FONTCONFIG_FILE=").size());
    // The block runs in the child alone, leaving the parent's environment unchanged. The label
    // needs a caption so that there is text to draw, and the test fails if painting returns
    // instead of exiting.
    EXPECT_EXIT(
        {
            ::setenv("FONTCONFIG_FILE", fonts.c_str(), 1);
            TForm form(nullptr);
            auto* label = new TLabel(&form);
            label->SetParent(&form);
            label->SetCaption("Go");
            PaintToBitmap(&form);
        },
        ::testing::ExitedWithCode(1), "^e2e_tests: cannot draw text: fontconfig finds no 'Liberation Sans' .*fonts-liberation\n$");
}

TEST(Formview, TheRootMustBeAPlainForm) {
    const TProgramRun run = RunPanel("object Panel: TButton\nend\n", "");
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Errors.find("panel.dfm:1: "), std::string::npos) << run.Errors;
}

}  // namespace
