#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "TestSupport.hpp"
#include "platform/Dialogs.hpp"
#include "platform/ExtCtrls.hpp"
#include "platform/Forms.hpp"
#include "platform/backends/Headless.hpp"
#include "platform/streaming/StandardClasses.hpp"

namespace {

// Runs a form on the application's loop with a script; restores the
// application afterwards so tests stay independent.
class LoopTest : public ::testing::Test {
protected:
    LoopTest() { streaming::RegisterCoreClasses(); }
    ~LoopTest() override {
        delete Form;
        Application->SetBackend(nullptr);
        Application->Initialize();
    }
    void Run(const String& Script) {
        auto backend = std::make_unique<THeadlessBackend>(Script, "test.script");
        backend->SetOutput(Output);
        Application->SetBackend(std::move(backend));
        Application->Initialize();
        if (!Form) Application->CreateForm(Form);
        Application->Run();
    }
    TForm* Form = nullptr;
    std::ostringstream Output;
};

TEST_F(LoopTest, TimersFireInOrderOnTheVirtualClock) {
    Application->CreateForm(Form);
    std::vector<String> ticks;
    auto* slow = new TTimer(Form);
    auto* fast = new TTimer(Form);
    auto* never = new TTimer(Form);
    slow->SetInterval(300);
    fast->SetInterval(200);
    never->SetInterval(0);
    slow->OnTimer = [&](TObject*) { ticks.push_back("slow@" + std::to_string(Application->Now())); };
    fast->OnTimer = [&](TObject*) { ticks.push_back("fast@" + std::to_string(Application->Now())); };
    never->OnTimer = [&](TObject*) { ticks.push_back("never"); };
    Run("wait 1000\n");
    EXPECT_EQ(ticks, (std::vector<String>{"fast@200", "slow@300", "fast@400", "slow@600", "fast@600", "fast@800",
                                          "slow@900", "fast@1000"}));
}

TEST_F(LoopTest, ADisabledTimerStaysQuietAndRestartsItsInterval) {
    Application->CreateForm(Form);
    auto* timer = new TTimer(Form);
    timer->SetInterval(200);
    timer->SetEnabled(false);
    int ticks = 0;
    timer->OnTimer = [&](TObject*) {
        if (++ticks == 2) timer->SetEnabled(false);
    };
    Form->OnClick = [&](TObject*) { timer->SetEnabled(true); };
    Form->SetBounds(0, 0, 50, 50);
    Run("wait 500\nclick 5 5\nwait 150\nwait 1000\n");
    EXPECT_EQ(ticks, 2);
}

TEST_F(LoopTest, CloseAsksTheFormFirst) {
    Application->CreateForm(Form);
    int asked = 0;
    Form->OnCloseQuery = [&](TObject*, bool& CanClose) { CanClose = ++asked > 1; };
    Run("close\nclose\nwait 100\n");
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(Form->Visible());
}

TEST_F(LoopTest, ScriptsSetAndGetPropertiesAndTakeScreenshots) {
    Application->CreateForm(Form);
    Form->SetName("fmTest");
    Form->SetBounds(0, 0, 40, 30);
    const String shot = TempPath("shot.png");
    const String bmp = TempPath("shot.bmp");
    Run("set fmTest.Color clRed\n# comment\n\nget fmTest.Color\nscreenshot " + shot + "\nscreenshot " + bmp + "\n");
    EXPECT_EQ(Output.str(), "fmTest.Color = clRed\n");
    TBitmap loaded;
    loaded.LoadFromFile(bmp);
    EXPECT_EQ(loaded.Width(), 40);
    EXPECT_EQ(loaded.Height(), 30);
    ExpectPixel(loaded, 39, 29, clRed);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(LoopTest, ShowMessagePrintsInHeadlessRuns) {
    Application->CreateForm(Form);
    Form->SetBounds(0, 0, 40, 30);
    Form->OnClick = [](TObject*) { ShowMessage("Hello there"); };
    Run("click 10 10\n");
    EXPECT_EQ(Output.str(), "message Hello there\n");
}

TEST_F(LoopTest, ScriptsTurnTheWheelWithOrWithoutShift) {
    Application->CreateForm(Form);
    Form->SetBounds(0, 0, 40, 30);
    std::vector<String> turns;
    Form->OnMouseWheel = [&](TObject*, TShiftState Shift, int Delta, TPoint At, bool& Handled) {
        turns.push_back(std::to_string(Delta) + " " + std::to_string(At.X) + "," + std::to_string(At.Y) +
                        (Shift.Contains(TShiftStateItem::ssShift) ? " shift" : ""));
        Handled = true;
    };
    Run("wheel 10 20 3 shift\nwheel 5 6 -1\n");
    EXPECT_EQ(turns, (std::vector<String>{"360 10,20 shift", "-120 5,6"}));
}

struct BadLine {
    const char* Script;
    const char* Message;
};

class BadScriptTest : public LoopTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(BadScriptTest, StopsWithFileLineAndMessage) {
    Application->CreateForm(Form);
    Form->SetName("fmTest");
    try {
        Run(GetParam().Script);
        FAIL() << "the script ran through";
    } catch (const TScriptError& e) {
        EXPECT_EQ(e.Message(), GetParam().Message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadScriptTest,
    ::testing::Values(BadLine{"wait 10\nfly 1 2\n", "test.script:2: unknown command 'fly'"},
                      BadLine{"click 1\n", "test.script:1: usage: click X Y [left|right|middle]"},
                      BadLine{"click a 2\n", "test.script:1: expected a number, found 'a'"},
                      BadLine{"click 1 2 sideways\n", "test.script:1: expected left, right or middle, found 'sideways'"},
                      BadLine{"wait -5\n", "test.script:1: MS must not be negative"},
                      BadLine{"get nobody.Color\n", "test.script:1: unknown component nobody"},
                      BadLine{"screenshot x.gif\n", "test.script:1: a screenshot file ends in .png or .bmp"},
                      BadLine{"key f13\n", "test.script:1: unknown key 'f13'"},
                      BadLine{"wheel 1 2\n", "test.script:1: usage: wheel X Y STEPS [shift]"},
                      BadLine{"wheel 1 2 0\n", "test.script:1: STEPS must be from -17895697 to 17895697, not 0"},
                      BadLine{"wheel 1 2 3 ctrl\n", "test.script:1: expected shift, found 'ctrl'"}));

}  // namespace
