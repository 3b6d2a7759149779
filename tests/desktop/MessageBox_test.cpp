// ShowMessage on the desktop: a modal box that returns once it is closed,
// whichever way the user closes it; meanwhile the other windows take no
// input and no timer fires.

#include <gtest/gtest.h>

#include "ProbeWindow.hpp"
#include "TestSupport.hpp"

namespace {

struct TBox {
    TWindowId Window;
    TRgbImage Shot;
    std::string Id() const { return std::to_string(Window); }
    // The OK button sits centred at the bottom.
    std::vector<std::string> ClickOk() const {
        return {"xdotool", "mousemove", "--window", Id(), std::to_string(Shot.Width / 2),
                std::to_string(Shot.Height - 24), "click", "1"};
    }
};

// The lines printed between "box" and "returned".
std::string WhileTheBoxWasUp(const std::string& Output) {
    const std::size_t from = Output.find("box\n");
    const std::size_t to = Output.find("returned\n");
    if (from == std::string::npos || to == std::string::npos) return "(no box)";
    return Output.substr(from + 4, to - from - 4);
}

TEST(DesktopMessageBox, ReturnsWhenClosedAndKeepsTheRestQuietMeanwhile) {
    SKIP_WITHOUT_DESKTOP();
    const std::string ways[] = {"Return", "space", "Escape", "OK", "close box"};
    for (const std::string& way : ways) {
        SCOPED_TRACE(way);
        TProbe probe({"message", "Can't copy graph to clipboard !"});
        ASSERT_NE(probe.Window, 0u) << probe.Program.Errors();
        ASSERT_TRUE(probe.Program.WaitForOutput("box", 5000));
        const TWindowId window = FindWindow(probe.X.Name(), "^desktop-probe$");
        ASSERT_NE(window, 0u);
        TBox box{window, CaptureWindow(probe.X.Name(), window)};
        EXPECT_GE(box.Shot.Width, 180);
        // A click on the probe's own button goes nowhere while the box is up.
        probe.Tool({"xdotool", "mousemove", "--window", probe.Id(), "40", "20", "click", "1"});
        if (way == "OK") {
            probe.Tool(box.ClickOk());
        } else if (way == "close box") {
            RequestClose(probe.X.Name(), window);
        } else {
            probe.Tool({"xdotool", "key", "--window", box.Id(), way});
            // The box is gone before the key's release could reach it.
            probe.Tool({"xdotool", "keyup", way});
        }
        ASSERT_TRUE(probe.Program.WaitForOutput("returned", 5000)) << probe.Program.Output();
        EXPECT_EQ(WhileTheBoxWasUp(probe.Program.Output()), "");
        // Timers go on afterwards; the click was dropped, not kept for later.
        EXPECT_TRUE(probe.Program.WaitForOutput("returned\ntick", 2000));
        EXPECT_EQ(probe.Program.Output().find("pressed"), std::string::npos);
        EXPECT_EQ(FindWindow(probe.X.Name(), "^desktop-probe$", 0), 0u);
        EXPECT_TRUE(probe.CloseAndWait()) << probe.Program.Errors();
    }
}

// A box shown by a press: the release the box took is given to the pressed
// form afterwards, so that it does not keep the mouse.
TEST(DesktopMessageBox, APressThatShowedABoxIsReleasedAfterIt) {
    SKIP_WITHOUT_DESKTOP();
    TProbe probe({"pressbox"});
    ASSERT_NE(probe.Window, 0u) << probe.Program.Errors();
    probe.Tool({"xdotool", "mousemove", "--window", probe.Id(), "20", "20", "mousedown", "1"});
    ASSERT_TRUE(probe.Program.WaitForOutput("down 20 20 left\n", 5000)) << probe.Program.Output();
    const TWindowId window = FindWindow(probe.X.Name(), "^desktop-probe$");
    ASSERT_NE(window, 0u);
    probe.Tool({"xdotool", "mouseup", "1"});
    TBox box{window, CaptureWindow(probe.X.Name(), window)};
    probe.Tool(box.ClickOk());
    ASSERT_TRUE(probe.Program.WaitForOutput("returned\nup ", 5000)) << probe.Program.Output();
    probe.Tool({"xdotool", "mousemove", "--window", probe.Id(), "30", "40"});
    ASSERT_TRUE(probe.Program.WaitForOutput("move 30 40\n", 5000)) << probe.Program.Output();
    EXPECT_TRUE(probe.CloseAndWait()) << probe.Program.Errors();
}

}  // namespace
