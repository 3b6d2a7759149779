// The demo in a real window on a private X server, driven as a user would:
// the mouse and keys through xdotool, the screen read back with import.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <fstream>

#include "Desktop.hpp"
#include "TestSupport.hpp"

namespace {

constexpr const char* kTitle = "qxGlowpanel components Demo project";
constexpr TPoint kButton{80, 300};
constexpr TPoint kLight{166, 294};
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlack = 0x000000;

// The window pixel at the middle of a form pixel shown Scale times larger.
std::string At(int Coordinate, int Scale) {
    return std::to_string(Coordinate * Scale + Scale / 2);
}

struct TRunningDemo {
    // In a directory of its own: the pages it would write without a window
    // land there.
    explicit TRunningDemo(int Scale)
        : Demo({QX_DEMO, "--scale", std::to_string(Scale)}, X.Name(), FreshDirectory("demo")), Scale(Scale) {
        Window = FindWindow(X.Name(), kTitle);
        // Painted once the dark light shows.
        if (Window && !LightShows(kBlack)) Window = 0;
    }
    void Click(TPoint P) {
        RunTool(X.Name(), {"xdotool", "mousemove", "--window", std::to_string(Window), At(P.X, Scale), At(P.Y, Scale),
                           "click", "1"});
    }
    void Key(const std::string& Name) {
        RunTool(X.Name(), {"xdotool", "key", "--window", std::to_string(Window), Name});
    }
    bool LightShows(std::uint32_t Colour) {
        return WaitForPixel(X.Name(), Window, kLight.X * Scale, kLight.Y * Scale, Colour, 5000);
    }
    TXvfb X;
    TProcess Demo;
    int Scale;
    TWindowId Window = 0;
};

TEST(DemoWindow, TheGeneratorStartsWithAClickAndTheCloseBoxEndsTheProgram) {
    SKIP_WITHOUT_DESKTOP();
    for (const int scale : {1, 2}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        TRunningDemo demo(scale);
        ASSERT_NE(demo.Window, 0u) << demo.Demo.Errors();
        const TRgbImage start = CaptureWindow(demo.X.Name(), demo.Window);
        EXPECT_EQ(start.Width, 505 * scale);
        EXPECT_EQ(start.Height, 321 * scale);
        demo.Click(kButton);
        EXPECT_TRUE(demo.LightShows(kRed));
        // Closing while the generator runs: OnCloseQuery stops it, the form closes.
        RequestClose(demo.X.Name(), demo.Window);
        EXPECT_EQ(demo.Demo.Wait(5000), 0) << demo.Demo.Errors();
    }
}

TEST(DemoWindow, EachFormPixelIsASharpBlockOfScaleByScalePixels) {
    SKIP_WITHOUT_DESKTOP();
    TRunningDemo plain(1);
    TRunningDemo large(3);
    ASSERT_NE(plain.Window, 0u);
    ASSERT_NE(large.Window, 0u);
    const TRgbImage form = CaptureWindow(plain.X.Name(), plain.Window);
    const TRgbImage shown = CaptureWindow(large.X.Name(), large.Window);
    ASSERT_EQ(shown.Width, form.Width * 3);
    ASSERT_EQ(shown.Height, form.Height * 3);
    int wrong = 0;
    for (int y = 0; y < shown.Height; ++y)
        for (int x = 0; x < shown.Width; ++x)
            if (shown.Pixel(x, y) != form.Pixel(x / 3, y / 3) && wrong++ == 0)
                ADD_FAILURE() << "first difference at " << x << ", " << y;
    EXPECT_EQ(wrong, 0);
}

TEST(DemoWindow, SpaceAndReturnPressTheFocusedButton) {
    SKIP_WITHOUT_DESKTOP();
    TRunningDemo demo(1);
    ASSERT_NE(demo.Window, 0u) << demo.Demo.Errors();
    demo.Click(kButton);  // starts the generator and focuses the button
    ASSERT_TRUE(demo.LightShows(kRed));
    demo.Key("space");  // stops it: the light goes dark at once
    EXPECT_TRUE(demo.LightShows(kBlack));
    demo.Key("Return");
    EXPECT_TRUE(demo.LightShows(kRed));
}

TEST(DemoWindow, TheProgramEndsCleanlyWhenTheDisplayGoesAway) {
    SKIP_WITHOUT_DESKTOP();
    TRunningDemo demo(1);
    ASSERT_NE(demo.Window, 0u) << demo.Demo.Errors();
    demo.Click(kButton);
    demo.X.Stop();
    EXPECT_EQ(demo.Demo.Wait(5000), 0) << demo.Demo.Errors();
    EXPECT_NE(demo.Demo.Errors().find("the display went away"), std::string::npos) << demo.Demo.Errors();
}

// A window manager (or xdotool windowclose) may destroy the window itself:
// idle, the program learns it from X's notice; with the generator running,
// from the errors its paints raise first.
TEST(DemoWindow, AWindowDestroyedFromOutsideEndsTheProgramWithOneLine) {
    SKIP_WITHOUT_DESKTOP();
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running ? "generator running" : "idle");
        TRunningDemo demo(1);
        ASSERT_NE(demo.Window, 0u) << demo.Demo.Errors();
        if (running) {
            demo.Click(kButton);
            ASSERT_TRUE(demo.LightShows(kRed));
        }
        RunTool(demo.X.Name(), {"xdotool", "windowclose", std::to_string(demo.Window)});
        EXPECT_EQ(demo.Demo.Wait(5000), 0) << demo.Demo.Errors();
        EXPECT_EQ(demo.Demo.Errors(), "qxGlowpanelSamples: the window was closed from outside\n");
    }
}

// Without a display the demo says why in one line and writes its pages.
TEST(DemoWithoutDisplay, SaysWhyAndWritesThePages) {
    int free = 500;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(free))) ++free;
    const std::string absent = ":" + std::to_string(free);
    const struct {
        std::string Display, Reason;
    } cases[] = {{"", "no display: DISPLAY is not set"}, {absent, "cannot open display " + absent}};
    for (const auto& c : cases) {
        SCOPED_TRACE("DISPLAY=" + c.Display);
        const std::filesystem::path dir = FreshDirectory("nodisplay");
        TProcess demo({QX_DEMO}, c.Display, dir.string());
        EXPECT_EQ(demo.Wait(30000), 0) << demo.Errors();
        EXPECT_NE(demo.Errors().find("cannot open a window (" + c.Reason + ")"), std::string::npos) << demo.Errors();
        EXPECT_TRUE(std::filesystem::exists(dir / "demo-screens" / "tsDGraph.png"));
    }
}

// A window backend that cannot be loaded is named, with the loader's
// reason, and the demo falls back to writing its pages.
TEST(DemoWithoutDisplay, AWindowBackendThatCannotBeLoadedIsNamed) {
    const std::filesystem::path dir = FreshDirectory("nomodule");
    const std::string notAModule = (dir / "not-a-module.so").string();
    std::ofstream(notAModule) << std::string(256, 'x');
    const std::string missing = (dir / "missing.so").string();
    // A shared object, but not a window module: the C++ runtime.
    Dl_info runtime{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&std::terminate), &runtime), 0);
    const struct {
        std::string Module, Reason;
    } cases[] = {{missing, missing + ": cannot open shared object file"},
                 {notAModule, "invalid ELF header"},
                 {runtime.dli_fname, "undefined symbol: qxOpenWindowModule"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Module);
        std::filesystem::remove_all(dir / "demo-screens");
        TProcess demo({"env", "QX_WINDOW_MODULE=" + c.Module, QX_DEMO}, ":0", dir.string());
        EXPECT_EQ(demo.Wait(30000), 0) << demo.Errors();
        EXPECT_NE(demo.Errors().find("cannot open a window (cannot load the window backend " + c.Module + ": "),
                  std::string::npos)
            << demo.Errors();
        EXPECT_NE(demo.Errors().find(c.Reason), std::string::npos) << demo.Errors();
        EXPECT_TRUE(std::filesystem::exists(dir / "demo-screens" / "tsDGraph.png"));
    }
}

}  // namespace
