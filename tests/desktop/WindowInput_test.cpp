// Mouse input in a window shown twice as large: coordinates come back in
// form pixels, a press keeps the mouse until the release even outside the
// window, and a quick second click is a double click.

#include <gtest/gtest.h>

#include <sstream>

#include "ProbeWindow.hpp"
#include "TestSupport.hpp"

namespace {

// The window's top-left corner on the screen.
TPoint Origin(const TProbe& Probe) {
    std::istringstream shell(
        RunTool(Probe.X.Name(), {"xdotool", "getwindowgeometry", "--shell", Probe.Id()}));
    TPoint origin{};
    for (std::string line; std::getline(shell, line);) {
        if (line.rfind("X=", 0) == 0) origin.X = std::stoi(line.substr(2));
        if (line.rfind("Y=", 0) == 0) origin.Y = std::stoi(line.substr(2));
    }
    return origin;
}

TEST(DesktopMouse, ThePressedFormFollowsTheMouseOutsideTheWindowUntilTheRelease) {
    SKIP_WITHOUT_DESKTOP();
    TProbe probe({"mouse", "2"});
    ASSERT_NE(probe.Window, 0u) << probe.Program.Errors();
    const TPoint origin = Origin(probe);
    // Screen coordinates: xdotool takes no negative ones relative to a window.
    auto move = [&](int X, int Y) {
        probe.Tool({"xdotool", "mousemove", std::to_string(origin.X + X), std::to_string(origin.Y + Y)});
    };
    // Each step waits for its line: moves that queue up are merged.
    auto expect = [&](const std::string& Line) {
        EXPECT_TRUE(probe.Program.WaitForOutput(Line + "\n", 5000)) << "no '" << Line << "' in\n"
                                                                    << probe.Program.Output();
    };
    move(21, 21);
    probe.Tool({"xdotool", "mousedown", "1"});
    expect("down 10 10 left");
    move(-5, -3);  // left of and above the window
    expect("move -3 -2 left");
    move(600, 401);  // beyond the right and bottom edges
    expect("move 300 200 left");
    probe.Tool({"xdotool", "mouseup", "1"});
    expect("up 300 200");
    EXPECT_TRUE(probe.CloseAndWait()) << probe.Program.Errors();
}

TEST(DesktopMouse, AQuickSecondPressIsADoubleClick) {
    SKIP_WITHOUT_DESKTOP();
    TProbe probe({"mouse", "2"});
    ASSERT_NE(probe.Window, 0u) << probe.Program.Errors();
    probe.Tool({"xdotool", "mousemove", "--window", probe.Id(), "40", "40", "click", "--repeat", "2", "--delay",
                "80", "1"});
    ASSERT_TRUE(probe.Program.WaitForOutput("down 20 20 left double\n", 5000)) << probe.Program.Output();
    EXPECT_NE(probe.Program.Output().find("down 20 20 left\nup 20 20\n"), std::string::npos) << probe.Program.Output();
    EXPECT_TRUE(probe.CloseAndWait()) << probe.Program.Errors();
}

// Buttons 4 and 5 are the wheel turned away from and toward the user.
TEST(DesktopMouse, TheWheelReachesTheFormInFormPixelsWithTheShiftState) {
    SKIP_WITHOUT_DESKTOP();
    TProbe probe({"mouse", "2"});
    ASSERT_NE(probe.Window, 0u) << probe.Program.Errors();
    probe.Tool({"xdotool", "mousemove", "--window", probe.Id(), "31", "41", "click", "4"});
    EXPECT_TRUE(probe.Program.WaitForOutput("wheel 120 at 15 20\n", 5000)) << probe.Program.Output();
    probe.Tool({"xdotool", "keydown", "shift", "click", "5", "keyup", "shift"});
    EXPECT_TRUE(probe.Program.WaitForOutput("wheel -120 at 15 20 shift\n", 5000)) << probe.Program.Output();
    EXPECT_TRUE(probe.CloseAndWait()) << probe.Program.Errors();
}

}  // namespace
