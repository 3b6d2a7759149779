// formview --watch in a real window: the panel's file edited while the
// window is open, the window read back after each save; Ctrl+click prints
// the control under the pointer.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "Desktop.hpp"
#include "TestSupport.hpp"

namespace {

constexpr int kScale = 2;

std::string Lamp(const std::string& Colour, int Left, const std::string& Extra = "") {
    return "object Panel: TForm\n  Caption = 'Watched lamp'\n  ClientWidth = 300\n  ClientHeight = 100\n"
           "  Color = clWhite\n  object Lamp: TqxgwBasicLed\n    Left = " +
           std::to_string(Left) + "\n    Top = 70\n    Active = True\n    OnClick = LampClick\n    OnDblClick = LampDblClick\n    Light.ActiveColor = " + Colour +
           "\n" + Extra +
           "  end\nend\n";
}

// Saved as an editor saves: a new file renamed over the old one.
void Save(const std::string& File, const std::string& Text) {
    const std::string temporary = File + ".new";
    std::ofstream(temporary, std::ios::binary) << Text;
    std::rename(temporary.c_str(), File.c_str());
}

std::string Geometry(const std::string& Display, TWindowId Window) {
    return RunTool(Display, {"xdotool", "getwindowgeometry", std::to_string(Window)});
}

bool WaitForErrors(const TProcess& Program, const std::string& Text) {
    for (int waited = 0; waited < 5000; waited += 20) {
        if (Program.Errors().find(Text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// What formview --shots makes of File (Options added), run in Directory.
std::unique_ptr<TBitmap> Shot(const std::string& File, const std::vector<std::string>& Options = {},
                              const std::string& Directory = ".") {
    const std::string shots = FreshDirectory("formview-watch-shots");
    std::vector<std::string> argv{QX_FORMVIEW, File, "--shots", shots};
    argv.insert(argv.end(), Options.begin(), Options.end());
    TProcess shot(argv, "", Directory);
    EXPECT_EQ(shot.Wait(10000), 0) << shot.Errors();
    return ReadPng(shots + "/form.png");
}

// Whether the window shows Form, each pixel as a Scale x Scale block; if
// not, the first pixel that differs.
::testing::AssertionResult Shows(const TRgbImage& Shown, const TBitmap& Form) {
    if (Shown.Width != Form.Width() * kScale || Shown.Height != Form.Height() * kScale)
        return ::testing::AssertionFailure() << "the window is " << Shown.Width << "x" << Shown.Height;
    for (int y = 0; y < Shown.Height; ++y)
        for (int x = 0; x < Shown.Width; ++x)
            if (Shown.Pixel(x, y) != (Form.ScanLine(y / kScale)[x / kScale] & 0xFFFFFF))
                return ::testing::AssertionFailure() << "first difference at " << x << ", " << y;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult WaitToShow(const std::string& Display, TWindowId Window, const TBitmap& Form) {
    ::testing::AssertionResult shown = ::testing::AssertionFailure();
    for (int waited = 0; waited < 5000 && !shown; waited += 50) {
        shown = Shows(CaptureWindow(Display, Window), Form);
        if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return shown;
}

TEST(DesktopFormview, ASavedFileShowsAtOnceAndABadOneKeepsThePanelUnderItsError) {
    SKIP_WITHOUT_DESKTOP();
    const std::string dir = FreshDirectory("formview-watch");
    const std::string file = dir + "/lamp.dfm";
    Save(file, Lamp("clRed", 10));
    TXvfb x;
    TProcess view({QX_FORMVIEW, "--watch", file, "--scale", std::to_string(kScale)}, x.Name(), dir);
    const TWindowId window = FindWindow(x.Name(), "Watched lamp");
    ASSERT_NE(window, 0u) << view.Errors();
    const auto lampAt = [](int Left) { return (Left + 6) * kScale; };
    ASSERT_TRUE(WaitForPixel(x.Name(), window, lampAt(10), 76 * kScale, 0xFF0000, 5000));
    const std::string place = Geometry(x.Name(), window);

    Save(file, Lamp("clRed", 10, "    Light.ActivColor = clLime\n"));
    EXPECT_TRUE(WaitForPixel(x.Name(), window, 2, 2, 0xC00000, 5000));  // the error's bar
    EXPECT_TRUE(WaitForErrors(view, "lamp.dfm:13: Lamp.Light has no property ActivColor; did you mean ActiveColor?\n"))
        << view.Errors();
    EXPECT_EQ(CaptureWindow(x.Name(), window).Pixel(lampAt(10), 76 * kScale), 0xFF0000u);  // the last good panel

    Save(file, Lamp("clLime", 60));
    ASSERT_TRUE(WaitForPixel(x.Name(), window, lampAt(60), 76 * kScale, 0x00FF00, 5000));
    EXPECT_TRUE(Shows(CaptureWindow(x.Name(), window), *Shot(file)));
    EXPECT_EQ(Geometry(x.Name(), window), place);

    // Ctrl held down before the press and let go after the output, as a hand does.
    RunTool(x.Name(), {"xdotool", "keydown", "ctrl"});
    RunTool(x.Name(), {"xdotool", "mousemove", "--window", std::to_string(window), std::to_string(lampAt(60)),
                       std::to_string(76 * kScale), "click", "1"});
    EXPECT_TRUE(view.WaitForOutput("object Lamp: TqxgwBasicLed\n", 5000)) << view.Output();
    EXPECT_TRUE(view.WaitForOutput("  Light.ActiveColor = clLime\n", 5000)) << view.Output();
    RunTool(x.Name(), {"xdotool", "keyup", "ctrl"});
    EXPECT_EQ(view.Output().find("event"), std::string::npos);  // the press went to the inspector only
    RunTool(x.Name(), {"xdotool", "click", "1"});
    // However soon after the inspected press, a click of its own.
    EXPECT_TRUE(view.WaitForOutput("event LampClick Lamp\n", 5000)) << view.Output();
    EXPECT_EQ(view.Output().find("LampDblClick"), std::string::npos) << view.Output();

    RequestClose(x.Name(), window);
    EXPECT_EQ(view.Wait(5000), 0) << view.Errors();
}

// A data file the setup loads (named relative to where formview runs) is
// watched as the panel's file is: saving it shows its samples.
TEST(DesktopFormview, ASavedDataFileOfTheSetupShowsAtOnce) {
    SKIP_WITHOUT_DESKTOP();
    const std::string dir = FreshDirectory("formview-watch-data");
    const std::string file = dir + "/graph.dfm", setup = dir + "/graph.setup", data = dir + "/samples.txt";
    Save(file, "object Panel: TForm\n  Caption = 'Watched graph'\n  ClientWidth = 200\n  ClientHeight = 120\n"
               "  object Graph: TqxAGraph\n    Width = 200\n    Height = 120\n  end\nend\n");
    Save(setup, "call Graph.LoadDataFromFile 'samples.txt'\n");
    Save(data, "10\n90\n10\n90\n");
    const std::vector<std::string> options{"--setup", setup};
    const auto zigzag = Shot(file, options, dir);
    const std::string flatDir = FreshDirectory("formview-watch-flat");
    const std::string flatSamples = "50\n50\n50\n50\n50\n";
    Save(flatDir + "/samples.txt", flatSamples);
    const auto flat = Shot(file, options, flatDir);
    TXvfb x;
    TProcess view({QX_FORMVIEW, "--watch", file, "--setup", setup, "--scale", std::to_string(kScale)}, x.Name(), dir);
    const TWindowId window = FindWindow(x.Name(), "Watched graph");
    ASSERT_NE(window, 0u) << view.Errors();
    ASSERT_TRUE(WaitToShow(x.Name(), window, *zigzag));
    ASSERT_FALSE(Shows(CaptureWindow(x.Name(), window), *flat)) << "the two pictures do not differ";

    Save(data, flatSamples);
    EXPECT_TRUE(WaitToShow(x.Name(), window, *flat));
    EXPECT_TRUE(view.WaitForOutput("Graph.LoadDataFromFile = True\nGraph.LoadDataFromFile = True\n", 5000))
        << view.Output();

    RequestClose(x.Name(), window);
    EXPECT_EQ(view.Wait(5000), 0) << view.Errors();
}

}  // namespace
